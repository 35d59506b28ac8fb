// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/Artwork.h"
#include "state/SoundCues.h"
#include "ui/Screen.h"

#include <array>

// The two ends of the game, victory and defeat: a picture, a title, the
// story and an "OK" that ends the program, each screen with its own places,
// texts and cue.
class EndingScreen : public Screen {
    Q_OBJECT
public:
    // The controls the game reaches, by what they are.
    static constexpr const char* OkButton = "Label3";
    static constexpr const char* OkPlate = "Image3";
    static constexpr const char* StoryLabel = "Label1";
    static constexpr const char* TitleLabel = "Label2";
    static constexpr const char* Picture = "Image1";

    // Where an ending puts its controls, in twips, and what they show.
    struct Layout {
        int OkLeft, OkTop; // the plate lies round it
        QRect Story;
        const char* StoryText;
        const char* StoryFont;
        bool StoryShrinks; // set smaller where it does not fit, never cut
        QRect Title;
        const char* TitleText;
        QRect PictureBox;
        const char* PictureFile;
    };
    // Front to back.
    static constexpr std::array<ControlDesign, 5> Controls(const Layout& layout);

protected:
    EndingScreen(GameContext& game, ScreenId id, const char* caption, std::span<const ControlDesign> controls, SoundCue opening);
    // The screen's cue as it opens, and the end of the program on "OK"; the
    // button's sound is not waited for.
    void PlayOpening();
    void EndGame();

private:
    SoundCue m_opening;
};

constexpr std::array<ControlDesign, 5> EndingScreen::Controls(const Layout& layout)
{
    constexpr Rgb DarkRed { 128, 0, 0 };
    constexpr Rgb DarkBlue { 0, 0, 64 };
    constexpr int OkWidth = 3375, OkHeight = 495, PlateMargin = 240, PlateBelow = 120;
    return { {
        { .Name = OkButton, .Kind = ControlKind::Label, .Left = layout.OkLeft, .Top = layout.OkTop, .Width = OkWidth,
          .Height = OkHeight, .Caption = "OK", .Font = "Times New Roman", .Points = 15.75, .Weight = 700, .Sword = true },
        { .Name = OkPlate, .Kind = ControlKind::Image, .Left = layout.OkLeft - PlateMargin, .Top = layout.OkTop - PlateMargin,
          .Width = OkWidth + 2 * PlateMargin, .Height = OkHeight + PlateMargin + PlateBelow, .Picture = Artwork::ButtonPlate },
        { .Name = StoryLabel, .Kind = ControlKind::Label, .Left = layout.Story.x(), .Top = layout.Story.y(),
          .Width = layout.Story.width(), .Height = layout.Story.height(), .Caption = layout.StoryText, .Back = DarkBlue,
          .Border = true, .Font = layout.StoryFont, .Points = 12, .Weight = 700, .Wrap = true, .Shrink = layout.StoryShrinks },
        { .Name = TitleLabel, .Kind = ControlKind::Label, .Left = layout.Title.x(), .Top = layout.Title.y(),
          .Width = layout.Title.width(), .Height = layout.Title.height(), .Caption = layout.TitleText, .Back = DarkRed,
          .Border = true, .Font = "Times New Roman", .Points = 24, .Weight = 700 },
        { .Name = Picture, .Kind = ControlKind::Image, .Left = layout.PictureBox.x(), .Top = layout.PictureBox.y(),
          .Width = layout.PictureBox.width(), .Height = layout.PictureBox.height(), .Picture = layout.PictureFile,
          .Border = true },
    } };
}
