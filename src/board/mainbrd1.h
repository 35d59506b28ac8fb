#pragma once

#include "board/BoardPage.h"

// Board page 1, squares 1-20: the hub of the game. Opening it pays the
// turn income.
class mainbrd1 : public BoardPage {
    Q_OBJECT
public:
    explicit mainbrd1(GameContext& game);

    void Load() override { LoadBoardPage1(); }
    void LoadBoardPage1();
    void OpenRecruiting();
    void OpenCamp();

protected:
    void ShowBoardSquares() override;

private:
    void ShowSquares01To07() { ShowSquares(1, 7); }
    void ShowSquares08To15() { ShowSquares(8, 15); }
    void ShowSquares16To20() { ShowSquares(16, 20); }
};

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
