// SPDX-License-Identifier: GPL-3.0-or-later
// The game in a process of its own, for what only a fresh process shows:
//   varkoth_game_probe start     the game started as its main() starts it;
//                                reports the title screen's first paint;
//   varkoth_game_probe game S    then plays one whole game through the real
//                                screens, the same for the same seed S, and
//                                reports the peak memory;
//   varkoth_game_probe turns N   N square turns' hand-overs on this
//                                platform (offscreen or a real X server);
//   varkoth_game_probe counted N the same on a kingdom of a fixed seed, each
//                                turn a stretch of its own under callgrind
//                                (see varkoth_bench --callgrind);
//   varkoth_game_probe fight N   N of the longest fight through the real
//                                sound player, on whatever SDL_AUDIODRIVER says.
#include "BenchSupport.h"
#include "Scenarios.h"
#include "support/SeededDice.h"

#include "board/mainbrd1.h"
#include "combat/EnemyRows.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/pded.h"
#include "combat/vict.h"
#include "forms/Fonts.h"
#include "forms/Form.h"
#include "forms/Pictures.h"
#include "platform/GameFolders.h"
#include "recruit/recru.h"
#include "screens/GameStart.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "sound/DeviceSound.h"
#include "state/Dice.h"
#include "state/GameState.h"
#include "state/SoundCues.h"
#include "ui/Screens.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The sound player loads and keeps every sound as in the game, but no sound holds
// the thread: a whole game plays in seconds with the memory it really takes.
class UnblockingSound final : public Sound {
public:
    explicit UnblockingSound(Sound& real) : m_real(real) { }
    void Play(SoundCue cue, SoundMode) override { m_real.Play(cue, SoundMode::Async); }

private:
    Sound& m_real;
};

GameContext* g_game = nullptr;
bool g_playWholeGame = false;
unsigned g_screensSeen = 0;

void Click(Form* screen, const char* label)
{
    FormLabel* control = screen->Label(QString::fromLatin1(label));
    if (control && control->isEnabled() && control->isVisible())
        Q_EMIT control->clicked();
}

