// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>

// What the sound module gives the game: SDL2's audio device, playing one
// wave file at a time in the cues' own format. The game calls it from one
// thread at a time, and never from the device's own.
class SoundDevice {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~SoundDevice() = default;
    // Stops the sound playing and starts `file`, by bare name from the
    // working directory; returns its length. A file that cannot be played
    // says so in the log and plays nothing: zero.
    virtual std::chrono::milliseconds Start(const QString& file) = 0;
    virtual void Stop() = 0;
    // Waits until the sound started last has played to its end, or until
    // `until`; whether it has ended.
    virtual bool WaitForEnd(Clock::time_point until) = 0;
};

// The module's one entry point, looked up by name: opens the device, or
// returns nullptr and says why in *error. The name carries the version of
// this interface, so a module built against another is not used.
using OpenSoundDeviceFunction = SoundDevice* (*)(QString* error);
#define VARKOTH_OPEN_SOUND_DEVICE VarkothOpenSoundDevice1
inline constexpr char OpenSoundDeviceName[] = QT_STRINGIFY(VARKOTH_OPEN_SOUND_DEVICE);
