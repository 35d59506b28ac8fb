// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/Dice.h"

#include <algorithm>

// Dice stuck on one value, as a clock that never moves could leave them:
// kept within the range asked for, or, for a generator at fault, not even
// that.
class StuckDice final : public Dice {
public:
    enum class Range { Kept, Ignored };
    explicit StuckDice(int value, Range range = Range::Kept) : m_value(value), m_range(range) { }
    void Reseed() override { }
    int Draw(int lo, int hi) override
    {
        ++m_draws;
        return m_range == Range::Kept ? std::clamp(m_value, lo, hi) : m_value;
    }
    int Draws() const { return m_draws; }

private:
    int m_value;
    Range m_range;
    int m_draws = 0;
};
