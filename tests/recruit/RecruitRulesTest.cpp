// SPDX-License-Identifier: GPL-3.0-or-later
#include "recruit/RecruitRules.h"

#include "state/CreatureTable.h"
#include "state/GameState.h"
#include "support/ScriptedDice.h"
#include "support/StuckDice.h"

#include <QTest>

#include <array>
#include <set>

namespace {

using Offers = std::array<Recruit::FilledOffer, 3>;

// The screen's loading order: a starting row, then the fill, per offer.
Offers LoadOffers(GameState& state, Dice& dice)
{
    Offers offers;
    // Each offer is started and then filled before the next one starts, so the dice are used in
    // the order start 1, fill 1, start 2, fill 2, start 3, fill 3. The scripted draw lists in the
    // tests follow this order.
    for (int k = 1; k <= 3; ++k)
        offers[size_t(k - 1)] = Recruit::FillOffer(state, dice, k, Recruit::StartOffer(state, dice, k));
    return offers;
}

// ArmySize is set to the number of listed slots, not to the highest slot, so a list such as {1, 2,
// 4} makes an army of 3 with a gap at slot 3. Each veteran gets points taken from its slot, so
// units in different slots differ.
void FillArmy(GameState& state, const QList<int>& slots)
{
    for (int slot : slots) {
        state.ArmyUnitName[slot] = QStringLiteral("Veteran %1").arg(slot);
        state.ArmyUnitLowPts[slot] = int16_t(slot);
        state.ArmyUnitHighPts[slot] = int16_t(slot + 5);
    }
    state.ArmySize = int16_t(slots.size());
}

// Writes offer k straight into the state, with no dice involved, so hiring and clearing can be
// tested against a known offer.
void SetOffer(GameState& state, int k, const char* name, int low, int high, int cost)
{
    state.CreatureName[k] = QString::fromLatin1(name);
    state.CreatureLowPts[k] = int16_t(low);
    state.CreatureHighPts[k] = int16_t(high);
    state.OfferCost[k] = int16_t(cost);
}

}

class RecruitRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillOfferRedrawsUntilAcceptable_data();
    void fillOfferRedrawsUntilAcceptable();
    void startingRowsAreRedrawnWhileTheyRepeat();
    void treasuryOfTenOffersThreeOfTheEightCheapRows();
    void noAffordableRowLeavesOffersEmptyWithoutRedrawing_data();
    void noAffordableRowLeavesOffersEmptyWithoutRedrawing();
    void stuckDiceStillEndTheLoading_data();
    void stuckDiceStillEndTheLoading();
    void hireFillsTheLowestFreeSlot_data();
    void hireFillsTheLowestFreeSlot();
    void hireIsRefusedWhenNothingCanBeHired_data();
    void hireIsRefusedWhenNothingCanBeHired();
};

