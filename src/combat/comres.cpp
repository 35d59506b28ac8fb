// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/comres.h"

#include "combat/CombatRules.h"
#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
// Backs: dark red for the "Victory!" title, dark blue for the casualty heading, dark green for
// each casualty line.
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };
constexpr Rgb DarkGreen { 0, 64, 0 };

// The label of army slot 1-10, named from CasualtyLabels and stacked 480 twips apart from 2040:
// slot 1 at 2040, slot 10 at 6360. Each starts hidden; ShowWonCombat shows only the slots it
// fills.
constexpr ControlDesign CasualtyLine(int slot)
{
    return { .Name = comres::CasualtyLabels[size_t(slot)], .Kind = ControlKind::Label, .Left = 6480, .Top = 2040 + 480 * (slot - 1), .Width = 4095,
        .Height = 375, .Back = DarkGreen, .Border = true, .Font = "Tahoma", .Points = 11.25, .Weight = 700, .Visible = false };
}

// Rows run front to back: the OK label lies over its plate, and the fortress picture, last, lies
// behind everything.
constexpr ControlDesign Controls[] = {
    { .Name = comres::OkButton, .Kind = ControlKind::Label, .Left = 7080, .Top = 7320, .Width = 3015, .Height = 495,
      .Caption = "OK", .Font = "Times New Roman", .Points = 15.75, .Weight = 700, .Sword = true },
    { .Name = comres::OkPlate, .Kind = ControlKind::Image, .Left = 6960, .Top = 7080, .Width = 3255, .Height = 855,
      .Picture = Artwork::ButtonPlate },
    CasualtyLine(10),
    CasualtyLine(9),
    CasualtyLine(8),
    CasualtyLine(7),
    CasualtyLine(6),
    CasualtyLine(5),
    CasualtyLine(4),
    CasualtyLine(3),
    CasualtyLine(2),
    CasualtyLine(1),
    { .Name = comres::HeadingLabel, .Kind = ControlKind::Label, .Left = 6480, .Top = 1440, .Width = 4095, .Height = 375,
      .Caption = "Casualties:", .Back = DarkBlue, .Border = true, .Font = "MS Sans Serif", .Points = 9.75, .Weight = 700 },
    { .Name = "Label2", .Kind = ControlKind::Label, .Left = 6480, .Top = 480, .Width = 4095, .Height = 615,
      .Caption = "Victory!", .Back = DarkRed, .Border = true, .Font = "Times New Roman", .Points = 24, .Weight = 700 },
    { .Name = comres::FortressPicture, .Kind = ControlKind::Image, .Left = 0, .Top = -120, .Width = 5295, .Height = 9255,
      .Picture = Artwork::FortressPicture, .Border = true },
};
}

comres::comres(GameContext& game)
    : Screen(game, ScreenId::comres, FormDesign { .Caption = "Victory!", .Width = 11625, .Height = 8625 }, Controls)
{
    connect(Label(OkButton), &FormLabel::clicked, this, &comres::ReturnFromWonCombat);
}

void comres::ShowWonCombat()
{
    // Asynchronous, so the report is settled and shown while the cue plays.
    m_game.Sound.Play(SoundCue::WonCombat, SoundMode::Async);
    const WonCombatReport report = SettleWonCombat(m_game.State, m_game.Dice);
    // The heading reads "Casualties:" only when the report has casualties.
    Label(HeadingLabel)->setText(report.Casualties ? QStringLiteral("Casualties:") : QStringLiteral("No casualties reported."));
    // Slot 0 has no label, so the loop starts at 1; a slot with no fallen text keeps its line as
    // it is.
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        if (report.Fallen[slot].isEmpty())
            continue;
        FormLabel* line = Label(CasualtyLabels[size_t(slot)]);
        line->setVisible(true);
        line->setText(report.Fallen[slot]);
    }
}

void comres::ReturnFromWonCombat()
{
    // The click cue plays, then the main board takes over.
    m_game.Sound.Play(SoundCue::SmallButton, SoundMode::Async);
    HandOverTo(ScreenId::mainbrd1);
}
