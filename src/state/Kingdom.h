// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct GameState;
class Dice;

// The new-game values: the lord's name, the 60 squares (the castle, then 5
// Rare, 14 Uncommon and 40 Common terrains), 100 gold and 6 calm turns.
// Every draw re-seeds first.
void GenerateKingdom(GameState& state, Dice& dice, const QString& lordName);
