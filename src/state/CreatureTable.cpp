// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/CreatureTable.h"

#include <array>
#include <cassert>

namespace {
// Row n of the game is AllRows[n - 1]. Fields are name, picture, low and high points, gold cost,
// tier and index within the tier. The array is sized by RowCount, so a row too many fails to
// compile. A row too few would leave zeroed rows at the end. Picture files repeat across rows, and
// Hobgoblin (row 32) is the one row in no tier, with index 0.
constexpr CreatureRow AllRows[CreatureTable::RowCount] = {
    { "Beholder", "eye.gif", 18, 32, 150, EnemyTier::Strong, 1 },
    { "Tiger", "tiger.gif", 6, 11, 40, EnemyTier::Medium, 1 },
    { "Bugbear", "troll.gif", 5, 9, 30, EnemyTier::Weak, 1 },
    { "Horned Devil", "demon.gif", 4, 8, 20, EnemyTier::Weak, 2 },
    { "Devilkin", "ltthg.gif", 3, 7, 15, EnemyTier::Weak, 3 },
    { "Lesser Demon", "demon.gif", 6, 11, 40, EnemyTier::Medium, 2 },
    { "Greater Demon", "beast2.gif", 9, 16, 75, EnemyTier::Strong, 2 },
    { "Demon Lord", "beast.gif", 19, 35, 170, EnemyTier::Strong, 3 },
    { "Imp", "ltthg.gif", 3, 6, 10, EnemyTier::Weak, 4 },
    { "Hellcat", "tiger.gif", 9, 13, 60, EnemyTier::Strong, 4 },
    { "Brown Bear", "bear.gif", 6, 11, 40, EnemyTier::Medium, 3 },
    { "Grizzly Bear", "bear.gif", 8, 13, 55, EnemyTier::Strong, 5 },
    { "Young Dragon", "lizard.gif", 5, 9, 25, EnemyTier::Weak, 5 },
    { "Dragon", "dragon.gif", 10, 17, 90, EnemyTier::Strong, 6 },
    { "Bronze Dragon", "dragon.gif", 16, 30, 130, EnemyTier::Strong, 7 },
    { "Ancient Dragon", "dragon.gif", 21, 40, 200, EnemyTier::Strong, 8 },
    { "Air Elemental", "aelem.gif", 5, 10, 35, EnemyTier::Medium, 4 },
    { "Earth Elemental", "golem.gif", 6, 12, 45, EnemyTier::Medium, 5 },
    { "Fire Elemental", "firebst.gif", 8, 14, 65, EnemyTier::Strong, 9 },
    { "Wood Elf", "elf.gif", 3, 6, 10, EnemyTier::Weak, 6 },
    { "Grey Elf", "elf.gif", 4, 8, 20, EnemyTier::Weak, 7 },
    { "Dark Elf", "elf.gif", 5, 10, 30, EnemyTier::Medium, 6 },
    { "Water Wyrm", "seaserp.gif", 10, 16, 90, EnemyTier::Strong, 10 },
    { "Ghoul", "undead.gif", 3, 7, 15, EnemyTier::Weak, 8 },
    { "Ghast", "undead.gif", 4, 9, 25, EnemyTier::Weak, 9 },
    { "Hill Giant", "ogre.gif", 6, 10, 35, EnemyTier::Medium, 7 },
    { "Stone Giant", "ogre.gif", 7, 11, 45, EnemyTier::Medium, 8 },
    { "Storm Giant", "knight.gif", 9, 16, 75, EnemyTier::Strong, 11 },
    { "Gnoll", "orcgob.gif", 4, 8, 20, EnemyTier::Weak, 10 },
    { "Goblin", "orcgob.gif", 3, 6, 10, EnemyTier::Weak, 11 },
    { "Goblin Lord", "orcgob.gif", 6, 10, 35, EnemyTier::Medium, 9 },
    { "Hobgoblin", "orcgob.gif", 4, 8, 20, EnemyTier::None, 0 },
    { "Stone Golem", "golem.gif", 6, 12, 45, EnemyTier::Medium, 10 },
    { "Iron Golem", "golem.gif", 9, 15, 70, EnemyTier::Strong, 12 },
    { "Griffin", "griffin.gif", 7, 12, 50, EnemyTier::Medium, 11 },
    { "Gargoyle", "demon2.gif", 4, 8, 20, EnemyTier::Weak, 12 },
    { "Green Hag", "hag.gif", 3, 7, 15, EnemyTier::Weak, 13 },
    { "Black Hag", "hag.gif", 5, 10, 30, EnemyTier::Medium, 12 },
    { "Kobold", "orcgob.gif", 2, 5, 5, EnemyTier::Weak, 14 },
    { "Lizard Man", "lizrdmn.gif", 4, 8, 20, EnemyTier::Weak, 15 },
    { "Minotaur", "mntaur.gif", 7, 11, 45, EnemyTier::Medium, 13 },
    { "Tortured Soul", "spirit.gif", 6, 10, 40, EnemyTier::Medium, 14 },
    { "Ghost", "ghost.gif", 4, 8, 20, EnemyTier::Weak, 16 },
    { "Pegasus", "unicorn.gif", 6, 11, 40, EnemyTier::Medium, 15 },
    { "Hell Shade", "spirit.gif", 7, 12, 50, EnemyTier::Medium, 16 },
    { "Ogre", "ogre.gif", 7, 12, 50, EnemyTier::Medium, 17 },
    { "Ogre Mage", "ogre.gif", 10, 18, 100, EnemyTier::Strong, 13 },
    { "Orc", "orcgob.gif", 3, 6, 10, EnemyTier::Weak, 17 },
    { "Orc Chief", "orcgob.gif", 4, 8, 20, EnemyTier::Medium, 18 },
    { "Giant Spider", "spider.gif", 3, 7, 15, EnemyTier::Weak, 18 },
    { "Black Widow Spider", "spider.gif", 4, 9, 25, EnemyTier::Medium, 19 },
    { "Cave Wyrm", "seaserp.gif", 5, 10, 30, EnemyTier::Medium, 20 },
    { "Roc", "roc.gif", 11, 20, 120, EnemyTier::Strong, 14 },
    { "Shadow", "ghost.gif", 5, 10, 35, EnemyTier::Medium, 21 },
    { "Skeleton", "skel.gif", 2, 5, 5, EnemyTier::Weak, 19 },
    { "Skeleton Warrior", "skel.gif", 4, 9, 25, EnemyTier::Medium, 22 },
    { "Skeleton Lord", "skel.gif", 9, 14, 65, EnemyTier::Strong, 15 },
    { "Giant Lizard", "lizard.gif", 3, 7, 15, EnemyTier::Weak, 20 },
    { "Thunder Lizard", "lizard.gif", 5, 11, 40, EnemyTier::Medium, 23 },
    { "Spectre", "undead.gif", 10, 17, 90, EnemyTier::Strong, 16 },
    { "Titan", "knight.gif", 13, 22, 135, EnemyTier::Strong, 17 },
    { "Knight", "knight.gif", 12, 20, 125, EnemyTier::Strong, 18 },
    { "Swordsman", "merc2.gif", 4, 7, 15, EnemyTier::Weak, 21 },
    { "Mercenary", "merc2.gif", 5, 9, 30, EnemyTier::Medium, 24 },
    { "Ninja", "merc.gif", 9, 15, 70, EnemyTier::Strong, 19 },
    { "Valkyrie", "valk.gif", 5, 10, 35, EnemyTier::Medium, 25 },
    { "Thug", "genman.gif", 3, 6, 10, EnemyTier::Weak, 22 },
    { "Troll", "troll.gif", 6, 11, 45, EnemyTier::Medium, 26 },
    { "Giant Troll", "troll.gif", 11, 19, 100, EnemyTier::Strong, 20 },
    { "Unicorn", "unicorn.gif", 5, 11, 40, EnemyTier::Medium, 27 },
    { "Wraith", "ghost.gif", 6, 11, 45, EnemyTier::Medium, 28 },
    { "Werewolf", "werecre.gif", 6, 12, 50, EnemyTier::Medium, 29 },
    { "Zombie", "zombie.gif", 4, 8, 20, EnemyTier::Weak, 23 },
    { "War Horse", "horse2.gif", 5, 10, 35, EnemyTier::Medium, 30 },
    { "War Dog", "bigcat.gif", 4, 7, 15, EnemyTier::Weak, 24 },
    { "Vampire", "vamp.gif", 12, 20, 125, EnemyTier::Strong, 21 },
    { "Apprentice Wizard", "wizard.gif", 4, 8, 25, EnemyTier::Weak, 25 },
    { "Sorcerer", "wizard.gif", 6, 12, 50, EnemyTier::Medium, 31 },
    { "Master Wizard", "wizard.gif", 10, 19, 100, EnemyTier::Strong, 22 },
    { "Pixie", "pixie.gif", 2, 5, 5, EnemyTier::Weak, 26 },
    { "Wolf", "wolf.gif", 4, 7, 15, EnemyTier::Weak, 27 },
    { "Dire Wolf", "wolf.gif", 5, 10, 35, EnemyTier::Medium, 32 },
    { "Angel", "angel.gif", 12, 18, 110, EnemyTier::Strong, 23 },
    { "Wyvern", "wyvern.gif", 10, 19, 100, EnemyTier::Strong, 24 },
    { "Giant Bat", "bat.gif", 3, 7, 15, EnemyTier::Weak, 28 },
    { "Vampire Bat", "bat.gif", 5, 9, 30, EnemyTier::Medium, 33 },
    { "Cyclops", "cyclops.gif", 14, 22, 140, EnemyTier::Strong, 25 },
    { "Centaur", "centaur.gif", 4, 9, 30, EnemyTier::Weak, 29 },
    { "Barbarian", "barb.gif", 6, 13, 60, EnemyTier::Medium, 34 },
    { "Water Elemental", "welem.gif", 4, 9, 30, EnemyTier::Weak, 30 },
    { "Dwarf", "dwarf.gif", 3, 7, 15, EnemyTier::Weak, 31 },
    { "Dark Dwarf", "dwarf.gif", 5, 9, 30, EnemyTier::Medium, 35 },
    { "Hydra", "hydra.gif", 12, 20, 125, EnemyTier::Strong, 26 },
    { "Genie", "genie.gif", 6, 11, 45, EnemyTier::Medium, 36 },
    { "Mummy", "mummy.gif", 6, 10, 40, EnemyTier::Medium, 37 },
    { "Medusa", "medusa.gif", 9, 14, 65, EnemyTier::Strong, 27 },
    { "Hell Hound", "hound.gif", 5, 10, 35, EnemyTier::Medium, 38 },
    { "Viper", "viper.gif", 4, 7, 15, EnemyTier::Weak, 32 },
    { "Giant Wasp", "wasp.gif", 5, 10, 35, EnemyTier::Medium, 39 },
};

// Runs at compile time and numbers a tier's rows by their order in AllRows; the TierIndex column
// is not read. Stored values are 1-based rows fit for Row(). Example, Weak: Bugbear is AllRows[2],
// so rows[0] = 3, then Horned Devil gives rows[1] = 4. An N larger than the tier's count would
// leave trailing zeros.
template <size_t N>
constexpr std::array<int, N> TierTable(EnemyTier tier)
{
    std::array<int, N> rows {};
    size_t next = 0;
    for (int i = 0; i < CreatureTable::RowCount; ++i)
        if (AllRows[i].Tier == tier)
            rows[next++] = i + 1;
    return rows;
}

// The three sizes must equal the rows tagged with each tier. 32 + 39 + 27 = 98, plus Hobgoblin's
// untiered row, accounts for all 99.
constexpr auto WeakRows = TierTable<32>(EnemyTier::Weak);
constexpr auto MediumRows = TierTable<39>(EnemyTier::Medium);
constexpr auto StrongRows = TierTable<27>(EnemyTier::Strong);
}

