// The game started as its main() starts it, with a clock on the title
// screen's first paint.
//   varkoth_game_probe start   reports the start-up to the title painted;
//   varkoth_game_probe game    then plays one whole game through the real
//                              screens and reports the peak resident memory.
#include "BenchSupport.h"

#include "board/BoardPage.h"
#include "platform/Dice.h"
#include "platform/Form.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "state/GameState.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstring>

namespace {

// The mixer loads and keeps every sound as in the game, but no sound holds
// the thread: a whole game plays in seconds with the memory it really takes.
class UnblockingSound final : public Sound {
public:
    explicit UnblockingSound(Sound& real) : m_real(real) { }
    void Play(const QString& file, SoundMode) override { m_real.Play(file, SoundMode::Async); }

private:
    Sound& m_real;
};

GameContext* g_game = nullptr;
bool g_playWholeGame = false;

void Click(Form* screen, const char* label)
{
    FormLabel* control = screen->Label(QString::fromLatin1(label));
    if (control && control->isEnabled() && control->isVisible())
        Q_EMIT control->clicked();
}

// A plain player: recruits whenever "Recruit" is offered, explores the
// squares in order, fights every combat. Returns the squares explored.
int PlayWholeGame(GameContext& game)
{
    Screens& screens = game.screens;
    GameState& state = game.state;
    for (int step = 0; step < 5000 && !screens.Ended(); ++step) {
        Screen* front = nullptr;
        for (int id = ScreenCount - 1; id >= 0 && !front; --id)
            front = screens.Find(ScreenId(id));
        if (!front)
            break;
        int next = 1;
        while (next <= SquareCount && state.SquareOwned[next] == 1)
            ++next;
        switch (front->Id()) {
        case ScreenId::intro: Click(front, "Label6"); break;
        case ScreenId::entnam:
            front->TextBox(QStringLiteral("Text1"))->setText(QStringLiteral("Aldric of Vaskor"));
            front->PushButton(QStringLiteral("Command1"))->click();
            break;
        case ScreenId::mainbrd1:
        case ScreenId::mainbrd2:
        case ScreenId::mainbrd3: {
            auto* page = static_cast<BoardPage*>(front);
            if (front->Id() == ScreenId::mainbrd1 && front->Label(QStringLiteral("Label41"))->isEnabled()) {
                Click(front, "Label41");
                break;
            }
            if (next > SquareCount)
                return SquareCount;
            const int nextPage = (next - 1) / 20 + 1;
            if (nextPage == page->Page()) {
                Q_EMIT page->SquareImage((next - 1) % 20 + 1)->clicked();
                break;
            }
            // Label43 leads to the lower of the two other pages.
            const int lower = page->Page() == 1 ? 2 : 1;
            Click(front, nextPage == lower ? "Label43" : "Label44");
            break;
        }
        case ScreenId::recru: {
            for (const char* offer : { "Image2", "Image3", "Image4" }) {
                FormImage* image = front->Image(QString::fromLatin1(offer));
                if (image->isEnabled() && image->HasPicture()) {
                    Q_EMIT image->clicked();
                    break;
                }
            }
            if (screens.Find(ScreenId::recru) == front)
                Click(front, "Label12");
            break;
        }
        case ScreenId::camp: Click(front, "Label15"); break;
        case ScreenId::combt:
        case ScreenId::cascom:
        case ScreenId::comdisp: Click(front, "Label13"); break;
        case ScreenId::comres:
        case ScreenId::vict:
        case ScreenId::pded: Click(front, "Label3"); break;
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
    char extra[96];
    std::snprintf(extra, sizeof extra, "squares=%d army=%d ended=%d", explored, g_game->state.ArmySize,
                  int(g_game->screens.Ended()));
    Bench::ReportAndExit(extra);
}

}

int main(int argc, char** argv)
{
    g_playWholeGame = argc > 1 && std::strcmp(argv[1], "game") == 0;

    // The same steps as the game's main().
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Varkoth"));
    app.setQuitOnLastWindowClosed(false);
    if (!Bench::EnterGameFolder())
        qWarning("Game folder not found; using the current folder.");
    FormLook::InstallFonts();

    GameState state;
    ClockDice dice;
    std::unique_ptr<Sound> mixer = CreateMixerSound();
    UnblockingSound unblocking(*mixer);
    Sound& sound = g_playWholeGame ? static_cast<Sound&>(unblocking) : *mixer;
    Screens screens;
    GameContext game { state, dice, sound, screens };
    g_game = &game;
    screens.SetContext(&game);
    // The whole game ends here, not in the event loop.
    screens.SetEnder([] { });
    RegisterGameScreens(screens);
    Bench::OnFirstWindowPaint(TitlePainted);
    screens.Open(ScreenId::intro);
    return app.exec();
}
