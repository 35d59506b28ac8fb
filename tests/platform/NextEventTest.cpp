// SPDX-License-Identifier: GPL-3.0-or-later
// A call after an event: what runs of it once its context has gone.
#include "platform/NextEvent.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>

#include <memory>

class NextEventTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three calls on one event, the middle one's context deleted before the
    // event or, for a call that runs back in the event loop, after it: of
    // that call nothing runs, its test of the event included where the
    // context went first, and what it holds is let go at the next event;
    // the other two run, in the order asked for.
    void nothingRunsOfACallWhoseContextHasGone_data()
    {
        QTest::addColumn<bool>("atIt");
        QTest::addColumn<bool>("goneBeforeTheEvent");
        QTest::addColumn<QStringList>("tests");
        const QStringList both { QStringLiteral("first"), QStringLiteral("last") };
        const QStringList all { QStringLiteral("first"), QStringLiteral("gone"), QStringLiteral("last") };
        QTest::newRow("at the event, gone before it") << true << true << both;
        QTest::newRow("after the event, gone before it") << false << true << both;
        QTest::newRow("after the event, gone before the loop runs it") << false << false << all;
    }
    void nothingRunsOfACallWhoseContextHasGone()
    {
        QFETCH(bool, atIt);
        QFETCH(bool, goneBeforeTheEvent);
        const NextEvent::When when = atIt ? NextEvent::When::AtIt : NextEvent::When::AfterIt;
        QObject watched, first, last;
        auto gone = std::make_unique<QObject>();
        QStringList tested, ran;
        const auto held = std::make_shared<int>();
        const auto ask = [&](const QString& name, QObject* context, std::shared_ptr<int> holds) {
            NextEvent::Then(
                &watched, QEvent::User, [&ran, name, holds] { ran << name; }, context, when,
                [&tested, name](QObject*, QEvent*) {
                    tested << name;
                    return true;
                });
        };
        ask(QStringLiteral("first"), &first, nullptr);
        ask(QStringLiteral("gone"), gone.get(), held);
        ask(QStringLiteral("last"), &last, nullptr);

        // An event it does not wait for lets it go.
        long heldAfterOtherEvent = 1;
        if (goneBeforeTheEvent) {
            gone.reset();
            QEvent other(QEvent::Type(QEvent::User + 1));
            QCoreApplication::sendEvent(&watched, &other);
            heldAfterOtherEvent = held.use_count();
        }
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&watched, &event);
        gone.reset();
        QTEST(tested, "tests");
        const QStringList both { QStringLiteral("first"), QStringLiteral("last") };
        if (atIt)
            QCOMPARE(ran, both);
        else
            QTRY_COMPARE(ran, both);
        // Nothing more comes from the loop.
        QCoreApplication::processEvents();
        QCOMPARE(ran, both);
        QCOMPARE(heldAfterOtherEvent, 1);
        QCOMPARE(held.use_count(), 1);
    }
};

QTEST_GUILESS_MAIN(NextEventTest)
#include "NextEventTest.moc"
