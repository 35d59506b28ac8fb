// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/CreatureTable.h"

#include <QSet>
#include <QTest>

// Slots are declared here and defined below; the _data slots supply the rows that their namesakes
// fetch.
class CreatureTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsHoldTheirValues_data();
    void rowsHoldTheirValues();
    void rowsKeepTheTableInvariants();
    void eightRowsCostAtMostTen();
    void tiersListTheirRowsInOrder_data();
    void tiersListTheirRowsInOrder();
};

// Row numbers run from 1 to 99. The index column is the creature's 1-based place within its tier,
// and 0 for a creature in no tier.
void CreatureTableTest::rowsHoldTheirValues_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("cost");
    QTest::addColumn<int>("tier");
    QTest::addColumn<int>("index");

    // Tiers are stored as int, because the data columns are int.
    const int weak = int(EnemyTier::Weak), medium = int(EnemyTier::Medium), strong = int(EnemyTier::Strong);
    QTest::newRow("first") << 1 << "Beholder" << "eye.gif" << 18 << 32 << 150 << strong << 1;
    QTest::newRow("dearest and widest") << 16 << "Ancient Dragon" << "dragon.gif" << 21 << 40 << 200 << strong << 8;
    QTest::newRow("shared elf picture") << 22 << "Dark Elf" << "elf.gif" << 5 << 10 << 30 << medium << 6;
    // The one creature with tier None, and so with tier index 0.
    QTest::newRow("never an enemy") << 32 << "Hobgoblin" << "orcgob.gif" << 4 << 8 << 20 << int(EnemyTier::None) << 0;
    QTest::newRow("cheapest 39") << 39 << "Kobold" << "orcgob.gif" << 2 << 5 << 5 << weak << 14;
    QTest::newRow("cheapest 55") << 55 << "Skeleton" << "skel.gif" << 2 << 5 << 5 << weak << 19;
    QTest::newRow("cheapest 80") << 80 << "Pixie" << "pixie.gif" << 2 << 5 << 5 << weak << 26;
    QTest::newRow("last strong") << 96 << "Medusa" << "medusa.gif" << 9 << 14 << 65 << strong << 27;
    QTest::newRow("last weak") << 98 << "Viper" << "viper.gif" << 4 << 7 << 15 << weak << 32;
    QTest::newRow("last") << 99 << "Giant Wasp" << "wasp.gif" << 5 << 10 << 35 << medium << 39;
}

// CreatureTable::Row takes a 1-based row number and returns a reference into the table.
void CreatureTableTest::rowsHoldTheirValues()
{
    QFETCH(int, row);
    const CreatureRow& r = CreatureTable::Row(row);
    QTEST(QString::fromLatin1(r.Name), "name");
    QTEST(QString::fromLatin1(r.PictureFile), "picture");
    QTEST(int(r.LowPts), "low");
    QTEST(int(r.HighPts), "high");
    QTEST(int(r.GoldCost), "cost");
    QTEST(int(r.Tier), "tier");
    QTEST(r.TierIndex, "index");
}

// Checks every row: names are unique and 3 to 18 characters long, LowPts is strictly below
// HighPts, and GoldCost is a multiple of 5 between 5 and 200.
void CreatureTableTest::rowsKeepTheTableInvariants()
{
    QCOMPARE(int(CreatureTable::Rows().size()), 99);
    QSet<QString> names;
    for (const CreatureRow& r : CreatureTable::Rows()) {
        const QString name = QString::fromLatin1(r.Name);
        QVERIFY2(!names.contains(name), r.Name);
        names.insert(name);
        QVERIFY2(name.size() >= 3 && name.size() <= 18, r.Name);
        QVERIFY2(r.LowPts < r.HighPts, r.Name);
        QVERIFY2(r.GoldCost >= 5 && r.GoldCost <= 200 && r.GoldCost % 5 == 0, r.Name);
    }
    // Fewer pictures than rows, because several creatures share one file (Hobgoblin and Kobold
    // both use orcgob.gif).
    QCOMPARE(CreatureTable::PictureFiles().size(), 57);
}

// Rows are visited in order, so the list is ascending; it includes the three cost-5 rows of
// rowsHoldTheirValues.
void CreatureTableTest::eightRowsCostAtMostTen()
{
    QList<int> cheap;
    for (int row = 1; row <= CreatureTable::RowCount; ++row)
        if (CreatureTable::Row(row).GoldCost <= 10)
            cheap << row;
    QCOMPARE(cheap, (QList<int> { 9, 20, 30, 39, 48, 55, 67, 80 }));
}

// 32 + 39 + 27 = 98, one short of the 99 rows, because the Hobgoblin is in no tier.
void CreatureTableTest::tiersListTheirRowsInOrder_data()
{
    QTest::addColumn<int>("tier");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("weak") << int(EnemyTier::Weak) << 32 << 3 << 98;
    QTest::newRow("medium") << int(EnemyTier::Medium) << 39 << 2 << 99;
    QTest::newRow("strong") << int(EnemyTier::Strong) << 27 << 1 << 96;
}

// front() and back() need a non-empty list; the data gives each tier a nonzero size.
void CreatureTableTest::tiersListTheirRowsInOrder()
{
    QFETCH(int, tier);
    const auto rows = CreatureTable::TierRows(EnemyTier(tier));
    QTEST(int(rows.size()), "size");
    QTEST(rows.front(), "first");
    QTEST(rows.back(), "last");
    for (size_t i = 0; i < rows.size(); ++i) {
        const CreatureRow& r = CreatureTable::Row(rows[i]);
        QCOMPARE(int(r.Tier), tier);
        // TierIndex is 1 + the row's position in the tier's list, so it runs 1..size without gaps.
        QCOMPARE(r.TierIndex, int(i) + 1);
        // Rows within a tier must be strictly ascending, that is, in table order.
        if (i > 0)
            QVERIFY(rows[i - 1] < rows[i]);
    }
}

// No QCoreApplication is created, since these checks only read static tables.
QTEST_APPLESS_MAIN(CreatureTableTest)
#include "CreatureTableTest.moc"
