// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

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
    // due, or no prefetch runs.
    static std::optional<QImage> Take(const QString& file);
    // The same for `file` scaled to a box of `size`.
    static std::optional<QImage> TakeScaled(const QString& file, QSize size);

    struct State;

private:
    std::unique_ptr<State> m_state;
};
