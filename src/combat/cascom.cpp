// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/cascom.h"

#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "sound/Sound.h"
#include "state/SoundCues.h"

namespace {
// The rows that are always fielded show from the start.
constexpr auto Controls = PresentationControls(
    { .Title = "Final Combat!", .TitleLeft = 6840, .TitleWidth = 4095,
      .RowShown = { false, true, true, true, false, true, true, false, true, false } });
}

// Rows 1, 2, 3, 5, 6 and 8 are visible from the start. Rows 4, 7 and 9 stay hidden unless
// FieldCastleTroops fields them.
cascom::cascom(GameContext& game)
    : Screen(game, ScreenId::cascom, FormDesign { .Caption = "Castle! - The King's Troops", .Width = 11625, .Height = 8625 }, Controls)
{
    connect(Label(Presentation::StartButton), &FormLabel::clicked, this, &cascom::StartFinalCombat);
}

void cascom::PresentCastleTroops()
{
    m_game.Sound.Play(SoundCue::Combat, SoundMode::Async);
    // Fielding runs on every Load, so each visit draws the troops anew and sets FinalCombat before
    // comdisp fights.
    ShowFieldedRows(*this, m_game.State, FieldCastleTroops(m_game.State, m_game.Dice));
}

void cascom::StartFinalCombat()
{
    // The fielded entries stay in the shared state, so nothing is passed to comdisp.
    HandOverTo(ScreenId::comdisp);
}
