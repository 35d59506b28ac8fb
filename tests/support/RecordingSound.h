// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Sound.h"

#include <QStringList>

#include <vector>

// Remembers every cue in order, by its file, for tests.
class RecordingSound final : public Sound {
public:
    struct Cue {
        QString File;
        SoundMode Mode;
        // The defaulted comparison lets a test compare a whole recorded list with an expected one.
        bool operator==(const Cue&) const = default;
    };
    // Each cue is kept as its file name, not its enum value, together with its mode.
    void Play(SoundCue cue, SoundMode mode) override { m_cues.push_back({ QString::fromLatin1(SoundCues::File(cue)), mode }); }

    const std::vector<Cue>& Cues() const { return m_cues; }
    QStringList Files() const
    {
        QStringList files;
        for (const Cue& cue : m_cues)
            files << cue.File;
        return files;
    }
    // Lets a test drop the cues recorded during its setup.
    void Clear() { m_cues.clear(); }

private:
    std::vector<Cue> m_cues;
};
