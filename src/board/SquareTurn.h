// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

struct GameState;
class Dice;
enum class SoundCue;

// Where a square turn goes once the square is explored.
enum class TurnOutcome { FinalCombat, Recruiting, BoardPage1, Combat };

// Clears the turn's visit flags and its gold.
void EndTurn(GameState& state);

// The turn's first steps on square n: owned, and what exploring it records.
// Returns false for a square already owned, which plays no turn.
bool ClaimSquare(GameState& state, int square);
// The synchronous rarity sound of the square's terrain; none for the castle.
std::optional<SoundCue> RaritySoundOf(const GameState& state, int square);
void RecordExploreEffect(GameState& state, int square);

// After the effect: the castle starts the final combat; every other square
// ends the turn and takes the first of Castle of Souls, a calm turn, the
// spared draw of the Tranquil Heart, or the 50 in 100 combat draw.
TurnOutcome DecideTurn(GameState& state, Dice& dice, int square);
