// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sound.h"

#include "platform/QuitSignals.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>

namespace {

// SDL2, with the libraries it brings, is loaded at run time on the thread
// that opens the device: linked, it would be loaded and relocated before
// main() and hold back the title's first frame. Its own audio is all the game
// needs: one sound at a time, of one format.
struct SdlLibrary {
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_RWFromFile) RWFromFile = nullptr;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&SDL_FreeWAV) FreeWAV = nullptr;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
    decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    QString Error; // empty once every function is at hand
};

const SdlLibrary& Library()
{
    static const SdlLibrary library = [] {
        SdlLibrary l;
        // Never closed: SDL's own threads may run on until the program ends.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            l.Error = QString::fromLocal8Bit(dlerror());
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
        find(l.LoadWAV_RW, "SDL_LoadWAV_RW");
        find(l.FreeWAV, "SDL_FreeWAV");
        find(l.BuildAudioCVT, "SDL_BuildAudioCVT");
        find(l.ConvertAudio, "SDL_ConvertAudio");
        find(l.OpenAudioDevice, "SDL_OpenAudioDevice");
        find(l.PauseAudioDevice, "SDL_PauseAudioDevice");
        find(l.LockAudioDevice, "SDL_LockAudioDevice");
        find(l.UnlockAudioDevice, "SDL_UnlockAudioDevice");
        find(l.CloseAudioDevice, "SDL_CloseAudioDevice");
        if (!complete)
            l.Error = QStringLiteral("SDL2 lacks a function the game uses");
        return l;
    }();
    return library;
}

// The cues' own format: every sound is played as it was made.
constexpr int Frequency = 22050;
constexpr SDL_AudioFormat Format = AUDIO_S16SYS;
constexpr Uint8 Channels = 1;
constexpr int BytesPerSecond = Frequency * 2 * Channels;

// A sound in the device's format, ready to play.
using Clip = std::vector<Uint8>;

// What the device's thread plays: the one sound, and how far it is. Read and
// written only under the device's lock.
struct Voice {
    const Clip* Playing = nullptr;
    size_t Position = 0;
};

// Counts the sounds that ran to their end, for a synchronous sound's wait.
struct FinishedSounds {
    std::mutex Mutex;
    std::condition_variable Changed;
    uint64_t Count = 0;
};
FinishedSounds g_finished;

void Finished()
{
    std::lock_guard lock(g_finished.Mutex);
    ++g_finished.Count;
    g_finished.Changed.notify_all();
}

uint64_t FinishedSoFar()
{
    std::lock_guard lock(g_finished.Mutex);
    return g_finished.Count;
}

