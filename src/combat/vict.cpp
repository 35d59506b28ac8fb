// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/vict.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };

constexpr ControlDesign Controls[] = {
    { .Name = vict::OkButton, .Kind = ControlKind::Label, .Left = 7080, .Top = 6480, .Width = 3375, .Height = 495,
      .Caption = "OK", .Font = "Times New Roman", .Points = 15.75, .Weight = 700, .Sword = true },
    { .Name = vict::OkPlate, .Kind = ControlKind::Image, .Left = 6840, .Top = 6240, .Width = 3855, .Height = 855,
      .Picture = Artwork::ButtonPlate },
    { .Name = vict::StoryLabel, .Kind = ControlKind::Label, .Left = 6600, .Top = 1920, .Width = 4335, .Height = 3855,
      .Caption = VictoryText, .Back = DarkBlue, .Border = true, .Font = "Times New Roman", .Points = 12, .Weight = 700,
      .Wrap = true },
    { .Name = vict::TitleLabel, .Kind = ControlKind::Label, .Left = 6600, .Top = 840, .Width = 4335, .Height = 615,
      .Caption = "Victory!", .Back = DarkRed, .Border = true, .Font = "Times New Roman", .Points = 24, .Weight = 700 },
    { .Name = vict::VictoryPicture, .Kind = ControlKind::Image, .Left = 0, .Top = -120, .Width = 5775, .Height = 8970,
      .Picture = Artwork::VictoryPicture, .Border = true },
};
}

vict::vict(GameContext& game)
    : Screen(game, ScreenId::vict, FormDesign { .Caption = "Victory!", .Width = 11625, .Height = 8625 }, Controls)
{
    connect(Label(OkButton), &FormLabel::clicked, this, &vict::EndAfterFinalVictory);
}

void vict::ShowFinalVictory()
{
    m_game.Sound.Play(SoundCue::WonGame, SoundMode::Async);
}

// Ends at once; the button sound is not waited for.
void vict::EndAfterFinalVictory()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    m_game.Screens.EndProgram();
}
