// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/CombatRules.h"
#include "state/EnemyTiers.h"
#include "state/SoundCues.h"
#include "support/RecordingSound.h"
#include "support/ScriptedDice.h"
#include "support/StuckDice.h"

#include <QSet>
#include <QTest>


namespace {

// One log for what the screen shows and what it plays, to check their order.
class FightLog final : public FightDisplay, public Sound {
public:
    // Display calls and sound plays go into this single list, so a test can check both what was
    // shown and how the two kinds interleave.
    QStringList entries;
    void ShowRow(CombatSide side, int row, const QString& caption) override
    {
        // Produces lines such as "army 1: Tiger - 8 cp", where the caption carries the unit name
        // and its rolled points.
        entries << QStringLiteral("%1 %2: %3").arg(Side(side)).arg(row).arg(caption);
    }
    void ShowBonus(CombatSide side, const QString& caption) override
    {
        entries << QStringLiteral("%1 bonus: %2").arg(Side(side), caption);
    }
    void ShowTempleMark() override { entries << QStringLiteral("temple mark"); }
    void ShowTotal(CombatSide side, const QString& caption) override
    {
        entries << QStringLiteral("%1 %2").arg(Side(side), caption);
    }
    void Play(SoundCue cue, SoundMode mode) override
    {
        // Each play is logged with its mode and the cue's file name, so a wrong mode shows up in
        // the expected list.
        entries << QStringLiteral("%1 %2").arg(mode == SoundMode::Sync ? "sync" : "async", SoundCues::File(cue));
    }
    // Any side other than Army is written as "enemy".
    static const char* Side(CombatSide side) { return side == CombatSide::Army ? "army" : "enemy"; }
};

// Draws are pushed in list order, so each list below reads as the exact sequence the code under
// test consumes.
void Script(ScriptedDice& dice, const QList<int>& draws)
{
    for (int draw : draws)
        dice.Push(draw);
}

// Row 0 is never read; rows run from 1 to CreatureEntryCount.
QList<int> Rows(const FieldedRows& fielded)
{
    QList<int> rows;
    for (int row = 1; row <= CreatureEntryCount; ++row)
        if (fielded[row])
            rows << row;
    return rows;
}

void SetUnit(GameState& state, int slot, const char* name, int16_t low, int16_t high)
{
    state.ArmyUnitName[slot] = QString::fromLatin1(name);
    state.ArmyUnitLowPts[slot] = low;
    state.ArmyUnitHighPts[slot] = high;
    // ArmySize is recounted after every slot so that it always matches the occupied slots, which
    // the casualty checks rely on.
    state.ArmySize = int16_t(CountOccupiedSlots(state));
}

// ArmySize is left alone, since enemy rows do not count toward it.
void SetEnemy(GameState& state, int row, const char* name, int16_t low, int16_t high)
{
    state.CreatureName[row] = QString::fromLatin1(name);
    state.CreatureLowPts[row] = low;
    state.CreatureHighPts[row] = high;
}

// Leftovers of an earlier combat that a presentation must clear.
void FillWithOldEnemies(GameState& state)
{
    for (int row = 1; row <= CreatureEntryCount; ++row)
        SetEnemy(state, row, "Old", 1, 2);
    // With every row filled and CombatFought set, a test can see that fielding empties the rows it
    // skips and clears CombatFought.
    state.CombatFought = 1;
}

}

// QTest runs each private slot as a test; a slot named with _data supplies the rows for the slot
// of the same name.
class CombatRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appearanceChancesByArmyBand_data();
    void appearanceChancesByArmyBand();
    void enemiesAppearInNestedGroups_data();
    void enemiesAppearInNestedGroups();
    void castleTroopsTestRows4To9Apart_data();
    void castleTroopsTestRows4To9Apart();
    void filledRowTakesItsTierEntry();

    void attackSoundNeverRepeatsTheLast_data();
    void attackSoundNeverRepeatsTheLast();
    void attackSoundsNeverRepeatOverManyCalls();

    void bonusChain_data();
    void bonusChain();
    void ladyLuck_data();
    void ladyLuck();

    void fightRollsOccupiedSlotsAndPresentRows();
    void fightBonusesAreShownBeforeTheirSoundAndKeptPerSide();
    void emptyArmyTotalsItsBonusAlone();
    void totalsStayWithin16Bits();
    void leavingComparesTheTotals_data();
    void leavingComparesTheTotals();

    void casualtyChanceByMargin_data();
    void casualtyChanceByMargin();
    void wonCombatCasualties_data();
    void wonCombatCasualties();
    void casualtyPassesEndWithDiceThatNeverFell();
};

