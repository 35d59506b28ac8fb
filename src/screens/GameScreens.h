// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Screens;

// Registers every screen of the game with the screen manager.
void RegisterGameScreens(Screens& screens);
