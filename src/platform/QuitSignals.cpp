// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QuitSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = { SIGTERM, SIGINT, SIGHUP };

std::atomic<bool> g_requested { false };
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set inside a signal handler");
int g_wakeFds[2] = { -1, -1 };

extern "C" void OnQuitSignal(int)
{
    const int saved = errno;
    g_requested.store(true);
    // The pipe is non-blocking: a full pipe already holds a wake-up.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeFds[1], &byte, 1);
    errno = saved;
}

}

QuitSignals::QuitSignals(std::function<void()> quit, QObject* parent) : QObject(parent), m_quit(std::move(quit))
{
    // SDL's own handlers would turn the signals into quit events that no one
    // reads. SDL reads its hints from the environment too, and the sound
    // library is loaded only later: set there, it links nothing of SDL here.
    qputenv("SDL_NO_SIGNAL_HANDLERS", "1");

    if (::pipe2(g_wakeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("No pipe for quit signals: %s", qPrintable(qt_error_string(errno)));
        return;
    }
    m_notifier = new QSocketNotifier(g_wakeFds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::Wake);

    for (const int signal : Signals) {
        struct sigaction old {};
        if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    if (g_wakeFds[0] < 0)
        return;
    for (const int signal : Signals) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnQuitSignal)
            ::signal(signal, SIG_DFL);
    }
    delete m_notifier;
    ::close(g_wakeFds[0]);
    ::close(g_wakeFds[1]);
    g_wakeFds[0] = g_wakeFds[1] = -1;
}

bool QuitSignals::Requested()
{
    return g_requested.load();
}

void QuitSignals::Wake()
{
    char bytes[16];
    while (::read(g_wakeFds[0], bytes, sizeof bytes) > 0) {
    }
    if (m_quit)
        m_quit();
}
