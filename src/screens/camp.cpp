// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/camp.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/SoundCues.h"

namespace {
// Blue backs the title and dark green the "Your Army:" heading.
constexpr Rgb Blue { 0, 0, 192 };
constexpr Rgb DarkGreen { 0, 64, 0 };

// One line per army slot, 480 apart: slot 1 at top 1800, slot 10 at 6120, ending at 6495, inside
// the army panel that reaches 6735.
constexpr ControlDesign ArmyLine(int slot)
{
    return { .Name = camp::ArmyLineLabels[size_t(slot)], .Left = 5640, .Top = 1800 + 480 * (slot - 1), .Width = 5535,
             .Height = 375, .Font = "Lucida Bright", .Points = 12, .Weight = 700 };
}

// Each button label is listed before the plate image around it, and the army lines before the
// panel they sit on.
constexpr ControlDesign Controls[] = {
    // Why a save failed: three or four lines on the bare ground of the camp
    // picture, where nothing else stands.
    { .Name = camp::SaveMessageLabel, .Left = 240, .Top = 7320, .Width = 4215, .Height = 1185, .Fore = Colors::Yellow,
      .Back = Colors::Black, .Border = true, .Font = "Tahoma", .Points = 8.25, .Weight = 700, .Visible = false,
      .Wrap = true },
    { .Name = camp::SaveButton, .Left = 5520, .Top = 7080, .Width = 2775, .Height = 375, .Caption = "Save And Exit Game",
      .Font = "Georgia", .Points = 9, .Weight = 700, .Sword = true },
    { .Name = "Image3", .Kind = ControlKind::Image, .Left = 5400, .Top = 6840, .Width = 3015, .Height = 735,
      .Picture = Artwork::ButtonPlate },
    { .Name = camp::ExitButton, .Left = 8760, .Top = 7080, .Width = 2535, .Height = 375, .Caption = "Exit Game",
      .Font = "Georgia", .Points = 9, .Weight = 700, .Sword = true },
    { .Name = "Image4", .Kind = ControlKind::Image, .Left = 8640, .Top = 6840, .Width = 2775, .Height = 735,
      .Picture = Artwork::ButtonPlate },
    { .Name = camp::ReturnButton, .Left = 6960, .Top = 7800, .Width = 3015, .Height = 375, .Caption = "Return to Game",
      .Font = "Georgia", .Points = 9, .Weight = 700, .Sword = true },
    { .Name = "Image5", .Kind = ControlKind::Image, .Left = 6840, .Top = 7560, .Width = 3255, .Height = 735,
      .Picture = Artwork::ButtonPlate },
    { .Name = camp::TitleLabel, .Left = 5400, .Top = 360, .Width = 6015, .Height = 495, .Caption = "Lord Halvengard's Camp",
      .Back = Blue, .Border = true, .Font = "Times New Roman", .Points = 15.75, .Weight = 700,
      .Shrink = true },
    { .Name = "Line1", .Kind = ControlKind::Line, .Left = 4680, .Top = 960, .Width = 12120, .Height = 960,
      .Fore = Colors::Yellow },
    { .Name = "Label1", .Left = 7560, .Top = 1200, .Width = 1695, .Height = 375, .Caption = "Your Army:",
      .Back = DarkGreen, .Border = true, .Font = "Tahoma", .Points = 11.25, .Weight = 700 },
    ArmyLine(1), ArmyLine(2), ArmyLine(3), ArmyLine(4), ArmyLine(5), ArmyLine(6), ArmyLine(7), ArmyLine(8),
    ArmyLine(9), ArmyLine(10),
    { .Name = camp::ArmyPanel, .Kind = ControlKind::Image, .Left = 5400, .Top = 1080, .Width = 6015, .Height = 5655,
      .Picture = Artwork::ArmyPanel, .Border = true },
    { .Name = camp::CampPicture, .Kind = ControlKind::Image, .Left = 0, .Top = -120, .Width = 4695, .Height = 8895,
      .Picture = Artwork::CampPicture, .Border = true },
};
}

// Three buttons: save and quit, quit without saving, or go back to the board.
camp::camp(GameContext& game)
    : Screen(game, ScreenId::camp, FormDesign { .Caption = "Camp Screen", .Width = 11910, .Height = 8625 }, Controls)
{
    connect(Label(SaveButton), &FormLabel::clicked, this, &camp::SaveAndExitGame);
    connect(Label(ExitButton), &FormLabel::clicked, this, &camp::ExitGame);
    connect(Label(ReturnButton), &FormLabel::clicked, this, &camp::ReturnFromCamp);
}

void camp::LoadCamp()
{
    GameState& state = m_game.State;
    // Shrunk to fit so a long lord's name still fits the title's fixed width.
    Label(TitleLabel)->SetTextShrunkToFit(QStringLiteral("Lord ") + IsolatedName(state.LordName) + QStringLiteral("'s Camp"));
    // Marked on loading, so the visit counts whichever button ends it.
    state.CampVisitedThisTurn = 1;
    // Slots are checked one by one, so an empty slot between full ones leaves a gap at its fixed
    // position.
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        FormLabel* line = Label(ArmyLineLabels[size_t(slot)]);
        if (state.ArmyUnitName[slot].isEmpty()) {
            line->hide();
            continue;
        }
        // An Orc with 2 and 6 points reads "Orc - Combat Pts: 2-6".
        line->setText(state.ArmyUnitName[slot] + QStringLiteral(" - Combat Pts: ") + QString::number(state.ArmyUnitLowPts[slot])
            + QLatin1Char('-') + QString::number(state.ArmyUnitHighPts[slot]));
    }
}

void camp::SaveAndExitGame()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    // On failure the error text appears in the hidden message label on the camp picture and the
    // camp stays open, so the player can retry, exit or return.
    const SaveResult saved = SaveGameAndMark(m_game.State);
    if (!saved.Ok) {
        // The game goes on rather than end unsaved.
        FormLabel* message = Label(SaveMessageLabel);
        message->setText(saved.Error);
        message->show();
        return;
    }
    // Reached only once the save and its marker succeeded.
    m_game.Screens.EndProgram();
}

void camp::ExitGame()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    // Quits at once without saving.
    m_game.Screens.EndProgram();
}

void camp::ReturnFromCamp()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    // Back to the board, the camp visit already counted by LoadCamp.
    HandOverTo(ScreenId::mainbrd1);
}
