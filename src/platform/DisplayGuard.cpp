// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayGuard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Held {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

// Held from any thread: the toolkit's and the start-up's threads may warn at
// once.
std::mutex g_heldMutex;
std::vector<Held> g_held;
QtMessageHandler g_previous = nullptr;
std::atomic<DisplayGuard::BrokenCheck> g_broken { nullptr };

constexpr char LostLine[] = "varkoth: the connection to the display was lost; the game ends.\n";
std::atomic<bool> g_ending { false };

// Once, though the toolkit's threads may find the connection broken at the
// same moment: the others wait for the end. Only what a signal handler may
// call, after the buffers are flushed where they may be.
[[noreturn]] void SayLostAndEnd(bool flush)
{
    if (g_ending.exchange(true))
        for (;;)
            ::pause();
    if (flush)
        std::fflush(nullptr);
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, LostLine, sizeof LostLine - 1);
    ::_exit(1);
}

// ---- the display servers reached at the start -------------------------------
// While the application object is made, the toolkit's connection is its own
// and out of reach; its server gone is seen by the sockets the server
// listens on, which then refuse a connection. Those of each display server
// the environment names are tried before the toolkit starts: a server that
// answered then and refuses now is gone.
struct Socket {
    int Server;
    sockaddr_storage Address;
    socklen_t Length;
};
std::vector<Socket> g_sockets;

void AddLocal(int server, const QByteArray& path, bool abstract)
{
    Socket socket { server, {}, 0 };
    auto* local = reinterpret_cast<sockaddr_un*>(&socket.Address);
    const int offset = abstract ? 1 : 0;
    if (path.isEmpty() || path.size() + offset >= qsizetype(sizeof local->sun_path))
        return;
    local->sun_family = AF_UNIX;
    std::memcpy(local->sun_path + offset, path.constData(), size_t(path.size()));
    socket.Length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    g_sockets.push_back(socket);
}

// An X display by its name, [protocol/][host]:number[.screen]: a local one
// listens on an abstract socket and on a file, a remote one on TCP port
// 6000 + number.
void AddX11(int server, const QByteArray& name)
{
    const qsizetype colon = name.lastIndexOf(':');
    bool numbered = false;
    const int number = name.mid(colon + 1).split('.').value(0).toInt(&numbered);
    if (colon < 0 || !numbered)
        return;
    QByteArray host = name.left(colon);
    const qsizetype slash = host.indexOf('/');
    const bool unixProtocol = slash >= 0 && host.left(slash) == "unix";
    if (slash >= 0)
        host = host.mid(slash + 1);
    if (host.isEmpty() || host == "unix" || unixProtocol) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        AddLocal(server, path, true);
        AddLocal(server, path, false);
        return;
    }
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), QByteArray::number(6000 + number).constData(), &hints, &found) != 0)
        return;
    for (const addrinfo* each = found; each; each = each->ai_next) {
        if (each->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Socket socket { server, {}, each->ai_addrlen };
        std::memcpy(&socket.Address, each->ai_addr, each->ai_addrlen);
        g_sockets.push_back(socket);
    }
    ::freeaddrinfo(found);
}

// A Wayland display: WAYLAND_DISPLAY (wayland-0 where unset) in the runtime
// folder, or the path it gives.
void AddWayland(int server)
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    AddLocal(server, name.startsWith('/') ? name : qgetenv("XDG_RUNTIME_DIR") + '/' + name, false);
}

// Whether something takes a connection at the socket; a server that keeps
// the connection waiting counts as there. Safe in a signal handler.
bool Answers(const Socket& socket)
{
    const int fd = ::socket(socket.Address.ss_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return true;
    bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&socket.Address), socket.Length) == 0 || errno == EAGAIN;
    if (!answers && errno == EINPROGRESS) {
        pollfd connecting { fd, POLLOUT, 0 };
        int error = 0;
        socklen_t size = sizeof error;
        answers = ::poll(&connecting, 1, 250) <= 0 || (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
    }
    ::close(fd);
    return answers;
}

