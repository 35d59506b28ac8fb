// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that takes every connection and never answers, as a hung
// one would: the game must not wait for it.
//
// usage: silentserver <socket path>
// Prints "listening" once it takes connections and "connection" for each one
// taken; holds them open, unread, until it is killed.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <socket path>\n", argv[0]);
        return 2;
    }
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) {
        std::fprintf(stderr, "%s: the socket path is too long\n", argv[0]);
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0) {
        std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
        return 1;
    }
    std::printf("listening\n");
    std::fflush(stdout);
    std::vector<int> held;
    for (;;) {
        const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "%s: %s\n", argv[0], std::strerror(errno));
            return 1;
        }
        held.push_back(connection);
        std::printf("connection\n");
        std::fflush(stdout);
    }
}
