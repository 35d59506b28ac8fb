// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>
#include <utility>

// Every warning said while it lives, from any thread.
class Warnings {
public:
    // The previous handler is not called while this one is installed, so messages go only into the
    // list until destruction restores it.
    Warnings() { s_previous = qInstallMessageHandler(Collect); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;

    QStringList Lines() const
    {
        std::lock_guard lock(s_mutex);
        // Returns the collected warnings and empties the list, so each call yields only those said
        // since the last call.
        return std::exchange(s_lines, {});
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        std::lock_guard lock(s_mutex);
        // Debug, info, critical and fatal messages are dropped here, not passed on.
        if (type == QtWarningMsg)
            s_lines << message;
    }
    static inline std::mutex s_mutex;
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};
