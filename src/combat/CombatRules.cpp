// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/CombatRules.h"

#include "sound/Sound.h"
#include "state/Dice.h"
#include "state/EnemyTiers.h"
#include "state/SoundCues.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// One enemy row's chance of appearing, with one value per army band. TestedIfFielded names the row
// that must already be fielded before this one is tested.
struct AppearanceRule {
    int Row;
    int TestedIfFielded; // 0: always tested
    std::array<int, 3> Chance; // by army band
};

// Rows 2-4, 5-7 and 8-9 form chains, each starting from an always-tested row. In band 2, row 2's
// chance of 101 beats any draw of 1-100, so that row always appears.
constexpr AppearanceRule EnemyAppearanceChances[] = {
    { 2, 0, { 50, 70, 101 } },
    { 3, 2, { 30, 50, 70 } },
    { 4, 3, { 20, 30, 40 } },
    { 5, 0, { 30, 40, 50 } },
    { 6, 5, { 15, 25, 30 } },
    { 7, 6, { 10, 15, 20 } },
    { 8, 0, { 20, 25, 30 } },
    { 9, 8, { 5, 10, 15 } },
};

// Rows missing from this table get chance 0 from CastleTroopChance, and FieldCastleTroops fields
// them without a test. Only rows 4, 7 and 9 can be left out.
constexpr AppearanceRule CastleTroopChances[] = {
    { 4, 0, { 40, 60, 80 } },
    { 7, 0, { 30, 50, 70 } },
    { 9, 0, { 20, 40, 50 } },
};

template <size_t N>
int ChanceOf(const AppearanceRule (&rules)[N], int row, int16_t armySize)
{
    // A linear search. A row with no entry gets 0.
    for (const AppearanceRule& rule : rules)
        if (rule.Row == row)
            return rule.Chance[size_t(ArmyBand(armySize))];
    return 0;
}

void ClearEnemies(GameState& state)
{
    for (int row = 1; row <= CreatureEntryCount; ++row)
        ClearCreatureEntry(state, row);
}

