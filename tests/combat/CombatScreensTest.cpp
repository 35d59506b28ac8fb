// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/EnemyRows.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/pded.h"
#include "combat/vict.h"
#include "support/GameFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTest>

#include <functional>

// Drives the combat screens through a fixture with scripted dice and a recording sound, checking
// each screen's labels, visibility, game state and the screen each click leads to. CombatFixture
// adds label lookup, the recorded cues as "sync file" or "async file" strings, and a count of open
// screens. BusySound lets a test act once while the first synchronous cue plays, which is how
// clicks and close events posted mid-fight are checked. Dice are pushed before the call that draws
// them, and several tests end by checking none remain, which proves every pushed value was drawn.
// The metatype declaration lets ScreenId serve as a data column.
Q_DECLARE_METATYPE(ScreenId)

namespace {

// Records every cue and can act while a synchronous one plays, as a player
// clicking during a fight would.
class BusySound final : public Sound {
public:
    // Runs at most once: std::exchange empties it before the call, so a synchronous cue played
    // from inside the callback finds nothing to run.
    std::function<void()> DuringFirstSyncCue;
    RecordingSound Recorded;

    // Records before acting, so the cue that set off the action is already in the list;
    // asynchronous cues only record.
    void Play(SoundCue cue, SoundMode mode) override
    {
        Recorded.Play(cue, mode);
        if (mode == SoundMode::Sync && DuringFirstSyncCue)
            std::exchange(DuringFirstSyncCue, nullptr)();
    }
};

// The combat screens with a stand-in for board page 1.
struct CombatFixture : GameFixtureOf<ScriptedDice, BusySound> {
    // Gives mainbrd1 a screen to open, so leaving a won combat has somewhere to land; the first
    // test finds it as the only screen left open.
    CombatFixture() { StandIn(ScreenId::mainbrd1, "The Kingdom of Vaskor: #1-20"); }

    // Returns nullptr when the screen is not open; the tests dereference the result directly, so
    // they call this only for screens they know are open.
    FormLabel* Label(ScreenId id, const char* name) const
    {
        Screen* screen = Screens.Find(id);
        return screen ? screen->Label(QString::fromLatin1(name)) : nullptr;
    }
    // Each entry reads like "sync crack.wav", so a whole run compares as one list in play order.
    QStringList Cues() const
    {
        QStringList cues;
        for (const RecordingSound::Cue& cue : Sound.Recorded.Cues())
            cues << QStringLiteral("%1 %2").arg(cue.Mode == SoundMode::Sync ? "sync" : "async", cue.File);
        return cues;
    }
    // Asks Find for every ScreenId value below ScreenCount, so a result of 1 means exactly one
    // screen is open.
    int OpenCount() const
    {
        int count = 0;
        for (int i = 0; i < ScreenCount; ++i)
            count += Screens.Find(ScreenId(i)) ? 1 : 0;
        return count;
    }
};

// Posts the press and release instead of sending them, so they sit in the queue until events are
// next processed rather than reaching the widget at once.
void PostClick(QWidget* widget)
{
    const QPointF at = widget->rect().center();
    const QPointF global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, {}, {}));
}

// CombatFought 1 makes the next FightButton click the second one, which leaves by comparing the
// totals; setting the totals directly means no fight dice are needed.
void ReadyToLeave(GameState& state, int army, int enemy, int finalCombat)
{
    state.CombatFought = 1;
    state.ArmyTotal = int16_t(army);
    state.EnemyTotal = int16_t(enemy);
    state.FinalCombat = int16_t(finalCombat);
}

}

class CombatScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ordinaryCombatRunsFromPresentationToTheBoard();
    void castlePresentationShowsTheKingsTroops();
    void secondClickLeavesByTheTotals_data();
    void secondClickLeavesByTheTotals();
    void endScreensShowTheirStoryAndEndTheProgram_data();
    void endScreensShowTheirStoryAndEndTheProgram();
    void clicksDuringTheFightAreNotASecondClick();
    void closeBoxDuringTheFightClosesOnlyThatScreen();
};

