// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd2.h"

#include "state/Artwork.h"

namespace {
// Page 2 uses the castle icon, and its two buttons lead to page 1 and page 3.
const PageDescription Page2 {
    .Page = 2, .Id = ScreenId::mainbrd2, .Caption = "The Kingdom of Vaskor: #21-40", .Icon = Artwork::CastleIcon,
    .Buttons = { { BoardPage::LowerPageButton, "# 1-20", 3000, 7680, BoardPage::LowerPagePlate, ScreenId::mainbrd1 },
                 { BoardPage::UpperPageButton, "# 41-60", 6240, 7680, BoardPage::UpperPagePlate, ScreenId::mainbrd3 } },
    .HasStrip = false,
};
}

mainbrd2::mainbrd2(GameContext& game) : BoardPage(game, Page2) { }

// Shows squares 21-40 through three procedures, in the order 21-27, 28-35, then 36-40.
void mainbrd2::ShowBoardSquares()
{
    ShowSquares21To27();
    ShowSquares28To35();
    ShowSquares36To40();
}
