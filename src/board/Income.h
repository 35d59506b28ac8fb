// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

struct GameState;
class Dice;

// How one owned square of a terrain pays at a collection. Every draw re-seeds
// first; Roll and Chance are locals of one square's evaluation.
enum class IncomeKind {
    Nothing, // "Castle!"
    Fixed, // pay Fixed
    Roll, // draw Roll Lo-Hi; pay Roll
    ChanceAtMost, // pay Fixed; draw Roll 1-100; pay Bonus if Roll <= Threshold
    ChanceAbove, // draw Roll 1-100; pay Bonus if Roll > Threshold
    RollThenChance, // draw Roll Lo-Hi; pay Roll; draw Roll 1-100; pay Bonus if Roll <= Threshold
    RollIfChanceAbove, // draw Roll Lo-Hi; draw Chance 1-100; pay Roll if Chance > Threshold
    RollDoubledIfChanceAtMost, // draw Roll Lo-Hi; draw Chance 1-100; double Roll if Chance <= Threshold; pay Roll
    Stormwind, // draw Roll Lo-Hi; a set NoGoldNextTurn zeroes it; pay Roll; Roll == Threshold sets the flag
};

struct IncomeRule {
    const char* Terrain;
    IncomeKind Kind;
    int Fixed;
    int Lo;
    int Hi;
    int Threshold;
    int Bonus;
};

// All 52 rows: the 51 terrains and "Castle!".
std::span<const IncomeRule> IncomeRules();
// Exact, case-sensitive lookup; nullptr for a name outside the table.
const IncomeRule* FindIncomeRule(const QString& terrain);

// Runs the rule of one owned square. A name without a rule pays nothing and
// draws nothing.
void ApplyIncomeRule(GameState& state, Dice& dice, const QString& terrain);

// Pays every owned square (SquareOwned exactly 1) of firstSquare..lastSquare
// in ascending order; the range is clipped to the board.
void CollectIncome(GameState& state, Dice& dice, int firstSquare, int lastSquare);

void CollectIncome01To10(GameState& state, Dice& dice);
void CollectIncome11To20(GameState& state, Dice& dice);
void CollectIncome21To30(GameState& state, Dice& dice);
void CollectIncome31To40(GameState& state, Dice& dice);
void CollectIncome41To50(GameState& state, Dice& dice);
void CollectIncome51To60(GameState& state, Dice& dice);

// The whole turn income, squares 1-60, as board page 1's loading runs it.
void CollectTurnIncome(GameState& state, Dice& dice);
