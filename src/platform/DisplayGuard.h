// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches the program's connection to the window system. When no display
// can be opened at the start, the program prints one line saying so and
// exits with 1, instead of Qt's several lines and an abort; messages of a
// start that succeeds are passed on once the guard is released. A display
// lost later (the X server or the compositor gone) ends the program the
// same way, in one line and with 1, wherever it is: while the application
// object is made too, where the toolkit would exit or crash on its own, and
// a write to the server gone is an error the toolkit sees, not SIGPIPE.
class DisplayGuard {
public:
    // Before the application object is made.
    DisplayGuard();
    ~DisplayGuard() { Release(); }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Call once the application object exists, and the window system layer
    // watches its connection.
    void Release();

    // How the window system layer tells whether its connection has broken;
    // called from any thread.
    using BrokenCheck = bool (*)();
    static void WatchConnection(BrokenCheck broken);
    // Ends the program for a display that is gone: one line, exit 1. Nothing
    // of the game is left to write (a save is on disk before the game ends),
    // and exit handlers would tear down libraries under the threads still in
    // them.
    [[noreturn]] static void EndForLostDisplay();
    // Ends the program so where the connection has broken.
    static void EndIfDisplayLost();

private:
    bool m_active = false;
};
