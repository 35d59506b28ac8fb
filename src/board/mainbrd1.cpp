// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd1.h"

#include "board/BoardPage1Rules.h"
#include "sound/Sound.h"
#include "state/SoundCues.h"

namespace {
const PageDescription Page1 {
    .Page = 1, .Id = ScreenId::mainbrd1, .Caption = "The Kingdom of Vaskor: #1-20", .Icon = nullptr,
    .Buttons = { { BoardPage::LowerPageButton, "# 21-40", 6000, 7920, BoardPage::LowerPagePlate, ScreenId::mainbrd2 },
                 { BoardPage::UpperPageButton, "# 41-60", 8760, 7920, BoardPage::UpperPagePlate, ScreenId::mainbrd3 } },
    .HasStrip = true,
};
}

mainbrd1::mainbrd1(GameContext& game) : BoardPage(game, Page1)
{
    connect(Label(RecruitButton), &FormLabel::clicked, this, &mainbrd1::OpenRecruiting);
    connect(Label(CampButton), &FormLabel::clicked, this, &mainbrd1::OpenCamp);
}

void mainbrd1::LoadBoardPage1()
{
    const BoardPage1Strip strip = EnterBoardPage1(m_game.State, m_game.Dice);
    ShowBoardSquares();
    Label(RecruitButton)->setEnabled(strip.RecruitEnabled);
    Label(GoldCollectedLabel)->setText(strip.GoldCollected);
    Label(TreasuryLabel)->setText(strip.Treasury);
}

void mainbrd1::ShowBoardSquares()
{
    ShowSquares01To07();
    ShowSquares08To15();
    ShowSquares16To20();
}

void mainbrd1::OpenRecruiting()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    HandOverTo(ScreenId::recru);
}

void mainbrd1::OpenCamp()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    HandOverTo(ScreenId::camp);
}
