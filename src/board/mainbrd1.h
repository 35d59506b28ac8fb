// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardPage.h"

// Board page 1, squares 1-20: the hub of the game. Opening it pays the
// turn income.
class mainbrd1 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd1(GameContext& game);

    void Load() override { LoadBoardPage1(); }
    // The page the game comes back to after nearly every turn is kept, and
    // a turn paints only what it changed.
    bool KeptForReopening() const override { return true; }
    void LoadBoardPage1();
    void OpenRecruiting();
    void OpenCamp();
};
