// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/FormDesign.h"

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

// Every picture a screen shows comes from its file through here: decoded,
// scaled once per source and box size and kept while the cache is small,
// and the first screen's decoded ahead while that screen is built.

// Where a picture comes from, as the file system knows it now: a file
// changed or replaced on disk has another source, so it is read anew at its
// next display. Pictures compiled into the program never change.
struct PictureSource {
    QString Resource; // a ":/" path
    quint64 Device = 0, Inode = 0;
    qint64 Size = 0, ModifiedNs = 0, ChangedNs = 0;
    bool operator==(const PictureSource&) const = default;
};
size_t qHash(const PictureSource& source, size_t seed = 0);

// The pictures the first screen shows, decoded on a thread of their own
// while the screen's boxes and texts are built, so that the player waits
// for the longer of the two rather than for both; and scaled there to the
// boxes they fill, which the screen would otherwise do as it first paints.
// One at a time; made on the GUI thread once the application exists, and
// gone before it is.
class PicturePrefetch {
public:
    struct Picture {
        QString File;
        // The box it fills; an empty size: shown as decoded.
        QSize Box;
    };
    // Decodes the pictures in their order, a file named twice twice, then
    // scales each to its box.
    explicit PicturePrefetch(std::vector<Picture> pictures);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The next decoding of `file` still to be taken, waited for if it is
    // not done yet (a null image where it failed); nullopt where none is
    // due, or no prefetch runs. The image boxes take theirs through
    // LoadPicture and Pictures::Scaled.
    static std::optional<QImage> Take(const QString& file);
    // The same for `file` scaled to a box of `size`.
    static std::optional<QImage> TakeScaled(const QString& file, QSize size);

    struct State;

private:
    std::unique_ptr<State> m_state;
};

// Loads a picture by bare file name from the working directory. A missing or
// unreadable file gives a null pixmap and one line in the log.
QPixmap LoadPicture(const QString& file);
// The screens' own pictures, the icons and the pointer, compiled into the
// program: where one is found by name, and the picture itself.
QString DesignPicturePath(const char* file);
QPixmap LoadDesignPicture(const char* file);
// The design pictures a form of these tables decodes as it is built and
// first painted, each as often as it is decoded, with the box each fills.
std::vector<PicturePrefetch::Picture> DesignPictures(const FormDesign& design, std::span<const ControlDesign> controls);

// What an image box asks of its picture. GUI thread only.
namespace Pictures {
// The source of a file now; nullopt when it is missing or unreadable.
std::optional<PictureSource> SourceOf(const QString& file);
// A picture a box is to show: whether it has an alpha channel, and the
// picture itself where it had to be decoded to know, until the box scales it.
struct Opened {
    bool HasAlpha = false;
    QPixmap Unscaled;
};
// nullopt where the file does not decode.
std::optional<Opened> Open(const QString& file, const PictureSource& source);
// The picture at a box's size: kept from before, prefetched, or scaled
// now from `unscaled` (decoded again where that is null). Null where the
// file no longer decodes.
QPixmap Scaled(const PictureSource& source, const QString& file, QSize size, QPixmap unscaled);
}
