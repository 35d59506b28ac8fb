// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// A window sent behind the game's window (the emptied title) is taken off
// the screen once the game's window has painted its first frame over it,
// and shown again, maximized, when the game hides that window. Behind is
// not always behind: a tiling window manager floats a window of a fixed
// size above the tiled ones, and Wayland lets no program send a window
// behind another, so a window that stayed mapped could cover the game.
// `running` says whether the game goes on: a window hidden as the program
// ends brings nothing back.
void KeepOffScreenBehind(QWidget* window, QWidget* gameWindow, std::function<bool()> running);
