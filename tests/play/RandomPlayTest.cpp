// SPDX-License-Identifier: GPL-3.0-or-later
// Random play: whole games through the real screens, with the clock-seeded
// dice and no sound, checking the record's rules after every handler.
//
// CI plays 200 games. The soak plays 10,000 under the sanitizers:
//   cmake --preset sanitize && cmake --build build/sanitize --target RandomPlayTest
//   cd build/sanitize/share/varkoth
//   QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy VARKOTH_GAMES=10000 ../../bin/RandomPlayTest
// It runs in the game folder and saves into a temporary player's folder.
// VARKOTH_PLAY_SEED repeats the same choice of clicks (the game's own dice
// still come from the clock); VARKOTH_STEPS changes the step limit.

#include "play/RandomPlay.h"
#include "support/TemporaryPlayerFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

namespace {
int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}
}

class RandomPlayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomGamesKeepTheRulesOfTheRecord();
};

void RandomPlayTest::randomGamesKeepTheRulesOfTheRecord()
{
    const int games = EnvNumber("VARKOTH_GAMES", 200);
    const int steps = EnvNumber("VARKOTH_STEPS", 3000);
    bool seeded = false;
    uint64_t seed = qEnvironmentVariable("VARKOTH_PLAY_SEED").toULongLong(&seeded);
    if (!seeded)
        seed = QRandomGenerator::global()->generate64();

    const TemporaryPlayerFolder folder;

    RandomPlay play(seed, steps);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < games; ++i)
        play.PlayGame();
    const double seconds = clock.elapsed() / 1000.0;

    const RandomPlay::Tally& tally = play.Result();
    qInfo("%s", qPrintable(play.Summary(seconds)));
    for (const QString& message : tally.messages)
        qWarning("%s", qPrintable(message));
    QCOMPARE(tally.played, games);
    QCOMPARE(tally.won + tally.lost + tally.abandoned, games);
    QCOMPARE(tally.violations, 0);
}

// QTEST_MAIN, with Qt Test's five-minute watchdog widened for a soak.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const int games = EnvNumber("VARKOTH_GAMES", 200);
    if (games > 200 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000 + qint64(games) * 1000));
    RandomPlayTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "RandomPlayTest.moc"
