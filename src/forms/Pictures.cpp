// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pictures.h"

#include "state/Artwork.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QHashFunctions>
#include <QImageReader>
#include <QPromise>
#include <QtConcurrent>

#include <atomic>
#include <utility>

#include <sys/stat.h>

struct PicturePrefetch::State {
    struct Due {
        Picture Wanted;
        QFuture<QImage> Decoded, Scaled;
        bool DecodedTaken = false, ScaledTaken = false;
    };
    std::vector<Due> Pictures; // in the order decoded
    std::atomic<bool> Stopping { false };
    QFuture<void> Worker;
};

namespace {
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
constexpr qsizetype LargestKeptKb = 128;

// What the screens' boxes share: the pictures scaled to their boxes, the
// sources decoded before, and the prefetch of the first screen while it runs.
// GUI thread only.
struct Store {
    QCache<ScaledKey, QPixmap> Scaled { ScaledLimitKb };
    QHash<PictureSource, bool> Decoded;
    PicturePrefetch::State* Prefetch = nullptr;
};
Store& TheStore()
{
    static Store store;
    return store;
}

qint64 Nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

std::optional<bool> Decoded(const PictureSource& source)
{
    const auto found = TheStore().Decoded.constFind(source);
    if (found == TheStore().Decoded.constEnd())
        return std::nullopt;
    return *found;
}

void NoteDecoded(const PictureSource& source, bool hasAlpha)
{
    // Files replaced over and over must not grow the list without end.
    if (TheStore().Decoded.size() > 4096)
        TheStore().Decoded.clear();
    TheStore().Decoded.insert(source, hasAlpha);
}

QPixmap CachedScaled(const PictureSource& source, QSize size)
{
    const QPixmap* found = TheStore().Scaled.object(ScaledKey { source, size });
    return found ? *found : QPixmap();
}

void KeepScaled(const PictureSource& source, QSize size, const QPixmap& scaled)
{
    const qsizetype kb = std::max<qsizetype>(1, qsizetype(scaled.width()) * scaled.height() * std::max(1, scaled.depth() / 8) / 1024);
    if (kb > LargestKeptKb)
        return;
    TheStore().Scaled.insert(ScaledKey { source, size }, new QPixmap(scaled), kb);
}

// Scaled there only where the box would scale these very pixels: a picture
// the screen's pixmaps keep as decoded, opaque in the display's own format.
// Any other is converted first as it becomes a pixmap, and scaled after.
bool ScaledToBox(const QSize& box, const QImage& image, QImage::Format displayFormat)
{
    return box.isValid() && !box.isEmpty() && !image.isNull() && image.size() != box && image.format() == displayFormat
        && !image.hasAlphaChannel();
}

// The next result of the prefetch still to be taken that `matches`, waited
// for if it is not done yet.
template <typename Matches, typename ResultOf>
std::optional<QImage> TakeFirst(Matches matches, ResultOf resultOf)
{
    PicturePrefetch::State* state = TheStore().Prefetch;
    if (!state)
        return std::nullopt;
    for (PicturePrefetch::State::Due& due : state->Pictures) {
        auto [future, taken] = resultOf(due);
        if (*taken || !matches(due.Wanted))
            continue;
        *taken = true;
        return future->takeResult();
    }
    return std::nullopt;
}
}

size_t qHash(const PictureSource& source, size_t seed)
{
    return qHashMulti(seed, source.Resource, source.Device, source.Inode, source.Size, source.ModifiedNs, source.ChangedNs);
}

// Outside any namespace, as the resource compiler's names are.
static void InitDesignData()
{
    Q_INIT_RESOURCE(design);
}

QString DesignPicturePath(const char* file)
{
    static const bool ready = [] {
        InitDesignData();
        return true;
    }();
    Q_UNUSED(ready);
    return QStringLiteral(":%1/%2").arg(QLatin1String(Artwork::DesignResourcePrefix), QLatin1String(file));
}

std::vector<PicturePrefetch::Picture> DesignPictures(const FormDesign& design, std::span<const ControlDesign> controls)
{
    std::vector<PicturePrefetch::Picture> pictures { { DesignPicturePath(design.Icon ? design.Icon : Artwork::GameIcon), {} } };
    if (design.Background)
        pictures.push_back({ DesignPicturePath(design.Background), {} });
    bool sword = false;
    for (const ControlDesign& control : controls) {
        if (control.Kind == ControlKind::Image && *control.Picture)
            pictures.push_back({ DesignPicturePath(control.Picture), PixelRect(control).size() });
        sword = sword || control.Sword;
    }
    if (sword)
        pictures.push_back({ DesignPicturePath(Artwork::SwordPointer), {} });
    return pictures;
}

QPixmap LoadDesignPicture(const char* file)
{
    return LoadPicture(DesignPicturePath(file));
}

