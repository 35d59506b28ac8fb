// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game says to an X server itself, but for the placing of its
// windows (X11Placing.cpp); used only when Qt runs on its xcb platform.
#include "platform/X11WindowSystem.h"

#include <X11/Xatom.h>

#include <poll.h>

namespace {

// The toolkit's connection, for the display guard, which asks from any thread.
xcb_connection_t* g_connection = nullptr;
bool ConnectionBroken()
{
    return g_connection && xcb_connection_has_error(g_connection) != 0;
}

// What Xlib does with a connection it finds broken. Its own answer, and the
// toolkit's in its place, print lines of their own and exit through the exit
// handlers, under the threads still at work.
int EndForLostDisplay(Display*)
{
    DisplayGuard::EndForLostDisplay();
}

}

X11WindowSystem::X11WindowSystem(Display* display, xcb_connection_t* connection)
    : m_display(display)
    , m_extentsAtom(XInternAtom(display, "_NET_FRAME_EXTENTS", False))
    , m_stateAtom(XInternAtom(display, "_NET_WM_STATE", False))
    , m_protocolsAtom(XInternAtom(display, "WM_PROTOCOLS", False))
    , m_deleteAtom(XInternAtom(display, "WM_DELETE_WINDOW", False))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
    g_connection = connection;
    DisplayGuard::WatchConnection(ConnectionBroken);
}

X11WindowSystem::~X11WindowSystem()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

X11WindowSystem::Own* X11WindowSystem::OwnConnection()
{
    if (m_own || m_ownFailed)
        return m_own.get();
    m_ownFailed = true;
    auto own = std::make_unique<Own>();
    own->display = XOpenDisplay(DisplayString(m_display));
    if (!own->display)
        return nullptr;
    own->clockWindow = XCreateWindow(own->display, DefaultRootWindow(own->display), -1, -1, 1, 1, 0, CopyFromParent,
        InputOnly, CopyFromParent, 0, nullptr);
    XSelectInput(own->display, own->clockWindow, PropertyChangeMask);
    own->clockAtom = XInternAtom(own->display, "_VARKOTH_CLOCK", False);
    m_own = std::move(own);
    m_ownFailed = false;
    return m_own.get();
}

std::optional<uint32_t> X11WindowSystem::InputClock()
{
    Own* own = OwnConnection();
    if (!own)
        return std::nullopt;
    // A property change comes back stamped with the server's time.
    XChangeProperty(own->display, own->clockWindow, own->clockAtom, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event {};
    XWindowEvent(own->display, own->clockWindow, PropertyChangeMask, &event);
    return uint32_t(event.xproperty.time);
}

bool X11WindowSystem::AwaitEvents(Window window, long mask, const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline)
{
    if (done())
        return true;
    Own* own = OwnConnection();
    if (!own)
        return false;
    // Looked at again once the events are asked for, so that none is missed.
    XSelectInput(own->display, window, mask);
    XSync(own->display, False);
    bool held = done();
    while (!held) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (XPending(own->display) == 0) {
            pollfd connection { ConnectionNumber(own->display), POLLIN, 0 };
            ::poll(&connection, 1, int(left.count()) + 1);
        }
        XEvent event {};
        while (XPending(own->display) > 0)
            XNextEvent(own->display, &event);
        held = done();
    }
    XSelectInput(own->display, window, NoEventMask);
    XSync(own->display, True);
    return held;
}

// A close is the window manager's delete request, or a window of the game's
// destroyed from outside (a window the toolkit destroyed itself has left its
// widget by then), in the toolkit's queue of what the server sent, of a
// window that is shown.
bool X11WindowSystem::CloseRequested()
{
    if (WindowSystem::CloseRequested())
        return true;
#ifdef VARKOTH_QT_PRIVATE
    return QX11Info::peekEventQueue(
        [](xcb_generic_event_t* event, void* data) {
            const auto& system = *static_cast<const X11WindowSystem*>(data);
            const auto shown = [](xcb_window_t window) {
                const QWidget* widget = QWidget::find(WId(window));
                return widget && widget->isVisible();
            };
            const int kind = event->response_type & ~0x80;
            if (kind == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
                return message->format == 32 && message->type == system.m_protocolsAtom
                    && message->data.data32[0] == system.m_deleteAtom && shown(message->window);
            }
            if (kind == XCB_DESTROY_NOTIFY) {
                const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
                return destroyed->event == destroyed->window && shown(destroyed->window);
            }
            return false;
        },
        this);
#else
    return false;
#endif
}

