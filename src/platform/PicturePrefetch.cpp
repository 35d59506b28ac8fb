// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PicturePrefetch.h"

#include <QImageReader>
#include <QPixmap>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct PicturePrefetch::State {
    struct Result {
        QImage Image;
        bool Done = false;
        bool Taken = false;
    };
    struct Decoding {
        Picture Wanted;
        Result Decoded, Scaled;
    };
    std::mutex Lock;
    std::condition_variable Finished;
    std::vector<Decoding> Due; // in the order decoded; never resized once the worker runs
    bool Stopping = false;
    std::thread Worker;
};

namespace {
PicturePrefetch::State* g_current = nullptr;

// Scaled here only where the box would scale these very pixels: a picture
// the screen's pixmaps keep as decoded, opaque in the display's own format.
// Any other is converted first as it becomes a pixmap, and scaled after.
bool ScaledToBox(const QSize& box, const QImage& image, QImage::Format displayFormat)
{
    return box.isValid() && !box.isEmpty() && !image.isNull() && image.size() != box && image.format() == displayFormat
        && !image.hasAlphaChannel();
}
}

PicturePrefetch::PicturePrefetch(std::vector<Picture> pictures) : m_state(std::make_unique<State>())
{
    for (Picture& picture : pictures)
        m_state->Due.push_back({ std::move(picture), {}, {} });
    // The toolkit's list of picture readers is made here, on the GUI
    // thread, rather than on the worker's, which ends.
    QImageReader::supportedImageFormats();
    const QImage::Format displayFormat = QPixmap(1, 1).toImage().format();
    g_current = m_state.get();
    m_state->Worker = std::thread([state = m_state.get(), displayFormat] {
        // Every decoding first, since the screen takes them as it is built;
        // the scalings only once it paints.
        std::vector<QImage> toScale(state->Due.size());
        std::unique_lock lock(state->Lock);
        for (size_t i = 0; i < state->Due.size() && !state->Stopping; ++i) {
            State::Decoding& decoding = state->Due[i];
            const QString file = decoding.Wanted.File;
            lock.unlock();
            QImage image;
            image.load(file);
            if (ScaledToBox(decoding.Wanted.Box, image, displayFormat))
                toScale[i] = image;
            lock.lock();
            decoding.Decoded.Image = std::move(image);
            decoding.Decoded.Done = true;
            state->Finished.notify_all();
        }
        for (size_t i = 0; i < state->Due.size() && !state->Stopping; ++i) {
            State::Decoding& decoding = state->Due[i];
            const QSize box = decoding.Wanted.Box;
            lock.unlock();
            QImage scaled;
            if (!toScale[i].isNull())
                scaled = std::exchange(toScale[i], QImage()).scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            lock.lock();
            decoding.Scaled.Image = std::move(scaled);
            decoding.Scaled.Done = true;
            state->Finished.notify_all();
        }
        // Stopped early, the prefetch is already out of the takers' reach:
        // what was not done is never waited for.
    });
}

PicturePrefetch::~PicturePrefetch()
{
    {
        const std::lock_guard lock(m_state->Lock);
        m_state->Stopping = true;
        g_current = nullptr;
    }
    m_state->Worker.join();
}

namespace {
template <typename Matches, typename ResultOf>
std::optional<QImage> TakeFirst(Matches matches, ResultOf resultOf)
{
    PicturePrefetch::State* state = g_current;
    if (!state)
        return std::nullopt;
    std::unique_lock lock(state->Lock);
    for (auto& decoding : state->Due) {
        auto& result = resultOf(decoding);
        if (result.Taken || !matches(decoding.Wanted))
            continue;
        state->Finished.wait(lock, [&] { return result.Done; });
        result.Taken = true;
        return std::exchange(result.Image, QImage());
    }
    return std::nullopt;
}
}

std::optional<QImage> PicturePrefetch::Take(const QString& file)
{
    return TakeFirst([&](const Picture& wanted) { return wanted.File == file; },
                     [](State::Decoding& decoding) -> State::Result& { return decoding.Decoded; });
}

std::optional<QImage> PicturePrefetch::TakeScaled(const QString& file, QSize size)
{
    return TakeFirst([&](const Picture& wanted) { return wanted.File == file && wanted.Box == size; },
                     [](State::Decoding& decoding) -> State::Result& { return decoding.Scaled; });
}
