// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureCache.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QHashFunctions>

#include <sys/stat.h>

namespace {
// Key of one scaled copy: the same picture at two sizes makes two entries.
struct ScaledKey {
    PictureSource Source;
    QSize Size;
    bool operator==(const ScaledKey&) const = default;
};
size_t qHash(const ScaledKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.Source, key.Size.width(), key.Size.height());
}

// Every terrain at cell size takes under 2 MB, a board page's twenty under
// 1 MB. A screen's one large picture is scaled again when the screen opens
// again rather than kept for it.
constexpr int ScaledLimitKb = 1536;
// A copy above 128 KB is scaled anew each time, not kept; e.g. 200×200 at 32 bits is
// 200*200*4/1024 = 156 KB.
constexpr qsizetype LargestKeptKb = 128;

QCache<ScaledKey, QPixmap>& ScaledPictures()
{
    // Costs are in KB, so at most 1536 KB of pixmaps stay, the least recently used going first.
    static QCache<ScaledKey, QPixmap> cache(ScaledLimitKb);
    return cache;
}

QHash<PictureSource, bool>& DecodedSources()
{
    static QHash<PictureSource, bool> decoded;
    return decoded;
}

// Seconds are widened to qint64 before multiplying, so the product does not overflow int.
qint64 Nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
}

size_t qHash(const PictureSource& source, size_t seed)
{
    return qHashMulti(seed, source.Resource, source.Device, source.Inode, source.Size, source.ModifiedNs, source.ChangedNs);
}

namespace PictureCache {

std::optional<PictureSource> SourceOf(const QString& file)
{
    PictureSource source;
    // Qt resource paths start with ':' and have no inode or times, so the path alone identifies
    // them.
    if (file.startsWith(QLatin1Char(':'))) {
        if (!QFile::exists(file))
            return std::nullopt;
        source.Resource = file;
        return source;
    }
    struct stat status {};
    // A failed stat or anything but a regular file gives no source, so nothing for it is cached.
    if (::stat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Device, inode, size and both times together tell a replaced or rewritten file from the one
    // seen before, even at the same path.
    source.Device = quint64(status.st_dev);
    source.Inode = quint64(status.st_ino);
    source.Size = qint64(status.st_size);
    source.ModifiedNs = Nanoseconds(status.st_mtim);
    source.ChangedNs = Nanoseconds(status.st_ctim);
    return source;
}

// nullopt means never decoded; otherwise the value says whether it had alpha.
std::optional<bool> Decoded(const PictureSource& source)
{
    const auto found = DecodedSources().constFind(source);
    if (found == DecodedSources().constEnd())
        return std::nullopt;
    return *found;
}

void NoteDecoded(const PictureSource& source, bool hasAlpha)
{
    // Files replaced over and over must not grow the list without end.
    if (DecodedSources().size() > 4096)
        DecodedSources().clear();
    DecodedSources().insert(source, hasAlpha);
}

QPixmap Scaled(const PictureSource& source, QSize size)
{
    const QPixmap* found = ScaledPictures().object(ScaledKey { source, size });
    return found ? *found : QPixmap();
}

void KeepScaled(const PictureSource& source, QSize size, const QPixmap& scaled)
{
    // Rounded down to whole KB but never under 1; a depth under 8 counts as one byte per pixel.
    const qsizetype kb = std::max<qsizetype>(1, qsizetype(scaled.width()) * scaled.height() * std::max(1, scaled.depth() / 8) / 1024);
    if (kb > LargestKeptKb)
        return;
    // QCache owns the new copy and deletes it when evicting.
    ScaledPictures().insert(ScaledKey { source, size }, new QPixmap(scaled), kb);
}

}