void CombatRulesTest::appearanceChancesByArmyBand_data()
{
    QTest::addColumn<bool>("castle");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("chances"); // at most 3, 4-7, at least 8

    // A chance of 101 is above the top draw of 100, so row 2 is always fielded by an army of 8 or
    // more.
    QTest::newRow("row 2") << false << 2 << QList<int> { 50, 70, 101 };
    QTest::newRow("row 3") << false << 3 << QList<int> { 30, 50, 70 };
    QTest::newRow("row 4") << false << 4 << QList<int> { 20, 30, 40 };
    QTest::newRow("row 5") << false << 5 << QList<int> { 30, 40, 50 };
    QTest::newRow("row 6") << false << 6 << QList<int> { 15, 25, 30 };
    QTest::newRow("row 7") << false << 7 << QList<int> { 10, 15, 20 };
    QTest::newRow("row 8") << false << 8 << QList<int> { 20, 25, 30 };
    QTest::newRow("row 9") << false << 9 << QList<int> { 5, 10, 15 };
    // Castle troops test only rows 4, 7 and 9; the other six rows always appear.
    QTest::newRow("castle row 4") << true << 4 << QList<int> { 40, 60, 80 };
    QTest::newRow("castle row 7") << true << 7 << QList<int> { 30, 50, 70 };
    QTest::newRow("castle row 9") << true << 9 << QList<int> { 20, 40, 50 };
}

void CombatRulesTest::appearanceChancesByArmyBand()
{
    QFETCH(bool, castle);
    QFETCH(int, row);
    QFETCH(QList<int>, chances);
    // Each army size is mapped to its chance band; -1 and 0 fall in the lowest band, and 3/4 and
    // 7/8 check both sides of each band edge.
    const struct {
        int16_t armySize;
        int band;
    } sizes[] = { { -1, 0 }, { 0, 0 }, { 3, 0 }, { 4, 1 }, { 7, 1 }, { 8, 2 }, { 10, 2 } };
    for (const auto& s : sizes) {
        const int chance = castle ? CastleTroopChance(row, s.armySize) : EnemyAppearanceChance(row, s.armySize);
        QCOMPARE(chance, chances[s.band]);
    }
}

void CombatRulesTest::enemiesAppearInNestedGroups_data()
{
    QTest::addColumn<int>("armySize");
    QTest::addColumn<QList<int>>("draws"); // creature draws are all index 1
    QTest::addColumn<QList<int>>("fielded");

    // Row 1 takes only its creature draw. Draw 50 meets row 2's chance of 50, so row 2 is fielded.
    // Draw 31 misses row 3 (30) and skips row 4, 31 misses row 5 (30) and skips rows 6-7, and 21
    // misses row 8 (20) and skips row 9.
    QTest::newRow("a draw equal to the chance fields the row")
        << 2 << QList<int> { 1, 50, 1, 31, 31, 21 } << QList<int> { 1, 2 };
    // Draw 51 misses row 2, so rows 3-4 take no draws. Draw 30 fields row 5, 16 misses row 6 (15)
    // and skips row 7, 20 fields row 8, and 5 fields row 9.
    QTest::newRow("a missed row leaves the rest of its group untested")
        << 2 << QList<int> { 1, 51, 30, 1, 16, 20, 1, 5, 1 } << QList<int> { 1, 5, 8, 9 };
    // Middle-band chances: row 2 70 hit, row 3 50 missed by 51, row 5 40 hit, row 6 25 missed by
    // 26, row 8 25 missed by 26.
    QTest::newRow("army of 4 takes the middle band")
        << 4 << QList<int> { 1, 70, 1, 51, 40, 1, 26, 26 } << QList<int> { 1, 2, 5 };
    QTest::newRow("army of 7 takes the middle band")
        << 7 << QList<int> { 1, 70, 1, 51, 40, 1, 26, 26 } << QList<int> { 1, 2, 5 };
    QTest::newRow("army of 8 always fields row 2")
        << 8 << QList<int> { 1, 100, 1, 70, 1, 41, 51, 31 } << QList<int> { 1, 2, 3 };
    // Seventeen draws are one for row 1's creature plus a chance and a creature draw for each of
    // rows 2-9.
    QTest::newRow("all nine take 17 draws")
        << 10 << QList<int> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // An army of 0 uses the lowest band; draws of 100 miss rows 2, 5 and 8, so each group stops at
    // its first row.
    QTest::newRow("one weak enemy alone")
        << 0 << QList<int> { 1, 100, 100, 100 } << QList<int> { 1 };
}

