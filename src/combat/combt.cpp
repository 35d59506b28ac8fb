#include "combat/combt.h"

#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb Blue { 0, 0, 255 };
constexpr Rgb DarkBlue { 0, 0, 64 };
constexpr Rgb DarkRed { 128, 0, 0 };

constexpr ControlDesign EnemyRow(const char* name, int top, bool visible)
{
    return { .name = name, .kind = ControlKind::Label, .left = 7200, .top = top, .width = 3375, .height = 375,
        .back = DarkRed, .border = true, .font = "Times New Roman", .points = 12, .weight = 700, .visible = visible };
}

constexpr ControlDesign Controls[] = {
    { .name = "Label13", .kind = ControlKind::Label, .left = 7200, .top = 7080, .width = 3375, .height = 615,
      .caption = "Start Combat", .font = "Times New Roman", .points = 24, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 7080, .top = 6840, .width = 3615, .height = 1095,
      .picture = Artwork::ButtonPlate },
    EnemyRow("Label10", 6120, false),
    EnemyRow("Label9", 5640, false),
    EnemyRow("Label11", 5040, false),
    EnemyRow("Label8", 4560, false),
    EnemyRow("Label7", 4080, false),
    EnemyRow("Label2", 3480, false),
    EnemyRow("Label6", 3000, false),
    EnemyRow("Label5", 2520, false),
    EnemyRow("Label4", 2040, true),
    { .name = "Label3", .kind = ControlKind::Label, .left = 7200, .top = 1320, .width = 3375, .height = 375,
      .caption = "Enemies Appearing:", .back = DarkBlue, .border = true, .font = "Arial", .points = 11.25, .weight = 700 },
    { .name = "Label1", .kind = ControlKind::Label, .left = 7200, .top = 480, .width = 3375, .height = 615,
      .caption = "Combat!", .back = Blue, .border = true, .font = "Times New Roman", .points = 24, .weight = 700 },
    { .name = "Image2", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 5460, .height = 9045,
      .picture = Artwork::BattlePicture, .border = true },
};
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
