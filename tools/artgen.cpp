// SPDX-License-Identifier: GPL-3.0-or-later
// varkoth_artgen <game folder> <design folder> <icon folder> <icon name>:
// paints every picture and synthesises every sound the game reads by name,
// taking the names from the game's own tables. Terrain and creature pictures
// and the sounds go into the game folder; the screens' own pictures go into
// the design folder with a resource list, to be compiled into the program;
// the desktop's icons, named as the desktop knows the game, go into the icon
// folder as the hicolor theme lays them out. Leaves an existing saved-game
// marker alone.

#include "ArtKit.h"

#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QSet>

#include <cstdio>

namespace {

class Output {
public:
    explicit Output(const QDir& dir) : m_dir(dir) { }

    void Picture(const QString& file, const QImage& image)
    {
        if (!Claim(file))
            return;
        const QString path = m_dir.filePath(file);
        const QString suffix = QFileInfo(file).suffix().toLower();
        QString error;
        if (suffix == QLatin1String("gif")) {
            if (!ArtKit::WriteGif(image, path, &error))
                Fail(error);
            return;
        }
        QImageWriter writer(path, suffix == QLatin1String("png") ? "png" : "jpeg");
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) {
            writer.setQuality(90);
            writer.setOptimizedWrite(true);
        } else if (suffix != QLatin1String("png")) {
            Fail(file + QStringLiteral(": no writer for this kind of picture"));
            return;
        }
        // JPEG has no alpha: flatten onto black rather than leave it to chance.
        QImage flat = image;
        if (suffix != QLatin1String("png") && image.hasAlphaChannel()) {
            flat = QImage(image.size(), QImage::Format_RGB32);
            flat.fill(Qt::black);
            QPainter p(&flat);
            p.drawImage(0, 0, image);
        }
        if (!writer.write(flat))
            Fail(path + QStringLiteral(": ") + writer.errorString());
    }

    void Text(const QString& file, const QByteArray& text)
    {
        if (!Claim(file))
            return;
        QSaveFile out(m_dir.filePath(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
            Fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    }

    void Sound(const SoundCues::CueFile& cue)
    {
        const QString file = QLatin1String(cue.File);
        if (!Claim(file))
            return;
        bool known = false;
        const std::vector<int16_t> samples = ArtKit::SynthesiseCue(cue.Cue, &known);
        if (!known)
            Warn(file + QStringLiteral(": no sound of its own yet, writing a plain blip"));
        QString error;
        if (!ArtKit::WriteWave(samples, m_dir.filePath(file), &error))
            Fail(error);
    }

    // The list the resource compiler reads: every file under one prefix.
    void ResourceList(const QString& name, const QString& prefix, const QStringList& files)
    {
        QByteArray list = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"" + prefix.toUtf8() + "\">\n";
        for (const QString& file : files)
            list += "  <file>" + file.toUtf8() + "</file>\n";
        list += "</qresource>\n</RCC>\n";
        QSaveFile out(m_dir.filePath(name + QStringLiteral(".qrc")));
        if (!out.open(QIODevice::WriteOnly) || out.write(list) != list.size() || !out.commit())
            Fail(out.fileName() + QStringLiteral(": ") + out.errorString());
    }

    void Warn(const QString& text) { std::fprintf(stderr, "varkoth_artgen: %s\n", qPrintable(text)); }
    void Fail(const QString& text)
    {
        Warn(text);
        ++m_failures;
    }
    int Failures() const { return m_failures; }
    int Written() const { return int(m_claimed.size()); }

private:
    // Tables may name one file more than once; paint it the first time only.
    bool Claim(const QString& file)
    {
        if (m_claimed.contains(file))
            return false;
        m_claimed.insert(file);
        return true;
    }

    QDir m_dir;
    QSet<QString> m_claimed;
    int m_failures = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 5 || !*argv[4]) {
        std::fprintf(stderr, "usage: varkoth_artgen <game folder> <design folder> <icon folder> <icon name>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    QDir designDir(QString::fromLocal8Bit(argv[2]));
    QDir iconDir(QString::fromLocal8Bit(argv[3]));
    const QString iconName = QString::fromLocal8Bit(argv[4]);
    // The icon theme's folders: one a size, and the scalable one.
    const int iconSizes[] = { 32, 64, 128, 256 };
    QStringList folders { dir.path(), designDir.path(), iconDir.filePath(QStringLiteral("scalable/apps")) };
    for (const int size : iconSizes)
        folders << iconDir.filePath(QStringLiteral("%1x%1/apps").arg(size));
    for (const QString& folder : folders) {
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "varkoth_artgen: cannot create %s\n", qPrintable(folder));
            return 1;
        }
    }
    Output out(dir);
    Output design(designDir);
    Output icons(iconDir);

    for (const TerrainRow& row : TerrainCatalogue::Rows()) {
        const QString file = QLatin1String(row.PictureFile);
        if (!ArtKit::HasTerrainMotif(file))
            out.Warn(file + QStringLiteral(": no motif of its own yet, painting a plain landscape"));
        out.Picture(file, ArtKit::PaintTerrain(row));
    }
    for (const QString& file : CreatureTable::PictureFiles()) {
        if (!ArtKit::HasCreatureMotif(file))
            out.Warn(file + QStringLiteral(": no motif of its own yet, painting a plain figure"));
        out.Picture(file, ArtKit::PaintCreature(file));
    }
    QStringList designFiles;
    for (const DesignPicture& picture : Artwork::DesignPictures()) {
        design.Picture(QLatin1String(picture.File), ArtKit::PaintDesign(picture));
        designFiles << QLatin1String(picture.File);
        // An older build kept them in the game folder; an install must not.
        QFile::remove(dir.filePath(QLatin1String(picture.File)));
    }
    design.ResourceList(Artwork::DesignResourceName, Artwork::DesignResourcePrefix, designFiles);
    for (const SoundCues::CueFile& cue : SoundCues::Table)
        out.Sound(cue);
    for (const int size : iconSizes)
        icons.Picture(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(iconName), ArtKit::PaintGameIcon(size));
    icons.Text(QStringLiteral("scalable/apps/%1.svg").arg(iconName), ArtKit::GameIconSvg());

    const int failures = out.Failures() + design.Failures() + icons.Failures();
    if (failures > 0) {
        std::fprintf(stderr, "varkoth_artgen: %d file(s) could not be written\n", failures);
        return 1;
    }
    std::printf("varkoth_artgen: %d files in %s, %d in %s, %d in %s\n", out.Written(), qPrintable(dir.absolutePath()),
        design.Written(), qPrintable(designDir.absolutePath()), icons.Written(), qPrintable(iconDir.absolutePath()));
    return 0;
}