void CombatRulesTest::enemiesAppearInNestedGroups()
{
    QFETCH(int, armySize);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, fielded);

    GameState state;
    FillWithOldEnemies(state);
    state.ArmySize = int16_t(armySize);
    ScriptedDice dice;
    Script(dice, draws);

    QCOMPARE(Rows(FieldEnemies(state, dice)), fielded);
    QCOMPARE(dice.Remaining(), size_t(0));
    // The code is expected to re-seed once before every draw it takes.
    QCOMPARE(dice.Reseeds(), int(draws.size()));
    QCOMPARE(state.CombatFought, int16_t(0));
    QCOMPARE(state.FinalCombat, int16_t(0));
    // A creature draw of 1 takes the first entry of the row's tier; index 0 is a placeholder
    // because rows start at 1.
    const char* firstOfTier[] = { nullptr, "Bugbear", "Bugbear", "Bugbear", "Bugbear", "Tiger", "Tiger", "Tiger", "Beholder", "Beholder" };
    for (int row = 1; row <= CreatureEntryCount; ++row) {
        const bool present = fielded.contains(row);
        QCOMPARE(state.CreatureName[row], present ? QString::fromLatin1(firstOfTier[row]) : QString());
        if (!present) {
            QCOMPARE(state.CreatureLowPts[row], int16_t(0));
            QCOMPARE(state.CreatureHighPts[row], int16_t(0));
        }
    }
}

void CombatRulesTest::castleTroopsTestRows4To9Apart_data()
{
    QTest::addColumn<int>("armySize");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("fielded");

    // Rows 1-3 take one creature draw each. Draw 41 misses row 4's chance of 40, rows 5-6 take
    // their creature draws, 31 misses row 7 (30), row 8 takes its creature draw, and 21 misses row
    // 9 (20).
    QTest::newRow("all three tests miss: the bare six")
        << 0 << QList<int> { 1, 1, 1, 41, 1, 1, 31, 1, 21 } << QList<int> { 1, 2, 3, 5, 6, 8 };
    QTest::newRow("draws equal to the chances field all nine")
        << 3 << QList<int> { 1, 1, 1, 40, 1, 1, 1, 30, 1, 1, 20, 1 } << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // Missing row 4 does not stop row 7's test: unlike normal fielding, the three castle rows are
    // tested independently.
    QTest::newRow("row 4 missed, row 7 still fielded")
        << 5 << QList<int> { 1, 1, 1, 61, 1, 1, 50, 1, 1, 41 } << QList<int> { 1, 2, 3, 5, 6, 7, 8 };
    // Top band for castles: row 4 is fielded at 80, row 7 misses 70 with 71, and row 9 misses 50
    // with 51.
    QTest::newRow("army of 10: row 9 takes 50")
        << 10 << QList<int> { 1, 1, 1, 80, 1, 1, 1, 71, 1, 51 } << QList<int> { 1, 2, 3, 4, 5, 6, 8 };
}

void CombatRulesTest::castleTroopsTestRows4To9Apart()
{
    QFETCH(int, armySize);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, fielded);

    GameState state;
    FillWithOldEnemies(state);
    state.ArmySize = int16_t(armySize);
    ScriptedDice dice;
    Script(dice, draws);

    QCOMPARE(Rows(FieldCastleTroops(state, dice)), fielded);
    QCOMPARE(dice.Remaining(), size_t(0));
    QCOMPARE(state.CombatFought, int16_t(0));
    // Castle troops mark the combat as final, whereas normal fielding leaves FinalCombat at 0.
    QCOMPARE(state.FinalCombat, int16_t(1));
    for (int row = 1; row <= CreatureEntryCount; ++row)
        QCOMPARE(state.CreatureName[row].isEmpty(), !fielded.contains(row));
}

void CombatRulesTest::filledRowTakesItsTierEntry()
{
    GameState state;
    ScriptedDice dice { 11, 36, 36, 27 };
    FillEnemyRow(state, dice, 2);
    FillEnemyRow(state, dice, 5);
    FillEnemyRow(state, dice, 6);
    FillEnemyRow(state, dice, 9);
    // Each creature draw spans 1 to a count that depends on the row's tier: 32 for row 2, 39 for
    // rows 5 and 6, and 27 for row 9.
    const std::vector<std::pair<int, int>> ranges { { 1, 32 }, { 1, 39 }, { 1, 39 }, { 1, 27 } };
    QCOMPARE(dice.Ranges(), ranges);
    QCOMPARE(state.CreatureName[2], QStringLiteral("Goblin"));
    QCOMPARE(state.CreatureLowPts[2], int16_t(3));
    QCOMPARE(state.CreatureHighPts[2], int16_t(6));
    QCOMPARE(state.CreatureHighPts[5], int16_t(11));
    QCOMPARE(state.CreatureName[6], QStringLiteral("Genie"));
    QCOMPARE(state.CreatureHighPts[6], int16_t(13));
    QCOMPARE(state.CreatureName[9], QStringLiteral("Medusa"));
}

