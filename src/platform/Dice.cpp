/*
 * Draws random integers from an engine seeded by the system's random device and two clocks. Reseed
 * mixes fresh clock readings with the engine's own output, and Draw picks uniformly from an
 * inclusive range.
 */
#include "platform/Dice.h"

#include <chrono>

namespace {
uint64_t ClockReading()
{
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}
}

ClockDice::ClockDice()
{
    std::random_device device;
    std::seed_seq seq { device(), device(), uint32_t(ClockReading()), uint32_t(ClockReading() >> 32) };
    m_engine.seed(seq);
}

void ClockDice::Reseed()
{
    const uint64_t clock = ClockReading();
    ++m_reseeds;
    // The old state takes part, so an unchanged clock never repeats a state.
    std::seed_seq seq { uint32_t(m_engine()), uint32_t(m_engine()), uint32_t(clock), uint32_t(clock >> 32),
                        uint32_t(m_reseeds), uint32_t(m_reseeds >> 32) };
    m_engine.seed(seq);
}

int ClockDice::Draw(int lo, int hi)
{
    // An empty or single-value range returns lo without advancing the engine, e.g. Draw(5, 3)
    // gives 5.
    if (hi <= lo)
        return lo;
    std::uniform_int_distribution<int> range(lo, hi);
    return range(m_engine);
}
