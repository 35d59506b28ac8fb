// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd3.h"

namespace {
// Icon nullptr gives page 3 the game icon, and its buttons lead to page 1 and page 2.
const PageDescription Page3 {
    .Page = 3, .Id = ScreenId::mainbrd3, .Caption = "The Kingdom of Vaskor: #41-60", .Icon = nullptr,
    .Buttons = { { BoardPage::LowerPageButton, "# 1-20", 3120, 7680, BoardPage::LowerPagePlate, ScreenId::mainbrd1 },
                 { BoardPage::UpperPageButton, "# 21-40", 6360, 7680, BoardPage::UpperPagePlate, ScreenId::mainbrd2 } },
    .HasStrip = false,
};
}

mainbrd3::mainbrd3(GameContext& game) : BoardPage(game, Page3) { }

// Shows squares 41-60 through three procedures, in the order 41-47, 48-55, then 56-60.
void mainbrd3::ShowBoardSquares()
{
    ShowSquares41To47();
    ShowSquares48To55();
    ShowSquares56To60();
}
