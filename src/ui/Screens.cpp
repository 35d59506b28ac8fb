// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Screens.h"

#include "platform/NextEvent.h"
#include "platform/WindowSystem.h"
#include "state/Logging.h"
#include "ui/InputGate.h"
#include "ui/OffScreenBehind.h"
#include "ui/ScreenWindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

void Screens::Register(ScreenId id, Factory factory)
{
    m_factories[size_t(id)] = std::move(factory);
}

Screen* Screens::Open(ScreenId id)
{
    if (m_ended || !m_game)
        return nullptr;
    QPointer<Screen>& slot = m_open[size_t(id)];
    Q_ASSERT_X(!slot, "Screens::Open", ScreenName(id));
    if (slot)
        Close(id);
    Screen* screen = std::exchange(m_kept[size_t(id)], nullptr);
    qCDebug(LogScreens, "%s opens%s", ScreenName(id), screen ? " again, kept" : "");
    if (screen) {
        screen->ShowDesignAgain();
    } else {
        const Factory& factory = m_factories[size_t(id)];
        if (!factory) {
            qWarning("No screen is registered for %s.", ScreenName(id));
            return nullptr;
        }
        screen = factory(*m_game);
    }
    const bool inGameWindow = screen->parentWidget() != nullptr;
    slot = screen;
    // A window destroyed by anything but the manager counts as closed.
    m_watches[size_t(id)] = connect(screen, &QObject::destroyed, this, &Screens::QueueEndCheck);
    screen->Load();
    // The loading may have ended the program or closed the screen again.
    if (m_ended || slot != screen)
        return slot;
    if (m_showWindows) {
        if (inGameWindow) {
            if (!Window().isVisible()) {
                HoldWindowsBehind();
                // Until the window's first frame, the title is what shows:
                // what is clicked on it meanwhile is no click on this screen.
                NextEvent::Then(&Window(), QEvent::Paint, [] { InputGate::DropInputMadeSoFar(); });
            }
            Window().Present(screen);
        } else {
            screen->ShowMaximized();
            screen->raise();
            screen->activateWindow();
            // Its caption follows its first frame, as in the game's window.
            NextEvent::Then(screen, QEvent::Paint, [screen] { WindowSystem::Current().SendCaption(screen); });
        }
        // What the player clicked or typed while the screen was being made
        // was meant for the one before: it is dropped. The title is the
        // first screen, with nothing before it.
        if (id != ScreenId::intro)
            InputGate::DropInputMadeSoFar();
        else
            InputGate::Watch();
    }
    return screen;
}

// The game's window comes over the title window, which may change meanwhile
// (emptied as a new game starts): the title keeps its picture and caption
// until the game's window has painted its first frame over it, so that no
// frame between shows the title changed or a window not yet painted.
void Screens::HoldWindowsBehind()
{
    std::vector<QPointer<Screen>> held;
    for (const QPointer<Screen>& screen : m_open)
        if (screen && screen->isWindow() && screen->isVisible()) {
            screen->HoldPicture();
            held.push_back(screen);
        }
    if (held.empty())
        return;
    // The game's window comes up looking as the title does, caption and
    // icon included, until its first frame.
    Window().TakeCaptionAndIconOf(*held.front());
    NextEvent::Then(&Window(), QEvent::Paint, [held] {
        for (const QPointer<Screen>& screen : held)
            if (screen)
                screen->ReleasePicture();
    });
}

Screens::~Screens()
{
    delete m_window;
}

QWidget* Screens::WindowFor(ScreenId id)
{
    return id == ScreenId::intro ? nullptr : &Window();
}

ScreenWindow& Screens::Window()
{
    if (!m_window)
        m_window = new ScreenWindow;
    return *m_window;
}

void Screens::QueueWindowCheck()
{
    QTimer::singleShot(0, this, [this] {
        if (m_window && m_window->isVisible() && !WindowHoldsAScreen())
            WindowSystem::Current().AfterLastFrame(m_window, [self = QPointer<Screens>(this)] {
                if (self && self->m_window && !self->WindowHoldsAScreen())
                    self->m_window->hide();
            });
    });
}

