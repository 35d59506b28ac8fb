// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include "platform/PicturePrefetch.h"
#include "platform/WindowSystem.h"
#include "state/Artwork.h"

#include <QCache>
#include <QFuture>
#include <QtConcurrent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStaticText>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QTextLayout>

#include <cmath>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include <fontconfig/fontconfig.h>

namespace {

// Below this a shrunk name would no longer be readable.
constexpr int MinimumShrunkPixels = 6;
// Wrapped lines keep this many pixels from the box's sides, so that no
// line's ink runs into its border.
constexpr int WrappedMargin = 1;

QRect PixelRect(const ControlDesign& d)
{
    return QRect(Px(d.Left), Px(d.Top), Px(d.Width), Px(d.Height));
}

// How the game draws the bold of a face it carries that has no bold of its
// own with the design's metrics.
struct Emboldening {
    // An outline face, emboldened by the font engine: its advances in
    // percent, spaced out to those of the design's bold face.
    double spacing = 0;
    // A bitmap face, which no font engine emboldens: each glyph drawn again
    // a pixel to the right and each advance a pixel wider, as a bitmap
    // face's bold is made.
    bool overstruck = false;
};

QHash<QString, Emboldening>& EmboldenedFaces()
{
    static QHash<QString, Emboldening> faces;
    return faces;
}

// Each design face, then the faces to try in its place, nearest first.
const struct DesignSubstitute {
    const char* family;
    std::initializer_list<const char*> substitutes;
} DesignSubstitutes[] = {
    { "Tahoma", { "DejaVu Sans" } },
    { "MS Sans Serif", { "Liberation Sans", "DejaVu Sans" } },
    { "Century Gothic", { "URW Gothic", "DejaVu Sans" } },
    { "Times New Roman", { "Liberation Serif", "DejaVu Serif" } },
    { "Arial", { "Liberation Sans", "DejaVu Sans" } },
    { "Book Antiqua", { "P052", "Liberation Serif", "DejaVu Serif" } },
    { "Georgia", { "DejaVu Serif" } },
    { "Lucida Bright", { "DejaVu Serif" } },
    { "News Gothic MT", { "Liberation Sans", "DejaVu Sans" } },
};

QStringList Substitutes(const DesignSubstitute& s)
{
    QStringList list;
    for (const char* face : s.substitutes)
        list << QString::fromLatin1(face);
    return list;
}

// Each design face as it was found installed, by DesignFamily.
QHash<QString, QString>& InstalledFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

// Whether a face of this family is installed, as the toolkit's hasFamily
// answers it: under the name fontconfig's rules put first for it.
bool HasFamily(const QString& family)
{
    FcPattern* pattern = FcPatternCreate();
    if (!pattern)
        return false;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    bool found = false;
    FcChar8* first = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &first) == FcResultMatch) {
        FcPattern* wanted = FcPatternCreate();
        FcObjectSet* names = FcObjectSetBuild(FC_FAMILY, nullptr);
        if (wanted && names) {
            FcPatternAddString(wanted, FC_FAMILY, first);
            if (FcFontSet* fonts = FcFontList(nullptr, wanted, names)) {
                found = fonts->nfont > 0;
                FcFontSetDestroy(fonts);
            }
        }
        if (names)
            FcObjectSetDestroy(names);
        if (wanted)
            FcPatternDestroy(wanted);
    }
    FcPatternDestroy(pattern);
    return found;
}

