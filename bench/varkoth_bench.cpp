// SPDX-License-Identifier: GPL-3.0-or-later
// What a player waits for, measured side by side with a bare Qt Widgets
// window program built in the same tree, in one run:
//   - start-up from the exec to the first frame: on a private Xvfb (the
//     frame reaching the server, seen through X Damage) and offscreen (the
//     first paint done), in paired rounds against the bare window; with a
//     sound device (SDL's disk driver, which plays at real pace into
//     /dev/null) and with none (ALSA with no such card);
//   - a square turn, from the click to board page 1 painted again, new or
//     updated in place, offscreen here and on the Xvfb in a program of its own;
//   - the longest possible fight: its display with the sounds only recorded,
//     and its synchronous sounds played through the real sound player;
//   - the peak resident memory over a whole game, the same game each time,
//     from each process's own VmHWM, on Xvfb and offscreen;
//   - the instructions a square turn runs, counted by callgrind, which
//     neither the machine's load nor its speed changes.
// --startup runs the start-ups alone, --callgrind the instruction counts
// alone; --help lists every option.
#include "BenchSupport.h"
#include "Scenarios.h"
#include "XServer.h"

#include "platform/GameFolders.h"
#include "screens/GameStart.h"
#include "sound/Sound.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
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
            run.SkipWithError("board page 1 did not paint after the turn");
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

constexpr char Usage[] = R"(usage: varkoth_bench [--startup | --callgrind] [--rounds N] [--turns N]
                     [--counted-turns N] [--fights N] [--games N] [--benchmark_...]
Measures what a player waits for, beside a bare Qt Widgets window.
  --startup          the start-ups alone
  --callgrind        the instructions a square turn runs alone (valgrind)
  --rounds N         paired start-up rounds (31)
  --turns N          square turns on each platform (300)
  --counted-turns N  square turns counted under callgrind (20)
  --fights N         longest fights through the sound player (3)
  --games N          whole games on each platform (3)
  --benchmark_...    Google Benchmark's own options, for its part of the run
  --help             this text
)";

struct Options {
    bool startUpsAlone = false;
    bool countsAlone = false;
    int rounds = 31;
    int games = 3;
    int turns = 300;
    int countedTurns = 20;
    int fights = 3;
    // The program's name and Google Benchmark's own options, for it.
    std::vector<char*> benchmarkArguments;
};

// The options given, or nullopt and what was wrong; a run starts nothing
// before they are all known good.
std::optional<Options> ParseOptions(int argc, char** argv, QString* error, bool* help)
{
    Options options;
    options.benchmarkArguments.push_back(argv[0]);
    const std::pair<const char*, int Options::*> counts[] = {
        { "--rounds", &Options::rounds }, { "--games", &Options::games }, { "--turns", &Options::turns },
        { "--counted-turns", &Options::countedTurns }, { "--fights", &Options::fights },
    };
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            *help = true;
            return std::nullopt;
        }
        if (argument == "--startup") {
            options.startUpsAlone = true;
            continue;
        }
        if (argument == "--callgrind") {
            options.countsAlone = true;
            continue;
        }
        if (argument.startsWith("--benchmark_")) {
            options.benchmarkArguments.push_back(argv[i]);
            continue;
        }
        const auto count = std::find_if(std::begin(counts), std::end(counts), [&](const auto& c) { return argument == c.first; });
        if (count == std::end(counts)) {
            *error = QStringLiteral("unknown option %1").arg(QString::fromLocal8Bit(argument));
            return std::nullopt;
        }
        bool number = false;
        const int value = i + 1 < argc ? QByteArray(argv[i + 1]).toInt(&number) : 0;
        if (!number || value <= 0) {
            *error = QStringLiteral("%1 takes a whole number above 0").arg(QString::fromLatin1(count->first));
            return std::nullopt;
        }
        options.*(count->second) = value;
        ++i;
    }
    if (options.startUpsAlone && options.countsAlone) {
        *error = QStringLiteral("--startup and --callgrind each run one part alone: give one");
        return std::nullopt;
    }
    return options;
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


// ---- instructions, under callgrind -------------------------------------------

// What one run of the probe under callgrind counted: each turn's
// instructions, and those of the threads that have no dump of their own per
// turn, over all the turns.
struct Counted {
    std::vector<double> turns;
    double otherThreads = 0;
    bool Ok() const { return !turns.empty(); }
    double Sum() const { return std::accumulate(turns.begin(), turns.end(), 0.0); }
};