void CombatRulesTest::attackSoundNeverRepeatsTheLast_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("draws"); // the count, then the picks
    QTest::addColumn<QStringList>("played");

    // The first draw, 2, is the count. Pick 4 repeats the last sound and is drawn again twice.
    // Pick 7 gives swrd1. The second pick, 7, repeats that sound, so it is redrawn as 2, which
    // gives attck2.
    QTest::newRow("the last sound is drawn again")
        << 4 << QList<int> { 2, 4, 4, 7, 7, 2 } << QStringList { "swrd1.wav", "attck2.wav" };
    // A last value of 0 blocks no pick, so pick 11 plays at once.
    QTest::newRow("the first sound of a run may be any")
        << 0 << QList<int> { 1, 11 } << QStringList { "impact2.wav" };
    // Only the sound just played is excluded, so 3 may follow 5 even though 3 was the stored last
    // sound.
    QTest::newRow("a sound comes back after one other")
        << 3 << QList<int> { 2, 5, 3 } << QStringList { "impact.wav", "crack.wav" };
}

void CombatRulesTest::attackSoundNeverRepeatsTheLast()
{
    QFETCH(int, last);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, played);

    GameState state;
    state.LastAttackSound = int16_t(last);
    ScriptedDice dice;
    Script(dice, draws);
    RecordingSound sound;
    PlayAttackSounds(state, dice, sound);

    QCOMPARE(sound.Files(), played);
    for (const RecordingSound::Cue& cue : sound.Cues())
        QCOMPARE(cue.Mode, SoundMode::Sync);
    QCOMPARE(dice.Remaining(), size_t(0));
    QCOMPARE(dice.Reseeds(), int(draws.size()));
    // After the run, LastAttackSound holds the cue of the final sound played, which is what lets
    // the next call avoid it.
    QCOMPARE(QString::fromLatin1(SoundCues::File(SoundCues::AttackSound(state.LastAttackSound))), played.last());

    // Dice stuck on the last sound still end the redraws on another one.
    StuckDice stuck(last == 0 ? 1 : last);
    // A last value of 0 is replaced by 1, so the stuck dice always match a real earlier sound.
    state.LastAttackSound = int16_t(last == 0 ? 1 : last);
    sound.Clear();
    PlayAttackSounds(state, stuck, sound);
    QVERIFY(!sound.Cues().empty());
    QVERIFY(sound.Files().first() != QString::fromLatin1(SoundCues::File(SoundCues::AttackSound(last == 0 ? 1 : last))));
}

void CombatRulesTest::attackSoundsNeverRepeatOverManyCalls()
{
    GameState state;
    ClockDice dice;
    RecordingSound sound;
    QSet<QString> heard;
    // Across 2000 calls, each call must play one or two sounds.
    for (int call = 0; call < 2000; ++call) {
        const size_t before = sound.Cues().size();
        PlayAttackSounds(state, dice, sound);
        const size_t count = sound.Cues().size() - before;
        QVERIFY(count == 1 || count == 2);
    }
    const QStringList files = sound.Files();
    // The list spans every call, so this also checks that a call's first sound differs from the
    // previous call's last sound.
    for (qsizetype i = 1; i < files.size(); ++i)
        QVERIFY2(files[i] != files[i - 1], qPrintable(files[i]));
    for (const QString& file : files)
        heard.insert(file);
    // All eleven attack sounds must come up over the run.
    QCOMPARE(heard.size(), 11);
    QCOMPARE(QString::fromLatin1(SoundCues::File(SoundCues::AttackSound(state.LastAttackSound))), files.last());
}

void CombatRulesTest::bonusChain_data()
{
    QTest::addColumn<int>("flags"); // 1 Old Battlefield, 2 Shadow Mountain, 4 Hall of Visions, 8 Sea of Blood
    QTest::addColumn<int>("armyLow"); // 0: Lady Luck
    QTest::addColumn<int>("armyHigh");
    QTest::addColumn<int>("enemyLow");
    QTest::addColumn<int>("enemyHigh");
    QTest::addColumn<int>("flagsAfter");

    QTest::newRow("no flag: luck for both") << 0 << 0 << 0 << 0 << 0 << 0;
    QTest::newRow("Old Battlefield for both, cleared by the enemy") << 1 << 5 << 15 << 5 << 15 << 0;
    QTest::newRow("Shadow Mountain for the army alone") << 2 << 3 << 6 << 0 << 0 << 2;
    QTest::newRow("Hall of Visions for the army alone") << 4 << 7 << 20 << 0 << 0 << 4;
    QTest::newRow("Sea of Blood for both, cleared by the enemy") << 8 << 25 << 50 << 25 << 50 << 0;
    // With both flags set, Old Battlefield takes precedence for both sides and is cleared, while
    // Sea of Blood stays set for a later combat.
    QTest::newRow("Old Battlefield before Sea of Blood") << 9 << 5 << 15 << 5 << 15 << 8;
    QTest::newRow("Shadow Mountain before Hall of Visions") << 6 << 3 << 6 << 0 << 0 << 6;
    // The army takes Hall of Visions; the enemy, which cannot use that flag, takes Sea of Blood
    // and clears it.
    QTest::newRow("Hall of Visions before Sea of Blood") << 12 << 7 << 20 << 25 << 50 << 4;
    QTest::newRow("Shadow Mountain, enemy takes Sea of Blood") << 10 << 3 << 6 << 25 << 50 << 2;
    // The army prefers Old Battlefield to Hall of Visions; the enemy also takes Old Battlefield
    // and clears it, leaving flag 4.
    QTest::newRow("Old Battlefield before Hall of Visions") << 5 << 5 << 15 << 5 << 15 << 4;
}

