// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

class Screen;
enum class ScreenId;

// Plays whole games through the real screens, headless, with the clock-seeded
// dice and no sound, clicking at random among the controls that take clicks
// and now and then using a close box. After every handler it checks the
// rules the game record must keep.
class RandomPlay {
public:
    struct Tally {
        int played = 0;
        int won = 0; // the victory screen was reached
        int lost = 0; // the defeat screen was reached
        int abandoned = 0; // every other game, split below
        int stepLimit = 0;
        int closed = 0; // no window left
        int leftFromCamp = 0; // "Exit Game" or "Save And Exit Game"
        int violations = 0;
        long long steps = 0;
        int ownedSquareProbes = 0;
        int loadedGames = 0; // games that went on from a saved game
        int finalCombats = 0; // games that reached the castle
        QStringList messages; // the first violation of each kind, with where it happened
    };

    explicit RandomPlay(uint64_t seed, int stepLimit = 3000);

    // Plays one game from the title screen to its end or the step limit, in
    // the current working directory.
    void PlayGame();
    const Tally& Result() const { return m_tally; }
    QString Summary(double seconds) const;

private:
    struct Game;
    enum class ActionKind;
    struct Action;
    void Violate(const Game& g, const QString& what);
    void CheckRecord(Game& g, bool fromTitle);
    Action ChooseAction(Game& g, Screen* front);
    void Perform(Game& g, ScreenId id, const Action& action);
    void TallyGame(const Game& g);
    uint64_t m_seed;
    int m_stepLimit;
    std::mt19937_64 m_choice;
    Tally m_tally;
    QSet<QString> m_kinds;
};
