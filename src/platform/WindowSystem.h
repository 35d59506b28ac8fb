// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <memory>
#include <optional>

class QWidget;

// The little the game asks of the window system beyond what Qt gives: the
// window manager's frame known before a window shows, a window kept where it
// was placed, a window destroyed from outside closed as by its close box, an
// empty caption shown empty, and a wait until the display has every frame
// drawn so far. X11 and Wayland answer in files of their own, compiled where
// their libraries are found and used only under their platform; elsewhere
// each call does nothing.
class WindowSystem {
public:
    // The one for the platform the program runs on.
    static WindowSystem& Current();

    virtual ~WindowSystem() = default;

    // The frame the window manager puts around a game window, asked before
    // the first window shows; nullopt where it cannot be known beforehand,
    // and the window is then fixed to whatever size it is given.
    virtual std::optional<QMargins> Frame(QWidget*) { return std::nullopt; }
    // Called before a game window first shows, its native window made: it
    // is kept from being moved by the player, and a destroy from outside
    // closes it.
    virtual void Prepare(QWidget*) { }
    // Keeps a shown window at the size the window system gave it, wherever
    // the window system lets the player resize it.
    virtual void FixSize(QWidget* window);
    // Where the toolkit shows the program's name for an empty caption, the
    // caption is emptied by hand.
    virtual void ClearCaption(QWidget*) { }
    // Sends every request made so far and waits until the display server
    // has handled them: a frame painted before a sound that holds the event
    // loop is on the screen when the sound starts.
    virtual void Sync() { }
};

// Each made only where its platform is compiled in, and chosen by Current().
#ifdef VARKOTH_X11
std::unique_ptr<WindowSystem> MakeX11WindowSystem();
#endif
#ifdef VARKOTH_WAYLAND
std::unique_ptr<WindowSystem> MakeWaylandWindowSystem();
#endif
