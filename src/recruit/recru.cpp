#include "recruit/recru.h"

#include "platform/Dice.h"
#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/GameState.h"
#include "state/SoundCues.h"

namespace {

constexpr Rgb Brown { 128, 64, 0 };
constexpr Rgb DarkGrey { 64, 64, 64 };
constexpr Rgb DarkPurple { 64, 0, 64 };
constexpr Rgb Navy { 0, 0, 128 };

constexpr ControlDesign NameLabel { .kind = ControlKind::Label, .width = 2175, .height = 375, .back = Navy,
    .border = true, .font = "Georgia", .points = 9, .weight = 700 };
constexpr ControlDesign PointsLabel { .kind = ControlKind::Label, .width = 2175, .height = 375, .back = DarkPurple,
    .border = true, .font = "Tahoma", .points = 9.75, .weight = 700 };
constexpr ControlDesign CostLabel { .kind = ControlKind::Label, .width = 2175, .height = 375, .fore = Colors::Black,
    .back = Colors::Yellow, .border = true, .font = "Tahoma", .points = 9.75, .weight = 700 };
// Offers 2 and 3 take the system's button-text colour where offer 1 is black.
constexpr ControlDesign SystemCostLabel = [] {
    ControlDesign design = CostLabel;
    design.buttonTextFore = true;
    return design;
}();
constexpr ControlDesign OfferPicture { .kind = ControlKind::Image, .width = 1455, .height = 1335, .border = true,
    .sword = true };

constexpr ControlDesign At(ControlDesign design, const char* name, int left, int top)
{
    design.name = name;
    design.left = left;
    design.top = top;
    return design;
}

// Front to back.
constexpr ControlDesign Controls[] = {
    { .name = "Label12", .kind = ControlKind::Label, .left = 6240, .top = 7560, .width = 3255, .height = 375,
      .caption = "Exit", .font = "Georgia", .points = 15.75, .weight = 700, .sword = true },
    { .name = "Image5", .kind = ControlKind::Image, .left = 6000, .top = 7320, .width = 3735, .height = 855,
      .picture = Artwork::ButtonPlate },
    { .name = "Label11", .kind = ControlKind::Label, .left = 6000, .top = 6720, .width = 3735, .height = 375,
      .back = Brown, .border = true, .font = "Times New Roman", .points = 12, .weight = 700 },
    At(SystemCostLabel, "Label10", 9240, 5880),
    At(SystemCostLabel, "Label9", 6840, 5880),
    At(CostLabel, "Label8", 4440, 5880),
    At(PointsLabel, "Label7", 9240, 5400),
    At(PointsLabel, "Label6", 6840, 5400),
    At(PointsLabel, "Label5", 4440, 5400),
    { .name = "Label4", .kind = ControlKind::Label, .left = 4800, .top = 1560, .width = 6255, .height = 375,
      .caption = "Click on the creature you wish to recruit into your army.", .back = DarkGrey, .border = true,
      .font = "Tahoma", .points = 9.75, .weight = 700 },
    At(NameLabel, "Label3", 9240, 4920),
    At(NameLabel, "Label2", 6840, 4920),
    At(NameLabel, "Label1", 4440, 4920),
    At(OfferPicture, "Image2", 4800, 3360),
    At(OfferPicture, "Image4", 9600, 3360),
    At(OfferPicture, "Image3", 7200, 3360),
    { .name = "Image1", .kind = ControlKind::Image, .left = 0, .top = -120, .width = 4215, .height = 8895,
      .picture = Artwork::RecruitPicture, .border = true },
};

constexpr FormDesign Design { .caption = "Recruit Screen", .width = 11535, .height = 8625 };

// Offer k's column: its picture and its name, points and cost labels.
QString PictureOf(int k) { return QStringLiteral("Image%1").arg(k + 1); }
QString NameOf(int k) { return QStringLiteral("Label%1").arg(k); }
QString PointsOf(int k) { return QStringLiteral("Label%1").arg(k + 4); }
QString CostOf(int k) { return QStringLiteral("Label%1").arg(k + 7); }

}

