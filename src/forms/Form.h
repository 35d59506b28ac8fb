// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/FormControls.h"
#include "forms/FormDesign.h"
#include "forms/FormImage.h"

#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <span>

// A screen's window, or its place in the game's window, built from its
// design tables: every control at its design place, front to back.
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

// Shared look of the game's windows.
namespace FormLook {
QIcon GameIcon(const char* file = nullptr);
// Gives a window of the game its kind: a fixed single border with a close
// box alone, and a black client area.
void MakeGameWindow(QWidget* window);
// Shows the window maximized, in front, at a size the player cannot change.
void ShowMaximizedFixed(QWidget* window);
}
