// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

// The window system's own clock, which stamps its input events; known on
// X11 alone.
class ServerClock {
public:
    ServerClock();
    ~ServerClock();
    ServerClock(const ServerClock&) = delete;
    ServerClock& operator=(const ServerClock&) = delete;

    // Milliseconds on the server's 32-bit clock, or nothing off X11.
    std::optional<uint32_t> Now();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
    bool m_failed = false;
};
