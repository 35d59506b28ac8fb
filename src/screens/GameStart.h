// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class QApplication;

// Has every thread of the program allocate from one heap; called before any
// thread starts.
void ShareOneHeap();

// What every start of the game does before its first screen, in this order:
// the application object (no display, or one lost while it is made, is one
// line and exit 1) and the window system layer, which watches the toolkit's
// connection from then on; the names the player's folder and the menu entry
// go by, the end of the program left to the screen manager, then the game
// folder and its fonts. argc must outlive the application, as for
// QApplication.
std::unique_ptr<QApplication> StartGameApplication(int& argc, char** argv);
