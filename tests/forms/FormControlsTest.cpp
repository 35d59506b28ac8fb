// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the design tables make.
#include "support/Placeholder.h"
#include "support/StandInScreens.h"

#include <QFontMetrics>
#include <QImage>
#include <QTest>

#include <algorithm>
class FormControlsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void disabledControlsTakeNoClicks()
    {
        StandInScreens f;
        Screen* page = f.Screens.Open(ScreenId::mainbrd1);
        FormLabel* label = page->Label(PlaceholderScreen::BackButton);
        label->setEnabled(false);
        QTest::mouseClick(label, Qt::LeftButton);
        StandInScreens::DestroyClosed();
        QCOMPARE(f.Screens.Find(ScreenId::mainbrd1), page);
        QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    }

    // What a player types, a lord's name, is drawn as typed: markup is
    // letters like any other, on one line and wrapped alike.
    void labelsDrawMarkupAsLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrapped");
        for (const bool wrapped : { false, true }) {
            const char* how = wrapped ? "wrapped" : "one line";
            QTest::addRow("bold tags, %s", how) << QStringLiteral("<b>Bran</b>") << wrapped;
            QTest::addRow("an entity, %s", how) << QStringLiteral("&amp;&amp;&amp;") << wrapped;
            QTest::addRow("a line break, %s", how) << QStringLiteral("Br<br>an") << wrapped;
        }
    }
    void labelsDrawMarkupAsLetters()
    {
        QFETCH(QString, text);
        QFETCH(bool, wrapped);
        FormLabel label(nullptr);
        label.SetDesignFont(QFont(QStringLiteral("DejaVu Sans"), 14));
        label.setWordWrap(wrapped);
        label.resize(600, 60);
        label.setText(text);
        const QImage shown = label.grab().toImage();
        // The columns the text lights, against the label's own background.
        const QRgb background = shown.pixel(shown.width() - 1, shown.height() - 1);
        int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        QVERIFY2(right >= 0, "the label drew nothing");
        // Every letter of the markup is drawn, on one line: as wide as the
        // text set plainly, and no taller than a line of it.
        const QFontMetrics metrics(label.font());
        const QRect plain = metrics.tightBoundingRect(text);
        QVERIFY2(std::abs((right - left + 1) - plain.width()) <= 2,
                 qPrintable(QStringLiteral("drawn %1 px wide, the text plainly %2 px").arg(right - left + 1).arg(plain.width())));
        QVERIFY(bottom - top + 1 <= metrics.height());
    }
};

QTEST_MAIN(FormControlsTest)
#include "FormControlsTest.moc"
