// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/SquareTurn.h"
#include "state/GameState.h"
#include "support/ScriptedDice.h"

#include <QTest>

// Registering the outcome enum as a metatype is what lets it serve as a QTest data column, and
// lets QTEST fetch and compare it below.
Q_DECLARE_METATYPE(TurnOutcome)

class BoardRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void turnDecision_data()
    {
        QTest::addColumn<QString>("terrain");
        QTest::addColumn<int>("calm");
        QTest::addColumn<int>("tranquil");
        QTest::addColumn<int>("draw"); // 0: no draw made
        QTest::addColumn<TurnOutcome>("outcome");
        QTest::addColumn<int>("calmAfter");
        QTest::addColumn<int>("tranquilAfter");
        // The rows set the draw line between 50 and 51: draws of 1 and 50 fight, while 51 and 100
        // return to page 1. A positive calm count (1 becomes 0) and a tranquil count of 1 (which
        // becomes 0) each skip the draw. A tranquil count of 2 still draws and drops to 1. A
        // negative calm count still draws. The two castle terrains never touch the counters.
        QTest::newRow("castle") << "Castle!" << 3 << 2 << 0 << TurnOutcome::FinalCombat << 3 << 2;
        QTest::newRow("castle of souls while calm") << "Castle of Souls" << 4 << 2 << 0 << TurnOutcome::Recruiting << 4 << 2;
        QTest::newRow("calm turn") << "Desert" << 1 << 2 << 0 << TurnOutcome::BoardPage1 << 0 << 2;
        QTest::newRow("negative calm draws") << "Desert" << -3 << 0 << 50 << TurnOutcome::Combat << -3 << 0;
        QTest::newRow("spared draw") << "Desert" << 0 << 1 << 0 << TurnOutcome::BoardPage1 << 0 << 0;
        QTest::newRow("tranquil 2 still draws") << "Desert" << 0 << 2 << 51 << TurnOutcome::BoardPage1 << 0 << 1;
        QTest::newRow("draw 50 fights") << "Desert" << 0 << 0 << 50 << TurnOutcome::Combat << 0 << 0;
        QTest::newRow("draw 51 returns") << "Desert" << 0 << 0 << 51 << TurnOutcome::BoardPage1 << 0 << 0;
        QTest::newRow("draw 1 fights") << "Desert" << 0 << 0 << 1 << TurnOutcome::Combat << 0 << 0;
        QTest::newRow("draw 100 returns") << "Desert" << 0 << 0 << 100 << TurnOutcome::BoardPage1 << 0 << 0;
    }
    void turnDecision()
    {
        QFETCH(QString, terrain);
        QFETCH(int, draw);
        GameState state;
        state.SquareTerrain[5] = terrain;
        state.SquareOwned[5] = 1;
        QFETCH(int, calm);
        QFETCH(int, tranquil);
        state.CalmTurns = int16_t(calm);
        state.TranquilHeartState = int16_t(tranquil);
        // These start at nonzero values so that the checks at the end can tell that every terrain
        // but "Castle!" clears them.
        state.GoldThisTurn = 9;
        state.CampVisitedThisTurn = 1;
        state.RecruitVisitedThisTurn = 1;
        ScriptedDice dice;
        if (draw)
            dice.Push(draw);
        RecordExploreEffect(state, 5);
        QTEST(DecideTurn(state, dice, 5), "outcome");
        QTEST(int(state.CalmTurns), "calmAfter");
        QTEST(int(state.TranquilHeartState), "tranquilAfter");
        QCOMPARE(dice.Remaining(), size_t(0));
        // Every scripted draw is used up, and the dice report as many reseeds as draws.
        QCOMPARE(dice.Reseeds(), dice.DrawCount());
        const bool castle = terrain == QLatin1String("Castle!");
        QCOMPARE(state.GoldThisTurn, castle ? 9 : 0);
        QCOMPARE(state.CampVisitedThisTurn, int16_t(castle ? 1 : 0));
        QCOMPARE(state.RecruitVisitedThisTurn, int16_t(castle ? 1 : 0));
    }

    void tranquilHeartSparesTheSecondDraw()
    {
        GameState state;
        // Three draws of 60 are scripted, all above the fighting line of 50. Every turn therefore
        // returns to page 1 whether it draws or not, and a fourth draw would find the script
        // empty.
        ScriptedDice dice { 60, 60, 60 };
        for (int k = 1; k <= 4; ++k)
            state.SquareTerrain[k] = QStringLiteral("Desert");
        state.SquareTerrain[1] = QStringLiteral("Sea of the Tranquil Heart");
        QList<TurnOutcome> outcomes;
        for (int k = 1; k <= 4; ++k) {
            RecordExploreEffect(state, k);
            outcomes << DecideTurn(state, dice, k);
        }
        // Turns 1, 3 and 4 draw; turn 2 is spared.
        QCOMPARE(dice.DrawCount(), 3);
        QCOMPARE(outcomes, QList<TurnOutcome>(4, TurnOutcome::BoardPage1));
        QCOMPARE(state.TranquilHeartState, int16_t(0));
    }
};

// These rules tests build no widgets, so a GUI-less application is enough to run them.
QTEST_GUILESS_MAIN(BoardRulesTest)
#include "BoardRulesTest.moc"
