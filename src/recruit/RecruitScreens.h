#pragma once

class Screens;

// Registers the recruiting screen with the screen manager.
void RegisterRecruitScreens(Screens& screens);
