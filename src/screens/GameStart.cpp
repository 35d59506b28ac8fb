// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/GameStart.h"

#include "forms/Fonts.h"
#include "platform/DisplayGuard.h"
#include "platform/GameFolders.h"
#include "platform/WindowSystem.h"

#include <QAccessible>
#include <QApplication>
#include <QPalette>

#include <QFuture>
#include <QtConcurrent>

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ShareOneHeap()
{
#ifdef __GLIBC__
    // A heap of its own for each thread (the font, picture, sound and
    // toolkit threads) kept some 1.2 MB more resident over a game, and the
    // game's threads seldom allocate at the same time.
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::unique_ptr<QApplication> StartGameApplication(int& argc, char** argv)
{
    // The font configuration takes as long to read as the toolkit to
    // start; the screens' fonts need it only once it has.
    QFuture<void> fontConfiguration = QtConcurrent::run(Fonts::ReadConfiguration);
    DisplayGuard displayGuard;
    WindowSystem::GuardConnecting();
    auto app = std::make_unique<QApplication>(argc, argv);
    // The window system layer watches the toolkit's connection from now on.
    WindowSystem::Current();
    displayGuard.Release();
    // Names the player's folder: $XDG_DATA_HOME/varkoth.
    app->setApplicationName(QStringLiteral("varkoth"));
    // The menu entry's name, which the desktop and the software centres
    // know the game by.
    app->setDesktopFileName(QStringLiteral("io.github.varkoth.varkoth"));
    // The screen manager decides when the game ends.
    app->setQuitOnLastWindowClosed(false);
    EnterGameFolder();
    fontConfiguration.waitForFinished();
    // The accessibility bridge looks for the session bus at its first use;
    // with none, the bus library forks a helper, and a child forked while
    // another thread of the game runs can hang before it starts its
    // program (under the sanitizers it did, and the title never came). It
    // is looked for now, before the game starts threads of its own.
    QAccessible::isActive();
    Fonts::Install();
    // The first screen is built and shown meanwhile; only its paint needs
    // the toolkit's list of faces.
    Fonts::ReadFaceListAside();
    // The screens look the same whether their window has the focus or not;
    // with palettes that differ, the focus coming after a screen's first
    // frame would have it painted whole again.
    QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setBrush(QPalette::Inactive, QPalette::ColorRole(role), palette.brush(QPalette::Active, QPalette::ColorRole(role)));
    QApplication::setPalette(palette);
    return app;
}
