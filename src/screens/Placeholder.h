#pragma once

#include "platform/Screens.h"

// Stands in for a screen not built yet: its caption and a way back to the
// kingdom, nothing more.
class PlaceholderScreen : public Screen {
    Q_OBJECT
public:
    PlaceholderScreen(GameContext& game, ScreenId id, const char* caption);
};
