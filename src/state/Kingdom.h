// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

struct GameState;
class Dice;

// What a new kingdom holds besides its one castle, and the calm turns it
// starts with; a saved game is held to the same numbers.
constexpr int RareSquareCount = 5;
constexpr int UncommonSquareCount = 14;
constexpr int CommonSquareCount = 40;
constexpr int16_t StartingCalmTurns = 6;

// The new-game values: the lord's name, the 60 squares (the castle, then 5
// Rare, 14 Uncommon and 40 Common terrains), 100 gold and 6 calm turns.
// Every draw re-seeds first.
void GenerateKingdom(GameState& state, Dice& dice, const QString& lordName);
