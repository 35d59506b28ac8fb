// SPDX-License-Identifier: GPL-3.0-or-later
// What a player waits for, measured side by side with a bare Qt Widgets
// window program built in the same tree, in one run:
//   - start-up from the exec to the first frame: on a private Xvfb (the
//     frame reaching the server, seen through X Damage) and offscreen (the
//     first paint done), in paired rounds against the bare window; with a
//     sound device (SDL's disk driver, which plays at real pace into
//     /dev/null) and with none (ALSA with no such card);
//   - a square turn's hand-over, from the click to the new board page's own
//     paint, offscreen here and on the Xvfb in a program of its own;
//   - the longest possible fight: its display with the sounds only recorded,
//     and its synchronous sounds played through the real sound player;
//   - the peak resident memory over a whole game, the same game each time,
//     from each process's own VmHWM, on Xvfb and offscreen.
#include "BenchSupport.h"
#include "Scenarios.h"
#include "XServer.h"

#include "platform/GameStart.h"
#include "platform/Sound.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Bench::Median;
using Bench::Quantile;

// ---- figures ---------------------------------------------------------------

struct Series {
    std::vector<double> values;
    void Add(double v) { values.push_back(v); }
    double Median() const { return Bench::Median(values); }
    double Low() const { return Quantile(values, 0.25); }
    double High() const { return Quantile(values, 0.75); }
    double Max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
    bool Empty() const { return values.empty(); }
};

// Start-ups of the bare window, the game with a sound device and the game
// with none, in paired rounds.
struct StartUps {
    Series Bare, Game, Silent, GameToBare, SilentToGame;

    // Runs a round's three programs in turns, so none always follows
    // another; false when one showed nothing. Rounds below 0 only fill the
    // file cache.
    bool Round(int round, const std::function<double()> (&runs)[3])
    {
        double ms[3] = { -1, -1, -1 };
        for (int k = 0; k < 3; ++k) {
            const int which = (round + 3 + k) % 3;
            ms[which] = runs[which]();
        }
        if (ms[0] <= 0 || ms[1] <= 0 || ms[2] <= 0)
            return false;
        if (round < 0)
            return true;
        Bare.Add(ms[0]);
        Game.Add(ms[1]);
        Silent.Add(ms[2]);
        GameToBare.Add(ms[1] / ms[0]);
        SilentToGame.Add(ms[2] / ms[1]);
        return true;
    }
};

struct InProcessFigures {
    Series turnMs;
    Series fightDisplayMs;
    double fightWaveSeconds = 0;
    int fightSounds = 0;
};
InProcessFigures g_inProcess;

// ---- in-process cases, offscreen ----------------------------------------------

void SquareTurnHandOver(benchmark::State& run)
{
    ClockDice dice;
    RecordingSound sound;
    GameWiring game(dice, sound);
    Bench::HandOver handOver(game);
    for (auto _ : run) {
        const double ms = handOver.Turn();
        if (ms < 0) {
            run.SkipWithError("the turn did not paint a new board page 1");
            return;
        }
        run.SetIterationTime(ms / 1e3);
        g_inProcess.turnMs.Add(ms);
        sound.Clear();
    }
}

// The longest fight with its sounds only recorded: what the fight costs
// besides the sounds, and the sounds' own lengths.
void LongestFightDisplay(benchmark::State& run)
{
    RecordingSound recording;
    Bench::CountingSound sound(recording);
    Bench::LongestFightDice dice;
    GameWiring game(dice, sound);
    Bench::SetUpFullFight(game.State);
    for (auto _ : run) {
        sound.Clear();
        const double ms = Bench::FightOnce(game);
        if (ms < 0) {
            run.SkipWithError("the combat screen did not open");
            return;
        }
        run.SetIterationTime(ms / 1e3);
        g_inProcess.fightDisplayMs.Add(ms);
        g_inProcess.fightWaveSeconds = sound.SyncSeconds();
        g_inProcess.fightSounds = sound.SyncCount();
        recording.Clear();
    }
}

