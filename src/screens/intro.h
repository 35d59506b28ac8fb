// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// The title screen: the first screen of every run, emptied and sent behind
// when a new game starts, never closed by the game.
class intro : public Screen {
    Q_OBJECT
public:
    explicit intro(GameContext& game);
    // What the screen decodes as it is built and first painted, and scales.
    static std::vector<PicturePrefetch::Picture> Pictures();

    // The controls the game reaches, by what they are.
    static constexpr const char* StartButton = "Label6"; // "Start a New Game"
    static constexpr const char* LoadButton = "Label1"; // "Load a Saved Game"
    static constexpr const char* LoadMessageLabel = "Label7"; // why a saved game was refused
    static constexpr const char* TitlePicture = "Image1";
    static constexpr const char* StartPlate = "Image2";
    static constexpr const char* LoadPlate = "Image3";
    static constexpr const char* CreditPlate = "Image4";
    static constexpr const char* TitlePlate = "Image5";

    void Load() override { InitTitleScreen(); }
    void InitTitleScreen();
    void StartNewGame();
    void LoadSavedGame();

private:
    // Removes the pictures, hides the labels and empties the caption; the
    // window stays, black and empty, behind every later screen.
    void EmptyTitleScreen();
};
