// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/BoardPage.h"

// Board page 2, squares 21-40.
class mainbrd2 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd2(GameContext& game);
    void Load() override { LoadBoardPage2(); }
    void LoadBoardPage2() { ShowBoardSquares(); }

protected:
    void ShowBoardSquares() override;

private:
    void ShowSquares21To27() { ShowSquares(21, 27); }
    void ShowSquares28To35() { ShowSquares(28, 35); }
    void ShowSquares36To40() { ShowSquares(36, 40); }
};