namespace {
// Decoded by QImage, not QPixmap::load: that one keeps every file it reads
// in Qt's pixmap cache, megabytes of pictures no screen shows any more,
// recognised by a modification time in whole seconds.
QPixmap Decode(const QString& file)
{
    QImage image;
    if (std::optional<QImage> prefetched = PicturePrefetch::Take(file))
        image = std::move(*prefetched);
    else
        image.load(file);
    if (image.isNull())
        return {};
    return QPixmap::fromImage(std::move(image));
}
}

QPixmap LoadPicture(const QString& file)
{
    if (file.isEmpty())
        return {};
    QPixmap picture = Decode(file);
    if (picture.isNull()) {
        qWarning("Picture \"%s\" is missing or unreadable; the box stays empty.", qPrintable(file));
        return {};
    }
    return picture;
}

namespace Pictures {

std::optional<PictureSource> SourceOf(const QString& file)
{
    PictureSource source;
    if (file.startsWith(QLatin1Char(':'))) {
        if (!QFile::exists(file))
            return std::nullopt;
        source.Resource = file;
        return source;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    source.Device = quint64(status.st_dev);
    source.Inode = quint64(status.st_ino);
    source.Size = qint64(status.st_size);
    source.ModifiedNs = Nanoseconds(status.st_mtim);
    source.ChangedNs = Nanoseconds(status.st_ctim);
    return source;
}

std::optional<Opened> Open(const QString& file, const PictureSource& source)
{
    // A source that decoded before needs no decoding until the box has to
    // scale it at a size not at hand.
    if (const std::optional<bool> hasAlpha = Decoded(source))
        return Opened { *hasAlpha, QPixmap() };
    QPixmap picture = Decode(file);
    if (picture.isNull())
        return std::nullopt;
    NoteDecoded(source, picture.hasAlphaChannel());
    const bool hasAlpha = picture.hasAlphaChannel();
    return Opened { hasAlpha, std::move(picture) };
}

QPixmap Scaled(const PictureSource& source, const QString& file, QSize size, QPixmap unscaled)
{
    QPixmap scaled = CachedScaled(source, size);
    if (scaled.isNull()) {
        if (std::optional<QImage> prefetched = PicturePrefetch::TakeScaled(file, size); prefetched && !prefetched->isNull()) {
            scaled = QPixmap::fromImage(std::move(*prefetched));
            KeepScaled(source, size, scaled);
        }
    }
    if (scaled.isNull()) {
        if (unscaled.isNull())
            unscaled = Decode(file);
        if (!unscaled.isNull()) {
            scaled = unscaled.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            KeepScaled(source, size, scaled);
        }
    }
    return scaled;
}

}

PicturePrefetch::PicturePrefetch(std::vector<Picture> pictures) : m_state(std::make_unique<State>())
{
    std::vector<QPromise<QImage>> decoded(pictures.size()), scaled(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Started here: a taker waits only for a result under way.
        decoded[i].start();
        scaled[i].start();
        m_state->Pictures.push_back({ std::move(pictures[i]), decoded[i].future(), scaled[i].future() });
    }
    // The toolkit's list of picture readers is made here, on the GUI
    // thread, rather than on the pool's.
    QImageReader::supportedImageFormats();
    const QImage::Format displayFormat = QPixmap(1, 1).toImage().format();
    TheStore().Prefetch = m_state.get();
    // One task, in order: the screen takes its pictures as it is built.
    m_state->Worker = QtConcurrent::run([state = m_state.get(), displayFormat, decoded = std::move(decoded), scaled = std::move(scaled)]() mutable {
        // Every decoding first, since the screen takes them as it is built;
        // the scalings only once it paints.
        std::vector<QImage> toScale(state->Pictures.size());
        for (size_t i = 0; i < state->Pictures.size() && !state->Stopping; ++i) {
            QImage image;
            image.load(state->Pictures[i].Wanted.File);
            if (ScaledToBox(state->Pictures[i].Wanted.Box, image, displayFormat))
                toScale[i] = image;
            decoded[i].addResult(std::move(image));
            decoded[i].finish();
        }
        for (size_t i = 0; i < state->Pictures.size() && !state->Stopping; ++i) {
            QImage image;
            if (!toScale[i].isNull())
                image = std::exchange(toScale[i], QImage()).scaled(state->Pictures[i].Wanted.Box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaled[i].addResult(std::move(image));
            scaled[i].finish();
        }
        // Stopped early, the prefetch is already out of the takers' reach:
        // what was not done is never waited for.
    });
}

PicturePrefetch::~PicturePrefetch()
{
    TheStore().Prefetch = nullptr;
    m_state->Stopping = true;
    m_state->Worker.waitForFinished();
}

std::optional<QImage> PicturePrefetch::Take(const QString& file)
{
    return TakeFirst([&](const Picture& wanted) { return wanted.File == file; },
                     [](State::Due& due) { return std::pair(&due.Decoded, &due.DecodedTaken); });
}

std::optional<QImage> PicturePrefetch::TakeScaled(const QString& file, QSize size)
{
    return TakeFirst([&](const Picture& wanted) { return wanted.File == file && wanted.Box == size; },
                     [](State::Due& due) { return std::pair(&due.Scaled, &due.ScaledTaken); });
}
