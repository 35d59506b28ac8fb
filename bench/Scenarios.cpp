// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenarios.h"

#include "BenchSupport.h"

#include "board/mainbrd1.h"
#include "combat/CombatRules.h"
#include "combat/comdisp.h"
#include "state/Kingdom.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>

namespace Bench {

namespace {
// Notes the paints of the game's screens and their controls.
class ScreenPaints : public QObject {
public:
    ScreenPaints() { qApp->installEventFilter(this); }
    ~ScreenPaints() override { qApp->removeEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (QObject* o = watched; o; o = o->parent())
                if (qobject_cast<const Screen*>(o)) {
                    ++m_count;
                    break;
                }
        return false;
    }

private:
    int m_count = 0;
};

void Click(QWidget* widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}
}

HandOver::HandOver(GameWiring& game) : m_game(game)
{
    GameState& state = game.State;
    GenerateKingdom(state, game.Context.Dice, QStringLiteral("Aldric of Vaskor"));
    for (int s = 1; s <= 20 && !m_square; ++s) {
        const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[s]);
        if (row && row->Class != TerrainClass::Castle && row->Effect == ExploreEffect::None)
            m_square = s;
    }
    if (!m_square) {
        // A kingdom of page-1 specials only: give the first square a plain terrain.
        m_square = 1;
        for (const TerrainRow& row : TerrainCatalogue::Rows())
            if (row.Class == TerrainClass::Common && row.Effect == ExploreEffect::None) {
                state.SquareTerrain[1] = QString::fromLatin1(row.Key);
                break;
            }
    }
    for (int s = 1; s <= SquareCount; ++s)
        state.SquareOwned[s] = 1;
    state.SquareOwned[m_square] = 0;
    game.Screens.Open(ScreenId::mainbrd1);
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents();
}

double HandOver::Turn()
{
    GameState& state = m_game.State;
    // The square is explored anew each time, with calm turns to spare so the
    // turn always comes back to page 1.
    state.SquareOwned[m_square] = 0;
    state.CalmTurns = 1000;
    state.Treasury = 100;
    auto* page = m_game.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
    if (!page)
        return -1;
    page->SquareImage(m_square)->setEnabled(true);
    ScreenPaints paints;

    // The whole turn runs inside the click, board page 1's paint after the
    // hand-over included; on X11 the server then has it.
    const int64_t start = MonotonicNs();
    BeginCounting();
    Click(page->SquareImage(m_square));
    SyncWithWindowSystem();
    EndCounting("square turn");
    const int64_t end = MonotonicNs();

    // What the click left for the event loop runs, and the game is idle
    // again, as it is when a player's next click comes.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    auto* next = m_game.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
    if (paints.Count() == 0 || !next || next->SquareImage(m_square)->isEnabled())
        return -1;
    return double(end - start) / 1e6;
}

LongestFightDice::LongestFightDice()
{
    double lengths[2] = { -1, -1 };
    for (int i = 1; i <= SoundCues::AttackSoundCount; ++i) {
        const double seconds = WaveSeconds(QString::fromLatin1(SoundCues::File(SoundCues::AttackSound(i))));
        if (seconds > lengths[0]) {
            lengths[1] = lengths[0];
            m_longest[1] = m_longest[0];
            lengths[0] = seconds;
            m_longest[0] = i;
        } else if (seconds > lengths[1]) {
            lengths[1] = seconds;
            m_longest[1] = i;
        }
    }
}

int LongestFightDice::Draw(int lo, int hi)
{
    if (lo == 1 && hi == 2)
        return 2; // two attack sounds a row
    if (lo == 1 && hi == 11) {
        const int pick = m_longest[m_next];
        m_next = 1 - m_next;
        return pick;
    }
    return lo; // the lowest roll; 1 in 100 brings Lady Luck, who adds 2
}

void SetUpFullFight(GameState& state)
{
    ClockDice dice;
    FillArmy(state);
    for (int row = 1; row <= CreatureEntryCount; ++row)
        FillEnemyRow(state, dice, row);
}

double CountingSound::SyncSeconds() const
{
    static QHash<QString, double> lengths;
    double total = 0;
    for (const QString& file : m_sync) {
        auto found = lengths.find(file);
        if (found == lengths.end())
            found = lengths.insert(file, WaveSeconds(file));
        total += *found;
    }
    return total;
}

double FightOnce(GameWiring& game)
{
    game.State.CombatFought = 0;
    game.State.LastAttackSound = 0;
    auto* screen = qobject_cast<comdisp*>(game.Screens.Open(ScreenId::comdisp));
    if (!screen)
        return -1;
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents();
    const int64_t start = MonotonicNs();
    screen->ResolveCombat();
    const int64_t end = MonotonicNs();
    game.Screens.Close(ScreenId::comdisp);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(end - start) / 1e6;
}

}
