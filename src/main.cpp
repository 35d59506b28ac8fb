// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameStart.h"
#include "platform/PicturePrefetch.h"
#include "platform/QuitSignals.h"
#include "platform/Sound.h"
#include "screens/Game.h"
#include "screens/intro.h"
#include "state/Dice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> app = StartGameApplication(argc, argv);
    // The title's pictures decode while its screen is built.
    const PicturePrefetch titlePictures(intro::Pictures());

    ClockDice dice;
    const std::unique_ptr<Sound> sound = CreateDeviceSound();
    Game game(dice, *sound);
    const QuitSignals quitSignals([&game] { game.Screens.EndProgram(); });
    game.Begin();
    return app->exec();
}
