// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPage1Rules.h"

#include "board/Income.h"
#include "state/GameState.h"

BoardPage1Strip EnterBoardPage1(GameState& state, Dice& dice)
{
    // The offers are emptied on every load, before any income is paid.
    for (int k = 1; k <= OfferCount; ++k)
        ClearCreatureEntry(state, k);
    // Income is paid again on each load where neither visit flag is 1. Only EndTurn sets both
    // flags back to 0.
    if (state.CampVisitedThisTurn != 1 && state.RecruitVisitedThisTurn != 1)
        CollectTurnIncome(state, dice);
    state.ShadowMountainFlag = 0;
    state.SeaOfBloodFlag = 0;
    state.OldBattlefieldFlag = 0;

    BoardPage1Strip strip;
    // For example, with 9 gold, or with ArmySlotCount units already, Recruit is disabled.
    strip.RecruitEnabled = state.RecruitVisitedThisTurn != 1 && state.ArmySize != ArmySlotCount && state.Treasury >= 10;
    strip.GoldCollected = QStringLiteral("Gold Collected this turn: ") + QString::number(state.GoldThisTurn);
    strip.Treasury = QStringLiteral("Gold in Treasury: ") + QString::number(state.Treasury);
    return strip;
}
