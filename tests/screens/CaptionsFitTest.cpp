// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a label can show, set in the label's own font, fits its box: on
// one line within the width, or for a wrapping label within the height. A
// face wider than the one the screens were drawn for cuts captions in half,
// so this runs with the game's own fonts registered. And on the rendered
// screens every text reads: it stands out from its ground, its wrapped lines
// stand apart, bold is bold, a name in any script is drawn and focus shows.
#include "board/BoardPage.h"
#include "board/mainbrd1.h"
#include "combat/CombatRules.h"
#include "combat/EnemyRows.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "forms/Fonts.h"
#include "recruit/recru.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "state/CreatureTable.h"
#include "state/Dice.h"
#include "state/EnemyTiers.h"
#include "state/Kingdom.h"
#include "state/SaveGame.h"
#include "state/TerrainCatalogue.h"
#include "support/FileSizeLimit.h"
#include "support/GameFixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTemporaryDir>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace {

enum class Setting { Plain, ShrunkToFit };

// One row: labels of one screen and the texts any of them can show. No texts:
// the labels' own captions as the screen opened with them.
struct Shown {
    const char* what;
    ScreenId screen;
    std::function<QStringList()> labels;
    std::function<QStringList()> texts;
    Setting setting = Setting::Plain;
};

// The labels of a table indexed from 1, as the screens number their rows.
template <size_t N>
QStringList FromOne(const std::array<const char*, N>& labels)
{
    QStringList names;
    for (size_t i = 1; i < N; ++i)
        names << QString::fromLatin1(labels[i]);
    return names;
}

QStringList SquareLabels(QString (*name)(int position))
{
    QStringList names;
    for (int p = 1; p <= 20; ++p)
        names << name(p);
    return names;
}

QStringList CreatureNames()
{
    QStringList names;
    for (const CreatureRow& row : CreatureTable::Rows())
        names << QString::fromLatin1(row.Name);
    return names;
}

QStringList EnemyNames()
{
    QStringList names;
    for (int row = 1; row <= CreatureEntryCount; ++row)
        for (int i = 1; i <= EnemyTiers::TierSize(EnemyTiers::TierOfRow(row)); ++i)
            names << QString::fromLatin1(EnemyTiers::EntryForRow(row, i).Name);
    names.removeDuplicates();
    return names;
}

QStringList GoldCaptions(const char* prefix)
{
    QStringList texts;
    for (int gold : { 0, 9999, 99999, 999999 })
        texts << QString::fromLatin1(prefix) + QString::number(gold);
    return texts;
}

// Names of twenty characters as wide as a player can type them.
QStringList WideNames()
{
    QStringList names;
    for (const QString& letter : { QStringLiteral("W"), QStringLiteral("\u0429"), QStringLiteral("\u9F8D"),
             QStringLiteral("\U0001F409"), QStringLiteral("\uFF37") })
        names << letter.repeated(LordNameMaxLength);
    names << QStringLiteral("Aldric of Vaskor");
    return names;
}

// A game under way: every square explored, a full army, a fight fought, so
// every screen's loading has something to show.
void Ready(GameState& state, Dice& dice)
{
    GenerateKingdom(state, dice, QStringLiteral("Aldric of Vaskor"));
    for (int square = 1; square <= SquareCount; ++square)
        state.SquareOwned[square] = 1;
    FillArmy(state);
    state.ArmyTotal = 60;
    state.EnemyTotal = 20;
}

