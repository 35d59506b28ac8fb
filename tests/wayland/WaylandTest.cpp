// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own screens on a Wayland compositor of their own (wayland.sh
// starts a headless weston and runs this under Qt's Wayland platform): every
// window shown maximized and fixed at the size the compositor gave it, a new
// game played from the title through a square turn and saved, the saved
// game loaded again, and what the compositor shows when a sound holds the
// game checked against what the game last drew, a fight row by row included;
// the title bar Qt draws (weston draws none) naming each screen shown.
// wayland.sh checks the protocol log: no error, and every window bounded to
// the size the compositor last configured.
#include "board/mainbrd1.h"
#include "combat/EnemyRows.h"
#include "combat/comdisp.h"
#include "forms/Fonts.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "state/SaveGame.h"
#include "support/GameFixture.h"
#include "support/SeededDice.h"
#include "support/TemporaryPlayerFolder.h"
#include "ui/InputGate.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The compositor's picture of its screen, as weston-screenshooter takes it.
QImage Screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0) {
        qWarning("weston-screenshooter failed: %s", shooter.readAllStandardError().constData());
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({ QStringLiteral("*.png") });
    return shots.isEmpty() ? QImage() : QImage(folder.filePath(shots.first())).convertToFormat(QImage::Format_RGB32);
}

// How much of a window's own picture the screen shows where the window lies:
// the number of its pixels that differ there. The window lies where most of
// a grid of its pixels agree with the screen; its frame and the shell's
// panel keep it within a few dozen pixels of the top left.
struct Match {
    QPoint At;
    qsizetype Differing = -1;
    QRect Where; // the window's pixels that differ, in the window
};
Match Compare(const QImage& screen, const QImage& window)
{
    Match best;
    if (screen.isNull() || window.isNull() || window.width() > screen.width() || window.height() > screen.height())
        return best;
    int bestAgreeing = -1;
    for (int dy = 0; dy <= screen.height() - window.height(); ++dy)
        for (int dx = 0; dx <= screen.width() - window.width(); ++dx) {
            int agreeing = 0;
            for (int y = 5; y < window.height(); y += window.height() / 24)
                for (int x = 5; x < window.width(); x += window.width() / 32)
                    agreeing += (screen.pixel(dx + x, dy + y) & 0xffffff) == (window.pixel(x, y) & 0xffffff);
            if (agreeing > bestAgreeing) {
                bestAgreeing = agreeing;
                best.At = QPoint(dx, dy);
            }
        }
    best.Differing = 0;
    for (int y = 0; y < window.height(); ++y)
        for (int x = 0; x < window.width(); ++x)
            if ((screen.pixel(best.At.x() + x, best.At.y() + y) & 0xffffff) != (window.pixel(x, y) & 0xffffff)) {
                ++best.Differing;
                best.Where |= QRect(x, y, 1, 1);
            }
    return best;
}

QImage Picture(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The last window states the compositor configured a window to.
struct StatesConfigured : QObject {
    explicit StatesConfigured(QWindow* window) : m_window(window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous())
            Last = m_window->windowStates();
        return false;
    }
    std::optional<Qt::WindowStates> Last;

private:
    QWindow* m_window;
};

// Plays nothing, and while a synchronous sound would hold the game it
// takes the compositor's picture and the game window's own, so a test can
// tell whether what was drawn before the sound had reached the screen.
class ScreenshotSound final : public Sound {
public:
    struct Shot {
        QString Cue;
        Match Seen;
        size_t Drawn; // a hash of the window's own picture
    };
    std::function<QWidget*()> Window; // the window to compare; none: no pictures taken
    std::vector<Shot> Shots;
    QStringList Cues;

