#include "platform/Sound.h"

#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

// SDL2_mixer and SDL2, with the dozens of libraries they bring, are loaded at
// run time on the thread that opens the device: linked, they would all be
// loaded and relocated before main() and hold back the title's first frame.
struct MixerLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    QString error; // empty once every function is at hand
};

const MixerLibrary& Library()
{
    static const MixerLibrary library = [] {
        MixerLibrary l;
        // Never closed: SDL's own threads may run on until the program ends.
        void* handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            l.error = QString::fromLocal8Bit(dlerror());
            return l;
        }
        bool complete = true;
        const auto find = [&](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            complete = complete && function;
        };
        find(l.InitSubSystem, "SDL_InitSubSystem");
        find(l.QuitSubSystem, "SDL_QuitSubSystem");
        find(l.GetError, "SDL_GetError");
        find(l.RWFromFile, "SDL_RWFromFile");
        find(l.OpenAudio, "Mix_OpenAudio");
        find(l.CloseAudio, "Mix_CloseAudio");
        find(l.QuerySpec, "Mix_QuerySpec");
        find(l.AllocateChannels, "Mix_AllocateChannels");
        find(l.ChannelFinished, "Mix_ChannelFinished");
        find(l.LoadWAV_RW, "Mix_LoadWAV_RW");
        find(l.FreeChunk, "Mix_FreeChunk");
        find(l.PlayChannelTimed, "Mix_PlayChannelTimed");
        find(l.HaltChannel, "Mix_HaltChannel");
        find(l.Playing, "Mix_Playing");
        if (!complete)
            l.error = QStringLiteral("SDL2_mixer lacks a function the game uses");
        return l;
    }();
    return library;
}

// The mixer calls this from its audio thread, under its own lock, whenever
// the channel stops; so nothing here may wait for anything that plays sound.
struct FinishedChannels {
    std::mutex mutex;
    std::condition_variable changed;
    uint64_t count = 0;
};
FinishedChannels g_finished;

void SDLCALL OnChannelFinished(int)
{
    std::lock_guard lock(g_finished.mutex);
    ++g_finished.count;
    g_finished.changed.notify_all();
}

uint64_t FinishedSoFar()
{
    std::lock_guard lock(g_finished.mutex);
    return g_finished.count;
}

// Calls `start` from the event loop once a window has painted for the first
// time, so the first frame never waits for the sound device.
class AfterFirstPaint final : public QObject {
public:
    explicit AfterFirstPaint(std::function<void()> start) : m_start(std::move(start))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // After the paint has been flushed to the window system.
            QTimer::singleShot(0, this, m_start);
        }
        return false;
    }

private:
    std::function<void()> m_start;
    bool m_seen = false;
};

// One channel: a new sound stops the one still playing. The device opens on
// a thread of its own after the first window has painted; an asynchronous
// cue asked for before then (the opening music) starts as soon as it is
// open, and a synchronous one waits for it.
class MixerSound final : public Sound {
public:
    MixerSound()
    {
        if (QCoreApplication::instance())
            m_trigger = std::make_unique<AfterFirstPaint>([this] { StartOpening(); });
        else
            StartOpening();
    }