// A player's folder at a path as long as a real one, /home/<name>/.local/share/varkoth.
struct PlayerFolderLike {
    QTemporaryDir root;
    QString folder;
    PlayerFolderLike()
    {
        folder = root.path() + QStringLiteral("/home/aldric-of-vaskor/.local/share/varkoth");
        QDir().mkpath(folder);
    }
    QString File(const char* name) const { return folder + QLatin1Char('/') + QLatin1String(name); }
    void Write(const char* name, const QByteArray& contents) const
    {
        QFile file(File(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }
};

// Every reason the title gives for a saved game it cannot load.
QStringList LoadMessages()
{
    const PlayerFolderLike player;
    QStringList messages;
    const auto refusal = [&](const QByteArray& contents) {
        player.Write(SavedGameFile, contents);
        messages << LoadGame(player.File(SavedGameFile)).Error;
    };
    messages << LoadGame(player.File(SavedGameFile)).Error;
    refusal({});
    refusal(QByteArray(64, char(0xff)));
    refusal("{\"format\":\"varkoth-save\",");
    refusal("[1, 2, 3]");
    refusal("{\"format\":\"another-game\",\"version\":1}");
    refusal("{\"format\":\"varkoth-save\"}");
    refusal("{\"format\":\"varkoth-save\",\"version\":99}");
    refusal("{\"format\":\"varkoth-save\",\"version\":1,\"game\":{}}");
    {
        GameState state;
        ClockDice dice;
        GenerateKingdom(state, dice, QStringLiteral("Aldric of Vaskor"));
        state.CampVisitedThisTurn = 1;
        if (SaveGame(state, player.File(SavedGameFile)).Ok) {
            QFile file(player.File(SavedGameFile));
            file.open(QIODevice::ReadOnly);
            QByteArray saved = file.readAll();
            file.close();
            refusal(QByteArray(saved).replace("\"Treasury\":100", "\"Treasury\":\"a lot\""));
            refusal(QByteArray(saved).replace("\"CampVisitedThisTurn\":1", "\"CampVisitedThisTurn\":0"));
        }
    }
    QFile::remove(player.File(SavedGameFile));
    QFile::link(player.File("elsewhere.sav"), player.File(SavedGameFile));
    messages << LoadGame(player.File(SavedGameFile)).Error;
    QFile::remove(player.File(SavedGameFile));
    QDir(player.folder).mkdir(QString::fromLatin1(SavedGameFile));
    messages << LoadGame(player.File(SavedGameFile)).Error;
    messages.removeAll(QString());
    messages.removeDuplicates();
    return messages;
}

// Every reason the camp gives for a game it could not save.
QStringList SaveMessages()
{
    GameState state;
    ClockDice dice;
    GenerateKingdom(state, dice, QStringLiteral("Aldric of Vaskor"));
    state.CampVisitedThisTurn = 1;
    QStringList messages;
    {
        const PlayerFolderLike player;
        const FileSizeLimit full(16);
        messages << SaveGameAndMark(state, player.File(SavedGameFile), player.File(SavedGameMarkerFile)).Error;
    }
    {
        const PlayerFolderLike player;
        QDir(player.folder).mkdir(QString::fromLatin1(SavedGameFile));
        messages << SaveGameAndMark(state, player.File(SavedGameFile), player.File(SavedGameMarkerFile)).Error;
    }
    {
        const PlayerFolderLike player;
        QFile::link(player.File("elsewhere.sav"), player.File(SavedGameFile));
        messages << SaveGameAndMark(state, player.File(SavedGameFile), player.File(SavedGameMarkerFile)).Error;
    }
    {
        const PlayerFolderLike player;
        QDir(player.folder).mkdir(QString::fromLatin1(SavedGameMarkerFile));
        messages << SaveGameAndMark(state, player.File(SavedGameFile), player.File(SavedGameMarkerFile)).Error;
    }
    {
        // A file where the player's folder should be made.
        const PlayerFolderLike player;
        QDir(player.folder).removeRecursively();
        QFile blocker(player.folder);
        blocker.open(QIODevice::WriteOnly);
        blocker.close();
        messages << SaveGameAndMark(state, player.File(SavedGameFile), player.File(SavedGameMarkerFile)).Error;
    }
    messages.removeAll(QString());
    messages.removeDuplicates();
    return messages;
}


// WCAG 2 relative luminance of an sRGB colour.
double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// A control's text as rendered on its screen: for each pixel, how far the
// text takes it from the ground towards the text's colour, from the screen
// rendered with the text and without.
struct RenderedText {
    QImage ground;
    QRgb ink = 0;
    std::vector<double> coverage; // row by row

    double At(int x, int y) const { return coverage[size_t(y * ground.width() + x)]; }
    // Every pixel that takes the text's colour at least half.
    template <typename Visit>
    void ForEachInked(Visit visit) const
    {
        for (int y = 0; y < ground.height(); ++y)
            for (int x = 0; x < ground.width(); ++x)
                if (At(x, y) >= 0.5)
                    visit(x, y);
    }
};

template <typename Control>
RenderedText Render(Control* control, QPalette::ColorRole role)
{
    QWidget* window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    const QImage with = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    const QString text = control->text();
    control->setText(QString());
    RenderedText rendered;
    rendered.ground = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    control->setText(text);
    rendered.ink = control->palette().color(QPalette::Active, role).rgb();
    const QRgb ink = rendered.ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb w = with.pixel(x, y), g = rendered.ground.pixel(x, y);
            const double tr = qRed(ink) - qRed(g), tg = qGreen(ink) - qGreen(g), tb = qBlue(ink) - qBlue(g);
            const double span = tr * tr + tg * tg + tb * tb;
            rendered.coverage.push_back(span < 1 ? 0
                                                 : std::clamp(((qRed(w) - qRed(g)) * tr + (qGreen(w) - qGreen(g)) * tg
                                                                  + (qBlue(w) - qBlue(g)) * tb)
                                                         / span,
                                                     0.0, 1.0));
        }
    return rendered;
}

// How a label's text stands out from what lies under it: each pixel its
// text covers at least half is ink over the ground beneath it.
struct Legibility {
    int ink = 0; // pixels
    double worst = 0; // the lowest contrast of any of them with its ground
};

Legibility Measure(FormLabel* label)
{
    const RenderedText text = Render(label, QPalette::WindowText);
    const double inkLuminance = Luminance(text.ink);
    Legibility result;
    text.ForEachInked([&](int x, int y) {
        const double contrast = ContrastRatio(inkLuminance, Luminance(text.ground.pixel(x, y)));
        result.worst = result.ink++ == 0 ? contrast : std::min(result.worst, contrast);
    });
    return result;
}

// All the ink of a control's text, in pixels' worth of its colour.
template <typename Control>
double InkOf(Control* control, QPalette::ColorRole role)
{
    const RenderedText text = Render(control, role);
    return std::accumulate(text.coverage.begin(), text.coverage.end(), 0.0);
}

// The runs of pixel rows a label's text inks, each parted from the next by
// at least one row it leaves clear.
int InkBands(FormLabel* label)
{
    const RenderedText text = Render(label, QPalette::WindowText);
    std::vector<bool> inked(size_t(text.ground.height()), false);
    text.ForEachInked([&](int, int y) { inked[size_t(y)] = true; });
    int bands = 0;
    for (size_t y = 0; y < inked.size(); ++y)
        bands += inked[y] && (y == 0 || !inked[y - 1]);
    return bands;
}

// The lines a wrapping label's text breaks into across its whole width: the
// label shows at least as many.
int WrappedLines(const FormLabel* label)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        ++lines;
    }
    layout.endLayout();
    return lines;
}

