// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PicturePrefetch.h"

#include <QImageReader>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

struct PicturePrefetch::State {
    struct Decoding {
        QString File;
        QImage Image;
        bool Done = false;
        bool Taken = false;
    };
    std::mutex Lock;
    std::condition_variable Decoded;
    std::vector<Decoding> Due; // in the order decoded; never resized once the worker runs
    bool Stopping = false;
    std::thread Worker;
};

namespace {
PicturePrefetch::State* g_current = nullptr;
}

PicturePrefetch::PicturePrefetch(QStringList files) : m_state(std::make_unique<State>())
{
    for (QString& file : files)
        m_state->Due.push_back({ std::move(file), {}, false, false });
    // The toolkit's list of picture readers is made here, on the GUI
    // thread, rather than on the worker's, which ends.
    QImageReader::supportedImageFormats();
    g_current = m_state.get();
    m_state->Worker = std::thread([state = m_state.get()] {
        std::unique_lock lock(state->Lock);
        for (State::Decoding& decoding : state->Due) {
            if (state->Stopping)
                break;
            const QString file = decoding.File;
            lock.unlock();
            QImage image;
            image.load(file);
            lock.lock();
            decoding.Image = std::move(image);
            decoding.Done = true;
            state->Decoded.notify_all();
        }
        // Stopped early, the prefetch is already out of Take's reach: what
        // was not decoded is never waited for.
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

std::optional<QImage> PicturePrefetch::Take(const QString& file)
{
    State* state = g_current;
    if (!state)
        return std::nullopt;
    std::unique_lock lock(state->Lock);
    for (State::Decoding& decoding : state->Due) {
        if (decoding.Taken || decoding.File != file)
            continue;
        state->Decoded.wait(lock, [&] { return decoding.Done; });
        decoding.Taken = true;
        return std::exchange(decoding.Image, QImage());
    }
    return std::nullopt;
}
