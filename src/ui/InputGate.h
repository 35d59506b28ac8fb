// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

class QEvent;

// Clicks and keys made while the game could not listen (a synchronous sound
// playing, a screen being built) wait in the window system's queue and would
// reach whatever screen is in front once the game listens again: a
// double-click on a square would play two turns. The gate drops them.
namespace InputGate {

// Starts following the player's presses, before the first screen shows.
void Watch();

// Drops every click, key and wheel turn made before now, whenever it
// arrives, and the second press of a double-click whose first press came
// before now: a screen opened by the first click never takes the second,
// however quickly the game opened it. Called once the game listens again.
void DropInputMadeSoFar();

// The rule itself: whether an input event stamped `eventTime` was made
// before the cutoff, both on the window system's 32-bit millisecond clock,
// which wraps.
bool MadeBefore(uint32_t eventTime, uint32_t cutoff);

// Whether a press completes a double-click with an earlier one, as the
// toolkit tells a double-click: within the interval, and no further than the
// distance away on either axis. Times on the window system's 32-bit
// millisecond clock, which wraps.
struct Press {
    uint32_t Time;
    int X, Y; // on the screen
};
bool SecondOfDoubleClick(const Press& first, const Press& second, int intervalMs, int distance);

// Whether an event is one of the kinds the gate drops.
bool IsPlayerInput(const QEvent* event);

}
