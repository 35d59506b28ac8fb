// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Set only when valgrind's header is found; without it BeginCounting and EndCounting compile to
// empty bodies.
#define VARKOTH_CALLGRIND 1
#endif

// Read by Environment, which copies this process's variables before it starts another program.
extern char** environ;

namespace Bench {

namespace {
// Clock reading taken once the first window's paint has been handed to the window system; it stays
// 0 until then, so a report made earlier shows 0 ms.
int64_t g_paintedNs = 0;

// Waits for the first paint of a window, then lets the flush that follows
// it finish before the clock is read. Watches the whole application, since
// a window may paint inside the call that shows it.
class FirstPaint : public QObject {
public:
    // Parented to the application instance, which owns the object made with new in
    // OnFirstWindowPaint.
    explicit FirstPaint(void (*then)()) : QObject(QCoreApplication::instance()), m_then(then)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a top-level widget's paint counts, since a child's paint is part of its window's
        // paint. The filter removes itself at once, so the paints that follow cost nothing.
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            auto then = m_then;
            // The callback is copied into the timer's lambda, which runs after the current paint's
            // event handling has returned.
            QTimer::singleShot(0, [then] {
                // Synced before the clock is read, so the figure includes the server's handling of
                // the frame.
                SyncWithWindowSystem();
                g_paintedNs = MonotonicNs();
                then();
            });
        }
        // Never swallows the event; the paint still reaches its widget.
        return false;
    }

private:
    void (*m_then)();
    bool m_seen = false;
};

std::vector<QByteArray> ToBytes(const QStringList& list)
{
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(list.size()));
    for (const QString& s : list)
        bytes.push_back(s.toLocal8Bit());
    return bytes;
}

// The pointers point into the buffers of `bytes`, which must outlive them and must not grow. The
// trailing null ends the list, as posix_spawn requires for argv and envp.
std::vector<char*> Pointers(std::vector<QByteArray>& bytes)
{
    std::vector<char*> pointers;
    for (QByteArray& b : bytes)
        pointers.push_back(b.data());
    pointers.push_back(nullptr);
    return pointers;
}
}

int64_t MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t StartReading()
{
    const QByteArray t0 = qgetenv("VARKOTH_BENCH_T0");
    return t0.isEmpty() ? 0 : t0.toLongLong();
}

QStringList Environment(const QStringList& set, const QStringList& unset)
{
    QStringList result;
    // A name is the text before the first '='; an entry without one is all name.
    const auto name = [](const QString& entry) { return entry.section(QLatin1Char('='), 0, 0); };
    QStringList replaced = unset;
    for (const QString& entry : set)
        replaced << name(entry);
    // Drops every inherited entry whose name is set or unset, then appends `set`. For example,
    // with set {"A=1"}, unset {"B"} and an environment of A=0, B=2 and C=3, the result is C=3 then
    // A=1.
    for (char** e = environ; *e; ++e) {
        const QString entry = QString::fromLocal8Bit(*e);
        if (!replaced.contains(name(entry)))
            result << entry;
    }
    return result + set;
}

pid_t Spawn(const QString& program, const QStringList& arguments, const QStringList& environment, int stdoutFd,
            int64_t* startNs, bool stampStart)
{
    std::vector<QByteArray> argBytes = ToBytes(QStringList { program } + arguments);
    std::vector<char*> argv = Pointers(argBytes);
    std::vector<QByteArray> envBytes = ToBytes(environment);
    // Twenty spaces leave room for any 64-bit value, sign included, so the stamp is later written
    // in place. The buffer never reallocates, and the pointer already in envp stays valid.
    if (stampStart)
        envBytes.emplace_back("VARKOTH_BENCH_T0=" + QByteArray(20, ' '));
    std::vector<char*> envp = Pointers(envBytes);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The descriptor is duplicated onto standard output in the child, which clears its
    // close-on-exec flag there.
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    // The stamp is written into the prepared environment last of all.
    const int64_t start = MonotonicNs();
    // The size passed includes the terminator QByteArray keeps after its data. A shorter number
    // ends at its own terminator, so the child reads only the digits.
    if (stampStart)
        std::snprintf(envBytes.back().data(), size_t(envBytes.back().size()) + 1, "VARKOTH_BENCH_T0=%lld", static_cast<long long>(start));
    pid_t pid = -1;
    // posix_spawn does no PATH search, so `program` must be a path.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // Filled in even when the spawn failed.
    if (startNs)
        *startNs = start;
    return failed ? -1 : pid;
}

