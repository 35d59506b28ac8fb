// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/EnemyTiers.h"

#include <algorithm>
#include <cassert>

namespace EnemyTiers {

std::span<const int> WeakEnemies() { return CreatureTable::TierRows(EnemyTier::Weak); }
std::span<const int> MediumEnemies() { return CreatureTable::TierRows(EnemyTier::Medium); }
std::span<const int> StrongEnemies() { return CreatureTable::TierRows(EnemyTier::Strong); }

// Only the assert guards the range; without it, a row below 1 gives Weak and one above 9 gives
// Strong.
EnemyTier TierOfRow(int row)
{
    assert(row >= 1 && row <= 9);
    if (row <= 4)
        return EnemyTier::Weak;
    if (row <= 7)
        return EnemyTier::Medium;
    return EnemyTier::Strong;
}

int TierSize(EnemyTier tier)
{
    return int(CreatureTable::TierRows(tier).size());
}

// Example: row 6 is Medium, and index 36 picks MediumRows[35] = 94, the Genie, whose high points
// drop from 11 to 13 only in rows 6 and 7. Index 50 clamps to 39, which is row 99.
EnemyEntry EntryForRow(int row, int index)
{
    const std::span<const int> rows = CreatureTable::TierRows(TierOfRow(row));
    // A draw past either end of the tier takes the nearest entry.
    const int clamped = std::clamp(index, 1, int(rows.size()));
    const int tableRow = rows[size_t(clamped - 1)];
    const CreatureRow& creature = CreatureTable::Row(tableRow);
    EnemyEntry entry { creature.Name, creature.LowPts, creature.HighPts };
    if (tableRow == GenieRow && (row == 6 || row == 7))
        entry.HighPts = GenieHighPtsInRows6And7;
    return entry;
}

}
