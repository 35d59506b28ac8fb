// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

#ifdef VARKOTH_QT_PRIVATE
#include <qpa/qwindowsysteminterface_p.h>
#endif

WindowSystem& WindowSystem::Current()
{
    static const std::unique_ptr<WindowSystem> current = []() -> std::unique_ptr<WindowSystem> {
        const QString platform = QGuiApplication::platformName();
#ifdef VARKOTH_X11
        if (platform == QLatin1String("xcb"))
            return MakeX11WindowSystem();
#endif
#ifdef VARKOTH_WAYLAND
        if (platform.startsWith(QLatin1String("wayland")))
            return MakeWaylandWindowSystem();
#endif
        Q_UNUSED(platform);
        return std::make_unique<WindowSystem>();
    }();
    return *current;
}

namespace {
// Runs once, when a window is first exposed after it shows: by then the
// window system has configured it, and its size is the one given.
class OnceShown final : public QObject {
public:
    OnceShown(QWindow* window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() && m_then) {
            std::exchange(m_then, nullptr)();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};
}

void WindowSystem::ShowMaximized(QWidget* window)
{
    // The maximized size is the window system's to choose, and a compositor
    // refuses a maximized window of any other size: the window is left free
    // until it shows, then fixed to the size it was given.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->winId();
    new OnceShown(window->windowHandle(), [this, shown = QPointer<QWidget>(window)] {
        if (shown)
            FixSize(shown);
    });
    window->showMaximized();
}

bool WindowSystem::CloseRequested()
{
#ifdef VARKOTH_QT_PRIVATE
    // Taken in from the window system already, and queued for the event
    // loop: the toolkit's own queue of what the window system said.
    return QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Close) != nullptr;
#else
    return false;
#endif
}

void WindowSystem::FixSize(QWidget* window)
{
    // The size the window system gave, which the widget may learn later.
    window->setFixedSize(window->windowHandle()->size());
}
