// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/SquareDisplay.h"

#include "state/GameState.h"
#include "state/TerrainCatalogue.h"

SquareLook LookOfSquare(const GameState& state, int square)
{
    SquareLook look;
    // Unowned: every field keeps its default, so the display code leaves the cell as designed.
    if (state.SquareOwned[square] != 1)
        return look;
    look.Owned = true;
    const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[square]);
    if (!row)
        return look;
    look.Known = true;
    look.Name = QString::fromLatin1(row->ShownName);
    // The yield caption is looked up by position on the page, not by square number. A null result
    // leaves Yield unset.
    if (const char* yield = TerrainCatalogue::YieldCaptionAt(*row, PositionOfSquare(square)))
        look.Yield = QString::fromLatin1(yield);
    look.Picture = QString::fromLatin1(row->PictureFile);
    return look;
}
