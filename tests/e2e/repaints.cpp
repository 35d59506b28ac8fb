// SPDX-License-Identifier: GPL-3.0-or-later
// Waits until a window is painted whole, as it is when a new screen opens in
// it: the end-to-end run starts it before a click and asks afterwards
// whether the click led to a screen of its own.
//
// usage: repaints <window id> <seconds>
// Prints "ready" once it watches, then "whole" when the window is painted
// whole and ends with 0; ends with 1 when the time is up or the window goes.
#include "WholeRepaint.h"
#include "XWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <window id> <seconds>\n", argv[0]);
        return 2;
    }
    Display* display = OpenDisplay();
    if (!display)
        return 2;
    NoteWindowGone();
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    WholeRepaint whole(display, window);
    if (!whole.Ready() || g_windowGone)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
    while (std::chrono::steady_clock::now() < end && !g_windowGone) {
        if (whole.Seen()) {
            std::printf("whole\n");
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        XSync(display, False);
    }
    return 1;
}
