#include "support/Placeholder.h"

namespace {
constexpr ControlDesign Controls[] = {
    { .name = "Label1", .kind = ControlKind::Label, .left = 4080, .top = 4080, .width = 3360, .height = 375,
      .caption = "Back to the kingdom", .fore = Colors::Yellow, .font = "Georgia", .points = 12, .weight = 700, .sword = true },
};
}

PlaceholderScreen::PlaceholderScreen(GameContext& game, ScreenId id, const char* caption)
    : Screen(game, id, FormDesign { .caption = caption, .width = 11520, .height = 8625 }, Controls)
{
    connect(Label("Label1"), &FormLabel::clicked, this, [this] {
        Screens& screens = m_game.screens;
        screens.Close(Id());
        screens.Open(ScreenId::mainbrd1);
    });
}
