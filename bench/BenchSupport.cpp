#include "BenchSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace Bench {

namespace {
int64_t g_paintedNs = 0;

// Waits for the first paint of a window, then lets the flush that follows
// it finish before the clock is read. Watches the whole application, since
// a window may paint inside the call that shows it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(void (*then)()) : QObject(QCoreApplication::instance()), m_then(then)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            QCoreApplication::instance()->removeEventFilter(this);
            auto then = m_then;
            QTimer::singleShot(0, [then] {
                g_paintedNs = MonotonicNs();
                then();
            });
        }
        return false;
    }

private:
    void (*m_then)();
    bool m_seen = false;
};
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

bool EnterGameFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QStringLiteral(VARKOTH_DATA_RELATIVE));
    return folder.exists() && QDir::setCurrent(folder.absolutePath());
}

double WaveSeconds(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = in.readAll();
    const auto u32 = [&](qsizetype at) {
        return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 | uint32_t(uint8_t(bytes[at + 2])) << 16
            | uint32_t(uint8_t(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const uint32_t size = u32(at + 4);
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
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void OnFirstWindowPaint(void (*then)())
{
    new FirstPaint(then);
}

void ReportAndExit(const char* extra)
{
    const int64_t t0 = StartReading();
    const double ms = t0 && g_paintedNs ? double(g_paintedNs - t0) / 1e6 : 0;
    std::printf("painted_ms=%.3f rss_kb=%ld %s\n", ms, PeakRssKb(), extra);
    std::fflush(stdout);
    std::_Exit(0);
}

}
