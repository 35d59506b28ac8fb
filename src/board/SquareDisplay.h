// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

struct GameState;

// What the cell of one square shows. An unexplored square keeps the look the
// page was built with.
struct SquareLook {
    bool Owned = false; // the image is disabled
    bool Known = false; // the terrain is in the catalogue: captions and picture apply
    QString Name;
    std::optional<QString> Yield; // unset: the yield label keeps its caption
    QString Picture;
};

SquareLook LookOfSquare(const GameState& state, int square);

// Board page and position on the page of a square 1-60.
constexpr int PageOfSquare(int square) { return (square - 1) / 20 + 1; }
constexpr int PositionOfSquare(int square) { return (square - 1) % 20 + 1; }