// On the device's thread, under its lock: the sound, then silence.
void SDLCALL FillBuffer(void* data, Uint8* stream, int length)
{
    auto* voice = static_cast<Voice*>(data);
    std::memset(stream, 0, size_t(length));
    if (!voice->Playing)
        return;
    const size_t left = voice->Playing->size() - voice->Position;
    const size_t taken = std::min(left, size_t(length));
    std::memcpy(stream, voice->Playing->data() + voice->Position, taken);
    voice->Position += taken;
    if (voice->Position >= voice->Playing->size()) {
        voice->Playing = nullptr;
        Finished();
    }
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

// One voice: a new sound stops the one still playing. The device opens on a
// thread of its own after the first window has painted; an asynchronous cue
// asked for before then (the opening music) starts as soon as it is open,
// and a synchronous one waits for it.
class DeviceSound final : public Sound {
public:
    DeviceSound()
    {
        if (QCoreApplication::instance())
            m_trigger = std::make_unique<AfterFirstPaint>([this] { StartOpening(); });
        else
            StartOpening();
    }

    ~DeviceSound() override
    {
        m_trigger.reset();
        if (m_loader.joinable())
            m_loader.join();
        if (m_state != State::Open)
            return; // after a failed open SDL is left as it is: quitting it waits for its device watcher
        const SdlLibrary& sdl = Library();
        sdl.CloseAudioDevice(m_device);
        sdl.QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(SoundCue cue, SoundMode mode) override
    {
        const QString file = QString::fromLatin1(SoundCues::File(cue));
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
        const Clip* clip = ClipOf(file);
        const uint64_t before = FinishedSoFar();
        Start(clip);
        lock.unlock();
        if (!clip || mode == SoundMode::Async)
            return;
        // Blocks the one thread on purpose: no event is handled meanwhile.
        // The wait is bounded by the sound's length in case the device stalls,
        // and a quit signal ends it within one wake.
        using Clock = std::chrono::steady_clock;
        const Clock::time_point limit = Clock::now() + std::chrono::milliseconds(LengthMs(*clip) + 1000);
        std::unique_lock finished(g_finished.Mutex);
        while (g_finished.Count == before && Clock::now() < limit && !QuitSignals::Requested())
            g_finished.Changed.wait_until(finished, std::min(limit, Clock::now() + std::chrono::milliseconds(50)));
        finished.unlock();
        Start(nullptr);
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
        const SdlLibrary& sdl = Library();
        State opened = State::Silent;
        // The cues' own format, no changes allowed: SDL converts to what the
        // device takes, so the cues play as made.
        SDL_AudioSpec wanted {};
        wanted.freq = Frequency;
        wanted.format = Format;
        wanted.channels = Channels;
        wanted.samples = BufferFrames;
        wanted.callback = FillBuffer;
        wanted.userdata = &m_voice;
        SDL_AudioSpec obtained {};
        if (!sdl.Error.isEmpty()) {
            qWarning("No audio: %s. The game plays on in silence.", qPrintable(sdl.Error));
        } else if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qWarning("No audio: %s. The game plays on in silence.", sdl.GetError());
        } else if ((m_device = sdl.OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0)) == 0) {
            qWarning("No audio device: %s. The game plays on in silence.", sdl.GetError());
        } else {
            sdl.PauseAudioDevice(m_device, 0);
            opened = State::Open;
        }
        std::lock_guard lock(m_mutex);
        m_state = opened;
        if (opened == State::Open && !m_pending.isEmpty())
            Start(ClipOf(m_pending));
        m_pending.clear();
        m_opened.notify_all();
    }

    // Stops the sound playing and starts `clip`, if any; the device's lock
    // guards the voice.
    void Start(const Clip* clip)
    {
        const SdlLibrary& sdl = Library();
        sdl.LockAudioDevice(m_device);
        m_voice.Playing = clip && !clip->empty() ? clip : nullptr;
        m_voice.Position = 0;
        sdl.UnlockAudioDevice(m_device);
    }

    // Under m_mutex. A file in another format than the cues' is converted
    // once, when it is first played.
    const Clip* ClipOf(const QString& file)
    {
        auto it = m_clips.find(file);
        if (it != m_clips.end())
            return it->second.get();
        const SdlLibrary& sdl = Library();
        SDL_AudioSpec wave {};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!sdl.LoadWAV_RW(sdl.RWFromFile(QFile::encodeName(file).constData(), "rb"), 1, &wave, &samples, &length)) {
            qWarning("Sound \"%s\" is missing or unreadable: %s", qPrintable(file), sdl.GetError());
            return nullptr;
        }
        auto clip = std::make_unique<Clip>();
        SDL_AudioCVT convert {};
        const int needed = sdl.BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, Format, Channels, Frequency);
        if (needed == 0) {
            clip->assign(samples, samples + length);
        } else if (needed > 0) {
            clip->resize(size_t(length) * size_t(std::max(1, convert.len_mult)));
            std::memcpy(clip->data(), samples, length);
            convert.buf = clip->data();
            convert.len = int(length);
            if (sdl.ConvertAudio(&convert) == 0)
                clip->resize(size_t(convert.len_cvt));
            else
                clip->clear();
        }
        sdl.FreeWAV(samples);
        if (clip->empty()) {
            qWarning("Sound \"%s\" cannot be played: %s", qPrintable(file), sdl.GetError());
            return nullptr;
        }
        return m_clips.emplace(file, std::move(clip)).first->second.get();
    }

    static Uint32 LengthMs(const Clip& clip) { return Uint32(uint64_t(clip.size()) * 1000 / BytesPerSecond); }

    // 441 frames at 22.05 kHz: 20 ms exactly, the longest from a click to its
    // sound and the most a synchronous sound's wait can gain; a fight's cues
    // last whole 20 ms steps, so its blows follow one another without a gap.
    static constexpr int BufferFrames = 441;

    std::mutex m_mutex; // guards what follows; never held while waiting for a sound to end
    std::condition_variable m_opened;
    State m_state = State::Waiting;
    QString m_pending; // an asynchronous cue asked for before the device opened
    std::map<QString, std::unique_ptr<Clip>> m_clips;
    SDL_AudioDeviceID m_device = 0;
    Voice m_voice;
    std::thread m_loader;
    std::unique_ptr<AfterFirstPaint> m_trigger;
};

}

std::unique_ptr<Sound> CreateDeviceSound()
{
    return std::make_unique<DeviceSound>();
}