// The toolkit shows the program's name for an empty caption on X11, so the
// caption properties are emptied by hand.
void X11WindowSystem::ClearCaption(QWidget* window)
{
    const Window id = Window(window->winId());
    if (m_gone.contains(id))
        return;
    const unsigned char empty[] = "";
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    XChangeProperty(m_display, id, XA_WM_NAME, XA_STRING, 8, PropModeReplace, empty, 0);
    XChangeProperty(m_display, id, XInternAtom(m_display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace, empty, 0);
    XFlush(m_display);
}

// The toolkit sends a caption only when it changes; the same caption again
// tells whoever watches the window that the screen changed.
void X11WindowSystem::SendCaption(QWidget* window)
{
    const Window id = Window(window->winId());
    const QByteArray caption = window->windowTitle().toUtf8();
    if (m_gone.contains(id) || caption.isEmpty())
        return;
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    XChangeProperty(m_display, id, XInternAtom(m_display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
        reinterpret_cast<const unsigned char*>(caption.constData()), int(caption.size()));
    XFlush(m_display);
}

bool X11WindowSystem::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    // Whatever the toolkit still asks of a window destroyed from outside
    // fails, and says nothing the player needs.
    if (kind == 0)
        return m_gone.contains(reinterpret_cast<const xcb_generic_error_t*>(event)->resource_id);
    if (kind == XCB_PROPERTY_NOTIFY) {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (m_windows.contains(changed->window) && (changed->atom == m_extentsAtom || changed->atom == m_stateAtom))
            ClaimMaximized(changed->window);
        else if (changed->atom == m_extentsAtom && m_mapped.contains(changed->window))
            PlaceFramed(changed->window);
        return false;
    }
    // The window manager's own notice of where a window lies can name the
    // size it had before it was fixed: openbox sends one as it reckons a new
    // window's frame. The toolkit takes in only the last notice of a window
    // it finds queued; on a loaded machine it took that one in as the window
    // mapped, and laid the screen out and painted it at that size, then again
    // at its own. A notice of a size the window has not is dropped.
    if (kind == XCB_CONFIGURE_NOTIFY && (event->response_type & 0x80)) {
        const auto* notice = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
        if (notice->event != notice->window || !m_painting.contains(notice->window))
            return false;
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        return XGetGeometry(m_display, notice->window, &root, &x, &y, &width, &height, &border, &depth)
            && (width != notice->width || height != notice->height);
    }
    if (kind == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        // The toolkit answers a map with a whole picture.
        if (mapped->event == mapped->window && m_painting.contains(mapped->window))
            m_mapPaintDue.insert(mapped->window);
        if (mapped->event == mapped->window && m_windows.contains(mapped->window)) {
            m_mapped.insert(mapped->window);
            ClaimMaximized(mapped->window);
        } else if (mapped->event == mapped->window && m_unplaced.contains(mapped->window)) {
            m_mapped.insert(mapped->window);
            PlaceFramed(mapped->window);
        }
        return false;
    }
    // The toolkit paints a window whole as it maps, and again for every
    // exposure the map brings, though that first picture covers them: an
    // exposure that comes before a whole picture still due, or that the
    // server made before one was sent, is dropped.
    if (kind == XCB_EXPOSE) {
        const auto* exposed = reinterpret_cast<const xcb_expose_event_t*>(event);
        if (m_mapPaintDue.contains(exposed->window))
            return true;
        const auto painted = m_paintedWholeAt.constFind(exposed->window);
        return painted != m_paintedWholeAt.cend() && int32_t(event->full_sequence - *painted) < 0;
    }
    if (kind == XCB_VISIBILITY_NOTIFY) {
        const auto* visibility = reinterpret_cast<const xcb_visibility_notify_event_t*>(event);
        if (visibility->state == XCB_VISIBILITY_FULLY_OBSCURED)
            m_fullyObscured.insert(visibility->window);
        else
            m_fullyObscured.remove(visibility->window);
        return false;
    }
    if (kind == XCB_UNMAP_NOTIFY) {
        const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        m_mapped.remove(unmapped->window);
        m_claims.remove(unmapped->window);
        m_mapPaintDue.remove(unmapped->window);
        return false;
    }
    if (kind != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (destroyed->event != destroyed->window)
        return false;
    m_painting.remove(destroyed->window);
    m_paintedWholeAt.remove(destroyed->window);
    m_mapPaintDue.remove(destroyed->window);
    m_fullyObscured.remove(destroyed->window);
    const QPointer<QWidget> unplaced = m_unplaced.take(destroyed->window);
    const QPointer<QWidget> window = m_windows.contains(destroyed->window) ? m_windows.take(destroyed->window) : unplaced;
    // A window the toolkit destroyed itself has left its widget by now.
    if (!window || window->internalWinId() != destroyed->window)
        return false;
    // Destroyed by another program (xdotool windowclose, xkill -id): the
    // window is closed as its close box would, once this event is handled.
    m_gone.insert(destroyed->window);
    QMetaObject::invokeMethod(
        window, [window] {
            if (window)
                window->close();
        },
        Qt::QueuedConnection);
    return false;
}

bool X11WindowSystem::PaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Expose || !watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    const Window id = Window(window->winId());
    // The toolkit paints a window whole as it maps, seen or not. Mapped under
    // another window (the title, where the window manager put the new
    // window below the window in front), that picture is lost, and drawn
    // again when the window comes out: its map's picture waits for that.
    // Should nothing uncover it, it is drawn all the same a little later.
    if (m_system.m_mapPaintDue.remove(id) && m_system.m_fullyObscured.contains(id)) {
        QTimer::singleShot(500, window, [this, id] {
            if (!m_system.m_paintedWholeAt.contains(id))
                if (QWidget* widget = QWidget::find(WId(id)))
                    widget->update();
        });
        return true;
    }
    // Handling this exposure paints and sends what it names: if that is the
    // whole window, every exposure made before the no-op is covered.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
    QT_WARNING_POP
    if (!window->isExposed() || !QRegion(QRect(QPoint(), window->size())).subtracted(exposed).isEmpty())
        return false;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        m_system.m_paintedWholeAt[id] = xcb_no_operation(x11->connection()).sequence;
    return false;
}

// Xlib's own answer would hold while it opens the toolkit's display, until
// the toolkit puts in its own.
void GuardX11Connecting()
{
    XSetIOErrorHandler(EndForLostDisplay);
}

std::unique_ptr<WindowSystem> MakeX11WindowSystem()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !x11->connection())
        return std::make_unique<WindowSystem>();
    // The toolkit's answer replaced, before anything is asked of the server.
    XSetIOErrorHandler(EndForLostDisplay);
    return std::make_unique<X11WindowSystem>(x11->display(), x11->connection());
}
