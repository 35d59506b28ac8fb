#include "combat/combt.h"

#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "platform/Sound.h"
#include "state/SoundCues.h"

namespace {
constexpr auto Controls = PresentationControls(
    { .title = "Combat!", .titleLeft = 7200, .titleWidth = 3375,
      .rowShown = { false, true, false, false, false, false, false, false, false, false } });
}

combt::combt(GameContext& game)
    : Screen(game, ScreenId::combt, FormDesign { .caption = "Combat - Enemy Presentation", .width = 11625, .height = 8625 }, Controls)
{
    connect(Label("Label13"), &FormLabel::clicked, this, &combt::StartCombat);
}

void combt::PresentEnemies()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::Combat), SoundMode::Async);
    ShowFieldedRows(*this, m_game.state, FieldEnemies(m_game.state, m_game.dice));
}

void combt::StartCombat()
{
    m_game.screens.Close(Id());
    m_game.screens.Open(ScreenId::comdisp);
}
