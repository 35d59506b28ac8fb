// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/Sound.h"
#include "state/Dice.h"
#include "state/GameState.h"
#include "support/GameWiring.h"
#include "support/RecordingSound.h"
#include "ui/Screens.h"

#include <QString>

#include <random>
#include <vector>

class BoardPage;

// The moments the benchmarks time, set up on the real screens; shared by the
// benchmark itself (offscreen) and the probe (on a real X server).
namespace Bench {

// Board page 1 while every square but one plain square is owned: the
// heaviest page there is, twenty pictures shown and sixty squares paid.
class HandOver {
public:
    explicit HandOver(GameWiring& game);
    bool Ok() const { return m_square != 0; }

    // One turn as played: a mouse click on the square, the turn, and board
    // page 1 opened again and painted (and, on X11, on the server). Returns
    // the milliseconds from the press to that paint, or -1 when the turn
    // painted nothing or page 1 did not open again. Under callgrind, the
    // same stretch is counted.
    double Turn();

private:
    GameWiring& m_game;
    int m_square = 0;
};

// Dice that make the longest fight there is: two attack sounds for every row,
// alternating between the two longest sounds, and Lady Luck on both sides.
class LongestFightDice final : public Dice {
public:
    LongestFightDice();
    void Reseed() override { }
    int Draw(int lo, int hi) override;

private:
    int m_longest[2] = { 1, 2 };
    int m_next = 0;
};

// A full army of ten against nine enemy rows.
void SetUpFullFight(GameState& state);

// Passes every cue on to another player and keeps the synchronous ones.
class CountingSound final : public Sound {
public:
    explicit CountingSound(Sound& next) : m_next(next) { }
    void Play(SoundCue cue, SoundMode mode) override
    {
        if (mode == SoundMode::Sync)
            m_sync.push_back(QString::fromLatin1(SoundCues::File(cue)));
        m_next.Play(cue, mode);
    }
    // The lengths of the synchronous cues played so far, added up.
    double SyncSeconds() const;
    int SyncCount() const { return int(m_sync.size()); }
    void Clear() { m_sync.clear(); }

private:
    Sound& m_next;
    std::vector<QString> m_sync;
};

// The combat screen's first click with SetUpFullFight's armies; returns the
// milliseconds the click held the program.
double FightOnce(GameWiring& game);

}
