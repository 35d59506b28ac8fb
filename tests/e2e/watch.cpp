// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the end-to-end scripts what the game did, in the order the X server
// did it: every window that carries a process id, its captions, its
// mapping, and every rectangle drawn into it. Because the log follows the
// server's own order, a caption is paired with the paint it came with, and a
// mark placed before a click splits what came before the click from what
// the click caused.
//
// usage: watch   (commands on standard input, the log on standard output)
//
// Log lines:
//   ready
//   window <id> <pid>              a window of process <pid> is watched
//   caption <id> <ms> <text>       its caption is now <text> (may be empty),
//                                  since server time <ms> (0: when the watch
//                                  found the window)
//   icon <id>                      its icon changed
//   map <id> | unmap <id> | gone <id>
//   size <id> <w>x<h>
//   paint <id> whole|part|start <x>,<y>,<w>,<h> <ms> [<brightness> ...]
//                                  a rectangle drawn, at server time <ms>,
//                                  with the mean brightness 0-1 of each probe
//                                  region read just after; "start": what the
//                                  window held when the watch found it on
//                                  the screen already
//   mark <k> <ms>                  the server reached mark <k> at server
//                                  time <ms>
//   pong <id> <k>                  the window's program answered ping <k>
//   wm <k>                         the window manager handled all requests
//                                  made before wm-sync <k>
// Commands:
//   mark <k>                       places mark <k>
//   ping <id> <k>                  asks the program owning <id> to answer
//   wm-sync <k>                    asks the window manager for an answer
//   probe <id> <x,y,w,h> ...       regions to read at each paint (none: stop)
//   quit
#include "XWindow.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <poll.h>
#include <unistd.h>

namespace {

struct Region {
    int x, y, w, h;
};

struct Watched {
    bool known = false; // its process id is known and logged
    Damage damage = 0;
    // A damage object made for a window already on the screen reports the
    // whole window at once, whatever it holds: that first report is no
    // paint of the game's, and is logged as "start".
    unsigned long createdAt = 0;
    bool reported = false;
    std::vector<Region> probes;
};

Display* g_display = nullptr;
std::map<Window, Watched> g_windows;
Atom g_pidAtom, g_nameAtom, g_utf8, g_iconAtom, g_markAtom, g_pingAtom, g_protocols, g_frameExtents, g_requestExtents;
int g_damageEvent = 0;
Window g_markWindow = 0;
std::map<Window, unsigned long> g_wmSyncs; // a window made for each wm-sync, by its number

void Print(const std::string& line)
{
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string Hex(Window w)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", w);
    return text;
}

std::optional<unsigned long> Cardinal(Window w, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(g_display, w, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &left, &data) != Success
        || !data)
        return std::nullopt;
    std::optional<unsigned long> value;
    if (type == XA_CARDINAL && format == 32 && count == 1)
        value = *reinterpret_cast<const unsigned long*>(data);
    XFree(data);
    return value;
}

std::string Caption(Window w)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::string text;
    if (XGetWindowProperty(g_display, w, g_nameAtom, 0, 4096, False, g_utf8, &type, &format, &count, &left, &data) == Success
        && data) {
        text.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return text;
    }
    char* name = nullptr;
    if (XFetchName(g_display, w, &name) && name) {
        text = name;
        XFree(name);
    }
    return text;
}

// Starts following a new top-level window: its process id may come later.
void Follow(Window w)
{
    if (g_windows.count(w))
        return;
    XSelectInput(g_display, w, PropertyChangeMask | StructureNotifyMask);
    g_windows[w] = Watched {};
}

void KnowIfOurs(Window w)
{
    Watched& watched = g_windows[w];
    if (watched.known || g_windowGone)
        return;
    const std::optional<unsigned long> pid = Cardinal(w, g_pidAtom);
    if (!pid)
        return;
    watched.known = true;
    watched.createdAt = NextRequest(g_display);
    watched.damage = XDamageCreate(g_display, w, XDamageReportRawRectangles);
    Print("window " + Hex(w) + " " + std::to_string(*pid));
    Print("caption " + Hex(w) + " 0 " + Caption(w));
    XWindowAttributes attributes;
    if (XGetWindowAttributes(g_display, w, &attributes) && attributes.map_state == IsViewable)
        Print("map " + Hex(w));
}

double Brightness(Window w, const Region& r)
{
    XImage* image = XGetImage(g_display, w, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!image)
        return -1;
    double sum = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            sum += (Channel(pixel, image->red_mask) + Channel(pixel, image->green_mask) + Channel(pixel, image->blue_mask)) / 3;
        }
    const double n = double(image->width) * double(image->height);
    XDestroyImage(image);
    return n > 0 ? sum / n : 0;
}