QString RunForReport(const QString& program, const QStringList& arguments, const QStringList& environment, int limitMs)
{
    int out[2];
    // Close-on-exec keeps the read end out of the child. The parent closes its write end at once,
    // so end of file comes when the child's standard output closes.
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = Spawn(program, arguments, environment, out[1], nullptr, true);
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return {};
    }
    QByteArray printed;
    const int64_t deadline = MonotonicNs() + int64_t(limitMs) * 1000000;
    bool timedOut = false;
    for (;;) {
        // Whole milliseconds left; under one left counts as timed out.
        const int64_t left = (deadline - MonotonicNs()) / 1000000;
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd wait { out[0], POLLIN, 0 };
        // A poll that times out or is interrupted loops back to check the deadline again.
        if (poll(&wait, 1, int(left)) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        // End of file or a read error ends the reading; then the child is reaped.
        if (got <= 0)
            break;
        printed.append(buffer, qsizetype(got));
    }
    close(out[0]);
    if (timedOut)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // A signal, a nonzero status or a timeout all count as failure, and print the reason on
    // standard error.
    if (timedOut || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s %s failed (%s)\n", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                     timedOut ? "too slow" : "exit status");
        return {};
    }
    return QString::fromLocal8Bit(printed);
}

double WaveSeconds(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = in.readAll();
    // Little-endian 32-bit field at `at`.
    const auto u32 = [&](qsizetype at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16
            | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    // Walks the RIFF chunks after the 12-byte header. Each chunk is 8 bytes of id and size, then
    // its body padded to an even length. A 5-byte chunk advances 8 + 5 + 1 = 14.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const uint32_t size = u32(at + 4);
        // The byte rate lies 8 bytes into the fmt body. The bound check makes sure those four
        // bytes exist.
        if (id == "fmt " && at + 20 <= bytes.size())
            byteRate = u32(at + 16);
        else if (id == "data")
            return byteRate ? double(size) / byteRate : 0;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return 0;
}

long PeakRssKb()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

void SyncWithWindowSystem()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Xlib is there with the X11 platform; looked up so the bare window links
    // nothing more than Qt.
    using SyncFunction = int (*)(void*, int);
    // Looked up once per process; null when Xlib is not loaded, and then nothing is synced.
    static const auto sync = reinterpret_cast<SyncFunction>(dlsym(RTLD_DEFAULT, "XSync"));
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // A second argument of 0 keeps queued events rather than discarding them.
    if (void* display = x11 ? static_cast<void*>(x11->display()) : nullptr; display && sync)
        sync(display, 0);
}

void OnFirstWindowPaint(void (*then)())
{
    new FirstPaint(then);
}

void ReportAndExit(const char* extra)
{
    const int64_t t0 = StartReading();
    // 0 when there is no parent's stamp or no paint recorded. A stamp of 1000000000 ns with a
    // paint at 1250500000 ns gives 250.500 ms.
    const double ms = t0 && g_paintedNs ? double(g_paintedNs - t0) / 1e6 : 0;
    std::printf("painted_ms=%.3f hwm_kb=%ld %s\n", ms, PeakRssKb(), extra);
    std::fflush(stdout);
    // _Exit runs no destructors and no atexit handlers, and flushes nothing; hence the fflush
    // above.
    std::_Exit(0);
}

// Instrumentation is switched, not collection: collection is a thread's
// own, and a stretch may wake other threads. Outside the stretches nothing
// is instrumented, so nothing is counted.
void BeginCounting()
{
#ifdef VARKOTH_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
#endif
}

void EndCounting([[maybe_unused]] const char* stretch)
{
#ifdef VARKOTH_CALLGRIND
    CALLGRIND_STOP_INSTRUMENTATION;
    // Dumps the counts gathered since the start under the stretch's name, then resets them.
    CALLGRIND_DUMP_STATS_AT(stretch);
#endif
}

double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

}
