// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ServerClock.h"

#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// A connection of the clock's own: events on the toolkit's connection
// belong to the toolkit.
struct ServerClock::Connection {
    Display* display = nullptr;
    Window window = 0;
    Atom atom = None;
    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

// Defaulted here, where Connection is a complete type, so the unique_ptr can delete it.
ServerClock::ServerClock() = default;
ServerClock::~ServerClock() = default;

// The first call opens the connection and later calls reuse it, while a failed first attempt makes
// every later call return nothing at once.
std::optional<uint32_t> ServerClock::Now()
{
    if (!m_connection) {
        if (m_failed)
            return std::nullopt;
        // Set before each early return so a failure is never retried, and cleared only once the
        // connection is kept.
        m_failed = true;
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return std::nullopt;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || !x11->display())
            return std::nullopt;
        auto connection = std::make_unique<Connection>();
        // A second connection to the same display the toolkit uses, found by its name.
        connection->display = XOpenDisplay(DisplayString(x11->display()));
        if (!connection->display)
            return std::nullopt;
        Display* display = connection->display;
        // An unmapped one-pixel input-only window, there only to receive its own property events.
        connection->window = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly,
            CopyFromParent, 0, nullptr);
        XSelectInput(display, connection->window, PropertyChangeMask);
        connection->atom = XInternAtom(display, "_VARKOTH_CLOCK", False);
        m_connection = std::move(connection);
        m_failed = false;
    }
    // A property change comes back stamped with the server's time.
    XChangeProperty(m_connection->display, m_connection->window, m_connection->atom, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event {};
    // Blocks until the server reports the empty append as a property change, whose timestamp is
    // the result.
    XWindowEvent(m_connection->display, m_connection->window, PropertyChangeMask, &event);
    return uint32_t(event.xproperty.time);
}
