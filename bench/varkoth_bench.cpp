// The game's benchmarks, side by side with a bare Qt Widgets program built in
// the same tree, in one run:
//   - start-up to the title screen painted (goal: at most 1.3x the bare window);
//   - a square turn's hand-over on board page 1 with every square owned
//     (goal: median under 2 ms offscreen);
//   - a fight of 10 army units against 9 enemy rows, and the length of its
//     synchronous sounds (goal: under 10 s);
//   - peak resident memory over a whole game (goal: at most 1.5x the bare
//     window plus the pictures in use).
// Sound never plays here: the in-process cases record their cues, the
// programs it starts run with SDL's dummy audio driver.
#include "BenchSupport.h"

#include "board/mainbrd1.h"
#include "combat/CombatRules.h"
#include "combat/comdisp.h"
#include "platform/Dice.h"
#include "platform/Form.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "screens/Kingdom.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/GameState.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// ---- figures ---------------------------------------------------------------

double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}
double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }
double Max(const std::vector<double>& values) { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }

struct Figures {
    std::vector<double> turnMs;
    std::vector<int> turnPaints;
    std::vector<double> fightMs;
    std::vector<double> fightSoundS;
};
Figures g_figures;

// A whole game's record, dice and screens in this process, shown offscreen.
struct Game {
    GameState state;
    ClockDice dice;
    RecordingSound sound;
    Screens screens;
    GameContext context { state, dice, sound, screens };

