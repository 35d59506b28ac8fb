// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game says to an X server itself; used only when Qt runs on
// its xcb platform.
#include "platform/WindowSystem.h"

#include "platform/DisplayGuard.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QExposeEvent>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qguiapplication_platform.h>
#ifdef VARKOTH_QT_PRIVATE
#include <QtGui/private/qtx11extras_p.h>
#endif

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <poll.h>
// Xlib names an event type as Qt names one of its own.
#undef Expose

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

// A property of 32-bit items, or nullopt when it is missing or of another
// kind. Xlib hands 32-bit items over as longs.
std::optional<std::vector<unsigned long>> Property(Display* display, Window window, Atom property, Atom type, long items)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, items, False, type, &actualType, &format, &count, &left, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<std::vector<unsigned long>> values;
    if (actualType == type && format == 32) {
        const auto* items32 = reinterpret_cast<const unsigned long*>(data);
        values.emplace(items32, items32 + count);
    }
    XFree(data);
    return values;
}

bool WindowManagerSupports(Display* display, Atom feature)
{
    const auto supported = Property(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 4096);
    return supported && std::find(supported->begin(), supported->end(), feature) != supported->end();
}

// What the Motif hints say a window manager may do with a window.
namespace Motif {
constexpr long Items = 5; // flags, functions, decorations, input mode, status
constexpr unsigned long FunctionsGiven = 1 << 0;
constexpr unsigned long Close = 1 << 5;
}

class X11WindowSystem final : public WindowSystem, private QAbstractNativeEventFilter {
public:
    X11WindowSystem(Display* display, xcb_connection_t* connection)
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
    ~X11WindowSystem() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    void ShowMaximized(QWidget* window) override;
    void ClearCaption(QWidget* window) override;
    void SendCaption(QWidget* window) override;
    // The frame waits in the connection's buffer until the event loop runs
    // again, which a synchronous sound holds off: send it and wait until the
    // server has drawn it.
    void Sync() override { XSync(m_display, False); }
    std::optional<uint32_t> InputClock() override;
    // The toolkit's reader thread keeps taking in the server's events while
    // the event loop is held; they wait in its queue.
    void TakeInEvents() override { DisplayGuard::EndIfDisplayLost(); }
    bool CloseRequested() override;

protected:
    // Fixed already where the frame was known by the time it was exposed.
    void FixSize(QWidget* window) override
    {
        if (!m_windows.contains(Window(window->winId())))
            WindowSystem::FixSize(window);
    }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    std::optional<QMargins> Frame(QWidget* window);
    std::optional<QMargins> ExtentsOf(Window window);
    std::optional<QMargins> FrameAround(Window window);
    std::optional<QMargins> FrameOf(Window window);
    void Place(QWidget* window, const QMargins& frame);
    void PlaceFramed(Window window);
    void AwaitSize(Window window, const QSize& size);
    void RefuseMoves(Window window);
    void ClaimMaximized(Window window);

    Display* m_display;
    const Atom m_extentsAtom;
    const Atom m_stateAtom;
    const Atom m_protocolsAtom;
    const Atom m_deleteAtom;
    bool m_frameAsked = false;
    bool m_extentsTold = false; // the window manager sets _NET_FRAME_EXTENTS
    std::optional<QMargins> m_frame;
    // Shown maximized by the toolkit, the frame not known beforehand: fixed
    // by the game once the window manager has framed them.
    QHash<Window, QPointer<QWidget>> m_unplaced;
    // The game's windows by their X window; those mapped, and how often
    // they were called maximized since; those destroyed from outside.
    QHash<Window, QPointer<QWidget>> m_windows;
    QSet<Window> m_mapped;
    QHash<Window, int> m_claims;
    // Of each window, the sequence of a request sent just before the last
    // picture of it whole, or the one due for its map: what the server
    // exposed before that is drawn.
    QHash<Window, uint32_t> m_paintedWholeAt;
    QSet<Window> m_painting; // the windows whose pictures are followed
    QSet<Window> m_mapPaintDue; // mapped, the toolkit's whole picture yet to come
    QSet<Window> m_fullyObscured; // nothing of it on the screen
    // Sees the game's windows paint.
    class PaintWatch final : public QObject {
    public:
        explicit PaintWatch(X11WindowSystem& system) : m_system(system) { }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        X11WindowSystem& m_system;
    };
    PaintWatch m_paintWatch { *this };
    QSet<Window> m_gone;
    // A connection of the game's own, where the events the game waits for
    // come to it: those on the toolkit's connection belong to the toolkit,
    // which reads them on a thread of its own. The server's clock reads
    // there too.
    struct Own {
        Display* display = nullptr;
        Window clockWindow = 0;
        Atom clockAtom = None;
        ~Own()
        {
            if (display)
                XCloseDisplay(display);
        }
    };
    Own* OwnConnection();
    // Waits until `done` holds, looking again whenever the server reports
    // an event of `mask` on `window`, until the deadline; whether it held.
    bool AwaitEvents(Window window, long mask, const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);
    std::unique_ptr<Own> m_own;
    bool m_ownFailed = false;
};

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

