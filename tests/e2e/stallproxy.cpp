// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that stops answering in the middle of a game: passes bytes
// between each connection taken and the real server until the game has sent
// so many in all, then neither reads nor writes again, holding every
// connection open, as a server that hangs mid-stream would. Connections
// taken after that are held unanswered.
//
// usage: stallproxy <socket path> <server socket path> <bytes>
// Prints "listening" once it takes connections, "connection" for each one
// taken and "stalled" when it stops; runs until it is killed.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool Address(const char* path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof address.sun_path)
        return false;
    std::strcpy(address.sun_path, path);
    return true;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "stallproxy: %s: %s\n", what, std::strerror(errno));
    std::exit(1);
}

void Say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// One connection of the game's and its own to the server.
struct Pair {
    int Game;
    int Server;
};

// Moves what `from` has to `to`; false once either side is gone. Blocking
// writes: the server and the game both read what they are sent.
bool Pass(int from, int to, long long* counted)
{
    char buffer[65536];
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got <= 0)
        return got < 0 && errno == EINTR;
    for (ssize_t done = 0; done < got;) {
        const ssize_t put = ::write(to, buffer + done, size_t(got - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    if (counted)
        *counted += got;
    return true;
}

}

int main(int argc, char** argv)
{
    sockaddr_un own {}, server {};
    if (argc != 4 || !Address(argv[1], own) || !Address(argv[2], server) || std::atoll(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: %s <socket path> <server socket path> <bytes>\n", argv[0]);
        return 2;
    }
    const long long limit = std::atoll(argv[3]);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 || ::listen(listener, 16) != 0)
        Fail("listen");
    Say("listening");

    std::vector<Pair> pairs;
    long long sent = 0; // by the game, over all its connections
    bool stalled = false;
    for (;;) {
        std::vector<pollfd> polled { { listener, POLLIN, 0 } };
        if (!stalled) {
            for (const Pair& pair : pairs) {
                polled.push_back({ pair.Game, POLLIN, 0 });
                polled.push_back({ pair.Server, POLLIN, 0 });
            }
        }
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            Fail("poll");
        }
        if (polled[0].revents & POLLIN) {
            const int game = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (game < 0) {
                if (errno != EINTR && errno != ECONNABORTED)
                    Fail("accept");
            } else if (stalled) {
                pairs.push_back({ game, -1 });
                Say("connection");
            } else {
                const int to = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
                if (to < 0 || ::connect(to, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
                    Fail("connect to the server");
                pairs.push_back({ game, to });
                Say("connection");
            }
        }
        if (stalled)
            continue;
        // What a closed side leaves is closed on the other; the rest passes.
        for (size_t i = 1; i < polled.size(); i += 2) {
            Pair& pair = pairs[(i - 1) / 2];
            bool open = true;
            if (polled[i].revents & (POLLIN | POLLHUP | POLLERR))
                open = Pass(pair.Game, pair.Server, &sent);
            if (open && (polled[i + 1].revents & (POLLIN | POLLHUP | POLLERR)))
                open = Pass(pair.Server, pair.Game, nullptr);
            if (!open) {
                ::close(pair.Game);
                ::close(pair.Server);
                pair = { -1, -1 };
            }
        }
        std::erase_if(pairs, [](const Pair& pair) { return pair.Game < 0; });
        if (sent >= limit) {
            stalled = true;
            Say("stalled");
        }
    }
}
