// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/comdisp.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/Logging.h"
#include "ui/InputGate.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <array>

namespace {
constexpr Rgb Purple { 128, 0, 128 };
constexpr Rgb Blue { 0, 0, 255 };
constexpr Rgb Red { 224, 0, 0 }; // dark enough for white text to read at 5:1
// The backing of both total lines, darker than the column headers' red.
constexpr Rgb TotalRed { 64, 0, 0 };
constexpr Rgb Green { 0, 255, 0 };

// Every row and bonus label starts hidden with no caption. ShowRow and ShowBonus fill it in and
// show it as the fight reaches it.
constexpr ControlDesign FightRow(const char* name, int left, int top)
{
    return { .Name = name, .Kind = ControlKind::Label, .Left = left, .Top = top, .Width = 3015, .Height = 375,
        .Back = Colors::Black, .Border = true, .Font = "Times New Roman", .Points = 12, .Weight = 700, .Visible = false };
}

constexpr ControlDesign TotalLine(const char* name, int left)
{
    return { .Name = name, .Kind = ControlKind::Label, .Left = left, .Top = 7200, .Width = 3015, .Height = 495,
        .Back = TotalRed, .Border = true, .Font = "News Gothic MT", .Points = 14.25, .Weight = 700, .Visible = false };
}

// Left edges of the two columns in twips. With 3015-wide labels, the army column ends at 5415,
// leaving a 945-twip gap before the enemy column.
constexpr int ArmyLeft = 2400;
constexpr int EnemyLeft = 6360;

// Army slots step 480 twips down from 1800, so slot 10 lands at 6120, above the bonus row at 6600
// and the totals at 7200.
constexpr ControlDesign Controls[] = {
    { .Name = comdisp::FightButton, .Kind = ControlKind::Label, .Left = 4560, .Top = 8040, .Width = 3135, .Height = 375,
      .Font = "Lucida Bright", .Points = 11.25, .Weight = 700, .Sword = true },
    { .Name = comdisp::FightPlate, .Kind = ControlKind::Image, .Left = 4440, .Top = 7800, .Width = 3420, .Height = 780,
      .Picture = Artwork::ButtonPlate },
    TotalLine(comdisp::EnemyTotalLabel, EnemyLeft),
    FightRow(comdisp::EnemyBonusLabel, EnemyLeft, 6600),
    FightRow(comdisp::EnemyRowLabels[9], EnemyLeft, 5880),
    FightRow(comdisp::EnemyRowLabels[8], EnemyLeft, 5400),
    FightRow(comdisp::EnemyRowLabels[7], EnemyLeft, 4800),
    FightRow(comdisp::EnemyRowLabels[6], EnemyLeft, 4320),
    FightRow(comdisp::EnemyRowLabels[5], EnemyLeft, 3840),
    FightRow(comdisp::EnemyRowLabels[4], EnemyLeft, 3240),
    FightRow(comdisp::EnemyRowLabels[3], EnemyLeft, 2760),
    FightRow(comdisp::EnemyRowLabels[2], EnemyLeft, 2280),
    FightRow(comdisp::EnemyRowLabels[1], EnemyLeft, 1800),
    { .Name = comdisp::TempleMarkLabel, .Kind = ControlKind::Label, .Left = 1080, .Top = 7320, .Width = 1215, .Height = 255,
      .Caption = "+2 Bonus", .Fore = Colors::Black, .Back = Green, .Border = true, .Font = "MS Sans Serif",
      .Points = 8.25, .Weight = 700, .Visible = false },
    TotalLine(comdisp::ArmyTotalLabel, ArmyLeft),
    FightRow(comdisp::ArmyBonusLabel, ArmyLeft, 6600),
    FightRow(comdisp::ArmyRowLabels[10], ArmyLeft, 1800 + 480 * 9),
    FightRow(comdisp::ArmyRowLabels[9], ArmyLeft, 1800 + 480 * 8),
    FightRow(comdisp::ArmyRowLabels[8], ArmyLeft, 1800 + 480 * 7),
    FightRow(comdisp::ArmyRowLabels[7], ArmyLeft, 1800 + 480 * 6),
    FightRow(comdisp::ArmyRowLabels[6], ArmyLeft, 1800 + 480 * 5),
    FightRow(comdisp::ArmyRowLabels[5], ArmyLeft, 1800 + 480 * 4),
    FightRow(comdisp::ArmyRowLabels[4], ArmyLeft, 1800 + 480 * 3),
    FightRow(comdisp::ArmyRowLabels[3], ArmyLeft, 1800 + 480 * 2),
    FightRow(comdisp::ArmyRowLabels[2], ArmyLeft, 1800 + 480 * 1),
    FightRow(comdisp::ArmyRowLabels[1], ArmyLeft, 1800),
    { .Name = "Label16", .Kind = ControlKind::Label, .Left = EnemyLeft, .Top = 1200, .Width = 3015, .Height = 375,
      .Caption = "Enemy Army:", .Back = Red, .Border = true, .Font = "Georgia", .Points = 12, .Weight = 700 },
    { .Name = "Label2", .Kind = ControlKind::Label, .Left = ArmyLeft, .Top = 1200, .Width = 3015, .Height = 375,
      .Caption = "Your Army:", .Back = Blue, .Border = true, .Font = "Georgia", .Points = 12, .Weight = 700 },
    { .Name = "Label1", .Kind = ControlKind::Label, .Left = 3480, .Top = 240, .Width = 5175, .Height = 615,
      .Caption = "Combat!", .Back = Purple, .Border = true, .Font = "Times New Roman", .Points = 20.25, .Weight = 700 },
};
}

