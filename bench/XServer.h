// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

struct _XDisplay;

namespace Bench {

// A private Xvfb for the benchmark. One connection stays open for the whole
// run, so the server never resets between the programs it times, and it
// watches every window they create for the first drawing into it.
class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool Ok() const { return m_display != nullptr; }
    // The DISPLAY value for the programs, ":N".
    QString Name() const { return m_name; }

    // Starts `program` and returns the milliseconds from just before its exec
    // to the first frame it draws into a window reaching the server (X Damage
    // on every window it creates), then kills it and waits until its windows
    // are gone. Returns -1 when no frame came within `limitMs`.
    double FirstFrameMs(const QString& program, const QStringList& arguments, const QStringList& environment,
                        int limitMs = 10000);

private:
    void WaitUntilGone(pid_t pid, int windows);

    pid_t m_server = -1;
    _XDisplay* m_display = nullptr;
    int m_damageEvent = 0;
    QString m_name;
};

}
