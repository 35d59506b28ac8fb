#include "combat/CombatScreens.h"

#include "screens/Placeholder.h"

void RegisterCombatScreens(Screens& screens)
{
    const struct {
        ScreenId id;
        const char* caption;
    } stubs[] = {
        { ScreenId::combt, "Combat - Enemy Presentation" },
        { ScreenId::cascom, "Castle! - The King's Troops" },
        { ScreenId::comdisp, "Combat Results" },
        { ScreenId::comres, "Victory!" },
        { ScreenId::vict, "Victory!" },
        { ScreenId::pded, "Defeat!" },
    };
    for (const auto& stub : stubs) {
        const ScreenId id = stub.id;
        const char* caption = stub.caption;
        screens.Register(id, [id, caption](GameContext& game) -> Screen* { return new PlaceholderScreen(game, id, caption); });
    }
}
