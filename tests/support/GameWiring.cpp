// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameWiring.h"

#include "state/CreatureTable.h"
#include "support/Placeholder.h"
#include "ui/ScreenWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

GameWiring::GameWiring(::Dice& dice, ::Sound& sound) : Game(dice, sound)
{
    // The ender is called in place of quitting the event loop, and Endings counts every call, so a
    // test can tell one ending of the program from several.
    Screens.SetEnder([this] {
        Ended = true;
        ++Endings;
    });
}

GameWiring::~GameWiring()
{
    // The visible game windows are gathered before EndProgram, as QPointers, so one destroyed
    // while waiting reads as null and stops holding up the wait.
    std::vector<QPointer<QWidget>> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && (qobject_cast<Screen*>(window) || qobject_cast<ScreenWindow*>(window)))
            shown.emplace_back(window);
    Screens.EndProgram();
    // The game's windows go once the window system has their last frames.
    AwaitWhile([&] {
        return std::any_of(shown.begin(), shown.end(), [](const QPointer<QWidget>& window) { return window && window->isVisible(); });
    });
    Settle();
}

void GameWiring::AwaitWhile(const std::function<bool()>& waiting)
{
    // Each wait has a bound of its own; this one is for a machine too loaded
    // to keep to it.
    const QDeadlineTimer deadline(10000);
    // The condition is checked before each round of events of up to 10 ms, so a wait already over
    // returns at once; after 10 s it gives up without reporting anything.
    while (waiting() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void GameWiring::StandIn(ScreenId id, const char* caption)
{
    Screens.Register(id, [id, caption](GameContext& game) -> Screen* { return new PlaceholderScreen(game, id, caption); });
}

Screen* GameWiring::Front() const
{
    Screen* front = nullptr;
    // Id 0 is skipped, and the open screen with the highest id wins, not the one opened last.
    for (int i = 1; i < ScreenCount; ++i)
        if (Screen* screen = Screens.Find(ScreenId(i)))
            front = screen;
    return front;
}

void GameWiring::Settle()
{
    QCoreApplication::processEvents();
    // processEvents alone does not run deletes deferred at this loop level, so this pass is what
    // destroys the screens closed with deleteLater.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FillArmy(GameState& state)
{
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        // Slot 1 takes row 9, slot 2 row 18, and so on, so the table needs at least 9 ×
        // ArmySlotCount rows; the army arrays are indexed from 1.
        const CreatureRow& row = CreatureTable::Row(slot * 9);
        state.ArmyUnitName[slot] = QString::fromLatin1(row.Name);
        state.ArmyUnitLowPts[slot] = row.LowPts;
        state.ArmyUnitHighPts[slot] = row.HighPts;
    }
    state.ArmySize = ArmySlotCount;
}
