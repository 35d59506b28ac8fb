// SPDX-License-Identifier: GPL-3.0-or-later
// The screen manager: opening and closing by class, the one game window,
// the title kept off the screen behind it, and the end of the program.
#include "support/Placeholder.h"
#include "support/StandInScreens.h"

#include <QTest>
class ScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingTwiceBuildsAFreshScreen()
    {
        StandInScreens f;
        QPointer<Screen> first = f.Screens.Open(ScreenId::camp);
        first->Label(PlaceholderScreen::BackButton)->setText(QStringLiteral("changed"));
        f.Screens.Close(ScreenId::camp);
        QVERIFY(!f.Screens.Find(ScreenId::camp));
        QVERIFY(first); // alive until the running handler returns
        StandInScreens::DestroyClosed();
        QVERIFY(!first);
        Screen* second = f.Screens.Open(ScreenId::camp);
        QCOMPARE(second->Label(PlaceholderScreen::BackButton)->text(), QStringLiteral("Back to the kingdom"));
        QVERIFY(second->isVisible());
    }

    void handlerMayCloseItsOwnScreenAndOpenTheSameClass()
    {
        StandInScreens f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        StandInScreens::DestroyClosed();
        Screen* again = f.Screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
    }

    // The title is a window of its own; every other screen opens anew in
    // the one game window, whose close box closes the screen it shows.
    void screensAfterTheTitleFollowOneAnotherInOneWindow()
    {
        StandInScreens f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        QVERIFY(title->isWindow());
        QVERIFY(window != title && window->isVisible());
        // The window takes the screen's caption with its first frame.
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("mainbrd1"));
        QCOMPARE(page->geometry(), window->rect());

        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        StandInScreens::DestroyClosed();
        Screen* again = f.Screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
        QCOMPARE(again->window(), window);
        f.Screens.Close(ScreenId::mainbrd1);
        Screen* camp = f.Screens.Open(ScreenId::camp);
        QCOMPARE(camp->window(), window);
        QCOMPARE(window->windowTitle(), QStringLiteral("camp"));
        QVERIFY(camp->isVisible());

        window->close();
        QTRY_VERIFY(!f.Screens.Find(ScreenId::camp));
        QTRY_VERIFY(!window->isVisible());
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        title->close();
        QTRY_COMPARE(f.Endings, 1);
    }

    // The title sent behind leaves the screen once the game window has its
    // frame, and comes back when that window is closed. Either order: a
    // compositor that configures a window at once has it painted before the
    // title is sent behind.
    void titleSentBehindIsOffTheScreenWhileTheGameWindowShows_data()
    {
        QTest::addColumn<bool>("paintedFirst");
        QTest::newRow("sent behind, then painted") << false;
        QTest::newRow("painted, then sent behind") << true;
    }
    void titleSentBehindIsOffTheScreenWhileTheGameWindowShows()
    {
        QFETCH(bool, paintedFirst);
        StandInScreens f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        if (paintedFirst)
            QTRY_COMPARE(window->windowTitle(), QStringLiteral("mainbrd1"));
        f.Screens.SendToBack(title);
        QTRY_VERIFY(!title->isVisible());
        QVERIFY(window->isVisible());
        window->close();
        QTRY_VERIFY(title->isVisible());
        QCOMPARE(f.Endings, 0);
    }

    void programEndsWhenTheLastWindowIsClosedByItsBox()
    {
        StandInScreens f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        title->close();
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        QVERIFY(f.Screens.Find(ScreenId::mainbrd1));
        page->close();
        QTRY_COMPARE(f.Endings, 1);
    }

    // A window destroyed by anything but the screen manager counts as closed.
    void programEndsWhenTheLastWindowIsDestroyedFromOutside()
    {
        StandInScreens f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        delete f.Screens.Open(ScreenId::mainbrd1);
        QTest::qWait(20);
        QCOMPARE(f.Endings, 0);
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd1));
        delete title;
        QTRY_COMPARE(f.Endings, 1);
        QVERIFY(!f.Screens.AnyOpen());
    }

    void endingClosesEverythingWithoutClosingHandlersAndRefusesNewScreens()
    {
        StandInScreens f;
        f.Screens.Open(ScreenId::intro);
        f.Screens.Open(ScreenId::camp);
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
        QVERIFY(!f.Screens.AnyOpen());
        QVERIFY(!f.Screens.Open(ScreenId::mainbrd1));
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
    }
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
