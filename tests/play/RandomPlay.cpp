// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/RandomPlay.h"

#include "board/mainbrd1.h"
#include "forms/Form.h"
#include "recruit/recru.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "state/Dice.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/TerrainCatalogue.h"
#include "support/GameFixture.h"
#include "support/SilentSound.h"
#include "ui/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <deque>
#include <vector>

namespace {

constexpr int MaxMessages = 20;
constexpr int TrailLength = 12;
// Per step: the front screen's close box, the title window's behind it, and a
// click on an explored square of a board page.
constexpr double CloseBoxChance = 0.01;
constexpr double TitleCloseChance = 0.003;
// The three chances are checked against one roll as stacked bands: below 0.01 closes the front
// screen, up to 0.013 closes the title, and up to 0.063 probes an owned square; a roll in a band
// whose case does not apply falls through to the weighted draw.
constexpr double OwnedProbeChance = 0.05;

// The three board pages each show twenty of the kingdom's squares, in the order PageOf gives them.
bool IsBoardPage(ScreenId id)
{
    return id == ScreenId::mainbrd1 || id == ScreenId::mainbrd2 || id == ScreenId::mainbrd3;
}

// Any id that is not the first or second board page gives 3, so only board pages should be passed.
// Example: mainbrd2 gives 2, whose squares are 21 to 40.
int PageOf(ScreenId id) { return id == ScreenId::mainbrd1 ? 1 : id == ScreenId::mainbrd2 ? 2 : 3; }

QString RandomName(std::mt19937_64& rng)
{
    // Letters of many scripts, combining marks, emoji sequences, right to
    // left text and markup that must stay plain text.
    static const QStringList Pieces = {
        QStringLiteral("A"), QStringLiteral("r"), QStringLiteral("n"), QStringLiteral(" "), QStringLiteral("é"),
        QStringLiteral("Æ"), QStringLiteral("ß"), QStringLiteral("ø"), QStringLiteral("Ł"), QStringLiteral("İ"),
        QStringLiteral("Ω"), QStringLiteral("Ж"), QStringLiteral("王"), QStringLiteral("龍"), QStringLiteral("ש"),
        QStringLiteral("ل"), QStringLiteral("e\u0301"), QStringLiteral("\U0001F409"), QStringLiteral("\u2694\uFE0F"),
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), QStringLiteral("<b>"), QStringLiteral("&amp;"),
        QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("%1"), QStringLiteral("\\"), QStringLiteral("\uFB00"),
    };
    // One draw in ten gives an empty name, five give 1 to 20 pieces and four give 21 to 60 pieces.
    // The length counts pieces, not characters, so a piece such as the joined emoji adds several
    // code units.
    std::uniform_int_distribution<int> kind(0, 9);
    const int k = kind(rng);
    const int length = k == 0 ? 0 : k <= 5 ? std::uniform_int_distribution<int>(1, 20)(rng)
                                           : std::uniform_int_distribution<int>(21, 60)(rng);
    // Each piece is drawn uniformly, so pieces may repeat and combining marks may follow any
    // letter.
    std::uniform_int_distribution<qsizetype> piece(0, Pieces.size() - 1);
    QString name;
    for (int i = 0; i < length; ++i)
        name += Pieces[piece(rng)];
    return name;
}

