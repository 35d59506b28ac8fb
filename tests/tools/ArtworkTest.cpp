// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture and sound the game asks for by name is in the game folder, or
// for the screens' own pictures inside the program, and can be read, by any
// user: the generated art must never fall behind the tables.

#include "forms/Form.h"
#include "state/Dice.h"
#include "state/Kingdom.h"
#include "support/GameFixture.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

#include <algorithm>

namespace {
enum class Kind { Picture, Wave };
}
Q_DECLARE_METATYPE(Kind)

class ArtworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyNamedFileIsThereAndReadable_data();
    void everyNamedFileIsThereAndReadable();
    void designPicturesAreNotLooseFiles();
    void everyPictureAScreenShowsIsDrawn_data();
    void everyPictureAScreenShowsIsDrawn();

private:
    static void Picture(const QString& file, QSize size = QSize());
    static void Wave(const QString& file, double maxSeconds);
    static QSet<QString> s_seen;
};

QSet<QString> ArtworkTest::s_seen;

// One row per distinct file; a file named by two tables is checked once.
void ArtworkTest::Picture(const QString& file, QSize size)
{
    if (s_seen.contains(file))
        return;
    s_seen.insert(file);
    QTest::newRow(qPrintable(file)) << file << Kind::Picture << size << 0.0;
}

void ArtworkTest::Wave(const QString& file, double maxSeconds)
{
    if (s_seen.contains(file))
        return;
    s_seen.insert(file);
    QTest::newRow(qPrintable(file)) << file << Kind::Wave << QSize() << maxSeconds;
}

void ArtworkTest::everyNamedFileIsThereAndReadable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("size"); // exact size, when the screens fix it
    QTest::addColumn<double>("maxSeconds"); // 0: any length

    s_seen.clear();
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        Picture(QLatin1String(row.PictureFile));
    for (const QString& file : CreatureTable::PictureFiles())
        Picture(file);
    for (const DesignPicture& picture : Artwork::DesignPictures())
        Picture(DesignPicturePath(picture.File), QSize(picture.Width, picture.Height));

    // The found-square cues block the turn, and a fight plays up to 19 rows
    // of two attack sounds in a row and a bonus cue on each side: 38 blows
    // of 0.2 s and two cues of 0.7 s come to 9 s, which leaves the sound player a
    // second of its own within the fight's 10 s.
    const SoundCue blocking[] = { SoundCue::CommonFound, SoundCue::UncommonFound, SoundCue::RareFound, SoundCue::CastleFound };
    const SoundCue clicks[] = { SoundCue::SmallButton, SoundCue::BigButton };
    for (const SoundCues::CueFile& cue : SoundCues::Table) {
        const bool attack = cue.Cue >= SoundCues::AttackSound(1);
        Wave(QLatin1String(cue.File), std::ranges::count(blocking, cue.Cue) ? 1.2 : std::ranges::count(clicks, cue.Cue) ? 0.25 : attack ? 0.2 : 0.0);
    }
}

void ArtworkTest::everyNamedFileIsThereAndReadable()
{
    QFETCH(QString, file);
    QFETCH(Kind, kind);
    QFETCH(QSize, size);
    QFETCH(double, maxSeconds);

    QVERIFY2(QFile::exists(file), qPrintable(file + QStringLiteral(" is missing")));
    // Made as any program makes a file, 0666 less the umask: the build
    // tree's game, run by another user, reads it.
    if (!file.startsWith(QLatin1Char(':'))) {
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(QString::number(status.st_mode & 07777, 8), QString::number(0666 & ~mask, 8));
    }
    if (kind == Kind::Picture) {
        QImageReader reader(file);
        const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
        QCOMPARE(reader.format(), suffix == "jpg" ? QByteArray("jpeg") : suffix);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(": ") + reader.errorString()));
        if (size.isValid())
            QCOMPARE(image.size(), size);
        else
            QVERIFY(image.width() >= 32 && image.height() >= 32);
        return;
    }

    QFile wave(file);
    QVERIFY(wave.open(QIODevice::ReadOnly));
    const QByteArray bytes = wave.readAll();
    QVERIFY(bytes.size() > 44);
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 4), QByteArray("WAVE"));
    auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    // Walk the chunks: the format must come before non-empty sample data.
    int channels = 0, rate = 0, bits = 0;
    qsizetype at = 12;
    quint32 dataBytes = 0;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 length = u32(at + 4);
        if (id == "fmt " && length >= 16 && at + 8 + 16 <= bytes.size()) {
            QCOMPARE(u16(at + 8), quint16(1)); // PCM
            channels = u16(at + 10);
            rate = int(u32(at + 12));
            bits = u16(at + 22);
        } else if (id == "data") {
            QVERIFY2(rate > 0, "sample data before the format");
            QVERIFY(at + 8 + qsizetype(length) <= bytes.size());
            dataBytes = length;
            break;
        }
        at += 8 + qsizetype(length) + (length & 1);
    }
    QCOMPARE(channels, 1);
    QCOMPARE(rate, 22050);
    QCOMPARE(bits, 16);
    QVERIFY2(dataBytes > 0, "no sample data");
    const double seconds = double(dataBytes) / (2.0 * rate);
    if (maxSeconds > 0)
        QVERIFY2(seconds <= maxSeconds, qPrintable(QStringLiteral("%1 lasts %2 s").arg(file).arg(seconds)));
}

// The game folder holds what the game reads by file name; a screen's own
// picture there would only be a stale copy nobody reads.
void ArtworkTest::designPicturesAreNotLooseFiles()
{
    for (const DesignPicture& picture : Artwork::DesignPictures())
        QVERIFY2(!QFile::exists(QLatin1String(picture.File)), picture.File);
}

// A screen's design may name a picture the generator was never taught: the
// box would stay empty, with a warning only. Each screen opened on a kingdom
// explored whole and a full army shows every picture it can.
void ArtworkTest::everyPictureAScreenShowsIsDrawn_data()
{
    QTest::addColumn<int>("screen");
    for (int id = 0; id < ScreenCount; ++id)
        QTest::newRow(ScreenName(ScreenId(id))) << id;
}

void ArtworkTest::everyPictureAScreenShowsIsDrawn()
{
    QFETCH(int, screen);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^Picture .* is missing or unreadable")));
    GameFixture f;
    ClockDice clock;
    f.Dice.SetFallback(&clock);
    GenerateKingdom(f.State, clock, QStringLiteral("Aldric of Vaskor"));
    for (int square = 1; square <= SquareCount; ++square)
        f.State.SquareOwned[square] = 1;
    FillArmy(f.State);
    QVERIFY(f.Screens.Open(ScreenId(screen)));
}

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