int16_t ToTotal(int32_t sum)
{
    // Clamps to the int16_t range: a sum of 40000 is stored as 32767.
    return int16_t(std::clamp<int32_t>(sum, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

SideBonus LadyLuck(Dice& dice)
{
    // Ten in a hundred: a draw of 1-10 grants 2-5 points. Otherwise LadyLuck keeps its default.
    SideBonus bonus;
    // The amount follows the chance draw without a re-seed of its own.
    if (dice.ReseededDraw(1, 100) <= 10)
        bonus.LadyLuck = int16_t(dice.Draw(2, 5));
    return bonus;
}

SideBonus Special(Dice& dice, int lo, int hi)
{
    SideBonus bonus;
    bonus.Special = int16_t(dice.ReseededDraw(lo, hi));
    return bonus;
}

void ShowSideBonus(CombatSide side, const SideBonus& bonus, Sound& sound, FightDisplay& display)
{
    // Each positive bonus gets its own caption and a synchronous sound, with Special shown first.
    if (bonus.Special > 0) {
        display.ShowBonus(side, QStringLiteral("Special Bonus: + %1").arg(bonus.Special));
        sound.Play(SoundCue::CommonFound, SoundMode::Sync);
    }
    if (bonus.LadyLuck > 0) {
        display.ShowBonus(side, QStringLiteral("Lady Luck! + %1 Bonus").arg(bonus.LadyLuck));
        sound.Play(SoundCue::CommonFound, SoundMode::Sync);
    }
}

int PickAttackSound(int16_t last, Dice& dice)
{
    for (int draw = 0; draw < MaxAttackSoundDraws; ++draw) {
        // Clamped in case a draw falls outside 1-11. Any pick that differs from the last returns
        // at once, so a last value of 0 always takes the first draw.
        const int pick = std::clamp(dice.ReseededDraw(1, 11), 1, 11);
        if (pick != last)
            return pick;
    }
    // Dice stuck on the last sound: its neighbour still never repeats it.
    return last % 11 + 1;
}

}

// Sizes 0-3 give band 0, 4-7 give band 1, and 8 or more give band 2. For example, an army of 5
// reads column 1, where row 3's chance is 50.
int ArmyBand(int16_t armySize)
{
    if (armySize <= 3)
        return 0;
    return armySize <= 7 ? 1 : 2;
}

int EnemyAppearanceChance(int row, int16_t armySize)
{
    return ChanceOf(EnemyAppearanceChances, row, armySize);
}

int CastleTroopChance(int row, int16_t armySize)
{
    return ChanceOf(CastleTroopChances, row, armySize);
}

bool AppearanceTest(Dice& dice, int chance)
{
    // Passes when the 1-100 draw is at most the chance, so a chance of 100 or more always passes
    // and 0 never does.
    return dice.ReseededDraw(1, 100) <= chance;
}

void FillEnemyRow(GameState& state, Dice& dice, int row)
{
    const EnemyTier tier = EnemyTiers::TierOfRow(row);
    // The row's tier chooses the table, and a draw of 1..TierSize chooses the entry within it.
    const EnemyEntry entry = EnemyTiers::EntryForRow(row, dice.ReseededDraw(1, EnemyTiers::TierSize(tier)));
    state.CreatureName[row] = QString::fromLatin1(entry.Name);
    state.CreatureLowPts[row] = entry.LowPts;
    state.CreatureHighPts[row] = entry.HighPts;
}

FieldedRows FieldEnemies(GameState& state, Dice& dice)
{
    // Old enemies are cleared and CombatFought is reset before any row is filled.
    ClearEnemies(state);
    state.CombatFought = 0;
    FieldedRows fielded;
    // Row 1 takes its draw first and is never tested.
    FillEnemyRow(state, dice, 1);
    fielded[1] = true;
    // A row that stays absent leaves the later rows of its group untested.
    for (const AppearanceRule& rule : EnemyAppearanceChances) {
        // The table lists rows in ascending order, so each chain's first row is decided before the
        // rows that depend on it. If row 2 is absent, rows 3 and 4 are both skipped.
        if (rule.TestedIfFielded != 0 && !fielded[rule.TestedIfFielded])
            continue;
        if (AppearanceTest(dice, rule.Chance[size_t(ArmyBand(state.ArmySize))])) {
            fielded[rule.Row] = true;
            FillEnemyRow(state, dice, rule.Row);
        }
    }
    return fielded;
}

FieldedRows FieldCastleTroops(GameState& state, Dice& dice)
{
    ClearEnemies(state);
    state.CombatFought = 0;
    FieldedRows fielded;
    for (int row = 1; row <= CreatureEntryCount; ++row) {
        const int chance = CastleTroopChance(row, state.ArmySize);
        const bool tested = chance > 0;
        // Untested rows are always fielded.
        if (!tested || AppearanceTest(dice, chance)) {
            fielded[row] = true;
            FillEnemyRow(state, dice, row);
        }
    }
    // Marks the fight so that LeaveCombat reports FinalVictory on a win.
    state.FinalCombat = 1;
    return fielded;
}

void PlayAttackSounds(GameState& state, Dice& dice, Sound& sound)
{
    // Plays one or two attack sounds per combat row.
    const int count = std::clamp(dice.ReseededDraw(1, 2), 1, 2);
    for (int played = 0; played < count; ++played) {
        const int pick = PickAttackSound(state.LastAttackSound, dice);
        sound.Play(SoundCues::AttackSound(pick), SoundMode::Sync);
        // Updated after each sound, so the second pick differs from the first, and the next row's
        // first pick differs from this one.
        state.LastAttackSound = int16_t(pick);
    }
}

// std::min and std::max let a row whose low exceeds its high still roll over the right range: 9
// and 4 roll 4-9.
int16_t RollCombatRow(GameState& state, Dice& dice, Sound& sound, int16_t low, int16_t high)
{
    dice.Reseed();
    PlayAttackSounds(state, dice, sound);
    // The roll takes the generator's next value after the last sound pick.
    return int16_t(dice.Draw(std::min(low, high), std::max(low, high)));
}

SideBonus DrawArmyBonus(GameState& state, Dice& dice)
{
    // The first flag that is set wins, in this order. The army never clears a flag, so
    // DrawEnemyBonus, which runs after it, still sees Old Battlefield and Sea of Blood.
    if (state.OldBattlefieldFlag == 1)
        return Special(dice, 5, 15);
    if (state.ShadowMountainFlag == 1)
        return Special(dice, 3, 6);
    if (state.HallOfVisionsFlag == 1)
        return Special(dice, 7, 20);
    if (state.SeaOfBloodFlag == 1)
        return Special(dice, 25, 50);
    return LadyLuck(dice);
}

SideBonus DrawEnemyBonus(GameState& state, Dice& dice)
{
    // The enemy clears each flag it uses, so that flag's bonus serves one combat only.
    if (state.OldBattlefieldFlag == 1) {
        state.OldBattlefieldFlag = 0;
        return Special(dice, 5, 15);
    }
    if (state.SeaOfBloodFlag == 1) {
        state.SeaOfBloodFlag = 0;
        return Special(dice, 25, 50);
    }
    return LadyLuck(dice);
}

QString RowCaption(const QString& name, int value)
{
    return QStringLiteral("%1 - %2 cp").arg(name).arg(value);
}

QString TotalCaption(int16_t total)
{
    return QStringLiteral("Total: %1").arg(total);
}

void FightCombat(GameState& state, Dice& dice, Sound& sound, FightDisplay& display)
{
    // Both totals are zeroed first, so they read 0 while the rows are being shown.
    state.ArmyTotal = 0;
    state.EnemyTotal = 0;

    // Sums run in 32 bits and are held within 16 bits when stored.
    int32_t army = 0;
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        // Empty slots roll nothing and take no dice.
        if (state.ArmyUnitName[slot].isEmpty())
            continue;
        const int16_t value = RollCombatRow(state, dice, sound, state.ArmyUnitLowPts[slot], state.ArmyUnitHighPts[slot]);
        army += value;
        display.ShowRow(CombatSide::Army, slot, RowCaption(state.ArmyUnitName[slot], value));
    }
    const SideBonus armyBonus = DrawArmyBonus(state, dice);
    ShowSideBonus(CombatSide::Army, armyBonus, sound, display);
    // The bonuses, and the Temple's +2, are added after every unit row has been rolled.
    army += armyBonus.LadyLuck + armyBonus.Special;
    if (state.TempleOfEnlightenmentFlag == 1) {
        army += 2;
        display.ShowTempleMark();
    }
    state.ArmyTotal = ToTotal(army);
    display.ShowTotal(CombatSide::Army, TotalCaption(state.ArmyTotal));

    int32_t enemy = 0;
    for (int row = 1; row <= CreatureEntryCount; ++row) {
        // Row 1 is always there: every presentation fields it.
        if (row > 1 && state.CreatureName[row].isEmpty())
            continue;
        const int16_t value = RollCombatRow(state, dice, sound, state.CreatureLowPts[row], state.CreatureHighPts[row]);
        enemy += value;
        display.ShowRow(CombatSide::Enemy, row, RowCaption(state.CreatureName[row], value));
    }
    const SideBonus enemyBonus = DrawEnemyBonus(state, dice);
    ShowSideBonus(CombatSide::Enemy, enemyBonus, sound, display);
    enemy += enemyBonus.LadyLuck + enemyBonus.Special;
    state.EnemyTotal = ToTotal(enemy);
    display.ShowTotal(CombatSide::Enemy, TotalCaption(state.EnemyTotal));
    // Set only once both totals are stored.
    state.CombatFought = 1;
}

CombatOutcome LeaveCombat(GameState& state)
{
    state.CombatFought = 0;
    // Compared on the stored, clamped totals. Equal totals are a stalemate, even at the castle.
    if (state.EnemyTotal == state.ArmyTotal)
        return CombatOutcome::Stalemate;
    if (state.EnemyTotal > state.ArmyTotal)
        return CombatOutcome::Defeat;
    return state.FinalCombat == 1 ? CombatOutcome::FinalVictory : CombatOutcome::WonCombat;
}

int CasualtyChance(int32_t margin)
{
    // For example, a margin of 3 gives 90, a margin of 15 gives 50, and a margin of 25 gives 30.
    if (margin <= 4)
        return 90;
    if (margin <= 10)
        return 70;
    if (margin <= 20)
        return 50;
    return 30;
}

WonCombatReport SettleWonCombat(GameState& state, Dice& dice)
{
    WonCombatReport report;
    // Lost Tears gold is paid on every win, before any casualties and whatever they turn out to
    // be.
    if (state.TempleOfLostTearsFlag == 1)
        state.Treasury = SaturatingAdd(state.Treasury, LostTearsGold);

    const int32_t margin = int32_t(state.ArmyTotal) - int32_t(state.EnemyTotal);
    // Casualties follow only when the draw is below the chance: with a chance of 90, draws of 1-89
    // go on.
    if (dice.ReseededDraw(1, 100) >= CasualtyChance(margin))
        return report;
    // An army that won on its bonuses alone has no unit to lose.
    if (CountOccupiedSlots(state) == 0)
        return report;

    // Passes until at least one unit falls; every slot takes a draw.
    for (int pass = 0; pass < MaxCasualtyPasses && !report.Casualties; ++pass) {
        for (int slot = 1; slot <= ArmySlotCount; ++slot) {
            // The draw is taken before the empty-slot check, so every pass uses exactly
            // ArmySlotCount draws.
            const int draw = dice.ReseededDraw(1, 100);
            // A unit falls on a draw under 20.
            if (state.ArmyUnitName[slot].isEmpty() || draw >= 20)
                continue;
            report.Casualties = true;
            report.Fallen[slot] = state.ArmyUnitName[slot];
            state.ArmyUnitName[slot].clear();
            state.ArmyUnitLowPts[slot] = 0;
            state.ArmyUnitHighPts[slot] = 0;
            // ArmySize drops by one for each fallen unit and never goes below 0.
            state.ArmySize = int16_t(std::max(0, state.ArmySize - 1));
        }
    }
    return report;
}
