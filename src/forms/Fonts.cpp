// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFuture>
#include <QHash>
#include <QStringList>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include <fontconfig/fontconfig.h>

namespace {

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

}

namespace Fonts {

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
    QFont font(DesignFamily(family));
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

void ReadConfiguration()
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

void Install(const QString& folder)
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