void OnDamage(const XDamageNotifyEvent& damage)
{
    const auto it = g_windows.find(damage.drawable);
    if (it == g_windows.end() || !it->second.known)
        return;
    const bool whole = damage.area.x <= 0 && damage.area.y <= 0 && damage.area.x + damage.area.width >= damage.geometry.width
        && damage.area.y + damage.area.height >= damage.geometry.height;
    std::ostringstream line;
    const bool start = !it->second.reported && damage.serial == it->second.createdAt;
    it->second.reported = true;
    line << "paint " << Hex(damage.drawable) << (start ? " start " : whole ? " whole " : " part ") << damage.area.x << ',' << damage.area.y << ','
         << damage.area.width << ',' << damage.area.height << ' ' << damage.timestamp;
    g_windowGone = false;
    for (const Region& r : it->second.probes) {
        char value[16];
        std::snprintf(value, sizeof value, " %.4f", Brightness(damage.drawable, r));
        line << value;
    }
    Print(line.str());
}

void OnEvent(XEvent& event)
{
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == DefaultRootWindow(g_display) && !event.xcreatewindow.override_redirect
            && event.xcreatewindow.window != g_markWindow) {
            Follow(event.xcreatewindow.window);
            KnowIfOurs(event.xcreatewindow.window);
        }
        break;
    case PropertyNotify: {
        const Window w = event.xproperty.window;
        if (w == g_markWindow && event.xproperty.atom == g_markAtom) {
            const std::optional<unsigned long> k = Cardinal(w, g_markAtom);
            Print("mark " + std::to_string(k.value_or(0)) + " " + std::to_string(event.xproperty.time));
            break;
        }
        if (const auto sync = g_wmSyncs.find(w); sync != g_wmSyncs.end()) {
            if (event.xproperty.atom == g_frameExtents) {
                Print("wm " + std::to_string(sync->second));
                XDestroyWindow(g_display, w);
                g_wmSyncs.erase(sync);
            }
            break;
        }
        const auto it = g_windows.find(w);
        if (it == g_windows.end())
            break;
        if (!it->second.known) {
            if (event.xproperty.atom == g_pidAtom)
                KnowIfOurs(w);
            break;
        }
        if (event.xproperty.atom == g_nameAtom)
            Print("caption " + Hex(w) + " " + std::to_string(event.xproperty.time) + " " + Caption(w));
        else if (event.xproperty.atom == g_iconAtom)
            Print("icon " + Hex(w));
        break;
    }
    case MapNotify:
        if (g_windows.count(event.xmap.window) && g_windows[event.xmap.window].known)
            Print("map " + Hex(event.xmap.window));
        break;
    case UnmapNotify:
        if (event.xunmap.event == event.xunmap.window && g_windows.count(event.xunmap.window)
            && g_windows[event.xunmap.window].known)
            Print("unmap " + Hex(event.xunmap.window));
        break;
    case ConfigureNotify:
        if (event.xconfigure.event == event.xconfigure.window && g_windows.count(event.xconfigure.window)
            && g_windows[event.xconfigure.window].known)
            Print("size " + Hex(event.xconfigure.window) + " " + std::to_string(event.xconfigure.width) + "x"
                + std::to_string(event.xconfigure.height));
        break;
    case DestroyNotify:
        if (event.xdestroywindow.event == event.xdestroywindow.window) {
            const auto it = g_windows.find(event.xdestroywindow.window);
            if (it != g_windows.end()) {
                if (it->second.known)
                    Print("gone " + Hex(it->first));
                g_windows.erase(it);
            }
        }
        break;
    case ClientMessage:
        // A ping's answer comes back to the root window.
        if (event.xclient.message_type == g_protocols && Atom(event.xclient.data.l[0]) == g_pingAtom
            && event.xclient.window == DefaultRootWindow(g_display))
            Print("pong " + Hex(Window(event.xclient.data.l[2])) + " " + std::to_string(event.xclient.data.l[1]));
        break;
    default:
        if (event.type == g_damageEvent + XDamageNotify)
            OnDamage(*reinterpret_cast<const XDamageNotifyEvent*>(&event));
        break;
    }
}

void Mark(unsigned long k)
{
    XChangeProperty(g_display, g_markWindow, g_markAtom, XA_CARDINAL, 32, PropModeReplace,
        reinterpret_cast<const unsigned char*>(&k), 1);
}

void Ping(Window w, long k)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = g_protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(g_pingAtom);
    event.xclient.data.l[1] = k; // stands where the time would be
    event.xclient.data.l[2] = long(w);
    XSendEvent(g_display, w, False, NoEventMask, &event);
}

