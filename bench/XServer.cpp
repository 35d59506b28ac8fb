// SPDX-License-Identifier: GPL-3.0-or-later
#include "XServer.h"

#include "BenchSupport.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed unchanged to Xvfb.
extern char** environ;

namespace Bench {

namespace {
// A window may be gone before its damage is looked at; that is no fault.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

// Waits up to `ms` for the connection to have something to read.
bool AwaitInput(Display* display, int64_t ms)
{
    // Xlib may already hold events read from the socket, which poll on the socket would not show.
    if (XPending(display))
        return true;
    pollfd wait { ConnectionNumber(display), POLLIN, 0 };
    return ms > 0 && poll(&wait, 1, int(ms)) > 0;
}
}

// Starts a private Xvfb and opens a connection to it. On any failure m_display stays null, and
// FirstFrameMs then returns -1.
XServer::XServer()
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // With -displayfd 3, the server writes its display number to descriptor 3, which here is the
    // pipe's write end.
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = { const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                     const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1280x1024x24"),
                     const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), const_cast<char*>("-noreset"), nullptr };
    const bool started = posix_spawnp(&m_server, "Xvfb", &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Closing the parent's copy lets a server that exits show as a hang-up on the pipe.
    close(ready[1]);
    if (!started) {
        m_server = -1;
        close(ready[0]);
        return;
    }
    // The server writes the number, then the end of the line: closing the
    // pipe between the two makes it give up.
    QByteArray number;
    const int64_t namedBy = MonotonicNs() + 10000000000;
    while (!number.endsWith('\n') && number.size() < 32 && MonotonicNs() < namedBy) {
        pollfd wait { ready[0], POLLIN, 0 };
        char got[32];
        // A 100 ms poll that times out reads nothing, and the loop goes on until the 10 s limit.
        const ssize_t n = poll(&wait, 1, 100) > 0 ? read(ready[0], got, sizeof got) : 0;
        if (n < 0 || (n == 0 && (wait.revents & POLLHUP)))
            break;
        number.append(got, qsizetype(std::max<ssize_t>(n, 0)));
    }
    if (number.endsWith('\n'))
        m_name = QLatin1Char(':') + QString::fromLatin1(number).trimmed();
    close(ready[0]);
    if (m_name.size() < 2)
        return;
    m_display = XOpenDisplay(m_name.toLatin1().constData());
    if (!m_display)
        return;
    int errorBase = 0;
    // Damage events are how a window being drawn into is seen; m_damageEvent holds the extension's
    // event base.
    if (!XDamageQueryExtension(m_display, &m_damageEvent, &errorBase)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
        return;
    }
    XSetErrorHandler(IgnoreErrors);
    // Brings CreateNotify and DestroyNotify for every top-level window.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

XServer::~XServer()
{
    if (m_display)
        XCloseDisplay(m_display);
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

double XServer::FirstFrameMs(const QString& program, const QStringList& arguments, const QStringList& environment, int limitMs)
{
    if (!m_display)
        return -1;
    const Window root = DefaultRootWindow(m_display);
    // Events left over from an earlier program are drained, so none of them is taken for this
    // program's.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent stale;
        XNextEvent(m_display, &stale);
    }

    int64_t start = 0;
    // No stamp is passed; the reading taken just before the spawn is the start.
    const pid_t pid = Spawn(program, arguments, environment, -1, &start);
    if (pid < 0)
        return -1;
    const int64_t deadline = start + int64_t(limitMs) * 1000000;
    std::set<Window> windows;
    int created = 0;
    int64_t frame = 0;
    while (!frame && AwaitInput(m_display, (deadline - MonotonicNs()) / 1000000)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Before the window can be shown, let alone drawn into.
            XDamageCreate(m_display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(m_display);
            windows.insert(event.xcreatewindow.window);
            ++created;
        } else if (event.type == DestroyNotify) {
            // `created` counts the tracked windows still alive; WaitUntilGone waits for that many
            // to be destroyed.
            if (windows.erase(event.xdestroywindow.window))
                --created;
        } else if (event.type == m_damageEvent + XDamageNotify) {
            if (windows.count(reinterpret_cast<const XDamageNotifyEvent*>(&event)->drawable))
                frame = MonotonicNs();
        }
    }
    // The program is killed as soon as a frame is seen, or at the deadline.
    kill(pid, SIGKILL);
    WaitUntilGone(pid, created);
    return frame ? double(frame - start) / 1e6 : -1;
}

// The next program's windows must not meet this one's last events.
void XServer::WaitUntilGone(pid_t pid, int windows)
{
    waitpid(pid, nullptr, 0);
    const int64_t deadline = MonotonicNs() + 5000000000;
    // Any DestroyNotify counts, for at most 5 s in all.
    while (windows > 0 && AwaitInput(m_display, (deadline - MonotonicNs()) / 1000000)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == DestroyNotify)
            --windows;
    }
    // The sync makes the server's remaining events arrive, and they are then drained.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XEvent stale;
        XNextEvent(m_display, &stale);
    }
}

}
