// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// A page button: its label and plate, and the page it opens.
struct PageButton {
    const char* Label; // LowerPageButton or UpperPageButton
    const char* Caption;
    int Left, Top; // the label, twips; the plate lies 120 twips around it
    const char* Plate; // LowerPagePlate or UpperPagePlate
    ScreenId Target;
};

// The squares one display procedure of a page shows, first to last.
struct SquareRun {
    int First, Last;
};

// What sets one board page apart from the other two.
struct PageDescription {
    int Page; // 1-3: shows squares 20 x (page - 1) + 1 ... + 20
    ScreenId Id;
    const char* Caption;
    const char* Icon; // nullptr: the game icon
    PageButton Buttons[2];
    bool HasStrip; // "Recruit", "Camp" and the two gold labels
    // The page's three display procedures, in the order its display runs
    // them: ShowSquares01To07, ShowSquares08To15 and ShowSquares16To20 on
    // page 1, and so on.
    SquareRun Displays[3];
};

// The frame the three board pages share: twenty square cells in five columns
// and four rows, two page buttons, and on page 1 the strip below.
class BoardPage : public Screen {
    Q_OBJECT
public:
    // Board page `page`, 1-3, as its description sets it apart.
    BoardPage(GameContext& game, int page);

    // A page's loading shows its squares and nothing else (LoadBoardPage2,
    // LoadBoardPage3); board page 1's does more.
    void Load() override { ShowBoardSquares(); }

    // The controls the game reaches, by what they are. Cell p (1-20) holds
    // a square's picture box and its name and yield labels.
    static QString SquareImageName(int position);
    static QString SquareNameLabelName(int position);
    static QString SquareYieldLabelName(int position);
    // The page buttons: to the lower of the other two pages, and the upper.
    static constexpr const char* LowerPageButton = "Label43";
    static constexpr const char* UpperPageButton = "Label44";
    static constexpr const char* LowerPagePlate = "Image23";
    static constexpr const char* UpperPagePlate = "Image24";
    // The strip below the squares of board page 1.
    static constexpr const char* RecruitButton = "Label41";
    static constexpr const char* CampButton = "Label42";
    static constexpr const char* RecruitPlate = "Image21";
    static constexpr const char* CampPlate = "Image22";
    static constexpr const char* GoldCollectedLabel = "Label45";
    static constexpr const char* TreasuryLabel = "Label46";

    int Page() const { return m_page.Page; }
    int FirstSquare() const { return 20 * (m_page.Page - 1) + 1; }

    // The square turn of square n (1-60) on this page.
    void ExploreSquare(int square);
    void SwitchBoardPage(ScreenId target);

    // The cells the page's display leaves alone back as designed: the
    // squares not explored, and what an explored square does not show.
    void ShowDesignAgain() override;

    FormImage* SquareImage(int position) const;
    FormLabel* SquareNameLabel(int position) const;
    FormLabel* SquareYieldLabel(int position) const;

protected:
    // Shows squares first..last, each in its cell; an explored square with a
    // missing picture keeps its captions and is still disabled.
    void ShowSquares(int first, int last);
    // Shows the page's twenty squares through its three display procedures,
    // in the game's order.
    void ShowBoardSquares();

private:
    BoardPage(GameContext& game, const PageDescription& page);
    void ShowSquare(int square);

    const PageDescription& m_page;
};
