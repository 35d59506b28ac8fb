// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Game.h"

#include "screens/GameScreens.h"

// State and Screens are declared before Context, so both exist when Context binds them.
Game::Game(::Dice& dice, ::Sound& sound) : Context { State, dice, sound, Screens }
{
    Screens.SetContext(&Context);
    RegisterGameScreens(Screens);
}
