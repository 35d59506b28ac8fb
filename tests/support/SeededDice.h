// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/Dice.h"

#include <cstdint>
#include <random>

// The same draws for the same seed in every run: a whole game played again
// is the same game.
class SeededDice final : public Dice {
public:
    explicit SeededDice(uint32_t seed) : m_engine(seed) { }
    void Reseed() override { }
    int Draw(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }

private:
    std::mt19937 m_engine;
};