void CombatRulesTest::bonusChain()
{
    QFETCH(int, flags);
    QFETCH(int, armyLow);
    QFETCH(int, armyHigh);
    QFETCH(int, enemyLow);
    QFETCH(int, enemyHigh);
    QFETCH(int, flagsAfter);

    GameState state;
    state.OldBattlefieldFlag = int16_t((flags & 1) ? 1 : 0);
    state.ShadowMountainFlag = int16_t((flags & 2) ? 1 : 0);
    state.HallOfVisionsFlag = int16_t((flags & 4) ? 1 : 0);
    state.SeaOfBloodFlag = int16_t((flags & 8) ? 1 : 0);
    // A special bonus draws its top value; luck misses with 11.
    ScriptedDice dice { armyLow ? armyHigh : 11, enemyLow ? enemyHigh : 11 };

    const SideBonus army = DrawArmyBonus(state, dice);
    QCOMPARE(army, (SideBonus { int16_t(armyHigh), 0 }));
    const SideBonus enemy = DrawEnemyBonus(state, dice);
    QCOMPARE(enemy, (SideBonus { int16_t(enemyHigh), 0 }));

    // A special bonus draws over its own low-to-high range; without one, the luck chance draws
    // over 1 to 100.
    const std::vector<std::pair<int, int>> ranges {
        armyLow ? std::pair(armyLow, armyHigh) : std::pair(1, 100),
        enemyLow ? std::pair(enemyLow, enemyHigh) : std::pair(1, 100),
    };
    QCOMPARE(dice.Ranges(), ranges);
    // Each side takes exactly one re-seed.
    QCOMPARE(dice.Reseeds(), 2);
    // Packs the flags back into the same bit layout as the flags column.
    const int after = state.OldBattlefieldFlag | (state.ShadowMountainFlag << 1) | (state.HallOfVisionsFlag << 2)
        | (state.SeaOfBloodFlag << 3);
    QCOMPARE(after, flagsAfter);
}

void CombatRulesTest::ladyLuck_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("bonus");

    // A chance draw of 10 or less brings luck, and a second draw then gives the amount.
    QTest::newRow("chance 10 brings luck") << QList<int> { 10, 4 } << 4;
    QTest::newRow("chance 1, top amount") << QList<int> { 1, 5 } << 5;
    QTest::newRow("chance 11 brings none") << QList<int> { 11 } << 0;
}

void CombatRulesTest::ladyLuck()
{
    QFETCH(QList<int>, draws);
    QFETCH(int, bonus);
    // Army and enemy share the same luck rule, so both sides are checked against the same draws.
    for (bool enemySide : { false, true }) {
        GameState state;
        ScriptedDice dice;
        Script(dice, draws);
        const SideBonus luck = enemySide ? DrawEnemyBonus(state, dice) : DrawArmyBonus(state, dice);
        QCOMPARE(luck, (SideBonus { 0, int16_t(bonus) }));
        // The amount takes no re-seed of its own.
        QCOMPARE(dice.Reseeds(), 1);
        if (bonus)
            QCOMPARE(dice.Ranges().back(), std::pair(2, 5));
    }
}

