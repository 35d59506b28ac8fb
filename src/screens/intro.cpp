#include "screens/intro.h"

#include "platform/Sound.h"
#include "screens/Marker.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/Artwork.h"
#include "state/SoundCues.h"

namespace {
constexpr Rgb DarkRed { 64, 0, 0 };

constexpr ControlDesign Controls[] = {
    { .name = "Label3", .left = 6480, .top = 1320, .width = 4575, .height = 735, .caption = "Varkoth",
      .fore = Colors::Black, .font = "Tahoma", .points = 26.25, .weight = 700 },
    { .name = "Image5", .kind = ControlKind::Image, .left = 6120, .top = 1200, .width = 5220, .height = 900,
      .picture = Artwork::TitlePlate },
    { .name = "Label2", .left = 6600, .top = 6000, .width = 4455, .height = 375, .caption = "Produced by Zendrake Creations",
      .fore = Colors::Black, .font = "Century Gothic", .points = 12, .weight = 600 },
    { .name = "Image4", .kind = ControlKind::Image, .left = 6240, .top = 5880, .width = 5100, .height = 585,
      .picture = Artwork::CreditPlate },
    // Why a saved game was refused: up to three lines, in the whole gap
    // between the button plate and the credit plate.
    { .name = "Label7", .left = 6000, .top = 5160, .width = 5505, .height = 705, .fore = Colors::Yellow,
      .font = "Tahoma", .points = 9, .weight = 700, .visible = false, .wrap = true },
    { .name = "Label1", .left = 6240, .top = 4320, .width = 5055, .height = 495, .caption = "Load a Saved Game",
      .font = "Times New Roman", .points = 21.75, .weight = 700, .sword = true },
    { .name = "Image3", .kind = ControlKind::Image, .left = 6000, .top = 3960, .width = 5505, .height = 1185,
      .picture = Artwork::ButtonPlate },
    { .name = "Label6", .left = 6240, .top = 3000, .width = 5055, .height = 495, .caption = "Start a New Game",
      .font = "Times New Roman", .points = 21.75, .weight = 700, .sword = true },
    { .name = "Image2", .kind = ControlKind::Image, .left = 6000, .top = 2640, .width = 5475, .height = 1185,
      .picture = Artwork::ButtonPlate },
    { .name = "Label5", .left = 7320, .top = 8160, .width = 2775, .height = 255, .caption = "Version 0.95",
      .back = DarkRed, .border = true, .font = "Sans Serif", .points = 8.25 },
    { .name = "Image1", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 5895, .height = 8775,
      .picture = Artwork::TitlePicture, .border = true },
};
}

intro::intro(GameContext& game)
    : Screen(game, ScreenId::intro, FormDesign { .caption = "Varkoth", .width = 11610, .height = 8625 }, Controls)
{
    connect(Label("Label6"), &FormLabel::clicked, this, &intro::StartNewGame);
    connect(Label("Label1"), &FormLabel::clicked, this, &intro::LoadSavedGame);
}

void intro::InitTitleScreen()
{
    m_game.sound.Play(SoundCues::OpeningMusic, SoundMode::Async);
    if (!SavedGameMarked(PlayerFiles::Marker()))
        Label("Label1")->setEnabled(false);
}

void intro::EmptyTitleScreen()
{
    for (const char* image : { "Image1", "Image2", "Image3", "Image4", "Image5" })
        Image(QString::fromLatin1(image))->ClearPicture();
    for (const char* label : { "Label1", "Label2", "Label3", "Label5", "Label6", "Label7" })
        Label(QString::fromLatin1(label))->hide();
    SetCaption(QString());
}

void intro::StartNewGame()
{
    m_game.sound.Play(SoundCues::Scroll, SoundMode::Async);
    EmptyTitleScreen();
    m_game.screens.Open(ScreenId::entnam);
    m_game.screens.SendToBack(this);
}

void intro::LoadSavedGame()
{
    // Nothing is applied unless the whole saved game passed its checks.
    LoadResult loaded = LoadGame();
    if (!loaded.state) {
        FormLabel* message = Label("Label7");
        message->setText(loaded.error);
        message->show();
        return;
    }
    m_game.sound.Play(SoundCues::Scroll, SoundMode::Async);
    EmptyTitleScreen();
    m_game.state = *loaded.state;
    m_game.screens.Open(ScreenId::mainbrd1);
    m_game.screens.SendToBack(this);
}
