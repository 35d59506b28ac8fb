// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include "platform/NextEvent.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qwindowsysteminterface_p.h>
#endif

WindowSystem& WindowSystem::Current()
{
    static const std::unique_ptr<WindowSystem> current = []() -> std::unique_ptr<WindowSystem> {
        const QString platform = QGuiApplication::platformName();
#ifdef VARKOTH_X11
        if (platform == QLatin1String("xcb"))
            return MakeX11WindowSystem();
#endif
#ifdef VARKOTH_WAYLAND
        if (platform.startsWith(QLatin1String("wayland")))
            return MakeWaylandWindowSystem();
#endif
        Q_UNUSED(platform);
        return std::make_unique<WindowSystem>();
    }();
    return *current;
}

void WindowSystem::GuardConnecting()
{
#ifdef VARKOTH_X11
    GuardX11Connecting();
#endif
}

void WindowSystem::ShowMaximized(QWidget* window)
{
    // The maximized size is the window system's to choose, and a compositor
    // refuses a maximized window of any other size: the window is left free
    // until it shows, then fixed to the size it was given.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->winId();
    // Once first exposed after it shows, before the toolkit handles that:
    // by then the window system has configured it, and its size is the one
    // given.
    NextEvent::Then(
        window->windowHandle(), QEvent::Expose, [this, window] { FixSize(window); }, window, NextEvent::When::AtIt,
        [](QObject* shown, QEvent*) { return static_cast<QWindow*>(shown)->isExposed(); });
    window->showMaximized();
}

bool WindowSystem::CloseRequested()
{
#ifdef VARKOTH_QT_PRIVATE
    // Taken in from the window system already, and queued for the event
    // loop: the toolkit's own queue of what the window system said. The
    // emptied title kept off the screen may be closed from outside while
    // the game plays on: that close is no close of the game's.
    const auto* close = static_cast<const QWindowSystemInterfacePrivate::CloseEvent*>(
        QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Close));
    return close && close->window && close->window->isVisible();
#else
    return false;
#endif
}

void WindowSystem::FixSize(QWidget* window)
{
    // The size the window system gave, which the widget may learn later.
    window->setFixedSize(window->windowHandle()->size());
}
