// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP end the game the way closing its windows does:
// nothing is saved and the program exits with 0. The signal only sets a flag
// and wakes the event loop, which then runs `quit`; a wait that holds the
// event loop (a synchronous sound) checks the flag and stops early.
//
// Create it once the application exists and before any sound starts: it also
// keeps SDL from taking these signals for itself. A signal the program was
// started with ignored (nohup) stays ignored.
class QuitSignals final : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitSignals() override;

    // Whether a quit signal has arrived; safe to call from any thread.
    static bool Requested();

private:
    void Wake();

    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};
