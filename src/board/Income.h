// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct GameState;
class Dice;

// Runs the income rule of the catalogue row that the terrain names (its
// Income). A name outside the catalogue pays nothing and draws nothing.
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
