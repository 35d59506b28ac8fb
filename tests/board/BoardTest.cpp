// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd1.h"
#include "board/mainbrd2.h"
#include "board/mainbrd3.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "state/TerrainCatalogue.h"
#include "support/GameFixture.h"
#include "support/SeededDice.h"
#include "support/TemporaryPlayerFolder.h"

#include <QBackingStore>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qplatformbackingstore.h>
#endif

#include <random>

namespace {
// The pixels a window shows, as the offscreen platform holds them, read in
// place: copying each frame out was most of what the seeded games cost
// under the sanitizers.
// Without the toolkit's private headers, the window is painted again for the
// copy.
QImage Shown(QWidget* window)
{
#ifdef VARKOTH_QT_PRIVATE
    QBackingStore* store = window->backingStore();
    // A window with no backing store yet gives an empty image, which has no size and hashes as
    // empty.
    return store ? store->handle()->toImage() : QImage();
#else
    // grab() paints the window again into a fresh pixmap instead of reading the frame already
    // flushed.
    return window->grab().toImage();
#endif
}

// A kingdom of Deserts (1 gold each, no draw) with the castle on 60.
void DesertKingdom(GameState& state)
{
    for (int k = 1; k <= SquareCount; ++k)
        state.SquareTerrain[k] = QStringLiteral("Desert");
    state.SquareTerrain[60] = QStringLiteral("Castle!");
    state.Treasury = 100;
}

// Whole games with the same draws and the same clicks every time they are
// played, one after the other until they come to `clicks`: after each
// click, the screen in front and the pixels its window holds, as flushed to
// the screen, with the number of sounds played so far.
void PlaySeededGame(uint32_t seed, bool keepScreens, QStringList& seen, int clicks);
// Game k of a run uses the seed `seed * 1000 + k`, so seed 3 plays games 3000, 3001, and so on. A
// game that ends before `clicks` leaves the rest to the next game, and all of them append to the
// one list.
QStringList PlaySeededGames(uint32_t seed, bool keepScreens, int clicks)
{
    QStringList seen;
    for (uint32_t game = 0; seen.size() < clicks; ++game)
        PlaySeededGame(seed * 1000 + game, keepScreens, seen, clicks);
    return seen;
}

void PlaySeededGame(uint32_t seed, bool keepScreens, QStringList& seen, int clicks)
{
    // Each game gets a player folder of its own that lasts as long as the game does.
    const TemporaryPlayerFolder folder;
    struct SeededGame : GameFixture {
        // The fixture's dice fall back on the seeded dice, so a given seed repeats the same draws
        // in both runs being compared.
        explicit SeededGame(uint32_t s) : Seeded(s) { Dice.SetFallback(&Seeded); }
        SeededDice Seeded;
    } f(seed);
    f.Screens.SetKeepScreens(keepScreens);
    // The clicks come from their own generator, seeded alike but kept apart from the game's draws.
    std::mt19937 choices(seed);
    f.Begin();
    while (seen.size() < clicks && !f.Ended) {
        // When the fixture reports no front screen, the title screen stands in for it.
        Screen* front = f.Front() ? f.Front() : f.Find(ScreenId::intro);
        if (!front)
            return;
        // The name entry gets a fixed name and its OK click, since no random click would get past
        // it.
        if (auto* names = qobject_cast<entnam*>(front)) {
            names->TextBox(entnam::NameBox)->setText(QStringLiteral("Bran"));
            GameFixture::Click(names->PushButton(entnam::OkButton));
        } else {
            // Whatever carries the sword and takes a click now, hiring most
            // often, so that fights are won and games last; leaving from the
            // camp would end them.
            QList<QWidget*> clickable;
            std::vector<double> weights;
            for (QWidget* control : front->findChildren<QWidget*>()) {
                // Only controls marked with the "sword" property count, and only while they are
                // enabled and visible.
                if (!control->property("sword").toBool() || !control->isEnabled() || !control->isVisible())
                    continue;
                const QString name = control->objectName();
                if (front->Id() == ScreenId::camp && (name == QLatin1String(camp::SaveButton) || name == QLatin1String(camp::ExitButton)))
                    continue;
                // Hiring weighs 8 against 1. For example, with three other controls and one
                // Recruit button, Recruit is picked with probability 8/11.
                const bool hire = front->Id() == ScreenId::recru || name == QLatin1String(mainbrd1::RecruitButton);
                clickable << control;
                weights.push_back(hire ? 8.0 : 1.0);
            }
            if (clickable.isEmpty())
                return;
            // discrete_distribution picks an index into `clickable` in proportion to `weights`,
            // drawing from `choices`.
            GameFixture::Click(clickable[std::discrete_distribution<qsizetype>(weights.begin(), weights.end())(choices)]);
        }
        Screen* now = f.Front() ? f.Front() : f.Find(ScreenId::intro);
        if (!now)
            return;
        // One line per click holds the window title, a hash of the flushed pixels and the count of
        // sounds so far. A run with kept pages must reproduce each of these lines exactly.
        const QImage shot = Shown(now->window());
        seen << QStringLiteral("%1 %2 %3").arg(now->window()->windowTitle()).arg(qHashBits(shot.constBits(), size_t(shot.sizeInBytes())))
                    .arg(f.Sound.Files().size());
    }
}
}

class BoardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void squareDisplay_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("terrain");
        QTest::addColumn<int>("owned");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("yield");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("enabled");
        // Only an owned value of 1 counts as explored: 0, 2 and -1 all show just the square's
        // number with no yield or picture.
        QTest::newRow("unexplored") << 3 << "Desert" << 0 << "3" << "" << false << true;
        QTest::newRow("owned 2 counts as unexplored") << 3 << "Desert" << 2 << "3" << "" << false << true;
        QTest::newRow("owned -1 counts as unexplored") << 3 << "Desert" << -1 << "3" << "" << false << true;
        QTest::newRow("Grassland") << 7 << "Grassland" << 1 << "Grasslands" << "1 Gold" << true << false;
        QTest::newRow("castle keeps its empty yield") << 12 << "Castle!" << 1 << "Castle!" << "" << true << false;
        // A temple in position 2 shows its yield without the "Bonus" that it shows anywhere else.
        QTest::newRow("temple at position 2") << 2 << "Temple of Enlightenment" << 1 << "Temple of Enlightenment" << "2-4 Gold+2PrmCm" << true << false;
        QTest::newRow("temple elsewhere") << 4 << "Temple of Enlightenment" << 1 << "Temple of Enlightenment" << "2-4 Gold+2PrmCmBonus" << true << false;
        QTest::newRow("stormwind at position 2") << 2 << "Stormwind Mountain" << 1 << "Stormwind Mountain" << "1-6 Gold,if6NoGldNT" << true << false;
        // A terrain name with the wrong case matches no terrain: the square shows its number, has
        // no picture and is disabled.
        QTest::newRow("unknown name is disabled") << 9 << "desert" << 1 << "9" << "" << false << false;
    }
    void squareDisplay()
    {
        QFETCH(int, square);
        QFETCH(QString, terrain);
        QFETCH(int, owned);
        GameFixture f;
        f.State.SquareTerrain[square] = terrain;
        f.State.SquareOwned[square] = int16_t(owned);
        f.State.CampVisitedThisTurn = 1; // no income draws
        auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        QTEST(page->SquareNameLabel(square)->text(), "name");
        QTEST(page->SquareYieldLabel(square)->text(), "yield");
        QTEST(page->SquareImage(square)->HasPicture(), "picture");
        QTEST(page->SquareImage(square)->isEnabled(), "enabled");
        // No other cell changes.
        const int other = square == 1 ? 20 : 1;
        QCOMPARE(page->SquareNameLabel(other)->text(), QString::number(other));
        QVERIFY(page->SquareImage(other)->isEnabled());
    }

    // Board page 1 is kept and updated in place: every screen of whole games
    // shows the same pixels as with every page built anew.
    void keptPageShowsWhatANewPageWould_data()
    {
        // Each seed plays its games twice, once with pages built anew and once with pages kept.
        QTest::addColumn<uint>("seed");
        for (uint seed : { 3u, 11u, 29u })
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void keptPageShowsWhatANewPageWould()
    {
        QFETCH(uint, seed);
        // Both runs stop at 300 recorded clicks, so that the lists can be compared entry by entry.
        const QStringList built = PlaySeededGames(seed, false, 300);
        const QStringList kept = PlaySeededGames(seed, true, 300);
        // The failure message names the first click that differs, with both of its lines.
        QCOMPARE(kept.size(), built.size());
        for (qsizetype i = 0; i < built.size(); ++i)
            QVERIFY2(kept[i] == built[i], qPrintable(QStringLiteral("click %1: %2 against %3").arg(i).arg(kept[i], built[i])));
    }

    // Kept while another screen shows, the page opens again from its design:
    // a square no longer explored shows as on a page built anew.
    void keptPageOpensAgainFromItsDesign()
    {
        GameFixture f;
        DesertKingdom(f.State);
        f.State.SquareTerrain[9] = QStringLiteral("desert"); // no such terrain
        f.State.SquareTerrain[12] = QStringLiteral("Castle!");
        // Squares 2, 9 and 12 are explored before page 1 first opens.
        for (int square : { 2, 9, 12 })
            f.State.SquareOwned[square] = 1;
        f.State.CampVisitedThisTurn = 1; // no income draws
        QPointer<mainbrd1> page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        // Going to the camp closes page 1, and the page is kept while the camp shows.
        f.Click(page->Control(mainbrd1::CampButton));
        // While the page is kept, squares 2 and 9 go back to unexplored and square 12 turns from
        // the castle into explored Grassland. The reopened page must undo everything it showed
        // before.
        for (int square : { 2, 9, 12 })
            f.State.SquareOwned[square] = 0;
        f.State.SquareOwned[12] = 1;
        f.State.SquareTerrain[12] = QStringLiteral("Grassland");
        f.Screens.Close(ScreenId::camp);
        // Opening page 1 gives back the very object kept earlier, so what follows tests a reopened
        // page.
        QCOMPARE(f.Open<mainbrd1>(ScreenId::mainbrd1), page.data());
        // Settle lets the pending paints and deferred work run before the pixels are read.
        GameFixture::Settle();

        // A second fixture with the same state builds page 1 anew, which gives the picture the
        // kept page must match.
        GameFixture fresh;
        fresh.State = f.State;
        fresh.Screens.SetKeepScreens(false);
        auto* built = fresh.Open<mainbrd1>(ScreenId::mainbrd1);
        GameFixture::Settle();
        QCOMPARE(page->SquareNameLabel(9)->text(), QStringLiteral("9"));
        QVERIFY(page->SquareImage(2)->isEnabled());
        QCOMPARE(page->SquareYieldLabel(12)->text(), QStringLiteral("1 Gold"));
        // The frame is there to compare, the window's whole.
        QCOMPARE(Shown(page->window()).size(), page->window()->size());
        // The two flushed frames must match pixel for pixel.
        QCOMPARE(Shown(page->window()), Shown(built->window()));
    }

    void missingPictureStillDisablesAndTheTurnGoesOn()
    {
        // An empty folder becomes the working directory, and square 2 then gets no picture: the
        // test expects no picture and a disabled square.
        QTemporaryDir empty;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(empty.path());
        GameFixture f;
        DesertKingdom(f.State);
        f.State.SquareOwned[2] = 1;
        auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        QCOMPARE(page->SquareNameLabel(2)->text(), QStringLiteral("Desert"));
        QVERIFY(!page->SquareImage(2)->HasPicture());
        QVERIFY(!page->SquareImage(2)->isEnabled());
        // A calm count of 1 makes the click on square 3 a calm turn, which needs no draw and
        // returns to page 1.
        f.State.CalmTurns = 1;
        f.Click(page->SquareImage(3));
        // The old working directory comes back before the checks, so that a failing check leaves
        // later tests in the right folder.
        QDir::setCurrent(previous);
        // After the turn, page 1 is found again, and square 3 shows as explored without a picture.
        auto* next = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(next);
        QVERIFY(!next->SquareImage(3)->isEnabled());
        QCOMPARE(next->SquareNameLabel(3)->text(), QStringLiteral("Desert"));
    }

    void incomeGateAndRecruitButton_data()
    {
        QTest::addColumn<int>("treasury");
        QTest::addColumn<int>("army");
        QTest::addColumn<bool>("camp");
        QTest::addColumn<bool>("recruit");
        QTest::addColumn<int>("treasuryAfter");
        QTest::addColumn<bool>("recruitEnabled");
        // One owned Desert pays 1 whenever income is collected.
        QTest::newRow("9 plus income is 10") << 9 << 0 << false << false << 10 << true;
        // The rows put the Recruit button's line between 9 and 10 gold and between 9 and 10
        // creatures. A camp visit blocks the income but leaves the button enabled. A recruiting
        // visit blocks both the income and the button.
        QTest::newRow("8 plus income is 9") << 8 << 0 << false << false << 9 << false;
        QTest::newRow("camp blocks income") << 9 << 0 << true << false << 9 << false;
        QTest::newRow("camp does not disable") << 50 << 0 << true << false << 50 << true;
        QTest::newRow("recruiting blocks and disables") << 50 << 0 << false << true << 50 << false;
        QTest::newRow("army 9") << 50 << 9 << false << false << 51 << true;
        QTest::newRow("army 10") << 50 << 10 << false << false << 51 << false;
    }
    void incomeGateAndRecruitButton()
    {
        GameFixture f;
        QFETCH(int, treasury);
        QFETCH(int, army);
        QFETCH(bool, camp);
        QFETCH(bool, recruit);
        DesertKingdom(f.State);
        f.State.SquareOwned[1] = 1;
        f.State.Treasury = treasury;
        for (int i = 1; i <= army; ++i)
            f.State.ArmyUnitName[i] = QStringLiteral("Imp");
        f.State.ArmySize = int16_t(army);
        f.State.CampVisitedThisTurn = camp;
        f.State.RecruitVisitedThisTurn = recruit;
        // A creature name and three flags are set here so that opening page 1 can be seen to clear
        // them.
        f.State.CreatureName[2] = QStringLiteral("Ogre");
        f.State.SeaOfBloodFlag = f.State.ShadowMountainFlag = f.State.OldBattlefieldFlag = 1;
        auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        QTEST(f.State.Treasury, "treasuryAfter");
        QTEST(page->Label(mainbrd1::RecruitButton)->isEnabled(), "recruitEnabled");
        QCOMPARE(page->Label(mainbrd1::TreasuryLabel)->text(), QStringLiteral("Gold in Treasury: %1").arg(f.State.Treasury));
        QCOMPARE(f.State.CreatureName[2], QString());
        QCOMPARE(f.State.SeaOfBloodFlag + f.State.ShadowMountainFlag + f.State.OldBattlefieldFlag, 0);
    }

    void everyReturnToPageOneCollectsAgain()
    {
        GameFixture f;
        DesertKingdom(f.State);
        f.State.SquareOwned[1] = 1;
        // Two owned Deserts pay 2 at each collection: page 1's first opening and its three returns
        // make 4 × 2 = 8.
        f.State.SquareOwned[25] = 1;
        auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        for (int i = 0; i < 3; ++i) {
            f.Click(page->Label(mainbrd1::LowerPageButton));
            auto* page2 = f.Screens.Find<mainbrd2>(ScreenId::mainbrd2);
            QVERIFY(page2);
            QCOMPARE(page2->SquareNameLabel(5)->text(), QStringLiteral("Desert"));
            // Square 26, the sixth on page 2, is unexplored and shows only its number.
            QCOMPARE(page2->SquareNameLabel(6)->text(), QStringLiteral("26"));
            f.Click(page2->Label(BoardPage::LowerPageButton));
            page = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        }
        QCOMPARE(f.State.GoldThisTurn, 8);
        QCOMPARE(page->Label(mainbrd1::GoldCollectedLabel)->text(), QStringLiteral("Gold Collected this turn: 8"));
    }

    void pageButtonsLeadWhereTheySay()
    {
        GameFixture f;
        DesertKingdom(f.State);
        // From page 1 the upper page button leads to page 3, squares 41-60.
        f.Click(f.Open<mainbrd1>(ScreenId::mainbrd1)->Label(mainbrd1::UpperPageButton));
        auto* page3 = f.Screens.Find<mainbrd3>(ScreenId::mainbrd3);
        QVERIFY(page3);
        QCOMPARE(page3->windowTitle(), QStringLiteral("The Kingdom of Vaskor: #41-60"));
        QCOMPARE(page3->SquareNameLabel(20)->text(), QStringLiteral("60"));
        // From page 3 the upper page button leads to page 2, and page 3 closes on the way.
        f.Click(page3->Label(BoardPage::UpperPageButton));
        auto* page2 = f.Screens.Find<mainbrd2>(ScreenId::mainbrd2);
        QVERIFY(page2 && !f.Screens.Find(ScreenId::mainbrd3));
        QCOMPARE(page2->Label(BoardPage::LowerPageButton)->text(), QStringLiteral("# 1-20"));
        QCOMPARE(page2->Label(BoardPage::UpperPageButton)->text(), QStringLiteral("# 41-60"));
        // Position 6 is the first square of the second row: (480 / 15, (120 + 1800) / 15) = (32,
        // 128).
        QCOMPARE(page2->SquareImage(6)->geometry().topLeft(), QPoint(32, 128));
        QCOMPARE(page2->SquareNameLabel(6)->geometry().topLeft(), QPoint(24, 208));
        // Each page button plays one button sound.
        QCOMPARE(f.Sound.Files(), QStringList({ "bgbuttn.wav", "bgbuttn.wav" }));
    }

    void pagesShowTheirOwnSquares_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("terrain");
        QTest::addColumn<QString>("yield");
        QTest::newRow("22 temple at position 2") << 22 << "Temple of Enlightenment" << "2-4 Gold+2PrmCm";
        QTest::newRow("42 stormwind at position 2") << 42 << "Stormwind Mountain" << "1-6 Gold,if6NoGldNT";
        QTest::newRow("23 temple elsewhere") << 23 << "Temple of Enlightenment" << "2-4 Gold+2PrmCmBonus";
        QTest::newRow("41 stormwind elsewhere") << 41 << "Stormwind Mountain" << "1-6 Gold, if6NoGldNT";
        QTest::newRow("28 cell 8") << 28 << "Ocean" << "1 Gold + 10% 1 Gold";
        QTest::newRow("35 cell 15") << 35 << "Valley" << "1 Gold + 50% 1 Gold";
        QTest::newRow("56 cell 16") << 56 << "Library" << "2-5 Gold";
        QTest::newRow("40 cell 20") << 40 << "Castle!" << "";
    }
    void pagesShowTheirOwnSquares()
    {
        QFETCH(int, square);
        QFETCH(QString, terrain);
        GameFixture f;
        DesertKingdom(f.State);
        f.State.SquareTerrain[square] = terrain;
        f.State.SquareOwned[square] = 1;
        const GameState before = f.State;
        const ScreenId id = square <= 40 ? ScreenId::mainbrd2 : ScreenId::mainbrd3;
        auto* page = qobject_cast<BoardPage*>(f.Screens.Open(id));
        // A square maps to its place on its own page: 42 gives 41 % 20 + 1 = 2, and 40 gives 20.
        const int position = (square - 1) % 20 + 1;
        QCOMPARE(page->SquareNameLabel(position)->text(), TerrainCatalogue::Find(terrain)->ShownName);
        QTEST(page->SquareYieldLabel(position)->text(), "yield");
        QVERIFY(!page->SquareImage(position)->isEnabled());
        QVERIFY(page->SquareImage(position)->HasPicture());
        // The squares stand 5 to a row. For position 8 this gives ((480 + 2160 × 2) / 15, (120 +
        // 1800) / 15) = (320, 128).
        QCOMPARE(page->SquareImage(position)->geometry().topLeft(),
                 QPoint((480 + 2160 * ((position - 1) % 5)) / 15, (120 + 1800 * ((position - 1) / 5)) / 15));
        // Opening page 2 or page 3 leaves the state untouched and plays no sound.
        QCOMPARE(f.State, before);
        QVERIFY(f.Sound.Cues().empty());
    }

    void turnsOnPagesTwoAndThree_data()
    {
        QTest::addColumn<int>("square");
        QTest::addColumn<QString>("terrain");
        QTest::addColumn<int>("calm");
        QTest::addColumn<int>("draw");
        QTest::addColumn<int>("next");
        // The next screen is stored as an int and turned back into a ScreenId at the check.
        QTest::newRow("calm on 21") << 21 << "Desert" << 3 << 0 << int(ScreenId::mainbrd1);
        QTest::newRow("castle on 40") << 40 << "Castle!" << 3 << 0 << int(ScreenId::cascom);
        QTest::newRow("castle of souls on 45") << 45 << "Castle of Souls" << 3 << 0 << int(ScreenId::recru);
        QTest::newRow("combat on 33") << 33 << "Desert" << 0 << 50 << int(ScreenId::combt);
        QTest::newRow("no combat on 60") << 60 << "Desert" << 0 << 51 << int(ScreenId::mainbrd1);
    }
    void turnsOnPagesTwoAndThree()
    {
        QFETCH(int, square);
        QFETCH(QString, terrain);
        QFETCH(int, calm);
        QFETCH(int, draw);
        GameFixture f;
        DesertKingdom(f.State);
        // Square 60 is made a Desert here, so the only castle is the one a row may put on its own
        // square.
        f.State.SquareTerrain[60] = QStringLiteral("Desert");
        f.State.SquareTerrain[square] = terrain;
        f.State.CalmTurns = int16_t(calm);
        ClockDice clock;
        if (draw)
            f.Dice.Push(draw);
        const ScreenId id = square <= 40 ? ScreenId::mainbrd2 : ScreenId::mainbrd3;
        auto* page = qobject_cast<BoardPage*>(f.Screens.Open(id));
        // The fallback dice are set only after the page has opened, so any draws after the
        // scripted one come from the clock dice.
        f.Dice.SetFallback(&clock);
        // The page holds the square at (square - 1) % 20 + 1: square 33 is the 13th on page 2.
        f.Click(page->SquareImage((square - 1) % 20 + 1));
        QVERIFY(!f.Screens.Find(id));
        QFETCH(int, next);
        QVERIFY(f.Screens.Find(ScreenId(next)));
        QCOMPARE(f.State.SquareOwned[square], int16_t(1));
    }

    void turnOnAnotherPageEndsOnPageOne()
    {
        GameFixture f;
        DesertKingdom(f.State);
        // A calm count of 2 makes the turn on square 59 calm, and the count drops to 1.
        f.State.CalmTurns = 2;
        f.Click(f.Open<mainbrd1>(ScreenId::mainbrd1)->Label(mainbrd1::UpperPageButton));
        // Clearing the sounds drops the page button's sound, so only the turn's cues are left.
        f.Sound.Clear();
        f.Click(f.Screens.Find<mainbrd3>(ScreenId::mainbrd3)->SquareImage(19));
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd3));
        auto* page = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        QCOMPARE(f.State.SquareOwned[59], int16_t(1));
        QCOMPARE(f.State.CalmTurns, int16_t(1));
        QCOMPARE(f.Sound.Cues(), (std::vector<RecordingSound::Cue> { { "cmlsnd.wav", SoundMode::Sync } }));
        // Square 59, the only owned square, pays 1 when page 1 opens again.
        QCOMPARE(page->Label(mainbrd1::GoldCollectedLabel)->text(), QStringLiteral("Gold Collected this turn: 1"));
    }

    void castleTurnOpensTheFinalCombatWithoutEndingTheTurn()
    {
        GameFixture f;
        DesertKingdom(f.State);
        // Gold and the camp visit keep their values through the castle turn, as the castle rows of
        // the rules tests require.
        f.State.GoldThisTurn = 5;
        f.State.CampVisitedThisTurn = 1;
        ClockDice clock;
        f.Dice.SetFallback(&clock);
        f.Click(f.Open<mainbrd1>(ScreenId::mainbrd1)->Label(mainbrd1::UpperPageButton));
        f.Sound.Clear();
        // Square 20 of page 3 is square 60, the castle.
        f.Click(f.Screens.Find<mainbrd3>(ScreenId::mainbrd3)->SquareImage(20));
        QVERIFY(f.Screens.Find(ScreenId::cascom));
        QCOMPARE(f.Sound.Cues().at(0), (RecordingSound::Cue { "fndcas.wav", SoundMode::Sync }));
        QCOMPARE(f.State.GoldThisTurn, 5);
        QCOMPARE(f.State.CampVisitedThisTurn, int16_t(1));
    }

    void ownedSquarePlaysNoTurn()
    {
        GameFixture f;
        DesertKingdom(f.State);
        f.State.SquareOwned[4] = 1;
        f.State.CampVisitedThisTurn = 1;
        auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
        const GameState before = f.State;
        // Exploring a square that is already owned changes no state, keeps the same page and plays
        // no sound.
        page->ExploreSquare(4);
        GameFixture::Settle();
        QCOMPARE(f.State, before);
        QCOMPARE(f.Screens.Find(ScreenId::mainbrd1), page);
        QVERIFY(f.Sound.Cues().empty());
    }

    // Why a click did nothing, and each hand-over, are said in the game's
    // logging categories once the logging rules ask for them, and not
    // otherwise: the toolkit would print a category's debug lines by
    // default.
    void dropsAndHandOversAreSaidWhenAskedFor_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QStringList>("said");
        // With no rules given, the game's categories print nothing.
        QTest::newRow("by default") << QString() << QStringList();
        QTest::newRow("asked for") << QStringLiteral("varkoth.*.debug=true")
                                   << QStringList { QStringLiteral("varkoth.screens: mainbrd1 opens"),
                                                    QStringLiteral("varkoth.input: square 4 dropped: explored already"),
                                                    QStringLiteral("varkoth.screens: mainbrd1 hands over to mainbrd2"),
                                                    QStringLiteral("varkoth.screens: mainbrd1 closes"),
                                                    QStringLiteral("varkoth.screens: mainbrd2 opens"),
                                                    QStringLiteral("varkoth.screens: the program ends") };
    }
    void dropsAndHandOversAreSaidWhenAskedFor()
    {
        QFETCH(QString, rules);
        // The handler must be a captureless lambda so that it converts to a QtMessageHandler
        // function pointer, which is why it writes to a static list.
        static QStringList s_said;
        s_said.clear();
        QLoggingCategory::setFilterRules(rules);
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            // Only the game's own categories are recorded, so messages from the toolkit do not
            // disturb the comparison.
            if (QByteArray(context.category).startsWith("varkoth."))
                s_said << QLatin1String(context.category) + QStringLiteral(": ") + text;
        });
        {
            // The fixture lives in its own scope, so anything it logs as it goes is still caught
            // before the old handler returns.
            GameFixture f;
            DesertKingdom(f.State);
            f.State.SquareOwned[4] = 1;
            f.State.CampVisitedThisTurn = 1;
            auto* page = f.Open<mainbrd1>(ScreenId::mainbrd1);
            page->ExploreSquare(4);
            GameFixture::Click(page->Label(BoardPage::LowerPageButton));
            GameFixture::Settle();
        }
        // The previous handler and the default rules are put back so that later tests log as
        // usual.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        QTEST(s_said, "said");
    }

    void sevenTurnsFromTheNameEntry()
    {
        GameFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QTest::keyClicks(names->TextBox(entnam::NameBox), QStringLiteral("Bran"));
        f.Click(names->PushButton(entnam::OkButton));
        // Making the kingdom uses up every scripted draw.
        QCOMPARE(f.Dice.Remaining(), size_t(0));
        // Squares 1-5 hold Ancient River (2-4 gold, one draw), 6-19 Ocean
        // (1 gold and a 10% draw), 20 on Desert.
        for (int turn = 1; turn <= 6; ++turn) {
            // Each turn scripts one draw for every square owned before it, then one for the square
            // it explores: turn t pushes t draws in all.
            for (int owned = 1; owned < turn; ++owned)
                f.Dice.Push(owned <= 5 ? 2 : 100);
            if (turn <= 5)
                f.Dice.Push(2);
            else
                f.Dice.Push(100);
            f.Click(f.Screens.Find<mainbrd1>(ScreenId::mainbrd1)->SquareImage(turn));
            QCOMPARE(f.Dice.Remaining(), size_t(0));
        }
        QCOMPARE(f.State.CalmTurns, int16_t(0));
        // The expected 100 + 2 * 20 + 1 adds up as follows: turns 1-5 bring 2 + 4 + 6 + 8 + 10 =
        // 30, and turn 6 brings 10 from the rivers plus 1 from the ocean, 41 in all.
        QCOMPARE(f.State.Treasury, 100 + 2 * 20 + 1);
        // The seventh turn is the first that draws a combat.
        f.Dice.Push(50);
        ClockDice clock;
        f.Dice.SetFallback(&clock);
        // Square 7 is an Ocean, and the scripted 50 makes its turn a combat.
        f.Click(f.Screens.Find<mainbrd1>(ScreenId::mainbrd1)->SquareImage(7));
        QVERIFY(f.Screens.Find(ScreenId::combt));
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd1));
    }
};

// These tests build and paint widgets, so they need the full application that QTEST_MAIN sets up.
QTEST_MAIN(BoardTest)
#include "BoardTest.moc"
