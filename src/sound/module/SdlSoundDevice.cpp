// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: SDL2's own audio, all the game needs for one sound at a
// time of one format. It is a module of its own so that SDL2, with the
// libraries it brings, is loaded only when the game asks for sound, after
// its first frame, and so that a missing SDL2 costs the sound alone.
#include "sound/SoundDevice.h"

#include <QFile>

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace {

// The cues' own format: every sound is played as it was made.
constexpr int Frequency = 22050;
constexpr SDL_AudioFormat Format = AUDIO_S16SYS;
constexpr Uint8 Channels = 1;
constexpr int BytesPerSecond = Frequency * 2 * Channels;

// 441 frames at 22.05 kHz: 20 ms exactly, the longest from a click to its
// sound and the most a synchronous sound's wait can gain; a fight's cues
// last whole 20 ms steps, so its blows follow one another without a gap.
constexpr int BufferFrames = 441;

// A sound in the device's format, ready to play.
using Clip = std::vector<Uint8>;

class SdlSoundDevice final : public SoundDevice {
public:
    // Opens the device, or says why not.
    bool Open(QString* error)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = QStringLiteral("no audio: %1").arg(QString::fromUtf8(SDL_GetError()));
            return false;
        }
        // The cues' own format, no changes allowed: SDL converts to what the
        // device takes, so the cues play as made.
        SDL_AudioSpec wanted {};
        wanted.freq = Frequency;
        wanted.format = Format;
        wanted.channels = Channels;
        wanted.samples = BufferFrames;
        wanted.callback = FillBuffer;
        wanted.userdata = this;
        SDL_AudioSpec obtained {};
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (m_device == 0) {
            // SDL is left as it is: quitting it waits for its device watcher.
            *error = QStringLiteral("no audio device: %1").arg(QString::fromUtf8(SDL_GetError()));
            return false;
        }
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    ~SdlSoundDevice() override
    {
        if (m_device == 0)
            return;
        SDL_CloseAudioDevice(m_device);
        // The module is the only user of SDL: all of it goes, with what it
        // keeps besides the audio.
        SDL_Quit();
    }

    std::chrono::milliseconds Start(const QString& file) override
    {
        const Clip* clip = ClipOf(file);
        Play(clip);
        return clip ? std::chrono::milliseconds(uint64_t(clip->size()) * 1000 / BytesPerSecond) : std::chrono::milliseconds(0);
    }

    void Stop() override { Play(nullptr); }

    bool WaitForEnd(Clock::time_point until) override
    {
        std::unique_lock lock(m_finished);
        return m_ended.wait_until(lock, until, [this] { return m_finishedCount != m_startedAt; });
    }

private:
    // Stops the sound playing and starts `clip`, if any. The end of the
    // sound stopped can no longer be counted for this one: the device's lock
    // is taken first, as on the device's thread.
    void Play(const Clip* clip)
    {
        SDL_LockAudioDevice(m_device);
        m_playing = clip;
        m_position = 0;
        {
            std::lock_guard lock(m_finished);
            m_startedAt = m_finishedCount;
        }
        SDL_UnlockAudioDevice(m_device);
    }

    // On the device's thread, under its lock: the sound, then silence.
    static void SDLCALL FillBuffer(void* data, Uint8* stream, int length)
    {
        auto* device = static_cast<SdlSoundDevice*>(data);
        std::memset(stream, 0, size_t(length));
        const Clip* playing = device->m_playing;
        if (!playing)
            return;
        const size_t taken = std::min(playing->size() - device->m_position, size_t(length));
        std::memcpy(stream, playing->data() + device->m_position, taken);
        device->m_position += taken;
        if (device->m_position >= playing->size()) {
            device->m_playing = nullptr;
            std::lock_guard lock(device->m_finished);
            ++device->m_finishedCount;
            device->m_ended.notify_all();
        }
    }

    // A file in another format than the cues' is converted once, when it is
    // first played; one that cannot be played is tried again next time.
    const Clip* ClipOf(const QString& file)
    {
        auto it = m_clips.find(file);
        if (it != m_clips.end())
            return it->second.get();
        std::unique_ptr<Clip> clip = Load(file);
        return clip ? m_clips.emplace(file, std::move(clip)).first->second.get() : nullptr;
    }

    static std::unique_ptr<Clip> Load(const QString& file)
    {
        SDL_AudioSpec wave {};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(SDL_RWFromFile(QFile::encodeName(file).constData(), "rb"), 1, &wave, &samples, &length)) {
            qWarning("Sound \"%s\" is missing or unreadable: %s", qPrintable(file), SDL_GetError());
            return nullptr;
        }
        auto clip = std::make_unique<Clip>();
        SDL_AudioCVT convert {};
        const int needed = SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, Format, Channels, Frequency);
        if (needed == 0) {
            clip->assign(samples, samples + length);
        } else if (needed > 0) {
            clip->resize(size_t(length) * size_t(std::max(1, convert.len_mult)));
            std::memcpy(clip->data(), samples, length);
            convert.buf = clip->data();
            convert.len = int(length);
            if (SDL_ConvertAudio(&convert) == 0)
                clip->resize(size_t(convert.len_cvt));
            else
                clip->clear();
        }
        SDL_FreeWAV(samples);
        if (clip->empty()) {
            qWarning("Sound \"%s\" cannot be played: %s", qPrintable(file), SDL_GetError());
            return nullptr;
        }
        return clip;
    }

    SDL_AudioDeviceID m_device = 0;
    // What the device's thread plays, and how far it is: under the device's
    // lock.
    const Clip* m_playing = nullptr;
    size_t m_position = 0;
    // The sounds that ran to their end, and how many had when the last one
    // started: under m_finished.
    std::mutex m_finished;
    std::condition_variable m_ended;
    uint64_t m_finishedCount = 0;
    uint64_t m_startedAt = 0;
    // Every file played so far.
    std::map<QString, std::unique_ptr<Clip>> m_clips;
};

}

extern "C" Q_DECL_EXPORT SoundDevice* VARKOTH_OPEN_SOUND_DEVICE(QString* error)
{
    auto device = std::make_unique<SdlSoundDevice>();
    const bool opened = device->Open(error);
    // Called on a thread of the game's that ends soon after, which SDL does
    // not know: what SDL keeps for that thread goes now.
    SDL_TLSCleanup();
    return opened ? device.release() : nullptr;
}
static_assert(std::is_same_v<decltype(&VARKOTH_OPEN_SOUND_DEVICE), OpenSoundDeviceFunction>);
