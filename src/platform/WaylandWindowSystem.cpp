// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says to a Wayland compositor itself; used only when Qt runs
// on its Wayland platform. The compositor places, sizes and frames the
// windows; the game keeps them at the size it chose, and waits before a
// synchronous sound until the compositor has the frame.
#include "platform/WindowSystem.h"

#include "platform/DisplayGuard.h"
#include "platform/NextEvent.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>

#include <dlfcn.h>
#include <poll.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// The toolkit's connection, for the display guard, which asks from any thread.
wl_display* g_display = nullptr;
decltype(&wl_display_get_error) g_error = nullptr;
bool ConnectionBroken()
{
    return g_display && g_error && g_error(g_display) != 0;
}

// The requests of xdg_toplevel (xdg-shell) that bound a window's size, by
// their place in the protocol.
constexpr uint32_t SetTitle = 2;
constexpr uint32_t SetMaxSize = 7;
constexpr uint32_t SetMinSize = 8;

class WaylandWindowSystem final : public WindowSystem, private QObject {
public:
    WaylandWindowSystem(wl_display* display, void* library) : m_display(display)
    {
        m_roundtrip = reinterpret_cast<decltype(&wl_display_roundtrip_queue)>(dlsym(library, "wl_display_roundtrip_queue"));
        m_destroyQueue = reinterpret_cast<decltype(&wl_event_queue_destroy)>(dlsym(library, "wl_event_queue_destroy"));
        m_marshal = reinterpret_cast<decltype(&wl_proxy_marshal_flags)>(dlsym(library, "wl_proxy_marshal_flags"));
        m_version = reinterpret_cast<decltype(&wl_proxy_get_version)>(dlsym(library, "wl_proxy_get_version"));
        const auto createQueue = reinterpret_cast<decltype(&wl_display_create_queue)>(dlsym(library, "wl_display_create_queue"));
        if (m_roundtrip && m_destroyQueue && createQueue)
            m_queue = createQueue(m_display);
        m_prepareRead = reinterpret_cast<decltype(&wl_display_prepare_read)>(dlsym(library, "wl_display_prepare_read"));
        m_readEvents = reinterpret_cast<decltype(&wl_display_read_events)>(dlsym(library, "wl_display_read_events"));
        m_cancelRead = reinterpret_cast<decltype(&wl_display_cancel_read)>(dlsym(library, "wl_display_cancel_read"));
        m_dispatchPending = reinterpret_cast<decltype(&wl_display_dispatch_pending)>(dlsym(library, "wl_display_dispatch_pending"));
        m_flush = reinterpret_cast<decltype(&wl_display_flush)>(dlsym(library, "wl_display_flush"));
        m_fd = reinterpret_cast<decltype(&wl_display_get_fd)>(dlsym(library, "wl_display_get_fd"));
        g_error = reinterpret_cast<decltype(&wl_display_get_error)>(dlsym(library, "wl_display_get_error"));
        g_display = m_display;
        DisplayGuard::WatchConnection(ConnectionBroken);
    }
    ~WaylandWindowSystem() override
    {
        // The toolkit's connection is closed with the application; a queue
        // left on it then goes with it.
        if (m_queue && QGuiApplication::instance())
            m_destroyQueue(m_queue);
    }

    // Qt's Wayland client (6.4) may free a window's frame callback twice when
    // the window goes while the compositor's answer to its last frame comes
    // in on the toolkit's frame thread, and the program aborts: at the end,
    // the windows go with the connection instead.
    bool LeavesWindowsToTheEnd() const override { return true; }

    // The toolkit sends what it drew when its event loop next runs, which a
    // synchronous sound holds off. A round trip on a queue of the game's own
    // sends it and waits until the compositor has taken it, and leaves the
    // toolkit's own events where they are.
    void Sync() override
    {
        if (m_queue)
            m_roundtrip(m_display, m_queue);
    }

    // The toolkit's reader thread takes in one batch of the compositor's
    // events and then waits for the event loop to handle them, which a held
    // loop never does: what has come since is read here, as a second
    // reader of the connection may, and handed to the toolkit, which turns
    // it into events for the loop. A close box, drawn by the toolkit or by
    // the compositor, is among them.
    void TakeInEvents() override
    {
        ReadAndDispatch();
        DisplayGuard::EndIfDisplayLost();
    }

    // A maximized window must take the size the compositor configures, and
    // the toolkit would hold a window fixed in its own terms at the old one
    // when the compositor gives another (a panel come or gone), which the
    // compositor refuses as a protocol error. So the toolkit leaves the size
    // free, and the compositor is told the bounds itself: the size it gave,
    // again at every size it gives.
    void FixSize(QWidget* window) override
    {
        QWindow* shown = window->windowHandle();
        if (!shown || !m_marshal || !m_version)
            return;
        if (!shown->property(Watched).toBool()) {
            shown->setProperty(Watched, true);
            shown->installEventFilter(this);
        }
        Bound(shown);
    }

    // Qt's Wayland client (6.4) frees a window's frame callback twice when
    // the window is hidden or destroyed while the compositor's answer to its
    // last frame is handled on the toolkit's frame thread, and the program
    // aborts. The toolkit delivers an update asked for only once that answer
    // is handled, and paints for it after: a window hidden as the update
    // comes has no frame callback to free. One hidden after that paint
    // would have a new one.
    void AfterLastFrame(QWidget* window, std::function<void()> then) override
    {
        QWindow* shown = window->windowHandle();
        if (!shown || !shown->isVisible()) {
            then();
            return;
        }
        // As the toolkit delivers the update asked for, before it paints for
        // it, or once the bound is over: a compositor may never answer for a
        // window it does not show. Whichever comes first.
        const auto once = std::make_shared<std::function<void()>>(std::move(then));
        const auto finish = [once] {
            if (*once)
                std::exchange(*once, nullptr)();
        };
        NextEvent::Then(shown, QEvent::UpdateRequest, finish, nullptr, NextEvent::When::AtIt);
        QTimer::singleShot(LastFrameBound, shown, finish);
        shown->requestUpdate();
    }

