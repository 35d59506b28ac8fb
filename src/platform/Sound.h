// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

enum class SoundMode { Async, Sync };

// Plays one wave file by bare name from the working directory. A new sound
// stops the one playing; a missing file or no audio device plays nothing and
// reports nothing.
class Sound {
public:
    virtual ~Sound() = default;
    void Play(const QString& file, SoundMode mode) { PlayFile(file, mode); }
    // A cue of SoundCues.
    void Play(const char* cue, SoundMode mode) { PlayFile(QString::fromLatin1(cue), mode); }

protected:
    virtual void PlayFile(const QString& file, SoundMode mode) = 0;
};

// Plays nothing; for benchmarks and headless runs.
class SilentSound final : public Sound {
protected:
    void PlayFile(const QString&, SoundMode) override { }
};

// Remembers every cue in order, for tests.
class RecordingSound final : public Sound {
public:
    struct Cue {
        QString File;
        SoundMode Mode;
        bool operator==(const Cue&) const = default;
    };
    const std::vector<Cue>& Cues() const { return m_cues; }
    QStringList Files() const
    {
        QStringList files;
        for (const Cue& cue : m_cues)
            files << cue.File;
        return files;
    }
    void Clear() { m_cues.clear(); }

protected:
    void PlayFile(const QString& file, SoundMode mode) override { m_cues.push_back({ file, mode }); }

private:
    std::vector<Cue> m_cues;
};

// The player, through SDL2's audio. Created once; falls back to silence when no audio
// device opens.
std::unique_ptr<Sound> CreateDeviceSound();
