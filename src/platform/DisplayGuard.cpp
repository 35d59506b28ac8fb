// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayGuard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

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
    qInstallMessageHandler(g_previous);
    for (const Held& held : g_held) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.Category.isEmpty() ? "default" : held.Category.constData());
        qt_message_output(held.Type, context, held.Text);
    }
    g_held.clear();
}
