// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdint>
#include <span>

enum class EnemyTier { None, Weak, Medium, Strong };

struct CreatureRow {
    const char* Name;
    const char* PictureFile;
    int16_t LowPts;
    int16_t HighPts;
    int16_t GoldCost;
    EnemyTier Tier;
    int TierIndex; // position within its tier, from 1; 0 for no tier
};

namespace CreatureTable {
constexpr int RowCount = 99;
// Row 1..99.
const CreatureRow& Row(int row);
std::span<const CreatureRow> Rows();
// The rows of one tier in ascending row order: entry i-1 is tier index i.
std::span<const int> TierRows(EnemyTier tier);
// Every distinct picture file, in first-use order.
QStringList PictureFiles();
}