// Reads callgrind's dumps in `folder`: one for each turn, named after the
// stretch, and those of the program's end, which count nothing but other
// threads' share when the threads are dumped apart.
Counted ReadDumps(const QString& folder, bool separateThreads)
{
    std::map<int, double> turns;
    Counted counted;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile dump(file.filePath());
        if (!dump.open(QIODevice::ReadOnly))
            continue;
        int part = 0, thread = 1;
        bool turn = false;
        double total = -1;
        while (!dump.atEnd()) {
            const QByteArray line = dump.readLine().trimmed();
            if (line.startsWith("part: "))
                part = line.mid(6).toInt();
            else if (line.startsWith("thread: "))
                thread = line.mid(8).toInt();
            else if (line.startsWith("desc: Trigger: "))
                turn = line.endsWith("square turn");
            else if (line.startsWith("totals: "))
                total = line.mid(8).trimmed().split(' ').value(0).toDouble();
        }
        if (total < 0)
            continue;
        if (turn)
            turns[part] += total;
        else if (!separateThreads || thread != 1)
            counted.otherThreads += total;
    }
    for (const auto& [part, total] : turns)
        counted.turns.push_back(total);
    return counted;
}

// Runs the probe's turns under callgrind, so that a run counts what the
// last did: the same hash seed each run, and no session bus to look for,
// whose helper would otherwise end at its own pace while the game sets up.
Counted CountTurns(const QString& valgrind, const QString& probe, int turns, const QStringList& environment, bool separateThreads)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QStringList arguments { QStringLiteral("--tool=callgrind"), QStringLiteral("--instr-atstart=no"),
                                  QStringLiteral("--separate-threads=") + QLatin1String(separateThreads ? "yes" : "no"),
                                  QStringLiteral("--callgrind-out-file=") + folder.filePath(QStringLiteral("turns.%p")),
                                  probe, QStringLiteral("counted"), QString::number(turns) };
    const QStringList same { QStringLiteral("QT_HASH_SEED=0"),
                             QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + folder.filePath(QStringLiteral("no-bus")) };
    QStringList seeded;
    for (const QString& entry : environment)
        if (!entry.startsWith(QLatin1String("QT_HASH_SEED=")) && !entry.startsWith(QLatin1String("DBUS_SESSION_BUS_ADDRESS=")))
            seeded << entry;
    seeded << same;
    if (Bench::RunForReport(valgrind, arguments, seeded, 60000 + 20000 * turns).isEmpty())
        return {};
    Counted counted = ReadDumps(folder.path(), separateThreads);
    if (int(counted.turns.size()) != turns) {
        std::fprintf(stderr, "callgrind wrote %zu turns' counts of %d\n", counted.turns.size(), turns);
        return {};
    }
    return counted;
}

QString Millions(const Series& s)
{
    return QStringLiteral("%1 M [%2-%3]").arg(s.Median() / 1e6, 0, 'f', 2).arg(s.Low() / 1e6, 0, 'f', 2).arg(s.High() / 1e6, 0, 'f', 2);
}

QString Span(const Series& s)
{
    const auto [least, most] = std::minmax_element(s.values.begin(), s.values.end());
    return QStringLiteral("%1-%2 M").arg(*least / 1e6, 0, 'f', 2).arg(*most / 1e6, 0, 'f', 2);
}

struct InstructionFigures {
    bool ran = false;
    Series offscreen, onX;
    double otherThreadsOffscreen = 0; // over all the turns of the second run
    bool repeatable = false;
    double apart = 0; // the two runs' totals, as a share of the first's
    QString again;
};

// The turns offscreen twice, the second time with each thread dumped apart,
// and once on the X server with every thread in each turn's dump.
InstructionFigures CountInstructions(const QString& probe, int turns, const Bench::XServer* x)
{
    InstructionFigures figures;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::fprintf(stderr, "no valgrind: the instruction counts are left out (scripts/install-deps)\n");
        return figures;
    }
    std::fprintf(stderr, "%d square turns under callgrind, three times (about a second a turn)...\n", turns);
    const Counted first = CountTurns(valgrind, probe, turns, Offscreen({}), false);
    const Counted second = CountTurns(valgrind, probe, turns, Offscreen({}), true);
    if (!first.Ok() || !second.Ok()) {
        std::fprintf(stderr, "the turns under callgrind failed\n");
        return figures;
    }
    figures.ran = true;
    for (double n : first.turns)
        figures.offscreen.Add(n);
    figures.otherThreadsOffscreen = second.otherThreads;
    // Each turn counted the same again, where the main thread ran it alone;
    // else the same total.
    figures.repeatable = second.otherThreads == 0 ? first.turns == second.turns
                                                  : first.Sum() == second.Sum() + second.otherThreads;
    figures.apart = std::abs(second.Sum() + second.otherThreads - first.Sum()) / first.Sum();
    figures.again = QStringLiteral("%1 M, then %2 M").arg(first.Sum() / 1e6, 0, 'f', 6).arg((second.Sum() + second.otherThreads) / 1e6, 0, 'f', 6);
    if (x && x->Ok()) {
        const Counted onX = CountTurns(valgrind, probe, turns, OnServer(*x, {}), false);
        for (double n : onX.turns)
            figures.onX.Add(n);
    }
    return figures;
}

