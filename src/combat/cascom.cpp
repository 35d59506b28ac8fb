#include "combat/cascom.h"

#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "platform/Sound.h"
#include "state/SoundCues.h"

namespace {
// The rows that are always fielded show from the start.
constexpr auto Controls = PresentationControls(
    { .title = "Final Combat!", .titleLeft = 6840, .titleWidth = 4095,
      .rowShown = { false, true, true, true, false, true, true, false, true, false } });
}

cascom::cascom(GameContext& game)
    : Screen(game, ScreenId::cascom, FormDesign { .caption = "Castle! - The King's Troops", .width = 11625, .height = 8625 }, Controls)
{
    connect(Label("Label13"), &FormLabel::clicked, this, &cascom::StartFinalCombat);
}

void cascom::PresentCastleTroops()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::Combat), SoundMode::Async);
    ShowFieldedRows(*this, m_game.state, FieldCastleTroops(m_game.state, m_game.dice));
}

void cascom::StartFinalCombat()
{
    m_game.screens.Close(Id());
    m_game.screens.Open(ScreenId::comdisp);
}
