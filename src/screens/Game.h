// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"
#include "ui/Screens.h"

class Dice;
class Sound;

// One game: the record, the screen manager with every screen of the game,
// and the dice and the sound player it plays with. The program builds one;
// so does every test and benchmark that plays through the screens.
class Game {
public:
    Game(::Dice& dice, ::Sound& sound);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Opens the title screen.
    void Begin() { Screens.Open(ScreenId::intro); }

    GameState State;
    ::Screens Screens;
    GameContext Context;
};
