// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

struct Held {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

std::vector<Held> g_held;
QtMessageHandler g_previous = nullptr;
std::atomic<DisplayGuard::BrokenCheck> g_broken { nullptr };

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_held.push_back({ type, QByteArray(context.category ? context.category : ""), text });
        return;
    }
    // The window system's first complaint names the cause ("could not
    // connect to display :5"); the fatal message after it only lists plugins.
    QString reason = text.section(QLatin1Char('\n'), 0, 0);
    for (const Held& held : g_held) {
        if (held.Category.startsWith("qt.qpa") && held.Type == QtWarningMsg) {
            reason = held.Text.trimmed();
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
    g_previous = qInstallMessageHandler(Hold);
    m_active = true;
}

void DisplayGuard::Release()
{
    if (!m_active)
        return;
    m_active = false;
    qInstallMessageHandler(Watch);
    for (const Held& held : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.isEmpty() ? "default" : held.Category.constData());
        g_previous(held.Type, context, held.Text);
    }
    g_held.clear();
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
    // Once, though the toolkit's threads may find the connection broken at
    // the same moment: the others wait for the end.
    static std::atomic<bool> ending { false };
    if (ending.exchange(true))
        for (;;)
            ::pause();
    std::fflush(nullptr);
    std::fprintf(stderr, "varkoth: the connection to the display was lost; the game ends.\n");
    std::fflush(stderr);
    ::_exit(1);
}