bool Screens::WindowHoldsAScreen() const
{
    for (int id = 0; id < ScreenCount; ++id)
        if (ScreenId(id) != ScreenId::intro && m_open[size_t(id)])
            return true;
    return false;
}

Screen* Screens::Forget(ScreenId id)
{
    Screen* screen = m_open[size_t(id)];
    m_open[size_t(id)] = nullptr;
    disconnect(m_watches[size_t(id)]);
    return screen;
}

bool Screens::Keeps(const Screen& screen) const
{
    // Only a screen of the game's window: the title is a window of its own.
    return m_keepScreens && !m_ended && screen.KeptForReopening() && !screen.isWindow();
}

void Screens::Close(ScreenId id)
{
    Screen* screen = Forget(id);
    if (!screen)
        return;
    qCDebug(LogScreens, "%s closes", ScreenName(id));
    screen->Release();
    screen->hide();
    if (Keeps(*screen)) {
        m_kept[size_t(id)] = screen;
        QueueWindowCheck();
        return;
    }
    // Its window, or its place in the game's window, is given back at once.
    // The object is destroyed only once the running handler has returned.
    screen->ReleaseWindow();
    screen->deleteLater();
    QueueWindowCheck();
}

Screen* Screens::Reopen(ScreenId id)
{
    Screen* screen = m_open[size_t(id)];
    if (!screen || !Keeps(*screen)) {
        Close(id);
        return Open(id);
    }
    // Closed as Close would, but left on the screen: nothing runs between
    // here and its opening, which paints what changed.
    Forget(id);
    screen->Release();
    m_kept[size_t(id)] = screen;
    return Open(id);
}

Screen* Screens::Find(ScreenId id) const
{
    return m_open[size_t(id)];
}

void Screens::SendToBack(QWidget* window)
{
    if (!window)
        return;
    window->lower();
    // Nor may a window manager or compositor put it over the game.
    if (m_window)
        KeepOffScreenBehind(window, m_window, [self = QPointer<Screens>(this)] { return self && !self->Ended(); });
}

void Screens::EndProgram()
{
    if (m_ended)
        return;
    qCDebug(LogScreens, "the program ends");
    m_ended = true;
    // Where the window system takes the windows with the program's end,
    // they stay as they are for the moment that is left.
    const bool leave = !m_ender && WindowSystem::Current().LeavesWindowsToTheEnd();
    for (int id = 0; id < ScreenCount; ++id) {
        Screen* screen = Forget(ScreenId(id));
        Screen* kept = std::exchange(m_kept[size_t(id)], nullptr);
        if (leave)
            continue;
        if (screen)
            HideAndDelete(screen);
        if (kept)
            kept->deleteLater();
    }
    if (m_window && !leave)
        HideAndDelete(m_window);
    if (m_ender)
        m_ender();
    else
        QCoreApplication::exit(0);
}

void Screens::HideAndDelete(QWidget* widget)
{
    const auto hide = [widget = QPointer<QWidget>(widget)] {
        if (!widget)
            return;
        widget->hide();
        widget->deleteLater();
    };
    if (widget->isWindow())
        WindowSystem::Current().AfterLastFrame(widget, hide);
    else
        hide();
}

void Screens::ClosedByUser(Screen* screen)
{
    if (m_ended)
        return;
    qCDebug(LogScreens, "%s closed by its close box", ScreenName(screen->Id()));
    if (m_open[size_t(screen->Id())] == screen) {
        Forget(screen->Id());
        screen->Release();
        screen->deleteLater();
    }
    QueueWindowCheck();
    QueueEndCheck();
}

void Screens::QueueEndCheck()
{
    if (m_ended)
        return;
    // The program ends once no window is left and no handler runs.
    QTimer::singleShot(0, this, &Screens::EndIfNoWindowLeft);
}

bool Screens::AnyOpen() const
{
    for (const QPointer<Screen>& slot : m_open)
        if (slot)
            return true;
    return false;
}

void Screens::EndIfNoWindowLeft()
{
    if (!m_ended && !AnyOpen())
        EndProgram();
}
