// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches the application's start while it connects to the window system.
// When no display can be opened, the program prints one line saying so and
// exits with 1, instead of Qt's several lines and an abort. Messages of a
// start that succeeds are passed on once the guard is released.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard() { Release(); }
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

    // Call once the application object exists.
    void Release();

private:
    bool m_active = false;
};