BENCHMARK(SquareTurnHandOver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(LongestFightDisplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// ---- helpers -------------------------------------------------------------------

QString CpuName()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown processor");
}

QString LoadAverage()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(load.readAll()).section(QLatin1Char(' '), 0, 2);
}

// The offscreen platform cannot stack windows; saying so on every hand-over
// would bury the figures.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int ArgumentValue(int& argc, char** argv, const char* name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], name) == 0) {
            const int value = QByteArray(argv[i + 1]).toInt();
            for (int j = i; j + 2 <= argc; ++j)
                argv[j] = argv[j + 2];
            argc -= 2;
            return value > 0 ? value : fallback;
        }
    }
    return fallback;
}

double Field(const QString& report, const char* name)
{
    const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral("=([-0-9.]+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

std::vector<double> List(const QString& report, const char* name)
{
    std::vector<double> values;
    const QRegularExpression pattern(QString::fromLatin1(name) + QStringLiteral("=([-0-9.,]+)"));
    const QRegularExpressionMatch match = pattern.match(report);
    if (match.hasMatch())
        for (const QString& v : match.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            values.push_back(v.toDouble());
    return values;
}

// The ways the programs are started.
const QStringList WithDevice { QStringLiteral("SDL_AUDIODRIVER=disk"), QStringLiteral("SDL_DISKAUDIOFILE=/dev/null") };
const QStringList WithoutDevice { QStringLiteral("SDL_AUDIODRIVER=alsa"), QStringLiteral("AUDIODEV=hw:99,0") };

QStringList Offscreen(QStringList set) { return Bench::Environment(set << QStringLiteral("QT_QPA_PLATFORM=offscreen")); }
QStringList OnServer(const Bench::XServer& x, QStringList set)
{
    return Bench::Environment(set << QStringLiteral("DISPLAY=") + x.Name(), { QStringLiteral("QT_QPA_PLATFORM") });
}

// A game that reaches twelve of the thirteen kinds of screen (a game ends
// in victory or defeat, never both) over 59 squares.
constexpr int GameSeed = 4;

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void Row(const char* measure, const QString& figure, const QString& goal)
{
    std::printf("  %-58s %-30s %s\n", measure, qPrintable(figure), qPrintable(goal));
}

QString Ms(const Series& s, int decimals = 1)
{
    return QStringLiteral("%1 ms [%2-%3]").arg(s.Median(), 0, 'f', decimals).arg(s.Low(), 0, 'f', decimals).arg(s.High(), 0, 'f', decimals);
}
QString Ratio(const Series& s)
{
    return QStringLiteral("%1x [%2-%3]").arg(s.Median(), 0, 'f', 2).arg(s.Low(), 0, 'f', 2).arg(s.High(), 0, 'f', 2);
}

}

int main(int argc, char** argv)
{
    const int rounds = ArgumentValue(argc, argv, "--rounds", 31);
    const int games = ArgumentValue(argc, argv, "--games", 3);
    const int turns = ArgumentValue(argc, argv, "--turns", 300);
    const int fights = ArgumentValue(argc, argv, "--fights", 3);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    qInstallMessageHandler(QuietHandler);
    // Started as the game starts, in its game folder.
    const std::unique_ptr<QApplication> app = StartGameApplication(argc, argv);
    if (QDir::current() != QDir(GameFolder())) {
        std::fprintf(stderr, "the game folder %s is missing: build the bench preset first\n", qPrintable(GameFolder()));
        return 1;
    }
    const QString loadBefore = LoadAverage();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QString bin = QCoreApplication::applicationDirPath();
    const QString bare = bin + QStringLiteral("/varkoth_bare_window");
    const QString probe = bin + QStringLiteral("/varkoth_game_probe");
    const QString game = bin + QStringLiteral("/varkoth");
    const QString report = QStringLiteral("report");
    const QString start = QStringLiteral("start");

    // ---- start-up offscreen: paired rounds, each program's own first paint.
    std::fprintf(stderr, "start-ups offscreen...\n");
    StartUps off;
    Series bareHwm;
    for (int i = -2; i < rounds; ++i) {
        const std::function<double()> runs[3] = {
            [&] { const QString r = Bench::RunForReport(bare, { report }, Offscreen({}));
                  if (i >= 0) bareHwm.Add(Field(r, "hwm_kb"));
                  return Field(r, "painted_ms"); },
            [&] { return Field(Bench::RunForReport(probe, { start }, Offscreen(WithDevice)), "painted_ms"); },
            [&] { return Field(Bench::RunForReport(probe, { start }, Offscreen(WithoutDevice)), "painted_ms"); },
        };
        if (!off.Round(i, runs)) {
            std::fprintf(stderr, "an offscreen start-up failed\n");
            return 1;
        }
    }

    // ---- start-up on Xvfb: the real game binary, the frame on the server.
    std::fprintf(stderr, "start-ups on Xvfb...\n");
    Bench::XServer x;
    StartUps onX;
    Series xTurnMs;
    if (x.Ok()) {
        for (int i = -2; i < rounds; ++i) {
            const std::function<double()> runs[3] = {
                [&] { return x.FirstFrameMs(bare, {}, OnServer(x, {})); },
                [&] { return x.FirstFrameMs(game, {}, OnServer(x, WithDevice)); },
                [&] { return x.FirstFrameMs(game, {}, OnServer(x, WithoutDevice)); },
            };
            if (!onX.Round(i, runs)) {
                std::fprintf(stderr, "a start-up on Xvfb showed no frame\n");
                return 1;
            }
        }
        std::fprintf(stderr, "hand-overs on Xvfb...\n");
        const QString r = Bench::RunForReport(probe, { QStringLiteral("turns"), QString::number(turns) }, OnServer(x, {}));
        for (double ms : List(r, "turn_ms"))
            xTurnMs.Add(ms);
        if (xTurnMs.Empty()) {
            std::fprintf(stderr, "the hand-overs on Xvfb failed\n");
            return 1;
        }
    } else {
        std::fprintf(stderr, "no Xvfb: the figures on an X server are left out\n");
    }

    // ---- the longest fight through the real sound player, at the device's pace.
    std::fprintf(stderr, "the longest fight through the sound player, %d times (about 10 s each)...\n", fights);
    const QString fightReport = Bench::RunForReport(probe, { QStringLiteral("fight"), QString::number(fights) },
                                                    Offscreen(WithDevice), 60000 * fights);
    Series fightMs;
    for (double ms : List(fightReport, "fight_ms"))
        fightMs.Add(ms);
    if (fightMs.Empty()) {
        std::fprintf(stderr, "the fights through the sound player failed\n");
        return 1;
    }
    const double mixedWaves = Field(fightReport, "wave_s");
    const double mixedSounds = Field(fightReport, "sounds");

    // ---- peak memory over one whole game, the same game every time, with
    // the bare window's own peak as the measure: offscreen and on Xvfb.
    std::fprintf(stderr, "whole games...\n");
    const QString gameSeed = QString::number(GameSeed);
    Series offGameHwm, xGameHwm, xBareHwm;
    int squares = 0, screenKinds = 0;
    const auto wholeGame = [&](const QStringList& environment, Series& into) {
        const QString r = Bench::RunForReport(probe, { QStringLiteral("game"), gameSeed }, environment);
        if (!r.contains(QStringLiteral("ended=1"))) {
            std::fprintf(stderr, "a whole game did not play to its end: %s\n", qPrintable(r));
            return false;
        }
        into.Add(Field(r, "hwm_kb"));
        squares = int(Field(r, "squares"));
        screenKinds = int(Field(r, "screens"));
        return true;
    };
    for (int i = 0; i < games; ++i) {
        if (!wholeGame(Offscreen(WithDevice), offGameHwm))
            return 1;
        if (x.Ok()) {
            if (!wholeGame(OnServer(x, WithDevice), xGameHwm))
                return 1;
            xBareHwm.Add(Field(Bench::RunForReport(bare, { report }, OnServer(x, {})), "hwm_kb"));
        }
    }
    const QString loadAfter = LoadAverage();

    // ---- the table.
    const double overheadMs = (fightMs.Median() - g_inProcess.fightDisplayMs.Median() - mixedWaves * 1e3) / std::max(1.0, mixedSounds);
    std::printf("\nVarkoth benchmarks: %s, %d threads, %s, Qt %s; load average %s before, %s after\n",
                qPrintable(CpuName()), QThread::idealThreadCount(), qPrintable(QSysInfo::prettyProductName()), qVersion(),
                qPrintable(loadBefore), qPrintable(loadAfter));
    std::printf("medians [25th-75th percentile]; %d paired start-up rounds, %zu + %zu turns, %zu fights through the sound player, %d whole games a platform\n\n",
                rounds, g_inProcess.turnMs.values.size(), xTurnMs.values.size(), fightMs.values.size(), games);
    std::printf("  %-58s %-30s %s\n", "measure", "figure", "goal");
    if (x.Ok()) {
        Row("start-up to the first frame on Xvfb: bare window", Ms(onX.Bare), QString());
        Row("  the game, with a sound device", Ms(onX.Game), QString());
        Row("  the game / the bare window, per round", Ratio(onX.GameToBare),
            QStringLiteral("<= 1.5x: %1").arg(QLatin1String(Verdict(onX.GameToBare.Median() <= 1.5))));
        Row("  the game with no sound device", Ms(onX.Silent), QString());
        Row("  no device / with one, per round", Ratio(onX.SilentToGame),
            QStringLiteral("no slower: %1").arg(QLatin1String(Verdict(onX.SilentToGame.Median() <= 1.0 || onX.Silent.Median() <= onX.Game.High()))));
    }
    Row("start-up to the first paint offscreen: bare window", Ms(off.Bare), QString());
    Row("  the game, with a sound device", Ms(off.Game), QString());
    Row("  the game / the bare window, per round", Ratio(off.GameToBare), QString());
    Row("  the game with no sound device", Ms(off.Silent), QString());
    Row("  no device / with one, per round", Ratio(off.SilentToGame), QString());
    Row("square turn, click to the new page painted, offscreen", Ms(g_inProcess.turnMs, 2),
        QStringLiteral("<= 2.5 ms: %1").arg(QLatin1String(Verdict(g_inProcess.turnMs.Median() <= 2.5))));
    if (x.Ok())
        Row("  the same on Xvfb, the frame on the server", Ms(xTurnMs, 2),
            QStringLiteral("<= 5 ms: %1").arg(QLatin1String(Verdict(xTurnMs.Median() <= 5.0))));
    Row("the longest fight through the sound player (disk driver)", QStringLiteral("%1 s [%2-%3]").arg(fightMs.Median() / 1e3, 0, 'f', 2)
        .arg(fightMs.Low() / 1e3, 0, 'f', 2).arg(fightMs.High() / 1e3, 0, 'f', 2),
        QStringLiteral("< 10 s: %1").arg(QLatin1String(Verdict(fightMs.Max() < 10000))));
    Row("  its sounds' own lengths", QStringLiteral("%1 s in %2 sounds").arg(mixedWaves, 0, 'f', 2).arg(mixedSounds), QString());
    Row("  its display, sounds only recorded", Ms(g_inProcess.fightDisplayMs), QString());
    Row("  what the sound player adds to each sound", QStringLiteral("%1 ms").arg(overheadMs, 0, 'f', 1), QString());
    const auto memory = [&](const char* where, const Series& bareKb, const Series& gameKb) {
        const double ratio = gameKb.Median() / bareKb.Median();
        Row(where, QStringLiteral("%1 MB / %2 MB = %3x").arg(gameKb.Median() / 1024, 0, 'f', 1).arg(bareKb.Median() / 1024, 0, 'f', 1)
            .arg(ratio, 0, 'f', 2), QStringLiteral("<= 2.0x: %1").arg(QLatin1String(Verdict(ratio <= 2.0))));
    };
    std::printf("  peak memory (VmHWM) over one whole game (%d squares, %d kinds of screen), game / bare window:\n", squares, screenKinds);
    if (x.Ok())
        memory("  on Xvfb", xBareHwm, xGameHwm);
    memory("  offscreen", bareHwm, offGameHwm);
    return 0;
}
