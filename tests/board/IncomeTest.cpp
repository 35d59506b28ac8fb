// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Income.h"
#include "state/GameState.h"
#include "state/TerrainCatalogue.h"
#include "support/ScriptedDice.h"

#include <QRegularExpression>
#include <QTest>

#include <iterator>
#include <limits>
#include <map>
#include <numeric>

namespace {
// Fails the current test with every fault the scripted dice recorded, joined by "; ", so one
// failure reports all of them together.
#define VERIFY_DICE(dice) \
    QVERIFY2((dice).Faults().isEmpty(), qPrintable((dice).Faults().join(QStringLiteral("; "))))

// The bound that sumsSaturateAtTheInt32Limit expects Treasury and GoldThisTurn to stop at.
constexpr int32_t Int32Max = std::numeric_limits<int32_t>::max();

// Terrains that draw once and, drawing their lowest value, pay it; nine
// distinct ranges so the order of the squares shows in the draws.
struct OneDraw {
    const char* Terrain;
    int Lo;
    int Hi;
};
constexpr OneDraw OneDraws[] = {
    { "Glacier", 1, 2 }, { "Small Village", 1, 3 }, { "Misty Peak", 1, 4 },
    { "Stormwind Mountain", 1, 6 }, { "Ancient River", 2, 4 }, { "Library", 2, 5 },
    { "Prairie of Peace", 3, 5 }, { "Canyon of Dreams", 3, 6 }, { "Deadlands", 1, 100 },
};
// Squares are numbered from 1, so square 1 maps to Glacier and the table repeats every nine
// squares: square 10 is Glacier again, and square 58 gives (57 % 9 = 3) Stormwind Mountain.
// Neighbouring squares always get different ranges.
const OneDraw& OneDrawOf(int square) { return OneDraws[(square - 1) % std::size(OneDraws)]; }

// Exact odds, so that the 1/6 a caption states equals the 1/6 the dice give.
struct Fraction {
    int64_t Num = 0;
    int64_t Den = 1;
    static Fraction Of(int64_t num, int64_t den)
    {
        // Reduces by the greatest common divisor so equal odds compare and print alike: Of(2, 4)
        // gives 1/2, and Of(0, 6) gives 0/1 because gcd(0, 6) is 6.
        const int64_t g = std::gcd(num, den);
        return { num / g, den / g };
    }
    // Cross-multiplies, then reduces through Of: 1/4 + 1/4 is Of(8, 16), which is 1/2.
    Fraction operator+(Fraction o) const { return Of(Num * o.Den + o.Num * Den, Den * o.Den); }
    Fraction operator*(Fraction o) const { return Of(Num * o.Num, Den * o.Den); }
};

// One square's collection: the gold paid and NoGoldNextTurn after it, with
// the odds of each.
using Outcome = std::pair<int, int>;
using Odds = std::map<Outcome, Fraction>;

// Lists outcomes in map order, ascending gold then flag, and skips zero odds. Two Odds therefore
// print the same text exactly when their nonzero entries agree, which lets QCOMPARE show both
// sides readably.
QString OddsText(const Odds& odds)
{
    QStringList words;
    for (const auto& [outcome, p] : odds)
        if (p.Num != 0)
            words << QStringLiteral("%1 Gold%2 %3/%4")
                         .arg(outcome.first)
                         .arg(outcome.second ? QStringLiteral(" and no gold next") : QString())
                         .arg(p.Num)
                         .arg(p.Den);
    return words.join(QStringLiteral(", "));
}

// Dice that walk every sequence of draws a rule can take, one run each.
class EveryDraw final : public Dice {
public:
    void Reseed() override { }
    // The first call at a new depth records the step at its lowest value; later runs replay the
    // value Next chose, so each range is walked upward from lo.
    int Draw(int lo, int hi) override
    {
        if (m_taken == m_path.size())
            m_path.push_back({ lo, hi, lo });
        return m_path[m_taken++].Value;
    }
    // The odds of the run just made.
    Fraction Weight() const
    {
        // The product of 1/(range size) over the draws this run used: draws 1-2 then 1-100 weigh
        // 1/2 * 1/100 = 1/200, and a run with no draws weighs 1.
        Fraction weight { 1, 1 };
        for (size_t i = 0; i < m_taken; ++i)
            weight = weight * Fraction::Of(1, m_path[i].Hi - m_path[i].Lo + 1);
        return weight;
    }
    // On to the next sequence; false after the last.
    bool Next()
    {
        // Drops steps this run never reached, since a different earlier value can lead a rule to
        // draw fewer times.
        m_path.resize(m_taken);
        m_taken = 0;
        // Works like an odometer: steps already at their top roll over and are removed, so the
        // next run records them again from lo. With draws 1-2 then 1-100 the runs go (1,1) …
        // (1,100), (2,1) … (2,100), and then Next returns false.
        while (!m_path.empty() && m_path.back().Value == m_path.back().Hi)
            m_path.pop_back();
        if (m_path.empty())
            return false;
        ++m_path.back().Value;
        return true;
    }

private:
    // One draw on the current path: its range and the value to return.
    struct Step {
        int Lo;
        int Hi;
        int Value;
    };
    std::vector<Step> m_path;
    // How many steps the run in progress has consumed so far.
    size_t m_taken = 0;
};

// The most one square of a class pays at a collection.
int MostPaid(TerrainClass terrainClass)
{
    // A Castle, and any value outside these cases, may pay at most 0.
    switch (terrainClass) {
    case TerrainClass::Common: return 1;
    case TerrainClass::Uncommon: return 3;
    case TerrainClass::Rare: return 6;
    case TerrainClass::Castle: break;
    }
    return 0;
}

// Runs the rule once per draw sequence, each time on a fresh GameState with only NoGoldNextTurn
// set. Each run's weight is added to the outcome it produced. The gold paid is read from Treasury,
// so a fresh state is expected to hold none.
Odds RulePays(const QString& terrain, int flagBefore)
{
    Odds odds;
    EveryDraw dice;
    do {
        GameState state;
        state.NoGoldNextTurn = int16_t(flagBefore);
        ApplyIncomeRule(state, dice, terrain);
        Fraction& p = odds[{ state.Treasury, state.NoGoldNextTurn }];
        p = p + dice.Weight();
    } while (dice.Next());
    return odds;
}

// What a yield caption says one square pays: "A Gold" or "A-B Gold", then
// " + P% N Gold" (N more), " + P% 2X Gold" (doubled) or "/P% 0 Gold"
// (nothing), or "P% N Gold" alone; ", ifN NoGldNT" after it makes a roll of N
// silence the next collection. What follows without a "Gold" (a combat bonus,
// a recruit) is no income. An empty caption pays nothing.
Odds CaptionPays(const char* caption, int flagBefore, QString& fault)
{
    // No caption means a certain zero, with the flag left as it was.
    if (!caption)
        return { { { 0, flagBefore }, { 1, 1 } } };
    // For example, "1-3 Gold + 10% 1 Gold, if3NoGldNT" captures lo 1, hi 3, more 10, moreGold 1
    // and silencing 3, with an empty rest.
    static const QRegularExpression Gold(QStringLiteral(
        "^(?:(?<only>\\d+)% (?<onlyGold>\\d+) Gold|(?<lo>\\d+)(?:-(?<hi>\\d+))? Gold"
        "(?: ?\\+ ?(?<more>\\d+)% (?<moreGold>\\d+|2X) Gold|/(?<none>\\d+)% 0 Gold)?)"
        "(?:, ?if(?<silencing>\\d+)NoGldNT)?(?<rest>.*)$"));
    const QRegularExpressionMatch m = Gold.match(QLatin1String(caption));
    // A "Gold" left in the tail means part of the income went unread, so the caption is refused
    // rather than under-counted.
    if (!m.hasMatch() || m.captured(u"rest").contains(QLatin1String("Gold"))) {
        fault = QStringLiteral("cannot read the gold in \"%1\"").arg(QLatin1String(caption));
        return {};
    }
    auto number = [&](QStringView name) { return m.captured(name).toInt(); };
    auto percent = [&](QStringView name) { return Fraction::Of(number(name), 100); };
    const Fraction one { 1, 1 };

    std::map<int, Fraction> gold;
    // "25% 1 Gold" gives 1 Gold at 1/4 and 0 Gold at 3/4. Otherwise the range is uniform: "2-4
    // Gold" gives 2, 3 and 4 at 1/3 each, and a lone "A Gold" gives A for certain.
    if (m.hasCaptured(u"only")) {
        const Fraction p = percent(u"only");
        gold[number(u"onlyGold")] = p;
        gold[0] = gold[0] + one + Fraction { -p.Num, p.Den };
    } else {
        const int lo = number(u"lo");
        const int hi = m.hasCaptured(u"hi") ? number(u"hi") : lo;
        for (int g = lo; g <= hi; ++g)
            gold[g] = Fraction::Of(1, hi - lo + 1);
    }
    // Splits each current amount g: weight w*(1-p) keeps g and w*p moves to changed(g). "2 Gold +
    // 20% 2X Gold" gives 2 at 4/5 and 4 at 1/5. Amounts that land on the same value add up.
    auto either = [&](QStringView when, auto changed) {
        const Fraction p = percent(when);
        const Fraction q = one + Fraction { -p.Num, p.Den };
        std::map<int, Fraction> mixed;
        for (const auto& [g, w] : gold) {
            mixed[g] = mixed[g] + w * q;
            mixed[changed(g)] = mixed[changed(g)] + w * p;
        }
        gold = mixed;
    };
    if (m.hasCaptured(u"more")) {
        const QString more = m.captured(u"moreGold");
        if (more == QLatin1String("2X"))
            either(u"more", [](int g) { return 2 * g; });
        else
            either(u"more", [&](int g) { return g + more.toInt(); });
    } else if (m.hasCaptured(u"none")) {
        either(u"none", [](int) { return 0; });
    }

    const bool silences = m.hasCaptured(u"silencing");
    // With a silencing caption and the flag already set, the collection pays nothing and clears
    // the flag, whatever was drawn. The Stormwind rows with the flag set expect exactly this.
    if (silences && flagBefore == 1)
        return { { { 0, 0 }, one } };
    Odds odds;
    for (const auto& [g, w] : gold) {
        // A silencing caption sets the flag exactly when the amount equals its number and clears
        // it otherwise; other captions pass the incoming flag through.
        Fraction& p = odds[{ g, silences ? int(g == number(u"silencing")) : flagBefore }];
        p = p + w;
    }
    return odds;
}

// One way of collecting income, with the inclusive squares First..Last whose draws it must make; a
// Last below First means none.
struct Procedure {
    const char* Name;
    void (*Run)(GameState&, Dice&);
    int First;
    int Last;
};
// The clipped rows expect only squares 1 to 60 to be visited. The reversed row's 5..4 makes the
// expectation loop push no draws at all.
const Procedure Procedures[] = {
    { "CollectIncome01To10", CollectIncome01To10, 1, 10 },
    { "CollectIncome11To20", CollectIncome11To20, 11, 20 },
    { "CollectIncome21To30", CollectIncome21To30, 21, 30 },
    { "CollectIncome31To40", CollectIncome31To40, 31, 40 },
    { "CollectIncome41To50", CollectIncome41To50, 41, 50 },
    { "CollectIncome51To60", CollectIncome51To60, 51, 60 },
    { "CollectTurnIncome", CollectTurnIncome, 1, 60 },
    { "range past both ends is clipped", [](GameState& s, Dice& d) { CollectIncome(s, d, -3, 61); }, 1, 60 },
    { "range past the last square is clipped", [](GameState& s, Dice& d) { CollectIncome(s, d, 58, 99); }, 58, 60 },
    { "reversed range collects nothing", [](GameState& s, Dice& d) { CollectIncome(s, d, 5, 3); }, 5, 4 },
};
}

class IncomeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rulePaysByItsDraws_data();
    void rulePaysByItsDraws();
    void everyCaptionStatesWhatItsRulePays_data();
    void everyCaptionStatesWhatItsRulePays();
    void onlyOwnedSquaresPay_data();
    void onlyOwnedSquaresPay();
    void stormwindFlagIsSharedInSquareOrder_data();
    void stormwindFlagIsSharedInSquareOrder();
    void sumsSaturateAtTheInt32Limit_data();
    void sumsSaturateAtTheInt32Limit();
    void collectsSquaresInAscendingOrder_data();
    void collectsSquaresInAscendingOrder();
};

void IncomeTest::rulePaysByItsDraws_data()
{
    QTest::addColumn<QString>("terrain");
    QTest::addColumn<int>("flagBefore");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<int>("paid");
    QTest::addColumn<int>("flagAfter");

    // Builds rows with the flag clear both before and after; only the Stormwind rows vary it. The
    // ranges column is the expected RangeText, one range per draw in order, separated by spaces.
    auto row = [](const char* name, const char* terrain, QList<int> draws, const char* ranges, int paid) {
        QTest::newRow(name) << QString::fromLatin1(terrain) << 0 << draws << QString::fromLatin1(ranges) << paid << 0;
    };

    // Fixed amounts: no draw at all.
    const std::pair<const char*, int> fixedRows[] = { { "Desert", 1 }, { "Lake", 1 }, { "Mountain", 1 },
        { "Small River", 1 }, { "Canyon of Wonder", 5 }, { "Old Battlefield", 2 },
        { "World's Edge", 3 }, { "Plains", 1 }, { "Forest", 1 }, { "Field", 1 }, { "Beach", 1 },
        { "Crystal Mountain", 3 }, { "Hall of Visions", 3 }, { "Temple of Lost Tears", 1 },
        { "Sea of Blood", 2 }, { "Circle of Stone", 1 }, { "Grassland", 1 }, { "Hills", 1 } };
    for (const auto& [terrain, amount] : fixedRows)
        row(terrain, terrain, {}, "", amount);

    // Nothing to pay and nothing drawn.
    row("Castle!", "Castle!", {}, "", 0);
    // Names must match exactly: a different letter case, a trailing blank or an unknown name each
    // pay nothing and draw nothing.
    row("empty text", "", {}, "", 0);
    row("other letter case", "desert", {}, "", 0);
    row("trailing blank", "Desert ", {}, "", 0);
    row("unknown name", "Gold Mine", {}, "", 0);

    // One draw paid as drawn, at the top of its range.
    const std::tuple<const char*, const char*, int> rollRows[] = { { "Small Village", "1-3", 3 },
        { "Ancient River", "2-4", 4 }, { "Canyon of Dreams", "3-6", 6 }, { "Dark Moors", "1-2", 2 },
        { "Glacier", "1-2", 2 }, { "Mountain Pass", "1-2", 2 }, { "Mountain River", "1-2", 2 },
        { "Library", "2-5", 5 }, { "Shadow Mountain", "1-2", 2 }, { "Misty Peak", "1-4", 4 },
        { "Druid's Grove", "2-4", 4 }, { "Savannah", "1-2", 2 }, { "Dragonsbreath Canyon", "2-5", 5 },
        { "Temple of Enlightenment", "2-4", 4 }, { "Castle of Souls", "1-2", 2 },
        { "Prairie of Peace", "3-5", 5 }, { "Sea of the Tranquil Heart", "1-2", 2 } };
    for (const auto& [terrain, range, top] : rollRows)
        row(terrain, terrain, { top }, range, top);

    // Chance at most t: t pays the bonus, t + 1 does not; a fixed part always pays.
    row("Ocean 10", "Ocean", { 10 }, "1-100", 2);
    row("Ocean 11", "Ocean", { 11 }, "1-100", 1);
    row("Waterfall 15", "Waterfall", { 15 }, "1-100", 2);
    row("Waterfall 16", "Waterfall", { 16 }, "1-100", 1);
    row("Volcano Heart 20", "Volcano Heart", { 20 }, "1-100", 4);
    row("Volcano Heart 21", "Volcano Heart", { 21 }, "1-100", 2);
    row("Sunset River 40", "Sunset River", { 40 }, "1-100", 3);
    row("Sunset River 41", "Sunset River", { 41 }, "1-100", 2);
    row("Valley 50", "Valley", { 50 }, "1-100", 2);
    row("Valley 51", "Valley", { 51 }, "1-100", 1);
    row("Cavern of Echoes 25", "Cavern of Echoes", { 25 }, "1-100", 4);
    row("Cavern of Echoes 26", "Cavern of Echoes", { 26 }, "1-100", 2);
    row("Deadlands 50", "Deadlands", { 50 }, "1-100", 1);
    row("Deadlands 51", "Deadlands", { 51 }, "1-100", 0);
    row("Barren Hills 25", "Barren Hills", { 25 }, "1-100", 1);
    row("Barren Hills 26", "Barren Hills", { 26 }, "1-100", 0);

    // Chance above t: t pays nothing, t + 1 pays.
    row("Swamp 20", "Swamp", { 20 }, "1-100", 0);
    row("Swamp 21", "Swamp", { 21 }, "1-100", 1);
    row("Rocky Island 40", "Rocky Island", { 40 }, "1-100", 0);
    row("Rocky Island 41", "Rocky Island", { 41 }, "1-100", 2);

    // Roll paid, then a chance of 1 more.
    row("Arctic Center 2 then 15", "Arctic Center", { 2, 15 }, "1-2 1-100", 3);
    row("Arctic Center 2 then 16", "Arctic Center", { 2, 16 }, "1-2 1-100", 2);
    row("Dragon's Spine 3 then 25", "Dragon's Spine", { 3, 25 }, "1-3 1-100", 4);
    row("Dragon's Spine 1 then 26", "Dragon's Spine", { 1, 26 }, "1-3 1-100", 1);
    row("Mage's Hut 4 then 30", "Mage's Hut", { 4, 30 }, "2-4 1-100", 5);
    row("Mage's Hut 2 then 31", "Mage's Hut", { 2, 31 }, "2-4 1-100", 2);

    // Roll kept until the chance decides.
    row("Shattered Cliffs 4 then 20", "Shattered Cliffs", { 4, 20 }, "1-4 1-100", 0);
    row("Shattered Cliffs 4 then 21", "Shattered Cliffs", { 4, 21 }, "1-4 1-100", 4);
    row("Shattered Cliffs 1 then 100", "Shattered Cliffs", { 1, 100 }, "1-4 1-100", 1);
    row("Lake of Silence 3 then 10", "Lake of Silence", { 3, 10 }, "1-3 1-100", 6);
    row("Lake of Silence 3 then 11", "Lake of Silence", { 3, 11 }, "1-3 1-100", 3);
    row("Lake of Silence 2 then 1", "Lake of Silence", { 2, 1 }, "1-3 1-100", 4);

    // Stormwind Mountain: a 6 sets the flag; a set flag zeroes the roll it still draws.
    auto stormwind = [](const char* name, int flagBefore, int draw, int paid, int flagAfter) {
        QTest::newRow(name) << QStringLiteral("Stormwind Mountain") << flagBefore << QList<int> { draw }
                            << QStringLiteral("1-6") << paid << flagAfter;
    };
    stormwind("Stormwind 5, flag clear", 0, 5, 5, 0);
    stormwind("Stormwind 6, flag clear", 0, 6, 6, 1);
    stormwind("Stormwind 3, flag set", 1, 3, 0, 0);
    stormwind("Stormwind 6, flag set", 1, 6, 0, 0);
}

