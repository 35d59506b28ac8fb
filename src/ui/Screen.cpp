// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Screen.h"

#include "platform/WindowSystem.h"
#include "state/Logging.h"
#include "ui/Screens.h"

#include <QCloseEvent>

Screen::Screen(GameContext& game, ScreenId id, const FormDesign& design, std::span<const ControlDesign> controls)
    : Form(design, controls, game.Screens.WindowFor(id)), m_game(game), m_id(id)
{
}

void Screen::ReleaseWindow()
{
    // A screen leaves the game's window now: going later, it would have the
    // window painted whole once more, after the next screen's own paint.
    if (!isWindow())
        setParent(nullptr);
    destroy();
}

void Screen::HandOverTo(ScreenId next)
{
    // A close the player asked for while the handler held the game (a
    // synchronous sound) closes the window, as its close box does: the next
    // screen never shows, nor does the window without this one.
    if (WindowSystem::Current().CloseRequested()) {
        qCDebug(LogInput, "%s does not hand over to %s: a close was asked for meanwhile", ScreenName(m_id), ScreenName(next));
        window()->close();
        return;
    }
    qCDebug(LogScreens, "%s hands over to %s", ScreenName(m_id), ScreenName(next));
    if (next == m_id) {
        m_game.Screens.Reopen(next);
        return;
    }
    m_game.Screens.Close(m_id);
    m_game.Screens.Open(next);
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (WindowSystem::Current().CloseLater(this)) {
        event->ignore();
        return;
    }
    event->accept();
    m_game.Screens.ClosedByUser(this);
}
