// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the small X tools of the end-to-end run share: the display, a window
// that may go away while it is read, and its pixels' colours.
#include <X11/Xlib.h>

#include <cstdio>

// The display, or nullptr with a line saying so.
inline Display* OpenDisplay()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        std::fprintf(stderr, "cannot open the display\n");
    return display;
}

// Set once a request fails because the window went away; the game closes
// its windows at any moment, so that is no fault of the tool.
inline bool g_windowGone = false;
inline void NoteWindowGone()
{
    XSetErrorHandler([](Display*, XErrorEvent*) {
        g_windowGone = true;
        return 0;
    });
}

// A colour channel of a pixel, 0-1.
inline double Channel(unsigned long pixel, unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return mask ? double((pixel >> shift) & mask) / double(mask) : 0.0;
}
