// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combat/CombatRules.h"
#include "ui/Screens.h"

#include <array>

// The combat screen: its first click fights, its second leaves the combat.
class comdisp : public Screen, private FightDisplay {
    Q_OBJECT
public:
    explicit comdisp(GameContext& game);

    // The controls the game reaches, by what they are. The rows of army
    // slots 1-10 and enemy rows 1-9, top to bottom; entry 0 is unused.
    static constexpr std::array<const char*, 11> ArmyRowLabels = {
        nullptr, "Label3", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label14",
    };
    static constexpr std::array<const char*, 10> EnemyRowLabels = {
        nullptr, "Label17", "Label18", "Label19", "Label27", "Label20", "Label21", "Label28", "Label22", "Label23",
    };
    static constexpr const char* ArmyBonusLabel = "Label15";
    static constexpr const char* EnemyBonusLabel = "Label25";
    static constexpr const char* TempleMarkLabel = "Label26"; // "+2 Bonus"
    static constexpr const char* ArmyTotalLabel = "Label12";
    static constexpr const char* EnemyTotalLabel = "Label24";
    // First "Click to engage enemy!", then "Click to end combat.".
    static constexpr const char* FightButton = "Label13";
    static constexpr const char* FightPlate = "Image1";
    void Load() override { PrepareCombatScreen(); }

    void PrepareCombatScreen();
    void ResolveCombat();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Fight();
    void Leave();
    void DropStaleInput();

    void ShowRow(CombatSide side, int row, const QString& caption) override;
    void ShowBonus(CombatSide side, const QString& caption) override;
    void ShowTempleMark() override;
    void ShowTotal(CombatSide side, const QString& caption) override;

    bool m_fighting = false;
    bool m_closeAsked = false;
};
