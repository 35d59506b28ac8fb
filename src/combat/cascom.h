// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// The presentation of the king's troops before the final combat.
class cascom : public Screen {
    Q_OBJECT
public:
    explicit cascom(GameContext& game);
    void Load() override { PresentCastleTroops(); }

    void PresentCastleTroops();
    void StartFinalCombat();
};
