// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screen.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class ScreenWindow;

// Opens, closes and stacks the screens; at most one of each class is open.
class Screens final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<Screen*(GameContext&)>;

    Screens() = default;

    void Register(ScreenId id, Factory factory);
    // Screen class T, built from its design each time the screen opens.
    template <typename T>
    void Register(ScreenId id)
    {
        Register(id, [](GameContext& game) -> Screen* { return new T(game); });
    }

    // Creates the screen from its design, runs its loading, then shows it
    // maximized in front. The title is a window of its own, which stays
    // behind the game; every other screen opens in the game's one window.
    // Returns nullptr once the program has ended.
    Screen* Open(ScreenId id);
    // Runs the closing handler, hides the window and destroys it once the
    // running handler has returned; a screen kept for reopening is hidden and
    // kept.
    void Close(ScreenId id);
    // Closes a screen and opens it again, as a hand-over from a screen to
    // itself does. A screen kept for reopening stays on the screen between
    // the two, so that only what its loading changed is painted.
    Screen* Reopen(ScreenId id);
    Screen* Find(ScreenId id) const;
    template <typename T>
    T* Find(ScreenId id) const { return qobject_cast<T*>(Find(id)); }

    // Sends a window behind the game's window, and keeps it off the screen
    // while the game's window is shown.
    void SendToBack(QWidget* window);

    // Ends the program at once: every window goes, no closing handler runs.
    void EndProgram();
    bool Ended() const { return m_ended; }
    // What ending the program does; the game quits the event loop, tests
    // record it instead.
    void SetEnder(std::function<void()> ender) { m_ender = std::move(ender); }

    // Whether opened screens are shown on screen; tests and benchmarks may
    // build screens without showing them.
    void SetShowWindows(bool show) { m_showWindows = show; }
    // Whether closed screens may be kept for reopening; tests compare the
    // screens kept with screens built anew.
    void SetKeepScreens(bool keep) { m_keepScreens = keep; }

    // Called by a screen whose close box was used.
    void ClosedByUser(Screen* screen);
    // Any screen window still open.
    bool AnyOpen() const;

    void SetContext(GameContext* game) { m_game = game; }
    // The window a screen is built in: none for the title, which is a
    // window of its own; the game's one window for every other screen.
    QWidget* WindowFor(ScreenId id);

    ~Screens() override;

private:
    // Lets the screen go: no longer counted, its destruction no longer watched.
    Screen* Forget(ScreenId id);
    bool Keeps(const Screen& screen) const;
    void QueueEndCheck();
    void EndIfNoWindowLeft();
    // The window the game's screens open in, made when the first opens.
    ScreenWindow& Window();
    // Hides the game's window once no screen is left in it.
    void QueueWindowCheck();
    bool WindowHoldsAScreen() const;
    void HoldWindowsBehind();
    // Hides a screen or window and lets it go, a window once the window
    // system has its last frame.
    static void HideAndDelete(QWidget* widget);

    GameContext* m_game = nullptr;
    std::array<Factory, ScreenCount> m_factories;
    std::array<QPointer<Screen>, ScreenCount> m_open;
    std::array<QPointer<Screen>, ScreenCount> m_kept; // closed, to open again
    std::array<QMetaObject::Connection, ScreenCount> m_watches;
    QPointer<ScreenWindow> m_window;
    std::function<void()> m_ender;
    bool m_ended = false;
    bool m_showWindows = true;
    bool m_keepScreens = true;
};