comdisp::comdisp(GameContext& game)
    : Screen(game, ScreenId::comdisp,
          FormDesign { .Caption = "Combat Results", .Width = 11640, .Height = 8625, .Background = Artwork::CombatBackground },
          Controls)
{
    // One button serves both clicks, and ResolveCombat chooses between fighting and leaving by
    // CombatFought.
    connect(Label(FightButton), &FormLabel::clicked, this, &comdisp::ResolveCombat);
}

void comdisp::PrepareCombatScreen()
{
    // The caption is reset on every Load, because Fight leaves it reading the end-of-combat or
    // stalemate text.
    Label(FightButton)->setText(QStringLiteral("Click to engage enemy!"));
}

void comdisp::ResolveCombat()
{
    // A click that was queued while the fight's sounds played.
    if (m_fighting) {
        qCDebug(LogInput, "the fight's button dropped: the fight is in progress");
        return;
    }
    // FightCombat sets CombatFought, so the next click leaves. LeaveCombat clears it, so a
    // stalemate that hands back to this screen fights again.
    if (m_game.State.CombatFought == 1)
        Leave();
    else
        Fight();
}

void comdisp::Fight()
{
    // The button is hidden before the synchronous fight so it cannot be clicked again. The repaint
    // is forced because the event loop does not run while the sounds play.
    Image(FightPlate)->hide();
    Label(FightButton)->hide();
    RepaintNow();

    // The flag covers both the fight and the input flush. A click that DropStaleInput delivers
    // then reaches ResolveCombat while the flag is still set, and it is refused.
    m_fighting = true;
    FightCombat(m_game.State, m_game.Dice, m_game.Sound, *this);
    DropStaleInput();
    m_fighting = false;
    // A close asked for during the fight was ignored by closeEvent. It takes effect now, and the
    // button is not shown again.
    if (m_closeAsked) {
        close();
        return;
    }

    FormLabel* button = Label(FightButton);
    Image(FightPlate)->show();
    button->show();
    // Equal totals read as a stalemate. LeaveCombat then sends the next click back to this same
    // screen for another fight.
    button->setText(m_game.State.EnemyTotal == m_game.State.ArmyTotal ? QStringLiteral("Stalemate! Fight again!.")
                                                                       : QStringLiteral("Click to end combat."));
    RepaintNow();
}

// Clicks made while the synchronous sounds held the thread are dropped by
// the gate; those it cannot date are delivered now, while the button is
// hidden and the handler refuses them. None of them counts as the second
// click.
void comdisp::DropStaleInput()
{
    // The gate's drop runs first, so processEvents only delivers input the gate could not date,
    // while the flag still refuses it.
    InputGate::DropInputMadeSoFar();
    QCoreApplication::processEvents();
}

void comdisp::Leave()
{
    // A won ordinary combat goes to comres, defeat to pded, final victory to vict, and a stalemate
    // back to comdisp.
    ScreenId next = ScreenId::comres;
    switch (LeaveCombat(m_game.State)) {
    case CombatOutcome::Stalemate: next = ScreenId::comdisp; break;
    case CombatOutcome::Defeat: next = ScreenId::pded; break;
    case CombatOutcome::FinalVictory: next = ScreenId::vict; break;
    case CombatOutcome::WonCombat: next = ScreenId::comres; break;
    }
    HandOverTo(next);
}

// The close box during a fight waits for the fight to end, so the fight
// never runs on in a screen that is gone.
void comdisp::closeEvent(QCloseEvent* event)
{
    if (m_fighting) {
        qCDebug(LogInput, "the close waits for the fight to end");
        // Recorded so that Fight closes the screen as soon as FightCombat returns.
        m_closeAsked = true;
        // The window stays open while the fight runs.
        event->ignore();
        return;
    }
    Screen::closeEvent(event);
}

void comdisp::ShowRow(CombatSide side, int row, const QString& caption)
{
    // Each row repaints at once, so it appears as its roll is made, even while the synchronous
    // attack sounds hold the event loop.
    FormLabel* label = Label(side == CombatSide::Army ? ArmyRowLabels[size_t(row)] : EnemyRowLabels[size_t(row)]);
    label->setText(caption);
    label->show();
    RepaintNow();
}

void comdisp::ShowBonus(CombatSide side, const QString& caption)
{
    FormLabel* label = Label(side == CombatSide::Army ? ArmyBonusLabel : EnemyBonusLabel);
    label->setText(caption);
    label->show();
    RepaintNow();
}

void comdisp::ShowTempleMark()
{
    // No repaint of its own here. The mark appears with the next repaint that a later row or total
    // makes.
    Label(TempleMarkLabel)->show();
}

// The enemy total shows together with the button, in one repaint.
void comdisp::ShowTotal(CombatSide side, const QString& caption)
{
    FormLabel* label = Label(side == CombatSide::Army ? ArmyTotalLabel : EnemyTotalLabel);
    label->setText(caption);
    label->show();
    // Only the army total repaints here. The enemy total waits for Fight's final repaint, which
    // also shows the button's new caption.
    if (side == CombatSide::Army)
        RepaintNow();
}
