#include "recruit/RecruitScreens.h"

#include "screens/Placeholder.h"

void RegisterRecruitScreens(Screens& screens)
{
    screens.Register(ScreenId::recru, [](GameContext& game) -> Screen* {
        return new PlaceholderScreen(game, ScreenId::recru, "Recruit Screen");
    });
}
