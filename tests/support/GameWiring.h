// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "screens/Game.h"

#include <functional>

// The game as main() builds it, around the dice and the sound player given,
// with the end of the program recorded instead of quitting the event loop.
// Every test and benchmark that plays through the screens starts from here.
struct GameWiring : Game {
    GameWiring(::Dice& dice, ::Sound& sound);
    ~GameWiring();

    bool Ended = false;
    int Endings = 0; // how often the end of the program ran

    // Opened screens are built and loaded but not shown.
    void HideWindows() { Screens.SetShowWindows(false); }
    // A stand-in for screen id: its caption and a way back to board page 1.
    void StandIn(ScreenId id, const char* caption);

    template <typename T = Screen>
    T* Open(ScreenId id) { return qobject_cast<T*>(Screens.Open(id)); }
    template <typename T = Screen>
    T* Find(ScreenId id) const { return Screens.Find<T>(id); }
    // The game screen in front, the title screen not counted; nullptr when
    // only the title is open.
    Screen* Front() const;
    // Runs the event loop while `waiting` holds, within a bound.
    static void AwaitWhile(const std::function<bool()>& waiting);

    // What returning to the event loop does: timers posted by a handler run,
    // then the closed screens go.
    static void Settle();
};

// A full army of one creature of each strength: slot k holds the creature
// table's row 9k.
void FillArmy(GameState& state);
