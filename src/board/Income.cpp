// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Income.h"

#include "state/Dice.h"
#include "state/GameState.h"

#include <algorithm>
#include <array>

namespace {
using K = IncomeKind;

constexpr std::array<IncomeRule, 52> AllRules {{
    // terrain, kind, fixed, lo, hi, threshold, bonus
    { "Desert", K::Fixed, 1, 0, 0, 0, 0 },
    { "Lake", K::Fixed, 1, 0, 0, 0, 0 },
    { "Mountain", K::Fixed, 1, 0, 0, 0, 0 },
    { "Ocean", K::ChanceAtMost, 1, 1, 100, 10, 1 },
    { "Swamp", K::ChanceAbove, 0, 1, 100, 20, 1 },
    { "Waterfall", K::ChanceAtMost, 1, 1, 100, 15, 1 },
    { "Small Village", K::Roll, 0, 1, 3, 0, 0 },
    { "Small River", K::Fixed, 1, 0, 0, 0, 0 },
    { "Ancient River", K::Roll, 0, 2, 4, 0, 0 },
    { "Arctic Center", K::RollThenChance, 0, 1, 2, 15, 1 },
    { "Canyon of Dreams", K::Roll, 0, 3, 6, 0, 0 },
    { "Canyon of Wonder", K::Fixed, 5, 0, 0, 0, 0 },
    { "Dark Moors", K::Roll, 0, 1, 2, 0, 0 },
    { "Deadlands", K::ChanceAtMost, 0, 1, 100, 50, 1 },
    { "Dragon's Spine", K::RollThenChance, 0, 1, 3, 25, 1 },
    { "Glacier", K::Roll, 0, 1, 2, 0, 0 },
    { "Mountain Pass", K::Roll, 0, 1, 2, 0, 0 },
    { "Mountain River", K::Roll, 0, 1, 2, 0, 0 },
    { "Library", K::Roll, 0, 2, 5, 0, 0 },
    { "Mage's Hut", K::RollThenChance, 0, 2, 4, 30, 1 },
    { "Old Battlefield", K::Fixed, 2, 0, 0, 0, 0 },
    { "World's Edge", K::Fixed, 3, 0, 0, 0, 0 },
    { "Plains", K::Fixed, 1, 0, 0, 0, 0 },
    { "Forest", K::Fixed, 1, 0, 0, 0, 0 },
    { "Field", K::Fixed, 1, 0, 0, 0, 0 },
    { "Beach", K::Fixed, 1, 0, 0, 0, 0 },
    { "Shadow Mountain", K::Roll, 0, 1, 2, 0, 0 },
    { "Volcano Heart", K::ChanceAtMost, 2, 1, 100, 20, 2 },
    { "Shattered Cliffs", K::RollIfChanceAbove, 0, 1, 4, 20, 0 },
    { "Misty Peak", K::Roll, 0, 1, 4, 0, 0 },
    { "Crystal Mountain", K::Fixed, 3, 0, 0, 0, 0 },
    { "Sunset River", K::ChanceAtMost, 2, 1, 100, 40, 1 },
    { "Druid's Grove", K::Roll, 0, 2, 4, 0, 0 },
    { "Savannah", K::Roll, 0, 1, 2, 0, 0 },
    { "Dragonsbreath Canyon", K::Roll, 0, 2, 5, 0, 0 },
    { "Lake of Silence", K::RollDoubledIfChanceAtMost, 0, 1, 3, 10, 0 },
    { "Hall of Visions", K::Fixed, 3, 0, 0, 0, 0 },
    { "Temple of Enlightenment", K::Roll, 0, 2, 4, 0, 0 },
    { "Barren Hills", K::ChanceAtMost, 0, 1, 100, 25, 1 },
    { "Castle of Souls", K::Roll, 0, 1, 2, 0, 0 },
    { "Temple of Lost Tears", K::Fixed, 1, 0, 0, 0, 0 },
    { "Prairie of Peace", K::Roll, 0, 3, 5, 0, 0 },
    { "Sea of the Tranquil Heart", K::Roll, 0, 1, 2, 0, 0 },
    { "Valley", K::ChanceAtMost, 1, 1, 100, 50, 1 },
    { "Stormwind Mountain", K::Stormwind, 0, 1, 6, 6, 0 },
    { "Sea of Blood", K::Fixed, 2, 0, 0, 0, 0 },
    { "Rocky Island", K::ChanceAbove, 0, 1, 100, 40, 2 },
    { "Cavern of Echoes", K::ChanceAtMost, 2, 1, 100, 25, 2 },
    { "Circle of Stone", K::Fixed, 1, 0, 0, 0, 0 },
    { "Grassland", K::Fixed, 1, 0, 0, 0, 0 },
    { "Hills", K::Fixed, 1, 0, 0, 0, 0 },
    { "Castle!", K::Nothing, 0, 0, 0, 0, 0 },
}};

// Saturated so that hundreds of page-1 loads in one turn cannot wrap either sum.
void Pay(GameState& state, int32_t amount)
{
    state.Treasury = SaturatingAdd(state.Treasury, amount);
    state.GoldThisTurn = SaturatingAdd(state.GoldThisTurn, amount);
}
}

std::span<const IncomeRule> IncomeRules() { return AllRules; }

const IncomeRule* FindIncomeRule(const QString& terrain)
{
    for (const IncomeRule& rule : AllRules)
        if (terrain == QLatin1String(rule.Terrain))
            return &rule;
    return nullptr;
}

void ApplyIncomeRule(GameState& state, Dice& dice, const QString& terrain)
{
    const IncomeRule* rule = FindIncomeRule(terrain);
    if (!rule)
        return;

    int32_t roll = 0;
    int chance = 0;
    switch (rule->Kind) {
    case IncomeKind::Nothing:
        break;
    case IncomeKind::Fixed:
        Pay(state, rule->Fixed);
        break;
    case IncomeKind::Roll:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        Pay(state, roll);
        break;
    case IncomeKind::ChanceAtMost:
        // The fixed part is paid whatever the chance brings.
        Pay(state, rule->Fixed);
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        if (roll <= rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::ChanceAbove:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        if (roll > rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::RollThenChance:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        Pay(state, roll);
        roll = dice.ReseededDraw(1, 100);
        if (roll <= rule->Threshold)
            Pay(state, rule->Bonus);
        break;
    case IncomeKind::RollIfChanceAbove:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        chance = dice.ReseededDraw(1, 100);
        if (chance > rule->Threshold)
            Pay(state, roll);
        break;
    case IncomeKind::RollDoubledIfChanceAtMost:
        roll = dice.ReseededDraw(rule->Lo, rule->Hi);
        chance = dice.ReseededDraw(1, 100);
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
        if (roll == rule->Threshold)
            state.NoGoldNextTurn = 1;
        break;
    }
}

void CollectIncome(GameState& state, Dice& dice, int firstSquare, int lastSquare)
{
    const int first = std::max(firstSquare, 1);
    const int last = std::min(lastSquare, SquareCount);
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
    CollectIncome01To10(state, dice);
    CollectIncome11To20(state, dice);
    CollectIncome21To30(state, dice);
    CollectIncome31To40(state, dice);
    CollectIncome41To50(state, dice);
    CollectIncome51To60(state, dice);
}
