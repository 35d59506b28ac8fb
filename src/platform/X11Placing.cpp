// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's X11 layer places its windows: maximized at a fixed size,
// inside the work area with the window manager's frame.
#include "platform/X11WindowSystem.h"

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>

namespace {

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

// Where a maximized window's client lies: its frame fills the work area.
QRect MaximizedPlace(const QWidget* window, const QMargins& frame)
{
    const QRect area = window->screen()->availableGeometry();
    return QRect(area.topLeft() + QPoint(frame.left(), frame.top()), area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
}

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
