// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the boxes show: missing, changed on disk, prefetched.
#include "forms/FormImage.h"
#include "forms/Pictures.h"
#include "support/Warnings.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
class PicturesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingPictureLeavesTheBoxEmpty()
    {
        FormImage image(nullptr);
        QVERIFY(image.LoadPicture(QStringLiteral("desert.jpg")));
        QVERIFY(!image.LoadPicture(QStringLiteral("no-such-picture.jpg")));
        QVERIFY(!image.HasPicture());
        QVERIFY(!image.LoadPicture(QStringLiteral("opmus.wav")));
    }

    // Pictures are kept scaled between displays, but a file changed on disk,
    // in place or replaced, shows at its next display, in every box.
    void pictureChangedOnDiskShowsAtItsNextDisplay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("cell.png"));
        const auto write = [](const QString& path, QColor colour, int width) {
            QImage image(width, 10, QImage::Format_RGB32);
            image.fill(colour);
            return image.save(path, "PNG");
        };
        const auto shown = [](FormImage& box) { return box.grab().toImage().pixelColor(box.width() / 2, box.height() / 2); };
        FormImage first(nullptr), second(nullptr);
        first.resize(40, 20);
        second.resize(40, 20);

        QVERIFY(write(file, Qt::red, 20));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::red));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(second), QColor(Qt::red));

        // Rewritten in place.
        QVERIFY(write(file, Qt::blue, 30));
        QVERIFY(first.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::blue));
        // Replaced by another file of the same size.
        const QString other = dir.filePath(QStringLiteral("other.png"));
        QVERIFY(write(other, Qt::green, 30));
        QVERIFY(QFile::remove(file) && QFile::rename(other, file));
        QVERIFY(first.LoadPicture(file));
        QVERIFY(second.LoadPicture(file));
        QCOMPARE(shown(first), QColor(Qt::green));
        QCOMPARE(shown(second), QColor(Qt::green));

        QVERIFY(QFile::remove(file));
        QVERIFY(!first.LoadPicture(file));
        QVERIFY(!first.HasPicture());
    }

    // Pictures decoded ahead on the prefetch's thread are taken by the
    // file they came from, once per decoding asked for; the boxes show
    // them as if decoded in place, a missing one included.
    void prefetchedPicturesShowAsDecodedInPlace()
    {
        QTemporaryDir dir;
        const auto save = [&](const char* name, const QImage& image) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            return image.save(path, "PNG") ? path : QString();
        };
        const auto write = [&](const char* name, QColor colour) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(colour);
            return save(name, image);
        };
        // Every pixel its own colour, so that any other scaling shows.
        QImage pattern(9, 7, QImage::Format_RGB32);
        for (int y = 0; y < pattern.height(); ++y)
            for (int x = 0; x < pattern.width(); ++x)
                pattern.setPixel(x, y, qRgb(x * 28, y * 36, (x * 7 + y * 13) % 256));
        const QString red = write("red.png", Qt::red), green = write("green.png", Qt::green), blue = write("blue.png", Qt::blue);
        // Two files, so that the box scaling for itself keeps nothing the
        // prefetched one could show.
        const QString patterned = save("pattern.png", pattern), patternCopy = save("pattern-copy.png", pattern);
        const QString missing = dir.filePath(QStringLiteral("missing.png"));
        QVERIFY(!red.isEmpty() && !green.isEmpty() && !blue.isEmpty() && !patterned.isEmpty() && !patternCopy.isEmpty());
        const auto colour = [](const std::optional<QImage>& image) { return image ? image->pixelColor(4, 4) : QColor(); };
        const QSize box(16, 16), odd(23, 12);
        const auto boxed = [](const QString& file, QSize size) { return PicturePrefetch::Picture { file, size }; };
        QImage selfScaled;
        {
            FormImage unprefetched(nullptr);
            unprefetched.resize(odd);
            QVERIFY(unprefetched.LoadPicture(patternCopy));
            selfScaled = unprefetched.grab().toImage();
        }
        {
            const PicturePrefetch prefetch({ boxed(red, {}), boxed(green, {}), boxed(red, {}), boxed(missing, box), boxed(blue, box),
                                             boxed(patterned, odd) });
            QCOMPARE(colour(PicturePrefetch::Take(green)), QColor(Qt::green));
            QCOMPARE(colour(PicturePrefetch::Take(red)), QColor(Qt::red));
            QCOMPARE(colour(PicturePrefetch::Take(red)), QColor(Qt::red));
            QVERIFY(!PicturePrefetch::Take(red));
            const std::optional<QImage> failed = PicturePrefetch::Take(missing);
            QVERIFY(failed && failed->isNull());
            QVERIFY(!PicturePrefetch::Take(dir.filePath(QStringLiteral("never-asked.png"))));
            // Scaled only to the box it was listed for.
            QVERIFY(!PicturePrefetch::TakeScaled(red, box));
            QVERIFY(!PicturePrefetch::TakeScaled(blue, odd));
            const std::optional<QImage> unscalable = PicturePrefetch::TakeScaled(missing, box);
            QVERIFY(unscalable && unscalable->isNull());

            // A box takes the prefetched decoding, and its scaling once it
            // paints; one not prefetched decodes for itself; a missing one
            // stays empty with its line.
            const Warnings warnings;
            const auto shown = [](FormImage& image) { return image.grab().toImage().pixelColor(image.width() / 2, image.height() / 2); };
            FormImage prefetched(nullptr), itself(nullptr), absent(nullptr), scaled(nullptr);
            for (FormImage* image : { &prefetched, &itself, &absent })
                image->resize(box);
            scaled.resize(odd);
            QVERIFY(prefetched.LoadPicture(blue));
            QVERIFY(!PicturePrefetch::Take(blue));
            QCOMPARE(shown(prefetched), QColor(Qt::blue));
            QVERIFY(!PicturePrefetch::TakeScaled(blue, box));
            QVERIFY(itself.LoadPicture(green));
            QCOMPARE(shown(itself), QColor(Qt::green));
            QVERIFY(!absent.LoadPicture(missing));
            QVERIFY(!absent.HasPicture());
            QCOMPARE(warnings.Lines().filter(QStringLiteral("missing.png")).size(), 1);
            // Scaled on the prefetch's thread, exactly as the box scales.
            QVERIFY(scaled.LoadPicture(patterned));
            QCOMPARE(scaled.grab().toImage(), selfScaled);
            QVERIFY(!PicturePrefetch::TakeScaled(patterned, odd));
        }
        // Gone with the prefetch.
        QVERIFY(!PicturePrefetch::Take(red));
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
