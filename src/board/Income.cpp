// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Income.h"

#include "state/Dice.h"
#include "state/GameState.h"
#include "state/TerrainCatalogue.h"

#include <algorithm>

namespace {
// Saturated so that hundreds of page-1 loads in one turn cannot wrap either sum.
void Pay(GameState& state, int32_t amount)
{
    state.Treasury = SaturatingAdd(state.Treasury, amount);
    state.GoldThisTurn = SaturatingAdd(state.GoldThisTurn, amount);
}
}

void ApplyIncomeRule(GameState& state, Dice& dice, const QString& terrain)
{
    const TerrainRow* row = TerrainCatalogue::Find(terrain);
    if (!row)
        return;
    const IncomeRule* rule = &row->Income;

    // roll carries the amount drawn. chance is the separate 1-100 draw used by the two rules that
    // pay or double a roll depending on it.
    int32_t roll = 0;
    int chance = 0;
    switch (rule->Kind) {
    case IncomeKind::Nothing:
        break;
    case IncomeKind::Fixed:
        Pay(state, rule->Fixed);
        break;
    case IncomeKind::Roll:
        // Pays the draw itself: a range of 2-8 would pay between 2 and 8.
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        Pay(state, roll);
        break;
    case IncomeKind::ChanceAtMost:
        // The fixed part is paid whatever the chance brings.
        Pay(state, rule->Fixed);
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        // The bonus comes when the draw is at most the threshold: with a threshold of 25, a draw
        // of 25 pays it and 26 does not.
        if (roll <= rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::ChanceAbove:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        // Here the bonus needs a draw strictly above the threshold.
        if (roll > rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::RollThenChance:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        Pay(state, roll);
        // roll is reused for the 1-100 draw only after the first draw has been paid.
        roll = dice.ReseededDraw(1, 100);
        if (roll <= rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::RollIfChanceAbove:
        // Both draws are always taken, so the dice advance by two whether or not anything is paid.
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        chance = dice.ReseededDraw(1, 100);
        if (chance > rule->Threshold)
            Pay(state, roll);
        break;
    case IncomeKind::RollDoubledIfChanceAtMost:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        chance = dice.ReseededDraw(1, 100);
        // A roll of 12 with a chance at or under the threshold pays 24.
        if (chance <= rule->Threshold)
            roll *= 2;
        Pay(state, roll);
        break;
    case IncomeKind::Stormwind:
        // The draw is taken even when the flag then discards it, and the zeroed
        // roll cannot set the flag again.
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        if (state.NoGoldNextTurn == 1) {
            state.NoGoldNextTurn = 0;
            roll = 0;
        }
        Pay(state, roll);
        // A roll equal to the threshold sets the shared flag. The next Stormwind rule to run, on
        // another square in this collection or in a later one, then pays nothing and clears the
        // flag.
        if (roll == rule->Threshold)
            state.NoGoldNextTurn = 1;
        break;
    }
}

void CollectIncome(GameState& state, Dice& dice, int firstSquare, int lastSquare)
{
    // For example, 0..70 is clipped to 1..SquareCount.
    const int first = std::max(firstSquare, 1);
    const int last = std::min(lastSquare, SquareCount);
    // Ascending order decides which square takes which dice draw, and which Stormwind square meets
    // the flag first.
    for (int k = first; k <= last; ++k)
        if (state.SquareOwned[k] == 1)
            ApplyIncomeRule(state, dice, state.SquareTerrain[k]);
}

void CollectIncome01To10(GameState& state, Dice& dice) { CollectIncome(state, dice, 1, 10); }
void CollectIncome11To20(GameState& state, Dice& dice) { CollectIncome(state, dice, 11, 20); }
void CollectIncome21To30(GameState& state, Dice& dice) { CollectIncome(state, dice, 21, 30); }
void CollectIncome31To40(GameState& state, Dice& dice) { CollectIncome(state, dice, 31, 40); }
void CollectIncome41To50(GameState& state, Dice& dice) { CollectIncome(state, dice, 41, 50); }
void CollectIncome51To60(GameState& state, Dice& dice) { CollectIncome(state, dice, 51, 60); }

void CollectTurnIncome(GameState& state, Dice& dice)
{
    // Six ranges in ascending order pay the same squares, in the same order, as one CollectIncome
    // over 1..60.
    CollectIncome01To10(state, dice);
    CollectIncome11To20(state, dice);
    CollectIncome21To30(state, dice);
    CollectIncome31To40(state, dice);
    CollectIncome41To50(state, dice);
    CollectIncome51To60(state, dice);
}
