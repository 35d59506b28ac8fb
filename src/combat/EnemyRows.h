#pragma once

#include "combat/CombatRules.h"
#include "platform/Form.h"
#include "state/Artwork.h"

#include <array>

// The labels that show enemy rows 1-9, top to bottom, on the two enemy
// presentations; entry 0 is unused.
inline constexpr std::array<const char*, 10> PresentationRowLabels = {
    nullptr, "Label4", "Label5", "Label6", "Label2", "Label7", "Label8", "Label11", "Label9", "Label10",
};

// Shows each fielded row's creature by name alone; absent rows stay hidden.
void ShowFieldedRows(Form& form, const GameState& state, const FieldedRows& fielded);

// The design both enemy presentations share: the battle picture, the title,
// nine rows and "Start Combat". They differ in the title and in the rows
// shown from the start (the rows that are always fielded).
struct PresentationLook {
    const char* title;
    int titleLeft;
    int titleWidth;
    bool rowShown[10]; // by the row's label: entry 1-9 as PresentationRowLabels
};

constexpr std::array<ControlDesign, 14> PresentationControls(const PresentationLook& look)
{
    constexpr Rgb Blue { 0, 0, 255 };
    constexpr Rgb DarkBlue { 0, 0, 64 };
    constexpr Rgb DarkRed { 128, 0, 0 };
    auto row = [&](int k, int top) {
        return ControlDesign { .name = PresentationRowLabels[size_t(k)], .kind = ControlKind::Label, .left = 7200,
            .top = top, .width = 3375, .height = 375, .back = DarkRed, .border = true, .font = "Times New Roman",
            .points = 12, .weight = 700, .visible = look.rowShown[k] };
    };
    return { {
        { .name = "Label13", .kind = ControlKind::Label, .left = 7200, .top = 7080, .width = 3375, .height = 615,
          .caption = "Start Combat", .font = "Times New Roman", .points = 24, .weight = 700, .sword = true },
        { .name = "Image3", .kind = ControlKind::Image, .left = 7080, .top = 6840, .width = 3615, .height = 1095,
          .picture = Artwork::ButtonPlate },
        row(9, 6120), row(8, 5640), row(7, 5040), row(6, 4560), row(5, 4080),
        row(4, 3480), row(3, 3000), row(2, 2520), row(1, 2040),
        { .name = "Label3", .kind = ControlKind::Label, .left = 7200, .top = 1320, .width = 3375, .height = 375,
          .caption = "Enemies Appearing:", .back = DarkBlue, .border = true, .font = "Arial", .points = 11.25, .weight = 700 },
        { .name = "Label1", .kind = ControlKind::Label, .left = look.titleLeft, .top = 480, .width = look.titleWidth,
          .height = 615, .caption = look.title, .back = Blue, .border = true, .font = "Times New Roman", .points = 24,
          .weight = 700 },
        { .name = "Image2", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 5460, .height = 9045,
          .picture = Artwork::BattlePicture, .border = true },
    } };
}