void CombatRulesTest::fightRollsOccupiedSlotsAndPresentRows()
{
    GameState state;
    SetUnit(state, 1, "Tiger", 6, 11);
    SetUnit(state, 2, "Orc", 3, 6);
    SetUnit(state, 4, "Ogre", 7, 12);
    SetEnemy(state, 1, "Goblin", 3, 6);
    SetEnemy(state, 5, "Troll", 6, 11);
    // The old total of 99 is replaced, not added to: 8 + 3 + 12 gives 23.
    state.ArmyTotal = 99;
    // Slot 3 and enemy rows 2-4 and 6-9 are empty and take no draws. Luck draws of 11 and 50 are
    // both above 10, so neither side gets a bonus.
    ScriptedDice dice {
        1, 1, 8, // slot 1: one sound, attck1, rolls 8
        2, 2, 3, 3, // slot 2: two sounds, rolls 3
        1, 5, 12, // slot 4
        11, // no luck
        1, 6, 4, // enemy row 1
        1, 7, 6, // enemy row 5
        50, // no luck
    };
    FightLog log;
    FightCombat(state, dice, log, log);

    const QStringList expected {
        "sync attck1.wav", "army 1: Tiger - 8 cp",
        "sync attck2.wav", "sync crack.wav", "army 2: Orc - 3 cp",
        "sync impact.wav", "army 4: Ogre - 12 cp",
        "army Total: 23",
        "sync swoosh.wav", "enemy 1: Goblin - 4 cp",
        "sync swrd1.wav", "enemy 5: Troll - 6 cp",
        "enemy Total: 10",
    };
    QCOMPARE(log.entries, expected);
    QCOMPARE(state.ArmyTotal, int16_t(23));
    QCOMPARE(state.EnemyTotal, int16_t(10));
    QCOMPARE(state.CombatFought, int16_t(1));
    QCOMPARE(dice.Remaining(), size_t(0));
    // Each row re-seeds before its sounds; the roll itself takes none.
    const std::vector<std::pair<int, int>>& ranges = dice.Ranges();
    // Index 2 is slot 1's roll after its count and pick, over the Tiger's 6-11; index 6 is slot
    // 2's roll after its count and two picks, over the Orc's 3-6.
    QCOMPARE(ranges[2], std::pair(6, 11));
    QCOMPARE(ranges[6], std::pair(3, 6));
}

void CombatRulesTest::fightBonusesAreShownBeforeTheirSoundAndKeptPerSide()
{
    GameState state;
    state.HallOfVisionsFlag = 1;
    state.TempleOfEnlightenmentFlag = 1;
    SetUnit(state, 3, "Tiger", 6, 11);
    SetEnemy(state, 1, "Goblin", 3, 6);
    ScriptedDice dice {
        1, 1, 10, // slot 3
        12, // Hall of Visions: 12
        1, 2, 5, // enemy row 1
        10, 3, // Lady Luck: 3
    };
    FightLog log;
    FightCombat(state, dice, log, log);

    // A bonus caption is shown before its cmlsnd cue. The temple mark comes only on the army side
    // and adds 2: 10 + 12 + 2 = 24, while the enemy totals 5 + 3 = 8.
    const QStringList expected {
        "sync attck1.wav", "army 3: Tiger - 10 cp",
        "army bonus: Special Bonus: + 12", "sync cmlsnd.wav",
        "temple mark", "army Total: 24",
        "sync attck2.wav", "enemy 1: Goblin - 5 cp",
        "enemy bonus: Lady Luck! + 3 Bonus", "sync cmlsnd.wav",
        "enemy Total: 8",
    };
    QCOMPARE(log.entries, expected);
    // Neither army-only flag is used up by the combat.
    QCOMPARE(state.HallOfVisionsFlag, int16_t(1));
    QCOMPARE(state.TempleOfEnlightenmentFlag, int16_t(1));
}

void CombatRulesTest::emptyArmyTotalsItsBonusAlone()
{
    GameState state;
    // Row 1 is rolled whatever it holds; the absent rows 2-9 are skipped.
    ScriptedDice dice { 50, 1, 3, 0, 50 };
    FightLog log;
    FightCombat(state, dice, log, log);
    // The army total of 0 is shown without any rows. Enemy row 1 shows the default empty name and
    // a roll of 0.
    const QStringList expected { "army Total: 0", "sync crack.wav", "enemy 1:  - 0 cp", "enemy Total: 0" };
    QCOMPARE(log.entries, expected);

    state.TempleOfEnlightenmentFlag = 1;
    state.SeaOfBloodFlag = 1;
    // Draw 40 is the army's Sea of Blood bonus, and the temple brings the total to 42. The enemy's
    // later draw of 50 lies within Sea of Blood's 25-50 range.
    dice.Push({ 40, 1, 4, 0, 50 });
    log.entries.clear();
    FightCombat(state, dice, log, log);
    QCOMPARE(state.ArmyTotal, int16_t(42));
    QCOMPARE(log.entries.mid(0, 4), (QStringList { "army bonus: Special Bonus: + 40", "sync cmlsnd.wav", "temple mark", "army Total: 42" }));
    // Sea of Blood is gone once both sides have drawn, just as in the bonus chain.
    QCOMPARE(state.SeaOfBloodFlag, int16_t(0));
}