    void Play(SoundCue cue, SoundMode mode) override
    {
        const QString file = QString::fromLatin1(SoundCues::File(cue));
        Cues << file;
        if (mode != SoundMode::Sync || !Window)
            return;
        if (QWidget* window = Window()) {
            const QImage drawn = Picture(window);
            Shots.push_back({ file, Compare(Screenshot(), drawn), qHashBits(drawn.constBits(), size_t(drawn.sizeInBytes())) });
        }
    }
};

struct WaylandFixture : GameFixtureOf<ScriptedDice, ScreenshotSound> {
    WaylandFixture() { Dice.SetFallback(&Seeded); }
    SeededDice Seeded { 19 };
};

// "Start a New Game" on the title, and the name entry it opens.
entnam* StartNewGame(WaylandFixture& f, intro* title)
{
    f.Click(title->Label(intro::StartButton));
    return f.Find<entnam>(ScreenId::entnam);
}

// The lord's name typed and taken: board page 1 follows.
void EnterName(entnam* names)
{
    GameFixture::Type(names->TextBox(entnam::NameBox), QStringLiteral("Aldric"));
    QTest::keyClick(names->TextBox(entnam::NameBox), Qt::Key_Return);
    GameFixture::Settle();
}

// A new game of a scripted kingdom, from the title to board page 1.
mainbrd1* NewGame(WaylandFixture& f)
{
    GameFixture::ScriptKingdom(f.Dice, 60);
    entnam* names = StartNewGame(f, f.Open<intro>(ScreenId::intro));
    if (!names)
        return nullptr;
    EnterName(names);
    return f.Find<mainbrd1>(ScreenId::mainbrd1);
}

// A window as the compositor configured it: on the screen, maximized, and
// across the whole width of the screen with its frame. Its height is the
// compositor's: a panel may take a part. That the compositor was told to
// keep it at that size, wayland.sh reads in the protocol log.
void VerifyMaximized(QWidget* window, const char* what)
{
    QVERIFY2(window, what);
    QTRY_VERIFY2(window->windowHandle() && window->windowHandle()->isExposed(), what);
    QVERIFY2(window->windowState() & Qt::WindowMaximized, what);
    const QMargins frame = window->windowHandle()->frameMargins();
    QCOMPARE(window->width() + frame.left() + frame.right(), window->screen()->geometry().width());
    QVERIFY2(window->height() + frame.top() + frame.bottom() <= window->screen()->geometry().height(), what);
    QVERIFY2(window->height() > window->screen()->geometry().height() / 2, what);
}

// Keeps the pictures of a failed check where wayland.sh shows them, named
// after the check and each suffix; says where, for the failure's message.
QString Keep(const char* what, const std::vector<std::pair<QString, QImage>>& pictures)
{
    const QString folder = qEnvironmentVariable("VARKOTH_FAILED_SHOTS");
    if (folder.isEmpty())
        return {};
    const QString stem = folder + QLatin1Char('/') + QString::fromLatin1(what).replace(QLatin1Char(' '), QLatin1Char('-'));
    QStringList suffixes;
    for (const auto& [suffix, picture] : pictures) {
        if (!picture.save(stem + suffix + QStringLiteral(".png")))
            return {};
        suffixes << suffix;
    }
    return QStringLiteral("; kept as %1{%2}.png").arg(stem, suffixes.join(QLatin1Char(',')));
}

