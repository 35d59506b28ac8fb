// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/InputGate.h"

#include "platform/WindowSystem.h"
#include "state/Logging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qwindowsysteminterface.h>
#endif

namespace {

// Lives as long as the application: every input event passes it.
class Gate final : public QObject {
public:
    explicit Gate(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

    void CloseUntilNow()
    {
        // A press still to come may go on the run of clicks whose first
        // made the screen now in front.
        m_runs.ScreenOpened();
        if (const std::optional<uint32_t> now = WindowSystem::Current().InputClock()) {
            m_cutoff = now;
            return;
        }
        // No clock to compare with: what has reached the game by now is
        // dropped, and nothing later. Running the event loop here would
        // take in what comes while it paints, a click made on the screen
        // shown among it.
        m_dropAll = true;
        WindowSystem::Current().TakeInEvents();
#ifdef VARKOTH_QT_PRIVATE
        QWindowSystemInterface::flushWindowSystemEvents();
#else
        QCoreApplication::processEvents();
#endif
        m_dropAll = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!InputGate::IsPlayerInput(event))
            return QObject::eventFilter(watched, event);
        // An event stamped 0 was made by the program, not by the player
        // through the window system, whose clock never reads 0.
        const auto* input = static_cast<const QInputEvent*>(event);
        const bool byPlayer = input->timestamp() != 0;
        const bool early = m_dropAll || (m_cutoff && byPlayer && InputGate::MadeBefore(uint32_t(input->timestamp()), *m_cutoff));
        // A mouse event reaches the window first, then the widget in it:
        // the window's copy is the one that counts.
        if (byPlayer && qobject_cast<QWindow*>(watched)) {
            const bool dropped = MouseDropped(event, early);
            if (dropped && !early)
                qCDebug(LogInput) << "dropped" << event->type() << "of a run of clicks begun before the screen in front";
            else if (dropped)
                SayDropped(event);
            return dropped;
        }
        if (early)
            SayDropped(event);
        else if (event->type() == QEvent::MouseButtonPress)
            SayIfDisabled(watched);
        return early;
    }

private:
    void SayDropped(const QEvent* event) const
    {
        if (m_dropAll)
            qCDebug(LogInput) << "dropped" << event->type() << "that reached the game before the screen in front";
        else
            qCDebug(LogInput) << "dropped" << event->type() << "made before the screen in front opened";
    }
    // The toolkit drops a press on a disabled control itself, and says nothing.
    static void SayIfDisabled(const QObject* receiver)
    {
        const auto* widget = qobject_cast<const QWidget*>(receiver);
        if (widget && !widget->isEnabled() && LogInput().isDebugEnabled())
            qCDebug(LogInput, "a press on %s of \"%s\" dropped: the control is disabled", qPrintable(widget->objectName()),
                    qPrintable(widget->window()->windowTitle()));
    }

    // Follows every press the player made, dropped or not, since a run of
    // clicks goes on through presses made while the game could not listen.
    // A press dropped goes with its release and the double-click the
    // toolkit makes of it.
    bool MouseDropped(QEvent* event, bool early)
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
        if (!mouse)
            return early;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QPoint at = mouse->globalPosition().toPoint();
            const InputGate::Press press { uint32_t(mouse->timestamp()), at.x(), at.y() };
            const QStyleHints* hints = QGuiApplication::styleHints();
            m_droppingPress = m_runs.Follow(press, early, hints->mouseDoubleClickInterval(), hints->mouseDoubleClickDistance());
            return m_droppingPress;
        }
        case QEvent::MouseButtonDblClick:
            return early || m_droppingPress;
        case QEvent::MouseButtonRelease:
            return std::exchange(m_droppingPress, false) || early;
        default:
            return early;
        }
    }

    std::optional<uint32_t> m_cutoff;
    bool m_dropAll = false;
    InputGate::ClickRuns m_runs;
    bool m_droppingPress = false; // until the dropped press's release
};

Gate* TheGate()
{
    QCoreApplication* app = QCoreApplication::instance();
    // Only a window system delivers input of its own; the offscreen
    // platform gets none but what tests send.
    if (!app || QGuiApplication::platformName() == QLatin1String("offscreen")
        || QGuiApplication::platformName() == QLatin1String("minimal"))
        return nullptr;
    static QPointer<Gate> gate;
    if (!gate)
        gate = new Gate(app);
    return gate;
}

}

namespace InputGate {

void Watch()
{
    TheGate();
}

void DropInputMadeSoFar()
{
    if (Gate* gate = TheGate())
        gate->CloseUntilNow();
}

bool MadeBefore(uint32_t eventTime, uint32_t cutoff)
{
    return int32_t(eventTime - cutoff) < 0;
}

bool SecondOfDoubleClick(const Press& first, const Press& second, int intervalMs, int distance)
{
    const uint32_t apart = second.Time - first.Time;
    return int32_t(apart) >= 0 && apart < uint32_t(intervalMs) && std::abs(second.X - first.X) <= distance
        && std::abs(second.Y - first.Y) <= distance;
}

bool ClickRuns::Follow(const Press& press, bool madeBefore, int intervalMs, int distance)
{
    const bool goesOn = m_last && SecondOfDoubleClick(*m_last, press, intervalMs, distance);
    m_last = press;
    m_beganBefore = madeBefore || (goesOn && m_beganBefore);
    return m_beganBefore;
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
