#pragma once

#include "platform/Screens.h"

// The won-combat screen: the Temple of Lost Tears gold and the casualties.
class comres : public Screen {
    Q_OBJECT
public:
    explicit comres(GameContext& game);
    void Load() override { ShowWonCombat(); }

    void ShowWonCombat();
    void ReturnFromWonCombat();
};
