// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"
#include "ui/Screens.h"

#include <array>

// The won-combat screen: the Temple of Lost Tears gold and the casualties.
class comres : public Screen {
    Q_OBJECT
public:
    explicit comres(GameContext& game);

    // The controls the game reaches, by what they are. The casualty line of
    // army slot 1-10; entry 0 is unused.
    static constexpr std::array<const char*, ArmySlotCount + 1> CasualtyLabels = {
        nullptr, "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
    };
    static constexpr const char* HeadingLabel = "Label1"; // "Casualties:" or "No casualties reported."
    static constexpr const char* OkButton = "Label3";
    static constexpr const char* OkPlate = "Image3";
    static constexpr const char* FortressPicture = "Image1";
    void Load() override { ShowWonCombat(); }

    void ShowWonCombat();
    void ReturnFromWonCombat();
};