// A player who mostly explores and recruits, so that some games reach the
// castle with an army that can win; every control still comes up.
double WeightOf(ScreenId id, const QString& control)
{
    // An entry matches only on both screen and control name, so a control shared by the three
    // board pages needs a row for each page.
    static const struct {
        ScreenId screen;
        const char* control;
        double weight;
    } Weights[] = {
        { ScreenId::intro, intro::LoadButton, 0.5 }, // most games start anew
        { ScreenId::mainbrd1, mainbrd1::RecruitButton, 6.0 },
        { ScreenId::mainbrd1, mainbrd1::CampButton, 0.3 },
        { ScreenId::mainbrd1, BoardPage::LowerPageButton, 0.4 },
        { ScreenId::mainbrd1, BoardPage::UpperPageButton, 0.4 },
        { ScreenId::mainbrd2, BoardPage::LowerPageButton, 0.4 },
        { ScreenId::mainbrd2, BoardPage::UpperPageButton, 0.4 },
        { ScreenId::mainbrd3, BoardPage::LowerPageButton, 0.4 },
        { ScreenId::mainbrd3, BoardPage::UpperPageButton, 0.4 },
        { ScreenId::recru, recru::OfferPictures[1], 3.0 },
        { ScreenId::recru, recru::OfferPictures[2], 3.0 },
        { ScreenId::recru, recru::OfferPictures[3], 3.0 },
        // Leaving from the camp ends the game.
        { ScreenId::camp, camp::SaveButton, 0.15 },
        { ScreenId::camp, camp::ExitButton, 0.15 },
    };
    // A linear search where the first matching row wins; any control missing from the table weighs
    // 1.0, so it can still be chosen.
    for (const auto& w : Weights)
        if (w.screen == id && control == QLatin1String(w.control))
            return w.weight;
    return 1.0;
}

void Click(QWidget* widget)
{
    // A left click with no modifiers at the centre of the widget's own rectangle.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

}

// What a step does, so the end of a game can be told apart.
enum class RandomPlay::ActionKind { Click, Type, Enter, Clear, CloseFront, CloseTitle, ProbeOwned };

// One step to take: the kind, the widget it acts on, and a weight that only matters when clicks
// are drawn against each other.
struct RandomPlay::Action {
    ActionKind kind = ActionKind::Click;
    QWidget* control = nullptr;
    double weight = 1.0;
};

// The game under play: the clock's dice and no sound, as the soak needs.
struct RandomPlay::Game : GameFixtureOf<ClockDice, SilentSound> {
    // These flags are set by CheckRecord when the victory, defeat or castle combat screen is found
    // open. They stay set for the rest of the game, and TallyGame reads them at the end.
    bool ReachedVictory = false;
    bool ReachedDefeat = false;
    bool ReachedCastle = false;
    bool Loaded = false;
    // The record as it stood at the last check; owned squares and terrain are compared against it.
    GameState Previous;
    std::deque<QString> Trail;
    // The game's number in the tally. It is reported with each violation along with Step, the loop
    // counter of PlayGame.
    int Number = 0;
    int Step = 0;
    QString LastAction = QStringLiteral("opening the title");
    // The kind and screen of the last step, which TallyGame uses to explain why an ended game
    // ended.
    ActionKind LastKind = ActionKind::Click;
    ScreenId LastScreen = ScreenId::intro;

    // Hidden screens take the synthetic clicks just as shown ones do.
    Game() { HideWindows(); }

    // Skips ScreenId(0) and returns screens in ascending id order, so the last entry is the open
    // screen with the highest id.
    std::vector<Screen*> OpenGameScreens() const
    {
        std::vector<Screen*> open;
        for (int i = 1; i < ScreenCount; ++i)
            if (Screen* s = Screens.Find(ScreenId(i)))
                open.push_back(s);
        return open;
    }
    // The game screen in front, or the title when it is alone.
    Screen* FrontOrTitle() const
    {
        Screen* front = Front();
        return front ? front : Screens.Find(ScreenId::intro);
    }
    void Remember(const QString& what)
    {
        Trail.push_back(what);
        // Keeps only the last TrailLength steps: the thirteenth entry pushes out the oldest.
        if (Trail.size() > TrailLength)
            Trail.pop_front();
    }
};

// The choice generator starts from the seed that Summary reports.
RandomPlay::RandomPlay(uint64_t seed, int stepLimit) : m_seed(seed), m_stepLimit(stepLimit), m_choice(seed) { }

QString RandomPlay::Summary(double seconds) const
{
    const Tally& t = m_tally;
    // The arguments fill %1 to %14 in the order written; seconds are shown with one decimal place.
    return QStringLiteral("Random play: %1 games played, %2 won, %3 lost, %4 abandoned (%5 at the step limit, %6 with "
                          "every window closed, %7 left from the camp), %8 violations; %9 steps, %10 owned-square "
                          "probes, %11 games from a saved game, %12 final combats, seed %13, %14 s")
        .arg(t.played).arg(t.won).arg(t.lost).arg(t.abandoned).arg(t.stepLimit).arg(t.closed).arg(t.leftFromCamp)
        .arg(t.violations).arg(t.steps).arg(t.ownedSquareProbes).arg(t.loadedGames).arg(t.finalCombats).arg(m_seed)
        .arg(seconds, 0, 'f', 1);
}