void InstructionRows(const InstructionFigures& figures, int turns)
{
    if (!figures.ran)
        return;
    std::printf("  instructions a square turn runs under callgrind, click to board page 1 painted, on every thread,\n"
                "  over %d turns on a kingdom of a fixed seed:\n", turns);
    Row("  offscreen", Millions(figures.offscreen),
        QStringLiteral("<= 2 M: %1").arg(QLatin1String(Verdict(figures.offscreen.Median() <= 2e6))));
    Row("    the least and the most", Span(figures.offscreen), QString());
    Row("    counted again, all the turns", figures.again,
        figures.repeatable ? QStringLiteral("the same: repeatable")
                           : QStringLiteral("NOT the same: %1 % apart").arg(figures.apart * 100, 0, 'f', 3));
    Row("    of them on threads but the main one", QStringLiteral("%1").arg(figures.otherThreadsOffscreen, 0, 'f', 0), QString());
    if (!figures.onX.Empty()) {
        Row("  on Xvfb, the frame on the server", Millions(figures.onX), QString());
        Row("    the least and the most", Span(figures.onX), QString());
    }
}
}

int main(int argc, char** argv)
{
    QString error;
    bool help = false;
    std::optional<Options> options = ParseOptions(argc, argv, &error, &help);
    if (help) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (!options) {
        std::fprintf(stderr, "varkoth_bench: %s\n%s", qPrintable(error), Usage);
        return 2;
    }
    // Google Benchmark's options are checked before anything starts too.
    int benchmarkCount = int(options->benchmarkArguments.size());
    options->benchmarkArguments.push_back(nullptr);
    benchmark::Initialize(&benchmarkCount, options->benchmarkArguments.data());
    if (benchmark::ReportUnrecognizedArguments(benchmarkCount, options->benchmarkArguments.data())) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const bool startUpsAlone = options->startUpsAlone;
    const bool countsAlone = options->countsAlone;
    const bool everything = !startUpsAlone && !countsAlone;
    const int rounds = options->rounds;
    const int games = options->games;
    const int turns = options->turns;
    const int countedTurns = options->countedTurns;
    const int fights = options->fights;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    qInstallMessageHandler(QuietHandler);
    // Started as the game starts, in its game folder.
    // The toolkit is given none of the benchmark's options.
    int appArgc = 1;
    const std::unique_ptr<QApplication> app = StartGameApplication(appArgc, argv);
    if (QDir::current() != QDir(GameFolder())) {
        std::fprintf(stderr, "the game folder %s is missing: build the bench preset first\n", qPrintable(GameFolder()));
        return 1;
    }
    const QString loadBefore = LoadAverage();

    if (everything) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    const QString bin = QCoreApplication::applicationDirPath();
    const QString bare = bin + QStringLiteral("/varkoth_bare_window");
    const QString probe = bin + QStringLiteral("/varkoth_game_probe");
    const QString game = bin + QStringLiteral("/varkoth");
    const QString report = QStringLiteral("report");
    const QString start = QStringLiteral("start");

    // ---- start-up offscreen: paired rounds, each program's own first paint.
    StartUps off;
    Series bareHwm;
    if (!countsAlone) {
        std::fprintf(stderr, "start-ups offscreen...\n");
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
    }

    // ---- start-up on Xvfb: the real game binary, the frame on the server.
    Bench::XServer x;
    StartUps onX;
    Series xTurnMs;
    if (!x.Ok())
        std::fprintf(stderr, "no Xvfb: the figures on an X server are left out\n");
    if (x.Ok() && !countsAlone) {
        std::fprintf(stderr, "start-ups on Xvfb...\n");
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
    }
    if (x.Ok() && everything) {
        std::fprintf(stderr, "hand-overs on Xvfb...\n");
        const QString r = Bench::RunForReport(probe, { QStringLiteral("turns"), QString::number(turns) }, OnServer(x, {}));
        for (double ms : List(r, "turn_ms"))
            xTurnMs.Add(ms);
        if (xTurnMs.Empty()) {
            std::fprintf(stderr, "the hand-overs on Xvfb failed\n");
            return 1;
        }
    }

    Series fightMs;
    double mixedWaves = 0, mixedSounds = 0;
    Series offGameHwm, xGameHwm, xBareHwm;
    int squares = 0, screenKinds = 0;
    if (everything) {
        // ---- the longest fight through the real sound player, at the device's pace.
        std::fprintf(stderr, "the longest fight through the sound player, %d times (about 10 s each)...\n", fights);
        const QString fightReport = Bench::RunForReport(probe, { QStringLiteral("fight"), QString::number(fights) },
                                                        Offscreen(WithDevice), 60000 * fights);
        for (double ms : List(fightReport, "fight_ms"))
            fightMs.Add(ms);
        if (fightMs.Empty()) {
            std::fprintf(stderr, "the fights through the sound player failed\n");
            return 1;
        }
        mixedWaves = Field(fightReport, "wave_s");
        mixedSounds = Field(fightReport, "sounds");

        // ---- peak memory over one whole game, the same game every time, with
        // the bare window's own peak as the measure: offscreen and on Xvfb.
        std::fprintf(stderr, "whole games...\n");
        const QString gameSeed = QString::number(GameSeed);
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
    }
    const QString loadAfter = LoadAverage();

    // ---- instructions, which the load does not change: last.
    InstructionFigures counts;
    if (!startUpsAlone) {
        counts = CountInstructions(probe, countedTurns, &x);
        if (countsAlone && !counts.ran)
            return 1;
    }

    // ---- the table.
    std::printf("\nVarkoth benchmarks: %s, %d threads, %s, Qt %s; load average %s before, %s after\n",
                qPrintable(CpuName()), QThread::idealThreadCount(), qPrintable(QSysInfo::prettyProductName()), qVersion(),
                qPrintable(loadBefore), qPrintable(loadAfter));
    if (everything)
        std::printf("medians [25th-75th percentile]; %d paired start-up rounds, %zu + %zu turns, %zu fights through the sound player, %d whole games a platform\n\n",
                    rounds, g_inProcess.turnMs.values.size(), xTurnMs.values.size(), fightMs.values.size(), games);
    else if (startUpsAlone)
        std::printf("medians [25th-75th percentile]; %d paired start-up rounds\n\n", rounds);
    else
        std::printf("\n");
    std::printf("  %-58s %-30s %s\n", "measure", "figure", "goal");
    if (x.Ok() && !countsAlone) {
        Row("start-up to the first frame on Xvfb: bare window", Ms(onX.Bare), QString());
        Row("  the game, with a sound device", Ms(onX.Game), QString());
        Row("  the game / the bare window, per round", Ratio(onX.GameToBare),
            QStringLiteral("<= 1.6x: %1").arg(QLatin1String(Verdict(onX.GameToBare.Median() <= 1.6))));
        Row("  the game with no sound device", Ms(onX.Silent), QString());
        Row("  no device / with one, per round", Ratio(onX.SilentToGame),
            QStringLiteral("no slower: %1").arg(QLatin1String(Verdict(onX.SilentToGame.Median() <= 1.0 || onX.Silent.Median() <= onX.Game.High()))));
    }
    if (!countsAlone) {
        Row("start-up to the first paint offscreen: bare window", Ms(off.Bare), QString());
        Row("  the game, with a sound device", Ms(off.Game), QString());
        Row("  the game / the bare window, per round", Ratio(off.GameToBare), QString());
        Row("  the game with no sound device", Ms(off.Silent), QString());
        Row("  no device / with one, per round", Ratio(off.SilentToGame), QString());
    }
    if (everything) {
        Row("square turn, click to board page 1 painted, offscreen", Ms(g_inProcess.turnMs, 2),
            QStringLiteral("<= 2.5 ms: %1").arg(QLatin1String(Verdict(g_inProcess.turnMs.Median() <= 2.5))));
        if (x.Ok())
            Row("  the same on Xvfb, the frame on the server", Ms(xTurnMs, 2),
                QStringLiteral("<= 5 ms: %1").arg(QLatin1String(Verdict(xTurnMs.Median() <= 5.0))));
    }
    InstructionRows(counts, countedTurns);
    if (!everything)
        return 0;
    const double overheadMs = (fightMs.Median() - g_inProcess.fightDisplayMs.Median() - mixedWaves * 1e3) / std::max(1.0, mixedSounds);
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
