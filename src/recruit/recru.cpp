// SPDX-License-Identifier: GPL-3.0-or-later
#include "recruit/recru.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/Dice.h"
#include "state/GameState.h"
#include "state/SoundCues.h"

namespace {

// Label backgrounds: brown behind the treasury, dark grey behind the instruction, dark purple
// behind the points and navy behind the creature names.
constexpr Rgb Brown { 128, 64, 0 };
constexpr Rgb DarkGrey { 64, 64, 64 };
constexpr Rgb DarkPurple { 64, 0, 64 };
constexpr Rgb Navy { 0, 0, 128 };

// Templates shared by the three offer columns; At stamps out each column's copy with its own name
// and position.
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

// Takes the design by value, so the template stays untouched and every entry of Controls can be
// built at compile time.
constexpr ControlDesign At(ControlDesign design, const char* name, int left, int top)
{
    design.Name = name;
    design.Left = left;
    design.Top = top;
    return design;
}

// Front to back.
constexpr ControlDesign Controls[] = {
    { .Name = recru::ExitButton, .Kind = ControlKind::Label, .Left = 6240, .Top = 7560, .Width = 3255, .Height = 375,
      .Caption = "Exit", .Font = "Georgia", .Points = 15.75, .Weight = 700, .Sword = true },
    { .Name = recru::ExitPlate, .Kind = ControlKind::Image, .Left = 6000, .Top = 7320, .Width = 3735, .Height = 855,
      .Picture = Artwork::ButtonPlate },
    { .Name = recru::TreasuryLabel, .Kind = ControlKind::Label, .Left = 6000, .Top = 6720, .Width = 3735, .Height = 375,
      .Back = Brown, .Border = true, .Font = "Times New Roman", .Points = 12, .Weight = 700 },
    At(SystemCostLabel, recru::OfferCostLabels[3], 9240, 5880),
    At(SystemCostLabel, recru::OfferCostLabels[2], 6840, 5880),
    At(CostLabel, recru::OfferCostLabels[1], 4440, 5880),
    At(PointsLabel, recru::OfferPointsLabels[3], 9240, 5400),
    At(PointsLabel, recru::OfferPointsLabels[2], 6840, 5400),
    At(PointsLabel, recru::OfferPointsLabels[1], 4440, 5400),
    { .Name = recru::InstructionLabel, .Kind = ControlKind::Label, .Left = 4800, .Top = 1560, .Width = 6255, .Height = 375,
      .Caption = "Click on the creature you wish to recruit into your army.", .Back = DarkGrey, .Border = true,
      .Font = "Tahoma", .Points = 9.75, .Weight = 700 },
    At(NameLabel, recru::OfferNameLabels[3], 9240, 4920),
    At(NameLabel, recru::OfferNameLabels[2], 6840, 4920),
    At(NameLabel, recru::OfferNameLabels[1], 4440, 4920),
    At(OfferPicture, recru::OfferPictures[1], 4800, 3360),
    At(OfferPicture, recru::OfferPictures[3], 9600, 3360),
    At(OfferPicture, recru::OfferPictures[2], 7200, 3360),
    { .Name = recru::Picture, .Kind = ControlKind::Image, .Left = 0, .Top = -120, .Width = 4215, .Height = 8895,
      .Picture = Artwork::RecruitPicture, .Border = true },
};

constexpr FormDesign Design { .Caption = "Recruit Screen", .Width = 11535, .Height = 8625 };

}

// Each offer's picture is its hire button; the slots HireOffer1-3 pass the offer number on.
recru::recru(GameContext& game) : Screen(game, ScreenId::recru, Design, Controls)
{
    connect(Image(OfferPictures[1]), &FormImage::clicked, this, &recru::HireOffer1);
    connect(Image(OfferPictures[2]), &FormImage::clicked, this, &recru::HireOffer2);
    connect(Image(OfferPictures[3]), &FormImage::clicked, this, &recru::HireOffer3);
    connect(Label(ExitButton), &FormLabel::clicked, this, &recru::LeaveRecruiting);
}