void CombatRulesTest::totalsStayWithin16Bits()
{
    GameState state;
    for (int slot = 1; slot <= ArmySlotCount; ++slot)
        SetUnit(state, slot, "Titan", 30000, 30000);
    state.TempleOfEnlightenmentFlag = 1;
    ScriptedDice dice;
    for (int slot = 1; slot <= ArmySlotCount; ++slot)
        dice.Push({ 1, 1 + slot % 2, 30000 });
    // Luck draws of 100 miss for both sides; enemy row 1 plays cue 3, which differs from both army
    // picks, and rolls 0.
    dice.Push({ 100, 1, 3, 0, 100 });
    FightLog log;
    FightCombat(state, dice, log, log);
    // The sum of all slots plus the temple's 2 is far above the int16_t limit, so the total is
    // held at 32767.
    QCOMPARE(state.ArmyTotal, int16_t(32767));
    QVERIFY(log.entries.contains(QStringLiteral("army Total: 32767")));
    // The held total still beats the enemy's 0.
    QCOMPARE(LeaveCombat(state), CombatOutcome::WonCombat);
}

void CombatRulesTest::leavingComparesTheTotals_data()
{
    QTest::addColumn<int>("army");
    QTest::addColumn<int>("enemy");
    QTest::addColumn<int>("finalCombat");
    QTest::addColumn<CombatOutcome>("outcome");

    // A tie is a stalemate whether or not the combat is final.
    QTest::newRow("tie") << 10 << 10 << 0 << CombatOutcome::Stalemate;
    QTest::newRow("tie in the final combat stays final") << 10 << 10 << 1 << CombatOutcome::Stalemate;
    QTest::newRow("lower army total") << 9 << 10 << 0 << CombatOutcome::Defeat;
    QTest::newRow("lost final combat") << 9 << 10 << 1 << CombatOutcome::Defeat;
    QTest::newRow("higher army total") << 11 << 10 << 0 << CombatOutcome::WonCombat;
    QTest::newRow("won final combat") << 11 << 10 << 1 << CombatOutcome::FinalVictory;
}

void CombatRulesTest::leavingComparesTheTotals()
{
    QFETCH(int, army);
    QFETCH(int, enemy);
    QFETCH(int, finalCombat);
    QFETCH(CombatOutcome, outcome);
    GameState state;
    state.ArmyTotal = int16_t(army);
    state.EnemyTotal = int16_t(enemy);
    state.FinalCombat = int16_t(finalCombat);
    state.CombatFought = 1;
    // Only a win in the final combat becomes FinalVictory; leaving clears CombatFought but keeps
    // FinalCombat and both totals.
    QCOMPARE(LeaveCombat(state), outcome);
    QCOMPARE(state.CombatFought, int16_t(0));
    QCOMPARE(state.FinalCombat, int16_t(finalCombat));
    QCOMPARE(state.ArmyTotal, int16_t(army));
}

void CombatRulesTest::casualtyChanceByMargin_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("chance");
    // Pairs on each side of the band edges: 90 up to 4, 70 up to 10, 50 up to 20, and 30 from 21
    // on.
    const std::pair<int, int> bands[] = { { 1, 90 }, { 4, 90 }, { 5, 70 }, { 10, 70 }, { 11, 50 }, { 19, 50 },
        { 20, 50 }, { 21, 30 }, { 452, 30 } };
    for (auto [margin, chance] : bands)
        QTest::addRow("margin %d", margin) << margin << chance;
}

void CombatRulesTest::casualtyChanceByMargin()
{
    QFETCH(int, margin);
    QFETCH(int, chance);
    QCOMPARE(CasualtyChance(margin), chance);
}

