// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/CreatureTable.h"

#include <cstdint>
#include <span>

// One enemy as an enemy row draws it: the creature's name and roll range.
struct EnemyEntry {
    const char* Name;
    int16_t LowPts;
    int16_t HighPts;
};

// The three enemy tiers are the creature table's tier columns; only the
// Genie's range changes with the row it is drawn for.
namespace EnemyTiers {
constexpr int GenieRow = 94; // creature table row of "Genie"
constexpr int16_t GenieHighPtsInRows6And7 = 13;

// Creature table rows of each tier in table order: entry i-1 is index i.
std::span<const int> WeakEnemies();
std::span<const int> MediumEnemies();
std::span<const int> StrongEnemies();

// The tier that fills enemy row 1-9: rows 1-4 weak, 5-7 medium, 8-9 strong.
EnemyTier TierOfRow(int row);
// 32, 39 or 27.
int TierSize(EnemyTier tier);
// Entry `index` (1..TierSize) of the row's tier as drawn for that row.
EnemyEntry EntryForRow(int row, int index);
}
