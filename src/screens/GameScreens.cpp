#include "screens/GameScreens.h"

#include "board/mainbrd1.h"
#include "combat/CombatScreens.h"
#include "recruit/RecruitScreens.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"

void RegisterGameScreens(Screens& screens)
{
    screens.Register(ScreenId::intro, [](GameContext& game) -> Screen* { return new intro(game); });
    screens.Register(ScreenId::entnam, [](GameContext& game) -> Screen* { return new entnam(game); });
    screens.Register(ScreenId::camp, [](GameContext& game) -> Screen* { return new camp(game); });
    RegisterBoardScreens(screens);
    RegisterRecruitScreens(screens);
    RegisterCombatScreens(screens);
}
