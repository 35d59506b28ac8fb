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

// Drops every click, key and wheel turn made before now, whenever it
// arrives. Called once the game listens again.
void DropInputMadeSoFar();

// The rule itself: whether an input event stamped `eventTime` was made
// before the cutoff, both on the window system's 32-bit millisecond clock,
// which wraps.
bool MadeBefore(uint32_t eventTime, uint32_t cutoff);

// Whether an event is one of the kinds the gate drops.
bool IsPlayerInput(const QEvent* event);

}