void RandomPlay::PlayGame()
{
    Game g;
    // Each game gets a fresh fixture; its number is the played count after this game is added.
    g.Number = ++m_tally.played;

    g.Screens.Open(ScreenId::intro);
    GameWiring::Settle();
    // The opening check counts as a step from the title, so the first record may already hold many
    // squares.
    CheckRecord(g, true);

    // The loop stops at the step limit, at the end of the game, when no window is left, or when
    // the chosen step has no widget.
    for (; g.Step < m_stepLimit && !g.Ended; ++g.Step) {
        Screen* front = g.FrontOrTitle();
        if (!front) {
            // Every window is gone but the end has not run yet.
            GameWiring::Settle();
            // Settling may still run the end; only a game that stays unended with no window left
            // is a violation.
            if (!g.Ended)
                Violate(g, QStringLiteral("no window left and the program did not end"));
            break;
        }
        const Action action = ChooseAction(g, front);
        // A step with no widget to act on stops this game, which is still tallied below.
        if (!action.control)
            break;
        Perform(g, front->Id(), action);
    }
    TallyGame(g);
}

void RandomPlay::Violate(const Game& g, const QString& what)
{
    // Every violation is counted, even ones that get no report.
    ++m_tally.violations;
    // One report per kind of fault: the first one seen, with its steps.
    QString kind = what;
    // Removing numbers and double-quoted text makes faults of the same kind match. Example:
    // "square 5 was owned and is no longer" and "square 12 was owned and is no longer" both become
    // "square  was owned and is no longer".
    kind.remove(QRegularExpression(QStringLiteral("[0-9]+|\"[^\"]*\"")));
    // Once MaxMessages reports exist, no new kinds are recorded either.
    if (m_tally.messages.size() >= MaxMessages || m_kinds.contains(kind))
        return;
    m_kinds.insert(kind);
    QStringList trail(g.Trail.begin(), g.Trail.end());
    m_tally.messages << QStringLiteral("game %1, step %2, after %3: %4\n    last steps: %5")
                            .arg(g.Number).arg(g.Step).arg(g.LastAction, what, trail.join(QStringLiteral(" | ")));
}

