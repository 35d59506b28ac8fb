#include "platform/Dice.h"
#include "platform/Form.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "state/GameState.h"

#include <QApplication>
#include <QDir>

namespace {
// The game reads and writes its files by bare name, so it runs in its data
// folder, which lies beside the executable's folder in the build tree and
// once installed alike.
void EnterGameFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + QStringLiteral(VARKOTH_DATA_RELATIVE));
    if (!folder.exists() || !QDir::setCurrent(folder.absolutePath()))
        qWarning("Game folder %s not found; using the current folder.", qPrintable(folder.absolutePath()));
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Varkoth"));
    // The screen manager decides when the game ends.
    app.setQuitOnLastWindowClosed(false);
    EnterGameFolder();
    FormLook::InstallFonts();

    GameState state;
    ClockDice dice;
    std::unique_ptr<Sound> sound = CreateMixerSound();
    Screens screens;
    GameContext game { state, dice, *sound, screens };
    screens.SetContext(&game);
    RegisterGameScreens(screens);
    screens.Open(ScreenId::intro);
    return app.exec();
}