void recru::LoadRecruiting()
{
    GameState& state = m_game.State;
    // The order is needed: StartOffer for offer k reads the rows FillOffer stored for the earlier
    // offers, so offer 2 is drawn only after offer 1 is filled. If offer 1 settled on row 40,
    // Offer1Roll holds 40 and offer 2 redraws whenever it draws 40. An empty offer stores 0, which
    // matches no row.
    m_roll = Recruit::StartOffer(state, m_game.Dice, 1);
    Monfill1();
    m_roll = Recruit::StartOffer(state, m_game.Dice, 2);
    Monfill2();
    m_roll = Recruit::StartOffer(state, m_game.Dice, 3);
    // Offer 3's fill clears the Castle of Souls flag, so all three offers of this load are still
    // free under it.
    Monfill3();

    // A Castle of Souls turn opens the screen whatever the army's size, so a
    // full army sees the offers but cannot take one.
    if (LowestFreeSlot(state) == 0) {
        // Every column is disabled, picture and labels, though Recruit::HireOffer would itself
        // refuse with ArmyFull.
        for (int k = 1; k <= OfferCount; ++k)
            for (const char* control : { OfferPictures[size_t(k)], OfferNameLabels[size_t(k)], OfferPointsLabels[size_t(k)], OfferCostLabels[size_t(k)] })
                Control(control)->setEnabled(false);
        Label(InstructionLabel)->setText(QStringLiteral("Your army is full: no creature can be recruited."));
    } else {
        // An offer is empty only when FillOffer found no row it could accept; the first empty one
        // is enough to change the instruction, so the search stops there.
        for (int k = 1; k <= OfferCount; ++k) {
            if (state.CreatureName[k].isEmpty()) {
                Label(InstructionLabel)->setText(QStringLiteral("Your treasury cannot pay for any creature."));
                break;
            }
        }
    }
    // A hire leaves for the board at once, so this label is set only here, before any hire.
    Label(TreasuryLabel)->setText(QStringLiteral("Gold in Treasury: %1").arg(state.Treasury));
}

// Each fill starts from the row LoadRecruiting drew into m_roll just before it.
void recru::Monfill1() { FillOffer(1); }
void recru::Monfill2() { FillOffer(2); }
void recru::Monfill3() { FillOffer(3); }

// The rules fill GameState first; ShowOffer then copies the stored values into the column.
void recru::FillOffer(int k)
{
    ShowOffer(k, Recruit::FillOffer(m_game.State, m_game.Dice, k, m_roll));
}

// Only the accepted row is shown: nothing is drawn between the passes, so a
// rejected row would never be seen.
void recru::ShowOffer(int k, const Recruit::FilledOffer& offer)
{
    const GameState& state = m_game.State;
    FormImage* picture = Image(OfferPictures[size_t(k)]);
    // Empty offer: the column is blanked and the picture disabled, so no click reaches HireOffer
    // for it.
    if (offer.Empty()) {
        Label(OfferNameLabels[size_t(k)])->clear();
        Label(OfferPointsLabels[size_t(k)])->clear();
        Label(OfferCostLabels[size_t(k)])->clear();
        picture->ClearPicture();
        picture->setEnabled(false);
        return;
    }
    Label(OfferNameLabels[size_t(k)])->setText(state.CreatureName[k]);
    // With LowPts 3 and HighPts 8 this reads "Combat Pts: 3-8".
    Label(OfferPointsLabels[size_t(k)])->setText(QStringLiteral("Combat Pts: %1-%2").arg(state.CreatureLowPts[k]).arg(state.CreatureHighPts[k]));
    // OfferCost already carries the Circle of Stone discount: a row costing 12 shows "Gold Cost:
    // 7"; a free offer shows "Free" instead of 0.
    Label(OfferCostLabels[size_t(k)])->setText(offer.Free ? QStringLiteral("Free") : QStringLiteral("Gold Cost: %1").arg(state.OfferCost[k]));
    // A missing picture leaves the box empty; the offer can still be hired.
    picture->LoadPicture(QString::fromLatin1(CreatureTable::Row(offer.Row).PictureFile));
}

void recru::HireOffer(int k)
{
    // ArmyFull or NoOffer changes nothing and keeps the screen open; the rules mark the visit
    // themselves when the hire goes through.
    if (Recruit::HireOffer(m_game.State, k) != Recruit::HireResult::Hired)
        return;
    m_game.Sound.Play(SoundCue::SmallButton, SoundMode::Async);
    HandOverTo(ScreenId::mainbrd1);
}

void recru::LeaveRecruiting()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    // Leaving without hiring still uses up recruiting for this turn.
    Recruit::MarkVisited(m_game.State);
    HandOverTo(ScreenId::mainbrd1);
}
