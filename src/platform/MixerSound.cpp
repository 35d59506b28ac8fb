#include "platform/Sound.h"

#include "platform/QuitSignals.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// One channel: a new sound stops the one still playing.
class MixerSound final : public Sound {
public:
    MixerSound()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            qWarning("No audio: %s. The game plays on in silence.", SDL_GetError());
            return;
        }
        if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 512) != 0) {
            qWarning("No audio device: %s. The game plays on in silence.", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        // The cues' own format, so nothing is converted or held four times
        // over; 512 frames at 22.05 kHz is about 23 ms from click to sound.
        Mix_AllocateChannels(1);
        m_open = true;
    }

    ~MixerSound() override
    {
        if (!m_open)
            return;
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : std::as_const(m_chunks))
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const QString& file, SoundMode mode) override
    {
        if (!m_open)
            return;
        Mix_HaltChannel(-1);
        Mix_Chunk* chunk = Chunk(file);
        if (!chunk)
            return;
        const int channel = Mix_PlayChannel(0, chunk, 0);
        if (channel < 0 || mode == SoundMode::Async)
            return;
        // Blocks the one thread on purpose: no event is handled meanwhile.
        // The wait is bounded by the sound's length in case the device stalls,
        // and a quit signal ends it at once.
        const Uint32 limit = SDL_GetTicks() + LengthMs(chunk) + 1000;
        while (Mix_Playing(channel) && SDL_GetTicks() < limit && !QuitSignals::Requested())
            SDL_Delay(2);
        Mix_HaltChannel(channel);
    }

private:
    Mix_Chunk* Chunk(const QString& file)
    {
        auto it = m_chunks.find(file);
        if (it != m_chunks.end())
            return *it;
        Mix_Chunk* chunk = Mix_LoadWAV(QFile::encodeName(file).constData());
        if (!chunk) {
            qWarning("Sound \"%s\" is missing or unreadable: %s", qPrintable(file), Mix_GetError());
            return nullptr;
        }
        m_chunks.insert(file, chunk);
        return chunk;
    }

    static Uint32 LengthMs(const Mix_Chunk* chunk)
    {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
            return 0;
        const Uint32 bytesPerFrame = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        return bytesPerFrame ? Uint32(uint64_t(chunk->alen) * 1000 / (bytesPerFrame * Uint32(frequency))) : 0;
    }

    QHash<QString, Mix_Chunk*> m_chunks;
    bool m_open = false;
};

}

std::unique_ptr<Sound> CreateMixerSound()
{
    return std::make_unique<MixerSound>();
}
