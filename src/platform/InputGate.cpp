// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/InputGate.h"
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPointer>

#include "platform/WindowSystem.h"

namespace {

// Lives as long as the application: every input event passes it.
class Gate final : public QObject {
public:
    explicit Gate(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

    void CloseUntilNow()
    {
        if (const std::optional<uint32_t> now = WindowSystem::Current().InputClock()) {
            m_cutoff = now;
            return;
        }
        // No clock to compare with: what has reached the game by now is
        // dropped.
        m_dropAll = true;
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        m_dropAll = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!InputGate::IsPlayerInput(event))
            return QObject::eventFilter(watched, event);
        if (m_dropAll)
            return true;
        // An event stamped 0 was made by the program, not by the player
        // through the window system, whose clock never reads 0.
        const auto* input = static_cast<const QInputEvent*>(event);
        return m_cutoff && input->timestamp() != 0 && InputGate::MadeBefore(uint32_t(input->timestamp()), *m_cutoff);
    }

private:
    std::optional<uint32_t> m_cutoff;
    bool m_dropAll = false;
};

}

namespace InputGate {

void DropInputMadeSoFar()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Only a window system delivers input of its own; the offscreen
    // platform gets none but what tests send.
    if (!app || QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        return;
    static QPointer<Gate> gate;
    if (!gate)
        gate = new Gate(app);
    gate->CloseUntilNow();
}

bool MadeBefore(uint32_t eventTime, uint32_t cutoff)
{
    return int32_t(eventTime - cutoff) < 0;
}

bool IsPlayerInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

}
