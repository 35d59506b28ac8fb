// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameWiring.h"

#include "state/CreatureTable.h"
#include "support/Placeholder.h"

#include <QCoreApplication>

GameWiring::GameWiring(::Dice& dice, ::Sound& sound) : Game(dice, sound)
{
    Screens.SetEnder([this] {
        Ended = true;
        ++Endings;
    });
}

GameWiring::~GameWiring()
{
    Screens.EndProgram();
    Settle();
}

void GameWiring::StandIn(ScreenId id, const char* caption)
{
    Screens.Register(id, [id, caption](GameContext& game) -> Screen* { return new PlaceholderScreen(game, id, caption); });
}

Screen* GameWiring::Front() const
{
    Screen* front = nullptr;
    for (int i = 1; i < ScreenCount; ++i)
        if (Screen* screen = Screens.Find(ScreenId(i)))
            front = screen;
    return front;
}

void GameWiring::Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void FillArmy(GameState& state)
{
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        const CreatureRow& row = CreatureTable::Row(slot * 9);
        state.ArmyUnitName[slot] = QString::fromLatin1(row.Name);
        state.ArmyUnitLowPts[slot] = row.LowPts;
        state.ArmyUnitHighPts[slot] = row.HighPts;
    }
    state.ArmySize = ArmySlotCount;
}