    // A close hides the window at once: a close box's, or the game's own
    // after a close asked for during a sound, comes while a frame's answer
    // may be on its way.
    bool CloseLater(QWidget* window) override
    {
        QWindow* shown = window->isWindow() ? window->windowHandle() : nullptr;
        if (!shown || !shown->isVisible() || shown->property(Closing).toBool())
            return false;
        shown->setProperty(Closing, true);
        AfterLastFrame(window, [window = QPointer<QWidget>(window)] {
            if (!window)
                return;
            window->close();
            if (QWindow* closed = window->windowHandle())
                closed->setProperty(Closing, false);
        });
        return true;
    }

    // Qt's Wayland client draws a title bar of its own where the compositor
    // draws no frame (weston, GNOME); the window's frame margins are then its
    // bar and borders, and none where the compositor frames the window.
    bool ToolkitDrawsFrame(const QWidget* window) const override
    {
        const QWindow* shown = window->windowHandle();
        return shown && !shown->frameMargins().isNull();
    }

    // The toolkit names a window of an empty caption after the program: the
    // caption is emptied by hand, as on X11.
    void ClearCaption(QWidget* window) override
    {
        if (wl_proxy* toplevel = Toplevel(window->windowHandle()))
            m_marshal(toplevel, SetTitle, nullptr, m_version(toplevel), 0, "");
    }
    // A window hidden and shown again (the emptied title back) is a new
    // toplevel to the compositor, which the toolkit names anew.
    void ShowMaximized(QWidget* window) override
    {
        WindowSystem::ShowMaximized(window);
        if (window->windowTitle().isEmpty())
            ClearCaption(window);
    }

    // A compositor that gives a window no size of its own (sway's floating
    // windows) leaves it at the size of its first screen; a later, wider
    // screen would be cut at the window's edge. A window the compositor
    // sizes (maximized, full screen) keeps that size.
    void HoldScreen(QWidget* window, const QSize& size) override
    {
        QWindow* shown = window->windowHandle();
        if (!shown || (shown->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        const QSize grown = window->size().expandedTo(size);
        if (grown != window->size())
            window->resize(grown);
    }

private:
    static constexpr const char* Watched = "varkothSizeBound";
    static constexpr const char* Closing = "varkothClosing";
    static constexpr int LastFrameBound = 250;

    void ReadAndDispatch()
    {
        if (!m_prepareRead || !m_readEvents || !m_cancelRead || !m_dispatchPending || !m_flush || !m_fd)
            return;
        while (m_prepareRead(m_display) != 0)
            if (m_dispatchPending(m_display) < 0)
                return;
        m_flush(m_display);
        // Never waits: the toolkit's thread, where it is reading too, reads
        // what has come as soon as the connection has it. A compositor gone
        // is read as such, and ends the program.
        pollfd connection { m_fd(m_display), POLLIN, 0 };
        if (::poll(&connection, 1, 0) > 0 && (connection.revents & (POLLIN | POLLHUP | POLLERR)))
            m_readEvents(m_display);
        else
            m_cancelRead(m_display);
        m_dispatchPending(m_display);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Expose)
            Bound(static_cast<QWindow*>(watched));
        return false;
    }

    wl_proxy* Toplevel(QWindow* window) const
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (!window || !native || !m_marshal || !m_version)
            return nullptr;
        return static_cast<wl_proxy*>(native->nativeResourceForWindow("xdg_toplevel", window));
    }

    // The bounds count from the window's frame, as its configured size does.
    void Bound(QWindow* window)
    {
        wl_proxy* toplevel = Toplevel(window);
        if (!toplevel || !window->isExposed())
            return;
        const QMargins frame = window->frameMargins();
        const int width = window->width() + frame.left() + frame.right();
        const int height = window->height() + frame.top() + frame.bottom();
        const uint32_t version = m_version(toplevel);
        m_marshal(toplevel, SetMinSize, nullptr, version, 0, width, height);
        m_marshal(toplevel, SetMaxSize, nullptr, version, 0, width, height);
    }

    wl_display* m_display;
    wl_event_queue* m_queue = nullptr;
    decltype(&wl_display_roundtrip_queue) m_roundtrip = nullptr;
    decltype(&wl_event_queue_destroy) m_destroyQueue = nullptr;
    decltype(&wl_proxy_marshal_flags) m_marshal = nullptr;
    decltype(&wl_proxy_get_version) m_version = nullptr;
    decltype(&wl_display_prepare_read) m_prepareRead = nullptr;
    decltype(&wl_display_read_events) m_readEvents = nullptr;
    decltype(&wl_display_cancel_read) m_cancelRead = nullptr;
    decltype(&wl_display_dispatch_pending) m_dispatchPending = nullptr;
    decltype(&wl_display_flush) m_flush = nullptr;
    decltype(&wl_display_get_fd) m_fd = nullptr;
};

}

std::unique_ptr<WindowSystem> MakeWaylandWindowSystem()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    // The Wayland client library is in the process with the toolkit's
    // Wayland platform, which loaded it for itself: the game takes its
    // functions from there and links nothing more.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!display || !library) {
        qWarning("The Wayland display is out of reach; a frame before a sound may reach the screen late.");
        return std::make_unique<WindowSystem>();
    }
    return std::make_unique<WaylandWindowSystem>(display, library);
}
