// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/TerrainCatalogue.h"

#include "state/GameState.h"
#include "state/SoundCues.h"

#include <array>
#include <cassert>

namespace {
using K = IncomeKind;

// The income beside the caption that states it: a change to one is a change
// to both, and IncomeTest reads every caption against its rule.
constexpr TerrainRow AllRows[] = {
    // key, class, draw number, shown name,
    // income { kind, fixed, lo, hi, threshold, bonus }, caption, caption at position 2,
    // picture, exploring effect
    { "Desert", TerrainClass::Common, 1, "Desert", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "desert.jpg", ExploreEffect::None },
    { "Lake", TerrainClass::Common, 2, "Lake", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "lake.jpg", ExploreEffect::None },
    { "Mountain", TerrainClass::Common, 3, "Mountain", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "mountain.jpg", ExploreEffect::None },
    { "Ocean", TerrainClass::Uncommon, 1, "Ocean", { K::ChanceAtMost, 1, 1, 100, 10, 1 }, "1 Gold + 10% 1 Gold", nullptr, "ocean.jpg", ExploreEffect::None },
    { "Swamp", TerrainClass::Common, 4, "Swamp", { K::ChanceAbove, 0, 1, 100, 20, 1 }, "1 Gold/20% 0 Gold", nullptr, "swamp.jpg", ExploreEffect::None },
    { "Waterfall", TerrainClass::Uncommon, 2, "Waterfall", { K::ChanceAtMost, 1, 1, 100, 15, 1 }, "1 Gold + 15% 1 Gold", nullptr, "watrfall.jpg", ExploreEffect::None },
    { "Small Village", TerrainClass::Uncommon, 3, "Small Village", { K::Roll, 0, 1, 3, 0, 0 }, "1-3 Gold", nullptr, "smalvlge.jpg", ExploreEffect::None },
    { "Small River", TerrainClass::Common, 5, "Small River", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "smalriv.jpg", ExploreEffect::None },
    { "Ancient River", TerrainClass::Rare, 1, "Ancient River", { K::Roll, 0, 2, 4, 0, 0 }, "2-4 Gold", nullptr, "anriv.jpg", ExploreEffect::None },
    { "Arctic Center", TerrainClass::Uncommon, 4, "Arctic Center", { K::RollThenChance, 0, 1, 2, 15, 1 }, "1-2 Gold + 15% 1 Gold", nullptr, "arccent.jpg", ExploreEffect::None },
    { "Canyon of Dreams", TerrainClass::Rare, 2, "Canyon of Dreams", { K::Roll, 0, 3, 6, 0, 0 }, "3-6 Gold", nullptr, "candrms.jpg", ExploreEffect::None },
    { "Canyon of Wonder", TerrainClass::Rare, 3, "Canyon of Wonder", { K::Fixed, 5, 0, 0, 0, 0 }, "5 Gold", nullptr, "canwndr.jpg", ExploreEffect::None },
    { "Dark Moors", TerrainClass::Uncommon, 5, "Dark Moors", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold", nullptr, "darkmors.jpg", ExploreEffect::None },
    { "Deadlands", TerrainClass::Common, 6, "Deadlands", { K::ChanceAtMost, 0, 1, 100, 50, 1 }, "50% 1 Gold", nullptr, "dedlnds.jpg", ExploreEffect::None },
    { "Dragon's Spine", TerrainClass::Rare, 4, "Dragon's Spine", { K::RollThenChance, 0, 1, 3, 25, 1 }, "1-3 Gold + 25% 1 Gold", nullptr, "dragspne.jpg", ExploreEffect::None },
    { "Glacier", TerrainClass::Uncommon, 6, "Glacier", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold", nullptr, "glacier.jpg", ExploreEffect::None },
    { "Mountain Pass", TerrainClass::Uncommon, 7, "Mountain Pass", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold", nullptr, "mounpass.jpg", ExploreEffect::None },
    { "Mountain River", TerrainClass::Uncommon, 8, "Mountain River", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold", nullptr, "mounriv.jpg", ExploreEffect::None },
    { "Library", TerrainClass::Rare, 5, "Library", { K::Roll, 0, 2, 5, 0, 0 }, "2-5 Gold", nullptr, "library.jpg", ExploreEffect::None },
    { "Mage's Hut", TerrainClass::Rare, 6, "Mage's Hut", { K::RollThenChance, 0, 2, 4, 30, 1 }, "2-4 Gold + 30% 1 Gold", nullptr, "maghut.jpg", ExploreEffect::None },
    { "Old Battlefield", TerrainClass::Rare, 7, "Old Battlefield", { K::Fixed, 2, 0, 0, 0, 0 }, "2 Gold + 5-15 Combat", nullptr, "oldbtfld.jpg", ExploreEffect::OldBattlefieldFlag },
    { "World's Edge", TerrainClass::Rare, 9, "World's Edge", { K::Fixed, 3, 0, 0, 0, 0 }, "3 Gold", nullptr, "wrldedge.jpg", ExploreEffect::None },
    { "Plains", TerrainClass::Common, 7, "Plains", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "plains.jpg", ExploreEffect::None },
    { "Forest", TerrainClass::Common, 8, "Forest", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "forest.jpg", ExploreEffect::None },
    { "Field", TerrainClass::Common, 9, "Field", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "field.jpg", ExploreEffect::None },
    { "Beach", TerrainClass::Common, 10, "Beach", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "beach.jpg", ExploreEffect::None },
    { "Shadow Mountain", TerrainClass::Rare, 10, "Shadow Mountain", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold+3-6 Combat", nullptr, "shadmoun.jpg", ExploreEffect::ShadowMountainFlag },
    { "Volcano Heart", TerrainClass::Rare, 8, "Volcano Heart", { K::ChanceAtMost, 2, 1, 100, 20, 2 }, "2 Gold + 20% 2X Gold", nullptr, "volchart.jpg", ExploreEffect::None },
    { "Shattered Cliffs", TerrainClass::Rare, 11, "Shattered Cliffs", { K::RollIfChanceAbove, 0, 1, 4, 20, 0 }, "1-4 Gold/20% 0 Gold", nullptr, "shatclfs.jpg", ExploreEffect::None },
    { "Misty Peak", TerrainClass::Rare, 12, "Misty Peak", { K::Roll, 0, 1, 4, 0, 0 }, "1-4 Gold", nullptr, "mistpeak.jpg", ExploreEffect::None },
    { "Crystal Mountain", TerrainClass::Rare, 13, "Crystal Mountain", { K::Fixed, 3, 0, 0, 0, 0 }, "3 Gold", nullptr, "crysmntn.jpg", ExploreEffect::None },
    { "Sunset River", TerrainClass::Rare, 14, "Sunset River", { K::ChanceAtMost, 2, 1, 100, 40, 1 }, "2 Gold + 40% 1 Gold", nullptr, "sunstriv.jpg", ExploreEffect::None },
    { "Druid's Grove", TerrainClass::Rare, 15, "Druid's Grove", { K::Roll, 0, 2, 4, 0, 0 }, "2-4 Gold", nullptr, "drugrove.jpg", ExploreEffect::None },
    { "Savannah", TerrainClass::Uncommon, 9, "Savannah", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold", nullptr, "savannah.jpg", ExploreEffect::None },
    { "Dragonsbreath Canyon", TerrainClass::Rare, 17, "Dragonsbreath Canyon", { K::Roll, 0, 2, 5, 0, 0 }, "2-5 Gold", nullptr, "dragbcan.jpg", ExploreEffect::None },
    { "Lake of Silence", TerrainClass::Rare, 16, "Lake of Silence", { K::RollDoubledIfChanceAtMost, 0, 1, 3, 10, 0 }, "1-3 Gold + 10% 2X Gold", nullptr, "lakesil.jpg", ExploreEffect::None },
    { "Hall of Visions", TerrainClass::Rare, 18, "Hall of Visions", { K::Fixed, 3, 0, 0, 0, 0 }, "3 Gold+7-15NxtCmb", nullptr, "hallvis.jpg", ExploreEffect::HallOfVisionsFlag },
    { "Temple of Enlightenment", TerrainClass::Rare, 19, "Temple of Enlightenment", { K::Roll, 0, 2, 4, 0, 0 }, "2-4 Gold+2PrmCmBonus", "2-4 Gold+2PrmCm", "tempenl.jpg", ExploreEffect::TempleOfEnlightenmentFlag },
    { "Barren Hills", TerrainClass::Uncommon, 10, "Barren Hills", { K::ChanceAtMost, 0, 1, 100, 25, 1 }, "25% 1 Gold", nullptr, "barhlls.jpg", ExploreEffect::None },
    { "Castle of Souls", TerrainClass::Rare, 20, "Castle of Souls", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold + Recruit", nullptr, "cassouls.jpg", ExploreEffect::CastleOfSoulsFlag },
    { "Temple of Lost Tears", TerrainClass::Rare, 21, "Temple of Lost Tears", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold+3GldWnCmb", nullptr, "tmplstrs.jpg", ExploreEffect::TempleOfLostTearsFlag },
    { "Prairie of Peace", TerrainClass::Rare, 22, "Prairie of Peace", { K::Roll, 0, 3, 5, 0, 0 }, "3-5 Gold", nullptr, "prairpce.jpg", ExploreEffect::None },
    { "Sea of the Tranquil Heart", TerrainClass::Rare, 23, "Sea of the Tranquil Heart", { K::Roll, 0, 1, 2, 0, 0 }, "1-2 Gold+NoCmbNxtTn", nullptr, "seatrhrt.jpg", ExploreEffect::TranquilHeartState },
    { "Valley", TerrainClass::Uncommon, 11, "Valley", { K::ChanceAtMost, 1, 1, 100, 50, 1 }, "1 Gold + 50% 1 Gold", nullptr, "valley.jpg", ExploreEffect::None },
    { "Stormwind Mountain", TerrainClass::Rare, 24, "Stormwind Mountain", { K::Stormwind, 0, 1, 6, 6, 0 }, "1-6 Gold, if6NoGldNT", "1-6 Gold,if6NoGldNT", "stormmtn.jpg", ExploreEffect::None },
    { "Rocky Island", TerrainClass::Uncommon, 12, "Rocky Island", { K::ChanceAbove, 0, 1, 100, 40, 2 }, "60% 2 Gold", nullptr, "rokisle.jpg", ExploreEffect::None },
    { "Sea of Blood", TerrainClass::Rare, 25, "Sea of Blood", { K::Fixed, 2, 0, 0, 0, 0 }, "2 Gold + 25-50ComTot", nullptr, "seabl.jpg", ExploreEffect::SeaOfBloodFlag },
    { "Cavern of Echoes", TerrainClass::Rare, 27, "Cavern of Echoes", { K::ChanceAtMost, 2, 1, 100, 25, 2 }, "2 Gold + 25% 2 Gold", nullptr, "caveeco.jpg", ExploreEffect::None },
    { "Circle of Stone", TerrainClass::Rare, 26, "Circle of Stone", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold + -5RecrCost", nullptr, "circstne.jpg", ExploreEffect::CircleOfStoneFlag },
    { "Castle!", TerrainClass::Castle, 0, "Castle!", { K::Nothing, 0, 0, 0, 0, 0 }, nullptr, nullptr, "castle.jpg", ExploreEffect::None },
    { "Hills", TerrainClass::Common, 12, "Hills", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "hills.jpg", ExploreEffect::None },
    { "Grassland", TerrainClass::Common, 11, "Grasslands", { K::Fixed, 1, 0, 0, 0, 0 }, "1 Gold", nullptr, "grsslnd.jpg", ExploreEffect::None },
};

// Builds one class's draw table at compile time. Entry 0 stays nullptr, and each row of that class
// lands at the index of its DrawNumber, so the order of AllRows does not matter. Other classes are
// skipped, which keeps the castle's DrawNumber 0 out of every table. A repeated draw number in one
// class leaves the later row in place. A number with no row leaves its entry nullptr. A draw
// number above N indexes past the array, which constant evaluation rejects, so the build stops.
template <size_t N>
constexpr std::array<const char*, N + 1> ClassTable(TerrainClass terrainClass)
{
    // N + 1 entries so that draw numbers map straight to indices 1..N without subtracting one. The
    // value-initialised {} makes every entry nullptr until a row fills it.
    std::array<const char*, N + 1> table {};
    for (const TerrainRow& row : AllRows)
        if (row.Class == terrainClass)
            table[size_t(row.DrawNumber)] = row.Key;
    return table;
}

// The three tables are constexpr, so each is built once while compiling. Draw v is then a single
// array read. For example, common draw 4 is "Swamp" and rare draw 8 is "Volcano Heart", although
// both appear out of draw order in AllRows.
constexpr auto CommonTable = ClassTable<TerrainCatalogue::CommonCount>(TerrainClass::Common);
constexpr auto UncommonTable = ClassTable<TerrainCatalogue::UncommonCount>(TerrainClass::Uncommon);
constexpr auto RareTable = ClassTable<TerrainCatalogue::RareCount>(TerrainClass::Rare);
}

namespace TerrainCatalogue {
// The span views the static table, so it stays valid for the whole run and needs no copy. Rows
// come in AllRows order, not draw order.
std::span<const TerrainRow> Rows() { return AllRows; }

// A linear scan over the rows, comparing the QString with each Latin-1 key. The first match is
// returned as a pointer into the static table, valid for the whole run. Only Key is compared,
// never ShownName. So "Grassland" is found, but its shown name "Grasslands" returns nullptr, as
// does any difference in case.
const TerrainRow* Find(const QString& key)
{
    for (const TerrainRow& row : AllRows)
        if (key == QLatin1String(row.Key))
            return &row;
    return nullptr;
}

// The draw of a common terrain: v taken from 1..CommonCount gives that entry's key, e.g.
// CommonTerrains(11) is "Grassland".
const char* CommonTerrains(int v)
{
    // The range is checked only while assertions are on. With NDEBUG defined an out-of-range v
    // reads outside the table, so callers must draw within 1..CommonCount themselves. An in-range
    // v always yields a key, because every draw number 1..12 of the common class has a row.
    assert(v >= 1 && v <= CommonCount);
    return CommonTable[size_t(v)];
}

// Same rule for uncommon draws, 1..UncommonCount. For example, UncommonTerrains(12) is "Rocky
// Island". Every number 1..12 has an uncommon row.
const char* UncommonTerrains(int v)
{
    assert(v >= 1 && v <= UncommonCount);
    return UncommonTable[size_t(v)];
}

// Same rule for rare draws, 1..RareCount. Every number 1..27 has a rare row, so RareTerrains(27)
// is "Cavern of Echoes" and RareTerrains(26) is "Circle of Stone".
const char* RareTerrains(int v)
{
    assert(v >= 1 && v <= RareCount);
    return RareTable[size_t(v)];
}

// Maps each drawable class to its found-square cue.
std::optional<SoundCue> RaritySound(TerrainClass terrainClass)
{
    switch (terrainClass) {
    case TerrainClass::Common: return SoundCue::CommonFound;
    case TerrainClass::Uncommon: return SoundCue::UncommonFound;
    case TerrainClass::Rare: return SoundCue::RareFound;
    // The castle falls through to nullopt. Its discovery plays no rarity cue here, so a caller
    // that wants a sound for it must choose one itself. Any value outside the four enumerators
    // also ends at nullopt rather than an unspecified cue.
    case TerrainClass::Castle: break;
    }
    return std::nullopt;
}

// Picks the caption text for a square's page position. Only position 2 can differ, and only for
// rows that set the second caption. Temple of Enlightenment at position 2 shows "2-4 Gold+2PrmCm"
// instead of "2-4 Gold+2PrmCmBonus". Stormwind Mountain at position 2 drops the space after the
// comma. Every other position, and every row without the second caption, gets YieldCaption.
const char* YieldCaptionAt(const TerrainRow& row, int position)
{
    // For the castle both captions are nullptr, so nullptr comes back at any position. The header
    // reads that as leaving the yield label as it is.
    if (position == 2 && row.YieldCaptionAtPosition2)
        return row.YieldCaptionAtPosition2;
    return row.YieldCaption;
}

// Sets exactly one record field per effect and touches nothing else. ExploreEffect::None leaves
// the record unchanged. Each case assigns rather than adds, so exploring a second square with the
// same effect leaves the record as the first did.
void ApplyExploreEffect(GameState& state, ExploreEffect effect)
{
    switch (effect) {
    case ExploreEffect::None: break;
    // Each flag effect writes 1, replacing whatever value the field held.
    case ExploreEffect::OldBattlefieldFlag: state.OldBattlefieldFlag = 1; break;
    case ExploreEffect::ShadowMountainFlag: state.ShadowMountainFlag = 1; break;
    case ExploreEffect::HallOfVisionsFlag: state.HallOfVisionsFlag = 1; break;
    case ExploreEffect::TempleOfEnlightenmentFlag: state.TempleOfEnlightenmentFlag = 1; break;
    case ExploreEffect::CastleOfSoulsFlag: state.CastleOfSoulsFlag = 1; break;
    case ExploreEffect::TempleOfLostTearsFlag: state.TempleOfLostTearsFlag = 1; break;
    // TranquilHeartState is the one effect that writes 2 instead of 1. It also overwrites any
    // value the field held, so a second Sea of the Tranquil Heart puts it back to 2.
    case ExploreEffect::TranquilHeartState: state.TranquilHeartState = 2; break;
    case ExploreEffect::SeaOfBloodFlag: state.SeaOfBloodFlag = 1; break;
    case ExploreEffect::CircleOfStoneFlag: state.CircleOfStoneFlag = 1; break;
    }
}
}
