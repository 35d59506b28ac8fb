// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GameState.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <QSet>
#include <QTest>

class CatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordStartsEmpty()
    {
        const GameState state;
        for (int k = 1; k <= SquareCount; ++k) {
            QCOMPARE(state.SquareTerrain[k], QString());
            QCOMPARE(state.SquareOwned[k], int16_t(0));
        }
        QCOMPARE(CountOccupiedSlots(state), 0);
        QCOMPARE(LowestFreeSlot(state), 1);
        QCOMPARE(state.Treasury, 0);
        QCOMPARE(state.CalmTurns, int16_t(0));
    }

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
        QCOMPARE(SaturatingAdd(2147483600, 100), 2147483647);
        QCOMPARE(SaturatingAdd(32767, 1), 32768);
    }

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
                const QString key = QString::fromLatin1(t.table(v));
                const TerrainRow* row = TerrainCatalogue::Find(key);
                QVERIFY2(row, qPrintable(key));
                QCOMPARE(row->Class, t.cls);
                QVERIFY(!seen.contains(key));
                seen.insert(key);
            }
        QCOMPARE(seen.size(), 51);
        QVERIFY(!seen.contains(QString::fromLatin1(CastleKey)));
        QCOMPARE(TerrainCatalogue::Rows().size(), size_t(52));
    }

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
        QTEST(sound ? QString::fromLatin1(SoundCues::File(*sound)) : QString(), "sound");
        QTEST(QString::fromLatin1(row->PictureFile), "picture");
    }

    void keysMatchExactly()
    {
        for (const char* near : { "Grasslands", "desert", "Desert ", "Castle", "" })
            QVERIFY2(!TerrainCatalogue::Find(QString::fromLatin1(near)), near);
    }

    void exploreEffects_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("changedFields");
        QTest::newRow("Circle of Stone") << "Circle of Stone" << 1;
        QTest::newRow("Sea of the Tranquil Heart") << "Sea of the Tranquil Heart" << 1;
        QTest::newRow("Castle of Souls") << "Castle of Souls" << 1;
        QTest::newRow("Desert has none") << "Desert" << 0;
        QTest::newRow("castle has none") << "Castle!" << 0;
    }
    void exploreEffects()
    {
        QFETCH(QString, key);
        QFETCH(int, changedFields);
        GameState state;
        TerrainCatalogue::ApplyExploreEffect(state, TerrainCatalogue::Find(key)->Effect);
        QCOMPARE(state == GameState(), changedFields == 0);
    }

    void effectsWriteTheirValueWhateverWasThere()
    {
        GameState state;
        state.TranquilHeartState = 1;
        TerrainCatalogue::ApplyExploreEffect(state, ExploreEffect::TranquilHeartState);
        QCOMPARE(state.TranquilHeartState, int16_t(2));
        int effects = 0;
        for (const TerrainRow& row : TerrainCatalogue::Rows())
            effects += row.Effect != ExploreEffect::None;
        QCOMPARE(effects, 9);
    }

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
