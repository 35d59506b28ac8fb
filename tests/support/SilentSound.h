// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Sound.h"

// Plays nothing; for headless runs that do not look at the sounds.
class SilentSound final : public Sound {
public:
    void Play(SoundCue, SoundMode) override { }
};
