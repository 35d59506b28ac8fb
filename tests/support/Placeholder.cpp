// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Placeholder.h"

namespace {
// The screen's only control, a label whose name is BackButton so the constructor can look it up.
constexpr ControlDesign Controls[] = {
    { .Name = PlaceholderScreen::BackButton, .Kind = ControlKind::Label, .Left = 4080, .Top = 4080, .Width = 3360, .Height = 375,
      .Caption = "Back to the kingdom", .Fore = Colors::Yellow, .Font = "Georgia", .Points = 12, .Weight = 700, .Sword = true },
};
}

PlaceholderScreen::PlaceholderScreen(GameContext& game, ScreenId id, const char* caption)
    : Screen(game, id, FormDesign { .Caption = caption, .Width = 11520, .Height = 8625 }, Controls)
{
    // Whatever screen this stands in for, a click on the label hands over to board page 1.
    connect(Label(BackButton), &FormLabel::clicked, this, [this] { HandOverTo(ScreenId::mainbrd1); });
}
