// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/vict.h"

namespace {
// The victory layout: picture down the left side, title at 840 twips and the story below it at
// 1920 in the same 4335-twip column, with shrinking off.
constexpr auto Design = EndingScreen::Controls({
    .OkLeft = 7080, .OkTop = 6480,
    .Story = QRect(6600, 1920, 4335, 3855), .StoryText = VictoryText, .StoryFont = "Times New Roman", .StoryShrinks = false,
    .Title = QRect(6600, 840, 4335, 615), .TitleText = "Victory!",
    .PictureBox = QRect(0, -120, 5775, 8970), .PictureFile = Artwork::VictoryPicture,
});
}

vict::vict(GameContext& game) : EndingScreen(game, ScreenId::vict, "Victory!", Design, SoundCue::WonGame)
{
    connect(Label(OkButton), &FormLabel::clicked, this, &vict::EndAfterFinalVictory);
}
