// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/SquareTurn.h"
#include "state/GameState.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <QSet>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace {
// The terrains whose exploring changes the record, and the one field each
// sets, written out here rather than taken from the catalogue.
struct ExpectedEffect {
    // Matched against each catalogue row's Key with qstrcmp, so it must equal the catalogue key
    // exactly, including case and spacing.
    const char* Key;
    // A plain function pointer, so the captureless lambdas below convert to it and the table can
    // stay constexpr; it writes the one field the terrain's exploring should set into the expected
    // record.
    void (*Set)(GameState&);
};
// Nine entries, the same count effectsWriteTheirValueWhateverWasThere checks in the catalogue. An
// entry's index is what exploreEffects_data passes as its effect column. The Sea of the Tranquil
// Heart writes 2 where the others write 1.
constexpr ExpectedEffect ExpectedEffects[] = {
    { "Old Battlefield", [](GameState& s) { s.OldBattlefieldFlag = 1; } },
    { "Shadow Mountain", [](GameState& s) { s.ShadowMountainFlag = 1; } },
    { "Hall of Visions", [](GameState& s) { s.HallOfVisionsFlag = 1; } },
    { "Temple of Enlightenment", [](GameState& s) { s.TempleOfEnlightenmentFlag = 1; } },
    { "Castle of Souls", [](GameState& s) { s.CastleOfSoulsFlag = 1; } },
    { "Temple of Lost Tears", [](GameState& s) { s.TempleOfLostTearsFlag = 1; } },
    { "Sea of the Tranquil Heart", [](GameState& s) { s.TranquilHeartState = 2; } },
    { "Sea of Blood", [](GameState& s) { s.SeaOfBloodFlag = 1; } },
    { "Circle of Stone", [](GameState& s) { s.CircleOfStoneFlag = 1; } },
};

// The terrain fields that differ between two records, by name, for a
// failure's message.
QString Differences(const GameState& a, const GameState& b)
{
    // Each entry pairs a field's name with a pointer to that member; every field listed must be
    // int16_t for the pointer type to fit.
    const struct {
        const char* Name;
        int16_t GameState::*Field;
    } fields[] = {
        { "OldBattlefieldFlag", &GameState::OldBattlefieldFlag },
        { "ShadowMountainFlag", &GameState::ShadowMountainFlag },
        { "HallOfVisionsFlag", &GameState::HallOfVisionsFlag },
        { "TempleOfEnlightenmentFlag", &GameState::TempleOfEnlightenmentFlag },
        { "CastleOfSoulsFlag", &GameState::CastleOfSoulsFlag },
        { "TempleOfLostTearsFlag", &GameState::TempleOfLostTearsFlag },
        { "TranquilHeartState", &GameState::TranquilHeartState },
        { "SeaOfBloodFlag", &GameState::SeaOfBloodFlag },
        { "CircleOfStoneFlag", &GameState::CircleOfStoneFlag },
    };
    // Work copies: the listed fields are zeroed in both, so the whole-record comparison afterwards
    // sees only the fields not named here.
    QStringList differ;
    GameState left = a, right = b;
    // For example, if a has OldBattlefieldFlag 1 and b has 0, the message is "OldBattlefieldFlag
    // 1, expected 0".
    for (const auto& field : fields) {
        if (a.*field.Field != b.*field.Field)
            differ << QStringLiteral("%1 %2, expected %3").arg(field.Name).arg(a.*field.Field).arg(b.*field.Field);
        // Zeroing the field in both copies keeps a difference already reported here from also
        // counting as "another field".
        left.*field.Field = right.*field.Field = 0;
    }
    // Uses GameState's own inequality, so any unlisted field that differs is reported without
    // being named.
    if (left != right)
        differ << QStringLiteral("another field");
    // Empty when the records agree in every field.
    return differ.join(QStringLiteral("; "));
}
}

class CatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Slots are numbered from 1, and 0 from LowestFreeSlot means the army is full. After slots 4
    // and 7 are cleared, the lowest gap is 4 even though 7 is also free, and the count of 8
    // expects ten slots in all.
    void lowestFreeSlotSkipsGapsAndReportsFull()
    {
        GameState state;
        for (int i = 1; i <= ArmySlotCount; ++i)
            state.ArmyUnitName[i] = QStringLiteral("Imp");
        QCOMPARE(LowestFreeSlot(state), 0);
        state.ArmyUnitName[4].clear();
        state.ArmyUnitName[7].clear();
        QCOMPARE(LowestFreeSlot(state), 4);
        QCOMPARE(CountOccupiedSlots(state), 8);
    }

    void goldSaturatesInsteadOfWrapping()
    {
        // 2147483600 + 100 would pass the int32 maximum of 2147483647, so the sum stops there
        // instead of wrapping negative.
        QCOMPARE(SaturatingAdd(2147483600, 100), 2147483647);
        // 32767 + 1 gives 32768, so the limit is the 32-bit one, not the 16-bit one.
        QCOMPARE(SaturatingAdd(32767, 1), 32768);
    }

    // Walks the common, uncommon and rare tables by their 1-based indexes. It checks that every
    // key resolves through Find to a row of the table's own class and that no key repeats across
    // tables.
    void classTablesHoldEachTerrainOnce()
    {
        QSet<QString> seen;
        const struct {
            TerrainClass cls;
            int count;
            const char* (*table)(int);
        } tables[] = {
            { TerrainClass::Common, TerrainCatalogue::CommonCount, TerrainCatalogue::CommonTerrains },
            { TerrainClass::Uncommon, TerrainCatalogue::UncommonCount, TerrainCatalogue::UncommonTerrains },
            { TerrainClass::Rare, TerrainCatalogue::RareCount, TerrainCatalogue::RareTerrains },
        };
        for (const auto& t : tables)
            for (int v = 1; v <= t.count; ++v) {
                // Table functions take indexes from 1 to their count.
                const QString key = QString::fromLatin1(t.table(v));
                const TerrainRow* row = TerrainCatalogue::Find(key);
                QVERIFY2(row, qPrintable(key));
                QCOMPARE(row->Class, t.cls);
                QVERIFY(!seen.contains(key));
                seen.insert(key);
            }
        // 51 distinct keys across the three tables; the castle is in none of them, and its own row
        // brings the catalogue to 52.
        QCOMPARE(seen.size(), 51);
        QVERIFY(!seen.contains(QString::fromLatin1(CastleKey)));
        QCOMPARE(TerrainCatalogue::Rows().size(), size_t(52));
    }

    // The shown name can differ from the key, as Grassland does. The sound comes from the row's
    // class, not from the row, and the castle's class has none, so its column is empty.
    void lookupsByKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("picture");
        QTest::newRow("first common") << "Desert" << "Desert" << "cmlsnd.wav" << "desert.jpg";
        QTest::newRow("Grassland shows Grasslands") << "Grassland" << "Grasslands" << "cmlsnd.wav" << "grsslnd.jpg";
        QTest::newRow("uncommon") << "Rocky Island" << "Rocky Island" << "unclsnd.wav" << "rokisle.jpg";
        QTest::newRow("rare") << "Cavern of Echoes" << "Cavern of Echoes" << "rarelsnd.wav" << "caveeco.jpg";
        QTest::newRow("castle has no sound") << "Castle!" << "Castle!" << "" << "castle.jpg";
    }
    void lookupsByKey()
    {
        QFETCH(QString, key);
        const TerrainRow* row = TerrainCatalogue::Find(key);
        QVERIFY(row);
        QTEST(QString::fromLatin1(row->ShownName), "shown");
        const std::optional<SoundCue> sound = TerrainCatalogue::RaritySound(row->Class);
        // A class with no sound cue gives a null QString, which compares equal to the empty
        // column.
        QTEST(sound ? QString::fromLatin1(SoundCues::File(*sound)) : QString(), "sound");
        QTEST(QString::fromLatin1(row->PictureFile), "picture");
    }

    // Find takes only the exact key: a shown name used as a key, wrong case, a trailing blank, the
    // castle key without its "!", and the empty string all find nothing.
    void keysMatchExactly()
    {
        for (const char* near : { "Grasslands", "desert", "Desert ", "Castle", "" })
            QVERIFY2(!TerrainCatalogue::Find(QString::fromLatin1(near)), near);
    }

    // Exploring a square leaves the whole record as a fresh one with only
    // the terrain's own field set; every other terrain leaves it as it was.
    void exploreEffects_data()
    {
        // Holds an index into ExpectedEffects, or -1 for terrains that change nothing.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("effect"); // entry of ExpectedEffects; -1 for none
        // One row for each expected effect, named by its key.
        for (size_t i = 0; i < std::size(ExpectedEffects); ++i)
            QTest::newRow(ExpectedEffects[i].Key) << QString::fromLatin1(ExpectedEffects[i].Key) << int(i);
        // Every catalogue row not in ExpectedEffects, the castle included, gets a "none" row, so
        // each catalogue key is tried exactly once.
        for (const TerrainRow& row : TerrainCatalogue::Rows())
            if (std::ranges::none_of(ExpectedEffects, [&](const ExpectedEffect& e) { return qstrcmp(e.Key, row.Key) == 0; }))
                QTest::addRow("%s, none", row.Key) << QString::fromLatin1(row.Key) << -1;
    }
    // Square 7 holds the terrain under test. The expected record is a copy taken before the call,
    // with only the terrain's own field set, so any other change made by RecordExploreEffect
    // fails. Differences then names the fields that disagree.
    void exploreEffects()
    {
        QFETCH(QString, key);
        QFETCH(int, effect);
        // Catches a misspelled key in ExpectedEffects, which would otherwise run as a terrain with
        // no effect.
        QVERIFY(TerrainCatalogue::Find(key));
        GameState explored;
        explored.SquareTerrain[7] = key;
        // The copy is taken after SquareTerrain is set, so that field is the same on both sides.
        GameState expected = explored;
        if (effect >= 0)
            ExpectedEffects[effect].Set(expected);
        RecordExploreEffect(explored, 7);
        QVERIFY2(explored == expected, qPrintable(Differences(explored, expected)));
    }

    // Starting TranquilHeartState at 1 shows that the effect writes 2 outright, rather than adding
    // to the old value or keeping it.
    void effectsWriteTheirValueWhateverWasThere()
    {
        GameState state;
        state.TranquilHeartState = 1;
        TerrainCatalogue::ApplyExploreEffect(state, ExploreEffect::TranquilHeartState);
        QCOMPARE(state.TranquilHeartState, int16_t(2));
        // Counts the catalogue rows whose effect is not None; the count must match the nine
        // entries of ExpectedEffects.
        int effects = 0;
        for (const TerrainRow& row : TerrainCatalogue::Rows())
            effects += row.Effect != ExploreEffect::None;
        QCOMPARE(effects, 9);
    }

    // The caption depends on the position it is drawn at. The temple gains "Bonus" at position 3.
    // Stormwind Mountain loses the blank after its comma at position 2, but keeps it at position
    // 1. The desert's plain caption is the same at position 2.
    void positionTwoCaptions()
    {
        const TerrainRow* temple = TerrainCatalogue::Find(QStringLiteral("Temple of Enlightenment"));
        const TerrainRow* storm = TerrainCatalogue::Find(QStringLiteral("Stormwind Mountain"));
        const TerrainRow* desert = TerrainCatalogue::Find(QStringLiteral("Desert"));
        QCOMPARE(QString::fromLatin1(TerrainCatalogue::YieldCaptionAt(*temple, 2)), QStringLiteral("2-4 Gold+2PrmCm"));
        QCOMPARE(QString::fromLatin1(TerrainCatalogue::YieldCaptionAt(*temple, 3)), QStringLiteral("2-4 Gold+2PrmCmBonus"));
        QCOMPARE(QString::fromLatin1(TerrainCatalogue::YieldCaptionAt(*storm, 2)), QStringLiteral("1-6 Gold,if6NoGldNT"));
        QCOMPARE(QString::fromLatin1(TerrainCatalogue::YieldCaptionAt(*storm, 1)), QStringLiteral("1-6 Gold, if6NoGldNT"));
        QCOMPARE(QString::fromLatin1(TerrainCatalogue::YieldCaptionAt(*desert, 2)), QStringLiteral("1 Gold"));
    }
};

QTEST_GUILESS_MAIN(CatalogueTest)
#include "CatalogueTest.moc"
