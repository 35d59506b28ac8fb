/*
 * Registers one factory per combat screen, so the screen manager can build combt, cascom, comdisp,
 * comres, vict or pded when a screen hands over to it. Each factory makes a fresh screen bound to
 * the game context it is given.
 */
#include "combat/CombatScreens.h"

#include "combat/cascom.h"
#include "combat/combt.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/pded.h"
#include "combat/vict.h"
#include "platform/Screens.h"

void RegisterCombatScreens(Screens& screens)
{
    screens.Register(ScreenId::combt, [](GameContext& game) -> Screen* { return new combt(game); });
    screens.Register(ScreenId::cascom, [](GameContext& game) -> Screen* { return new cascom(game); });
    screens.Register(ScreenId::comdisp, [](GameContext& game) -> Screen* { return new comdisp(game); });
    screens.Register(ScreenId::comres, [](GameContext& game) -> Screen* { return new comres(game); });
    screens.Register(ScreenId::vict, [](GameContext& game) -> Screen* { return new vict(game); });
    screens.Register(ScreenId::pded, [](GameContext& game) -> Screen* { return new pded(game); });
}
