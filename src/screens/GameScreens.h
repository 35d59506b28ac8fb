#pragma once

class Screens;

// Registers every screen of the game with the screen manager.
void RegisterGameScreens(Screens& screens);
