// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/SoundCues.h"

enum class SoundMode { Async, Sync };

// Plays the game's cues, one at a time: a new sound stops the one playing.
// A missing sound or no audio device plays nothing, and the game goes on.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(SoundCue cue, SoundMode mode) = 0;
};