// The rules of the record, checked after every handler.
void RandomPlay::CheckRecord(Game& g, bool fromTitle)
{
    const GameState& s = g.State;
    const GameState& before = g.Previous;
    auto violate = [&](const QString& what) { Violate(g, what); };
    // ArmySize must lie within the slot count and must equal the number of occupied slots.
    if (s.ArmySize < 0 || s.ArmySize > ArmySlotCount)
        violate(QStringLiteral("ArmySize %1 outside 0-10").arg(s.ArmySize));
    if (s.ArmySize != CountOccupiedSlots(s))
        violate(QStringLiteral("ArmySize %1 but %2 occupied slots").arg(s.ArmySize).arg(CountOccupiedSlots(s)));
    // Each of these fields must hold 0 or 1.
    const std::array<std::pair<const char*, int16_t>, 13> flags = { {
        { "NoGoldNextTurn", s.NoGoldNextTurn },
        { "RecruitVisitedThisTurn", s.RecruitVisitedThisTurn },
        { "CampVisitedThisTurn", s.CampVisitedThisTurn },
        { "CircleOfStoneFlag", s.CircleOfStoneFlag },
        { "TempleOfEnlightenmentFlag", s.TempleOfEnlightenmentFlag },
        { "TempleOfLostTearsFlag", s.TempleOfLostTearsFlag },
        { "CastleOfSoulsFlag", s.CastleOfSoulsFlag },
        { "SeaOfBloodFlag", s.SeaOfBloodFlag },
        { "ShadowMountainFlag", s.ShadowMountainFlag },
        { "HallOfVisionsFlag", s.HallOfVisionsFlag },
        { "OldBattlefieldFlag", s.OldBattlefieldFlag },
        { "CombatFought", s.CombatFought },
        { "FinalCombat", s.FinalCombat },
    } };
    for (const auto& [name, value] : flags)
        if (value != 0 && value != 1)
            violate(QStringLiteral("%1 is %2").arg(QLatin1String(name)).arg(value));
    if (s.TranquilHeartState < 0 || s.TranquilHeartState > 2)
        violate(QStringLiteral("TranquilHeartState %1 outside 0-2").arg(s.TranquilHeartState));
    if (s.LastAttackSound < 0 || s.LastAttackSound > 11)
        violate(QStringLiteral("LastAttackSound %1 outside 0-11").arg(s.LastAttackSound));
    if (s.Treasury < 0)
        violate(QStringLiteral("Treasury %1 is negative").arg(s.Treasury));
    // The limit applies to the visible length, which can differ from the number of code units for
    // combining marks and emoji.
    if (VisibleLength(s.LordName) > LordNameMaxLength)
        violate(QStringLiteral("LordName \"%1\" is longer than 20").arg(s.LordName));

    // explored counts squares that became owned since the last check. Once a square is owned, it
    // must stay owned.
    int explored = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        if (s.SquareOwned[n] != 0 && s.SquareOwned[n] != 1)
            violate(QStringLiteral("SquareOwned(%1) is %2").arg(n).arg(s.SquareOwned[n]));
        if (before.SquareOwned[n] == 1 && s.SquareOwned[n] != 1)
            violate(QStringLiteral("square %1 was owned and is no longer").arg(n));
        if (before.SquareOwned[n] != 1 && s.SquareOwned[n] == 1)
            ++explored;
    }
    // One square per turn; a loaded game brings many at once.
    if (explored > 1 && !fromTitle)
        violate(QStringLiteral("%1 squares explored by one click").arg(explored));

    // Before any square has terrain, the kingdom is not yet generated and no terrain rule applies.
    bool generated = false;
    int castles = 0;
    for (int n = 1; n <= SquareCount; ++n) {
        generated = generated || !s.SquareTerrain[n].isEmpty();
        if (s.SquareTerrain[n] == QLatin1String(CastleKey))
            ++castles;
    }
    if (generated) {
        // A generated kingdom must hold exactly one castle, and every square must name a terrain
        // that the catalogue knows.
        if (castles != 1)
            violate(QStringLiteral("%1 castles in the kingdom").arg(castles));
        for (int n = 1; n <= SquareCount; ++n)
            if (!TerrainCatalogue::Find(s.SquareTerrain[n]))
                violate(QStringLiteral("square %1 holds \"%2\", no terrain").arg(n).arg(s.SquareTerrain[n]));
        bool wasGenerated = false;
        for (int n = 1; n <= SquareCount; ++n)
            wasGenerated = wasGenerated || !before.SquareTerrain[n].isEmpty();
        // Once generated, the terrain must stay the same, except after a step from the title,
        // where a load may bring a different kingdom.
        if (wasGenerated && !(before.SquareTerrain == s.SquareTerrain) && !fromTitle)
            violate(QStringLiteral("the kingdom changed after it was generated"));
    }

    // What the camp would save loads again: the loader refuses no record a
    // game reaches.
    if (g.Screens.Find(ScreenId::camp))
        if (const QString fault = SaveFault(s); !fault.isEmpty())
            violate(QStringLiteral("the camp could not save its game: %1").arg(fault));

    const std::vector<Screen*> open = g.OpenGameScreens();
    // At most one game screen may be open at a time; each extra screen is listed by name.
    if (open.size() > 1) {
        QStringList names;
        for (Screen* screen : open)
            names << QLatin1String(ScreenName(screen->Id()));
        violate(QStringLiteral("%1 game screens open at once: %2").arg(open.size()).arg(names.join(QLatin1Char(' '))));
    }
    // Only the open screen with the highest id is checked, and only when it is a board page.
    if (!open.empty() && IsBoardPage(open.back()->Id())) {
        const Screen* page = open.back();
        // Example: on the third page first is 40, so its squares are 41 to 60, and none of them
        // that is owned may have an enabled image.
        const int first = 20 * (PageOf(page->Id()) - 1);
        for (int p = 1; p <= 20; ++p)
            if (s.SquareOwned[first + p] == 1 && page->Image(BoardPage::SquareImageName(p))->isEnabled())
                violate(QStringLiteral("owned square %1 still takes clicks on %2").arg(first + p).arg(QLatin1String(ScreenName(page->Id()))));
    }
    if (g.Screens.Find(ScreenId::vict))
        g.ReachedVictory = true;
    if (g.Screens.Find(ScreenId::pded))
        g.ReachedDefeat = true;
    if (g.Screens.Find(ScreenId::cascom))
        g.ReachedCastle = true;
    // Saved last, so the next check compares against this step's record.
    g.Previous = s;
}

