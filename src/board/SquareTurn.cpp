// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/SquareTurn.h"

#include "state/Dice.h"
#include "state/GameState.h"
#include "state/TerrainCatalogue.h"

void EndTurn(GameState& state)
{
    state.RecruitVisitedThisTurn = 0;
    state.CampVisitedThisTurn = 0;
    state.GoldThisTurn = 0;
}

bool ClaimSquare(GameState& state, int square)
{
    // Any value other than 1 counts as unowned, and the square is claimed.
    if (state.SquareOwned[square] == 1)
        return false;
    state.SquareOwned[square] = 1;
    return true;
}

std::optional<SoundCue> RaritySoundOf(const GameState& state, int square)
{
    const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[square]);
    // Terrain missing from the catalogue plays no sound.
    return row ? TerrainCatalogue::RaritySound(row->Class) : std::nullopt;
}

void RecordExploreEffect(GameState& state, int square)
{
    if (const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[square]))
        TerrainCatalogue::ApplyExploreEffect(state, row->Effect);
}

TurnOutcome DecideTurn(GameState& state, Dice& dice, int square)
{
    // The castle returns before EndTurn, so the visit flags and the turn's gold carry into the
    // final combat.
    if (state.SquareTerrain[square] == QLatin1String(CastleKey))
        return TurnOutcome::FinalCombat;
    EndTurn(state);
    if (state.CastleOfSoulsFlag == 1)
        return TurnOutcome::Recruiting;
    // The checks run in this order and the first match ends the turn. For example, CalmTurns of 2
    // gives two turns in a row without the combat draw.
    if (state.CalmTurns >= 1) {
        --state.CalmTurns;
        return TurnOutcome::BoardPage1;
    }
    if (state.TranquilHeartState == 1) {
        state.TranquilHeartState = 0;
        return TurnOutcome::BoardPage1;
    }
    // State 2 becomes 1 and this turn still draws. The next turn finds 1, resets it to 0 and is
    // spared.
    if (state.TranquilHeartState == 2)
        state.TranquilHeartState = 1;
    return dice.ReseededDraw(1, 100) <= 50 ? TurnOutcome::Combat : TurnOutcome::BoardPage1;
}
