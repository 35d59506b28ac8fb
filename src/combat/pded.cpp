// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/pded.h"

namespace {
// The defeat layout: picture on top, title under it, story box under that; of the two ending
// screens, only this story is set to shrink.
constexpr auto Design = EndingScreen::Controls({
    .OkLeft = 4320, .OkTop = 7560,
    .Story = QRect(2760, 6120, 6495, 975), .StoryText = DefeatText, .StoryFont = "Century Gothic", .StoryShrinks = true,
    .Title = QRect(3960, 5280, 4095, 615), .TitleText = "Defeat!",
    .PictureBox = QRect(2520, 600, 6855, 4890), .PictureFile = Artwork::DefeatPicture,
});
}

pded::pded(GameContext& game) : EndingScreen(game, ScreenId::pded, "Defeat!", Design, SoundCue::Death)
{
    connect(Label(OkButton), &FormLabel::clicked, this, &pded::EndAfterDefeat);
}
