// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game says to an X server itself; used only when Qt runs on
// its xcb platform.
#include "platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMargins>
#include <QScreen>
#include <QWindow>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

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

class X11WindowSystem final : public WindowSystem, private QAbstractNativeEventFilter {
public:
    explicit X11WindowSystem(Display* display)
        : m_display(display), m_extentsAtom(XInternAtom(display, "_NET_FRAME_EXTENTS", False))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11WindowSystem() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    void ShowMaximized(QWidget* window) override;
    void ClearCaption(QWidget* window) override;
    // The frame waits in the connection's buffer until the event loop runs
    // again, which a synchronous sound holds off: send it and wait until the
    // server has drawn it.
    void Sync() override { XSync(m_display, False); }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;
    std::optional<QMargins> Frame(QWidget* window);
    std::optional<QMargins> FrameOf(Window window);
    void Place(QWidget* window, const QMargins& frame);
    void RefuseMoves(Window window);
    void Settle(Window window);

    Display* m_display;
    const Atom m_extentsAtom;
    bool m_frameAsked = false;
    std::optional<QMargins> m_frame;
    // The game's windows by their X window; those mapped, and since then
    // moved or placed again to fit their frame; those destroyed from outside.
    QHash<Window, QPointer<QWidget>> m_windows;
    QSet<Window> m_mapped;
    QSet<Window> m_nudged;
    QSet<Window> m_replaced;
    QSet<Window> m_gone;
};

std::optional<QMargins> X11WindowSystem::FrameOf(Window window)
{
    const auto v = Property(m_display, window, m_extentsAtom, XA_CARDINAL, 4);
    if (!v || v->size() != 4)
        return std::nullopt;
    return QMargins(int((*v)[0]), int((*v)[2]), int((*v)[1]), int((*v)[3]));
}

// The window manager's frame around a game window: its title bar and
// borders. Asked once, before the first window is shown, so that every
// window can be given exactly the size a maximized one has; all game
// windows carry the same frame.
std::optional<QMargins> X11WindowSystem::Frame(QWidget* window)
{
    if (m_frameAsked)
        return m_frame;
    m_frameAsked = true;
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
    // The window manager answers at once; a silent one costs a tenth of a
    // second, once.
    for (int wait = 0; wait < 50 && !m_frame; ++wait) {
        XSync(m_display, False);
        m_frame = FrameOf(id);
        if (!m_frame)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_frame;
}

// A window manager maximizes no window of a fixed size: it is fixed at the
// size of a maximized one and placed where that lies, its frame inside the
// work area.
void X11WindowSystem::Place(QWidget* window, const QMargins& frame)
{
    const QRect area = window->screen()->availableGeometry();
    window->setFixedSize(area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
    window->windowHandle()->setPosition(area.topLeft() + QPoint(frame.left(), frame.top()));
}

void X11WindowSystem::ShowMaximized(QWidget* window)
{
    // A fixed size is what keeps the window manager from offering to resize
    // or restore the window. The frame is asked for once the window is
    // fixed, since a resizable window gets handles a fixed one has not.
    window->setFixedSize(window->screen()->availableGeometry().size());
    const Window id = Window(window->winId());
    const std::optional<QMargins> frame = Frame(window);
    if (!frame) {
        WindowSystem::ShowMaximized(window);
        return;
    }
    Place(window, *frame);
    m_windows.insert(id, window);
    RefuseMoves(id);
    window->showMaximized();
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

// Once mapped, the window's frame should be the one it was placed for.
// Openbox frames a window mapped in the maximized state as a maximized one,
// without borders, though it maximizes no window of a fixed size: the frame
// then leaves the screen's edges bare, until the window is next moved. So it
// is moved by a pixel and back, and framed as it is. A window manager whose
// frame differs from the one it announced gets the window placed again for
// the frame it drew.
void X11WindowSystem::Settle(Window window)
{
    const QPointer<QWidget> widget = m_windows.value(window);
    const std::optional<QMargins> frame = FrameOf(window);
    if (!widget || !m_frame || !frame || *frame == *m_frame || !m_mapped.contains(window) || m_replaced.contains(window))
        return;
    if (!m_nudged.contains(window)) {
        m_nudged.insert(window);
        Window child = None;
        int x = 0, y = 0;
        XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
        XMoveWindow(m_display, window, x + 1, y);
        XMoveWindow(m_display, window, x, y);
        XFlush(m_display);
        return;
    }
    m_replaced.insert(window);
    m_frame = frame;
    Place(widget, *frame);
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
        if (m_windows.contains(changed->window) && changed->atom == m_extentsAtom)
            Settle(changed->window);
        return false;
    }
    if (kind == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (mapped->event == mapped->window && m_windows.contains(mapped->window)) {
            m_mapped.insert(mapped->window);
            Settle(mapped->window);
        }
        return false;
    }
    if (kind == XCB_UNMAP_NOTIFY) {
        const auto* unmapped = reinterpret_cast<const xcb_unmap_notify_event_t*>(event);
        m_mapped.remove(unmapped->window);
        m_nudged.remove(unmapped->window);
        m_replaced.remove(unmapped->window);
        return false;
    }
    if (kind != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (destroyed->event != destroyed->window)
        return false;
    const QPointer<QWidget> window = m_windows.take(destroyed->window);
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

}

std::unique_ptr<WindowSystem> MakeX11WindowSystem()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return std::make_unique<WindowSystem>();
    return std::make_unique<X11WindowSystem>(x11->display());
}
