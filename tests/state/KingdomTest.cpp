// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Kingdom.h"
#include "state/GameState.h"
#include "state/TerrainCatalogue.h"
#include "support/ScriptedDice.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// KingdomTest checks GenerateKingdom both with a fixed draw sequence and with ClockDice draws.
class KingdomTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each placement pushes a square draw and then a second draw. When meetTaken is set, a draw of
    // the castle's square 30 goes first, and the square must then be drawn again. Squares 1-5 get
    // the five rare placements, 6-19 the 14 uncommon, and 20-29 and 31-60 the 40 common.
    void generationPlacesEveryClassByItsDraws()
    {
        GameState state;
        // Castle on 30; the first Rare square draws the castle's and then
        // its own square; later placements also meet taken squares.
        ScriptedDice dice { 30 };
        // The next free square to hand out; 30 is skipped because the castle has it.
        int square = 1;
        auto place = [&](int classDraw, bool meetTaken) {
            if (meetTaken)
                dice.Push(30);
            if (square == 30)
                ++square;
            dice.Push({ square++, classDraw });
        };
        for (int i = 0; i < 5; ++i)
            place(27 - i, i == 0);
        for (int i = 0; i < 14; ++i)
            place(1 + i % 12, i == 13);
        for (int i = 0; i < 40; ++i)
            place(12 - i % 12, i == 39);
        GenerateKingdom(state, dice, QStringLiteral("  Aldric the Bold  "));

        // Every scripted draw was consumed. Every draw reseeds, and the total is 1 castle draw + 2
        // per each of 59 squares + 3 collisions with the castle's square.
        QCOMPARE(dice.Remaining(), size_t(0));
        QCOMPARE(dice.Reseeds(), dice.DrawCount());
        QCOMPARE(dice.DrawCount(), 1 + 59 * 2 + 3);
        // The lord's name is stored as given, with its blanks kept.
        QCOMPARE(state.LordName, QStringLiteral("  Aldric the Bold  "));
        QCOMPARE(state.SquareTerrain[30], QStringLiteral("Castle!"));
        // Square 1 is the first rare placement, square 6 the first uncommon and square 20 the
        // first common.
        QCOMPARE(state.SquareTerrain[1], QStringLiteral("Cavern of Echoes"));
        QCOMPARE(state.SquareTerrain[6], QStringLiteral("Ocean"));
        QCOMPARE(state.SquareTerrain[20], QStringLiteral("Hills"));
        // Start values that generation sets: 100 gold and 6 calm turns.
        QCOMPARE(state.Treasury, 100);
        QCOMPARE(state.CalmTurns, int16_t(6));

        // Indexed by int(TerrainClass), four classes. Every square must resolve in the catalogue
        // and start unowned.
        int counts[4] = {};
        for (int k = 1; k <= SquareCount; ++k) {
            const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[k]);
            QVERIFY(row);
            ++counts[int(row->Class)];
            QCOMPARE(state.SquareOwned[k], int16_t(0));
        }
        QCOMPARE(counts[int(TerrainClass::Common)], 40);
        QCOMPARE(counts[int(TerrainClass::Uncommon)], 14);
        QCOMPARE(counts[int(TerrainClass::Rare)], 5);
        QCOMPARE(counts[int(TerrainClass::Castle)], 1);
    }

    // Repeated runs with real draws, each of which must leave every square a known terrain and
    // exactly one castle.
    void generationWithRealDiceFillsAllSquares()
    {
        for (int run = 0; run < 20; ++run) {
            GameState state;
            ClockDice dice;
            GenerateKingdom(state, dice, QString());
            int castles = 0;
            for (int k = 1; k <= SquareCount; ++k) {
                QVERIFY(TerrainCatalogue::Find(state.SquareTerrain[k]));
                castles += state.SquareTerrain[k] == QLatin1String(CastleKey);
            }
            QCOMPARE(castles, 1);
        }
    }

    // 6000 draws in 1..60 must all stay in range and must between them reach every one of the 60
    // values.
    void clockDiceStaysInRangeAndVaries()
    {
        ClockDice dice;
        QSet<int> seen;
        for (int i = 0; i < 6000; ++i) {
            const int v = dice.ReseededDraw(1, 60);
            QVERIFY(v >= 1 && v <= 60);
            seen.insert(v);
        }
        QCOMPARE(seen.size(), 60);
    }
};

QTEST_GUILESS_MAIN(KingdomTest)
#include "KingdomTest.moc"
