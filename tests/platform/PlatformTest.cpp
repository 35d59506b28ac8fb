// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"
#include "support/Placeholder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stand-ins for the title, board page 1 and the camp: the screen manager
// under test, not the screens.
struct Fixture : GameFixture {
    Fixture()
    {
        for (ScreenId id : { ScreenId::intro, ScreenId::mainbrd1, ScreenId::camp })
            StandIn(id, ScreenName(id));
    }
};
void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
}

class PlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingTwiceBuildsAFreshScreen()
    {
        Fixture f;
        QPointer<Screen> first = f.Screens.Open(ScreenId::camp);
        first->Label(PlaceholderScreen::BackButton)->setText(QStringLiteral("changed"));
        f.Screens.Close(ScreenId::camp);
        QVERIFY(!f.Screens.Find(ScreenId::camp));
        QVERIFY(first); // alive until the running handler returns
        Settle();
        QVERIFY(!first);
        Screen* second = f.Screens.Open(ScreenId::camp);
        QCOMPARE(second->Label(PlaceholderScreen::BackButton)->text(), QStringLiteral("Back to the kingdom"));
        QVERIFY(second->isVisible());
    }

    void handlerMayCloseItsOwnScreenAndOpenTheSameClass()
    {
        Fixture f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        Settle();
        Screen* again = f.Screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
    }

    // The title is a window of its own; every other screen opens anew in
    // the one game window, whose close box closes the screen it shows.
    void screensAfterTheTitleFollowOneAnotherInOneWindow()
    {
        Fixture f;
        Screen* title = f.Screens.Open(ScreenId::intro);
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        QWidget* window = page->window();
        QVERIFY(title->isWindow());
        QVERIFY(window != title && window->isVisible());
        // The window takes the screen's caption with its first frame.
        QTRY_COMPARE(window->windowTitle(), QStringLiteral("mainbrd1"));
        QCOMPARE(page->geometry(), window->rect());

        QTest::mouseClick(page->Label(PlaceholderScreen::BackButton), Qt::LeftButton);
        Settle();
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

    void programEndsWhenTheLastWindowIsClosedByItsBox()
    {
        Fixture f;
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
        Fixture f;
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
        Fixture f;
        f.Screens.Open(ScreenId::intro);
        f.Screens.Open(ScreenId::camp);
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
        QVERIFY(!f.Screens.AnyOpen());
        QVERIFY(!f.Screens.Open(ScreenId::mainbrd1));
        f.Screens.EndProgram();
        QCOMPARE(f.Endings, 1);
    }

    void disabledControlsTakeNoClicks()
    {
        Fixture f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        FormLabel* label = page->Label(PlaceholderScreen::BackButton);
        label->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton);
        Settle();
        QCOMPARE(f.Screens.Find(ScreenId::mainbrd1), page);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    void labelsShowTextPlainly()
    {
        Fixture f;
        FormLabel* label = f.Screens.Open(ScreenId::camp)->Label(PlaceholderScreen::BackButton);
        label->setText(QStringLiteral("<b>Bran</b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    void missingPictureLeavesTheBoxEmpty()
    {
        FormImage image(nullptr);
        QVERIFY(image.LoadPicture(QStringLiteral("desert.jpg")));
        QVERIFY(!image.LoadPicture(QStringLiteral("no-such-picture.jpg")));
        QVERIFY(!image.HasPicture());
        QVERIFY(!image.LoadPicture(QStringLiteral("opmus.wav")));
    }

    // Pictures are kept scaled between displays, but a file changed on disk,
    // in place or replaced, shows at its next display, in every box.
    void pictureChangedOnDiskShowsAtItsNextDisplay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cell.png"));
        const auto write = [](const QString& path, QColor colour, int width) {
            QImage image(width, 10, QImage::Format_RGB32);
            image.fill(colour);
            return image.save(path, "PNG");
        };
        const auto shown = [](FormImage& box) { return box.grab().toImage().pixelColor(box.width() / 2, box.height() / 2); };
        FormImage first(nullptr), second(nullptr);
        first.resize(40, 20);
        second.resize(40, 20);

        QVERIFY(write(file, Qt::red, 20));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::red));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(second), QColor(Qt::red));

        // Rewritten in place.
        QVERIFY(write(file, Qt::blue, 30));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::blue));
        // Replaced by another file of the same size.
        const QString other = dir.filePath(QStringLiteral("other.png"));
        QVERIFY(write(other, Qt::green, 30));
        QVERIFY(QFile::remove(file) && QFile::rename(other, file));
        QVERIFY(first.LoadPicture(file));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::green));
        QCOMPARE(shown(second), QColor(Qt::green));

        QVERIFY(QFile::remove(file));
        QVERIFY(!first.LoadPicture(file));
        QVERIFY(!first.HasPicture());
    }

    // The real sound player on SDL's dummy audio driver. Before any window has
    // painted the device is not open: an asynchronous cue waits for it, a
    // synchronous one opens it and waits.
    void soundPlayerPlaysSynchronouslyAndSurvivesMissingFiles()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        {
            // Ends without ever opening the device.
            std::unique_ptr<Sound> unused = CreateDeviceSound();
            unused->Play(QStringLiteral("opmus.wav"), SoundMode::Async);
        }
        std::unique_ptr<Sound> sound = CreateDeviceSound();
        sound->Play(QStringLiteral("opmus.wav"), SoundMode::Async);
        sound->Play(QStringLiteral("no-such-sound.wav"), SoundMode::Sync);
        sound->Play(QStringLiteral("desert.jpg"), SoundMode::Sync);
        QElapsedTimer clock;
        clock.start();
        sound->Play(QStringLiteral("cmlsnd.wav"), SoundMode::Sync);
        // A synchronous cue returns once it has played, not at once.
        QVERIFY(clock.elapsed() >= 20);
    }
};

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
