// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iterator>

// Every sound the game plays.
enum class SoundCue {
    OpeningMusic,
    Scroll,
    SmallButton,
    BigButton,
    CommonFound,
    UncommonFound,
    RareFound,
    CastleFound,
    Combat,
    WonCombat,
    WonGame,
    Death,
    // The attack sounds, in the order of the attack sound draw, 1-11.
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Attack5,
    Attack6,
    Attack7,
    Attack8,
    Attack9,
    Attack10,
    Attack11,
};

namespace SoundCues {
struct CueFile {
    SoundCue Cue;
    const char* File; // the wave file, by bare name
};

// Every wave file the game plays, each once, with when it plays. The art
// generator makes and the tests check every file of this table, and the game
// plays its cues from it, so no cue can be left out of either.
inline constexpr CueFile Table[] = {
    { SoundCue::OpeningMusic, "opmus.wav" }, // the title screen opens
    { SoundCue::Scroll, "scroll.wav" }, // a game starts or is loaded
    { SoundCue::SmallButton, "smbuttn.wav" }, // the name entry's OK, a hire, the won combat's OK
    { SoundCue::BigButton, "bgbuttn.wav" }, // the board's, the camp's and the end screens' buttons, leaving recruiting
    { SoundCue::CommonFound, "cmlsnd.wav" }, // a common square explored, a combat bonus
    { SoundCue::UncommonFound, "unclsnd.wav" }, // an uncommon square explored
    { SoundCue::RareFound, "rarelsnd.wav" }, // a rare square explored
    { SoundCue::CastleFound, "fndcas.wav" }, // the castle found
    { SoundCue::Combat, "combat.wav" }, // the enemies presented
    { SoundCue::WonCombat, "wncomb.wav" }, // a combat won
    { SoundCue::WonGame, "wngm.wav" }, // the final combat won
    { SoundCue::Death, "death.wav" }, // a combat lost
    // A blow in a fight, drawn 1-11.
    { SoundCue::Attack1, "attck1.wav" },
    { SoundCue::Attack2, "attck2.wav" },
    { SoundCue::Attack3, "crack.wav" },
    { SoundCue::Attack4, "growl.wav" },
    { SoundCue::Attack5, "impact.wav" },
    { SoundCue::Attack6, "swoosh.wav" },
    { SoundCue::Attack7, "swrd1.wav" },
    { SoundCue::Attack8, "swrd2.wav" },
    { SoundCue::Attack9, "swoosh2.wav" },
    { SoundCue::Attack10, "attck3.wav" },
    { SoundCue::Attack11, "impact2.wav" },
};

// The table holds every cue once, in the order of the cues.
constexpr bool InCueOrder()
{
    for (size_t i = 0; i < std::size(Table); ++i)
        if (size_t(Table[i].Cue) != i)
            return false;
    return size_t(SoundCue::Attack11) + 1 == std::size(Table);
}
static_assert(InCueOrder(), "SoundCues::Table lists every cue once, in the order of SoundCue");

constexpr const char* File(SoundCue cue) { return Table[size_t(cue)].File; }

inline constexpr int AttackSoundCount = 11;
// The attack sound of draw 1-11.
constexpr SoundCue AttackSound(int draw) { return SoundCue(int(SoundCue::Attack1) + draw - 1); }
}
