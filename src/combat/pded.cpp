// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/pded.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };

constexpr ControlDesign Controls[] = {
    { .Name = pded::OkButton, .Kind = ControlKind::Label, .Left = 4320, .Top = 7560, .Width = 3375, .Height = 495,
      .Caption = "OK", .Font = "Times New Roman", .Points = 15.75, .Weight = 700, .Sword = true },
    { .Name = pded::OkPlate, .Kind = ControlKind::Image, .Left = 4080, .Top = 7320, .Width = 3855, .Height = 855,
      .Picture = Artwork::ButtonPlate },
    { .Name = pded::StoryLabel, .Kind = ControlKind::Label, .Left = 2760, .Top = 6120, .Width = 6495, .Height = 975,
      .Caption = DefeatText, .Back = DarkBlue, .Border = true, .Font = "Century Gothic", .Points = 12, .Weight = 700,
      .Wrap = true, .Shrink = true },
    { .Name = pded::TitleLabel, .Kind = ControlKind::Label, .Left = 3960, .Top = 5280, .Width = 4095, .Height = 615,
      .Caption = "Defeat!", .Back = DarkRed, .Border = true, .Font = "Times New Roman", .Points = 24, .Weight = 700 },
    { .Name = pded::DefeatPicture, .Kind = ControlKind::Image, .Left = 2520, .Top = 600, .Width = 6855, .Height = 4890,
      .Picture = Artwork::DefeatPicture, .Border = true },
};
}

pded::pded(GameContext& game)
    : Screen(game, ScreenId::pded, FormDesign { .Caption = "Defeat!", .Width = 11625, .Height = 8625 }, Controls)
{
    connect(Label(OkButton), &FormLabel::clicked, this, &pded::EndAfterDefeat);
}

void pded::ShowDefeat()
{
    m_game.Sound.Play(SoundCue::Death, SoundMode::Async);
}

// Ends at once; the button sound is not waited for.
void pded::EndAfterDefeat()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    m_game.Screens.EndProgram();
}
