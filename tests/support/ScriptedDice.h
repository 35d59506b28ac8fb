// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/Dice.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

// Dice that return a scripted sequence of draws. A draw outside its range or
// past the end of the script fails the running test.
class ScriptedDice final : public Dice {
public:
    ScriptedDice() = default;
    ScriptedDice(std::initializer_list<int> draws) : m_draws(draws) { }
    explicit ScriptedDice(const QList<int>& draws) : m_draws(draws.begin(), draws.end()) { }

    void Push(int draw) { m_draws.push_back(draw); }
    void Push(std::initializer_list<int> draws) { m_draws.insert(m_draws.end(), draws); }
    void Reseed() override
    {
        ++m_reseeds;
        m_reseeded = true;
    }
    int Draw(int lo, int hi) override
    {
        ++m_drawCount;
        if (!m_reseeded)
            m_faults << QStringLiteral("draw %1-%2 without a re-seed").arg(lo).arg(hi);
        m_reseeded = false;
        if (m_draws.empty() && m_fallback)
            return m_fallback->Draw(lo, hi);
        if (m_draws.empty())
            return Fail(QStringLiteral("ran out of draws at %1-%2").arg(lo).arg(hi), lo);
        const int value = m_draws.front();
        m_draws.pop_front();
        if (value < lo || value > hi)
            return Fail(QStringLiteral("draw %1 outside %2-%3").arg(value).arg(lo).arg(hi), lo);
        m_ranges.push_back({ lo, hi });
        return value;
    }

    // Once the script is used up, draws come from here instead of failing.
    void SetFallback(Dice* fallback) { m_fallback = fallback; }

    int Reseeds() const { return m_reseeds; }
    int DrawCount() const { return m_drawCount; }
    size_t Remaining() const { return m_draws.size(); }
    bool Failed() const { return m_failed; }
    // The lo..hi of every scripted draw made, in order.
    const std::vector<std::pair<int, int>>& Ranges() const { return m_ranges; }
    // The same as "lo-hi" words.
    QString RangeText() const
    {
        QStringList words;
        for (const auto& [lo, hi] : m_ranges)
            words << QStringLiteral("%1-%2").arg(lo).arg(hi);
        return words.join(QLatin1Char(' '));
    }
    // For rules whose every draw re-seeds first: each fault of the script and
    // of the re-seeding, the draws left over included.
    QStringList Faults() const
    {
        QStringList faults = m_faults;
        if (!m_draws.empty())
            faults << QStringLiteral("%1 scripted draws left over").arg(m_draws.size());
        if (m_reseeds != m_drawCount)
            faults << QStringLiteral("%1 re-seeds for %2 draws").arg(m_reseeds).arg(m_drawCount);
        return faults;
    }

private:
    int Fail(const QString& fault, int lo)
    {
        m_faults << fault;
        QTest::qFail(qPrintable(QStringLiteral("the scripted dice: ") + fault), __FILE__, __LINE__);
        m_failed = true;
        return lo;
    }

    std::deque<int> m_draws;
    std::vector<std::pair<int, int>> m_ranges;
    QStringList m_faults;
    int m_reseeds = 0;
    int m_drawCount = 0;
    bool m_reseeded = false;
    bool m_failed = false;
    Dice* m_fallback = nullptr;
};
