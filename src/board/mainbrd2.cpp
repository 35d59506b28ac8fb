#include "board/mainbrd2.h"

#include "state/Artwork.h"

namespace {
const PageDescription Page2 {
    .Page = 2, .Id = ScreenId::mainbrd2, .Caption = "The Kingdom of Vaskor: #21-40", .Icon = Artwork::CastleIcon,
    .Buttons = { { "Label43", "# 1-20", 3000, 7680, "Image23", ScreenId::mainbrd1 },
                 { "Label44", "# 41-60", 6240, 7680, "Image24", ScreenId::mainbrd3 } },
    .HasStrip = false,
};
}

mainbrd2::mainbrd2(GameContext& game) : BoardPage(game, Page2) { }

void mainbrd2::ShowBoardSquares()
{
    ShowSquares21To27();
    ShowSquares28To35();
    ShowSquares36To40();
}
