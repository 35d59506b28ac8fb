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

constexpr ControlDesign NameLabel { .Kind = ControlKind::Label, .Width = 2175, .Height = 375, .Back = Navy,
    .Border = true, .Font = "Georgia", .Points = 9, .Weight = 700 };
constexpr ControlDesign PointsLabel { .Kind = ControlKind::Label, .Width = 2175, .Height = 375, .Back = DarkPurple,
    .Border = true, .Font = "Tahoma", .Points = 9.75, .Weight = 700 };
constexpr ControlDesign CostLabel { .Kind = ControlKind::Label, .Width = 2175, .Height = 375, .Fore = Colors::Black,
    .Back = Colors::Yellow, .Border = true, .Font = "Tahoma", .Points = 9.75, .Weight = 700 };
// Offers 2 and 3 take the system's button-text colour where offer 1 is black.
constexpr ControlDesign SystemCostLabel = [] {
    ControlDesign design = CostLabel;
    design.ButtonTextFore = true;
    return design;
}();
constexpr ControlDesign OfferPicture { .Kind = ControlKind::Image, .Width = 1455, .Height = 1335, .Border = true,
    .Sword = true };

constexpr ControlDesign At(ControlDesign design, const char* name, int left, int top)
{
    design.Name = name;
    design.Left = left;
    design.Top = top;
    return design;
}

// Front to back.
constexpr ControlDesign Controls[] = {
    { .Name = "Label12", .Kind = ControlKind::Label, .Left = 6240, .Top = 7560, .Width = 3255, .Height = 375,
      .Caption = "Exit", .Font = "Georgia", .Points = 15.75, .Weight = 700, .Sword = true },
    { .Name = "Image5", .Kind = ControlKind::Image, .Left = 6000, .Top = 7320, .Width = 3735, .Height = 855,
      .Picture = Artwork::ButtonPlate },
    { .Name = "Label11", .Kind = ControlKind::Label, .Left = 6000, .Top = 6720, .Width = 3735, .Height = 375,
      .Back = Brown, .Border = true, .Font = "Times New Roman", .Points = 12, .Weight = 700 },
    At(SystemCostLabel, "Label10", 9240, 5880),
    At(SystemCostLabel, "Label9", 6840, 5880),
    At(CostLabel, "Label8", 4440, 5880),
    At(PointsLabel, "Label7", 9240, 5400),
    At(PointsLabel, "Label6", 6840, 5400),
    At(PointsLabel, "Label5", 4440, 5400),
    { .Name = "Label4", .Kind = ControlKind::Label, .Left = 4800, .Top = 1560, .Width = 6255, .Height = 375,
      .Caption = "Click on the creature you wish to recruit into your army.", .Back = DarkGrey, .Border = true,
      .Font = "Tahoma", .Points = 9.75, .Weight = 700 },
    At(NameLabel, "Label3", 9240, 4920),
    At(NameLabel, "Label2", 6840, 4920),
    At(NameLabel, "Label1", 4440, 4920),
    At(OfferPicture, "Image2", 4800, 3360),
    At(OfferPicture, "Image4", 9600, 3360),
    At(OfferPicture, "Image3", 7200, 3360),
    { .Name = "Image1", .Kind = ControlKind::Image, .Left = 0, .Top = -120, .Width = 4215, .Height = 8895,
      .Picture = Artwork::RecruitPicture, .Border = true },
};

constexpr FormDesign Design { .Caption = "Recruit Screen", .Width = 11535, .Height = 8625 };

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
    GameState& state = m_game.State;
    m_roll = Recruit::StartOffer(state, m_game.Dice, 1);
    Monfill1();
    m_roll = Recruit::StartOffer(state, m_game.Dice, 2);
    Monfill2();
    m_roll = Recruit::StartOffer(state, m_game.Dice, 3);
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

void recru::Monfill1() { FillOffer(1); }
void recru::Monfill2() { FillOffer(2); }
void recru::Monfill3() { FillOffer(3); }

void recru::FillOffer(int k)
{
    ShowOffer(k, Recruit::FillOffer(m_game.State, m_game.Dice, k, m_roll));
}

// Only the accepted row is shown: nothing is drawn between the passes, so a
// rejected row would never be seen.
void recru::ShowOffer(int k, const Recruit::FilledOffer& offer)
{
    const GameState& state = m_game.State;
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
    if (Recruit::HireOffer(m_game.State, k) != Recruit::HireResult::Hired)
        return;
    m_game.Sound.Play(SoundCues::SmallButton, SoundMode::Async);
    HandOverTo(ScreenId::mainbrd1);
}

void recru::LeaveRecruiting()
{
    m_game.Sound.Play(SoundCues::BigButton, SoundMode::Async);
    Recruit::MarkVisited(m_game.State);
    HandOverTo(ScreenId::mainbrd1);
}
