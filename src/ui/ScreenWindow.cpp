// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenWindow.h"

#include "platform/NextEvent.h"
#include "platform/WindowSystem.h"
#include "ui/Screen.h"

#include <QCloseEvent>
#include <QTimer>

#include <utility>

ScreenWindow::ScreenWindow()
{
    FormLook::MakeGameWindow(this);
}

void ScreenWindow::Present(Screen* screen)
{
    m_shown = screen;
    if (!isVisible()) {
        // Mapped anew, the window shows nothing of its own until its first
        // frame, a paint of the whole screen some tens of milliseconds on:
        // until then it keeps the caption and icon it comes up with (those
        // of the window it covers, see Screens::Open), and takes the
        // screen's once that frame is sent.
        NextEvent::Then(this, QEvent::Paint, [this, shown = QPointer<Screen>(screen)] {
            if (shown && shown == m_shown)
                ShowCaptionAndIcon(*shown);
        });
        FormLook::ShowMaximizedFixed(this);
        // A title bar the toolkit draws itself goes out with that frame, and
        // names the screen from there; the call above then changes nothing.
        if (WindowSystem::Current().ToolkitDrawsFrame(this))
            ShowCaptionAndIcon(*screen);
        screen->setGeometry(rect());
        screen->show();
        // New windows come up in front; a window manager that keeps them
        // from the focus gives it on asking.
        activateWindow();
        return;
    }
    // The window shows one screen: one that is yet to close (a screen may
    // open the next before it closes) is no part of the next picture.
    for (Screen* other : findChildren<Screen*>(QString(), Qt::FindDirectChildrenOnly))
        if (other != screen)
            other->hide();
    WindowSystem::Current().HoldScreen(this, screen->DesignSize());
    screen->setGeometry(rect());
    screen->show();
    // Asked of a window already in front, the window manager's answer
    // would have the whole window painted again.
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
    // On the screen already: the new screen is drawn whole at once, in one
    // paint with every control it shows, and its caption and icon go to the
    // window system right after the picture, never ahead of it. A title
    // bar the toolkit draws into the picture goes out with it: there they
    // go just before.
    const bool barInPicture = WindowSystem::Current().ToolkitDrawsFrame(this);
    if (barInPicture)
        ShowCaptionAndIcon(*screen);
    screen->RepaintNow();
    if (!barInPicture)
        ShowCaptionAndIcon(*screen);
}

void ScreenWindow::ShowCaptionAndIcon(const Screen& screen)
{
    // Sent even when it stays the same, so that every new screen's picture
    // is followed by its caption.
    if (windowTitle() == screen.windowTitle())
        WindowSystem::Current().SendCaption(this);
    setWindowTitle(screen.windowTitle());
    // Sent to the window system only when another screen's icon differs.
    if (windowIcon().cacheKey() != screen.DesignIcon().cacheKey())
        setWindowIcon(screen.DesignIcon());
}

void ScreenWindow::TakeCaptionAndIconOf(const QWidget& other)
{
    setWindowTitle(other.windowTitle());
    setWindowIcon(other.windowIcon());
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
    if (WindowSystem::Current().CloseLater(this)) {
        event->ignore();
        return;
    }
    // The close box closes the screen shown, as its own would.
    event->accept();
    if (m_shown)
        m_shown->close();
}

void ScreenWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_shown)
        m_shown->setGeometry(rect());
}
