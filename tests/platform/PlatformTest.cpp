#include "platform/Screens.h"
#include "platform/Sound.h"
#include "support/Placeholder.h"
#include "state/GameState.h"
#include "support/ScriptedDice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {
struct Fixture {
    GameState state;
    ScriptedDice dice;
    RecordingSound sound;
    Screens screens;
    GameContext game { state, dice, sound, screens };
    int ends = 0;
    Fixture()
    {
        screens.SetContext(&game);
        screens.SetEnder([this] { ++ends; });
        for (ScreenId id : { ScreenId::intro, ScreenId::mainbrd1, ScreenId::camp })
            screens.Register(id, [id](GameContext& g) -> Screen* { return new PlaceholderScreen(g, id, ScreenName(id)); });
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
        QPointer<Screen> first = f.screens.Open(ScreenId::camp);
        first->Label(QStringLiteral("Label1"))->setText(QStringLiteral("changed"));
        f.screens.Close(ScreenId::camp);
        QVERIFY(!f.screens.Find(ScreenId::camp));
        QVERIFY(first); // alive until the running handler returns
        Settle();
        QVERIFY(!first);
        Screen* second = f.screens.Open(ScreenId::camp);
        QCOMPARE(second->Label(QStringLiteral("Label1"))->text(), QStringLiteral("Back to the kingdom"));
        QVERIFY(second->isVisible());
    }

    void handlerMayCloseItsOwnScreenAndOpenTheSameClass()
    {
        Fixture f;
        Screen* page = f.screens.Open(ScreenId::mainbrd1);
        QTest::mouseClick(page->Label(QStringLiteral("Label1")), Qt::LeftButton);
        Settle();
        Screen* again = f.screens.Find(ScreenId::mainbrd1);
        QVERIFY(again && again != page);
    }

    void programEndsWhenTheLastWindowIsClosedByItsBox()
    {
        Fixture f;
        Screen* title = f.screens.Open(ScreenId::intro);
        Screen* page = f.screens.Open(ScreenId::mainbrd1);
        title->close();
        QTest::qWait(20);
        QCOMPARE(f.ends, 0);
        QVERIFY(f.screens.Find(ScreenId::mainbrd1));
        page->close();
        QTRY_COMPARE(f.ends, 1);
    }

    // A window destroyed by anything but the screen manager counts as closed.
    void programEndsWhenTheLastWindowIsDestroyedFromOutside()
    {
        Fixture f;
        Screen* title = f.screens.Open(ScreenId::intro);
        delete f.screens.Open(ScreenId::mainbrd1);
        QTest::qWait(20);
        QCOMPARE(f.ends, 0);
        QVERIFY(!f.screens.Find(ScreenId::mainbrd1));
        delete title;
        QTRY_COMPARE(f.ends, 1);
        QVERIFY(!f.screens.AnyOpen());
    }

    void endingClosesEverythingWithoutClosingHandlersAndRefusesNewScreens()
    {
        Fixture f;
        f.screens.Open(ScreenId::intro);
        f.screens.Open(ScreenId::camp);
        f.screens.EndProgram();
        QCOMPARE(f.ends, 1);
        QVERIFY(!f.screens.AnyOpen());
        QVERIFY(!f.screens.Open(ScreenId::mainbrd1));
        f.screens.EndProgram();
        QCOMPARE(f.ends, 1);
    }

    void disabledControlsTakeNoClicks()
    {
        Fixture f;
        Screen* page = f.screens.Open(ScreenId::mainbrd1);
        FormLabel* label = page->Label(QStringLiteral("Label1"));
        label->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton);
        Settle();
        QCOMPARE(f.screens.Find(ScreenId::mainbrd1), page);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    void labelsShowTextPlainly()
    {
        Fixture f;
        FormLabel* label = f.screens.Open(ScreenId::camp)->Label(QStringLiteral("Label1"));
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

    // The real mixer on SDL's dummy audio driver.
    void mixerPlaysSynchronouslyAndSurvivesMissingFiles()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        std::unique_ptr<Sound> sound = CreateMixerSound();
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
