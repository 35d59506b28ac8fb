#pragma once

#include "platform/Screens.h"

// The camp: the lord's army, slot by slot, between turns.
class camp : public Screen {
    Q_OBJECT
public:
    explicit camp(GameContext& game);

    void Load() override { LoadCamp(); }
    void LoadCamp();
    void SaveAndExitGame();
    void ExitGame();
    void ReturnFromCamp();

    // The army line label of slot 1-10.
    static QString ArmyLineLabel(int slot);
};
