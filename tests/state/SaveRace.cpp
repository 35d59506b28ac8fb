// SPDX-License-Identifier: GPL-3.0-or-later
// One of several games saving into one player's folder at once: saves a
// game from the camp over and over, as "Save And Exit Game" does, and says
// how many of its saves failed and why.
//
// usage: varkoth_saverace <folder> <saves>

#include "state/Dice.h"
#include "state/Kingdom.h"
#include "state/SaveGame.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: varkoth_saverace <folder> <saves>\n");
        return 2;
    }
    const QDir folder(args[1]);
    const int saves = args[2].toInt();

    GameState state;
    ClockDice dice;
    GenerateKingdom(state, dice, QStringLiteral("Bran"));
    state.CampVisitedThisTurn = 1;
    int failed = 0;
    for (int i = 0; i < saves; ++i) {
        // Each save a game of its own, so that every write changes the file.
        state.Treasury = i;
        const SaveResult saved = SaveGameAndMark(state, folder.filePath(QLatin1String(SavedGameFile)),
                                                 folder.filePath(QLatin1String(SavedGameMarkerFile)));
        if (!saved.Ok && failed++ < 5)
            std::fprintf(stderr, "save %d: %s\n", i + 1, qPrintable(saved.Error));
    }
    std::printf("%d of %d saves failed\n", failed, saves);
    return failed == 0 ? 0 : 1;
}