// "start" is the starting row given to FillOffer, and "draws" are the rows the scripted dice
// return, one for each redraw. The "After" columns are the stored rolls and the castle flag once
// the fill is done.
void RecruitRulesTest::fillOfferRedrawsUntilAcceptable_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("treasury");
    QTest::addColumn<int>("castle");
    QTest::addColumn<int>("circle");
    QTest::addColumn<int>("roll1"); // Offer1Roll before the fill
    QTest::addColumn<int>("roll2"); // Offer2Roll before the fill
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("cost");
    QTest::addColumn<bool>("free");
    QTest::addColumn<int>("roll1After");
    QTest::addColumn<int>("roll2After");
    QTest::addColumn<int>("castleAfter");

    // Rows: 1 Beholder 150, 2 Tiger 40, 3 Bugbear 30, 4 Horned Devil 20,
    // 5 Devilkin 15, 9 Imp 10, 16 Ancient Dragon 200, 20 Wood Elf 10, 39 Kobold 5.
    QTest::newRow("affordable at once") << 1 << 100 << 0 << 0 << 2 << 0 << 2 << QList<int> {} << 2 << 40 << false << 2 << 0 << 0;
    // The cost only has to be no more than the treasury, so 40 gold is enough for the Tiger's 40.
    // In the next row, 39 gold is not, and the fill redraws once to get the Bugbear at 30.
    QTest::newRow("cost equal to treasury") << 1 << 40 << 0 << 0 << 2 << 0 << 2 << QList<int> {} << 2 << 40 << false << 2 << 0 << 0;
    QTest::newRow("one gold short") << 1 << 39 << 0 << 0 << 2 << 0 << 2 << QList<int> { 3 } << 3 << 30 << false << 3 << 0 << 0;
    // Treasury 10: the Ancient Dragon (200) is redrawn as the Beholder (150), which is redrawn as
    // the Imp (10). Offer1Roll follows each redraw and ends on 9.
    QTest::newRow("offer 1 keeps each redraw") << 1 << 10 << 0 << 0 << 16 << 0 << 16 << QList<int> { 1, 9 } << 9 << 10 << false << 9 << 0 << 0;
    // Offer 2 starts on offer 1's row 2, redraws 2 again, which still repeats it, and then takes
    // 3. Offer2Roll records the 3, and Offer1Roll is untouched.
    QTest::newRow("offer 2 repeating offer 1") << 2 << 100 << 0 << 0 << 2 << 2 << 2 << QList<int> { 2, 3 } << 3 << 30 << false << 2 << 3 << 0;
    // With 30 gold, the starting Tiger is too dear. The redraw gives 3, which is offer 1's row, so
    // a second redraw gives the Horned Devil at 20.
    QTest::newRow("offer 2 dear, then repeating") << 2 << 30 << 0 << 0 << 3 << 2 << 2 << QList<int> { 3, 4 } << 4 << 20 << false << 3 << 4 << 0;
    QTest::newRow("offer 3 repeating offer 1") << 3 << 100 << 0 << 0 << 2 << 3 << 2 << QList<int> { 4 } << 4 << 20 << false << 2 << 3 << 0;
    // Offer 3 starts on offer 2's row 3. The first redraw hits offer 1's row 2 and the second
    // gives the Horned Devil.
    QTest::newRow("offer 3 repeating offer 2") << 3 << 100 << 0 << 0 << 2 << 3 << 3 << QList<int> { 2, 4 } << 4 << 20 << false << 2 << 3 << 0;
    // Under the Castle of Souls, the Ancient Dragon is accepted at cost 0 with no gold. The flag
    // stays set after offers 1 and 2.
    QTest::newRow("castle: offer 1 free at no gold") << 1 << 0 << 1 << 0 << 16 << 0 << 16 << QList<int> {} << 16 << 0 << true << 16 << 0 << 1;
    QTest::newRow("castle: repeats still redrawn") << 2 << 0 << 1 << 0 << 16 << 16 << 16 << QList<int> { 1 } << 1 << 0 << true << 16 << 1 << 1;
    // Filling offer 3 clears the castle flag. The Circle of Stone discount does not turn a free
    // offer into a negative cost.
    QTest::newRow("castle: offer 3 ends it, no discount") << 3 << 0 << 1 << 1 << 2 << 3 << 16 << QList<int> {} << 16 << 0 << true << 2 << 3 << 0;
    // The circle takes 5 off a cost but never goes below 5: Kobold 5 stays 5, Imp 10 becomes 5 and
    // Beholder 150 becomes 145.
    QTest::newRow("circle: 5 stays 5") << 1 << 10 << 0 << 1 << 39 << 0 << 39 << QList<int> {} << 39 << 5 << false << 39 << 0 << 0;
    QTest::newRow("circle: 10 becomes 5") << 1 << 10 << 0 << 1 << 9 << 0 << 9 << QList<int> {} << 9 << 5 << false << 9 << 0 << 0;
    // The Devilkin would cost 15 - 5 = 10, which the treasury could pay. It is still redrawn
    // because affordability is tested on the full 15, and the Wood Elf (10, shown as 5) is
    // accepted.
    QTest::newRow("circle: tests the full cost") << 1 << 10 << 0 << 1 << 5 << 0 << 5 << QList<int> { 20 } << 20 << 5 << false << 20 << 0 << 0;
    QTest::newRow("circle: 150 becomes 145") << 1 << 150 << 0 << 1 << 1 << 0 << 1 << QList<int> {} << 1 << 145 << false << 1 << 0 << 0;
}

void RecruitRulesTest::fillOfferRedrawsUntilAcceptable()
{
    QFETCH(int, k);
    QFETCH(int, start);
    QFETCH(QList<int>, draws);
    GameState state;
    QFETCH(int, treasury);
    state.Treasury = treasury;
    QFETCH(int, castle);
    state.CastleOfSoulsFlag = int16_t(castle);
    QFETCH(int, circle);
    state.CircleOfStoneFlag = int16_t(circle);
    QFETCH(int, roll1);
    state.Offer1Roll = roll1;
    QFETCH(int, roll2);
    state.Offer2Roll = int16_t(roll2);
    // Each pushed value answers one draw. A draw past the script, or an unused value, makes the
    // Remaining check fail.
    ScriptedDice dice;
    for (int draw : draws)
        dice.Push(draw);

    const Recruit::FilledOffer offer = Recruit::FillOffer(state, dice, k, start);

    QTEST(offer.Row, "row");
    QTEST(offer.Free, "free");
    // The name and points written into offer slot k must be those of the chosen row in
    // CreatureTable.
    const CreatureRow& row = CreatureTable::Row(offer.Row);
    QCOMPARE(state.CreatureName[k], QString::fromLatin1(row.Name));
    QCOMPARE(state.CreatureLowPts[k], row.LowPts);
    QCOMPARE(state.CreatureHighPts[k], row.HighPts);
    QTEST(int(state.OfferCost[k]), "cost");
    QTEST(state.Offer1Roll, "roll1After");
    QTEST(int(state.Offer2Roll), "roll2After");
    QTEST(int(state.CastleOfSoulsFlag), "castleAfter");
    QCOMPARE(dice.Remaining(), size_t(0));
    QCOMPARE(dice.Reseeds(), int(draws.size())); // every redraw re-seeds first
    // Every redraw must ask the dice for the range 1 to 99.
    for (const auto& range : dice.Ranges())
        QCOMPARE(range, std::make_pair(1, 99));
}

