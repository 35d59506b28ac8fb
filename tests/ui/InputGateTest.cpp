// SPDX-License-Identifier: GPL-3.0-or-later
// The input gate: which presses a new screen drops.
#include "ui/InputGate.h"

#include <QTest>
class InputGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Times on the window system's 32-bit millisecond clock, which wraps
    // some 50 days after the server started: before is up to half the
    // clock's span behind.
    void madeBeforeTheCutoff_data()
    {
        QTest::addColumn<uint>("eventTime");
        QTest::addColumn<uint>("cutoff");
        QTest::addColumn<bool>("before");
        QTest::newRow("at the cutoff") << 5000u << 5000u << false;
        QTest::newRow("a millisecond before") << 4999u << 5000u << true;
        QTest::newRow("a millisecond after") << 5001u << 5000u << false;
        QTest::newRow("the clock's last reading, the cutoff after the wrap") << 0xffffffffu << 3u << true;
        QTest::newRow("after the wrap, the cutoff before it") << 2u << 0xfffffff0u << false;
        QTest::newRow("the wrap itself") << 0u << 0xffffffffu << false;
        QTest::newRow("half the clock behind") << 0u << 0x80000000u << true;
        QTest::newRow("further behind reads as after") << 0u << 0x80000001u << false;
    }
    void madeBeforeTheCutoff()
    {
        QFETCH(uint, eventTime);
        QFETCH(uint, cutoff);
        QTEST(InputGate::MadeBefore(eventTime, cutoff), "before");
    }

    // A press after a new screen is dropped only as the second press of a
    // double-click, as the toolkit tells one: 400 ms, 5 pixels.
    void secondPressOfADoubleClick_data()
    {
        QTest::addColumn<uint>("firstTime");
        QTest::addColumn<uint>("secondTime");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<bool>("second");
        QTest::newRow("120 ms, same place") << 1000u << 1120u << QPoint(0, 0) << true;
        QTest::newRow("just inside the interval") << 1000u << 1399u << QPoint(0, 0) << true;
        QTest::newRow("at the interval") << 1000u << 1400u << QPoint(0, 0) << false;
        QTest::newRow("5 px on both axes") << 1000u << 1120u << QPoint(5, -5) << true;
        QTest::newRow("6 px across") << 1000u << 1120u << QPoint(6, 0) << false;
        QTest::newRow("6 px down") << 1000u << 1120u << QPoint(0, 6) << false;
        QTest::newRow("across the clock's wrap") << 0xffffff00u << 0x50u << QPoint(0, 0) << true;
        QTest::newRow("stamped before the first") << 1000u << 990u << QPoint(0, 0) << false;
    }
    void secondPressOfADoubleClick()
    {
        QFETCH(uint, firstTime);
        QFETCH(uint, secondTime);
        QFETCH(QPoint, moved);
        const InputGate::Press first { firstTime, 300, 200 };
        const InputGate::Press second { secondTime, 300 + moved.x(), 200 + moved.y() };
        QTEST(InputGate::SecondOfDoubleClick(first, second, 400, 5), "second");
    }

    // What reaches the gate, in order: "|" a new screen in front; a press
    // as its time, "~" before it when it was made before that screen
    // opened, "@dx,dy" after it when it was made that far from (300, 200).
    // `dropped` has a mark for each press: "x" dropped, "." taken. The
    // toolkit's double-click: 400 ms, 5 pixels.
    void furtherPressesOfARunBegunBeforeTheScreen_data()
    {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("a double-click, no screen between") << "1000 1120" << "..";
        QTest::newRow("a double-click opening a screen") << "1000 | 1120" << ".x";
        QTest::newRow("a triple-click, no screen between") << "1000 1060 1120" << "...";
        QTest::newRow("a triple-click opening a screen") << "1000 | 1060 1120" << ".xx";
        QTest::newRow("four presses opening a screen") << "1000 | 1040 1080 1120" << ".xxx";
        QTest::newRow("five presses opening a screen") << "1000 | 1100 1200 1300 1400" << ".xxxx";
        QTest::newRow("five presses, a screen after the second") << "1000 1100 | 1200 1300 1400" << "..xxx";
        QTest::newRow("five presses over two screens") << "1000 | 1100 | 1200 1300 1400" << ".xxxx";
        QTest::newRow("four presses, a screen after the first and the third")
            << "1000 1100 | 1200 1300 | 1400" << "..xxx";
        QTest::newRow("two screens before the next press") << "1000 | | 1100 1200" << ".xx";
        QTest::newRow("a screen before the first press") << "| 1000 1100 1200" << "...";
        QTest::newRow("just inside the interval, each") << "1000 | 1399 1798 2197" << ".xxx";
        QTest::newRow("just past the interval ends the run") << "1000 | 1100 1500 1600" << ".x..";
        QTest::newRow("a new run after a screen ends its wait") << "1000 1100 | 1600 1700" << "....";
        QTest::newRow("drifting 5 px a press stays one run") << "1000 | 1100@5,0 1200@10,-5 1300@15,-10" << ".xxx";
        QTest::newRow("just past the distance ends the run") << "1000 | 1100 1200@6,0 1300@6,0" << ".x..";
        QTest::newRow("just past the distance down") << "1000 | 1100@0,5 1200@0,11 1300@0,11" << ".x..";
        QTest::newRow("the clock wraps within the run") << "4294967200 | 4294967290 84 184 284" << ".xxxx";
        QTest::newRow("the clock wraps before the run ends") << "4294967000 | 4294967290 394 494" << ".x..";
        // The game was busy with a sound: the presses made meanwhile come
        // once the next screen is in front, and a run they began goes on.
        QTest::newRow("a run begun while the game was busy") << "0 | ~2000 ~3900 4100 4200" << ".xxxx";
        QTest::newRow("the run of the first press goes on while busy") << "0 | ~100 ~200 300" << ".xxx";
        QTest::newRow("a press after a busy run's interval") << "0 | ~2000 ~3900 4300 4400" << ".xx..";
    }
    void furtherPressesOfARunBegunBeforeTheScreen()
    {
        QFETCH(QString, events);
        InputGate::ClickRuns runs;
        QString dropped;
        for (QString event : events.split(QLatin1Char(' '))) {
            if (event == QLatin1String("|")) {
                runs.ScreenOpened();
                continue;
            }
            const bool madeBefore = event.startsWith(QLatin1Char('~'));
            if (madeBefore)
                event.remove(0, 1);
            const QStringList timeAndPlace = event.split(QLatin1Char('@'));
            const QStringList moved = timeAndPlace.value(1, QStringLiteral("0,0")).split(QLatin1Char(','));
            bool timeRead = false;
            const InputGate::Press press { timeAndPlace[0].toUInt(&timeRead), 300 + moved[0].toInt(), 200 + moved[1].toInt() };
            QVERIFY2(timeRead, qPrintable(event));
            dropped += runs.Follow(press, madeBefore, 400, 5) ? QLatin1Char('x') : QLatin1Char('.');
        }
        QTEST(dropped, "dropped");
    }
};

QTEST_MAIN(InputGateTest)
#include "InputGateTest.moc"
