#include "screens/camp.h"

#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb Blue { 0, 0, 192 };
constexpr Rgb DarkGreen { 0, 64, 0 };

#define ARMY_LINE(label, slot)                                                                             \
    { .name = label, .left = 5640, .top = 1800 + 480 * ((slot) - 1), .width = 5535, .height = 375,           \
      .font = "Lucida Bright", .points = 12, .weight = 700 }

constexpr ControlDesign Controls[] = {
    // Why a save failed: three or four lines on the bare ground of the camp
    // picture, where nothing else stands.
    { .name = "Label16", .left = 240, .top = 7320, .width = 4215, .height = 1185, .fore = Colors::Yellow,
      .back = Colors::Black, .border = true, .font = "Tahoma", .points = 8.25, .weight = 700, .visible = false,
      .wrap = true },
    { .name = "Label13", .left = 5520, .top = 7080, .width = 2775, .height = 375, .caption = "Save And Exit Game",
      .font = "Georgia", .points = 9, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 5400, .top = 6840, .width = 3015, .height = 735,
      .picture = Artwork::ButtonPlate },
    { .name = "Label14", .left = 8760, .top = 7080, .width = 2535, .height = 375, .caption = "Exit Game",
      .font = "Georgia", .points = 9, .weight = 700, .sword = true },
    { .name = "Image4", .kind = ControlKind::Image, .left = 8640, .top = 6840, .width = 2775, .height = 735,
      .picture = Artwork::ButtonPlate },
    { .name = "Label15", .left = 6960, .top = 7800, .width = 3015, .height = 375, .caption = "Return to Game",
      .font = "Georgia", .points = 9, .weight = 700, .sword = true },
    { .name = "Image5", .kind = ControlKind::Image, .left = 6840, .top = 7560, .width = 3255, .height = 735,
      .picture = Artwork::ButtonPlate },
    { .name = "Label4", .left = 5400, .top = 360, .width = 6015, .height = 495, .caption = "Lord Halvengard's Camp",
      .back = Blue, .border = true, .font = "Times New Roman", .points = 15.75, .weight = 700,
      .shrink = true },
    { .name = "Line1", .kind = ControlKind::Line, .left = 4680, .top = 960, .width = 12120, .height = 960,
      .fore = Colors::Yellow },
    { .name = "Label1", .left = 7560, .top = 1200, .width = 1695, .height = 375, .caption = "Your Army:",
      .back = DarkGreen, .border = true, .font = "Tahoma", .points = 11.25, .weight = 700 },
    ARMY_LINE("Label2", 1), ARMY_LINE("Label3", 2), ARMY_LINE("Label5", 3), ARMY_LINE("Label6", 4),
    ARMY_LINE("Label7", 5), ARMY_LINE("Label8", 6), ARMY_LINE("Label9", 7), ARMY_LINE("Label10", 8),
    ARMY_LINE("Label11", 9), ARMY_LINE("Label12", 10),
    { .name = "Image2", .kind = ControlKind::Image, .left = 5400, .top = 1080, .width = 6015, .height = 5655,
      .picture = Artwork::ArmyPanel, .border = true },
    { .name = "Image1", .kind = ControlKind::Image, .left = 0, .top = -120, .width = 4695, .height = 8895,
      .picture = Artwork::CampPicture, .border = true },
};
#undef ARMY_LINE
}

camp::camp(GameContext& game)
    : Screen(game, ScreenId::camp, FormDesign { .caption = "Camp Screen", .width = 11910, .height = 8625 }, Controls)
{
    connect(Label(QStringLiteral("Label13")), &FormLabel::clicked, this, &camp::SaveAndExitGame);
    connect(Label(QStringLiteral("Label14")), &FormLabel::clicked, this, &camp::ExitGame);
    connect(Label(QStringLiteral("Label15")), &FormLabel::clicked, this, &camp::ReturnFromCamp);
}

QString camp::ArmyLineLabel(int slot)
{
    // Label4 is the title, so the army lines skip it.
    static constexpr int Numbers[ArmySlotCount] = { 2, 3, 5, 6, 7, 8, 9, 10, 11, 12 };
    return QStringLiteral("Label%1").arg(Numbers[slot - 1]);
}

void camp::LoadCamp()
{
    GameState& state = m_game.state;
    Label(QStringLiteral("Label4"))->SetTextShrunkToFit(QStringLiteral("Lord ") + IsolatedName(state.LordName) + QStringLiteral("'s Camp"));
    state.CampVisitedThisTurn = 1;
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        FormLabel* line = Label(ArmyLineLabel(slot));
        if (state.ArmyUnitName[slot].isEmpty()) {
            line->hide();
            continue;
        }
        line->setText(state.ArmyUnitName[slot] + QStringLiteral(" - Combat Pts: ") + QString::number(state.ArmyUnitLowPts[slot])
            + QLatin1Char('-') + QString::number(state.ArmyUnitHighPts[slot]));
    }
}

void camp::SaveAndExitGame()
{
    m_game.sound.Play(SoundCues::BigButton, SoundMode::Async);
    const SaveResult saved = SaveGameAndMark(m_game.state);
    if (!saved.ok) {
        // The game goes on rather than end unsaved.
        FormLabel* message = Label(QStringLiteral("Label16"));
        message->setText(saved.error);
        message->show();
        return;
    }
    m_game.screens.EndProgram();
}

void camp::ExitGame()
{
    m_game.sound.Play(SoundCues::BigButton, SoundMode::Async);
    m_game.screens.EndProgram();
}

void camp::ReturnFromCamp()
{
    m_game.sound.Play(SoundCues::BigButton, SoundMode::Async);
    m_game.screens.Close(ScreenId::camp);
    m_game.screens.Open(ScreenId::mainbrd1);
}
