// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

// The design pictures of the screens, by file name, with the size in pixels
// they are painted at. The art generator paints every one of them.
struct DesignPicture {
    const char* File;
    int Width;
    int Height;
    const char* Subject; // what the picture shows
};

namespace Artwork {
inline constexpr const char* GameIcon = "varkoth.png"; // 32 x 32 white tower
inline constexpr const char* CastleIcon = "castlico.png"; // 32 x 32 castle, board page 2
inline constexpr const char* SwordPointer = "sword.png"; // 32 x 32, tip at the top right
inline constexpr int SwordHotX = 31;
inline constexpr int SwordHotY = 0;

inline constexpr const char* ButtonPlate = "button.gif"; // 399 x 79, shared by the text buttons
inline constexpr const char* BoardPlate = "bplate.gif"; // 120 x 30 grey stone plate of the board pages
inline constexpr const char* TitlePicture = "titlepic.jpg"; // 412 x 592 white city below mountains between dark trees
inline constexpr const char* TitlePlate = "titlplt.gif"; // 468 x 60 sky-blue plate with curved corners, stone rim
inline constexpr const char* CreditPlate = "clouds.jpg"; // 457 x 48 strip of clouds
inline constexpr const char* NameEntryPicture = "namepic.jpg"; // 371 x 600 portrait
inline constexpr const char* CampPicture = "camppic.jpg"; // 366 x 600
inline constexpr const char* ArmyPanel = "armypnl.jpg"; // 583 x 903
inline constexpr const char* RecruitPicture = "recrpic.jpg"; // 281 x 593 large decorative picture
inline constexpr const char* BattlePicture = "battle.jpg"; // 369 x 600 battle scene, both presentations
inline constexpr const char* CombatBackground = "combg.jpg"; // 776 x 575 background of the combat results
inline constexpr const char* FortressPicture = "fortress.jpg"; // 375 x 600 fortress on a hillside above a plain
inline constexpr const char* VictoryPicture = "victory.jpg"; // 400 x 609 armoured swordsman before a dark castle
inline constexpr const char* DefeatPicture = "defeat.jpg"; // 400 x 284 plain strewn with skeletons under a dark sky

std::span<const DesignPicture> DesignPictures();

// The design pictures travel inside the program, under this resource prefix;
// only terrain and creature pictures and the sounds are read from the game
// folder.
inline constexpr const char* DesignResourceName = "design";
inline constexpr const char* DesignResourcePrefix = "/design";
}
