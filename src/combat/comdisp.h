#pragma once

#include "combat/CombatRules.h"
#include "platform/Screens.h"

// The combat screen: its first click fights, its second leaves the combat.
class comdisp : public Screen, private FightDisplay {
    Q_OBJECT
public:
    explicit comdisp(GameContext& game);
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
