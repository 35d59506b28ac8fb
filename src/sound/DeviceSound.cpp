// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/DeviceSound.h"

#include "platform/GameFolders.h"
#include "platform/NextEvent.h"
#include "platform/QuitSignals.h"
#include "platform/WindowSystem.h"
#include "sound/SoundDevice.h"
#include "state/Logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// A synchronous cue due while the device opens waits for it at most this
// long after the opening began: a sound server that never answers holds the
// game no longer, and once this has passed no cue waits for it at all.
constexpr std::chrono::milliseconds GameOpenWait(500);
// How often a wait that holds the game looks for a quit signal or a close.
constexpr std::chrono::milliseconds QuitCheck(10);
// How long the end of the game waits for the device to close. One that
// answers closes well within it (some 60 ms on SDL's disk driver, 140 ms on
// ALSA's null device); one whose sound server stopped answering never does,
// as SDL waits for its audio thread, which waits for the server.
constexpr std::chrono::milliseconds CloseWait(250);

// What ends a wait that holds the game, and skips a synchronous sound due
// meanwhile: a quit signal, or a window the player closed, until the event
// loop has handled the close. A display that is gone ends the program.
bool HoldEnds()
{
    if (QuitSignals::Requested())
        return true;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    WindowSystem& windows = WindowSystem::Current();
    windows.TakeInEvents();
    return windows.CloseRequested();
}

// Set once SDL may be left running when the program ends.
std::atomic<bool> g_leftRunning { false };

// Loads the sound module and opens its device, or says why not.
std::unique_ptr<SoundDevice> OpenDevice(const QString& module, QString* error)
{
    // QLibrary would try other names of its own and report the last.
    if (!QFileInfo::exists(module)) {
        *error = QStringLiteral("the sound module %1 is missing").arg(module);
        return nullptr;
    }
    // Never unloaded: SDL's own threads may run on until the program ends.
    QLibrary library(module);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint | QLibrary::PreventUnloadHint);
    if (!library.load()) {
        *error = library.errorString();
        return nullptr;
    }
    const auto open = reinterpret_cast<OpenSoundDeviceFunction>(library.resolve(OpenSoundDeviceName));
    if (!open) {
        *error = QStringLiteral("%1 is not a sound module of this version of the game").arg(module);
        return nullptr;
    }
    std::unique_ptr<SoundDevice> device(open(error));
    // SDL is left as it is when no device opens: quitting it would wait for
    // its device watcher, where it has one.
    if (!device)
        g_leftRunning = true;
    return device;
}

enum class State { Waiting, Opening, Open, Silent };

// What the player and the loader thread share. The loader may outlive the
// player: a device still opening is never waited for, at the end of the
// program either, and the last of the two to let go closes it.
struct Shared {
    std::mutex Mutex; // guards what follows; never held while a sound plays out
    std::condition_variable Opened;
    State Now = State::Waiting;
    Clock::time_point WaitUntil; // how long a synchronous cue may wait for the opening
    QString Pending; // an asynchronous cue asked for before the device opened
    bool Abandoned = false; // the player is gone
    std::unique_ptr<SoundDevice> Device; // once open
};

// On the loader thread.
void Load(const std::shared_ptr<Shared>& shared, const QString& module)
{
    QString error;
    std::unique_ptr<SoundDevice> device = OpenDevice(module, &error);
    if (!device)
        qWarning("No sound: %s. The game plays on in silence.", qPrintable(error));
    std::lock_guard lock(shared->Mutex);
    shared->Now = device ? State::Open : State::Silent;
    shared->Device = std::move(device);
    if (shared->Device && !shared->Pending.isEmpty() && !shared->Abandoned)
        shared->Device->Start(shared->Pending);
    shared->Pending.clear();
    shared->Opened.notify_all();
}

// Closes `device` on a thread of its own and waits for it at most
// CloseWait; whether it closed. One that did not is left to close, or to
// end with the program.
bool CloseInTime(std::unique_ptr<SoundDevice> device)
{
    std::promise<void> closed;
    std::future<void> done = closed.get_future();
    std::thread closer([device = std::move(device), closed = std::move(closed)]() mutable {
        device.reset();
        closed.set_value();
    });
    if (done.wait_for(CloseWait) == std::future_status::ready) {
        closer.join();
        return true;
    }
    closer.detach();
    return false;
}

