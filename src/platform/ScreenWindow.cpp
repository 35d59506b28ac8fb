// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenWindow.h"

#include "platform/Screens.h"

#include <QCloseEvent>

ScreenWindow::ScreenWindow()
{
    FormLook::MakeGameWindow(this);
}

void ScreenWindow::Present(Screen* screen)
{
    m_shown = screen;
    setWindowTitle(screen->windowTitle());
    // Sent to the window system only when another screen's icon differs.
    if (windowIcon().cacheKey() != screen->DesignIcon().cacheKey())
        setWindowIcon(screen->DesignIcon());
    if (!isVisible())
        FormLook::ShowMaximizedFixed(this);
    screen->setGeometry(rect());
    screen->show();
    raise();
    activateWindow();
}

void ScreenWindow::closeEvent(QCloseEvent* event)
{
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