void IncomeTest::rulePaysByItsDraws()
{
    QFETCH(QString, terrain);
    QFETCH(int, flagBefore);
    QFETCH(QList<int>, draws);
    QFETCH(QString, ranges);
    QFETCH(int, paid);
    QFETCH(int, flagAfter);

    // The nonzero starting Treasury and GoldThisTurn show that the rule adds to both rather than
    // setting them.
    GameState state;
    state.Treasury = 100;
    state.GoldThisTurn = 7;
    state.NoGoldNextTurn = int16_t(flagBefore);
    GameState expected = state;
    expected.Treasury += paid;
    expected.GoldThisTurn += paid;
    expected.NoGoldNextTurn = int16_t(flagAfter);

    ScriptedDice dice(draws);
    ApplyIncomeRule(state, dice, terrain);

    QCOMPARE(state.Treasury, expected.Treasury);
    QCOMPARE(state.GoldThisTurn, expected.GoldThisTurn);
    QCOMPARE(state.NoGoldNextTurn, expected.NoGoldNextTurn);
    // Whole-state equality catches a change to any other field.
    QVERIFY(state == expected);
    // Checks the range of each draw as well as its value.
    QCOMPARE(dice.RangeText(), ranges);
    VERIFY_DICE(dice);
}

void IncomeTest::everyCaptionStatesWhatItsRulePays_data()
{
    QTest::addColumn<QString>("terrain");
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        QTest::newRow(row.Key) << QString::fromLatin1(row.Key);
}