void RecruitRulesTest::startingRowsAreRedrawnWhileTheyRepeat()
{
    GameState state;
    state.Treasury = 100;
    // Draws: 2 starts offer 1. 2 starts offer 2 and repeats it, so 3 is drawn. 2 starts offer 3
    // and repeats offer 1, then 3 repeats offer 2 twice, and 4 ends it. That is seven draws and
    // seven re-seeds.
    ScriptedDice dice { 2, 2, 3, 2, 3, 3, 4 };
    const Offers offers = LoadOffers(state, dice);
    QCOMPARE(offers[0].Row, 2);
    QCOMPARE(offers[1].Row, 3);
    QCOMPARE(offers[2].Row, 4);
    QCOMPARE(state.Offer1Roll, 2);
    QCOMPARE(state.Offer2Roll, int16_t(3));
    QCOMPARE(dice.Reseeds(), 7);
    QCOMPARE(dice.Remaining(), size_t(0));
}

void RecruitRulesTest::treasuryOfTenOffersThreeOfTheEightCheapRows()
{
    GameState state;
    state.Treasury = 10;
    // With 10 gold, offer 1 accepts exactly these eight rows, the ones costing at most 10.
    QCOMPARE(Recruit::AcceptableRows(state, 1), (std::vector<int> { 9, 20, 30, 39, 48, 55, 67, 80 }));

    // With the real generator, every loading gives three different cheap rows.
    const std::set<int> cheap { 9, 20, 30, 39, 48, 55, 67, 80 };
    // ClockDice is the real generator. Loading never spends gold, so the treasury stays 10 for all
    // 200 runs, and every row must be a distinct member of the cheap set.
    ClockDice dice;
    for (int run = 0; run < 200; ++run) {
        const Offers offers = LoadOffers(state, dice);
        const std::set<int> rows { offers[0].Row, offers[1].Row, offers[2].Row };
        QCOMPARE(rows.size(), size_t(3));
        for (int row : rows)
            QVERIFY2(cheap.contains(row), qPrintable(QString::number(row)));
    }
}

void RecruitRulesTest::noAffordableRowLeavesOffersEmptyWithoutRedrawing_data()
{
    QTest::addColumn<int>("treasury");
    QTest::newRow("4 gold") << 4;
    QTest::newRow("no gold") << 0;
}

void RecruitRulesTest::noAffordableRowLeavesOffersEmptyWithoutRedrawing()
{
    GameState state;
    QFETCH(int, treasury);
    state.Treasury = treasury;
    // A stale offer 1 shows that the loading clears an earlier offer when it cannot fill it.
    SetOffer(state, 1, "Stale", 1, 2, 7);
    // Only the three starting draws are scripted. If the fill tried to redraw with nothing
    // affordable, it would run past the script.
    ScriptedDice dice { 50, 51, 52 }; // the three starting rows, nothing more
    const Offers offers = LoadOffers(state, dice);
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(offers[size_t(k - 1)].Empty());
        QCOMPARE(state.CreatureName[k], QString());
        QCOMPARE(state.OfferCost[k], int16_t(0));
    }
    QCOMPARE(dice.Remaining(), size_t(0));
    QCOMPARE(state.Treasury, treasury);
}

void RecruitRulesTest::stuckDiceStillEndTheLoading_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("treasury");
    QTest::newRow("stuck on a dear row") << 16 << 10;
    QTest::newRow("stuck on a cheap row") << 9 << 10;
    QTest::newRow("stuck below the table") << 0 << 10;
    QTest::newRow("stuck above the table") << 100 << 10;
    // Treasury -1 is not a real treasury. The test turns it into 0 gold with the Castle of Souls
    // flag set.
    QTest::newRow("stuck, castle of souls") << 50 << -1; // -1: free recruitment
}

