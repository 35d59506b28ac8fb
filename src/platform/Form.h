// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PictureCache.h"
#include "platform/PicturePrefetch.h"

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <span>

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

// A label that takes clicks; shows greyed text when disabled. Always plain
// text, so nothing a player types is read as markup.
class FormLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormLabel(QWidget* parent);
    void SetDesignFont(const QFont& font);
    // Shows the text whole, in a smaller size of the design font when the
    // design size would not fit the box.
    void SetTextShrunkToFit(const QString& text);
    // Whether the text, set in the label's font, fits its box: within the
    // width on one line, or within the height once wrapped.
    bool TextFits() const;
    // The room the text takes in the label's font: its width on one line,
    // or once wrapped the width of its longest line and the height of all
    // its lines at full spacing.
    QSize TextSize() const;
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    QFont m_designFont;
};

// A text box whose border stays when it loses focus: white around the text
// it holds while it has focus, grey without.
class FormTextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit FormTextBox(QWidget* parent) : QLineEdit(parent) { }

protected:
    void initStyleOption(QStyleOptionFrame* option) const override;
    void paintEvent(QPaintEvent* event) override;
};

// A push button whose caption is drawn in the design font, bold included,
// with a dotted frame inside it while it has focus.
class FormButton : public QPushButton {
    Q_OBJECT
public:
    FormButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) { }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An image box: stretches its picture to the box, takes clicks while enabled.
class FormImage : public QWidget {
    Q_OBJECT
public:
    explicit FormImage(QWidget* parent);
    // Loads the picture by bare file name; a missing or unreadable file
    // leaves the box empty. Returns whether a picture was loaded. The file is
    // checked at every call, so a picture changed on disk shows at its next
    // display; one the box already shows is left as it is.
    bool LoadPicture(const QString& file);
    void ClearPicture();
    bool HasPicture() const { return m_source.has_value(); }
    void SetBorder(bool border) { m_border = border; }
Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Show(const PictureSource& source, const QString& file, bool hasAlpha);

    QString m_file;
    std::optional<PictureSource> m_source;
    QPixmap m_unscaled; // held only until the box has scaled it
    QPixmap m_scaled; // the picture at the box's size
    bool m_border = false;
    bool m_pressed = false;
};

class Form : public QWidget {
    Q_OBJECT
public:
    // A form is a window of its own, or fills the window given.
    Form(const FormDesign& design, std::span<const ControlDesign> controls, QWidget* window = nullptr);

    FormLabel* Label(const QString& name) const;
    FormImage* Image(const QString& name) const;
    QLineEdit* TextBox(const QString& name) const;
    QPushButton* PushButton(const QString& name) const;
    QWidget* Control(const QString& name) const;
    bool HasControl(const QString& name) const { return m_controls.contains(name); }

    // Sets the window's caption; an empty caption stays empty in the window
    // system too, instead of falling back to the program's name.
    void SetCaption(const QString& caption);
    // Keeps the window's picture and caption as they are on the screen,
    // whatever changes meanwhile, until released; then both change at once.
    void HoldPicture();
    void ReleasePicture();

    // Shows the window maximized, in front, at a size the player cannot
    // change.
    void ShowMaximized();
    // The icon its window shows.
    const QIcon& DesignIcon() const { return m_icon; }
    // Draws every pending change now and waits until it is on the screen,
    // before the handler goes on.
    void RepaintNow();
    QSize DesignSize() const { return m_designSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* Create(const ControlDesign& design);

    QHash<QString, QWidget*> m_controls;
    QSize m_designSize;
    QIcon m_icon;
    QPixmap m_background;
    bool m_held = false;
    std::optional<QString> m_heldCaption;
};

// Shared look of the game: the sword pointer and the window icons.
namespace FormLook {
const QCursor& SwordCursor();
QIcon GameIcon(const char* file = nullptr);
// Gives a window of the game its kind: a fixed single border with a close
// box alone, and a black client area.
void MakeGameWindow(QWidget* window);
// Shows the window maximized, in front, at a size the player cannot change.
void ShowMaximizedFixed(QWidget* window);
// Reads the font configuration, with the game's own rules; may run on a
// thread of its own, before the toolkit reads its list of faces.
void ReadFontConfiguration();
// Registers the font files of the given folder and maps the fonts the
// screens name onto the faces at hand; call once, before any screen opens.
void InstallFonts(const QString& folder = QStringLiteral("fonts"));
// Has the toolkit read its list of faces on a thread of its own, and find
// there the fallbacks of the faces DesignFamily names meanwhile; call after
// InstallFonts, before the first screen is built.
void ReadFaceListAside();
// Waits until that thread is done: a start that must run the same way
// every time, as a count of instructions needs, calls it before any screen.
void AwaitFaceList();
// The face a design names, as installed: the face itself, or else the
// nearest of its substitutes at hand. The toolkit finds the same face for
// the design's name, but only after asking fontconfig to sort every face
// installed, for each face the first time it is drawn.
QString DesignFamily(const QString& design);
}

// Loads a picture by bare file name from the working directory. A missing or
// unreadable file gives a null pixmap and one line in the log.
QPixmap LoadPicture(const QString& file);
// The screens' own pictures, the icons and the pointer, compiled into the
// program: where one is found by name, and the picture itself.
QString DesignPicturePath(const char* file);
QPixmap LoadDesignPicture(const char* file);
// The design pictures a form of these tables decodes as it is built and
// first painted, each as often as it is decoded, with the box each fills.
std::vector<PicturePrefetch::Picture> DesignPictures(const FormDesign& design, std::span<const ControlDesign> controls);