void CombatScreensTest::ordinaryCombatRunsFromPresentationToTheBoard()
{
    CombatFixture f;
    f.State.ArmyUnitName[1] = QStringLiteral("Tiger");
    f.State.ArmyUnitLowPts[1] = 6;
    f.State.ArmyUnitHighPts[1] = 11;
    f.State.ArmySize = 1;
    f.State.CombatFought = 1;
    f.State.TempleOfLostTearsFlag = 1;
    f.State.Treasury = 40;

    // Goblin in row 1; rows 2, 5 and 8 miss.
    f.Dice.Push({ 11, 100, 100, 100 });
    Screen* presentation = f.Screens.Open(ScreenId::combt);
    QVERIFY(presentation);
    QCOMPARE(presentation->windowTitle(), QStringLiteral("Combat - Enemy Presentation"));
    QCOMPARE(f.Label(ScreenId::combt, Presentation::RowLabels[1])->text(), QStringLiteral("Goblin"));
    for (int row = 2; row <= CreatureEntryCount; ++row)
        QVERIFY2(!f.Label(ScreenId::combt, Presentation::RowLabels[size_t(row)])->isVisibleTo(presentation), Presentation::RowLabels[size_t(row)]);
    // Opening the presentation clears the flag that the test set to 1, so the first click on the
    // fight screen fights instead of leaving.
    QCOMPARE(f.State.CombatFought, int16_t(0));

    f.Click(ScreenId::combt, Presentation::StartButton); // "Start Combat"
    QVERIFY(!f.Screens.Find(ScreenId::combt));
    Screen* fight = f.Screens.Find(ScreenId::comdisp);
    QVERIFY(fight);
    QCOMPARE(fight->windowTitle(), QStringLiteral("Combat Results"));
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::FightButton)->text(), QStringLiteral("Click to engage enemy!"));

    f.Dice.Push({
        1, 3, 11, // Tiger: crack, 11
        50, // no luck
        2, 3, 4, 5, 3, // Goblin: crack again is redrawn, growl, impact, 3
        100, // no luck
    });
    f.Click(ScreenId::comdisp, comdisp::FightButton);
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::ArmyRowLabels[1])->text(), QStringLiteral("Tiger - 11 cp"));
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::ArmyTotalLabel)->text(), QStringLiteral("Total: 11"));
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::EnemyRowLabels[1])->text(), QStringLiteral("Goblin - 3 cp"));
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::EnemyTotalLabel)->text(), QStringLiteral("Total: 3"));
    for (const char* shown : { comdisp::ArmyRowLabels[1], comdisp::ArmyTotalLabel, comdisp::EnemyRowLabels[1],
             comdisp::EnemyTotalLabel, comdisp::FightButton })
        QVERIFY2(f.Label(ScreenId::comdisp, shown)->isVisibleTo(fight), shown);
    for (const char* hidden : { comdisp::ArmyRowLabels[2], comdisp::ArmyRowLabels[10], comdisp::ArmyBonusLabel,
             comdisp::EnemyBonusLabel, comdisp::TempleMarkLabel, comdisp::EnemyRowLabels[2] })
        QVERIFY2(!f.Label(ScreenId::comdisp, hidden)->isVisibleTo(fight), hidden);
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::FightButton)->text(), QStringLiteral("Click to end combat."));
    // After the first click the same button turns into the way out, and CombatFought marks that
    // the fight has been fought.
    QCOMPARE(f.State.CombatFought, int16_t(1));

    // Margin 8: chance 70; the Tiger falls in the first pass.
    f.Dice.Push({ 69, 19, 100, 100, 100, 100, 100, 100, 100, 100, 100 });
    f.Click(ScreenId::comdisp, comdisp::FightButton);
    QVERIFY(!f.Screens.Find(ScreenId::comdisp));
    QVERIFY(f.Screens.Find(ScreenId::comres));
    QCOMPARE(f.Screens.Find(ScreenId::comres)->windowTitle(), QStringLiteral("Victory!"));
    QCOMPARE(f.Label(ScreenId::comres, comres::HeadingLabel)->text(), QStringLiteral("Casualties:"));
    QCOMPARE(f.Label(ScreenId::comres, comres::CasualtyLabels[1])->text(), QStringLiteral("Tiger"));
    QVERIFY(f.Label(ScreenId::comres, comres::CasualtyLabels[1])->isVisibleTo(f.Screens.Find(ScreenId::comres)));
    QCOMPARE(f.State.ArmySize, int16_t(0));
    // The treasury goes from 40 to 43 during the win.
    QCOMPARE(f.State.Treasury, 43);

    f.Click(ScreenId::comres, comres::OkButton);
    QVERIFY(!f.Screens.Find(ScreenId::comres));
    QVERIFY(f.Screens.Find(ScreenId::mainbrd1));
    // Only the board is left, and no dice remain, so each of the values pushed above was drawn.
    QCOMPARE(f.OpenCount(), 1);
    QCOMPARE(f.Dice.Remaining(), size_t(0));
    // combat.wav plays when the presentation opens, the three fight sounds play synchronously,
    // wncomb.wav when the result screen opens and smbuttn.wav on its OK.
    const QStringList cues { "async combat.wav", "sync crack.wav", "sync growl.wav", "sync impact.wav",
        "async wncomb.wav", "async smbuttn.wav" };
    QCOMPARE(f.Cues(), cues);
}

