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
// arrives, and every further press of a run of clicks that began before
// now: a screen opened by a run's first click never takes the others,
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

// The player's runs of clicks: presses each the second of a double-click
// with the one before. A run that began before the screen in front opened
// was meant for a screen before it, and none of its further presses is
// taken, however many follow and however quickly the screen came.
class ClickRuns {
public:
    // The screen in front takes no press made so far.
    void ScreenOpened() { m_beganBefore = m_last.has_value(); }

    // Follows the player's next press, `madeBefore` when it was made before
    // the screen in front opened and reaches the game only now: whether it
    // belongs to a run that began before that screen, and so is dropped.
    bool Follow(const Press& press, bool madeBefore, int intervalMs, int distance);

private:
    std::optional<Press> m_last;
    bool m_beganBefore = false; // the run of m_last
};

// Whether an event is one of the kinds the gate drops.
bool IsPlayerInput(const QEvent* event);

}