// One voice: a new sound stops the one still playing. The module is loaded
// and the device opened on a thread of their own after the first window has
// painted; an asynchronous cue asked for before then (the opening music)
// starts as soon as the device is open, and a synchronous one waits for it
// within `openWait` of the opening's start, or is skipped.
class DeviceSound final : public Sound {
public:
    DeviceSound(QString module, std::chrono::milliseconds openWait) : m_module(std::move(module)), m_openWait(openWait)
    {
        // Once a window has painted for the first time, back in the event
        // loop: the first frame never waits for the sound device.
        if (QCoreApplication* app = QCoreApplication::instance())
            NextEvent::Then(
                app, QEvent::Paint, [this] { StartOpening(); }, &m_context, NextEvent::When::AfterIt,
                [](QObject* receiver, QEvent*) { return receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow(); });
        else
            StartOpening();
    }

    ~DeviceSound() override
    {
        std::unique_lock lock(m_shared->Mutex);
        m_shared->Abandoned = true;
        const bool opening = m_shared->Now == State::Opening;
        std::unique_ptr<SoundDevice> device = std::move(m_shared->Device);
        lock.unlock();
        if (m_loader.joinable()) {
            // A loader that is done ends at once; one still opening is left
            // to finish, or to end with the program, and closes what it
            // opened.
            if (opening)
                m_loader.detach();
            else
                m_loader.join();
        }
        if (opening || (device && !CloseInTime(std::move(device))))
            g_leftRunning = true;
    }

    void Play(SoundCue cue, SoundMode mode) override
    {
        const char* modeName = mode == SoundMode::Sync ? "sync" : "async";
        if (mode == SoundMode::Sync && HoldEnds()) {
            qCDebug(LogSound, "%s (%s) skipped: a close or a quit signal came", SoundCues::File(cue), modeName);
            return;
        }
        const QString file = QString::fromLatin1(SoundCues::File(cue));
        std::unique_lock lock(m_shared->Mutex);
        if (m_shared->Now == State::Waiting || m_shared->Now == State::Opening) {
            if (mode == SoundMode::Async) {
                qCDebug(LogSound, "%s (async) waits for the device to open", SoundCues::File(cue));
                m_shared->Pending = file;
                return;
            }
            m_shared->Pending.clear();
            if (m_shared->Now == State::Waiting)
                StartOpening(lock);
            while (m_shared->Now == State::Opening && Clock::now() < m_shared->WaitUntil && !HoldEnds())
                m_shared->Opened.wait_until(lock, std::min(m_shared->WaitUntil, Clock::now() + QuitCheck));
        }
        if (m_shared->Now != State::Open) {
            qCDebug(LogSound, "%s (%s) not played: no sound device", SoundCues::File(cue), modeName);
            return;
        }
        // Only this thread plays once the device is open.
        SoundDevice& device = *m_shared->Device;
        lock.unlock();
        const std::chrono::milliseconds length = device.Start(file);
        qCDebug(LogSound, "%s (%s), %lld ms", SoundCues::File(cue), modeName, qlonglong(length.count()));
        if (mode == SoundMode::Async || length.count() == 0)
            return;
        // Blocks the one thread on purpose: no event is handled meanwhile.
        // The wait is bounded by the sound's length in case the device
        // stalls, and a quit signal or a close ends it.
        const Clock::time_point limit = Clock::now() + length + std::chrono::seconds(1);
        bool ended = false;
        while (!ended && !HoldEnds()) {
            const Clock::time_point until = std::min(limit, Clock::now() + QuitCheck);
            ended = device.WaitForEnd(until) || until == limit;
        }
        if (!ended)
            qCDebug(LogSound, "%s cut short: a close or a quit signal came", SoundCues::File(cue));
        device.Stop();
    }

private:
    void StartOpening()
    {
        std::unique_lock lock(m_shared->Mutex);
        if (m_shared->Now == State::Waiting)
            StartOpening(lock);
    }

    void StartOpening(std::unique_lock<std::mutex>&)
    {
        m_shared->Now = State::Opening;
        m_shared->WaitUntil = Clock::now() + m_openWait;
        m_loader = std::thread(Load, m_shared, m_module);
    }

    const QString m_module;
    const std::chrono::milliseconds m_openWait;
    const std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    // Kept on a thread of its own, not the toolkit's pool: a sound server
    // that never answers holds it for ever, and it is then left to end with
    // the program.
    std::thread m_loader;
    // The first paint's call goes with the player.
    QObject m_context;
};

}

std::unique_ptr<Sound> CreateDeviceSound()
{
    return CreateDeviceSound(SoundModuleFile(), GameOpenWait);
}

std::unique_ptr<Sound> CreateDeviceSound(const QString& module, std::chrono::milliseconds openWait)
{
    return std::make_unique<DeviceSound>(module, openWait);
}

bool SoundLeftRunning()
{
    return g_leftRunning;
}
