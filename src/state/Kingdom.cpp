// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Kingdom.h"

#include "state/Dice.h"
#include "state/GameState.h"
#include "state/TerrainCatalogue.h"

namespace {

// Each retry re-seeds and draws again, so the number of draws is unbounded but ends once a free
// square comes up.
int DrawFreeSquare(GameState& state, Dice& dice)
{
    // Ends: there are always as many placements as free squares.
    for (;;) {
        const int square = dice.ReseededDraw(1, SquareCount);
        if (state.SquareTerrain[square].isEmpty())
            return square;
    }
}

// Every placement makes two draws: a free square, then an entry from 1..tableSize of the given
// table.
void PlaceTerrains(GameState& state, Dice& dice, int count, int tableSize, const char* (*table)(int))
{
    for (int placed = 0; placed < count; ++placed) {
        const int square = DrawFreeSquare(state, dice);
        state.SquareTerrain[square] = QString::fromLatin1(table(dice.ReseededDraw(1, tableSize)));
    }
}

}

void GenerateKingdom(GameState& state, Dice& dice, const QString& lordName)
{
    state.LordName = lordName;
    // The castle's square is taken without a check, which holds because the state's squares start
    // empty.
    state.SquareTerrain[dice.ReseededDraw(1, SquareCount)] = QString::fromLatin1(CastleKey);
    // The castle plus 5 + 14 + 40 placements fill all 60 squares, so the last call to
    // DrawFreeSquare has exactly one square left.
    PlaceTerrains(state, dice, 5, TerrainCatalogue::RareCount, TerrainCatalogue::RareTerrains);
    PlaceTerrains(state, dice, 14, TerrainCatalogue::UncommonCount, TerrainCatalogue::UncommonTerrains);
    PlaceTerrains(state, dice, 40, TerrainCatalogue::CommonCount, TerrainCatalogue::CommonTerrains);
    state.Treasury = 100;
    state.CalmTurns = 6;
}
