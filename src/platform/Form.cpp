#include "platform/Form.h"

#include "state/Artwork.h"
#include "state/GameState.h"

#include <QFont>
#include <QGuiApplication>
#include <qguiapplication_platform.h>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QValidator>

#include <cmath>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

QRect PixelRect(const ControlDesign& d)
{
    return QRect(Px(d.left), Px(d.top), Px(d.width), Px(d.height));
}

QFont DesignFont(const ControlDesign& d)
{
    QFont font(QString::fromLatin1(d.font));
    // Twips are laid out at 96 dots per inch; size the text to match.
    font.setPixelSize(std::max(1, int(std::lround(d.points * 96.0 / 72.0))));
    font.setWeight(QFont::Weight(std::clamp(d.weight, 100, 900)));
    return font;
}

void ApplyColours(QWidget* widget, const ControlDesign& d)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, d.fore.Color());
    palette.setColor(QPalette::Inactive, QPalette::WindowText, d.fore.Color());
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Text, d.fore.Color());
    palette.setColor(QPalette::ButtonText, Qt::black);
    if (d.back) {
        palette.setColor(QPalette::Window, d.back->Color());
        palette.setColor(QPalette::Base, d.back->Color());
        widget->setAutoFillBackground(true);
    } else {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAutoFillBackground(false);
    }
    widget->setPalette(palette);
}

// Limits a text box to a number of characters as a player sees them, so a
// name with accents or emoji is never cut in the middle of a letter.
class GraphemeLimit final : public QValidator {
public:
    GraphemeLimit(int limit, QObject* parent) : QValidator(parent), m_limit(limit) { }
    State validate(QString& input, int&) const override
    {
        return VisibleLength(input) <= m_limit ? Acceptable : Invalid;
    }

private:
    int m_limit;
};

class OutlineShape final : public QWidget {
public:
    OutlineShape(QWidget* parent, QColor colour) : QWidget(parent), m_colour(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_colour, 1));
        painter.setBrush(Qt::NoBrush);
        const qreal radius = std::min(width(), height()) / 8.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    QColor m_colour;
};

class LineControl final : public QWidget {
public:
    LineControl(QWidget* parent, QPoint from, QPoint to, QColor colour)
        : QWidget(parent), m_colour(colour)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
        setGeometry(box);
        m_from = from - box.topLeft();
        m_to = to - box.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(m_colour, 1));
        painter.drawLine(m_from, m_to);
    }

private:
    QColor m_colour;
    QPoint m_from, m_to;
};

void SetSword(QWidget* widget, bool sword)
{
    if (sword && widget->isEnabled())
        widget->setCursor(FormLook::SwordCursor());
    else
        widget->unsetCursor();
}

}

// The toolkit shows the program's name for an empty caption on X11, so the
// caption properties are emptied there by hand.
static void ClearNativeCaption(WId window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    const unsigned char empty[] = "";
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, Window(window), XA_WM_NAME, XA_STRING, 8, PropModeReplace, empty, 0);
    XChangeProperty(display, Window(window), XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace, empty, 0);
    XFlush(display);
}

// Decoded by QImage, not QPixmap::load: that one keeps every file it reads
// in Qt's pixmap cache, megabytes of pictures no screen shows any more,
// recognised by a modification time in whole seconds.
static QPixmap Decode(const QString& file)
{
    QImage image;
    if (!image.load(file))
        return {};
    return QPixmap::fromImage(std::move(image));
}

QPixmap LoadPicture(const QString& file)
{
    if (file.isEmpty())
        return {};
    QPixmap picture = Decode(file);
    if (picture.isNull()) {
        qWarning("Picture \"%s\" is missing or unreadable; the box stays empty.", qPrintable(file));
        return {};
    }
    return picture;
}

FormLabel::FormLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void FormLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void FormLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click && isEnabled())
        Q_EMIT clicked();
}

// A disabled control takes no clicks, so it shows the ordinary pointer.
void FormLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        SetSword(this, property("sword").toBool());
    QLabel::changeEvent(event);
}

FormImage::FormImage(QWidget* parent) : QWidget(parent) { }

void FormImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        SetSword(this, property("sword").toBool());
    QWidget::changeEvent(event);
}

bool FormImage::LoadPicture(const QString& file)
{
    const std::optional<PictureSource> source = PictureCache::SourceOf(file);
    if (!source) {
        if (!file.isEmpty())
            qWarning("Picture \"%s\" is missing or unreadable; the box stays empty.", qPrintable(file));
        ClearPicture();
        return false;
    }
    if (source == m_source)
        return true;
    // A source that decoded before needs no decoding until the box has to
    // scale it at a size not at hand.
    if (const std::optional<bool> hasAlpha = PictureCache::Decoded(*source)) {
        m_unscaled = QPixmap();
        Show(*source, file, *hasAlpha);
        return true;
    }
    QPixmap picture = Decode(file);
    if (picture.isNull()) {
        qWarning("Picture \"%s\" is missing or unreadable; the box stays empty.", qPrintable(file));
        ClearPicture();
        return false;
    }
    PictureCache::NoteDecoded(*source, picture.hasAlphaChannel());
    m_unscaled = picture;
    Show(*source, file, picture.hasAlphaChannel());
    return true;
}

