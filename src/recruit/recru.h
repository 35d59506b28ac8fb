// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recruit/RecruitRules.h"
#include "state/GameState.h"
#include "ui/Screens.h"

#include <array>

// The recruiting screen: three offers drawn from the creature table, hired by
// a click on the picture, or left by "Exit".
class recru : public Screen {
    Q_OBJECT
public:
    explicit recru(GameContext& game);

    // The controls the game reaches, by what they are. Offer k (1-3) has a
    // column: its picture, which hires it, and its name, points and cost
    // labels. Entry 0 is unused.
    static constexpr std::array<const char*, OfferCount + 1> OfferPictures = { nullptr, "Image2", "Image3", "Image4" };
    static constexpr std::array<const char*, OfferCount + 1> OfferNameLabels = { nullptr, "Label1", "Label2", "Label3" };
    static constexpr std::array<const char*, OfferCount + 1> OfferPointsLabels = { nullptr, "Label5", "Label6", "Label7" };
    static constexpr std::array<const char*, OfferCount + 1> OfferCostLabels = { nullptr, "Label8", "Label9", "Label10" };
    static constexpr const char* InstructionLabel = "Label4";
    static constexpr const char* TreasuryLabel = "Label11";
    static constexpr const char* ExitButton = "Label12";
    static constexpr const char* ExitPlate = "Image5";
    static constexpr const char* Picture = "Image1";

    void Load() override { LoadRecruiting(); }

    void LoadRecruiting();
    // Fill offers 1, 2 and 3 from the row the loading drew last; called by
    // LoadRecruiting alone, in this order.
    void Monfill1();
    void Monfill2();
    void Monfill3();

    void HireOffer1() { HireOffer(1); }
    void HireOffer2() { HireOffer(2); }
    void HireOffer3() { HireOffer(3); }
    void LeaveRecruiting();

private:
    void FillOffer(int k);
    void ShowOffer(int k, const Recruit::FilledOffer& offer);
    void HireOffer(int k);

    // The starting row handed from the loading to the next fill.
    int m_roll = 0;
};
