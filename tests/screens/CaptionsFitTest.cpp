// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a label can show, set in the label's own font, fits its box: on
// one line within the width, or for a wrapping label within the height. A
// face wider than the one the screens were drawn for cuts captions in half,
// so this runs with the game's own fonts registered.
#include "board/BoardPage.h"
#include "board/mainbrd1.h"
#include "combat/CombatRules.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/EnemyRows.h"
#include "combat/EnemyTiers.h"
#include "recruit/recru.h"
#include "screens/camp.h"
#include "screens/intro.h"
#include "state/CreatureTable.h"
#include "state/Dice.h"
#include "state/Kingdom.h"
#include "state/SaveGame.h"
#include "state/TerrainCatalogue.h"
#include "support/FileSizeLimit.h"
#include "support/GameFixture.h"

#include <QFontInfo>
#include <QTemporaryDir>

#include <functional>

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

}

class CaptionsFitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { FormLook::InstallFonts(); }

    void everyTextFitsItsLabel_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < std::size(Table); ++i)
            QTest::newRow(Table[i].what) << int(i);
    }
    void everyTextFitsItsLabel()
    {
        QFETCH(int, row);
        const Shown& shown = Table[row];
        GameFixture f;
        ClockDice clock;
        f.Dice.SetFallback(&clock);
        Ready(f.State, clock);
        Screen* screen = f.Screens.Open(shown.screen);
        QVERIFY(screen);

        QStringList labels = shown.labels ? shown.labels() : QStringList();
        if (labels.isEmpty())
            for (const FormLabel* label : screen->findChildren<FormLabel*>())
                labels << label->objectName();
        const QStringList texts = shown.texts ? shown.texts() : QStringList();
        QVERIFY(!labels.isEmpty());
        QVERIFY(!shown.texts || !texts.isEmpty());

        QStringList cut;
        for (const QString& name : labels) {
            FormLabel* label = screen->Label(name);
            QVERIFY2(label, qPrintable(name));
            const auto check = [&] {
                if (!label->TextFits())
                    cut << QStringLiteral("%1 \"%2\" in %3 %4px: needs %5 px in %6 x %7")
                               .arg(name, label->text(), QFontInfo(label->font()).family())
                               .arg(label->font().pixelSize())
                               .arg(label->wordWrap() ? QFontMetrics(label->font())
                                                            .boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text())
                                                            .height()
                                                      : QFontMetrics(label->font()).horizontalAdvance(label->text()))
                               .arg(label->contentsRect().width())
                               .arg(label->contentsRect().height());
            };
            if (texts.isEmpty()) {
                check();
                continue;
            }
            for (const QString& text : texts) {
                if (shown.setting == Setting::ShrunkToFit)
                    label->SetTextShrunkToFit(text);
                else
                    label->setText(text);
                check();
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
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
    }

};

QTEST_MAIN(CaptionsFitTest)
#include "CaptionsFitTest.moc"
