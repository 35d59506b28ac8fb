#pragma once

#include <array>

// Every wave file the game plays, by bare file name. The art generator makes
// each of them from this list.
namespace SoundCues {
inline constexpr const char* OpeningMusic = "opmus.wav";
inline constexpr const char* Scroll = "scroll.wav";
inline constexpr const char* SmallButton = "smbuttn.wav";
inline constexpr const char* BigButton = "bgbuttn.wav";
inline constexpr const char* CommonFound = "cmlsnd.wav";
inline constexpr const char* UncommonFound = "unclsnd.wav";
inline constexpr const char* RareFound = "rarelsnd.wav";
inline constexpr const char* CastleFound = "fndcas.wav";
inline constexpr const char* Combat = "combat.wav";
inline constexpr const char* WonCombat = "wncomb.wav";
inline constexpr const char* WonGame = "wngm.wav";
inline constexpr const char* Death = "death.wav";

// Indexed 1-11 by the attack sound draw; entry 0 is unused.
inline constexpr std::array<const char*, 12> AttackSounds = {
    nullptr, "attck1.wav", "attck2.wav", "crack.wav", "growl.wav", "impact.wav", "swoosh.wav",
    "swrd1.wav", "swrd2.wav", "swoosh2.wav", "attck3.wav", "impact2.wav",
};

inline constexpr std::array<const char*, 12> NonAttackCues = {
    OpeningMusic, Scroll, SmallButton, BigButton, CommonFound, UncommonFound,
    RareFound, CastleFound, Combat, WonCombat, WonGame, Death,
};
}