// Whether a part of a widget's one line of text is drawn: set in the
// widget's font it has a glyph from some face for every character, and the
// rendered widget holds ink where those glyphs fall. The rendered text is
// found by its first ink, which a Latin letter starts. Empty when drawn,
// otherwise what is wrong.
QString InkAt(QWidget* widget, const QString& shown, int from, int length)
{
    QTextLayout layout(shown, widget->font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    QRectF whole, part;
    for (const QGlyphRun& run : layout.glyphRuns())
        whole |= run.boundingRect();
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        if (run.glyphIndexes().contains(0))
            return QStringLiteral("no face at hand has a glyph for it");
        part |= run.boundingRect();
    }
    if (part.width() < 3)
        return QStringLiteral("its glyphs take no room");

    // Ink is what differs from the ground, the commonest colour; the
    // frame's edge is left out.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground, 0))
            ground = it.key();
    constexpr int Edge = 3;
    const auto inkAt = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::max({ std::abs(qRed(c) - qRed(ground)), std::abs(qGreen(c) - qGreen(ground)), std::abs(qBlue(c) - qBlue(ground)) }) > 48;
    };
    const auto inkInColumn = [&](int x) {
        int ink = 0;
        for (int y = Edge; y < image.height() - Edge; ++y)
            ink += inkAt(x, y);
        return ink;
    };
    int first = Edge;
    while (first < image.width() - Edge && inkInColumn(first) == 0)
        ++first;
    if (first == image.width() - Edge)
        return QStringLiteral("the widget shows no text");
    // Its own columns, less one at each side where a neighbour may reach.
    const double offset = first - std::floor(whole.left());
    const int left = int(std::ceil(part.left() + offset)) + 1, right = int(std::floor(part.right() + offset)) - 1;
    int ink = 0;
    for (int x = std::max(left, Edge); x <= std::min(right, image.width() - Edge - 1); ++x)
        ink += inkInColumn(x);
    if (ink < 4)
        return QStringLiteral("columns %1 to %2 hold %3 px of ink").arg(left).arg(right).arg(ink);
    return QString();
}

