#pragma once

#include "platform/Screens.h"

// The title screen: the first screen of every run, emptied and sent behind
// when a new game starts, never closed by the game.
class intro : public Screen {
    Q_OBJECT
public:
    explicit intro(GameContext& game);

    void Load() override { InitTitleScreen(); }
    void InitTitleScreen();
    void StartNewGame();
    void LoadSavedGame();

private:
    // Removes the pictures, hides the labels and empties the caption; the
    // window stays, black and empty, behind every later screen.
    void EmptyTitleScreen();
};
