// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QSize;
class QWidget;

// The little the game asks of the window system beyond what Qt gives: a
// window shown maximized at a size the player cannot change, an empty
// caption shown empty, and a wait until the display has every frame drawn
// so far. X11 and Wayland answer in files of their own, compiled where their
// libraries are found and used only under their platform; elsewhere a window
// is shown maximized and fixed at the size it is given, and the rest does
// nothing.
class WindowSystem {
public:
    // The one for the platform the program runs on.
    static WindowSystem& Current();
    // Before the application object is made: a connection that breaks as
    // the toolkit connects ends the program as the display guard ends it,
    // where a library of the window system would end it on its own.
    static void GuardConnecting();

    virtual ~WindowSystem() = default;

    // Shows a game window maximized, at the size the window system gives a
    // maximized window, which the player cannot change.
    virtual void ShowMaximized(QWidget* window);
    // A window already shown is to show a screen of this size: where the
    // window system leaves the size to the program and the window is
    // smaller, it grows to hold the screen.
    virtual void HoldScreen(QWidget*, const QSize&) { }
    // Runs `then` once the window system has taken the window's last
    // frame, within a bound, and before the window sends another; at once
    // where there is nothing to wait for. For a window to be hidden or
    // destroyed: `then` hides it.
    virtual void AfterLastFrame(QWidget*, std::function<void()> then) { then(); }
    // Whether a window's close is to wait for its last frame, as a hide does
    // (AfterLastFrame): the caller then ignores the close, which comes again
    // once that frame is taken.
    virtual bool CloseLater(QWidget*) { return false; }
    // Where the toolkit shows the program's name for an empty caption, the
    // caption is emptied by hand.
    virtual void ClearCaption(QWidget*) { }
    // Sends a window's caption to the window system again, unchanged.
    virtual void SendCaption(QWidget*) { }
    // Whether the toolkit draws the shown window's title bar itself, into
    // the window's picture: there a caption shows only with a frame sent
    // after it is set.
    virtual bool ToolkitDrawsFrame(const QWidget*) const { return false; }
    // Sends every request made so far and waits until the display server
    // has handled them: a frame painted before a sound that holds the event
    // loop is on the screen when the sound starts.
    virtual void Sync() { }
    // Takes in what the display server has sent so far, without waiting,
    // which the toolkit takes in only from its event loop: for a wait that
    // holds the loop (a synchronous sound), and for the input gate, which
    // drops what came before a screen and nothing later. A display that is
    // gone ends the program (DisplayGuard). Main thread only.
    virtual void TakeInEvents() { }
    // Whether the player has asked for one of the program's shown windows
    // to close, among what was taken in: a request the event loop is yet to
    // handle. A window hidden (the emptied title kept off the screen) closes
    // without ending what the game is doing. Main thread only.
    virtual bool CloseRequested();
    // Milliseconds on the display server's 32-bit clock, the one that
    // stamps its input events; nothing where that clock cannot be read.
    virtual std::optional<uint32_t> InputClock() { return std::nullopt; }
    // Whether the program's windows are best left to go with its connection
    // when it ends, rather than closed one by one.
    virtual bool LeavesWindowsToTheEnd() const { return false; }

protected:
    // Keeps a shown window at the size the window system gave it, wherever
    // the window system lets the player resize it.
    virtual void FixSize(QWidget* window);
};

// Each made only where its platform is compiled in, and chosen by Current().
#ifdef VARKOTH_X11
std::unique_ptr<WindowSystem> MakeX11WindowSystem();
void GuardX11Connecting();
#endif
#ifdef VARKOTH_WAYLAND
std::unique_ptr<WindowSystem> MakeWaylandWindowSystem();
#endif
