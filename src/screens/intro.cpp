// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/intro.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/SoundCues.h"

namespace {
// The title screen is built from a fixed table of labels and picture plates, and its two button
// labels start or load a game. On load it plays the opening music and disables the load button
// unless a saved game is marked. Starting and loading both open the next screen before emptying
// this window and sending it behind. A refused save instead leaves the title up and shows the
// reason.
constexpr Rgb DarkRed { 64, 0, 0 };

constexpr ControlDesign Controls[] = {
    { .Name = "Label3", .Left = 6480, .Top = 1320, .Width = 4575, .Height = 735, .Caption = "Varkoth",
      .Fore = Colors::Black, .Font = "Tahoma", .Points = 26.25, .Weight = 700 },
    { .Name = intro::TitlePlate, .Kind = ControlKind::Image, .Left = 6120, .Top = 1200, .Width = 5220, .Height = 900,
      .Picture = Artwork::TitlePlate },
    { .Name = "Label2", .Left = 6600, .Top = 6000, .Width = 4455, .Height = 375, .Caption = "Produced by Zendrake Creations",
      .Fore = Colors::Black, .Font = "Century Gothic", .Points = 12, .Weight = 600 },
    { .Name = intro::CreditPlate, .Kind = ControlKind::Image, .Left = 6240, .Top = 5880, .Width = 5100, .Height = 585,
      .Picture = Artwork::CreditPlate },
    // Why a saved game was refused: up to three lines, in the whole gap
    // between the button plate and the credit plate.
    { .Name = intro::LoadMessageLabel, .Left = 6000, .Top = 5160, .Width = 5505, .Height = 705, .Fore = Colors::Yellow,
      .Font = "Tahoma", .Points = 9, .Weight = 700, .Visible = false, .Wrap = true },
    { .Name = intro::LoadButton, .Left = 6240, .Top = 4320, .Width = 5055, .Height = 495, .Caption = "Load a Saved Game",
      .Font = "Times New Roman", .Points = 21.75, .Weight = 700, .Sword = true },
    { .Name = intro::LoadPlate, .Kind = ControlKind::Image, .Left = 6000, .Top = 3960, .Width = 5505, .Height = 1185,
      .Picture = Artwork::ButtonPlate },
    { .Name = intro::StartButton, .Left = 6240, .Top = 3000, .Width = 5055, .Height = 495, .Caption = "Start a New Game",
      .Font = "Times New Roman", .Points = 21.75, .Weight = 700, .Sword = true },
    { .Name = intro::StartPlate, .Kind = ControlKind::Image, .Left = 6000, .Top = 2640, .Width = 5475, .Height = 1185,
      .Picture = Artwork::ButtonPlate },
    { .Name = "Label5", .Left = 7320, .Top = 8160, .Width = 2775, .Height = 255, .Caption = "Version 0.95",
      .Back = DarkRed, .Border = true, .Font = "Sans Serif", .Points = 8.25 },
    { .Name = intro::TitlePicture, .Kind = ControlKind::Image, .Left = 0, .Top = 0, .Width = 5895, .Height = 8775,
      .Picture = Artwork::TitlePicture, .Border = true },
};

// Kept as a named constant so that the static Pictures can read the same design the constructor
// builds from.
constexpr FormDesign Design { .Caption = "Varkoth", .Width = 11610, .Height = 8625 };
}

intro::intro(GameContext& game) : Screen(game, ScreenId::intro, Design, Controls)
{
    connect(Label(StartButton), &FormLabel::clicked, this, &intro::StartNewGame);
    connect(Label(LoadButton), &FormLabel::clicked, this, &intro::LoadSavedGame);
}

std::vector<PicturePrefetch::Picture> intro::Pictures()
{
    // Needs no built screen, only the design and the control table, so the pictures can be
    // gathered before any intro exists.
    return DesignPictures(Design, Controls);
}

void intro::InitTitleScreen()
{
    m_game.Sound.Play(SoundCue::OpeningMusic, SoundMode::Async);
    // The button is left enabled when a saved game is marked; otherwise it is disabled here.
    if (!SavedGameMarked())
        Label(LoadButton)->setEnabled(false);
}

void intro::EmptyTitleScreen()
{
    for (FormImage* image : findChildren<FormImage*>())
        image->ClearPicture();
    for (FormLabel* label : findChildren<FormLabel*>())
        label->hide();
    SetCaption(QString());
}

void intro::StartNewGame()
{
    m_game.Sound.Play(SoundCue::Scroll, SoundMode::Async);
    // The title empties behind the game's window, once that is over it.
    m_game.Screens.Open(ScreenId::entnam);
    EmptyTitleScreen();
    m_game.Screens.SendToBack(this);
}

void intro::LoadSavedGame()
{
    // Nothing is applied unless the whole saved game passed its checks.
    LoadResult loaded = LoadGame();
    if (!loaded.State) {
        // A refusal changes nothing in m_game.State and opens no screen. The label is hidden in
        // the design and shows the error here. It stays shown if a later try succeeds, until
        // EmptyTitleScreen hides every label.
        FormLabel* message = Label(LoadMessageLabel);
        message->setText(loaded.Error);
        message->show();
        return;
    }
    // The scroll sound is played only on success, so a refused load is silent.
    m_game.Sound.Play(SoundCue::Scroll, SoundMode::Async);
    // The loaded state is copied in before mainbrd1 opens, so it is already in place when the
    // board's screen is opened.
    m_game.State = *loaded.State;
    m_game.Screens.Open(ScreenId::mainbrd1);
    EmptyTitleScreen();
    m_game.Screens.SendToBack(this);
}