// The controls that take clicks on the front screen, and one of them drawn
// by weight; now and then a close box or an owned square instead.
RandomPlay::Action RandomPlay::ChooseAction(Game& g, Screen* front)
{
    const ScreenId id = front->Id();
    std::vector<Action> actions;
    // Only labels and images that are visible within the front screen, enabled and marked with the
    // sword property count as clickable.
    for (FormLabel* label : front->findChildren<FormLabel*>())
        if (label->isVisibleTo(front) && label->isEnabled() && label->property("sword").toBool())
            actions.push_back({ ActionKind::Click, label, WeightOf(id, label->objectName()) });
    for (FormImage* image : front->findChildren<FormImage*>())
        if (image->isVisibleTo(front) && image->isEnabled() && image->property("sword").toBool())
            actions.push_back({ ActionKind::Click, image, WeightOf(id, image->objectName()) });
    // The name entry screen adds four fixed steps for its button and text box, with typing
    // weighted highest.
    if (id == ScreenId::entnam) {
        QWidget* ok = front->PushButton(entnam::OkButton);
        QWidget* box = front->TextBox(entnam::NameBox);
        actions.push_back({ ActionKind::Click, ok, 1.0 });
        actions.push_back({ ActionKind::Type, box, 2.0 });
        actions.push_back({ ActionKind::Enter, box, 0.5 });
        actions.push_back({ ActionKind::Clear, box, 0.5 });
    }

    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // This one roll decides the special steps; a second draw below picks among the clicks.
    const double roll = unit(m_choice);
    const bool gameScreenOpen = id != ScreenId::intro;
    // A screen with nothing to click is always closed.
    if (actions.empty() || roll < CloseBoxChance)
        return { ActionKind::CloseFront, front };
    // The title is closed only while a game screen is in front and the title is still open.
    if (gameScreenOpen && g.Screens.Find(ScreenId::intro) && roll < CloseBoxChance + TitleCloseChance)
        return { ActionKind::CloseTitle, g.Screens.Find(ScreenId::intro) };
    if (IsBoardPage(id) && roll < CloseBoxChance + TitleCloseChance + OwnedProbeChance) {
        const int first = 20 * (PageOf(id) - 1);
        std::vector<int> owned;
        for (int p = 1; p <= 20; ++p)
            if (g.State.SquareOwned[first + p] == 1)
                owned.push_back(p);
        // A page with no owned squares falls through to the weighted draw.
        if (!owned.empty()) {
            const int p = owned[std::uniform_int_distribution<size_t>(0, owned.size() - 1)(m_choice)];
            return { ActionKind::ProbeOwned, front->Image(BoardPage::SquareImageName(p)) };
        }
    }
    double total = 0;
    for (const Action& a : actions)
        total += a.weight;
    // A weighted draw by running subtraction. Example: with weights 6, 1 and 0.4 (total 7.4), a
    // pick of 6.5 passes the first (leaving 0.5) and lands on the second.
    double pick = unit(m_choice) * total;
    for (const Action& a : actions) {
        if (pick < a.weight)
            return a;
        pick -= a.weight;
    }
    // This is reached only when rounding leaves the pick at or past the total.
    return actions.back();
}

