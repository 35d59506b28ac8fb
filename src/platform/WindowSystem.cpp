// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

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

void WindowSystem::FixSize(QWidget* window)
{
    // The size the window system gave, which the widget may learn later.
    window->setFixedSize(window->windowHandle() ? window->windowHandle()->size() : window->size());
}