void RecruitRulesTest::stuckDiceStillEndTheLoading()
{
    QFETCH(int, value);
    QFETCH(int, treasury);
    GameState state;
    state.Treasury = std::max(treasury, 0);
    state.CastleOfSoulsFlag = treasury < 0 ? 1 : 0;
    // StuckDice returns the same value on every draw, including the values 0 and 100 that lie
    // outside the table. The loading must still end with three distinct, affordable rows in 1 to
    // 99.
    StuckDice dice(value, StuckDice::Range::Ignored);

    const Offers offers = LoadOffers(state, dice);

    std::set<int> rows;
    for (int k = 1; k <= 3; ++k) {
        const Recruit::FilledOffer& offer = offers[size_t(k - 1)];
        QVERIFY(offer.Row >= 1 && offer.Row <= 99);
        // Under the castle, each cost is 0 and the treasury is 0, so this comparison holds only if
        // the offers are free.
        QVERIFY(state.OfferCost[k] <= state.Treasury);
        rows.insert(offer.Row);
    }
    QCOMPARE(rows.size(), size_t(3));
    // The draws for all three offers stay within six times Recruit::MaxDraws, however the dice
    // stick.
    QVERIFY(dice.Draws() <= 6 * Recruit::MaxDraws);
    // Filling offer 3 clears the castle flag even when the dice are stuck.
    QCOMPARE(state.CastleOfSoulsFlag, int16_t(0));
}

void RecruitRulesTest::hireFillsTheLowestFreeSlot_data()
{
    QTest::addColumn<QList<int>>("occupied");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("slot");
    QTest::newRow("empty army") << QList<int> {} << 40 << 1;
    QTest::newRow("gap left by a casualty") << QList<int> { 1, 2, 4 } << 40 << 3;
    // A free offer with nine slots taken fills slot 10 and leaves the treasury at 100.
    QTest::newRow("ninth unit, free offer") << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 } << 0 << 10;
    QTest::newRow("only the first slot free") << QList<int> { 2, 3, 4, 5, 6, 7, 8, 9, 10 } << 40 << 1;
}

void RecruitRulesTest::hireFillsTheLowestFreeSlot()
{
    QFETCH(QList<int>, occupied);
    QFETCH(int, cost);
    QFETCH(int, slot);
    GameState state;
    state.Treasury = 100;
    FillArmy(state, occupied);
    // Offer 1 is filled as well, so hiring offer 2 must take offer 2's creature and cost, not
    // offer 1's.
    SetOffer(state, 1, "Tiger", 6, 11, 40);
    SetOffer(state, 2, "Bugbear", 5, 9, cost);
    // The whole state is compared, so a hire may change only the new slot, ArmySize, Treasury and
    // RecruitVisitedThisTurn.
    GameState expected = state;
    expected.ArmyUnitName[slot] = QStringLiteral("Bugbear");
    expected.ArmyUnitLowPts[slot] = 5;
    expected.ArmyUnitHighPts[slot] = 9;
    expected.ArmySize = int16_t(occupied.size() + 1);
    expected.Treasury = 100 - cost;
    expected.RecruitVisitedThisTurn = 1;

    QCOMPARE(Recruit::HireOffer(state, 2), Recruit::HireResult::Hired);
    QVERIFY(state == expected);
}

void RecruitRulesTest::hireIsRefusedWhenNothingCanBeHired_data()
{
    QTest::addColumn<bool>("fullArmy");
    QTest::addColumn<int>("result");
    QTest::newRow("all ten slots occupied") << true << int(Recruit::HireResult::ArmyFull);
    QTest::newRow("empty offer") << false << int(Recruit::HireResult::NoOffer);
}

void RecruitRulesTest::hireIsRefusedWhenNothingCanBeHired()
{
    QFETCH(bool, fullArmy);
    GameState state;
    state.Treasury = 100;
    FillArmy(state, fullArmy ? QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } : QList<int> { 1 });
    // In the full army case, a real offer is set so that the refusal comes from the full army, not
    // from an empty offer.
    if (fullArmy)
        SetOffer(state, 1, "Tiger", 6, 11, 40);
    const GameState before = state;

    QTEST(int(Recruit::HireOffer(state, 1)), "result");
    // A refused hire leaves the state unchanged, including the visit flag.
    QVERIFY(state == before);
    QCOMPARE(int(state.ArmySize), CountOccupiedSlots(state));
}

// QTEST_APPLESS_MAIN creates no application object, because these rules tests build no widgets.
QTEST_APPLESS_MAIN(RecruitRulesTest)
#include "RecruitRulesTest.moc"
