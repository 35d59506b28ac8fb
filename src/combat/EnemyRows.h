// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combat/CombatRules.h"
#include "forms/Form.h"
#include "state/Artwork.h"

#include <array>

// The controls of the two enemy presentations that the game reaches, by what
// they are.
namespace Presentation {
inline constexpr const char* StartButton = "Label13"; // "Start Combat"
inline constexpr const char* TitleLabel = "Label1";
inline constexpr const char* BattlePicture = "Image2";
// The labels that show enemy rows 1-9, top to bottom; entry 0 is unused.
inline constexpr std::array<const char*, 10> RowLabels = {
    nullptr, "Label4", "Label5", "Label6", "Label2", "Label7", "Label8", "Label11", "Label9", "Label10",
};
}

// Shows each fielded row's creature by name alone; absent rows stay hidden.
void ShowFieldedRows(Form& form, const GameState& state, const FieldedRows& fielded);

// The design both enemy presentations share: the battle picture, the title,
// nine rows and "Start Combat". They differ in the title and in the rows
// shown from the start (the rows that are always fielded).
struct PresentationLook {
    const char* Title;
    int TitleLeft;
    int TitleWidth;
    bool RowShown[10]; // by the row's label: entry 1-9 as Presentation::RowLabels
};

constexpr std::array<ControlDesign, 14> PresentationControls(const PresentationLook& look)
{
    constexpr Rgb Blue { 0, 0, 255 };
    constexpr Rgb DarkBlue { 0, 0, 64 };
    constexpr Rgb DarkRed { 128, 0, 0 };
    auto row = [&](int k, int top) {
        return ControlDesign { .Name = Presentation::RowLabels[size_t(k)], .Kind = ControlKind::Label, .Left = 7200,
            .Top = top, .Width = 3375, .Height = 375, .Back = DarkRed, .Border = true, .Font = "Times New Roman",
            .Points = 12, .Weight = 700, .Visible = look.RowShown[k] };
    };
    return { {
        { .Name = Presentation::StartButton, .Kind = ControlKind::Label, .Left = 7200, .Top = 7080, .Width = 3375, .Height = 615,
          .Caption = "Start Combat", .Font = "Times New Roman", .Points = 24, .Weight = 700, .Sword = true },
        { .Name = "Image3", .Kind = ControlKind::Image, .Left = 7080, .Top = 6840, .Width = 3615, .Height = 1095,
          .Picture = Artwork::ButtonPlate },
        row(9, 6120), row(8, 5640), row(7, 5040), row(6, 4560), row(5, 4080),
        row(4, 3480), row(3, 3000), row(2, 2520), row(1, 2040),
        { .Name = "Label3", .Kind = ControlKind::Label, .Left = 7200, .Top = 1320, .Width = 3375, .Height = 375,
          .Caption = "Enemies Appearing:", .Back = DarkBlue, .Border = true, .Font = "Arial", .Points = 11.25, .Weight = 700 },
        { .Name = Presentation::TitleLabel, .Kind = ControlKind::Label, .Left = look.TitleLeft, .Top = 480, .Width = look.TitleWidth,
          .Height = 615, .Caption = look.Title, .Back = Blue, .Border = true, .Font = "Times New Roman", .Points = 24,
          .Weight = 700 },
        { .Name = Presentation::BattlePicture, .Kind = ControlKind::Image, .Left = 0, .Top = 0, .Width = 5460, .Height = 9045,
          .Picture = Artwork::BattlePicture, .Border = true },
    } };
}