// A plain player: looks into the camp once, recruits whenever "Recruit" is
// offered, explores the squares in order, fights every combat. Returns the
// squares explored.
int PlayWholeGame(GameContext& game)
{
    Screens& screens = game.Screens;
    GameState& state = game.State;
    for (int step = 0; step < 5000 && !screens.Ended(); ++step) {
        Screen* front = nullptr;
        for (int id = ScreenCount - 1; id >= 0 && !front; --id)
            front = screens.Find(ScreenId(id));
        if (!front)
            break;
        int next = 1;
        while (next <= SquareCount && state.SquareOwned[next] == 1)
            ++next;
        g_screensSeen |= 1u << int(front->Id());
        switch (front->Id()) {
        case ScreenId::intro: Click(front, intro::StartButton); break;
        case ScreenId::entnam:
            front->TextBox(entnam::NameBox)->setText(QStringLiteral("Aldric of Vaskor"));
            front->PushButton(entnam::OkButton)->click();
            break;
        case ScreenId::mainbrd1:
        case ScreenId::mainbrd2:
        case ScreenId::mainbrd3: {
            auto* page = static_cast<BoardPage*>(front);
            if (front->Id() == ScreenId::mainbrd1 && !(g_screensSeen & (1u << int(ScreenId::camp)))) {
                Click(front, mainbrd1::CampButton);
                break;
            }
            if (front->Id() == ScreenId::mainbrd1 && front->Label(mainbrd1::RecruitButton)->isEnabled()) {
                Click(front, mainbrd1::RecruitButton);
                break;
            }
            if (next > SquareCount)
                return SquareCount;
            const int nextPage = (next - 1) / 20 + 1;
            if (nextPage == page->Page()) {
                Q_EMIT page->SquareImage((next - 1) % 20 + 1)->clicked();
                break;
            }
            const int lower = page->Page() == 1 ? 2 : 1;
            Click(front, nextPage == lower ? BoardPage::LowerPageButton : BoardPage::UpperPageButton);
            break;
        }
        case ScreenId::recru: {
            for (const char* offer : { recru::OfferPictures[1], recru::OfferPictures[2], recru::OfferPictures[3] }) {
                FormImage* image = front->Image(offer);
                if (image->isEnabled() && image->HasPicture()) {
                    Q_EMIT image->clicked();
                    break;
                }
            }
            if (screens.Find(ScreenId::recru) == front)
                Click(front, recru::ExitButton);
            break;
        }
        case ScreenId::camp: Click(front, camp::ReturnButton); break;
        case ScreenId::combt:
        case ScreenId::cascom: Click(front, Presentation::StartButton); break;
        case ScreenId::comdisp: Click(front, comdisp::FightButton); break;
        case ScreenId::comres: Click(front, comres::OkButton); break;
        case ScreenId::vict: Click(front, vict::OkButton); break;
        case ScreenId::pded: Click(front, pded::OkButton); break;
        }
        // Paint the new screen and destroy the old one, as the event loop does.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    int explored = 0;
    for (int square = 1; square <= SquareCount; ++square)
        explored += state.SquareOwned[square] == 1;
    return explored;
}

void TitlePainted()
{
    if (!g_playWholeGame)
        Bench::ReportAndExit();
    const int explored = PlayWholeGame(*g_game);
    int kinds = 0;
    for (int id = 0; id < ScreenCount; ++id)
        kinds += (g_screensSeen >> id) & 1;
    char extra[128];
    std::snprintf(extra, sizeof extra, "squares=%d army=%d screens=%d ended=%d", explored, g_game->State.ArmySize, kinds,
                  int(g_game->Screens.Ended()));
    Bench::ReportAndExit(extra);
}

// The offscreen platform cannot stack windows; saying so on every hand-over
// would bury the figures.
void QuietHandler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")) || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Turns(int count, Dice& dice)
{
    RecordingSound sound;
    GameWiring game(dice, sound);
    Bench::HandOver handOver(game);
    std::printf("turn_ms=");
    for (int i = 0; i < count; ++i) {
        const double ms = handOver.Turn();
        if (ms < 0) {
            std::fprintf(stderr, "board page 1 did not paint after a turn\n");
            return 1;
        }
        std::printf("%s%.3f", i ? "," : "", ms);
        sound.Clear();
    }
    std::printf("\n");
    return 0;
}

int Fights(int count)
{
    // A synchronous cue that may wait for the device as long as it takes, so
    // the fights start on an open one.
    std::unique_ptr<Sound> device = CreateDeviceSound(SoundModuleFile(), std::chrono::seconds(60));
    device->Play(SoundCue::SmallButton, SoundMode::Sync);
    Bench::CountingSound counting(*device);
    Bench::LongestFightDice dice;
    GameWiring game(dice, counting);
    Bench::SetUpFullFight(game.State);
    std::printf("fight_ms=");
    double seconds = 0;
    int sounds = 0;
    for (int i = 0; i < count; ++i) {
        counting.Clear();
        const double ms = Bench::FightOnce(game);
        if (ms < 0)
            return 1;
        std::printf("%s%.1f", i ? "," : "", ms);
        seconds = counting.SyncSeconds();
        sounds = counting.SyncCount();
    }
    std::printf(" wave_s=%.3f sounds=%d\n", seconds, sounds);
    return 0;
}

}

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "start";
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    g_playWholeGame = std::strcmp(mode, "game") == 0;
    qInstallMessageHandler(QuietHandler);

    // The same start as the game's main(). The turns counted under callgrind
    // keep a heap for each thread: with one for all, the threads' own
    // allocations come between the turn's at their own pace, and the count
    // differs from one run to the next by a few hundredths of a percent. Nor
    // does a thread of the start-up's pool end while they are counted: one
    // left idle ends 30 s on, now and then within a turn, which then counts
    // its ending.
    if (std::strcmp(mode, "counted") == 0)
        QThreadPool::globalInstance()->setExpiryTimeout(-1);
    else
        ShareOneHeap();
    const std::unique_ptr<QApplication> app = StartGameApplication(argc, argv);

    if (std::strcmp(mode, "turns") == 0) {
        ClockDice clock;
        return Turns(count, clock);
    }
    if (std::strcmp(mode, "counted") == 0) {
        // The same kingdom, the same draws and the same start every run:
        // the same count.
        Fonts::AwaitFaceList();
        SeededDice seeded { 1 };
        return Turns(count, seeded);
    }
    if (std::strcmp(mode, "fight") == 0)
        return Fights(count);

    // The title's pictures, as main() decodes them.
    const PicturePrefetch titlePictures(intro::Pictures());
    ClockDice clock;
    SeededDice seeded { uint32_t(count) };
    Dice& dice = g_playWholeGame ? static_cast<Dice&>(seeded) : clock;
    std::unique_ptr<Sound> device = CreateDeviceSound();
    UnblockingSound unblocking(*device);
    Sound& sound = g_playWholeGame ? static_cast<Sound&>(unblocking) : *device;
    // The whole game ends here, not in the event loop.
    GameWiring game(dice, sound);
    g_game = &game.Context;
    Bench::OnFirstWindowPaint(TitlePainted);
    game.Screens.Open(ScreenId::intro);
    return app->exec();
}
