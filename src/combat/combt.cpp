// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/combt.h"

#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "sound/Sound.h"
#include "state/SoundCues.h"

namespace {
// Only row 1 shows from the start, because FieldEnemies always fields it. Rows 2-9 appear only
// when their appearance tests field them.
constexpr auto Controls = PresentationControls(
    { .Title = "Combat!", .TitleLeft = 7200, .TitleWidth = 3375,
      .RowShown = { false, true, false, false, false, false, false, false, false, false } });
}

combt::combt(GameContext& game)
    : Screen(game, ScreenId::combt, FormDesign { .Caption = "Combat - Enemy Presentation", .Width = 11625, .Height = 8625 }, Controls)
{
    connect(Label(Presentation::StartButton), &FormLabel::clicked, this, &combt::StartCombat);
}

void combt::PresentEnemies()
{
    m_game.Sound.Play(SoundCue::Combat, SoundMode::Async);
    // Every Load clears and redraws the nine entries, so a repeat visit never shows the previous
    // combat's enemies.
    ShowFieldedRows(*this, m_game.State, FieldEnemies(m_game.State, m_game.Dice));
}

void combt::StartCombat()
{
    HandOverTo(ScreenId::comdisp);
}
