// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Dice.h"

#include <chrono>

namespace {
// Two clocks are XORed so the seed does not rest on a single clock's tick count; the units of each
// count are the library's own.
uint64_t ClockReading()
{
    return uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Advances x before mixing, so repeated calls on the same variable yield a new word each time.
uint64_t SplitMix(uint64_t& x)
{
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must lie in 1..63, since a shift by 64 is undefined; the calls here use 7 and 45.
uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}

// The four state words come from successive SplitMix outputs, so even a weak seed spreads over all
// of them.
ClockDice::ClockDice()
{
    std::random_device device;
    uint64_t seed = (uint64_t(device()) << 32) ^ device() ^ ClockReading();
    for (uint64_t& word : m_state)
        word = SplitMix(seed);
}

void ClockDice::Reseed()
{
    // The clock and a counter are mixed into the running state: an unchanged
    // clock never brings back an earlier state.
    uint64_t mix = ClockReading() ^ (++m_reseeds * 0xd1342543de82ef95ULL);
    m_state[0] ^= SplitMix(mix);
    m_state[2] ^= SplitMix(mix);
    // An all-zero xoshiro state would only ever yield zeros, so one bit is set to leave it.
    if ((m_state[0] | m_state[1] | m_state[2] | m_state[3]) == 0)
        m_state[0] = 1;
    Next();
}

uint64_t ClockDice::Next()
{
    // xoshiro256**
    const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

// Example: Draw(1, 6) gives span 6. UINT64_MAX % 6 is 3, so the top three values are redrawn, and
// the 2^64 - 4 accepted values split evenly over six results. Widening to 64 bits keeps hi - lo
// from overflowing.
int ClockDice::Draw(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t value;
    do
        value = Next();
    while (value >= limit);
    return int(int64_t(lo) + int64_t(value % span));
}
