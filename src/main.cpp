#include "platform/Dice.h"
#include "platform/DisplayGuard.h"
#include "platform/Form.h"
#include "platform/QuitSignals.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "state/GameState.h"

#include <QApplication>
#include <QDir>

namespace {
// The game reads its pictures and sounds by bare name, so it runs in its
// data folder, which lies beside the executable's folder in the build tree
// and once installed alike. The player's files live elsewhere.
void EnterGameFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QStringLiteral(VARKOTH_DATA_RELATIVE));
    if (!folder.exists() || !QDir::setCurrent(folder.absolutePath()))
        qWarning("Game folder %s not found; using the current folder.", qPrintable(folder.absolutePath()));
}
}

int main(int argc, char** argv)
{
    FormLook::PrepareWindowSystem();
    DisplayGuard displayGuard;
    QApplication app(argc, argv);
    displayGuard.Release();
    // Names the player's folder: $XDG_DATA_HOME/varkoth.
    app.setApplicationName(QStringLiteral("varkoth"));
    app.setDesktopFileName(QStringLiteral("varkoth"));
    // The screen manager decides when the game ends.
    app.setQuitOnLastWindowClosed(false);
    EnterGameFolder();
    FormLook::InstallFonts();

    GameState state;
    ClockDice dice;
    Screens screens;
    const QuitSignals quitSignals([&screens] { screens.EndProgram(); });
    std::unique_ptr<Sound> sound = CreateMixerSound();
    GameContext game { state, dice, *sound, screens };
    screens.SetContext(&game);
    RegisterGameScreens(screens);
    screens.Open(ScreenId::intro);
    return app.exec();
}