// The screen shows the window's own picture, whole and in front. The
// compositor draws what it was given at its next frame; a screenshot and a
// comparison take long on a loaded machine, so the wait is bounded by the
// clock, not by a count of tries. Gives the screenshot that shows it, and
// where the picture lies in it.
struct OnScreen {
    QImage Screen;
    QPoint At;
};
std::optional<OnScreen> VerifyOnScreen(QWidget* window, const char* what)
{
    QDeadlineTimer deadline(60000);
    Match seen;
    QImage screen, drawn;
    do {
        screen = Screenshot();
        drawn = Picture(window);
        seen = Compare(screen, drawn);
        if (seen.Differing == 0)
            return OnScreen { screen, seen.At };
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    const QString kept = Keep(what, { { QStringLiteral("-screen"), screen }, { QStringLiteral("-window"), drawn } });
    QTest::qFail(qPrintable(QStringLiteral("%1: %2 pixels in (%3,%4 %5x%6) of the window at (%7,%8) not on the screen%9")
                                .arg(QLatin1String(what)).arg(seen.Differing).arg(seen.Where.x()).arg(seen.Where.y())
                                .arg(seen.Where.width()).arg(seen.Where.height()).arg(seen.At.x()).arg(seen.At.y()).arg(kept)),
        __FILE__, __LINE__);
    return std::nullopt;
}

// The title bar the toolkit drew over a window, as the screen shows it:
// the top of the window's frame, above its picture. The frame's rounded
// corners, beyond the picture's width, show what lies behind the window.
QImage TitleBar(const OnScreen& seen, QWidget* window)
{
    const int height = window->windowHandle()->frameMargins().top();
    return seen.Screen.copy(seen.At.x(), seen.At.y() - height, window->width(), height);
}

// What a title bar shows, mark by mark: each run of columns not wholly of
// the bar's ground, cut to the rows it covers. Qt's bar sets a caption a
// pixel apart, across and down, the first time it draws it and every time
// after; the marks are the same wherever they lie.
QList<QImage> Marks(const QImage& bar)
{
    const QRgb ground = bar.pixel(bar.width() / 2, bar.height() - 1);
    const auto blank = [&](int x) {
        for (int y = 0; y < bar.height(); ++y)
            if (bar.pixel(x, y) != ground)
                return false;
        return true;
    };
    QList<QImage> marks;
    for (int x = 0; x < bar.width(); ++x) {
        if (blank(x))
            continue;
        const int left = x;
        while (x < bar.width() && !blank(x))
            ++x;
        int top = bar.height(), bottom = -1;
        for (int y = 0; y < bar.height(); ++y)
            for (int column = left; column < x; ++column)
                if (bar.pixel(column, y) != ground) {
                    top = std::min(top, y);
                    bottom = y;
                }
        marks << bar.copy(left, top, x - left, bottom - top + 1);
    }
    return marks;
}

// The title bars the toolkit draws into a window's picture where the
// compositor draws none (weston). Each screen's bar must be, from the frame
// the screen comes in, the one the toolkit draws for its caption when made
// to draw the bar again: Qt draws it again at the next frame once an icon is
// set, and a spot laid over the picture for that frame tells when it is on
// the screen. The bars so drawn differ exactly where their captions do.
struct TitleBars {
    struct Bar {
        QString What;
        QString Caption;
        QList<QImage> Drawn;
    };
    std::vector<Bar> Bars;

    void Verify(QWidget* window, const char* what)
    {
        const std::optional<OnScreen> shown = VerifyOnScreen(window, what);
        if (!shown)
            return;
        QVERIFY2(!window->windowHandle()->frameMargins().isNull(), "the toolkit draws no title bar here");
        QWidget spot(window);
        spot.setAutoFillBackground(true);
        spot.setPalette(QPalette(QColor(255, 0, 255)));
        spot.setGeometry(0, 0, 8, 8);
        spot.show();
        window->setWindowIcon(window->windowIcon());
        spot.repaint();
        const std::optional<OnScreen> redrawn = VerifyOnScreen(window, what);
        if (!redrawn)
            return;
        const QImage bar = TitleBar(*shown, window);
        const QImage drawn = TitleBar(*redrawn, window);
        const QList<QImage> marks = Marks(drawn);
        if (Marks(bar) != marks)
            QFAIL(qPrintable(QStringLiteral("%1: the title bar is not the one drawn for \"%2\"%3")
                                 .arg(QLatin1String(what), window->windowTitle(),
                                     Keep(what, { { QStringLiteral("-bar"), bar }, { QStringLiteral("-bar-redrawn"), drawn } }))));
        Bars.push_back({ QLatin1String(what), window->windowTitle(), marks });
    }

    void VerifyOneBarPerCaption() const
    {
        for (size_t i = 0; i < Bars.size(); ++i)
            for (size_t j = i + 1; j < Bars.size(); ++j)
                QVERIFY2((Bars[i].Caption == Bars[j].Caption) == (Bars[i].Drawn == Bars[j].Drawn),
                    qPrintable(QStringLiteral("the bars of %1 and %2").arg(Bars[i].What, Bars[j].What)));
    }
};

// A failed check in a helper ends the test there.
#define VERIFY_MAXIMIZED(window, what) \
    do { VerifyMaximized(window, what); if (QTest::currentTestFailed()) return; } while (false)
#define VERIFY_ON_SCREEN(window, what) \
    do { VerifyOnScreen(window, what); if (QTest::currentTestFailed()) return; } while (false)
#define VERIFY_TITLE_BAR(bars, window, what) \
    do { (bars).Verify(window, what); if (QTest::currentTestFailed()) return; } while (false)

}

class WaylandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName().startsWith(QLatin1String("wayland")),
            qPrintable(QStringLiteral("runs under Qt's Wayland platform, not %1").arg(QGuiApplication::platformName())));
        Fonts::Install();
        m_player = std::make_unique<TemporaryPlayerFolder>();
    }

    // From the title to board page 1, a square turn, and the camp's save.
    void newGameIsPlayedThroughATurnAndSaved()
    {
        WaylandFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* title = f.Open<intro>(ScreenId::intro);
        VERIFY_MAXIMIZED(title, "the title");
        VERIFY_ON_SCREEN(title, "the title");

        auto* names = StartNewGame(f, title);
        QVERIFY(names);
        QWidget* window = names->window();
        VERIFY_MAXIMIZED(window, "the game window");
        // Emptied once the game window is over it.
        QTRY_COMPARE(title->windowTitle(), QString());
        EnterName(names);

        auto* page = f.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        QCOMPARE(page->window(), window);
        VERIFY_MAXIMIZED(window, "board page 1");
        // The emptied title stays behind the game.
        VERIFY_ON_SCREEN(window, "board page 1");

        // The explored square's picture is on the screen while its sound plays.
        f.Sound.Window = [window] { return window; };
        f.Click(page->SquareImage(3));
        f.Sound.Window = nullptr;
        QCOMPARE(f.State.SquareOwned[3], int16_t(1));
        QCOMPARE(f.Sound.Shots.size(), size_t(1));
        QCOMPARE(f.Sound.Shots.front().Seen.Differing, qsizetype(0));
        Screen* next = f.Front();
        QVERIFY(next);
        QCOMPARE(next->window(), window);
        VERIFY_MAXIMIZED(window, "the screen after the turn");
        VERIFY_ON_SCREEN(window, "the screen after the turn");

        // The first turns are calm.
        QCOMPARE(next->Id(), ScreenId::mainbrd1);
        f.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
        VERIFY_ON_SCREEN(window, "the camp");
        f.Click(ScreenId::camp, camp::SaveButton);
        QCOMPARE(f.Endings, 1);
        QVERIFY(SavedGameMarked());
    }

    // The game the test before saved, loaded from the title.
    void savedGameLoads()
    {
        WaylandFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        VERIFY_MAXIMIZED(title, "the title");
        QVERIFY(title->Label(intro::LoadButton)->isEnabled());
        f.Click(title->Label(intro::LoadButton));
        auto* page = f.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        QCOMPARE(f.State.LordName, QStringLiteral("Aldric"));
        QCOMPARE(f.State.SquareOwned[3], int16_t(1));
        QVERIFY(page->SquareImage(3)->HasPicture());
        VERIFY_MAXIMIZED(page->window(), "board page 1");
        VERIFY_ON_SCREEN(page->window(), "board page 1");
    }

    // With nothing to hold the turn, as with no sound, the second press of
    // a double-click on a square of page 2 lands on board page 1, which the
    // first press opened: it is no click there.
    void doubleClickPlaysOneTurn()
    {
        WaylandFixture f;
        QVERIFY(NewGame(f));
        f.Click(ScreenId::mainbrd1, BoardPage::LowerPageButton);
        auto* page = f.Find<BoardPage>(ScreenId::mainbrd2);
        QVERIFY(page);
        QWidget* square = page->SquareImage(1);
        QTest::mouseDClick(square->window()->windowHandle(), Qt::LeftButton, {}, square->mapTo(square->window(), square->rect().center()));
        GameFixture::Settle();
        QCOMPARE(f.State.SquareOwned[21], int16_t(1));
        QCOMPARE(f.State.SquareOwned[1], int16_t(0));
        QVERIFY(f.Find(ScreenId::mainbrd1));
    }

    // Once the game has taken in what came before a new screen, what comes
    // after is the player's, however long the game is busy with what it
    // took in: a click that comes in meanwhile plays its turn.
    void clickComingWhileTheGameCatchesUpPlays()
    {
        WaylandFixture f;
        mainbrd1* page = NewGame(f);
        QVERIFY(page);
        QWidget* square = page->SquareImage(1);
        QWindow* window = square->window()->windowHandle();
        const QPointF at = square->mapTo(square->window(), square->rect().center());
        // Far from any press made so far, on the clock that stamps them.
        const ulong time = 1ul << 30;
        QMetaObject::invokeMethod(
            window,
            [window, at, time] {
                const QPointF global = window->mapToGlobal(at);
                QWindowSystemInterface::handleMouseEvent(window, time, at, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
                QWindowSystemInterface::handleMouseEvent(window, time + 60, at, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
            },
            Qt::QueuedConnection);
        InputGate::DropInputMadeSoFar();
        GameFixture::Settle();
        QCOMPARE(f.State.SquareOwned[1], int16_t(1));
    }

    // Every row of a fight is on the screen while its sounds play.
    void fightRowsReachTheScreenOneByOne()
    {
        WaylandFixture f;
        f.StandIn(ScreenId::mainbrd1, "The Kingdom of Vaskor: #1-20");
        f.State.ArmyUnitName[1] = QStringLiteral("Tiger");
        f.State.ArmyUnitLowPts[1] = 6;
        f.State.ArmyUnitHighPts[1] = 11;
        f.State.ArmySize = 1;
        f.State.CombatFought = 1;
        // Goblin in row 1; rows 2, 5 and 8 miss.
        f.Dice.Push({ 11, 100, 100, 100 });
        f.Open(ScreenId::combt);
        f.Click(ScreenId::combt, Presentation::StartButton);
        Screen* fight = f.Screens.Find(ScreenId::comdisp);
        QVERIFY(fight);
        VERIFY_MAXIMIZED(fight->window(), "the fight");
        VERIFY_ON_SCREEN(fight->window(), "the fight");
        f.Dice.Push({
            1, 3, 11, // Tiger: crack, 11
            50, // no luck
            2, 3, 4, 5, 3, // Goblin: crack again is redrawn, growl, impact, 3
            100, // no luck
        });
        QWidget* window = fight->window();
        f.Sound.Window = [window] { return window; };
        f.Click(fight->Label(QString::fromLatin1(comdisp::FightButton)));
        f.Sound.Window = nullptr;
        // The Tiger's row, then the Goblin's: the screen changes between
        // the sounds, and each time shows what was drawn before them.
        QVERIFY(f.Sound.Shots.size() >= 3);
        QVERIFY(f.Sound.Shots.front().Drawn != f.Sound.Shots.back().Drawn);
        for (const ScreenshotSound::Shot& shot : f.Sound.Shots)
            QVERIFY2(shot.Seen.Differing == 0, qPrintable(QStringLiteral("%1: %2 pixels not yet on the screen").arg(shot.Cue).arg(shot.Seen.Differing)));
    }

    // A window the compositor gives no size of its own, as sway gives its
    // floating windows, keeps the size of the first screen it showed; a
    // wider screen after it makes it wider, never cut at its edge.
    void unsizedWindowHoldsEveryScreenWhole()
    {
        WaylandFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* title = f.Open<intro>(ScreenId::intro);
        auto* names = StartNewGame(f, title);
        QVERIFY(names);
        QWidget* window = names->window();
        VERIFY_MAXIMIZED(window, "the game window");
        // Weston leaves a window no longer maximized to choose its size,
        // once it has said so: the toolkit's own state changes at the asking.
        StatesConfigured configured(window->windowHandle());
        window->showNormal();
        QTRY_VERIFY(configured.Last && !(*configured.Last & Qt::WindowMaximized));
        const QSize first = names->DesignSize();
        window->resize(first);
        QTRY_COMPARE(window->windowHandle()->size(), first);
        EnterName(names);
        f.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
        auto* campScreen = f.Find<camp>(ScreenId::camp);
        QVERIFY(campScreen);
        QVERIFY(campScreen->DesignSize().width() > first.width());
        QCOMPARE(window->size(), campScreen->DesignSize());
        QCOMPARE(campScreen->geometry(), window->rect());
        VERIFY_ON_SCREEN(window, "the camp in a window of its own size");
    }

    // The close boxes end the program as on X11: the game window's leaves the
    // emptied title, back on the screen (it is off it while the game window
    // shows) and maximized again, whose own ends it.
    void closeBoxesEndTheProgram()
    {
        WaylandFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        auto* names = StartNewGame(f, title);
        QVERIFY(names);
        QWidget* window = names->window();
        VERIFY_MAXIMIZED(window, "the game window");
        QTRY_VERIFY(!title->isVisible());
        window->close();
        QTRY_VERIFY(!f.Screens.Find(ScreenId::entnam));
        QTRY_VERIFY(!window->isVisible());
        QTRY_VERIFY(title->isVisible());
        VERIFY_MAXIMIZED(title, "the emptied title back");
        QCOMPARE(f.Endings, 0);
        title->close();
        QTRY_COMPARE(f.Endings, 1);
    }

    // Each screen's title bar names it from the screen's first frame, a
    // loaded game's board page included, wherever the toolkit draws the bar.
    void titleBarNamesEachScreen()
    {
        TitleBars bars;
        {
            WaylandFixture f;
            GameFixture::ScriptKingdom(f.Dice, 60);
            auto* title = f.Open<intro>(ScreenId::intro);
            VERIFY_TITLE_BAR(bars, title, "the title");
            auto* names = StartNewGame(f, title);
            QVERIFY(names);
            QWidget* window = names->window();
            VERIFY_TITLE_BAR(bars, window, "the name entry");
            EnterName(names);
            VERIFY_TITLE_BAR(bars, window, "board page 1");
            f.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
            VERIFY_TITLE_BAR(bars, window, "the camp");
            f.Click(ScreenId::camp, camp::ReturnButton);
            VERIFY_TITLE_BAR(bars, window, "board page 1 again");
            f.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
            VERIFY_TITLE_BAR(bars, window, "the camp again");
            // The save ends the program, which hides the windows.
            f.Click(ScreenId::camp, camp::SaveButton);
            QCOMPARE(f.Endings, 1);
        }
        WaylandFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        f.Click(title->Label(intro::LoadButton));
        auto* page = f.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        VERIFY_TITLE_BAR(bars, page->window(), "a loaded game's board page 1");
        bars.VerifyOneBarPerCaption();
    }

private:
    std::unique_ptr<TemporaryPlayerFolder> m_player;
};

QTEST_MAIN(WaylandTest)
#include "WaylandTest.moc"
