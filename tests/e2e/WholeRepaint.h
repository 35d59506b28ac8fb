// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells when a window is painted whole: a screen that opens in the game's
// window draws all of it, where a change on the screen in front draws only
// what changed.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

class WholeRepaint {
public:
    WholeRepaint(Display* display, Window window) : m_display(display), m_window(window)
    {
        int errorBase = 0;
        if (!XDamageQueryExtension(display, &m_event, &errorBase))
            return;
        m_damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        XSync(display, False);
        // The server reports the window's picture as it stands first: that
        // is no painting.
        XEvent event;
        while (XPending(display))
            XNextEvent(display, &event);
    }
    bool Ready() const { return m_damage != 0; }

    // Whether the window has been painted whole since it was first asked.
    bool Seen()
    {
        if (!m_damage)
            return false;
        while (!m_seen && XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != m_event + XDamageNotify)
                continue;
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            m_seen = damage->drawable == m_window && damage->area.x == 0 && damage->area.y == 0
                && damage->area.width >= damage->geometry.width && damage->area.height >= damage->geometry.height;
        }
        return m_seen;
    }

private:
    Display* m_display;
    Window m_window;
    int m_event = 0;
    Damage m_damage = 0;
    bool m_seen = false;
};
