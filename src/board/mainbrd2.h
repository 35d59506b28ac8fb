// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardPage.h"

// Board page 2, squares 21-40, as its description sets it apart. Its
// loading, LoadBoardPage2, shows its squares and nothing else.
class mainbrd2 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd2(GameContext& game) : BoardPage(game, 2) { }
};
