// SPDX-License-Identifier: GPL-3.0-or-later
// The input gate: which presses a new screen drops.
#include "ui/InputGate.h"

#include <QTest>
class InputGateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
