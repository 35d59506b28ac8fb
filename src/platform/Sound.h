// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/SoundCues.h"

#include <QString>

#include <chrono>
#include <memory>

enum class SoundMode { Async, Sync };

// Plays the game's cues, one at a time: a new sound stops the one playing.
// A missing sound or no audio device plays nothing, and the game goes on.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Play(SoundCue cue, SoundMode mode) = 0;
};

// The player on the sound device, through the sound module in the game's
// library folder, which brings SDL2 with it. Created once; the module is
// loaded and the device opened on a thread of their own after the first
// window has painted. No module, no SDL2 or no device is one line in the log
// and silence.
std::unique_ptr<Sound> CreateDeviceSound();
// The same through the sound module at `module`, a synchronous cue waiting
// at most `openWait` from the start of the opening for the device to open.
std::unique_ptr<Sound> CreateDeviceSound(const QString& module, std::chrono::milliseconds openWait);
