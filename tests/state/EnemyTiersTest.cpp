// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/EnemyTiers.h"

#include <QTest>

// Enemy rows 1 to 4 draw the weak tier, 5 to 7 the medium tier, and 8 and 9 the strong tier, as
// the cases below use them.
class EnemyTiersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tiersHoldTheirCreaturesInTableOrder();
    void entryForRow_data();
    void entryForRow();
    void drawsPastATierTakeItsNearestEntry();
};

// Together the tier sizes are 98, the table's 99 rows without the Hobgoblin.
void EnemyTiersTest::tiersHoldTheirCreaturesInTableOrder()
{
    QCOMPARE(EnemyTiers::WeakEnemies().size(), size_t(32));
    QCOMPARE(EnemyTiers::MediumEnemies().size(), size_t(39));
    QCOMPARE(EnemyTiers::StrongEnemies().size(), size_t(27));

    const struct {
        int firstRow;
        EnemyTier tier;
    } rowsOfTier[] = { { 1, EnemyTier::Weak }, { 5, EnemyTier::Medium }, { 8, EnemyTier::Strong } };
    int seen = 0;
    for (const auto& t : rowsOfTier) {
        QCOMPARE(EnemyTiers::TierOfRow(t.firstRow), t.tier);
        // TierRows gives the creature table rows of a tier in table order; TierSize must agree
        // with its length.
        const std::span<const int> rows = CreatureTable::TierRows(t.tier);
        QCOMPARE(EnemyTiers::TierSize(t.tier), int(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i > 0)
                QVERIFY(rows[i] > rows[i - 1]);
            const CreatureRow& creature = CreatureTable::Row(rows[i]);
            QVERIFY(QByteArray(creature.Name) != "Hobgoblin");
            // Row 5 draws every medium creature with the table's own range.
            const EnemyEntry entry = EnemyTiers::EntryForRow(t.firstRow, int(i) + 1);
            QCOMPARE(QByteArray(entry.Name), QByteArray(creature.Name));
            QCOMPARE(entry.LowPts, creature.LowPts);
            QCOMPARE(entry.HighPts, creature.HighPts);
            ++seen;
        }
    }
    // Every creature but the Hobgoblin is an enemy of exactly one tier.
    QCOMPARE(seen, CreatureTable::RowCount - 1);
}

void EnemyTiersTest::entryForRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // Each case is an enemy row, a 1-based index within that row's tier, and the entry expected.
    QTest::newRow("weak first") << 1 << 1 << "Bugbear" << 5 << 9;
    QTest::newRow("weak 25") << 3 << 25 << "Apprentice Wizard" << 4 << 8;
    QTest::newRow("weak last") << 4 << 32 << "Viper" << 4 << 7;
    QTest::newRow("medium first") << 5 << 1 << "Tiger" << 6 << 11;
    // The same Genie has HighPts 11 in row 5 but 13 in rows 6 and 7; only its high end changes.
    QTest::newRow("Genie in row 5") << 5 << 36 << "Genie" << 6 << 11;
    QTest::newRow("Genie in row 6") << 6 << 36 << "Genie" << 6 << 13;
    QTest::newRow("Genie in row 7") << 7 << 36 << "Genie" << 6 << 13;
    QTest::newRow("medium last in row 7") << 7 << 39 << "Giant Wasp" << 5 << 10;
    QTest::newRow("strong 8") << 8 << 8 << "Ancient Dragon" << 21 << 40;
    QTest::newRow("strong last") << 9 << 27 << "Medusa" << 9 << 14;
}

void EnemyTiersTest::entryForRow()
{
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, low);
    QFETCH(int, high);
    const EnemyEntry entry = EnemyTiers::EntryForRow(row, index);
    QCOMPARE(QString::fromLatin1(entry.Name), name);
    QCOMPARE(int(entry.LowPts), low);
    QCOMPARE(int(entry.HighPts), high);
}

// Indexes out of range clamp to the tier's ends: 0 gives the first weak entry, and 33 in a
// 32-entry tier or 1000 in the strong tier give the last entry.
void EnemyTiersTest::drawsPastATierTakeItsNearestEntry()
{
    QCOMPARE(QByteArray(EnemyTiers::EntryForRow(1, 0).Name), QByteArray("Bugbear"));
    QCOMPARE(QByteArray(EnemyTiers::EntryForRow(2, 33).Name), QByteArray("Viper"));
    QCOMPARE(QByteArray(EnemyTiers::EntryForRow(9, 1000).Name), QByteArray("Medusa"));
}

QTEST_GUILESS_MAIN(EnemyTiersTest)
#include "EnemyTiersTest.moc"