    ~MixerSound() override
    {
        m_trigger.reset();
        if (m_loader.joinable())
            m_loader.join();
        if (m_state != State::Open)
            return; // after a failed open SDL is left as it is: quitting it waits for its device watcher
        const MixerLibrary& mix = Library();
        mix.HaltChannel(-1);
        mix.ChannelFinished(nullptr);
        for (Mix_Chunk* chunk : std::as_const(m_chunks))
            mix.FreeChunk(chunk);
        mix.CloseAudio();
        mix.QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const QString& file, SoundMode mode) override
    {
        std::unique_lock lock(m_mutex);
        if (m_state == State::Waiting || m_state == State::Opening) {
            if (mode == SoundMode::Async) {
                m_pending = file;
                return;
            }
            m_pending.clear();
            if (m_state == State::Waiting) {
                lock.unlock();
                StartOpening();
                lock.lock();
            }
            m_opened.wait(lock, [this] { return m_state == State::Open || m_state == State::Silent; });
        }
        if (m_state != State::Open)
            return;
        const MixerLibrary& mix = Library();
        mix.HaltChannel(-1);
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk)
            return;
        const uint64_t before = FinishedSoFar();
        const int channel = mix.PlayChannelTimed(0, chunk, 0, -1);
        lock.unlock();
        if (channel < 0 || mode == SoundMode::Async)
            return;
        // Blocks the one thread on purpose: no event is handled meanwhile.
        // The wait is bounded by the sound's length in case the device stalls,
        // and a quit signal ends it within one wake.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(LengthMs(chunk) + 1000);
        std::unique_lock finished(g_finished.mutex);
        while (g_finished.count == before && Clock::now() < limit && !QuitSignals::Requested()) {
            // Wakes now and then to see for itself, should a stop go unreported.
            g_finished.changed.wait_until(finished, std::min(limit, Clock::now() + std::chrono::milliseconds(50)));
            if (g_finished.count == before) {
                finished.unlock();
                const bool playing = mix.Playing(channel);
                finished.lock();
                if (!playing)
                    break;
            }
        }
        finished.unlock();
        mix.HaltChannel(channel);
    }

private:
    enum class State { Waiting, Opening, Open, Silent };

    void StartOpening()
    {
        std::lock_guard lock(m_mutex);
        if (m_state != State::Waiting)
            return;
        m_state = State::Opening;
        m_loader = std::thread([this] { Open(); });
    }

    // On the loader thread.
    void Open()
    {
        const MixerLibrary& mix = Library();
        State opened = State::Silent;
        if (!mix.error.isEmpty()) {
            qWarning("No audio: %s. The game plays on in silence.", qPrintable(mix.error));
        } else if (mix.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qWarning("No audio: %s. The game plays on in silence.", mix.GetError());
        } else if (mix.OpenAudio(22050, AUDIO_S16SYS, 1, BufferFrames) != 0) {
            qWarning("No audio device: %s. The game plays on in silence.", mix.GetError());
        } else {
            // One channel in the cues' own format, so nothing is converted or
            // held twice over.
            mix.AllocateChannels(1);
            mix.ChannelFinished(OnChannelFinished);
            opened = State::Open;
        }
        std::lock_guard lock(m_mutex);
        m_state = opened;
        if (opened == State::Open && !m_pending.isEmpty()) {
            if (Mix_Chunk* chunk = Chunk(m_pending))
                mix.PlayChannelTimed(0, chunk, 0, -1);
        }
        m_pending.clear();
        m_opened.notify_all();
    }

    // Under m_mutex.
    Mix_Chunk* Chunk(const QString& file)
    {
        auto it = m_chunks.find(file);
        if (it != m_chunks.end())
            return *it;
        const MixerLibrary& mix = Library();
        Mix_Chunk* chunk = mix.LoadWAV_RW(mix.RWFromFile(QFile::encodeName(file).constData(), "rb"), 1);
        if (!chunk) {
            qWarning("Sound \"%s\" is missing or unreadable: %s", qPrintable(file), mix.GetError());
            return nullptr;
        }
        m_chunks.insert(file, chunk);
        return chunk;
    }

    static Uint32 LengthMs(const Mix_Chunk* chunk)
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Library().QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
            return 0;
        const Uint32 bytesPerFrame = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        return bytesPerFrame ? Uint32(uint64_t(chunk->alen) * 1000 / (bytesPerFrame * Uint32(frequency))) : 0;
    }

    // 441 frames at 22.05 kHz: 20 ms exactly, the longest from a click to its
    // sound and the most a synchronous sound's wait can gain; a fight's cues
    // last whole 20 ms steps, so its blows follow one another without a gap.
    static constexpr int BufferFrames = 441;

    std::mutex m_mutex; // guards what follows; never held while waiting for a sound to end
    std::condition_variable m_opened;
    State m_state = State::Waiting;
    QString m_pending; // an asynchronous cue asked for before the device opened
    QHash<QString, Mix_Chunk*> m_chunks;
    std::thread m_loader;
    std::unique_ptr<AfterFirstPaint> m_trigger;
};

}

std::unique_ptr<Sound> CreateMixerSound()
{
    return std::make_unique<MixerSound>();
}
