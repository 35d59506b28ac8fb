// SPDX-License-Identifier: GPL-3.0-or-later
#include "recruit/RecruitRules.h"

#include "state/CreatureTable.h"
#include "state/Dice.h"
#include "state/GameState.h"

#include <algorithm>

namespace Recruit {

namespace {

// Offers 2 and 3 may not repeat the rows of the offers before them.
bool RepeatsEarlierOffer(const GameState& state, int k, int row)
{
    return (k >= 2 && row == state.Offer1Roll) || (k == 3 && row == state.Offer2Roll);
}

void StoreRoll(GameState& state, int k, int row)
{
    if (k == 1)
        state.Offer1Roll = row;
    else if (k == 2)
        state.Offer2Roll = int16_t(row);
}

}

int DrawRow(Dice& dice)
{
    // The clamp keeps a faulty generator from naming a row the table lacks.
    return std::clamp(dice.ReseededDraw(FirstRow, LastRow), FirstRow, LastRow);
}

std::vector<int> AcceptableRows(const GameState& state, int k)
{
    const bool free = state.CastleOfSoulsFlag == 1;
    std::vector<int> rows;
    for (int row = FirstRow; row <= LastRow; ++row) {
        // The treasury must cover the cost before any discount.
        const int cost = free ? 0 : CreatureTable::Row(row).GoldCost;
        if (cost <= state.Treasury && !RepeatsEarlierOffer(state, k, row))
            rows.push_back(row);
    }
    return rows;
}

int StartOffer(GameState& state, Dice& dice, int k)
{
    int roll = DrawRow(dice);
    for (int draws = 1; RepeatsEarlierOffer(state, k, roll); ++draws) {
        if (draws >= MaxDraws) {
            // At most two rows are taken, so the next free one is near.
            while (RepeatsEarlierOffer(state, k, roll))
                roll = roll % LastRow + 1;
            break;
        }
        roll = DrawRow(dice);
    }
    StoreRoll(state, k, roll);
    return roll;
}

FilledOffer FillOffer(GameState& state, Dice& dice, int k, int startRow)
{
    const bool free = state.CastleOfSoulsFlag == 1;
    const std::vector<int> acceptable = AcceptableRows(state, k);
    FilledOffer result;
    if (acceptable.empty()) {
        // Nothing the treasury can pay: redrawing would never end.
        ClearCreatureEntry(state, k);
        state.OfferCost[k] = 0;
        StoreRoll(state, k, 0);
    } else {
        const auto isAcceptable = [&](int row) { return std::binary_search(acceptable.begin(), acceptable.end(), row); };
        int roll = std::clamp(startRow, FirstRow, LastRow);
        for (int draws = 0; !isAcceptable(roll); ++draws) {
            if (draws >= MaxDraws) {
                roll = acceptable[size_t(roll - 1) % acceptable.size()];
                break;
            }
            roll = DrawRow(dice);
        }
        StoreRoll(state, k, roll);

        const CreatureRow& row = CreatureTable::Row(roll);
        state.CreatureName[k] = QString::fromLatin1(row.Name);
        state.CreatureLowPts[k] = row.LowPts;
        state.CreatureHighPts[k] = row.HighPts;
        state.OfferCost[k] = free ? 0 : row.GoldCost;
        // A free offer costs 0 here, so it is never discounted.
        if (state.CircleOfStoneFlag == 1 && state.OfferCost[k] > 5)
            state.OfferCost[k] = int16_t(state.OfferCost[k] - 5);
        result.Row = roll;
        result.Free = free;
    }
    // The free recruitment covers this one opening.
    if (k == 3)
        state.CastleOfSoulsFlag = 0;
    return result;
}

HireResult HireOffer(GameState& state, int k)
{
    const int slot = LowestFreeSlot(state);
    if (slot == 0)
        return HireResult::ArmyFull;
    if (state.CreatureName[k].isEmpty())
        return HireResult::NoOffer;
    state.ArmyUnitName[slot] = state.CreatureName[k];
    state.ArmyUnitLowPts[slot] = state.CreatureLowPts[k];
    state.ArmyUnitHighPts[slot] = state.CreatureHighPts[k];
    state.ArmySize = int16_t(CountOccupiedSlots(state));
    state.Treasury = SaturatingAdd(state.Treasury, -int32_t(state.OfferCost[k]));
    MarkVisited(state);
    return HireResult::Hired;
}

void MarkVisited(GameState& state)
{
    state.RecruitVisitedThisTurn = 1;
}

}
