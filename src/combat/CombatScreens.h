#pragma once

class Screens;

// Registers the combat, victory and defeat screens with the screen manager.
void RegisterCombatScreens(Screens& screens);
