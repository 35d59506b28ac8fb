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

struct TerrainRow {
    const char* Key;
    TerrainClass Class;
    int DrawNumber; // entry in its class table; 0 for the castle
    const char* ShownName;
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
