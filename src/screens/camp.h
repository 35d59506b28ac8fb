// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"
#include "ui/Screens.h"

#include <array>

// The camp: the lord's army, slot by slot, between turns.
class camp : public Screen {
    Q_OBJECT
public:
    explicit camp(GameContext& game);

    // The controls the game reaches, by what they are.
    static constexpr const char* SaveButton = "Label13"; // "Save And Exit Game"
    static constexpr const char* ExitButton = "Label14";
    static constexpr const char* ReturnButton = "Label15"; // "Return to Game"
    static constexpr const char* SaveMessageLabel = "Label16"; // why a save failed
    static constexpr const char* TitleLabel = "Label4"; // "Lord ...'s Camp"
    static constexpr const char* CampPicture = "Image1";
    static constexpr const char* ArmyPanel = "Image2";
    // The army line of slot 1-10; Label4 is the title, so the lines skip it.
    // Entry 0 is unused.
    static constexpr std::array<const char*, ArmySlotCount + 1> ArmyLineLabels = {
        nullptr, "Label2", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12",
    };

    void Load() override { LoadCamp(); }
    void LoadCamp();
    void SaveAndExitGame();
    void ExitGame();
    void ReturnFromCamp();
};
