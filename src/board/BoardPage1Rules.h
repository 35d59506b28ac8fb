// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct GameState;
class Dice;

// What board page 1 shows below its squares.
struct BoardPage1Strip {
    bool RecruitEnabled = true;
    QString GoldCollected; // "Gold Collected this turn: ..."
    QString Treasury; // "Gold in Treasury: ..."
};

// What opening board page 1 does to the record: the recruit offers emptied,
// the turn income paid unless the camp or the recruiting screen was used
// since the last EndTurn, the one-turn combat flags cleared. Recruit is
// refused once used this turn, with a full army, or under 10 gold.
BoardPage1Strip EnterBoardPage1(GameState& state, Dice& dice);
