// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the game says to an X server itself; used only when Qt runs on
// its xcb platform.
#include "platform/WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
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
    explicit X11WindowSystem(Display* display) : m_display(display)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~X11WindowSystem() override
    {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(this);
    }

    std::optional<QMargins> Frame(QWidget* window) override;
    void Prepare(QWidget* window) override;
    void ClearCaption(QWidget* window) override;
    // The frame waits in the connection's buffer until the event loop runs
    // again, which a synchronous sound holds off: send it and wait until the
    // server has drawn it.
    void Sync() override { XSync(m_display, False); }

private:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

    Display* m_display;
    bool m_frameAsked = false;
    std::optional<QMargins> m_frame;
    // The game's windows by their X window, and those destroyed from outside.
    QHash<Window, QPointer<QWidget>> m_windows;
    QSet<Window> m_gone;
};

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
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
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
    for (int wait = 0; wait < 50; ++wait) {
        XSync(m_display, False);
        const auto answer = Property(m_display, id, extents, XA_CARDINAL, 4);
        if (answer && answer->size() == 4) {
            const std::vector<unsigned long>& v = *answer;
            m_frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return m_frame;
}

void X11WindowSystem::Prepare(QWidget* window)
{
    const Window id = Window(window->winId());
    m_windows.insert(id, window);
    // The window is placed in the work area and stays there: the frame
    // keeps its close box, and the window manager offers no move (nor a
    // resize, which the fixed size refuses anyway). The toolkit's own hints
    // are kept for the rest.
    const Atom hints = XInternAtom(m_display, "_MOTIF_WM_HINTS", False);
    std::vector<unsigned long> motif = Property(m_display, id, hints, hints, Motif::Items).value_or(std::vector<unsigned long>());
    motif.resize(Motif::Items, 0);
    motif[0] |= Motif::FunctionsGiven;
    motif[1] = Motif::Close;
    std::vector<long> items(motif.begin(), motif.end());
    XChangeProperty(m_display, id, hints, hints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(items.data()),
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
