#include "combat/pded.h"

#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };

constexpr ControlDesign Controls[] = {
    { .name = "Label3", .kind = ControlKind::Label, .left = 4320, .top = 7560, .width = 3375, .height = 495,
      .caption = "OK", .font = "Times New Roman", .points = 15.75, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 4080, .top = 7320, .width = 3855, .height = 855,
      .picture = Artwork::ButtonPlate },
    { .name = "Label1", .kind = ControlKind::Label, .left = 2760, .top = 6120, .width = 6495, .height = 975,
      .caption = DefeatText, .back = DarkBlue, .border = true, .font = "Century Gothic", .points = 12, .weight = 700,
      .wrap = true, .shrink = true },
    { .name = "Label2", .kind = ControlKind::Label, .left = 3960, .top = 5280, .width = 4095, .height = 615,
      .caption = "Defeat!", .back = DarkRed, .border = true, .font = "Times New Roman", .points = 24, .weight = 700 },
    { .name = "Image1", .kind = ControlKind::Image, .left = 2520, .top = 600, .width = 6855, .height = 4890,
      .picture = Artwork::DefeatPicture, .border = true },
};
}

pded::pded(GameContext& game)
    : Screen(game, ScreenId::pded, FormDesign { .caption = "Defeat!", .width = 11625, .height = 8625 }, Controls)
{
    connect(Label("Label3"), &FormLabel::clicked, this, &pded::EndAfterDefeat);
}

void pded::ShowDefeat()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::Death), SoundMode::Async);
}

// Ends at once; the button sound is not waited for.
void pded::EndAfterDefeat()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::BigButton), SoundMode::Async);
    m_game.screens.EndProgram();
}
