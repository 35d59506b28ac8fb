// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Form.h"

#include "forms/Fonts.h"
#include "forms/Pictures.h"
#include "platform/WindowSystem.h"
#include "state/Artwork.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QPainter>

#include <utility>
#include <vector>

// Sizes come in twips and go through Px. Without a window the form becomes a top-level game
// window; given one, it is a child of it.
Form::Form(const FormDesign& design, std::span<const ControlDesign> controls, QWidget* window)
    : QWidget(window), m_designSize(Px(design.Width), Px(design.Height))
{
    // Inside a window the form takes its black ground from the window.
    if (!window)
        FormLook::MakeGameWindow(this);
    setWindowTitle(QString::fromLatin1(design.Caption));
    m_icon = FormLook::GameIcon(design.Icon);
    setWindowIcon(m_icon);
    resize(m_designSize);
    // A design with no background leaves m_background null, and paintEvent then draws nothing over
    // the base.
    if (design.Background)
        m_background = LoadDesignPicture(design.Background);

    // All controls are created before any is raised. For rows A, B, C the loop raises C, then B,
    // then A, so A ends on top and C at the back.
    std::vector<QWidget*> created;
    created.reserve(controls.size());
    for (const ControlDesign& control : controls)
        created.push_back(Create(control));
    // Rows run front to back: raise from the back so the first ends on top.
    for (auto it = created.rbegin(); it != created.rend(); ++it)
        (*it)->raise();
}

QWidget* Form::Create(const ControlDesign& d)
{
    QWidget* widget = nullptr;
    switch (d.Kind) {
    case ControlKind::Label: {
        auto* label = new FormLabel(this);
        label->setAlignment(d.Align);
        label->setWordWrap(d.Wrap);
        // Placed first: a shrunk caption is fitted to the box.
        label->setGeometry(PixelRect(d));
        label->SetDesignFont(Fonts::DesignFont(d));
        if (d.Border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        if (d.Shrink)
            label->SetTextShrunkToFit(QString::fromUtf8(d.Caption));
        else
            label->setText(QString::fromUtf8(d.Caption));
        widget = label;
        break;
    }
    case ControlKind::Image: {
        auto* image = new FormImage(this);
        image->SetBorder(d.Border);
        // An empty picture name leaves the image without a picture.
        if (*d.Picture)
            image->LoadPicture(DesignPicturePath(d.Picture));
        widget = image;
        break;
    }
    case ControlKind::Shape:
        widget = MakeOutlineShape(this, d.Fore.Color());
        break;
    case ControlKind::Line:
        // A line's Left and Top are its start and its Width and Height its end point, both in
        // twips; the control sizes its own box from them.
        widget = MakeLineControl(this, QPoint(Px(d.Left), Px(d.Top)), QPoint(Px(d.Width), Px(d.Height)), d.Fore.Color());
        break;
    case ControlKind::TextBox: {
        auto* box = new FormTextBox(this);
        box->setText(QString::fromUtf8(d.Caption));
        box->setAlignment(d.Align);
        box->setFrame(d.Border);
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new FormButton(QString::fromUtf8(d.Caption), this);
        widget = button;
        break;
    }
    }
    widget->setObjectName(QString::fromLatin1(d.Name));
    // Lines and labels are already placed: lines by their end points, labels before their caption
    // was fitted.
    if (d.Kind != ControlKind::Line && d.Kind != ControlKind::Label)
        widget->setGeometry(PixelRect(d));
    if (d.Kind == ControlKind::Label || d.Kind == ControlKind::TextBox)
        ApplyColours(widget, d);
    // Labels got their design font above through SetDesignFont, which keeps it for later
    // shrinking.
    if (d.Kind == ControlKind::TextBox || d.Kind == ControlKind::PushButton)
        widget->setFont(Fonts::DesignFont(d));
    // Enabled is set before the sword cursor, since SetSword gives it only to enabled widgets; the
    // "sword" property lets a label restore it when enabled again.
    widget->setEnabled(d.Enabled);
    widget->setVisible(d.Visible);
    if (d.Sword) {
        widget->setProperty("sword", true);
        SetSword(widget, true);
    }
    // A second row with the same name replaces the first in the lookup.
    m_controls.insert(widget->objectName(), widget);
    return widget;
}

// An unknown name fails the assertion in debug builds and yields null otherwise; the typed lookups
// below also yield null when the control is of another kind.
QWidget* Form::Control(const QString& name) const
{
    QWidget* widget = m_controls.value(name);
    Q_ASSERT_X(widget, "Form::Control", qPrintable(name));
    return widget;
}

FormLabel* Form::Label(const QString& name) const { return qobject_cast<FormLabel*>(Control(name)); }
FormImage* Form::Image(const QString& name) const { return qobject_cast<FormImage*>(Control(name)); }
QLineEdit* Form::TextBox(const QString& name) const { return qobject_cast<QLineEdit*>(Control(name)); }
QPushButton* Form::PushButton(const QString& name) const { return qobject_cast<QPushButton*>(Control(name)); }

void Form::SetCaption(const QString& caption)
{
    // While held only the latest caption is kept, to be set on release.
    if (m_held) {
        m_heldCaption = caption;
        return;
    }
    setWindowTitle(caption);
    // The window system is asked only once the window has a native handle.
    if (caption.isEmpty() && windowHandle())
        WindowSystem::Current().ClearCaption(this);
}

void Form::HoldPicture()
{
    m_held = true;
    // Disabling updates keeps the screen's picture unchanged while controls change.
    setUpdatesEnabled(false);
}

void Form::ReleasePicture()
{
    if (!m_held)
        return;
    m_held = false;
    setUpdatesEnabled(true);
    // The picture first, then the caption over it.
    RepaintNow();
    // exchange empties the held caption, so a later release does not set it again.
    if (const std::optional<QString> caption = std::exchange(m_heldCaption, std::nullopt))
        SetCaption(*caption);
}

void Form::ShowMaximized()
{
    FormLook::ShowMaximizedFixed(this);
}

void Form::RepaintNow()
{
    if (!isVisible())
        return;
    // A control shown or changed posts its update; deliver those, then have
    // the window paint and flush what changed, and only that.
    for (QObject* child : children())
        QCoreApplication::sendPostedEvents(child, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(this, QEvent::UpdateLater);
    QEvent paintNow(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &paintNow);
    // The frame would wait for the event loop, which a synchronous sound
    // holds off: have the display server take it now.
    WindowSystem::Current().Sync();
}

void Form::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The background goes over the form's own ground; child controls paint above it.
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
}

namespace FormLook {
QIcon GameIcon(const char* file)
{
    // Icons are cached by file name, so each picture loads once; a null file means the game's
    // icon.
    static QHash<QString, QIcon> icons;
    const char* picture = file ? file : Artwork::GameIcon;
    const QString name = QString::fromLatin1(picture);
    auto it = icons.find(name);
    if (it == icons.end())
        it = icons.insert(name, QIcon(LoadDesignPicture(picture)));
    return *it;
}

void MakeGameWindow(QWidget* window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
    // Without auto-fill the black Window colour would not be painted.
    window->setAutoFillBackground(true);
}

void ShowMaximizedFixed(QWidget* window)
{
    WindowSystem::Current().ShowMaximized(window);
}
}
