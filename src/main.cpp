// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameStart.h"
#include "platform/QuitSignals.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "state/GameState.h"
#include "state/Dice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::unique_ptr<QApplication> app = StartGameApplication(argc, argv);

    GameState state;
    ClockDice dice;
    Screens screens;
    const QuitSignals quitSignals([&screens] { screens.EndProgram(); });
    std::unique_ptr<Sound> sound = CreateDeviceSound();
    GameContext game { state, dice, *sound, screens };
    screens.SetContext(&game);
    RegisterGameScreens(screens);
    screens.Open(ScreenId::intro);
    return app->exec();
}
