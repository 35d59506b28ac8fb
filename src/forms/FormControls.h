// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/FormDesign.h"

#include <QCursor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// The shapes and lines a design draws, which take no clicks.
QWidget* MakeOutlineShape(QWidget* parent, QColor colour);
QWidget* MakeLineControl(QWidget* parent, QPoint from, QPoint to, QColor colour);
// A label's or a text box's colours, as its design row gives them.
void ApplyColours(QWidget* widget, const ControlDesign& design);
// The sword pointer, which a control shows over it while it takes clicks.
const QCursor& SwordCursor();
void SetSword(QWidget* widget, bool sword);
