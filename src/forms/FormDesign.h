// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

#include <optional>

// A screen's controls are described by design tables: one row per control,
// with its place and size in twips (15 twips to the pixel), as the screens
// were drawn. Rows are listed front to back.

constexpr int TwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / TwipsPerPixel; }

enum class ControlKind { Label, Image, Shape, Line, TextBox, PushButton };

struct Rgb {
    int R = 0, G = 0, B = 0;
    QColor Color() const { return QColor(R, G, B); }
};

namespace Colors {
inline constexpr Rgb Black { 0, 0, 0 };
inline constexpr Rgb White { 255, 255, 255 };
inline constexpr Rgb Yellow { 255, 255, 0 };
}

struct ControlDesign {
    const char* Name = "";
    ControlKind Kind = ControlKind::Label;
    // Twips. For a line: x1, y1, x2, y2.
    int Left = 0, Top = 0, Width = 0, Height = 0;
    const char* Caption = ""; // label, text box or button text
    const char* Picture = ""; // image: bare file name; "" shows nothing
    Rgb Fore = Colors::White; // text colour; outline or line colour
    bool ButtonTextFore = false; // text in the system's button-text colour instead
    std::optional<Rgb> Back = std::nullopt; // nullopt: transparent
    bool Border = false;
    const char* Font = "Tahoma";
    double Points = 8.25;
    int Weight = 400;
    bool Sword = false; // the sword pointer over it
    bool Visible = true;
    bool Enabled = true;
    Qt::Alignment Align = Qt::AlignCenter;
    bool Wrap = false; // label: text wraps at word boundaries; otherwise one line
    bool Shrink = false; // label: text too long for the box is set smaller, never cut
};

struct FormDesign {
    const char* Caption = "";
    int Width = 0, Height = 0; // design client area, twips
    const char* Icon = nullptr; // nullptr: the game icon
    const char* Background = nullptr; // picture drawn at the top left, unstretched
};

// A control's place and size in pixels.
inline QRect PixelRect(const ControlDesign& d)
{
    return QRect(Px(d.Left), Px(d.Top), Px(d.Width), Px(d.Height));
}