std::optional<QMargins> X11WindowSystem::ExtentsOf(Window window)
{
    const auto v = Property(m_display, window, m_extentsAtom, XA_CARDINAL, 4);
    if (!v || v->size() != 4)
        return std::nullopt;
    return QMargins(int((*v)[0]), int((*v)[2]), int((*v)[1]), int((*v)[3]));
}

// What lies around a window inside the window the window manager framed it
// in, the root's child that holds it; nothing around a window of the root.
std::optional<QMargins> X11WindowSystem::FrameAround(Window window)
{
    Window top = window;
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, top, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        top = parent;
    }
    XWindowAttributes outer, inner;
    int x = 0, y = 0;
    Window child = 0;
    if (!XGetWindowAttributes(m_display, top, &outer) || !XGetWindowAttributes(m_display, window, &inner)
        || !XTranslateCoordinates(m_display, window, top, 0, 0, &x, &y, &child))
        return std::nullopt;
    if (top == window)
        return QMargins();
    const int border = outer.border_width;
    return QMargins(border + x, border + y, border + outer.width - x - inner.width, border + outer.height - y - inner.height);
}

// A window's frame as the window manager tells it, or where it tells none,
// as it framed the window once mapped.
std::optional<QMargins> X11WindowSystem::FrameOf(Window window)
{
    return m_extentsTold ? ExtentsOf(window) : FrameAround(window);
}

// The window manager's frame around a game window: its title bar and
// borders. Asked once, before the first window is shown, so that every
// window can be given exactly the size a maximized one has; all game
// windows carry the same frame. With no window manager there is no frame,
// and nobody to maximize a window: it is given the whole screen itself,
// and placed again should a window manager that says nothing of itself
// frame it all the same. A window manager that answers no such request
// maximizes the window as it likes, and once it has framed it, the game
// fixes it at a size that fits (see PlaceFramed).
std::optional<QMargins> X11WindowSystem::Frame(QWidget* window)
{
    if (m_frameAsked)
        return m_frame;
    m_frameAsked = true;
    const Atom check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    if (!Property(m_display, DefaultRootWindow(m_display), check, XA_WINDOW, 1)) {
        m_frame = QMargins();
        return m_frame;
    }
    m_extentsTold = WindowManagerSupports(m_display, m_extentsAtom);
    const Atom request = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (!WindowManagerSupports(m_display, request))
        return m_frame;
    const Window id = Window(window->winId());
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // The window manager answers within a millisecond, but on a loaded
    // machine it may take a good part of a second: shown before the answer,
    // the window would be drawn once at the size of the whole screen and
    // again at its own. One that never answers costs the bound, once.
    XFlush(m_display);
    AwaitEvents(id, PropertyChangeMask, [&] { return (m_frame = ExtentsOf(id)).has_value(); },
        std::chrono::steady_clock::now() + std::chrono::seconds(2));
    return m_frame;
}

// Where a maximized window's client lies: its frame fills the work area.
QRect MaximizedPlace(const QWidget* window, const QMargins& frame)
{
    const QRect area = window->screen()->availableGeometry();
    return QRect(area.topLeft() + QPoint(frame.left(), frame.top()), area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
}

// A window manager maximizes no window of a fixed size: it is fixed at the
// size of a maximized one and placed where that lies, its frame inside the
// work area.
void X11WindowSystem::Place(QWidget* window, const QMargins& frame)
{
    const QRect place = MaximizedPlace(window, frame);
    window->setFixedSize(place.size());
    // A hidden widget's new size reaches its window only as it is shown,
    // with the map: the window's own geometry is set now.
    window->windowHandle()->setGeometry(place);
}

// The window manager takes a new size for a window not yet mapped in its
// own time: mapped before it has, the window would be framed and drawn at
// the size it had, then drawn again at its own. A loaded machine can make
// it take a good part of a second.
void X11WindowSystem::AwaitSize(Window window, const QSize& size)
{
    XFlush(m_display);
    AwaitEvents(window, StructureNotifyMask, [&] {
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        // A window gone has no size to wait for.
        return !XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth)
            || QSize(int(width), int(height)) == size;
    }, std::chrono::steady_clock::now() + std::chrono::seconds(2));
}

void X11WindowSystem::ShowMaximized(QWidget* window)
{
    // A fixed size is what keeps the window manager from offering to resize
    // or restore the window. The frame is asked for once the window is
    // fixed, since a resizable window gets handles a fixed one has not.
    window->setFixedSize(window->screen()->availableGeometry().size());
    const Window id = Window(window->winId());
    m_painting.insert(id);
    m_paintedWholeAt.remove(id);
    // Whether it is mapped under another window: the toolkit's own events
    // do not say.
    XWindowAttributes attributes;
    if (XGetWindowAttributes(m_display, id, &attributes))
        XSelectInput(m_display, id, attributes.your_event_mask | VisibilityChangeMask);
    window->windowHandle()->installEventFilter(&m_paintWatch);
    const std::optional<QMargins> frame = Frame(window);
    if (!frame) {
        // Shown again (the emptied title back), it is fixed again.
        m_windows.remove(id);
        m_unplaced.insert(id, window);
        WindowSystem::ShowMaximized(window);
        return;
    }
    Place(window, *frame);
    AwaitSize(id, window->size() * window->devicePixelRatio());
    m_windows.insert(id, window);
    m_claims.remove(id);
    RefuseMoves(id);
    // Mapped in the maximized state, a window openbox cannot maximize (it
    // maximizes none of a fixed size) gets the frame of a maximized one,
    // without borders, leaving the screen's edges bare. So the window is
    // mapped as it is, at the place and size of a maximized one, and called
    // maximized once mapped (see ClaimMaximized).
    window->setWindowState(Qt::WindowNoState);
    window->show();
}