void CombatRulesTest::wonCombatCasualties_data()
{
    QTest::addColumn<QStringList>("army"); // by slot, "" free
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("lostTears");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<int>>("fallen");
    QTest::addColumn<bool>("casualties");

    // Ten draws of 100 make one full pass in which nobody falls; every slot takes a draw in each
    // pass, occupied or not.
    const QList<int> spared(10, 100);
    // The chance draw must be below the chance, so 70 against 70 starts no casualty pass.
    QTest::newRow("chance draw equal to the chance: none")
        << QStringList { "Tiger", "Orc" } << 5 << 0 << QList<int> { 70 } << QList<int> {} << false;
    // 69 is below 70, so a pass begins. Slot draws below 20 kill the unit, so 19 fells slot 1 and
    // 20 spares slot 2; the other eight slots draw 100.
    QTest::newRow("one below: slot draw 19 falls, 20 spares")
        << QStringList { "Tiger", "Orc" } << 5 << 0 << (QList<int> { 69, 19, 20 } + spared.mid(0, 8)) << QList<int> { 1 } << true;
    QTest::newRow("margin 4 takes 90")
        << QStringList { "Tiger" } << 4 << 0 << (QList<int> { 89, 1 } + spared.mid(0, 9)) << QList<int> { 1 } << true;
    QTest::newRow("margin 10 takes 70")
        << QStringList { "Tiger" } << 10 << 0 << QList<int> { 70 } << QList<int> {} << false;
    QTest::newRow("margin 20 takes 50")
        << QStringList { "Tiger" } << 20 << 0 << (QList<int> { 49, 1 } + spared.mid(0, 9)) << QList<int> { 1 } << true;
    QTest::newRow("margin 20 spared at 50")
        << QStringList { "Tiger" } << 20 << 0 << QList<int> { 50 } << QList<int> {} << false;
    QTest::newRow("margin 21 takes 30")
        << QStringList { "Tiger" } << 21 << 0 << QList<int> { 30 } << QList<int> {} << false;
    // Draw 1 is below 30, but the first pass of 100s fells nobody, so a second pass runs with no
    // new chance draw. In it, slot 2 falls on 19 and slot 7 on 5, while free slots 1 and 3-6 draw
    // 1 and stay empty.
    QTest::newRow("passes repeat until a unit falls; free slots never fall")
        << QStringList { "", "Orc", "", "", "", "", "Ogre" } << 30 << 0
        << (QList<int> { 1 } + spared + QList<int> { 1, 19, 1, 1, 1, 1, 5, 100, 100, 100 }) << QList<int> { 2, 7 } << true;
    // Margin 2 gives a chance of 90, and draw 1 is below it, but an empty army takes no slot draws
    // at all.
    QTest::newRow("empty army won on bonuses: none, gold still paid")
        << QStringList {} << 2 << 1 << QList<int> { 1 } << QList<int> {} << false;
    QTest::newRow("gold paid with casualties too")
        << QStringList { "Tiger" } << 2 << 1 << (QList<int> { 1, 1 } + spared.mid(0, 9)) << QList<int> { 1 } << true;
}

void CombatRulesTest::wonCombatCasualties()
{
    QFETCH(QStringList, army);
    QFETCH(int, margin);
    QFETCH(int, lostTears);
    QFETCH(QList<int>, draws);
    QFETCH(QList<int>, fallen);
    QFETCH(bool, casualties);

    GameState state;
    for (qsizetype i = 0; i < army.size(); ++i)
        if (!army[i].isEmpty())
            SetUnit(state, int(i) + 1, qPrintable(army[i]), 3, 6);
    // The margin is ArmyTotal minus EnemyTotal, which is always 10 here.
    state.ArmyTotal = int16_t(margin + 10);
    state.EnemyTotal = 10;
    state.TempleOfLostTearsFlag = int16_t(lostTears);
    state.Treasury = 100;
    state.GoldThisTurn = 7;
    const int16_t sizeBefore = state.ArmySize;
    ScriptedDice dice;
    Script(dice, draws);

    const WonCombatReport report = SettleWonCombat(state, dice);
    QCOMPARE(dice.Remaining(), size_t(0));
    QCOMPARE(report.Casualties, casualties);
    // The Temple of Lost Tears adds 3 to the treasury (100 becomes 103), with or without
    // casualties; GoldThisTurn is left unchanged.
    QCOMPARE(state.Treasury, lostTears ? 103 : 100);
    QCOMPARE(state.GoldThisTurn, 7);
    QCOMPARE(int(state.ArmySize), sizeBefore - int(fallen.size()));
    // ArmySize must shrink by exactly the number of fallen units and still match a fresh count of
    // the slots.
    QCOMPARE(int(state.ArmySize), CountOccupiedSlots(state));
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        const QString before = slot <= army.size() ? army[slot - 1] : QString();
        if (fallen.contains(slot)) {
            // The report keeps the name of each fallen unit by slot, and its slot is emptied to a
            // blank name and zero points.
            QCOMPARE(report.Fallen[slot], before);
            QCOMPARE(state.ArmyUnitName[slot], QString());
            QCOMPARE(state.ArmyUnitLowPts[slot], int16_t(0));
            QCOMPARE(state.ArmyUnitHighPts[slot], int16_t(0));
        } else {
            QCOMPARE(report.Fallen[slot], QString());
            QCOMPARE(state.ArmyUnitName[slot], before);
        }
    }
}

void CombatRulesTest::casualtyPassesEndWithDiceThatNeverFell()
{
    GameState state;
    SetUnit(state, 1, "Tiger", 6, 11);
    state.ArmyTotal = 15;
    state.EnemyTotal = 10;
    // 50 is below the chance of 70 but never below 20.
    StuckDice dice(50);
    // Margin 5 gives a chance of 70, and the casualty passes still end although no unit falls; the
    // report shows no casualties and the army keeps its one unit.
    const WonCombatReport report = SettleWonCombat(state, dice);
    QVERIFY(!report.Casualties);
    QCOMPARE(state.ArmySize, int16_t(1));
}

QTEST_GUILESS_MAIN(CombatRulesTest)
#include "CombatRulesTest.moc"