// The window manager answers a frame extents request for any window, and
// answers requests in the order they came.
void WmSync(unsigned long k)
{
    const Window w = XCreateSimpleWindow(g_display, DefaultRootWindow(g_display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(g_display, w, PropertyChangeMask);
    g_wmSyncs[w] = k;
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = w;
    event.xclient.message_type = g_requestExtents;
    event.xclient.format = 32;
    XSendEvent(g_display, DefaultRootWindow(g_display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool Command(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "quit")
        return false;
    if (verb == "mark") {
        unsigned long k = 0;
        in >> k;
        Mark(k);
    } else if (verb == "ping") {
        std::string id;
        long k = 0;
        in >> id >> k;
        Ping(Window(std::strtoul(id.c_str(), nullptr, 0)), k);
    } else if (verb == "wm-sync") {
        unsigned long k = 0;
        in >> k;
        WmSync(k);
    } else if (verb == "probe") {
        std::string id, region;
        in >> id;
        const Window w = Window(std::strtoul(id.c_str(), nullptr, 0));
        std::vector<Region> probes;
        while (in >> region) {
            Region r {};
            if (std::sscanf(region.c_str(), "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4 && r.w > 0 && r.h > 0)
                probes.push_back(r);
        }
        if (const auto it = g_windows.find(w); it != g_windows.end())
            it->second.probes = probes;
    } else if (!verb.empty()) {
        std::fprintf(stderr, "watch: unknown command %s\n", verb.c_str());
    }
    XFlush(g_display);
    return true;
}

}

int main()
{
    g_display = OpenDisplay();
    if (!g_display)
        return 2;
    NoteWindowGone();
    int errorBase = 0;
    if (!XDamageQueryExtension(g_display, &g_damageEvent, &errorBase)) {
        std::fprintf(stderr, "watch: the X server has no Damage extension\n");
        return 2;
    }
    g_pidAtom = XInternAtom(g_display, "_NET_WM_PID", False);
    g_nameAtom = XInternAtom(g_display, "_NET_WM_NAME", False);
    g_utf8 = XInternAtom(g_display, "UTF8_STRING", False);
    g_iconAtom = XInternAtom(g_display, "_NET_WM_ICON", False);
    g_markAtom = XInternAtom(g_display, "_VARKOTH_E2E_MARK", False);
    g_pingAtom = XInternAtom(g_display, "_NET_WM_PING", False);
    g_protocols = XInternAtom(g_display, "WM_PROTOCOLS", False);
    g_frameExtents = XInternAtom(g_display, "_NET_FRAME_EXTENTS", False);
    g_requestExtents = XInternAtom(g_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Window root = DefaultRootWindow(g_display);
    // Set before the window is made, so the watch never sees it as a game's.
    XSetWindowAttributes attributes {};
    attributes.override_redirect = True;
    g_markWindow = XCreateWindow(g_display, root, -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
        CWOverrideRedirect, &attributes);
    XSelectInput(g_display, g_markWindow, PropertyChangeMask);
    // A ping's answer is sent to the root window for its structure events.
    XSelectInput(g_display, root, SubstructureNotifyMask | StructureNotifyMask);
    // Windows made before the watch began: top-level ones, and those a
    // window manager has framed.
    Window parent = 0, rootReturn = 0, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(g_display, root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            Follow(children[i]);
            KnowIfOurs(children[i]);
            Window *inner = nullptr, innerParent = 0;
            unsigned int innerCount = 0;
            if (XQueryTree(g_display, children[i], &rootReturn, &innerParent, &inner, &innerCount)) {
                for (unsigned int j = 0; j < innerCount; ++j)
                    if (Cardinal(inner[j], g_pidAtom)) {
                        Follow(inner[j]);
                        KnowIfOurs(inner[j]);
                    }
                if (inner)
                    XFree(inner);
            }
        }
        if (children)
            XFree(children);
    }
    XSync(g_display, False);
    Print("ready");

    std::string pending;
    pollfd fds[2] = { { ConnectionNumber(g_display), POLLIN, 0 }, { STDIN_FILENO, POLLIN, 0 } };
    bool running = true;
    while (running) {
        while (XPending(g_display)) {
            XEvent event;
            XNextEvent(g_display, &event);
            g_windowGone = false;
            OnEvent(event);
        }
        if (poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char buffer[4096];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                running = false;
                break;
            }
            pending.append(buffer, size_t(n));
            size_t end;
            while (running && (end = pending.find('\n')) != std::string::npos) {
                running = Command(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }
    XCloseDisplay(g_display);
    return 0;
}
