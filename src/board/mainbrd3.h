// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardPage.h"

// Board page 3, squares 41-60, as its description sets it apart. Its
// loading, LoadBoardPage3, shows its squares and nothing else.
class mainbrd3 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd3(GameContext& game) : BoardPage(game, 3) { }
};
