// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

struct GameState;
class Dice;

// The rules of a recruiting visit: drawing the three offers, hiring one and
// leaving. The recruiting screen calls them in the order of its loading.
namespace Recruit {

constexpr int FirstRow = 1;
constexpr int LastRow = 99;

// A redraw loop gives up waiting for the dice after this many draws and picks
// among the acceptable rows itself. A working generator reaches the bound with
// a chance below 1e-25, so the offers stay uniform; a generator stuck on one
// value no longer freezes the screen.
constexpr int MaxDraws = 1000;

// What filling one offer left: the accepted row, or 0 when no row was
// acceptable and the offer stays empty; Free when a Castle of Souls paid it.
struct FilledOffer {
    int Row = 0;
    bool Free = false;
    bool Empty() const { return Row == 0; }
};

// One draw of a row: re-seeded, uniform over 1..99, never outside it.
int DrawRow(Dice& dice);

// The rows that offer k (1-3) may hold: those whose cost, free under the
// Castle of Souls, the treasury covers, without the rows of the earlier
// offers. Ascending.
std::vector<int> AcceptableRows(const GameState& state, int k);

// The starting row of offer k, drawn again while it repeats an earlier
// offer's row (at least one draw). Offer 1's is stored in Offer1Roll, offer
// 2's in Offer2Roll.
int StartOffer(GameState& state, Dice& dice, int k);

// Fills offer k from its starting row: redraws until the row is acceptable
// and keeps the accepted row of offer 1 in Offer1Roll, of offer 2 in
// Offer2Roll (nothing reads them between redraws), then sets CreatureEntry k and OfferCost k with the free rule and the
// Circle of Stone discount. Offer 3 ends the free recruitment. An offer with
// no acceptable row is left empty at once instead of drawing forever.
FilledOffer FillOffer(GameState& state, Dice& dice, int k, int startRow);

enum class HireResult { Hired, ArmyFull, NoOffer };

// Hires offer k into the lowest free army slot and pays its cost, then marks
// the visit. With all ten slots taken, or an empty offer, nothing changes.
HireResult HireOffer(GameState& state, int k);

// Recruiting is used up until the next end of turn.
void MarkVisited(GameState& state);

}
