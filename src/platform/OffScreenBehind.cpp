// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OffScreenBehind.h"

#include "platform/Form.h"
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace {

// Lives as long as the window it keeps off the screen, and follows the
// game's window.
class OffScreenBehind final : public QObject {
public:
    OffScreenBehind(QWidget* window, QWidget* gameWindow, std::function<bool()> running)
        : QObject(window), m_window(window), m_gameWindow(gameWindow), m_running(std::move(running))
    {
        gameWindow->installEventFilter(this);
        // Its first frame may be out already: a compositor that configures a
        // window at once has it exposed, and so painted, while it is shown.
        if (gameWindow->isVisible() && gameWindow->windowHandle() && gameWindow->windowHandle()->isExposed())
            QTimer::singleShot(0, this, [this] { TakeOff(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_gameWindow)
            return false;
        if (event->type() == QEvent::Paint && !m_off && m_window->isVisible())
            // Once the frame has gone out: until then the window behind is
            // what the screen shows there.
            QTimer::singleShot(0, this, [this] { TakeOff(); });
        // The window manager's minimize is no hide of the game's.
        else if (event->type() == QEvent::Hide && !event->spontaneous() && m_off && m_running())
            QTimer::singleShot(0, this, [this] { BringBack(); });
        return false;
    }

private:
    void TakeOff()
    {
        if (m_off || !m_gameWindow || !m_gameWindow->isVisible() || !m_window->isVisible())
            return;
        m_off = true;
        // Its last frame, the title emptied, has only just gone out.
        WindowSystem::Current().AfterLastFrame(m_window, [self = QPointer<OffScreenBehind>(this)] {
            if (self && self->m_off)
                self->m_window->hide();
        });
    }

    void BringBack()
    {
        if (!m_off || !m_running() || (m_gameWindow && m_gameWindow->isVisible()))
            return;
        m_off = false;
        FormLook::ShowMaximizedFixed(m_window);
        m_window->activateWindow();
    }

    QWidget* m_window; // the parent: it outlives this
    QPointer<QWidget> m_gameWindow;
    std::function<bool()> m_running;
    bool m_off = false;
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
