// SPDX-License-Identifier: GPL-3.0-or-later
// Logs what the X server sees happen to windows, in the order it happens:
// drawing (X Damage rectangles), property changes (a caption, an icon, the
// window manager's state), mapping and placing. With --frames it also reads
// the window after each drawing and says how much of it is black, so a
// black or half-drawn frame between two screens shows in the log.
//
// usage: xlog [--frames] [--new] <seconds> <window id>...
// With --new, windows made after it starts are watched too, from the moment
// they are made (so a window's first picture is seen).
// One line an event, "<ms> <window> <what> <detail>":
//   damage x,y,w,h [whole]        a drawing, "whole" when it covers the window
//   frame <hash> black=<0-1>      the window as read after a drawing (--frames)
//   property <name> <new|deleted>
//   expose x,y,w,h                a part the server asks to be drawn again
//   map, unmap, configure x,y,w,h, destroy
// Prints "ready" first, once every window is watched; ends when the time is
// up or every window is gone.
#include "XWindow.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace {
std::string AtomName(Display* display, Atom atom)
{
    char* name = XGetAtomName(display, atom);
    std::string text = name ? name : "?";
    if (name)
        XFree(name);
    return text;
}

// A hash of the window's pixels and the share of them that is black.
void PrintFrame(Display* display, Window window, int width, int height)
{
    XImage* image = XGetImage(display, window, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
        return;
    uint64_t hash = 1469598103934665603ull;
    long black = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            hash ^= pixel;
            hash *= 1099511628211ull;
            black += (pixel & 0xffffff) == 0;
        }
    std::printf(" %016llx black=%.3f", static_cast<unsigned long long>(hash), double(black) / (double(width) * height));
    XDestroyImage(image);
}
}

int main(int argc, char** argv)
{
    int arg = 1;
    const bool frames = arg < argc && std::strcmp(argv[arg], "--frames") == 0;
    arg += frames;
    const bool fresh = arg < argc && std::strcmp(argv[arg], "--new") == 0;
    arg += fresh;
    if (argc - arg < (fresh ? 1 : 2)) {
        std::fprintf(stderr, "usage: %s [--frames] [--new] <seconds> <window id>...\n", argv[0]);
        return 2;
    }
    Display* display = OpenDisplay();
    if (!display)
        return 2;
    NoteWindowGone();
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no Damage extension\n");
        return 2;
    }
    const double seconds = std::atof(argv[arg++]);
    std::set<Window> watched;
    const auto watch = [&](Window window) {
        XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask | ExposureMask);
        XDamageCreate(display, window, XDamageReportRawRectangles);
        watched.insert(window);
    };
    for (; arg < argc; ++arg)
        watch(Window(std::strtoul(argv[arg], nullptr, 0)));
    if (fresh)
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    // The server reports each window's picture as it stands first: that is
    // no drawing.
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
    }
    std::printf("ready\n");
    std::fflush(stdout);

    const auto start = std::chrono::steady_clock::now();
    const auto now = [&start] {
        return int(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    while ((fresh || !watched.empty()) && now() < seconds * 1000) {
        if (!XPending(display)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            XSync(display, False);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            const bool whole = damage->area.x == 0 && damage->area.y == 0 && damage->area.width >= damage->geometry.width
                && damage->area.height >= damage->geometry.height;
            std::printf("%d 0x%lx damage %d,%d,%d,%d%s", now(), damage->drawable, damage->area.x, damage->area.y,
                damage->area.width, damage->area.height, whole ? " whole" : "");
            // Read once the last rectangle of a drawing has come.
            if (frames && !damage->more)
                PrintFrame(display, damage->drawable, damage->geometry.width, damage->geometry.height);
            std::printf("\n");
        } else if (event.type == CreateNotify) {
            // Made by a client, not by the window manager's frame.
            if (!event.xcreatewindow.override_redirect && event.xcreatewindow.width > 1) {
                std::printf("%d 0x%lx created %dx%d\n", now(), event.xcreatewindow.window, event.xcreatewindow.width,
                    event.xcreatewindow.height);
                watch(event.xcreatewindow.window);
            }
        } else if (event.type == PropertyNotify) {
            std::printf("%d 0x%lx property %s %s\n", now(), event.xproperty.window, AtomName(display, event.xproperty.atom).c_str(),
                event.xproperty.state == PropertyDelete ? "deleted" : "new");
        } else if (event.type == Expose) {
            std::printf("%d 0x%lx expose %d,%d,%d,%d\n", now(), event.xexpose.window, event.xexpose.x, event.xexpose.y,
                event.xexpose.width, event.xexpose.height);
        } else if (event.type == MapNotify) {
            if (watched.count(event.xmap.window))
                std::printf("%d 0x%lx map\n", now(), event.xmap.window);
        } else if (event.type == UnmapNotify) {
            if (watched.count(event.xunmap.window))
                std::printf("%d 0x%lx unmap\n", now(), event.xunmap.window);
        } else if (event.type == ConfigureNotify) {
            if (!watched.count(event.xconfigure.window))
                continue;
            std::printf("%d 0x%lx configure %d,%d,%d,%d\n", now(), event.xconfigure.window, event.xconfigure.x,
                event.xconfigure.y, event.xconfigure.width, event.xconfigure.height);
        } else if (event.type == DestroyNotify) {
            if (!watched.count(event.xdestroywindow.window))
                continue;
            std::printf("%d 0x%lx destroy\n", now(), event.xdestroywindow.window);
            watched.erase(event.xdestroywindow.window);
        }
        std::fflush(stdout);
    }
    XCloseDisplay(display);
    return 0;
}
