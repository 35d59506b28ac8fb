/*
 * Hands the screen manager a factory that builds the recruiting screen.
 */
#include "recruit/RecruitScreens.h"

#include "recruit/recru.h"

void RegisterRecruitScreens(Screens& screens)
{
    screens.Register(ScreenId::recru, [](GameContext& game) -> Screen* { return new recru(game); });
}
