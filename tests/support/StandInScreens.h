// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/GameFixture.h"

#include <QApplication>

// Stand-ins for the title, board page 1 and the camp: the screen manager
// under test, not the screens.
struct StandInScreens : GameFixture {
    StandInScreens()
    {
        for (ScreenId id : { ScreenId::intro, ScreenId::mainbrd1, ScreenId::camp })
            StandIn(id, ScreenName(id));
    }
    // The screens closed so far go, and nothing else runs.
    static void DestroyClosed() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