// Every outcome of the row's rule over every draw, against what each of its
// captions says, with NoGoldNextTurn clear and set; and no square pays more
// than its class allows.
void IncomeTest::everyCaptionStatesWhatItsRulePays()
{
    QFETCH(QString, terrain);
    const TerrainRow& row = *TerrainCatalogue::Find(terrain);
    // Each row is checked with the flag clear and with it set, and captions 1 and 2 must both
    // match the rule's full distribution.
    for (const int flagBefore : { 0, 1 }) {
        const Odds paid = RulePays(terrain, flagBefore);
        for (const int position : { 1, 2 }) {
            QString fault;
            const Odds stated = CaptionPays(TerrainCatalogue::YieldCaptionAt(row, position), flagBefore, fault);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(OddsText(stated), OddsText(paid));
        }
        // Map order puts the largest gold last, so this is the most any draw sequence pays. The
        // map is never empty, because RulePays always makes at least one run.
        const int most = paid.rbegin()->first.first;
        QVERIFY2(most <= MostPaid(row.Class),
            qPrintable(QStringLiteral("pays up to %1, more than its class's %2").arg(most).arg(MostPaid(row.Class))));
    }
}

void IncomeTest::onlyOwnedSquaresPay_data()
{
    QTest::addColumn<int>("owned");
    QTest::newRow("1 owns") << 1;
    QTest::newRow("0") << 0;
    QTest::newRow("2") << 2;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void IncomeTest::onlyOwnedSquaresPay()
{
    QFETCH(int, owned);

    // Every square an Ocean (1 fixed, then a chance that misses at 11).
    GameState state;
    state.Treasury = 100;
    for (int k = 1; k <= SquareCount; ++k) {
        state.SquareTerrain[k] = QStringLiteral("Ocean");
        state.SquareOwned[k] = int16_t(owned);
    }
    // Only an owner value of exactly 1 collects; 0, 2, -1 and 32767 pay nothing and get no
    // scripted draws. With every square owned, each Ocean draws 11 and pays its fixed 1, so the
    // turn pays SquareCount.
    const int paid = owned == 1 ? SquareCount : 0;
    GameState expected = state;
    expected.Treasury += paid;
    expected.GoldThisTurn += paid;

    ScriptedDice dice;
    // Scripts one miss per paying square, and none when nothing should be drawn.
    for (int k = 0; k < paid; ++k)
        dice.Push(11);
    CollectTurnIncome(state, dice);

    QCOMPARE(state.Treasury, expected.Treasury);
    QCOMPARE(state.GoldThisTurn, expected.GoldThisTurn);
    QVERIFY(state == expected);
    VERIFY_DICE(dice);
}

void IncomeTest::stormwindFlagIsSharedInSquareOrder_data()
{
    QTest::addColumn<QList<int>>("squares");
    QTest::addColumn<int>("flagBefore");
    QTest::addColumn<QList<QList<int>>>("collections"); // the draws of each collection
    QTest::addColumn<QList<int>>("paid");
    QTest::addColumn<QList<int>>("flagAfter");

    // Square 5 is collected by CollectIncome01To10 and square 45 by CollectIncome41To50. The 6 on
    // square 5 sets the flag, so square 45 draws 3 yet pays 0 and clears the flag.
    QTest::newRow("lower 6 silences the higher across procedures")
        << QList<int> { 5, 45 } << 0 << QList<QList<int>> { { 6, 3 } } << QList<int> { 6 } << QList<int> { 0 };
    QTest::newRow("below 6 both pay")
        << QList<int> { 44, 52 } << 0 << QList<QList<int>> { { 5, 4 } } << QList<int> { 9 } << QList<int> { 0 };
    QTest::newRow("flag set at 50 passes into 51-60")
        << QList<int> { 50, 51 } << 0 << QList<QList<int>> { { 6, 6 } } << QList<int> { 6 } << QList<int> { 0 };
    QTest::newRow("flag left from before silences the first")
        << QList<int> { 38, 44 } << 1 << QList<QList<int>> { { 4, 5 } } << QList<int> { 5 } << QList<int> { 0 };
    // Traced: 2 + 6 = 8, with the flag set by square 45. Next, square 5 is silenced (it draws 6,
    // pays 0 and clears the flag) and square 45 pays 1. Then 4 + 5 = 9.
    QTest::newRow("higher 6 silences the lower at the next collection")
        << QList<int> { 5, 45 } << 0 << QList<QList<int>> { { 2, 6 }, { 6, 1 }, { 4, 5 } }
        << QList<int> { 8, 1, 9 } << QList<int> { 1, 0, 0 };
    QTest::newRow("single square: 6, then 0, then draws again")
        << QList<int> { 52 } << 0 << QList<QList<int>> { { 6 }, { 6 }, { 6 } }
        << QList<int> { 6, 0, 6 } << QList<int> { 1, 0, 1 };
}

void IncomeTest::stormwindFlagIsSharedInSquareOrder()
{
    QFETCH(QList<int>, squares);
    QFETCH(int, flagBefore);
    QFETCH(QList<QList<int>>, collections);
    QFETCH(QList<int>, paid);
    QFETCH(QList<int>, flagAfter);

    GameState state;
    state.NoGoldNextTurn = int16_t(flagBefore);
    for (int k : squares) {
        state.SquareTerrain[k] = QStringLiteral("Stormwind Mountain");
        state.SquareOwned[k] = 1;
    }

    // Collections within one turn: GoldThisTurn keeps the running sum.
    int32_t total = 0;
    // Each collection gets its own scripted dice while the state carries over, so the flag and the
    // running totals pass from one collection to the next. Treasury is compared against the sum
    // from zero.
    for (qsizetype c = 0; c < collections.size(); ++c) {
        ScriptedDice dice(collections[c]);
        CollectTurnIncome(state, dice);
        total += paid[c];
        QCOMPARE(state.Treasury, total);
        QCOMPARE(state.GoldThisTurn, total);
        QCOMPARE(int(state.NoGoldNextTurn), flagAfter[c]);
        VERIFY_DICE(dice);
    }
}

void IncomeTest::sumsSaturateAtTheInt32Limit_data()
{
    QTest::addColumn<int32_t>("treasury");
    QTest::addColumn<int32_t>("gold");
    QTest::addColumn<int32_t>("treasuryAfter");
    QTest::addColumn<int32_t>("goldAfter");

    // Each collection here adds 6 (Canyon of Wonder's 5 plus Desert's 1). Int32Max - 2 + 6 stops
    // at Int32Max, and 32767 + 6 = 32773 shows that GoldThisTurn is not held in 16 bits.
    QTest::newRow("treasury reaches the limit") << Int32Max - 2 << 0 << Int32Max << 6;
    QTest::newRow("gold reaches the limit") << 100 << Int32Max - 1 << 106 << Int32Max;
    QTest::newRow("both at the limit") << Int32Max << Int32Max << Int32Max << Int32Max;
    QTest::newRow("gold passes 16 bits") << 100 << 32767 << 106 << 32773;
}

void IncomeTest::sumsSaturateAtTheInt32Limit()
{
    QFETCH(int32_t, treasury);
    QFETCH(int32_t, gold);
    QFETCH(int32_t, treasuryAfter);
    QFETCH(int32_t, goldAfter);

    GameState state;
    state.Treasury = treasury;
    state.GoldThisTurn = gold;
    state.SquareTerrain[1] = QStringLiteral("Canyon of Wonder");
    state.SquareTerrain[2] = QStringLiteral("Desert");
    state.SquareOwned[1] = 1;
    state.SquareOwned[2] = 1;

    // Both terrains pay fixed amounts, so no draw is scripted.
    ScriptedDice dice;
    CollectTurnIncome(state, dice);

    QCOMPARE(state.Treasury, treasuryAfter);
    QCOMPARE(state.GoldThisTurn, goldAfter);
    VERIFY_DICE(dice);
}

void IncomeTest::collectsSquaresInAscendingOrder_data()
{
    QTest::addColumn<int>("procedure");
    for (int i = 0; i < int(std::size(Procedures)); ++i)
        QTest::newRow(Procedures[i].Name) << i;
}

void IncomeTest::collectsSquaresInAscendingOrder()
{
    QFETCH(int, procedure);
    const Procedure& run = Procedures[procedure];

    GameState state;
    // Every square is owned, each holding a single-draw terrain.
    for (int k = 1; k <= SquareCount; ++k) {
        state.SquareTerrain[k] = QString::fromLatin1(OneDrawOf(k).Terrain);
        state.SquareOwned[k] = 1;
    }

    ScriptedDice dice;
    QStringList ranges;
    int32_t paid = 0;
    // Each visited square draws its lowest value and pays it. For "range past the last square is
    // clipped" that means squares 58, 59 and 60: ranges "1-6 2-4 2-5" and paid 1 + 2 + 2 = 5.
    for (int k = run.First; k <= run.Last; ++k) {
        const OneDraw& square = OneDrawOf(k);
        dice.Push(square.Lo);
        ranges << QStringLiteral("%1-%2").arg(square.Lo).arg(square.Hi);
        paid += square.Lo;
    }
    run.Run(state, dice);

    // The ranges must appear in ascending square order. Since neighbouring squares have different
    // ranges, a skipped square or a swap of neighbours changes this text.
    QCOMPARE(dice.RangeText(), ranges.join(QLatin1Char(' ')));
    QCOMPARE(state.Treasury, paid);
    QCOMPARE(state.GoldThisTurn, paid);
    // No draw here is a 6, so Stormwind Mountain never sets the flag.
    QCOMPARE(state.NoGoldNextTurn, int16_t(0));
    VERIFY_DICE(dice);
}

QTEST_GUILESS_MAIN(IncomeTest)
#include "IncomeTest.moc"
