#pragma once

#include "platform/Screens.h"
#include "recruit/RecruitRules.h"

// The recruiting screen: three offers drawn from the creature table, hired by
// a click on the picture, or left by "Exit".
class recru : public Screen {
    Q_OBJECT
public:
    explicit recru(GameContext& game);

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
