// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// Every wave file the game plays, by bare file name.
namespace SoundCues {
// Every wave file the game plays but the attack sounds, each once, with when
// it plays. The art generator makes and the tests check every file of this
// table, and the names below take their files from it, so no cue can be
// left out of either.
inline constexpr std::array<const char*, 12> NonAttackCues = {
    "opmus.wav", // 0: the title screen opens
    "scroll.wav", // 1: a game starts or is loaded
    "smbuttn.wav", // 2: the name entry's OK, a hire, the won combat's OK
    "bgbuttn.wav", // 3: the board's, the camp's and the end screens' buttons, leaving recruiting
    "cmlsnd.wav", // 4: a common square explored, a combat bonus
    "unclsnd.wav", // 5: an uncommon square explored
    "rarelsnd.wav", // 6: a rare square explored
    "fndcas.wav", // 7: the castle found
    "combat.wav", // 8: the enemies presented
    "wncomb.wav", // 9: a combat won
    "wngm.wav", // 10: the final combat won
    "death.wav", // 11: a combat lost
};
inline constexpr const char* OpeningMusic = NonAttackCues[0];
inline constexpr const char* Scroll = NonAttackCues[1];
inline constexpr const char* SmallButton = NonAttackCues[2];
inline constexpr const char* BigButton = NonAttackCues[3];
inline constexpr const char* CommonFound = NonAttackCues[4];
inline constexpr const char* UncommonFound = NonAttackCues[5];
inline constexpr const char* RareFound = NonAttackCues[6];
inline constexpr const char* CastleFound = NonAttackCues[7];
inline constexpr const char* Combat = NonAttackCues[8];
inline constexpr const char* WonCombat = NonAttackCues[9];
inline constexpr const char* WonGame = NonAttackCues[10];
inline constexpr const char* Death = NonAttackCues[11];

// Indexed 1-11 by the attack sound draw; entry 0 is unused.
inline constexpr std::array<const char*, 12> AttackSounds = {
    nullptr, "attck1.wav", "attck2.wav", "crack.wav", "growl.wav", "impact.wav", "swoosh.wav",
    "swrd1.wav", "swrd2.wav", "swoosh2.wav", "attck3.wav", "impact2.wav",
};
}
