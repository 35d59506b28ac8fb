// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <span>

struct GameState;
enum class SoundCue;

enum class TerrainClass { Common, Uncommon, Rare, Castle };

// The field that exploring a terrain sets, if any.
enum class ExploreEffect {
    None,
    OldBattlefieldFlag,
    ShadowMountainFlag,
    HallOfVisionsFlag,
    TempleOfEnlightenmentFlag,
    CastleOfSoulsFlag,
    TempleOfLostTearsFlag,
    TranquilHeartState,
    SeaOfBloodFlag,
    CircleOfStoneFlag,
};

// How one owned square of a terrain pays at a collection. Every draw re-seeds
// first; Roll and Chance are locals of one square's evaluation.
enum class IncomeKind {
    Nothing, // "Castle!"
    Fixed, // pay Fixed
    Roll, // draw Roll Lo-Hi; pay Roll
    ChanceAtMost, // pay Fixed; draw Roll 1-100; pay Bonus if Roll <= Threshold
    ChanceAbove, // draw Roll 1-100; pay Bonus if Roll > Threshold
    RollThenChance, // draw Roll Lo-Hi; pay Roll; draw Roll 1-100; pay Bonus if Roll <= Threshold
    RollIfChanceAbove, // draw Roll Lo-Hi; draw Chance 1-100; pay Roll if Chance > Threshold
    RollDoubledIfChanceAtMost, // draw Roll Lo-Hi; draw Chance 1-100; double Roll if Chance <= Threshold; pay Roll
    Stormwind, // draw Roll Lo-Hi; a set NoGoldNextTurn zeroes it; pay Roll; Roll == Threshold sets the flag
};

// Run by ApplyIncomeRule (board/Income.h).
struct IncomeRule {
    IncomeKind Kind;
    int Fixed;
    int Lo;
    int Hi;
    int Threshold;
    int Bonus;
};

struct TerrainRow {
    const char* Key;
    TerrainClass Class;
    int DrawNumber; // entry in its class table; 0 for the castle
    const char* ShownName;
    IncomeRule Income; // what an owned square pays at a collection
    const char* YieldCaption; // nullptr: the yield label is left as it is
    const char* YieldCaptionAtPosition2; // nullptr: same as YieldCaption
    const char* PictureFile;
    ExploreEffect Effect;
};

inline constexpr const char* CastleKey = "Castle!";

namespace TerrainCatalogue {
// All 52 rows in display order.
std::span<const TerrainRow> Rows();
// Exact, case-sensitive lookup; nullptr for a name outside the catalogue.
const TerrainRow* Find(const QString& key);

// The class tables, entries 1..12, 1..12 and 1..27.
constexpr int CommonCount = 12;
constexpr int UncommonCount = 12;
constexpr int RareCount = 27;
const char* CommonTerrains(int v);
const char* UncommonTerrains(int v);
const char* RareTerrains(int v);

// The found-square cue of a class; none for the castle.
std::optional<SoundCue> RaritySound(TerrainClass terrainClass);

// The yield caption a square at page position p shows.
const char* YieldCaptionAt(const TerrainRow& row, int position);

// Writes the terrain's exploring effect into the record, whatever it held.
void ApplyExploreEffect(GameState& state, ExploreEffect effect);
}
