// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Artwork.h"

namespace Artwork {
namespace {
// Each entry pairs one of the header's file-name constants with its painted size and subject, in
// the header's order; a picture given a constant there reaches DesignPictures() only once it is
// listed here too, with the same width and height as the constant's comment.
constexpr DesignPicture All[] = {
    { GameIcon, 32, 32, "a white tower" },
    { CastleIcon, 32, 32, "a small castle" },
    { SwordPointer, 32, 32, "a sword pointing up and to the right" },
    { ButtonPlate, 399, 79, "a button plate" },
    { BoardPlate, 120, 30, "a grey stone plate with a lighter upper edge" },
    { TitlePicture, 412, 592, "a white city below mountains, seen between dark trees" },
    { TitlePlate, 468, 60, "a sky-blue plate with curved corners and a stone rim" },
    { CreditPlate, 457, 48, "a strip of clouds" },
    { NameEntryPicture, 371, 600, "a lord in a portrait" },
    { CampPicture, 366, 600, "a camp of tents by a fire at night" },
    { ArmyPanel, 583, 903, "an old parchment" },
    { RecruitPicture, 281, 593, "a banner hall where creatures are hired" },
    { BattlePicture, 369, 600, "a battle scene" },
    { CombatBackground, 776, 575, "a dark battlefield" },
    { FortressPicture, 375, 600, "a fortress on a hillside above a plain" },
    { VictoryPicture, 400, 609, "an armoured swordsman before a dark castle with spires" },
    { DefeatPicture, 400, 284, "a plain strewn with skeletons and skulls under a dark sky" },
};
}

// The span covers the whole static array, all 17 entries in listed order, and stays valid for the
// life of the program.
std::span<const DesignPicture> DesignPictures() { return All; }
}