void CombatScreensTest::castlePresentationShowsTheKingsTroops()
{
    CombatFixture f;
    // Rows 4 and 9 miss, row 7 is fielded: the tests stand apart.
    f.Dice.Push({ 1, 2, 3, 41, 1, 36, 30, 36, 1, 21 });
    Screen* screen = f.Screens.Open(ScreenId::cascom);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Castle! - The King's Troops"));
    QCOMPARE(f.Label(ScreenId::cascom, Presentation::TitleLabel)->text(), QStringLiteral("Final Combat!"));
    // By row 1-9: rows 4 and 9 stay empty.
    const char* names[] = { "Bugbear", "Horned Devil", "Devilkin", "", "Tiger", "Genie", "Genie", "Beholder", "" };
    for (int row = 1; row <= CreatureEntryCount; ++row) {
        FormLabel* label = f.Label(ScreenId::cascom, Presentation::RowLabels[size_t(row)]);
        QCOMPARE(label->text(), QString::fromLatin1(names[row - 1]));
        // A row is shown exactly when it has a name, so the two empty rows also check that missing
        // rows stay hidden.
        QCOMPARE(label->isVisibleTo(screen), *names[row - 1] != 0);
    }
    QCOMPARE(f.State.CreatureHighPts[6], int16_t(13));
    // Opening the castle presentation sets FinalCombat, which later sends a win to the victory
    // screen instead of the result screen.
    QCOMPARE(f.State.FinalCombat, int16_t(1));
    QCOMPARE(f.Cues(), QStringList { "async combat.wav" });

    f.Click(ScreenId::cascom, Presentation::StartButton);
    QVERIFY(!f.Screens.Find(ScreenId::cascom));
    QVERIFY(f.Screens.Find(ScreenId::comdisp));
}

void CombatScreensTest::secondClickLeavesByTheTotals_data()
{
    QTest::addColumn<int>("army");
    QTest::addColumn<int>("enemy");
    QTest::addColumn<int>("finalCombat");
    QTest::addColumn<ScreenId>("next");

    // A tie opens a fresh fight screen, a loss opens the defeat screen whether or not it is the
    // final combat, and a win opens the result screen or, in the final combat, the victory screen.
    QTest::newRow("tie fights again") << 20 << 20 << 0 << ScreenId::comdisp;
    QTest::newRow("tie in the final combat fights again") << 20 << 20 << 1 << ScreenId::comdisp;
    QTest::newRow("loss") << 19 << 20 << 0 << ScreenId::pded;
    QTest::newRow("lost final combat") << 19 << 20 << 1 << ScreenId::pded;
    QTest::newRow("win") << 21 << 20 << 0 << ScreenId::comres;
    QTest::newRow("won final combat") << 21 << 20 << 1 << ScreenId::vict;
}

void CombatScreensTest::secondClickLeavesByTheTotals()
{
    QFETCH(int, army);
    QFETCH(int, enemy);
    QFETCH(int, finalCombat);
    QFETCH(ScreenId, next);

    CombatFixture f;
    ReadyToLeave(f.State, army, enemy, finalCombat);
    // Pushed for every row; rows that never open the result screen leave it undrawn, so this test
    // does not check Remaining.
    f.Dice.Push(100); // the won-combat screen's casualty draw: none
    Screen* fought = f.Screens.Open(ScreenId::comdisp);
    // The QPointer becomes null once the fight screen is deleted, which proves it was replaced
    // even when a tie opens a new fight screen of the same id.
    QPointer<Screen> old(fought);
    f.Click(ScreenId::comdisp, comdisp::FightButton);

    QVERIFY(!old);
    Screen* opened = f.Screens.Find(next);
    QVERIFY(opened);
    QCOMPARE(f.OpenCount(), 1);
    // Every way out clears CombatFought, while FinalCombat is kept as it was.
    QCOMPARE(f.State.CombatFought, int16_t(0));
    QCOMPARE(f.State.FinalCombat, int16_t(finalCombat));
    if (next == ScreenId::comdisp)
        QCOMPARE(f.Label(next, comdisp::FightButton)->text(), QStringLiteral("Click to engage enemy!"));
    if (next == ScreenId::comres)
        QCOMPARE(f.Label(next, comres::HeadingLabel)->text(), QStringLiteral("No casualties reported."));
}