const Shown Table[] = {
    // The design captions and what each screen's loading sets, on every screen.
    { "intro as designed", ScreenId::intro, {}, {} },
    { "entnam as designed", ScreenId::entnam, {}, {} },
    { "mainbrd1 as loaded", ScreenId::mainbrd1, {}, {} },
    { "mainbrd2 as loaded", ScreenId::mainbrd2, {}, {} },
    { "mainbrd3 as loaded", ScreenId::mainbrd3, {}, {} },
    { "camp as loaded", ScreenId::camp, {}, {} },
    { "recru as loaded", ScreenId::recru, {}, {} },
    { "combt as loaded", ScreenId::combt, {}, {} },
    { "cascom as loaded", ScreenId::cascom, {}, {} },
    { "comdisp as loaded", ScreenId::comdisp, {}, {} },
    { "comres as loaded", ScreenId::comres, {}, {} },
    { "vict as designed", ScreenId::vict, {}, {} },
    { "pded as designed", ScreenId::pded, {}, {} },

    // The board: terrain names and yields in every cell, the square numbers,
    // the gold lines.
    { "square names", ScreenId::mainbrd1, [] { return SquareLabels(BoardPage::SquareNameLabelName); },
      [] {
          QStringList texts;
          for (const TerrainRow& row : TerrainCatalogue::Rows())
              texts << QString::fromLatin1(row.ShownName);
          for (int square = 1; square <= SquareCount; ++square)
              texts << QString::number(square);
          return texts;
      } },
    { "square yields", ScreenId::mainbrd1, [] { return SquareLabels(BoardPage::SquareYieldLabelName); },
      [] {
          QStringList texts;
          for (const TerrainRow& row : TerrainCatalogue::Rows())
              for (int position : { 1, 2 })
                  if (const char* yield = TerrainCatalogue::YieldCaptionAt(row, position))
                      texts << QString::fromLatin1(yield);
          texts.removeDuplicates();
          return texts;
      } },
    { "gold collected", ScreenId::mainbrd1, [] { return QStringList { mainbrd1::GoldCollectedLabel }; },
      [] { return GoldCaptions("Gold Collected this turn: "); } },
    { "gold in the treasury", ScreenId::mainbrd1, [] { return QStringList { mainbrd1::TreasuryLabel }; },
      [] { return GoldCaptions("Gold in Treasury: "); } },

    // Recruiting: any creature in any offer.
    { "offer names", ScreenId::recru, [] { return FromOne(recru::OfferNameLabels); }, CreatureNames },
    { "offer points", ScreenId::recru, [] { return FromOne(recru::OfferPointsLabels); },
      [] {
          QStringList texts;
          for (const CreatureRow& row : CreatureTable::Rows())
              texts << QStringLiteral("Combat Pts: %1-%2").arg(row.LowPts).arg(row.HighPts);
          return texts;
      } },
    { "offer costs", ScreenId::recru, [] { return FromOne(recru::OfferCostLabels); },
      [] {
          QStringList texts { QStringLiteral("Free") };
          for (const CreatureRow& row : CreatureTable::Rows())
              texts << QStringLiteral("Gold Cost: %1").arg(row.GoldCost);
          return texts;
      } },
    { "recruiting treasury", ScreenId::recru, [] { return QStringList { recru::TreasuryLabel }; },
      [] { return GoldCaptions("Gold in Treasury: "); } },
    { "recruiting notes", ScreenId::recru, [] { return QStringList { recru::InstructionLabel }; },
      [] {
          return QStringList { "Click on the creature you wish to recruit into your army.",
              "Your army is full: no creature can be recruited.", "Your treasury cannot pay for any creature." };
      } },

    // The camp: the lord's name in the title, any creature in any slot.
    { "camp title", ScreenId::camp, [] { return QStringList { camp::TitleLabel }; },
      [] {
          QStringList texts;
          for (const QString& name : WideNames())
              texts << QStringLiteral("Lord ") + name + QStringLiteral("'s Camp");
          return texts;
      },
      Setting::ShrunkToFit },
    { "camp army lines", ScreenId::camp, [] { return QStringList(camp::ArmyLineLabels[1]); },
      [] {
          QStringList texts;
          for (const CreatureRow& row : CreatureTable::Rows())
              texts << QStringLiteral("%1 - Combat Pts: %2-%3").arg(QLatin1String(row.Name)).arg(row.LowPts).arg(row.HighPts);
          return texts;
      } },

    // Combat: any enemy in any presentation row; every row, bonus, total and
    // button caption of a fight.
    { "presented enemies", ScreenId::combt,
      [] { return FromOne(Presentation::RowLabels); }, EnemyNames },
    { "fight rows", ScreenId::comdisp,
      [] { return FromOne(comdisp::ArmyRowLabels) + FromOne(comdisp::EnemyRowLabels); },
      [] {
          QStringList texts;
          for (const QString& name : CreatureNames() + EnemyNames())
              texts << RowCaption(name, 40);
          return texts;
      } },
    { "fight bonuses", ScreenId::comdisp, [] { return QStringList { comdisp::ArmyBonusLabel, comdisp::EnemyBonusLabel }; },
      [] { return QStringList { "Special Bonus: + 50", "Lady Luck! + 5 Bonus" }; } },
    { "fight totals", ScreenId::comdisp, [] { return QStringList { comdisp::ArmyTotalLabel, comdisp::EnemyTotalLabel }; },
      [] { return QStringList { TotalCaption(452), TotalCaption(-32768) }; } },
    { "fight button", ScreenId::comdisp, [] { return QStringList { comdisp::FightButton }; },
      [] { return QStringList { "Click to engage enemy!", "Stalemate! Fight again!.", "Click to end combat." }; } },
    { "casualties", ScreenId::comres, [] { return FromOne(comres::CasualtyLabels); },
      CreatureNames },
    { "casualty heading", ScreenId::comres, [] { return QStringList { comres::HeadingLabel }; },
      [] { return QStringList { "Casualties:", "No casualties reported." }; } },

    // Why a saved game could not be loaded, or a game not saved.
    { "load messages", ScreenId::intro, [] { return QStringList { intro::LoadMessageLabel }; }, LoadMessages },
    { "save messages", ScreenId::camp, [] { return QStringList { camp::SaveMessageLabel }; }, SaveMessages },
};