recru::recru(GameContext& game) : Screen(game, ScreenId::recru, Design, Controls)
{
    connect(Image("Image2"), &FormImage::clicked, this, &recru::HireOffer1);
    connect(Image("Image3"), &FormImage::clicked, this, &recru::HireOffer2);
    connect(Image("Image4"), &FormImage::clicked, this, &recru::HireOffer3);
    connect(Label("Label12"), &FormLabel::clicked, this, &recru::LeaveRecruiting);
}

void recru::LoadRecruiting()
{
    GameState& state = m_game.state;
    m_roll = Recruit::StartOffer(state, m_game.dice, 1);
    Monfill1();
    m_roll = Recruit::StartOffer(state, m_game.dice, 2);
    Monfill2();
    m_roll = Recruit::StartOffer(state, m_game.dice, 3);
    Monfill3();

    // A Castle of Souls turn opens the screen whatever the army's size, so a
    // full army sees the offers but cannot take one.
    if (LowestFreeSlot(state) == 0) {
        for (int k = 1; k <= OfferCount; ++k)
            for (const QString& control : { PictureOf(k), NameOf(k), PointsOf(k), CostOf(k) })
                Control(control)->setEnabled(false);
        Label("Label4")->setText(QStringLiteral("Your army is full: no creature can be recruited."));
    } else {
        for (int k = 1; k <= OfferCount; ++k) {
            if (state.CreatureName[k].isEmpty()) {
                Label("Label4")->setText(QStringLiteral("Your treasury cannot pay for any creature."));
                break;
            }
        }
    }
    Label("Label11")->setText(QStringLiteral("Gold in Treasury: %1").arg(state.Treasury));
}

void recru::ReleaseRecruiting()
{
    // The screen manager drops this instance, so the next opening draws anew.
}

void recru::Monfill1() { FillOffer(1); }
void recru::Monfill2() { FillOffer(2); }
void recru::Monfill3() { FillOffer(3); }

void recru::FillOffer(int k)
{
    ShowOffer(k, Recruit::FillOffer(m_game.state, m_game.dice, k, m_roll));
}

// Only the accepted row is shown: nothing is drawn between the passes, so a
// rejected row would never be seen.
void recru::ShowOffer(int k, const Recruit::FilledOffer& offer)
{
    const GameState& state = m_game.state;
    FormImage* picture = Image(PictureOf(k));
    if (offer.Empty()) {
        Label(NameOf(k))->clear();
        Label(PointsOf(k))->clear();
        Label(CostOf(k))->clear();
        picture->ClearPicture();
        picture->setEnabled(false);
        return;
    }
    Label(NameOf(k))->setText(state.CreatureName[k]);
    Label(PointsOf(k))->setText(QStringLiteral("Combat Pts: %1-%2").arg(state.CreatureLowPts[k]).arg(state.CreatureHighPts[k]));
    Label(CostOf(k))->setText(offer.Free ? QStringLiteral("Free") : QStringLiteral("Gold Cost: %1").arg(state.OfferCost[k]));
    // A missing picture leaves the box empty; the offer can still be hired.
    picture->LoadPicture(QString::fromLatin1(CreatureTable::Row(offer.Row).PictureFile));
}

void recru::HireOffer(int k)
{
    if (Recruit::HireOffer(m_game.state, k) != Recruit::HireResult::Hired)
        return;
    m_game.sound.Play(QString::fromLatin1(SoundCues::SmallButton), SoundMode::Async);
    ReturnToBoard();
}

void recru::LeaveRecruiting()
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::BigButton), SoundMode::Async);
    Recruit::MarkVisited(m_game.state);
    ReturnToBoard();
}

void recru::ReturnToBoard()
{
    Screens& screens = m_game.screens;
    screens.Close(Id());
    screens.Open(ScreenId::mainbrd1);
}
