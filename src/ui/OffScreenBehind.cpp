// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OffScreenBehind.h"

#include "forms/Form.h"
#include "platform/NextEvent.h"
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace {

// Lives as long as the window it keeps off the screen, and follows the
// game's window: its next frame takes this window off the screen, and its
// hiding (not the window manager's minimize) brings it back.
class OffScreenBehind final : public QObject {
public:
    OffScreenBehind(QWidget* window, QWidget* gameWindow, std::function<bool()> running)
        : QObject(window), m_window(window), m_gameWindow(gameWindow), m_running(std::move(running))
    {
        AwaitFrame();
        // Its first frame may be out already: a compositor that configures a
        // window at once has it exposed, and so painted, while it is shown.
        if (gameWindow->isVisible() && gameWindow->windowHandle() && gameWindow->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { TakeOff(); });
    }

private:
    // Runs `then` once the game window's next event of `type` that `wanted`
    // accepts is handled; one call of each kind waits at a time.
    void Await(QEvent::Type type, bool& waiting, void (OffScreenBehind::*then)(), NextEvent::Wanted wanted)
    {
        if (!m_gameWindow || std::exchange(waiting, true))
            return;
        NextEvent::Then(
            m_gameWindow, type,
            [this, &waiting, then] {
                waiting = false;
                (this->*then)();
            },
            this, NextEvent::When::AfterIt, std::move(wanted));
    }
    // Once the frame has gone out: until then the window behind is what the
    // screen shows there.
    void AwaitFrame()
    {
        Await(QEvent::Paint, m_frameAwaited, &OffScreenBehind::TakeOff,
              [this](QObject*, QEvent*) { return !m_off && m_window->isVisible(); });
    }
    // The window manager's minimize is no hide of the game's.
    void AwaitHide()
    {
        Await(QEvent::Hide, m_hideAwaited, &OffScreenBehind::BringBack,
              [this](QObject*, QEvent* event) { return !event->spontaneous() && m_off && m_running(); });
    }

    void TakeOff()
    {
        if (m_off || !m_gameWindow || !m_gameWindow->isVisible() || !m_window->isVisible()) {
            if (!m_off)
                AwaitFrame();
            return;
        }
        m_off = true;
        AwaitHide();
        // Its last frame, the title emptied, has only just gone out.
        WindowSystem::Current().AfterLastFrame(m_window, [self = QPointer<OffScreenBehind>(this)] {
            if (self && self->m_off)
                self->m_window->hide();
        });
    }

    void BringBack()
    {
        if (!m_off || !m_running() || (m_gameWindow && m_gameWindow->isVisible())) {
            if (m_off)
                AwaitHide();
            else
                AwaitFrame();
            return;
        }
        m_off = false;
        AwaitFrame();
        FormLook::ShowMaximizedFixed(m_window);
        m_window->activateWindow();
    }

    QWidget* m_window; // the parent: it outlives this
    QPointer<QWidget> m_gameWindow;
    std::function<bool()> m_running;
    bool m_off = false;
    bool m_frameAwaited = false;
    bool m_hideAwaited = false;
};

}

void KeepOffScreenBehind(QWidget* window, QWidget* gameWindow, std::function<bool()> running)
{
    // Once for each window.
    static constexpr const char* Kept = "varkothKeptOffScreenBehind";
    if (!window || !gameWindow || window == gameWindow || window->property(Kept).toBool())
        return;
    window->setProperty(Kept, true);
    new OffScreenBehind(window, gameWindow, std::move(running));
}