// The design face itself where installed, else its nearest substitute at
// hand, else the design's name.
QString FirstInstalled(const QString& design)
{
    if (HasFamily(design))
        return design;
    for (const auto& s : DesignSubstitutes) {
        if (design.compare(QLatin1String(s.family), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* face : s.substitutes)
            if (HasFamily(QString::fromLatin1(face)))
                return QString::fromLatin1(face);
    }
    return design;
}

// Debian's URW faces come three times: as OpenType, as Type 1, and as the
// same Type 1 again for the X server's own fonts. The toolkit draws from
// the first two; the third copy would only lengthen every list of faces
// it makes.
constexpr char FontRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <selectfont>
    <rejectfont>
      <glob>/usr/share/fonts/X11/Type1/*</glob>
    </rejectfont>
  </selectfont>
</fontconfig>
)";

// The toolkit's list of faces, read on a thread of its own, which then has
// the toolkit find the fallbacks of each face the screens ask for
// meanwhile: the toolkit keeps both for every thread, and the first paint
// no longer waits for them. It ends once it finds no face left to look at.
class FaceListReader {
public:
    void Start()
    {
        m_reading = true;
        // On the toolkit's pool, whose threads end with the program however
        // it ends; a thread of its own would still be joinable at an exit
        // the toolkit calls itself.
        m_done = QtConcurrent::run([this] { Read(); });
        // It asks the toolkit, which must outlive it.
        qAddPostRoutine([] { Instance().Join(); });
    }
    void Ask(const QString& family)
    {
        const std::lock_guard lock(m_lock);
        if (m_reading)
            m_asked.push_back(family);
    }
    void Join() { m_done.waitForFinished(); }
    static FaceListReader& Instance()
    {
        static FaceListReader reader;
        return reader;
    }

private:
    void Read()
    {
        QFontDatabase::families();
        std::unique_lock lock(m_lock);
        while (!m_asked.empty()) {
            const QString family = m_asked.front();
            m_asked.pop_front();
            lock.unlock();
            QFontMetricsF(QFont(family)).horizontalAdvance(QLatin1Char('A'));
            lock.lock();
        }
        m_reading = false;
    }

    std::mutex m_lock;
    std::deque<QString> m_asked;
    bool m_reading = false;
    QFuture<void> m_done;
};

bool Overstruck(const QFont& font)
{
    if (font.weight() < QFont::DemiBold)
        return false;
    const auto emboldened = EmboldenedFaces().constFind(font.family());
    return emboldened != EmboldenedFaces().cend() && emboldened->overstruck;
}

QFont DesignFont(const ControlDesign& d)
{
    const QString family = QString::fromLatin1(d.Font);
    QFont font(FormLook::DesignFamily(family));
    // Twips are laid out at 96 dots per inch; size the text to match.
    font.setPixelSize(std::max(1, int(std::lround(d.Points * 96.0 / 72.0))));
    font.setWeight(QFont::Weight(std::clamp(d.Weight, 100, 900)));
    const auto emboldened = EmboldenedFaces().constFind(family);
    if (emboldened != EmboldenedFaces().cend() && d.Weight >= QFont::DemiBold) {
        if (emboldened->overstruck)
            font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        else if (emboldened->spacing > 0)
            font.setLetterSpacing(QFont::PercentageSpacing, emboldened->spacing);
    }
    return font;
}

// Draws text with the painter's font, a second time a pixel to the right
// where the font is an overstruck bold.
template <typename Draw>
void DrawInk(QPainter& painter, Draw draw)
{
    draw(QPointF(0, 0));
    if (Overstruck(painter.font()))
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


// Outside any namespace, as the resource compiler's names are.
static void InitDesignData()
{
    Q_INIT_RESOURCE(design);
}

QString DesignPicturePath(const char* file)
{
    static const bool ready = [] {
        InitDesignData();
        return true;
    }();
    Q_UNUSED(ready);
    return QStringLiteral(":%1/%2").arg(QLatin1String(Artwork::DesignResourcePrefix), QLatin1String(file));
}

std::vector<PicturePrefetch::Picture> DesignPictures(const FormDesign& design, std::span<const ControlDesign> controls)
{
    std::vector<PicturePrefetch::Picture> pictures { { DesignPicturePath(design.Icon ? design.Icon : Artwork::GameIcon), {} } };
    if (design.Background)
        pictures.push_back({ DesignPicturePath(design.Background), {} });
    bool sword = false;
    for (const ControlDesign& control : controls) {
        if (control.Kind == ControlKind::Image && *control.Picture)
            pictures.push_back({ DesignPicturePath(control.Picture), PixelRect(control).size() });
        sword = sword || control.Sword;
    }
    if (sword)
        pictures.push_back({ DesignPicturePath(Artwork::SwordPointer), {} });
    return pictures;
}

QPixmap LoadDesignPicture(const char* file)
{
    return LoadPicture(DesignPicturePath(file));
}

// Decoded by QImage, not QPixmap::load: that one keeps every file it reads
// in Qt's pixmap cache, megabytes of pictures no screen shows any more,
// recognised by a modification time in whole seconds.
static QPixmap Decode(const QString& file)
{
    QImage image;
    if (std::optional<QImage> prefetched = PicturePrefetch::Take(file))
        image = std::move(*prefetched);
    else
        image.load(file);
    if (image.isNull())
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
            if (std::optional<QImage> prefetched = PicturePrefetch::TakeScaled(m_file, size()); prefetched && !prefetched->isNull()) {
                m_scaled = QPixmap::fromImage(std::move(*prefetched));
                PictureCache::KeepScaled(*m_source, size(), m_scaled);
            }
        }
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
    // The border frames the picture: an emptied box shows nothing at all.
    if (m_border && m_source) {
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
    if (design.Background)
        m_background = LoadDesignPicture(design.Background);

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
        label->SetDesignFont(DesignFont(d));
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
        if (*d.Picture)
            image->LoadPicture(DesignPicturePath(d.Picture));
        widget = image;
        break;
    }
    case ControlKind::Shape:
        widget = new OutlineShape(this, d.Fore.Color());
        break;
    case ControlKind::Line:
        widget = new LineControl(this, QPoint(Px(d.Left), Px(d.Top)), QPoint(Px(d.Width), Px(d.Height)), d.Fore.Color());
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
    if (d.Kind != ControlKind::Line && d.Kind != ControlKind::Label)
        widget->setGeometry(PixelRect(d));
    if (d.Kind == ControlKind::Label || d.Kind == ControlKind::TextBox)
        ApplyColours(widget, d);
    if (d.Kind == ControlKind::TextBox || d.Kind == ControlKind::PushButton)
        widget->setFont(DesignFont(d));
    widget->setEnabled(d.Enabled);
    widget->setVisible(d.Visible);
    if (d.Sword) {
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
    if (m_held) {
        m_heldCaption = caption;
        return;
    }
    setWindowTitle(caption);
    if (caption.isEmpty() && windowHandle())
        WindowSystem::Current().ClearCaption(this);
}

void Form::HoldPicture()
{
    m_held = true;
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
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
}


namespace FormLook {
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

QIcon GameIcon(const char* file)
{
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
    window->setAutoFillBackground(true);
}

void ShowMaximizedFixed(QWidget* window)
{
    WindowSystem::Current().ShowMaximized(window);
}

void ReadFontConfiguration()
{
    FcConfig* config = FcInitLoadConfig();
    const bool ours = config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(FontRules), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (config)
        FcConfigDestroy(config);
    if (!ours)
        FcInit();
}

void ReadFaceListAside()
{
    FaceListReader::Instance().Start();
}

void AwaitFaceList()
{
    FaceListReader::Instance().Join();
}

void InstallFonts(const QString& folder)
{
    // Faces that keep the designs' metrics but that fontconfig does not see.
    // The bold Tahoma at hand is the regular outline spaced wider, so it
    // would look regular: its bold is the regular face emboldened instead,
    // spaced to the same advances. MS Sans Serif is a bitmap face with no
    // bold at all: its bold is overstruck.
    const struct {
        const char* file;
        const char* family;
        Emboldening bold;
    } carried[] = {
        { "tahoma.ttf", "Tahoma", { .spacing = 113.4 } },
        { "ms_sans_serif.ttf", "MS Sans Serif", { .overstruck = true } },
    };
    const QDir fonts(folder);
    for (const auto& face : carried) {
        const QString file = fonts.filePath(QString::fromLatin1(face.file));
        if (QFontDatabase::addApplicationFont(file) < 0) {
            qWarning("Font \"%s\" is missing or unreadable; a wider face stands in.", qPrintable(file));
            continue;
        }
        EmboldenedFaces().insert(QString::fromLatin1(face.family), face.bold);
    }

    for (const auto& s : DesignSubstitutes)
        QFont::insertSubstitutions(QString::fromLatin1(s.family), Substitutes(s));
    InstalledFamilies().clear();
}

QString DesignFamily(const QString& design)
{
    auto& installed = InstalledFamilies();
    auto it = installed.constFind(design);
    if (it != installed.cend())
        return *it;
    // A face the game carries is there once registered; fontconfig answers
    // for the others, without the toolkit's own list of faces.
    const QString family = EmboldenedFaces().contains(design) ? design : FirstInstalled(design);
    FaceListReader::Instance().Ask(family);
    return *installed.insert(design, family);
}
}

