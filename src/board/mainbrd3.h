// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardPage.h"

// Board page 3, squares 41-60.
class mainbrd3 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd3(GameContext& game);
    void Load() override { LoadBoardPage3(); }
    void LoadBoardPage3() { ShowBoardSquares(); }

protected:
    void ShowBoardSquares() override;

private:
    void ShowSquares41To47() { ShowSquares(41, 47); }
    void ShowSquares48To55() { ShowSquares(48, 55); }
    void ShowSquares56To60() { ShowSquares(56, 60); }
};
