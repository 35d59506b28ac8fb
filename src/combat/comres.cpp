#include "combat/comres.h"

#include "combat/CombatRules.h"
#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 128, 0, 0 };
constexpr Rgb DarkBlue { 0, 0, 64 };
constexpr Rgb DarkGreen { 0, 64, 0 };

// The casualty line of army slot s is Label(s + 3).
constexpr ControlDesign CasualtyLine(const char* name, int slot)
{
    return { .name = name, .kind = ControlKind::Label, .left = 6480, .top = 2040 + 480 * (slot - 1), .width = 4095,
        .height = 375, .back = DarkGreen, .border = true, .font = "Tahoma", .points = 11.25, .weight = 700, .visible = false };
}

constexpr ControlDesign Controls[] = {
    { .name = "Label3", .kind = ControlKind::Label, .left = 7080, .top = 7320, .width = 3015, .height = 495,
      .caption = "OK", .font = "Times New Roman", .points = 15.75, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 6960, .top = 7080, .width = 3255, .height = 855,
      .picture = Artwork::ButtonPlate },
    CasualtyLine("Label13", 10),
    CasualtyLine("Label12", 9),
    CasualtyLine("Label11", 8),
    CasualtyLine("Label10", 7),
    CasualtyLine("Label9", 6),
    CasualtyLine("Label8", 5),
    CasualtyLine("Label7", 4),
    CasualtyLine("Label6", 3),
    CasualtyLine("Label5", 2),
    CasualtyLine("Label4", 1),
    { .name = "Label1", .kind = ControlKind::Label, .left = 6480, .top = 1440, .width = 4095, .height = 375,
      .caption = "Casualties:", .back = DarkBlue, .border = true, .font = "MS Sans Serif", .points = 9.75, .weight = 700 },
    { .name = "Label2", .kind = ControlKind::Label, .left = 6480, .top = 480, .width = 4095, .height = 615,
      .caption = "Victory!", .back = DarkRed, .border = true, .font = "Times New Roman", .points = 24, .weight = 700 },
    { .name = "Image1", .kind = ControlKind::Image, .left = 0, .top = -120, .width = 5295, .height = 9255,
      .picture = Artwork::FortressPicture, .border = true },
};
}

comres::comres(GameContext& game)
    : Screen(game, ScreenId::comres, FormDesign { .caption = "Victory!", .width = 11625, .height = 8625 }, Controls)
{
    connect(Label("Label3"), &FormLabel::clicked, this, &comres::ReturnFromWonCombat);
}

void comres::ShowWonCombat()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::WonCombat), SoundMode::Async);
    const WonCombatReport report = SettleWonCombat(m_game.state, m_game.dice);
    Label("Label1")->setText(report.Casualties ? QStringLiteral("Casualties:") : QStringLiteral("No casualties reported."));
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        if (report.Fallen[slot].isEmpty())
            continue;
        FormLabel* line = Label(QStringLiteral("Label%1").arg(slot + 3));
        line->setVisible(true);
        line->setText(report.Fallen[slot]);
    }
}

// The screen manager drops its reference to this screen; nothing else to do.
void comres::ReleaseWonCombat() { }

void comres::ReturnFromWonCombat()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::SmallButton), SoundMode::Async);
    m_game.screens.Close(Id());
    m_game.screens.Open(ScreenId::mainbrd1);
}
