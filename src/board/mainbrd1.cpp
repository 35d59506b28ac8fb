// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd1.h"

#include "board/BoardPage1Rules.h"
#include "sound/Sound.h"
#include "state/SoundCues.h"

mainbrd1::mainbrd1(GameContext& game) : BoardPage(game, 1)
{
    // Only page 1's design has the strip buttons, so they are connected here rather than in
    // BoardPage.
    connect(Label(RecruitButton), &FormLabel::clicked, this, &mainbrd1::OpenRecruiting);
    connect(Label(CampButton), &FormLabel::clicked, this, &mainbrd1::OpenCamp);
}

void mainbrd1::LoadBoardPage1()
{
    // The rules run first, so the income and the cleared flags are in the record before the
    // squares and strip are shown.
    const BoardPage1Strip strip = EnterBoardPage1(m_game.State, m_game.Dice);
    ShowBoardSquares();
    Label(RecruitButton)->setEnabled(strip.RecruitEnabled);
    Label(GoldCollectedLabel)->setText(strip.GoldCollected);
    Label(TreasuryLabel)->setText(strip.Treasury);
}

void mainbrd1::OpenRecruiting()
{
    // The cue is asynchronous, so the next screen opens without waiting for the sound.
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    HandOverTo(ScreenId::recru);
}

void mainbrd1::OpenCamp()
{
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    HandOverTo(ScreenId::camp);
}
