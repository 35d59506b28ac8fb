// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cassert>
#include <cstdint>

// Fixed-size array indexed from 1, as the game numbers squares, slots and
// entries. An index outside 1..N is a programming error.
template <typename T, int N>
class OneBased {
public:
    static constexpr int Size = N;
    T& operator[](int i) { assert(i >= 1 && i <= N); return m_items[static_cast<size_t>(i - 1)]; }
    const T& operator[](int i) const { assert(i >= 1 && i <= N); return m_items[static_cast<size_t>(i - 1)]; }
    bool operator==(const OneBased& other) const { return m_items == other.m_items; }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::array<T, N> m_items {};
};

constexpr int SquareCount = 60;
constexpr int ArmySlotCount = 10;
constexpr int CreatureEntryCount = 9;
constexpr int OfferCount = 3;
constexpr int LordNameMaxLength = 20;

// The one record of a game. Starts with every field zero or empty; the name
// entry gives the new-game values and nothing ever resets it.
struct GameState {
    QString LordName;
    OneBased<QString, SquareCount> SquareTerrain;
    OneBased<int16_t, SquareCount> SquareOwned;
    int32_t Treasury = 0;
    // Widened from 16 bits: page switching can collect income many times in
    // one turn, and the label must show the true sum.
    int32_t GoldThisTurn = 0;
    int16_t NoGoldNextTurn = 0;
    OneBased<QString, ArmySlotCount> ArmyUnitName;
    OneBased<int16_t, ArmySlotCount> ArmyUnitLowPts;
    OneBased<int16_t, ArmySlotCount> ArmyUnitHighPts;
    OneBased<QString, CreatureEntryCount> CreatureName;
    OneBased<int16_t, OfferCount> OfferCost;
    OneBased<int16_t, CreatureEntryCount> CreatureLowPts;
    OneBased<int16_t, CreatureEntryCount> CreatureHighPts;
    int16_t ArmySize = 0;
    int16_t RecruitVisitedThisTurn = 0;
    int16_t CalmTurns = 0;
    int16_t CampVisitedThisTurn = 0;
    int16_t CircleOfStoneFlag = 0;
    int16_t TempleOfEnlightenmentFlag = 0;
    int16_t TranquilHeartState = 0;
    int16_t TempleOfLostTearsFlag = 0;
    int16_t CastleOfSoulsFlag = 0;
    int16_t SeaOfBloodFlag = 0;
    int16_t ShadowMountainFlag = 0;
    int16_t LastAttackSound = 0;
    int16_t HallOfVisionsFlag = 0;
    int16_t OldBattlefieldFlag = 0;
    int16_t EnemyTotal = 0;
    int16_t ArmyTotal = 0;
    int16_t CombatFought = 0;
    int32_t Offer1Roll = 0;
    int16_t Offer2Roll = 0;
    int16_t FinalCombat = 0;

    bool operator==(const GameState& other) const = default;
};

// Gold is added with saturation so no sum can wrap negative.
int32_t SaturatingAdd(int32_t a, int32_t b);

// Occupied army slots counted from the names; ArmySize must always equal it.
int CountOccupiedSlots(const GameState& state);

// Lowest free army slot, or 0 when all ten are occupied.
int LowestFreeSlot(const GameState& state);

// Characters of a text as a player sees them: a letter with its accents or
// an emoji sequence counts once. The lord's name is limited by this count.
int VisibleLength(const QString& text);

// What one character as seen may carry after its first code point: accents,
// joiners, modifiers. Far past any script's need (Unicode's stream-safe text
// bounds a run of marks at the same 30), it keeps a name from stacking
// thousands of marks that take seconds to draw.
constexpr int MaxMarksPerCharacter = 30;

// The one rule of a lord's name, for the name box and the saved game alike:
// at most twenty characters as seen, none carrying more than
// MaxMarksPerCharacter marks; no control characters, line or paragraph
// breaks, or half of a surrogate pair, and none of the marks that turn the
// direction of the text around them (embeddings, overrides, isolates).
bool IsFitForName(const QString& text);

// The name set apart in a caption, so that a right-to-left name keeps its
// own direction without turning the words around it. A name IsFitForName
// takes stays inside: nothing that ends an isolate early gets past it.
QString IsolatedName(const QString& name);

// Clears creature entry k (1-9) to "", 0, 0.
void ClearCreatureEntry(GameState& state, int k);