    Game()
    {
        screens.SetContext(&context);
        screens.SetEnder([] { });
        RegisterGameScreens(screens);
    }
    ~Game()
    {
        screens.EndProgram();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Counts the paints of top-level windows, so a figure is known to include
// the painting it claims.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int Count() const { return m_count; }
    int Take() { return std::exchange(m_count, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

double SyncSoundSeconds(const RecordingSound& sound)
{
    static QHash<QString, double> lengths;
    double total = 0;
    for (const RecordingSound::Cue& cue : sound.Cues()) {
        if (cue.mode != SoundMode::Sync)
            continue;
        auto found = lengths.find(cue.file);
        if (found == lengths.end())
            found = lengths.insert(cue.file, Bench::WaveSeconds(cue.file));
        total += *found;
    }
    return total;
}

// ---- in-process cases ----------------------------------------------------------

// Board page 1 closed and built anew by a square turn while all sixty squares
// are owned: twenty pictures shown, sixty squares paid, the page painted and
// the old one destroyed. The turn's rarity sound is only recorded.
void SquareTurnHandOver(benchmark::State& run)
{
    Game game;
    GameState& state = game.state;
    GenerateKingdom(state, game.dice, QStringLiteral("Aldric of Vaskor"));
    int square = 0;
    for (int s = 1; s <= 20 && !square; ++s) {
        const TerrainRow* row = TerrainCatalogue::Find(state.SquareTerrain[s]);
        if (row && row->Class != TerrainClass::Castle && row->Effect == ExploreEffect::None)
            square = s;
    }
    if (!square) {
        run.SkipWithError("no plain square on page 1 in this kingdom");
        return;
    }
    for (int s = 1; s <= SquareCount; ++s)
        state.SquareOwned[s] = 1;
    state.SquareOwned[square] = 0;
    game.screens.Open(ScreenId::mainbrd1);
    QApplication::processEvents();
    PaintCounter paints;

    for (auto _ : run) {
        // The square is explored anew each time, with calm turns to spare so
        // the turn always comes back to page 1.
        state.SquareOwned[square] = 0;
        state.CalmTurns = 1000;
        state.Treasury = 100;
        auto* page = game.screens.Find<mainbrd1>(ScreenId::mainbrd1);
        paints.Take();
        QElapsedTimer timer;
        timer.start();
        page->ExploreSquare(square);
        auto* next = game.screens.Find<mainbrd1>(ScreenId::mainbrd1);
        if (!next || next == page) {
            run.SkipWithError("the turn did not open board page 1 anew");
            return;
        }
        // The new window paints once the window system has shown it, from the
        // event loop, as in the game.
        for (int pass = 0; pass < 100 && paints.Count() == 0; ++pass)
            QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        run.SetIterationTime(seconds);
        g_figures.turnMs.push_back(seconds * 1e3);
        g_figures.turnPaints.push_back(paints.Take());
        game.sound.Clear();
    }
}

// The combat screen's first click with a full army of 10 against 9 enemy
// rows: every roll, bonus and row shown and repainted; the fight's
// synchronous sounds are recorded and their wave lengths summed.
void CombatResolution(benchmark::State& run)
{
    Game game;
    GameState& state = game.state;
    for (int slot = 1; slot <= ArmySlotCount; ++slot) {
        const CreatureRow& row = CreatureTable::Row(slot * 9);
        state.ArmyUnitName[slot] = QString::fromLatin1(row.Name);
        state.ArmyUnitLowPts[slot] = row.LowPts;
        state.ArmyUnitHighPts[slot] = row.HighPts;
    }
    state.ArmySize = ArmySlotCount;
    for (int row = 1; row <= CreatureEntryCount; ++row)
        FillEnemyRow(state, game.dice, row);

    for (auto _ : run) {
        state.CombatFought = 0;
        auto* screen = qobject_cast<comdisp*>(game.screens.Open(ScreenId::comdisp));
        QApplication::processEvents();
        game.sound.Clear();
        QElapsedTimer timer;
        timer.start();
        screen->ResolveCombat();
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        run.SetIterationTime(seconds);
        g_figures.fightMs.push_back(seconds * 1e3);
        g_figures.fightSoundS.push_back(SyncSoundSeconds(game.sound));
        game.screens.Close(ScreenId::comdisp);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

BENCHMARK(SquareTurnHandOver)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(CombatResolution)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// ---- programs started anew ---------------------------------------------------------

struct ChildReport {
    bool ok = false;
    double paintedMs = 0;
    double rssKb = 0;
    QString rest;
};

ChildReport RunChild(const QString& program, const QStringList& arguments, const QString& audioDriver = QString())
{
    QProcess child;
    child.setProgram(program);
    child.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!audioDriver.isEmpty())
        environment.insert(QStringLiteral("SDL_AUDIODRIVER"), audioDriver);
    environment.insert(QStringLiteral("VARKOTH_BENCH_T0"), QString::number(Bench::MonotonicNs()));
    child.setProcessEnvironment(environment);
    child.start();
    ChildReport report;
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), child.readAllStandardError().constData());
        return report;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("painted_ms=(\\S+) rss_kb=(\\S+) ?(.*)")).match(out);
    if (!match.hasMatch())
        return report;
    report.ok = true;
    report.paintedMs = match.captured(1).toDouble();
    report.rssKb = match.captured(2).toDouble();
    report.rest = match.captured(3).trimmed();
    return report;
}

// Decoded bytes of board page 1 with every square owned: twenty terrain
// pictures of the largest size and the four button plates.
double PicturesInUseKb()
{
    qint64 largest = 0;
    for (const TerrainRow& row : TerrainCatalogue::Rows()) {
        const QSize size = QImageReader(QString::fromLatin1(row.PictureFile)).size();
        largest = std::max<qint64>(largest, qint64(size.width()) * size.height() * 4);
    }
    const QSize plate = QImageReader(QString::fromLatin1(Artwork::BoardPlate)).size();
    return double(20 * largest + 4 * qint64(plate.width()) * plate.height() * 4) / 1024.0;
}

QString CpuName()
{
    QFile info(QStringLiteral("/proc/cpuinfo"));
    if (info.open(QIODevice::ReadOnly))
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromLatin1(line.mid(line.indexOf(':') + 1).trimmed());
    return QStringLiteral("unknown processor");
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

}

int main(int argc, char** argv)
{
    const int starts = ArgumentValue(argc, argv, "--starts", 15);
    const int games = ArgumentValue(argc, argv, "--games", 5);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");

    qInstallMessageHandler(QuietHandler);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Varkoth"));
    app.setQuitOnLastWindowClosed(false);
    if (!Bench::EnterGameFolder()) {
        std::fprintf(stderr, "the game folder beside %s is missing: build the bench preset first\n", qPrintable(app.applicationDirPath()));
        return 1;
    }
    FormLook::InstallFonts();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const QString bare = app.applicationDirPath() + QStringLiteral("/varkoth_bare_window");
    const QString probe = app.applicationDirPath() + QStringLiteral("/varkoth_game_probe");
    std::vector<double> bareMs, gameMs, silentMs, bareRss, gameRss, squares;
    // The first starts fill the file cache; they are not counted.
    for (int i = 0; i < 2; ++i) {
        RunChild(bare, {});
        RunChild(probe, { QStringLiteral("start") });
    }
    for (int i = 0; i < starts; ++i) {
        const ChildReport b = RunChild(bare, {});
        const ChildReport g = RunChild(probe, { QStringLiteral("start") });
        // With no audio device the opening music is never loaded.
        const ChildReport silent = RunChild(probe, { QStringLiteral("start") }, QStringLiteral("none"));
        if (!b.ok || !g.ok || !silent.ok) {
            std::fprintf(stderr, "a start-up run failed\n");
            return 1;
        }
        bareMs.push_back(b.paintedMs);
        gameMs.push_back(g.paintedMs);
        silentMs.push_back(silent.paintedMs);
        bareRss.push_back(b.rssKb);
    }
    QStringList gameNotes;
    for (int i = 0; i < games; ++i) {
        const ChildReport g = RunChild(probe, { QStringLiteral("game") });
        if (!g.ok || !g.rest.contains(QStringLiteral("ended=1"))) {
            std::fprintf(stderr, "a whole game did not play to its end: %s\n", qPrintable(g.rest));
            return 1;
        }
        gameRss.push_back(g.rssKb);
        squares.push_back(QRegularExpression(QStringLiteral("squares=(\\d+)")).match(g.rest).captured(1).toDouble());
    }

    const double picturesKb = PicturesInUseKb();
    const double startRatio = Median(gameMs) / Median(bareMs);
    const double memoryRatio = Median(gameRss) / Median(bareRss);
    const double memoryGoalKb = 1.5 * Median(bareRss) + picturesKb;
    const double turnMedian = Median(g_figures.turnMs);
    std::vector<double> paints(g_figures.turnPaints.begin(), g_figures.turnPaints.end());
    const double soundMedian = Median(g_figures.fightSoundS);
    const double soundMax = Max(g_figures.fightSoundS);
    // The longest fight possible: two attack sounds for each of 19 rows, all
    // of the longest, and a bonus sound on each side.
    double longestAttack = 0;
    for (size_t i = 1; i < SoundCues::AttackSounds.size(); ++i)
        longestAttack = std::max(longestAttack, Bench::WaveSeconds(QString::fromLatin1(SoundCues::AttackSounds[i])));
    const double soundBound = 2 * (ArmySlotCount + CreatureEntryCount) * longestAttack
        + 2 * Bench::WaveSeconds(QString::fromLatin1(SoundCues::CommonFound));
    const auto verdict = [](bool met) { return met ? "met" : "MISSED"; };

    std::printf("\nVarkoth benchmarks: %s, %d threads, %s, Qt %s, platform %s\n", qPrintable(CpuName()),
                QThread::idealThreadCount(), qPrintable(QSysInfo::prettyProductName()), qVersion(),
                qPrintable(QGuiApplication::platformName()));
    std::printf("%-44s %12s %12s %8s   %s\n", "measure", "game", "bare window", "ratio", "goal");
    std::printf("%-44s %9.1f ms %9.1f ms %7.2fx   <= 1.30x: %s\n", "start-up to the title painted, median",
                Median(gameMs), Median(bareMs), startRatio, verdict(startRatio <= 1.3));
    std::printf("%-44s %9.1f ms %12s %7.2fx   (the opening music unloaded)\n", "  the same with no audio device",
                Median(silentMs), "", Median(silentMs) / Median(bareMs));
    std::printf("%-44s %9.3f ms %12s %8s   < 2 ms: %s\n", "square turn hand-over, all owned, median", turnMedian, "", "",
                verdict(turnMedian < 2.0));
    std::printf("%-44s %9.3f ms %12s %8s   (%.1f window paints each)\n", "  95th percentile", Quantile(g_figures.turnMs, 0.95),
                "", "", Median(paints));
    std::printf("%-44s %9.3f ms %12s %8s   sounds excluded\n", "fight of 10 against 9 rows, median", Median(g_figures.fightMs),
                "", "");
    std::printf("%-44s %10.2f s %12s %8s   < 10 s: %s (median)\n", "  its synchronous sounds, median", soundMedian, "", "",
                verdict(soundMedian < 10.0));
    std::printf("%-44s %10.2f s %12s %8s   < 10 s: %s (every fight)\n", "  its synchronous sounds, longest of the runs",
                soundMax, "", "", verdict(soundMax < 10.0));
    std::printf("%-44s %10.2f s %12s %8s   < 10 s: %s (38 attack sounds of %.2f s)\n", "  its synchronous sounds, longest possible",
                soundBound, "", "", verdict(soundBound < 10.0), longestAttack);
    std::printf("%-44s %9.1f MB %9.1f MB %7.2fx   <= 1.5x + %.1f MB pictures = %.1f MB: %s\n",
                "peak resident memory over a whole game", Median(gameRss) / 1024, Median(bareRss) / 1024, memoryRatio,
                picturesKb / 1024, memoryGoalKb / 1024, verdict(Median(gameRss) <= memoryGoalKb));
    std::printf("%-44s %9.1f MB %12s %8s   (games of up to %.0f squares)\n", "  the most of the games", Max(gameRss) / 1024, "",
                "", Max(squares));
    std::printf("(%d start-ups each; %zu turns; %zu fights; %d whole games, %.0f squares explored on median)\n", starts,
                g_figures.turnMs.size(), g_figures.fightMs.size(), games, Median(squares));
    return 0;
}