// Keeps the sockets of the servers that answer now.
void KeepAnswering()
{
    std::vector<int> answering;
    for (const Socket& socket : g_sockets)
        if (std::find(answering.begin(), answering.end(), socket.Server) == answering.end() && Answers(socket))
            answering.push_back(socket.Server);
    std::erase_if(g_sockets, [&answering](const Socket& socket) {
        return std::find(answering.begin(), answering.end(), socket.Server) == answering.end();
    });
}

// Whether the sockets are one: a file's name may come back with its
// terminating null or without.
bool SameAddress(const Socket& socket, const sockaddr_storage& peer, socklen_t length)
{
    const sockaddr_storage& address = socket.Address;
    if (peer.ss_family != address.ss_family)
        return false;
    if (peer.ss_family == AF_INET) {
        const auto& a = reinterpret_cast<const sockaddr_in&>(address);
        const auto& b = reinterpret_cast<const sockaddr_in&>(peer);
        return a.sin_port == b.sin_port && a.sin_addr.s_addr == b.sin_addr.s_addr;
    }
    if (peer.ss_family == AF_INET6) {
        const auto& a = reinterpret_cast<const sockaddr_in6&>(address);
        const auto& b = reinterpret_cast<const sockaddr_in6&>(peer);
        return a.sin6_port == b.sin6_port && std::memcmp(&a.sin6_addr, &b.sin6_addr, sizeof a.sin6_addr) == 0;
    }
    if (peer.ss_family != AF_UNIX)
        return false;
    const auto name = [](const sockaddr_storage& of, socklen_t size) {
        const char* path = reinterpret_cast<const sockaddr_un&>(of).sun_path;
        size_t used = size > offsetof(sockaddr_un, sun_path) ? size - offsetof(sockaddr_un, sun_path) : 0;
        while (used > 1 && path[used - 1] == '\0')
            --used;
        return std::pair(path, used);
    };
    const auto [ours, ourSize] = name(address, socket.Length);
    const auto [theirs, theirSize] = name(peer, length);
    return ourSize == theirSize && std::memcmp(ours, theirs, ourSize) == 0;
}

// Whether a display server that answered at the start answers no more, or
// has closed a connection of the program's: the toolkit's, found by the
// address at its other end, while a dying server still takes connections.
// Safe in a signal handler.
bool ServerGone()
{
    const int saved = errno;
    bool gone = false;
    for (size_t first = 0; first < g_sockets.size() && !gone;) {
        size_t end = first;
        bool answers = false;
        for (; end < g_sockets.size() && g_sockets[end].Server == g_sockets[first].Server; ++end)
            answers = answers || Answers(g_sockets[end]);
        gone = !answers;
        first = end;
    }
    for (int fd = 0; fd < 256 && !gone && !g_sockets.empty(); ++fd) {
        sockaddr_storage peer {};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0
            || std::none_of(g_sockets.begin(), g_sockets.end(), [&](const Socket& socket) { return SameAddress(socket, peer, length); }))
            continue;
        char next = 0;
        const ssize_t read = ::recv(fd, &next, 1, MSG_PEEK | MSG_DONTWAIT);
        gone = read == 0 || (read < 0 && (errno == ECONNRESET || errno == EPIPE));
    }
    errno = saved;
    return gone;
}

// The same, looked at again for a while: a server killed takes a moment to
// close everything it had open. For the program's last moments only.
bool ServerGoneWithin(int milliseconds)
{
    for (int waited = 0;; waited += 10) {
        if (ServerGone())
            return true;
        if (waited >= milliseconds)
            return false;
        const timespec pause { 0, 10'000'000 };
        ::nanosleep(&pause, nullptr);
    }
}

// ---- while the application object is made --------------------------------------
// The toolkit's xcb platform dereferences the server's answers unchecked as
// it connects, and crashes when the server goes right then: a crash while
// the application object is made, with a display server gone, is the
// display lost; any other is left to the handler there was before.
constexpr int LastLook = 100; // milliseconds
struct sigaction g_crashHandler {};
bool g_crashGuarded = false;

extern "C" void OnCrash(int signal, siginfo_t* info, void*)
{
    if (ServerGoneWithin(LastLook))
        SayLostAndEnd(false);
    ::sigaction(signal, &g_crashHandler, nullptr);
    // A fault comes again as the instruction runs again; a signal sent is
    // sent again.
    if (info->si_code <= 0)
        ::raise(signal);
}