namespace CreatureTable {
// Takes the game's 1-based row; the assert is the only check. Example: Row(94) returns
// AllRows[93], the Genie.
const CreatureRow& Row(int row)
{
    assert(row >= 1 && row <= RowCount);
    return AllRows[row - 1];
}

// Index 0 of the span is row 1.
std::span<const CreatureRow> Rows() { return AllRows; }

// The spans point at the compile-time tables, so they never dangle. Example:
// TierRows(EnemyTier::Strong)[0] is 1, the Beholder. EnemyTier::None, having no table, gives an
// empty span.
std::span<const int> TierRows(EnemyTier tier)
{
    switch (tier) {
    case EnemyTier::Weak: return WeakRows;
    case EnemyTier::Medium: return MediumRows;
    case EnemyTier::Strong: return StrongRows;
    case EnemyTier::None: break;
    }
    return {};
}

// Duplicates are skipped with a linear search, which is cheap for 99 rows. Example: "demon.gif" is
// added at row 4 and skipped at row 6, so each file appears once, at its first row's place.
QStringList PictureFiles()
{
    QStringList files;
    for (const CreatureRow& row : AllRows)
        if (!files.contains(QLatin1String(row.PictureFile)))
            files << QLatin1String(row.PictureFile);
    return files;
}
}