// The window stays where it was placed: the frame keeps its close box, and
// the window manager offers no move (nor a resize, which the fixed size
// refuses anyway). The toolkit's own hints are kept for the rest.
void X11WindowSystem::RefuseMoves(Window window)
{
    const Atom hints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    std::vector<unsigned long> motif = Property(m_display, window, hints, hints, Motif::Items).value_or(std::vector<unsigned long>());
    motif.resize(Motif::Items, 0);
    motif[0] |= Motif::FunctionsGiven;
    motif[1] = Motif::Close;
    const std::vector<long> items(motif.begin(), motif.end());
    XChangeProperty(m_display, window, hints, hints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
        int(items.size()));
    XFlush(m_display);
}

// A window manager that tells no frame beforehand has framed a window by
// the time it maps it, or tells the frame soon after: the window is then
// fixed at the size that fits the work area with it, before the toolkit
// paints it, and kept as one the game placed. Fixed at its size when first
// exposed, it kept the whole screen's under kwin's frame (kwin maximizes it
// only after that) or ctwm's. Where nothing frames it (sway's XWayland), the
// window manager's maximize stands.
void X11WindowSystem::PlaceFramed(Window window)
{
    const QPointer<QWidget> widget = m_unplaced.value(window);
    if (!widget)
        return;
    std::optional<QMargins> frame = FrameOf(window);
    // kwin tells it just after the map, before the toolkit would paint the
    // window at its size then. One that never does costs the bound, once.
    if (!frame && m_extentsTold) {
        XWindowAttributes attributes;
        const auto gone = [&] { return !XGetWindowAttributes(m_display, window, &attributes); };
        AwaitEvents(window, PropertyChangeMask, [&] { return (frame = ExtentsOf(window)).has_value() || gone(); },
            std::chrono::steady_clock::now() + std::chrono::seconds(2));
        if (!frame && !gone()) {
            m_extentsTold = false;
            frame = FrameAround(window);
        }
    }
    if (!frame || frame->isNull())
        return;
    m_unplaced.remove(window);
    // Moved only where the window manager has put it elsewhere: some (fvwm,
    // pekwm) take the move of a mapped window for one of its frame.
    const QRect place = MaximizedPlace(widget, *frame);
    int x = 0, y = 0;
    Window child = 0;
    if (XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child)
        && QPoint(x, y) == place.topLeft() * widget->devicePixelRatio())
        widget->setFixedSize(place.size());
    else
        Place(widget, *frame);
    // A shown widget learns its new size only as the window system answers.
    AwaitSize(window, place.size() * widget->devicePixelRatio());
    m_windows.insert(window, widget);
    RefuseMoves(window);
    ClaimMaximized(window);
}

// A game window lies where a maximized one does, and says so: once mapped,
// and again whenever the window manager writes its state without it (as
// openbox does on a restore after a minimize), its state carries the
// maximized flags. The window manager keeps the state, but none of these
// maximizes a window of a fixed size nor reads the flags once the window is
// mapped; claimed at most a few times a mapping, so as never to answer a
// window manager that takes them away again and again. A frame other than
// the one announced before the window mapped gets it placed again.
void X11WindowSystem::ClaimMaximized(Window window)
{
    const QPointer<QWidget> widget = m_windows.value(window);
    if (!widget || !m_mapped.contains(window) || m_claims.value(window) >= 4)
        return;
    const std::optional<QMargins> frame = FrameOf(window);
    if (frame && m_frame && *frame != *m_frame) {
        m_frame = frame;
        Place(widget, *frame);
    }
    const Atom state = m_stateAtom;
    const Atom hidden = XInternAtom(m_display, "_NET_WM_STATE_HIDDEN", False);
    const Atom maximized[] = { XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
        XInternAtom(m_display, "_NET_WM_STATE_MAXIMIZED_HORZ", False) };
    std::vector<unsigned long> atoms = Property(m_display, window, state, XA_ATOM, 64).value_or(std::vector<unsigned long>());
    if (std::find(atoms.begin(), atoms.end(), hidden) != atoms.end())
        return;
    bool changed = false;
    for (const Atom flag : maximized)
        if (std::find(atoms.begin(), atoms.end(), flag) == atoms.end()) {
            atoms.push_back(flag);
            changed = true;
        }
    if (!changed)
        return;
    m_claims[window] += 1;
    const std::vector<long> items(atoms.begin(), atoms.end());
    XChangeProperty(m_display, window, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
        int(items.size()));
    XFlush(m_display);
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
