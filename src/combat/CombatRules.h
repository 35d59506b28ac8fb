// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"

#include <QString>

#include <cstdint>

class Dice;
class Sound;

// The rules of a combat, from the enemies' appearance to the casualties of a
// won fight. The combat screens call them and show what they report.

// ---- Enemy appearance -----------------------------------------------------

// Which enemy rows 1-9 a presentation fielded.
using FieldedRows = OneBased<bool, CreatureEntryCount>;

// Band of the appearance chances: 0 for an army of at most 3, 1 for 4-7,
// 2 for at least 8.
int ArmyBand(int16_t armySize);
// The ordinary combat's chance in percent of enemy row 2-9 (101: always).
int EnemyAppearanceChance(int row, int16_t armySize);
// The final combat's chance in percent of its tested rows 4, 7 and 9.
int CastleTroopChance(int row, int16_t armySize);
// Re-seeds, draws 1-100 and fields the row when the draw is at most the chance.
bool AppearanceTest(Dice& dice, int chance);

// Draws creature entry `row` from its tier.
void FillEnemyRow(GameState& state, Dice& dice, int row);
// The ordinary combat's enemies: clears the nine entries and CombatFought,
// fields row 1, then rows 2-9 in three nested groups.
FieldedRows FieldEnemies(GameState& state, Dice& dice);
// The king's troops: rows 1, 2, 3, 5, 6, 8 always, rows 4, 7, 9 each by a
// test of its own; sets FinalCombat.
FieldedRows FieldCastleTroops(GameState& state, Dice& dice);

// ---- The fight ------------------------------------------------------------

// Bounded so that dice stuck on the last sound cannot hold the fight forever.
constexpr int MaxAttackSoundDraws = 64;

// One or two attack sounds, synchronously, never the one played last.
void PlayAttackSounds(GameState& state, Dice& dice, Sound& sound);
// Re-seeds, plays the attack sounds, then rolls low..high.
int16_t RollCombatRow(GameState& state, Dice& dice, Sound& sound, int16_t low, int16_t high);

// One side's bonus of a fight; at most one of the two is above 0.
struct SideBonus {
    int16_t Special = 0;
    int16_t LadyLuck = 0;
    bool operator==(const SideBonus&) const = default;
};
// The first that applies: Old Battlefield, Shadow Mountain, Hall of Visions,
// Sea of Blood, else Lady Luck. Clears no flag.
SideBonus DrawArmyBonus(GameState& state, Dice& dice);
// Old Battlefield, else Sea of Blood, each clearing its flag; else Lady Luck.
SideBonus DrawEnemyBonus(GameState& state, Dice& dice);

enum class CombatSide { Army, Enemy };

// What the combat screen shows as a fight goes on. Row is the army slot
// 1-10 or the enemy row 1-9.
class FightDisplay {
public:
    virtual ~FightDisplay() = default;
    virtual void ShowRow(CombatSide side, int row, const QString& caption) = 0;
    virtual void ShowBonus(CombatSide side, const QString& caption) = 0;
    virtual void ShowTempleMark() = 0;
    virtual void ShowTotal(CombatSide side, const QString& caption) = 0;
};

QString RowCaption(const QString& name, int value);
QString TotalCaption(int16_t total);

// The first click's fight: rolls the army slots in order, the army bonus and
// the temple's +2, then the enemy rows and their bonus; leaves the totals in
// ArmyTotal and EnemyTotal, each held within 16 bits, and sets CombatFought,
// so the next click leaves.
void FightCombat(GameState& state, Dice& dice, Sound& sound, FightDisplay& display);

enum class CombatOutcome { Stalemate, Defeat, WonCombat, FinalVictory };
// The second click: clears CombatFought and compares the totals.
CombatOutcome LeaveCombat(GameState& state);

// ---- Won combat -----------------------------------------------------------

// Bounded so that dice that never fell a unit cannot hold the screen forever.
constexpr int MaxCasualtyPasses = 1000;
constexpr int32_t LostTearsGold = 3;

// Casualty chance in percent by winning margin; a margin of 20 takes the
// 11-20 band's 50.
int CasualtyChance(int32_t margin);

struct WonCombatReport {
    bool Casualties = false; // false: "No casualties reported."
    OneBased<QString, ArmySlotCount> Fallen; // the fallen unit's name by slot
};
// Pays the Temple of Lost Tears gold, then draws the casualties by the
// winning margin, emptying each fallen unit's slot in place.
WonCombatReport SettleWonCombat(GameState& state, Dice& dice);
