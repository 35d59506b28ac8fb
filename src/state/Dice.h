// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The game's random source. Rules call Reseed() where the game re-seeds from
// the clock and Draw() for a uniform whole number; tests script the draws.
class Dice {
public:
    virtual ~Dice() = default;
    virtual void Reseed() = 0;
    // Uniform integer in lo..hi, both included; never outside them.
    virtual int Draw(int lo, int hi) = 0;

    // The usual draw of the game: re-seed from the clock, then draw.
    int ReseededDraw(int lo, int hi)
    {
        Reseed();
        return Draw(lo, hi);
    }
};

// Clock-seeded dice. A re-seed mixes the clock reading and a counter into the
// running state instead of restarting it, so two re-seeds within one clock
// tick still give fresh, independent draws.
class ClockDice final : public Dice {
public:
    ClockDice();
    void Reseed() override;
    int Draw(int lo, int hi) override;

private:
    uint64_t Next();

    uint64_t m_state[4] {};
    uint64_t m_reseeds = 0;
};
