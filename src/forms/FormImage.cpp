// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/FormImage.h"

#include "forms/FormControls.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

FormImage::FormImage(QWidget* parent) : QWidget(parent) { }

void FormImage::changeEvent(QEvent* event)
{
    // Whether the sword pointer shows depends on the box taking clicks, so each enable change
    // applies it again from the "sword" property.
    if (event->type() == QEvent::EnabledChange)
        SetSword(this, property("sword").toBool());
    QWidget::changeEvent(event);
}

bool FormImage::LoadPicture(const QString& file)
{
    const std::optional<PictureSource> source = Pictures::SourceOf(file);
    // An unchanged file on disk has the same source, so the picture and its scaled pixmap are kept
    // as they are.
    if (source && source == m_source)
        return true;
    std::optional<Pictures::Opened> opened = source ? Pictures::Open(file, *source) : std::nullopt;
    if (!opened) {
        // An empty name is cleared without a warning.
        if (!file.isEmpty())
            qWarning("Picture \"%s\" is missing or unreadable; the box stays empty.", qPrintable(file));
        ClearPicture();
        return false;
    }
    // Null when the source decoded before; the first paint then scales from the cache, the
    // prefetch or a fresh decode.
    m_unscaled = std::move(opened->Unscaled);
    Show(*source, file, opened->HasAlpha);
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
    // Emptied so the next paint scales the new picture.
    m_scaled = QPixmap();
    // A stretched picture covers the box, so what lies behind needs no paint.
    setAttribute(Qt::WA_OpaquePaintEvent, !hasAlpha);
    update();
}

void FormImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_source && m_scaled.size() != size())
        m_scaled = Pictures::Scaled(*m_source, m_file, size(), std::exchange(m_unscaled, QPixmap()));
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
    // A click needs both the press and the release from the left button, with the release inside
    // the box.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && isEnabled())
        Q_EMIT clicked();
}
