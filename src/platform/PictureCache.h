// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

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

// Pictures scaled once per source and box size, shared by every box that
// shows them. Bounded; the least recently used go first. GUI thread only.
namespace PictureCache {
// The source of a file now; nullopt when it is missing or unreadable.
std::optional<PictureSource> SourceOf(const QString& file);
// Whether the source decoded before, and if so whether it has an alpha
// channel; a source never decoded, or that failed, is unknown.
std::optional<bool> Decoded(const PictureSource& source);
void NoteDecoded(const PictureSource& source, bool hasAlpha);
// The source scaled to `size`; null when it is not at hand.
QPixmap Scaled(const PictureSource& source, QSize size);
void KeepScaled(const PictureSource& source, QSize size, const QPixmap& scaled);
}
