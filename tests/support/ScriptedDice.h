#pragma once

#include "platform/Dice.h"

#include <QTest>

#include <deque>
#include <initializer_list>

// Dice that return a scripted sequence of draws. A draw outside its range or
// past the end of the script fails the running test.
class ScriptedDice final : public Dice {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int> draws) : m_draws(draws) { }

    void Push(int draw) { m_draws.push_back(draw); }
    void Push(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
    void Reseed() override { ++m_reseeds; }
    int Draw(int lo, int hi) override
    {
        ++m_drawCount;
        if (m_draws.empty() && m_fallback)
            return m_fallback->Draw(lo, hi);
        if (m_draws.empty()) {
            QTest::qFail("the scripted dice ran out of draws", __FILE__, __LINE__);
            m_failed = true;
            return lo;
        }
        const int value = m_draws.front();
        m_draws.pop_front();
        if (value < lo || value > hi) {
            QTest::qFail(qPrintable(QStringLiteral("scripted draw %1 outside %2..%3").arg(value).arg(lo).arg(hi)), __FILE__, __LINE__);
            m_failed = true;
            return lo;
        }
        m_ranges.push_back({ lo, hi });
        return value;
    }

    // Once the script is used up, draws come from here instead of failing.
    void SetFallback(Dice* fallback) { m_fallback = fallback; }

    int Reseeds() const { return m_reseeds; }
    int DrawCount() const { return m_drawCount; }
    size_t Remaining() const { return m_draws.size(); }
    bool Failed() const { return m_failed; }
    // The lo..hi of every draw made, in order.
    const std::vector<std::pair<int, int>>& Ranges() const { return m_ranges; }

private:
    std::deque<int> m_draws;
    std::vector<std::pair<int, int>> m_ranges;
    int m_reseeds = 0;
    int m_drawCount = 0;
    bool m_failed = false;
    Dice* m_fallback = nullptr;
};