void CombatScreensTest::endScreensShowTheirStoryAndEndTheProgram_data()
{
    QTest::addColumn<ScreenId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("story");
    QTest::addColumn<QString>("jingle");
    QTest::addColumn<QStringList>("controls"); // the title, the story, "OK"

    QTest::newRow("victory") << ScreenId::vict << "Victory!" << QString::fromLatin1(VictoryText) << "wngm.wav"
                             << QStringList { vict::TitleLabel, vict::StoryLabel, vict::OkButton };
    QTest::newRow("defeat") << ScreenId::pded << "Defeat!" << QString::fromLatin1(DefeatText) << "death.wav"
                            << QStringList { pded::TitleLabel, pded::StoryLabel, pded::OkButton };
}

void CombatScreensTest::endScreensShowTheirStoryAndEndTheProgram()
{
    QFETCH(ScreenId, id);
    QFETCH(QString, caption);
    QFETCH(QString, story);
    QFETCH(QString, jingle);
    QFETCH(QStringList, controls);

    CombatFixture f;
    f.State.Treasury = 77;
    f.State.ArmySize = 3;
    // A full copy, compared after OK through GameState's operator==, shows the end screens change
    // no game state.
    const GameState before = f.State;
    Screen* screen = f.Screens.Open(id);
    QCOMPARE(screen->windowTitle(), caption);
    // qPrintable's buffer lives only until the end of this full expression, long enough for Label
    // to convert it.
    QCOMPARE(f.Label(id, qPrintable(controls[0]))->text(), caption);
    QCOMPARE(f.Label(id, qPrintable(controls[1]))->text(), story);
    QVERIFY(story.contains(id == ScreenId::vict ? "tyrant Vultmor.  Your name" : "Your quest ends here."));

    f.Click(id, controls[2]);
    QVERIFY(f.Ended);
    QCOMPARE(f.Cues(), (QStringList { "async " + jingle, "async bgbuttn.wav" }));
    QVERIFY(f.State == before);
}

void CombatScreensTest::clicksDuringTheFightAreNotASecondClick()
{
    CombatFixture f;
    f.State.CreatureName[1] = QStringLiteral("Goblin");
    f.State.CreatureLowPts[1] = 3;
    f.State.CreatureHighPts[1] = 6;
    f.Screens.Open(ScreenId::comdisp);
    FormLabel* button = f.Label(ScreenId::comdisp, comdisp::FightButton);
    // The click reaches the queue during the first crack of the fight; processEvents below
    // delivers it if the fight did not. The screen staying open with "end combat" showing proves
    // it did not count as the second click.
    f.Sound.DuringFirstSyncCue = [button] { PostClick(button); };
    f.Dice.Push({ 50, 1, 1, 4, 50 });
    f.Click(ScreenId::comdisp, comdisp::FightButton);
    QCoreApplication::processEvents();

    QVERIFY(f.Screens.Find(ScreenId::comdisp));
    QCOMPARE(f.State.CombatFought, int16_t(1));
    QCOMPARE(f.Label(ScreenId::comdisp, comdisp::FightButton)->text(), QStringLiteral("Click to end combat."));
    QCOMPARE(f.Dice.Remaining(), size_t(0));
}

void CombatScreensTest::closeBoxDuringTheFightClosesOnlyThatScreen()
{
    CombatFixture f;
    f.State.CreatureName[1] = QStringLiteral("Goblin");
    f.State.CreatureLowPts[1] = 3;
    f.State.CreatureHighPts[1] = 6;
    Screen* fight = f.Screens.Open(ScreenId::comdisp);
    // The close event arrives mid-fight: the screen goes and nothing else opens, yet all five dice
    // are drawn and the enemy total is stored, so the fight runs to its end.
    f.Sound.DuringFirstSyncCue = [fight] { QCoreApplication::postEvent(fight, new QCloseEvent); };
    f.Dice.Push({ 50, 1, 1, 4, 50 });
    f.Click(ScreenId::comdisp, comdisp::FightButton);

    QVERIFY(!f.Screens.Find(ScreenId::comdisp));
    QCOMPARE(f.OpenCount(), 0);
    QCOMPARE(f.Dice.Remaining(), size_t(0));
    QCOMPARE(f.State.EnemyTotal, int16_t(4));
}

// QTEST_MAIN builds a QApplication, which the widget screens and posted mouse events need.
QTEST_MAIN(CombatScreensTest)
#include "CombatScreensTest.moc"