// Does one step and checks what it left behind.
void RandomPlay::Perform(Game& g, ScreenId id, const Action& action)
{
    const QString where = QLatin1String(ScreenName(id));
    const QString control = action.control->objectName();
    switch (action.kind) {
    case ActionKind::Click: g.LastAction = QStringLiteral("click %1 on %2").arg(control, where); break;
    case ActionKind::Type: g.LastAction = QStringLiteral("type a name on %1").arg(where); break;
    case ActionKind::Enter: g.LastAction = QStringLiteral("Enter in the name box"); break;
    case ActionKind::Clear: g.LastAction = QStringLiteral("clear the name box"); break;
    case ActionKind::CloseFront: g.LastAction = QStringLiteral("close box of %1").arg(where); break;
    case ActionKind::CloseTitle: g.LastAction = QStringLiteral("close box of the title behind %1").arg(where); break;
    case ActionKind::ProbeOwned: g.LastAction = QStringLiteral("click owned %1 on %2").arg(control, where); break;
    }
    // The step is described before it runs, so any fault it raises names it.
    g.Remember(g.LastAction);
    g.LastKind = action.kind;
    g.LastScreen = id;

    // Snapshots of every screen pointer and of the record let the checks below tell what this step
    // changed.
    std::vector<Screen*> openBefore;
    for (int i = 0; i < ScreenCount; ++i)
        openBefore.push_back(g.Screens.Find(ScreenId(i)));
    const GameState before = g.State;

    switch (action.kind) {
    case ActionKind::Click:
    case ActionKind::ProbeOwned:
        Click(action.control);
        break;
    case ActionKind::Type:
        GameFixture::Type(action.control, RandomName(m_choice));
        break;
    case ActionKind::Enter:
        QTest::keyClick(action.control, Qt::Key_Return);
        break;
    case ActionKind::Clear:
        // Selecting all and then pressing Backspace empties the box through key events. The cast
        // requires the name box to be a QLineEdit.
        static_cast<QLineEdit*>(action.control)->selectAll();
        QTest::keyClick(action.control, Qt::Key_Backspace);
        break;
    case ActionKind::CloseFront:
    case ActionKind::CloseTitle:
        action.control->close();
        break;
    }
    // Settling lets the queued events of the step run before anything is checked.
    GameWiring::Settle();
    ++m_tally.steps;

    if (action.kind == ActionKind::ProbeOwned) {
        ++m_tally.ownedSquareProbes;
        // A click on an owned square must leave the record, the end flag and every open screen
        // exactly as they were.
        bool same = g.State == before && !g.Ended;
        for (int i = 0; i < ScreenCount; ++i)
            same = same && g.Screens.Find(ScreenId(i)) == openBefore[size_t(i)];
        if (!same)
            Violate(g, QStringLiteral("a click on an owned square ran a turn"));
    }
    // A close box closes its screen alone and leaves the record as it was.
    if ((action.kind == ActionKind::CloseFront || action.kind == ActionKind::CloseTitle) && !(g.State == before))
        Violate(g, QStringLiteral("a close box changed the game record"));
    // A click on the title that leaves the first board page open marks the game as loaded.
    if (id == ScreenId::intro && action.kind == ActionKind::Click && g.Screens.Find(ScreenId::mainbrd1))
        g.Loaded = true;
    // Steps taken from the title may load a record, which relaxes the square and terrain rules.
    CheckRecord(g, id == ScreenId::intro);
}

// How the game ended, counted in the tally.
void RandomPlay::TallyGame(const Game& g)
{
    // Victory is checked before defeat, so a game that reached both screens counts as won.
    if (g.ReachedVictory) {
        ++m_tally.won;
    } else if (g.ReachedDefeat) {
        ++m_tally.lost;
    } else {
        ++m_tally.abandoned;
        // An unended game counts as stopped at the step limit, including one stopped early with no
        // window or no widget.
        if (!g.Ended)
            ++m_tally.stepLimit;
        else if (g.LastKind == ActionKind::CloseFront || g.LastKind == ActionKind::CloseTitle)
            ++m_tally.closed;
        else if (g.LastScreen == ScreenId::camp)
            ++m_tally.leftFromCamp;
        else
            Violate(g, QStringLiteral("the program ended without a reason"));
    }
    // Loaded games and castle combats are counted whatever the outcome.
    if (g.Loaded)
        ++m_tally.loadedGames;
    if (g.ReachedCastle)
        ++m_tally.finalCombats;
}
