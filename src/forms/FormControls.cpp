// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FormControls.h"

#include "forms/Fonts.h"
#include "forms/Pictures.h"
#include "state/Artwork.h"

#include <QCache>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStaticText>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Below this a shrunk name would no longer be readable.
constexpr int MinimumShrunkPixels = 6;
// Wrapped lines keep this many pixels from the box's sides, so that no
// line's ink runs into its border.
constexpr int WrappedMargin = 1;

// Draws text with the painter's font, a second time a pixel to the right
// where the font is an overstruck bold.
template <typename Draw>
void DrawInk(QPainter& painter, Draw draw)
{
    draw(QPointF(0, 0));
    if (Fonts::Overstruck(painter.font()))
        draw(QPointF(1, 0));
}

// Wrapped lines at full spacing. Some faces' metrics are tighter than their
// glyphs, emboldened ones above all, so the lines are spaced by the ink of
// the face's tallest ascenders and deepest descenders where that needs more
// than the face's own spacing, with a clear row of pixels between them.
class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, int width, Qt::Alignment align, Qt::LayoutDirection direction)
        : m_layout(text, font)
    {
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("bdfhklgjpqy()"));
        const int ascent = std::max(metrics.ascent(), -ink.top());
        const int descent = std::max(metrics.descent(), ink.bottom() + 1);
        const int pitch = std::max(metrics.lineSpacing(), -ink.top() + ink.bottom() + 2);
        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(direction);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        for (int top = 0;; top += pitch) {
            QTextLine line = m_layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top + ascent - line.ascent()));
            m_width = std::max(m_width, int(std::ceil(line.naturalTextWidth())));
            m_height = top + ascent + descent;
        }
        m_layout.endLayout();
    }
    // The widest line and the height of all the lines.
    QSize Size() const { return QSize(m_width, m_height); }
    void Draw(QPainter& painter, QPointF at) { m_layout.draw(&painter, at); }

private:
    QTextLayout m_layout;
    int m_width = 0;
    int m_height = 0;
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

}

const QCursor& SwordCursor()
{
    static const QCursor cursor = [] {
        const QPixmap picture = LoadDesignPicture(Artwork::SwordPointer);
        if (picture.isNull())
            return QCursor(Qt::PointingHandCursor);
        return QCursor(picture, Artwork::SwordHotX, Artwork::SwordHotY);
    }();
    return cursor;
}

void ApplyColours(QWidget* widget, const ControlDesign& d)
{
    QPalette palette = widget->palette();
    const QColor fore = d.ButtonTextFore ? QGuiApplication::palette().color(QPalette::Active, QPalette::ButtonText) : d.Fore.Color();
    palette.setColor(QPalette::Active, QPalette::WindowText, fore);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, fore);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::ButtonText, Qt::black);
    if (d.Back) {
        palette.setColor(QPalette::Window, d.Back->Color());
        palette.setColor(QPalette::Base, d.Back->Color());
        widget->setAutoFillBackground(true);
    } else {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->setAutoFillBackground(false);
    }
    widget->setPalette(palette);
}

QWidget* MakeOutlineShape(QWidget* parent, QColor colour)
{
    return new OutlineShape(parent, colour);
}

QWidget* MakeLineControl(QWidget* parent, QPoint from, QPoint to, QColor colour)
{
    return new LineControl(parent, from, to, colour);
}

void SetSword(QWidget* widget, bool sword)
{
    if (sword && widget->isEnabled())
        widget->setCursor(SwordCursor());
    else
        widget->unsetCursor();
}

FormLabel::FormLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void FormLabel::SetDesignFont(const QFont& font)
{
    m_designFont = font;
    setFont(font);
}

QSize FormLabel::TextSize() const
{
    if (wordWrap())
        return WrappedText(text(), font(), contentsRect().width() - 2 * WrappedMargin, alignment(), layoutDirection()).Size()
            + QSize(2 * WrappedMargin, 0);
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(text()), metrics.height());
}