// A row's screen, open on a game under way, with the labels the row names
// (every label of the screen when it names none) and its texts.
struct OpenRow {
    const Shown& Row;
    GameFixture Game;
    ClockDice Clock;
    Screen* Opened = nullptr;
    QStringList Labels;
    QStringList Texts;

    explicit OpenRow(const Shown& shown) : Row(shown)
    {
        Game.Dice.SetFallback(&Clock);
        Ready(Game.State, Clock);
        Opened = Game.Screens.Open(shown.screen);
        if (!Opened)
            return;
        Labels = shown.labels ? shown.labels() : QStringList();
        if (Labels.isEmpty())
            for (const FormLabel* label : Opened->findChildren<FormLabel*>())
                Labels << label->objectName();
        Texts = shown.texts ? shown.texts() : QStringList();
    }
    // Shows a text in a label as the screen would.
    void Set(FormLabel* label, const QString& text) const
    {
        if (Row.setting == Setting::ShrunkToFit)
            label->SetTextShrunkToFit(text);
        else
            label->setText(text);
    }
};

}

class CaptionsFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Fonts::ReadConfiguration();
        Fonts::Install();
    }

    void everyTextFitsItsLabel_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < std::size(Table); ++i)
            QTest::newRow(Table[i].what) << int(i);
    }
    void everyTextFitsItsLabel()
    {
        QFETCH(int, row);
        const OpenRow open(Table[row]);
        QVERIFY(open.Opened);
        QVERIFY(!open.Labels.isEmpty());
        QVERIFY(!open.Row.texts || !open.Texts.isEmpty());

        QStringList cut;
        for (const QString& name : open.Labels) {
            FormLabel* label = open.Opened->Label(name);
            QVERIFY2(label, qPrintable(name));
            const auto check = [&] {
                if (!label->TextFits())
                    cut << QStringLiteral("%1 \"%2\" in %3 %4px: needs %5 x %6 px in %7 x %8")
                               .arg(name, label->text(), QFontInfo(label->font()).family())
                               .arg(label->font().pixelSize())
                               .arg(label->TextSize().width())
                               .arg(label->TextSize().height())
                               .arg(label->contentsRect().width())
                               .arg(label->contentsRect().height());
            };
            if (open.Texts.isEmpty()) {
                check();
                continue;
            }
            for (const QString& text : open.Texts) {
                open.Set(label, text);
                check();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
    }

    // Every caption stands out from the ground beneath it by at least 4.5:1
    // at every pixel of its ink, on the rendered screen, with each label's
    // longest text. A greyed label is exempt: every label is measured as it
    // looks enabled.
    void everyTextIsLegibleOnItsGround_data() { everyTextFitsItsLabel_data(); }
    void everyTextIsLegibleOnItsGround()
    {
        QFETCH(int, row);
        const OpenRow open(Table[row]);
        QVERIFY(open.Opened);
        QStringList faint;
        for (const QString& name : open.Labels) {
            FormLabel* label = open.Opened->Label(name);
            QVERIFY2(label, qPrintable(name));
            if (!open.Texts.isEmpty()) {
                const QFontMetrics metrics(label->font());
                open.Set(label, *std::max_element(open.Texts.begin(), open.Texts.end(), [&](const QString& a, const QString& b) {
                    return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
                }));
            }
            if (label->text().isEmpty())
                continue;
            label->setEnabled(true);
            label->show();
            const Legibility seen = Measure(label);
            if (seen.ink == 0 || seen.worst < 4.5)
                faint << QStringLiteral("%1 \"%2\": %3 px of ink, at worst %4:1 over its ground")
                             .arg(name, label->text())
                             .arg(seen.ink)
                             .arg(seen.worst, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("\n") + faint.join(QLatin1Char('\n'))));
    }


    // Every script a player may name the lord in is drawn, in the name box
    // and in the camp's title: the fallback faces supply what the design
    // faces lack.
    void aNameInAnyScriptIsDrawn_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("script"); // the writing system a face must have, Any for emoji
        const auto row = [](const char* what, const QString& character, QFontDatabase::WritingSystem script) {
            QTest::newRow(what) << character << int(script);
        };
        row("Latin with accents", QStringLiteral("\u0151"), QFontDatabase::Latin);
        row("Latin with a combining mark", QStringLiteral("e\u0301"), QFontDatabase::Latin);
        row("Cyrillic", QStringLiteral("\u0416"), QFontDatabase::Cyrillic);
        row("Greek", QStringLiteral("\u03C9"), QFontDatabase::Greek);
        row("Hebrew", QStringLiteral("\u05E9"), QFontDatabase::Hebrew);
        row("Arabic", QStringLiteral("\u0639"), QFontDatabase::Arabic);
        row("Devanagari", QStringLiteral("\u0915"), QFontDatabase::Devanagari);
        row("Chinese", QStringLiteral("\u9F8D"), QFontDatabase::SimplifiedChinese);
        row("Japanese kana", QStringLiteral("\u304B"), QFontDatabase::Japanese);
        row("Korean", QStringLiteral("\uD55C"), QFontDatabase::Korean);
        row("Thai", QStringLiteral("\u0E01"), QFontDatabase::Thai);
        row("emoji family", QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"), QFontDatabase::Any);
        row("flag", QStringLiteral("\U0001F1EB\U0001F1F7"), QFontDatabase::Any);
    }
    void aNameInAnyScriptIsDrawn()
    {
        QFETCH(QString, character);
        QFETCH(int, script);
        // Where no face has the script, the toolkit draws boxes, which are ink.
        const auto writingSystem = QFontDatabase::WritingSystem(script);
        QVERIFY2(writingSystem == QFontDatabase::Any || !QFontDatabase::families(writingSystem).isEmpty(),
            "no face at hand writes the script");
        const QString name = QStringLiteral("A") + character + QStringLiteral("a");
        GameFixture f;
        ClockDice clock;
        f.Dice.SetFallback(&clock);
        Screen* entry = f.Screens.Open(ScreenId::entnam);
        QVERIFY(entry);
        QLineEdit* box = entry->TextBox(entnam::NameBox);
        f.Type(box, name);
        QCOMPARE(box->text(), name);
        // Unfocused, so that no cursor stands in for ink.
        box->clearFocus();
        const QString inBox = InkAt(box, name, 1, int(character.size()));
        QVERIFY2(inBox.isEmpty(), qPrintable(QStringLiteral("In the name box: ") + inBox));

        Ready(f.State, clock);
        f.State.LordName = name;
        Screen* camp = f.Screens.Open(ScreenId::camp);
        QVERIFY(camp);
        FormLabel* title = camp->Label(camp::TitleLabel);
        const int at = int(title->text().indexOf(character));
        QVERIFY(at > 0);
        const QString inTitle = InkAt(title, title->text(), at, int(character.size()));
        QVERIFY2(inTitle.isEmpty(), qPrintable(QStringLiteral("In the camp's title: ") + inTitle));
    }


    // A wrapped text's lines stand apart: each line's descenders clear of
    // the next line's ascenders by a row of pixels, every line inside the
    // box. Over every text of every wrapping label in the table.
    void wrappedLinesStandApart()
    {
        QStringList touching;
        int measured = 0;
        for (const Shown& shown : Table) {
            const OpenRow open(shown);
            QVERIFY2(open.Opened, shown.what);
            for (const QString& name : open.Labels) {
                FormLabel* label = open.Opened->Label(name);
                QVERIFY2(label, qPrintable(name));
                if (!label->wordWrap())
                    continue;
                label->show();
                for (const QString& text : open.Texts.isEmpty() ? QStringList { label->text() } : open.Texts) {
                    if (text.isEmpty())
                        continue;
                    open.Set(label, text);
                    const int lines = WrappedLines(label), bands = InkBands(label);
                    ++measured;
                    if (bands < lines)
                        touching << QStringLiteral("%1, %2 \"%3\": %4 lines in %5 bands of ink")
                                        .arg(QLatin1String(shown.what), name, text)
                                        .arg(lines)
                                        .arg(bands);
                }
            }
        }
        QVERIFY(measured >= 4);
        QVERIFY2(touching.isEmpty(), qPrintable(QStringLiteral("\n") + touching.join(QLatin1Char('\n'))));
    }

    // Where a design sets a caption in bold it looks bold, in a face whose
    // bold is emboldened or overstruck by the game as in any other: the
    // same caption in the regular weight leaves clearly less ink.
    void boldIsDrawnBold_data()
    {
        QTest::addColumn<int>("screen");
        for (int id = 0; id < ScreenCount; ++id)
            QTest::newRow(ScreenName(ScreenId(id))) << id;
    }
    void boldIsDrawnBold()
    {
        QFETCH(int, screen);
        GameFixture f;
        ClockDice clock;
        f.Dice.SetFallback(&clock);
        Ready(f.State, clock);
        Screen* opened = f.Screens.Open(ScreenId(screen));
        QVERIFY(opened);
        QStringList thin;
        const auto check = [&](auto* control, QPalette::ColorRole role) {
            if (control->text().isEmpty() || control->font().weight() < QFont::DemiBold)
                return;
            control->show();
            const QFont bold = control->font();
            const double boldInk = InkOf(control, role);
            QFont regular = bold;
            regular.setWeight(QFont::Normal);
            control->setFont(regular);
            const double regularInk = InkOf(control, role);
            control->setFont(bold);
            if (boldInk < 1.2 * regularInk)
                thin << QStringLiteral("%1 \"%2\" in %3: %4 px of ink in bold, %5 in regular")
                            .arg(control->objectName(), control->text(), bold.family())
                            .arg(boldInk, 0, 'f', 0)
                            .arg(regularInk, 0, 'f', 0);
        };
        for (FormLabel* label : opened->findChildren<FormLabel*>())
            check(label, QPalette::WindowText);
        for (QPushButton* button : opened->findChildren<QPushButton*>())
            check(button, QPalette::ButtonText);
        QVERIFY2(thin.isEmpty(), qPrintable(QStringLiteral("\n") + thin.join(QLatin1Char('\n'))));
    }


    // Focus shows on the name entry, by at least 3:1 against what the same
    // place shows without it: the name box's border, which stays on the black
    // ground by 3:1 once the box loses focus, and the button's.
    void focusShows()
    {
        GameFixture f;
        Screen* entry = f.Screens.Open(ScreenId::entnam);
        QVERIFY(entry);
        QLineEdit* box = entry->TextBox(entnam::NameBox);
        QPushButton* ok = entry->PushButton(entnam::OkButton);
        QVERIFY(QTest::qWaitForWindowActive(entry->window()));
        QVERIFY(box->hasFocus());
        const auto grab = [](QWidget* control) { return control->grab().toImage().convertToFormat(QImage::Format_RGB32); };
        const QImage boxFocused = grab(box), okUnfocused = grab(ok);
        QTest::keyClick(box, Qt::Key_Tab);
        QVERIFY(ok->hasFocus());
        const QImage boxUnfocused = grab(box), okFocused = grab(ok);

        const QRgb ground = entry->window()->grab(QRect(box->mapTo(entry->window(), QPoint(-2, box->height() / 2)), QSize(1, 1)))
                                .toImage()
                                .pixel(0, 0);
        const int w = box->width(), h = box->height();
        for (const QPoint edge : { QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1) }) {
            const double unfocused = Luminance(boxUnfocused.pixel(edge)), focused = Luminance(boxFocused.pixel(edge));
            QVERIFY2(ContrastRatio(unfocused, Luminance(ground)) >= 3, "the border is lost without focus");
            QVERIFY2(ContrastRatio(unfocused, focused) >= 3, "the border does not show focus");
        }

        int cue = 0;
        for (int y = 0; y < okFocused.height(); ++y)
            for (int x = 0; x < okFocused.width(); ++x)
                cue += ContrastRatio(Luminance(okFocused.pixel(x, y)), Luminance(okUnfocused.pixel(x, y))) >= 3;
        QVERIFY2(cue >= 50, qPrintable(QStringLiteral("%1 px show the button's focus").arg(cue)));
    }

    // The captions are measured in the faces the designs were drawn for, not
    // in a wider face standing in for them.
    void theDesignFacesAreAtHand_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("face");
        QTest::newRow("Tahoma") << "Tahoma" << "Tahoma";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "MS Sans Serif";
        QTest::newRow("Century Gothic") << "Century Gothic" << "URW Gothic";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Book Antiqua") << "Book Antiqua" << "P052";
        QTest::newRow("Georgia") << "Georgia" << "DejaVu Serif";
        QTest::newRow("Lucida Bright") << "Lucida Bright" << "DejaVu Serif";
        QTest::newRow("News Gothic MT") << "News Gothic MT" << "Liberation Sans";
    }
    void theDesignFacesAreAtHand()
    {
        QFETCH(QString, design);
        // The family, without the foundry fontconfig adds when two provide it.
        QTEST(QFontInfo(QFont(design)).family().section(QStringLiteral(" ["), 0, 0), "face");
        // The screens name the face at hand themselves, and it is the one
        // the toolkit finds for the design's name.
        QTEST(Fonts::DesignFamily(design), "face");
    }

};

QTEST_MAIN(CaptionsFitTest)
#include "CaptionsFitTest.moc"
