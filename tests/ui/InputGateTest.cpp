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
};

QTEST_MAIN(InputGateTest)
#include "InputGateTest.moc"