// A write to a server that has gone fails, and the toolkit and the guard see
// the error, where SIGPIPE would end the program without a word: the
// toolkit's first request may go out as the server dies. A handler that
// does nothing rather than SIG_IGN, which programs started from the game
// would inherit.
extern "C" void OnBrokenPipe(int) { }

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // The toolkit's warnings as its display goes (that its connection broke,
    // or whatever failed for it), and its exit after them.
    if (type != QtDebugMsg && type != QtInfoMsg && ServerGone())
        SayLostAndEnd(true);
    const std::lock_guard lock(g_heldMutex);
    if (type != QtFatalMsg) {
        g_held.push_back({ type, QByteArray(context.category ? context.category : ""), text });
        return;
    }
    if (ServerGoneWithin(LastLook))
        SayLostAndEnd(true);
    // The window system's first complaint names the cause ("could not
    // connect to display :5"); the fatal message after it only lists plugins.
    QString reason = text.section(QLatin1Char('\n'), 0, 0);
    for (const Held& held : g_held) {
        if (held.Category.startsWith("qt.qpa") && held.Type == QtWarningMsg) {
            reason = held.Text.trimmed();
            break;
        }
        // Qt's Wayland platform says so without naming the display.
        if (held.Text.startsWith(QLatin1String("Failed to create wl_display"))) {
            const QByteArray name = qgetenv("WAYLAND_DISPLAY");
            reason = QStringLiteral("could not connect to Wayland display %1").arg(QString::fromLocal8Bit(name.isEmpty() ? "wayland-0" : name));
            const qsizetype cause = held.Text.indexOf(QLatin1Char('('));
            if (cause >= 0)
                reason += QLatin1Char(' ') + held.Text.mid(cause).trimmed();
            break;
        }
    }
    if (reason.endsWith(QLatin1String("display")) && qEnvironmentVariableIsEmpty("DISPLAY"))
        reason = QStringLiteral("no display is set (DISPLAY is empty)");
    std::fprintf(stderr, "varkoth: cannot open the game's windows: %s\n", qPrintable(reason));
    std::fflush(stderr);
    // Nothing is open yet that needs closing, and returning would abort.
    ::_exit(1);
}

// The toolkit says the connection broke and then exits on its own, through
// the exit handlers: its warning is where the program ends instead.
void Watch(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        DisplayGuard::EndIfDisplayLost();
    g_previous(type, context, text);
}

}

DisplayGuard::DisplayGuard()
{
    g_sockets.clear();
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty())
        AddX11(0, display);
    AddWayland(1);
    KeepAnswering();
    g_previous = qInstallMessageHandler(Hold);
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    g_crashGuarded = ::sigaction(SIGSEGV, &action, &g_crashHandler) == 0;
    struct sigaction pipe {};
    if (::sigaction(SIGPIPE, nullptr, &pipe) == 0 && pipe.sa_handler == SIG_DFL) {
        pipe.sa_handler = OnBrokenPipe;
        sigemptyset(&pipe.sa_mask);
        pipe.sa_flags = SA_RESTART;
        ::sigaction(SIGPIPE, &pipe, nullptr);
    }
    m_active = true;
}

void DisplayGuard::Release()
{
    if (!m_active)
        return;
    m_active = false;
    if (g_crashGuarded)
        ::sigaction(SIGSEGV, &g_crashHandler, nullptr);
    g_crashGuarded = false;
    qInstallMessageHandler(Watch);
    // A warning the toolkit gave as its server went, which the server's
    // sockets did not tell yet.
    EndIfDisplayLost();
    if (ServerGone())
        SayLostAndEnd(true);
    std::vector<Held> held;
    {
        const std::lock_guard lock(g_heldMutex);
        held.swap(g_held);
    }
    for (const Held& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.isEmpty() ? "default" : message.Category.constData());
        g_previous(message.Type, context, message.Text);
    }
}

void DisplayGuard::WatchConnection(BrokenCheck broken)
{
    g_broken = broken;
}

void DisplayGuard::EndIfDisplayLost()
{
    const BrokenCheck broken = g_broken;
    if (broken && broken())
        EndForLostDisplay();
}

void DisplayGuard::EndForLostDisplay()
{
    SayLostAndEnd(true);
}
