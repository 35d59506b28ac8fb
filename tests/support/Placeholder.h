// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// A stand-in for a screen a test does not look at: its caption and a way
// back to the kingdom, nothing more.
class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    PlaceholderScreen(GameContext& game, ScreenId id, const char* caption);

    static constexpr const char* BackButton = "Label1"; // "Back to the kingdom"
};
