// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says to a Wayland compositor itself; used only when Qt runs
// on its Wayland platform. The compositor places, sizes and frames the
// windows, so all that is left is the wait before a synchronous sound.
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client-core.h>

#include <dlfcn.h>

namespace {

class WaylandWindowSystem final : public WindowSystem {
public:
    WaylandWindowSystem(wl_display* display, void* library) : m_display(display)
    {
        m_roundtrip = reinterpret_cast<decltype(&wl_display_roundtrip_queue)>(dlsym(library, "wl_display_roundtrip_queue"));
        m_destroyQueue = reinterpret_cast<decltype(&wl_event_queue_destroy)>(dlsym(library, "wl_event_queue_destroy"));
        const auto createQueue = reinterpret_cast<decltype(&wl_display_create_queue)>(dlsym(library, "wl_display_create_queue"));
        if (m_roundtrip && m_destroyQueue && createQueue)
            m_queue = createQueue(m_display);
    }
    ~WaylandWindowSystem() override
    {
        // The toolkit's connection is closed with the application; a queue
        // left on it then goes with it.
        if (m_queue && QGuiApplication::instance())
            m_destroyQueue(m_queue);
    }

    // The toolkit sends what it drew when its event loop next runs, which a
    // synchronous sound holds off. A round trip on a queue of the game's own
    // sends it and waits until the compositor has taken it, and leaves the
    // toolkit's own events where they are.
    void Sync() override
    {
        if (m_queue)
            m_roundtrip(m_display, m_queue);
    }

private:
    wl_display* m_display;
    wl_event_queue* m_queue = nullptr;
    decltype(&wl_display_roundtrip_queue) m_roundtrip = nullptr;
    decltype(&wl_event_queue_destroy) m_destroyQueue = nullptr;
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
