// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// The enemy presentation of an ordinary combat.
class combt : public Screen {
    Q_OBJECT
public:
    explicit combt(GameContext& game);
    void Load() override { PresentEnemies(); }

    void PresentEnemies();
    void StartCombat();
};