void FormImage::ClearPicture()
{
    if (!m_source && m_scaled.isNull() && m_unscaled.isNull())
        return;
    m_file.clear();
    m_source.reset();
    m_unscaled = QPixmap();
    m_scaled = QPixmap();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void FormImage::Show(const PictureSource& source, const QString& file, bool hasAlpha)
{
    m_file = file;
    m_source = source;
    m_scaled = QPixmap();
    // A stretched picture covers the box, so what lies behind needs no paint.
    setAttribute(Qt::WA_OpaquePaintEvent, !hasAlpha);
    update();
}

void FormImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_source && m_scaled.size() != size()) {
        m_scaled = PictureCache::Scaled(*m_source, size());
        if (m_scaled.isNull()) {
            if (m_unscaled.isNull())
                m_unscaled = Decode(m_file);
            if (!m_unscaled.isNull()) {
                m_scaled = m_unscaled.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                PictureCache::KeepScaled(*m_source, size(), m_scaled);
            }
        }
        m_unscaled = QPixmap();
    }
    if (!m_scaled.isNull())
        painter.drawPixmap(0, 0, m_scaled);
    if (m_border) {
        painter.setPen(QColor(160, 160, 160));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FormImage::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void FormImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && isEnabled())
        Q_EMIT clicked();
}

Form::Form(const FormDesign& design, std::span<const ControlDesign> controls)
    : m_designSize(Px(design.width), Px(design.height))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(design.caption));
    setWindowIcon(FormLook::GameIcon(design.icon));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    resize(m_designSize);
    if (design.background)
        m_background = LoadPicture(QString::fromLatin1(design.background));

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
    switch (d.kind) {
    case ControlKind::Label: {
        auto* label = new FormLabel(this);
        label->setText(QString::fromUtf8(d.caption));
        label->setAlignment(d.align);
        if (d.border) {
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setLineWidth(1);
        }
        widget = label;
        break;
    }
    case ControlKind::Image: {
        auto* image = new FormImage(this);
        image->SetBorder(d.border);
        if (*d.picture)
            image->LoadPicture(QString::fromLatin1(d.picture));
        widget = image;
        break;
    }
    case ControlKind::Shape:
        widget = new OutlineShape(this, d.fore.Color());
        break;
    case ControlKind::Line:
        widget = new LineControl(this, QPoint(Px(d.left), Px(d.top)), QPoint(Px(d.width), Px(d.height)), d.fore.Color());
        break;
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(this);
        box->setText(QString::fromUtf8(d.caption));
        box->setAlignment(d.align);
        box->setFrame(d.border);
        if (d.maxLength > 0)
            box->setValidator(new GraphemeLimit(d.maxLength, box));
        widget = box;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(QString::fromUtf8(d.caption), this);
        widget = button;
        break;
    }
    }
    widget->setObjectName(QString::fromLatin1(d.name));
    if (d.kind != ControlKind::Line)
        widget->setGeometry(PixelRect(d));
    if (d.kind == ControlKind::Label || d.kind == ControlKind::TextBox)
        ApplyColours(widget, d);
    if (d.kind == ControlKind::Label || d.kind == ControlKind::TextBox || d.kind == ControlKind::PushButton)
        widget->setFont(DesignFont(d));
    widget->setEnabled(d.enabled);
    widget->setVisible(d.visible);
    if (d.sword) {
        widget->setProperty("sword", true);
        SetSword(widget, true);
    }
    m_controls.insert(widget->objectName(), widget);
    return widget;
}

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
    setWindowTitle(caption);
    if (caption.isEmpty() && windowHandle())
        ClearNativeCaption(winId());
}

void Form::RepaintNow()
{
    if (isVisible())
        repaint();
}

void Form::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
}


namespace FormLook {
const QCursor& SwordCursor()
{
    static const QCursor cursor = [] {
        const QPixmap picture = LoadPicture(QString::fromLatin1(Artwork::SwordPointer));
        if (picture.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(picture, Artwork::SwordHotX, Artwork::SwordHotY);
    }();
    return cursor;
}

QIcon GameIcon(const char* file)
{
    static QHash<QString, QIcon> icons;
    const QString name = QString::fromLatin1(file ? file : Artwork::GameIcon);
    auto it = icons.find(name);
    if (it == icons.end())
        it = icons.insert(name, QIcon(LoadPicture(name)));
    return *it;
}

void InstallFontSubstitutes()
{
    const struct {
        const char* family;
        const char* substitute;
    } substitutes[] = {
        { "Tahoma", "DejaVu Sans" },
        { "Century Gothic", "DejaVu Sans" },
        { "Times New Roman", "Liberation Serif" },
        { "Georgia", "DejaVu Serif" },
        { "Book Antiqua", "Liberation Serif" },
        { "MS Sans Serif", "Liberation Sans" },
        { "Lucida Bright", "DejaVu Serif" },
        { "Arial", "Liberation Sans" },
        { "News Gothic MT", "DejaVu Sans" },
    };
    for (const auto& s : substitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.substitute));
}
}
