#include "combat/vict.h"

#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };

constexpr ControlDesign Controls[] = {
    { .name = "Label3", .kind = ControlKind::Label, .left = 7080, .top = 6480, .width = 3375, .height = 495,
      .caption = "OK", .font = "Times New Roman", .points = 15.75, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 6840, .top = 6240, .width = 3855, .height = 855,
      .picture = Artwork::ButtonPlate },
    { .name = "Label1", .kind = ControlKind::Label, .left = 6600, .top = 1920, .width = 4335, .height = 3855,
      .caption = VictoryText, .back = DarkBlue, .border = true, .font = "Times New Roman", .points = 12, .weight = 700,
      .wrap = true },
    { .name = "Label2", .kind = ControlKind::Label, .left = 6600, .top = 840, .width = 4335, .height = 615,
      .caption = "Victory!", .back = DarkRed, .border = true, .font = "Times New Roman", .points = 24, .weight = 700 },
    { .name = "Image1", .kind = ControlKind::Image, .left = 0, .top = -120, .width = 5775, .height = 8970,
      .picture = Artwork::VictoryPicture, .border = true },
};
}

vict::vict(GameContext& game)
    : Screen(game, ScreenId::vict, FormDesign { .caption = "Victory!", .width = 11625, .height = 8625 }, Controls)
{
    connect(Label("Label3"), &FormLabel::clicked, this, &vict::EndAfterFinalVictory);
}

void vict::ShowFinalVictory()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::WonGame), SoundMode::Async);
}

// Ends at once; the button sound is not waited for.
void vict::EndAfterFinalVictory()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::BigButton), SoundMode::Async);
    m_game.screens.EndProgram();
}
