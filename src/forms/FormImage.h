// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Pictures.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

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
