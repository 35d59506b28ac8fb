// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Sound.h"

#include <QString>

#include <chrono>
#include <memory>

// The player on the sound device, through the sound module in the game's
// library folder, which brings SDL2 with it. Created once; the module is
// loaded and the device opened on a thread of their own after the first
// window has painted. No module, no SDL2 or no device is one line in the log
// and silence.
std::unique_ptr<Sound> CreateDeviceSound();
// The same through the sound module at `module`, a synchronous cue waiting
// at most `openWait` from the start of the opening for the device to open.
std::unique_ptr<Sound> CreateDeviceSound(const QString& module, std::chrono::milliseconds openWait);
// A player's end waits a quarter of a second at most for its device to
// close. Whether SDL may still be running, its threads inside it and the
// libraries it brings, once every player is gone: a device that did not
// open (SDL keeps its device watcher), one still opening, or one that had
// not closed in time (a sound server that stopped answering holds it for
// ever). The program must then end without running their exit handlers
// and destructors.
bool SoundLeftRunning();