bool FormLabel::TextFits() const
{
    const QSize needed = TextSize();
    return needed.width() <= contentsRect().width() && needed.height() <= contentsRect().height();
}

void FormLabel::SetTextShrunkToFit(const QString& text)
{
    QFont font = m_designFont;
    setFont(font);
    setText(text);
    // Step down a pixel at a time; names are short, so this ends quickly.
    for (int pixels = font.pixelSize() - 1; pixels >= MinimumShrunkPixels && !TextFits(); --pixels) {
        font.setPixelSize(pixels);
        setFont(font);
    }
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

namespace {
// A label's line of text, laid out once for every label that shows it: a
// board page opened anew shows the same forty captions again.
const QStaticText& LaidOut(const QString& text, const QFont& font)
{
    static QCache<QString, QStaticText> laidOut(4096);
    const QString key = font.key() + QLatin1Char('|') + QString::number(font.letterSpacing()) + QLatin1Char('|') + text;
    if (QStaticText* found = laidOut.object(key))
        return *found;
    auto* line = new QStaticText(text);
    line->setTextFormat(Qt::PlainText);
    line->setPerformanceHint(QStaticText::AggressiveCaching);
    line->prepare(QTransform(), font);
    laidOut.insert(key, line);
    return *line;
}
}

// Plain text and a plain box, as the label itself would draw them: one line
// from a layout kept for the next label with the same text, wrapped lines at
// full spacing.
void FormLabel::paintEvent(QPaintEvent* event)
{
    if (text().isEmpty() && frameShape() == QFrame::NoFrame) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    if (frameShape() == QFrame::Box) {
        const int w = width(), h = height(), line = lineWidth();
        painter.fillRect(0, 0, w, line, ink);
        painter.fillRect(0, h - line, w, line, ink);
        painter.fillRect(0, line, line, h - 2 * line, ink);
        painter.fillRect(w - line, line, line, h - 2 * line, ink);
    }
    if (text().isEmpty())
        return;
    const QRect box = contentsRect();
    const Qt::Alignment a = alignment();
    const auto place = [&](QSizeF size) {
        const qreal x = a & Qt::AlignLeft ? box.left() : a & Qt::AlignRight ? box.right() + 1 - size.width()
                                                                           : box.left() + (box.width() - size.width()) / 2;
        const qreal y = a & Qt::AlignTop ? box.top() : a & Qt::AlignBottom ? box.bottom() + 1 - size.height()
                                                                          : box.top() + (box.height() - size.height()) / 2;
        return QPointF(std::round(x), std::round(y));
    };
    painter.setClipRect(box);
    painter.setFont(font());
    painter.setPen(ink);
    if (wordWrap()) {
        WrappedText lines(text(), font(), box.width() - 2 * WrappedMargin, a, layoutDirection());
        // The lines are aligned across the box's width.
        const QPointF at(box.left() + WrappedMargin, place(lines.Size()).y());
        DrawInk(painter, [&](QPointF shift) { lines.Draw(painter, at + shift); });
        return;
    }
    const QStaticText& laidOut = LaidOut(text(), font());
    const QPointF at = place(laidOut.size());
    DrawInk(painter, [&](QPointF shift) { painter.drawStaticText(at + shift, laidOut); });
}

void FormTextBox::initStyleOption(QStyleOptionFrame* option) const
{
    QLineEdit::initStyleOption(option);
    // The box draws its own border.
    option->lineWidth = 0;
}

void FormTextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFrame())
        return;
    QPainter painter(this);
    painter.setPen(hasFocus() ? palette().color(QPalette::Text) : QColor(128, 128, 128));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button alone; its caption and its focus are drawn
    // here, the same in every style.
    option.text.clear();
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect caption = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        caption.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    DrawInk(painter, [&](QPointF shift) {
        painter.drawText(caption.translated(shift.toPoint()), Qt::AlignCenter | Qt::TextSingleLine, text());
    });
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::ButtonText), 1);
        dotted.setDashPattern({ 1, 1 });
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}
