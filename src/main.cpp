// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Pictures.h"
#include "platform/QuitSignals.h"
#include "platform/WindowSystem.h"
#include "screens/Game.h"
#include "screens/GameStart.h"
#include "screens/intro.h"
#include "sound/DeviceSound.h"
#include "state/Dice.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char** argv)
{
    ShareOneHeap();
    const std::unique_ptr<QApplication> app = StartGameApplication(argc, argv);
    // The title's pictures decode while its screen is built.
    const PicturePrefetch titlePictures(intro::Pictures());

    ClockDice dice;
    std::optional<Game> game;
    // Taken until the sound is gone too: a signal while the game ends
    // changes nothing.
    const QuitSignals quitSignals([&game] {
        if (game)
            game->Screens.EndProgram();
    });
    std::unique_ptr<Sound> sound = CreateDeviceSound();
    game.emplace(dice, *sound);
    game->Begin();
    const int status = app->exec();
    if (WindowSystem::Current().LeavesWindowsToTheEnd()) {
        // The windows go with the connection: closing them one by one could
        // abort the program (see the window system). A save is on disk
        // before the game ends, and the sound device closes with the process.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    game.reset();
    sound.reset();
    if (SoundLeftRunning()) {
        // SDL's threads may be inside SDL and the libraries it brings, which
        // exit() would tear down under them. Nothing of the game's is left
        // to write: a save is on disk before the game ends, and the windows
        // go with the connection to the display.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
