// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game reads, spoilt in each way a player's folder can spoil
// it: the game starts, plays on through the real screens, shows an empty box
// where a picture is broken, stays silent where a sound is, and refuses a
// broken saved game with a message. The saved game and its marker live in
// the player's own folder, the pictures and sounds in the game folder.

#include "board/BoardPage.h"
#include "board/mainbrd1.h"
#include "combat/EnemyRows.h"
#include "combat/comdisp.h"
#include "combat/comres.h"
#include "combat/pded.h"
#include "combat/vict.h"
#include "forms/Form.h"
#include "recruit/recru.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "sound/DeviceSound.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/Dice.h"
#include "state/GameState.h"
#include "state/Kingdom.h"
#include "state/SaveGame.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"
#include "support/FileSizeLimit.h"
#include "support/GameFixture.h"
#include "support/SilentSound.h"
#include "support/TemporaryPlayerFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

#include <sys/stat.h>
#include <unistd.h>

enum class Damage {
    Missing, Empty, Truncated, RandomBytes, Folder, NoReadPermission, Link, Pipe,
    // A saved game whose record no save from the camp can hold.
    CastleExplored, CombatUnderWay, FinalCombatUnderWay, NotFromTheCamp,
    // ... nor any game at all.
    ArmyUnitOutsideTheTable, OfferOutsideTheTable, OfferLowAboveHigh, CastlesOfSouls, CalmTurnsUnspent,
    NegativeCombatTotal, NameWithAControlCharacter, NameWithNul, NameWithALineBreak, NameTurningTheTitle,
    NameOfLadenLetters,
};
Q_DECLARE_METATYPE(Damage)

namespace {

// The files a damage is done to, widest first: any file; only the player's
// files (the game folder is the install's own, and a pipe there is nothing a
// player does); only the saved game, whose record it changes.
enum class Reach { AnyFile, PlayerFiles, SavedGame };

struct DamageRow {
    Damage damage;
    const char* name;
    Reach reach;
};

constexpr DamageRow Damages[] = {
    { Damage::Missing, "missing", Reach::AnyFile },
    { Damage::Empty, "empty", Reach::AnyFile },
    { Damage::Truncated, "truncated", Reach::AnyFile },
    { Damage::RandomBytes, "random bytes", Reach::AnyFile },
    { Damage::Folder, "a folder", Reach::AnyFile },
    { Damage::NoReadPermission, "no read permission", Reach::AnyFile },
    // A picture or sound is read through a link; a player's file never is.
    { Damage::Link, "a link to an intact copy", Reach::AnyFile },
    { Damage::Pipe, "a pipe", Reach::PlayerFiles },
    { Damage::CastleExplored, "the castle explored", Reach::SavedGame },
    { Damage::CombatUnderWay, "CombatFought 1", Reach::SavedGame },
    { Damage::FinalCombatUnderWay, "FinalCombat 1", Reach::SavedGame },
    { Damage::NotFromTheCamp, "CampVisitedThisTurn 0", Reach::SavedGame },
    { Damage::ArmyUnitOutsideTheTable, "an army unit outside the creature table", Reach::SavedGame },
    { Damage::OfferOutsideTheTable, "an offer outside the creature table", Reach::SavedGame },
    { Damage::OfferLowAboveHigh, "an offer with low points above high", Reach::SavedGame },
    { Damage::CastlesOfSouls, "59 Castles of Souls", Reach::SavedGame },
    { Damage::CalmTurnsUnspent, "5 calm turns and no square explored", Reach::SavedGame },
    { Damage::NegativeCombatTotal, "a negative combat total", Reach::SavedGame },
    { Damage::NameWithAControlCharacter, "a name with a control character", Reach::SavedGame },
    { Damage::NameWithNul, "a name with NUL", Reach::SavedGame },
    { Damage::NameWithALineBreak, "a name with a line break", Reach::SavedGame },
    { Damage::NameTurningTheTitle, "a name that turns the camp's title around", Reach::SavedGame },
    { Damage::NameOfLadenLetters, "a name of letters with 26,000 accents", Reach::SavedGame },
};

const DamageRow& RowOf(Damage damage)
{
    for (const DamageRow& row : Damages)
        if (row.damage == damage)
            return row;
    Q_UNREACHABLE();
}

bool IsPlayerFile(const QString& name)
{
    return name == QLatin1String(SavedGameFile) || name == QLatin1String(SavedGameMarkerFile);
}

// Whether the damage stands in the way of a save rather than spoiling what
// is there: nothing is written in its place.
bool BlocksSaving(Damage damage)
{
    return damage == Damage::Folder || damage == Damage::Link || damage == Damage::Pipe;
}

QStringList TerrainPictures()
{
    QStringList files;
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        if (!files.contains(QLatin1String(row.PictureFile)))
            files << QString::fromLatin1(row.PictureFile);
    return files;
}

QStringList SoundFiles()
{
    QStringList files;
    for (const SoundCues::CueFile& cue : SoundCues::Table)
        files << QString::fromLatin1(cue.File);
    return files;
}

QStringList DesignPictureFiles()
{
    QStringList files;
    for (const DesignPicture& picture : Artwork::DesignPictures())
        files << QString::fromLatin1(picture.File);
    return files;
}

QStringList EveryFileTheGameReads()
{
    return TerrainPictures() + CreatureTable::PictureFiles() + SoundFiles() + DesignPictureFiles()
        + QStringList { QString::fromLatin1(SavedGameMarkerFile), QString::fromLatin1(SavedGameFile) };
}

// Root reads every file whatever its permissions.
bool RootReadsAnyway(Damage damage)
{
    return damage == Damage::NoReadPermission && geteuid() == 0;
}

// A copy of the game folder to spoil, entered for the length of a test, and
// a player's folder of its own.
class GameFolder {
public:
    GameFolder()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_copies.isValid());
        const QDir source(qEnvironmentVariable("VARKOTH_DATA_DIR", QDir::currentPath()));
        for (const QString& name : source.entryList(QDir::Files))
            if (!IsPlayerFile(name))
                QVERIFY(QFile::copy(source.filePath(name), m_dir.filePath(name)));
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    ~GameFolder()
    {
        QDir::setCurrent(m_previous);
        // Let the folders be removed again.
        for (const QString& path : m_locked)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    static QString PathOf(const QString& name)
    {
        return IsPlayerFile(name) ? TemporaryPlayerFolder::FilePath(name) : QDir::current().filePath(name);
    }

    void Break(const QString& name, Damage damage)
    {
        const bool playerFile = IsPlayerFile(name);
        if (RowOf(damage).reach == Reach::SavedGame && name != QLatin1String(SavedGameFile))
            return;
        if (RowOf(damage).reach == Reach::PlayerFiles && !playerFile)
            return;
        if (playerFile)
            TemporaryPlayerFolder::Make();
        const QString path = PathOf(name);
        QByteArray real;
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                real = file.readAll();
        }
        // Pictures and sounds are read through a link.
        if (damage != Damage::Link || playerFile)
            m_broken.insert(name);
        switch (damage) {
        case Damage::Missing:
            QFile::remove(path);
            break;
        case Damage::Empty:
            Write(path, {});
            break;
        case Damage::Truncated:
            Write(path, real.left(real.size() / 2));
            break;
        case Damage::RandomBytes: {
            std::mt19937 bytes(uint32_t(qHash(name)));
            QByteArray noise(std::max<qsizetype>(real.size(), 64), Qt::Uninitialized);
            for (char& byte : noise)
                byte = char(bytes());
            // Never a digit first, so the marker cannot read as a number.
            noise[0] = char(0xff);
            Write(path, noise);
            break;
        }
        case Damage::Folder:
            QFile::remove(path);
            QVERIFY(QDir().mkdir(path));
            Write(path + QStringLiteral("/keep"), "a folder that is not empty");
            break;
        case Damage::NoReadPermission:
            if (!QFile::exists(path))
                Write(path, {});
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            m_locked << path;
            break;
        case Damage::Link: {
            const QString copy = m_copies.filePath(name);
            Write(copy, real);
            QFile::remove(path);
            QVERIFY(QFile::link(copy, path));
            break;
        }
        case Damage::Pipe:
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            break;
        default:
            Write(path, WithRecordChanged(real, damage));
            break;
        }
    }

    // The intact copy a link points at.
    QString CopyOf(const QString& name) const { return m_copies.filePath(name); }
    void BreakAll(const QStringList& names, Damage damage)
    {
        for (const QString& name : names)
            Break(name, damage);
    }
    // The screens' own pictures travel inside the program: a spoilt file of
    // the same name in the folder changes nothing.
    bool IsBroken(const QString& name) const { return m_broken.contains(name) && !DesignPictureFiles().contains(name); }

    static void Write(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        file.write(contents);
    }

    // A saved game as only a hand could change it: every field in range,
    // the record one no save from the camp holds.
    static QByteArray WithRecordChanged(const QByteArray& saved, Damage damage)
    {
        QJsonObject json = QJsonDocument::fromJson(saved).object();
        switch (damage) {
        case Damage::CastleExplored: {
            const QJsonArray terrain = json.value(QLatin1String("SquareTerrain")).toArray();
            QJsonArray owned = json.value(QLatin1String("SquareOwned")).toArray();
            for (qsizetype k = 0; k < terrain.size(); ++k)
                if (terrain[k].toString() == QLatin1String(CastleKey))
                    owned[k] = 1;
            json.insert(QLatin1String("SquareOwned"), owned);
            break;
        }
        case Damage::CombatUnderWay:
            json.insert(QLatin1String("CombatFought"), 1);
            break;
        case Damage::FinalCombatUnderWay:
            json.insert(QLatin1String("FinalCombat"), 1);
            break;
        case Damage::NotFromTheCamp:
            json.insert(QLatin1String("CampVisitedThisTurn"), 0);
            break;
        case Damage::ArmyUnitOutsideTheTable:
            SetEntry(json, "ArmyUnit", 1, QStringLiteral("Giant"), -32768, 32767);
            json.insert(QLatin1String("ArmySize"), 1);
            break;
        case Damage::OfferOutsideTheTable:
            SetEntry(json, "Creature", 1, QStringLiteral("Giant"), 1, 3);
            break;
        case Damage::OfferLowAboveHigh:
            SetEntry(json, "Creature", 2, QStringLiteral("Imp"), 6, 3);
            break;
        case Damage::CastlesOfSouls: {
            QJsonArray terrain = json.value(QLatin1String("SquareTerrain")).toArray();
            for (qsizetype k = 0; k < terrain.size(); ++k)
                if (terrain[k].toString() != QLatin1String(CastleKey))
                    terrain[k] = QStringLiteral("Castle of Souls");
            json.insert(QLatin1String("SquareTerrain"), terrain);
            break;
        }
        case Damage::CalmTurnsUnspent:
            json.insert(QLatin1String("CalmTurns"), 5);
            break;
        case Damage::NegativeCombatTotal:
            json.insert(QLatin1String("EnemyTotal"), -5);
            break;
        case Damage::NameWithAControlCharacter:
            json.insert(QLatin1String("LordName"), QStringLiteral("Bran\u0007"));
            break;
        case Damage::NameWithNul:
            json.insert(QLatin1String("LordName"), QStringLiteral("Bran") + QChar(0) + QStringLiteral("Bold"));
            break;
        case Damage::NameWithALineBreak:
            json.insert(QLatin1String("LordName"), QStringLiteral("Bran\nthe Bold"));
            break;
        case Damage::NameTurningTheTitle:
            json.insert(QLatin1String("LordName"), QStringLiteral("x\u2069\u202E"));
            break;
        case Damage::NameOfLadenLetters:
            // A megabyte, just under the saved game's cap.
            json.insert(QLatin1String("LordName"), QString(QLatin1Char('a') + QString(26000, QChar(0x0301))).repeated(20));
            break;
        default:
            break;
        }
        return QJsonDocument(json).toJson();
    }

    // Army slot or creature entry i: its name and points.
    static void SetEntry(QJsonObject& json, const char* prefix, int i, const QString& name, int low, int high)
    {
        const QString key = QLatin1String(prefix);
        const QJsonValue values[] = { name, low, high };
        const QString fields[] = { key + QStringLiteral("Name"), key + QStringLiteral("LowPts"), key + QStringLiteral("HighPts") };
        for (int f = 0; f < 3; ++f) {
            QJsonArray array = json.value(fields[f]).toArray();
            array[i - 1] = values[f];
            json.insert(fields[f], array);
        }
    }

private:
    QString m_previous = QDir::currentPath();
    TemporaryPlayerFolder m_player;
    QTemporaryDir m_dir;
    QTemporaryDir m_copies;
    QSet<QString> m_broken;
    QStringList m_locked;
};

// The sound of a session: the real sound player, or silence.
class SessionSound final : public Sound {
public:
    void Use(std::unique_ptr<Sound> player) { m_player = std::move(player); }

    void Play(SoundCue cue, SoundMode mode) override
    {
        if (m_player)
            m_player->Play(cue, mode);
    }

private:
    std::unique_ptr<Sound> m_player;
};

// One run of the game in the current folder: scripted dice where a test
// needs them, the clock's after the script.
struct Session : GameFixtureOf<ScriptedDice, SessionSound> {
    explicit Session(bool realSound)
    {
        Sound.Use(realSound ? CreateDeviceSound() : std::make_unique<SilentSound>());
        Dice.SetFallback(&Clock);
        HideWindows();
    }
    ClockDice Clock;
};

// A broken picture leaves its box empty, an intact one is shown. A truncated
// file may still decode in part, so either is right for it.
void ExpectPicture(const GameFolder& folder, Damage damage, const FormImage* box, const QString& file)
{
    QVERIFY(box);
    if (!folder.IsBroken(file))
        QVERIFY2(box->HasPicture(), qPrintable(file + QStringLiteral(" is intact but not shown")));
    else if (damage != Damage::Truncated)
        QVERIFY2(!box->HasPicture(), qPrintable(file + QStringLiteral(" is broken but shows a picture")));
}

void ExpectPicture(const GameFolder& folder, Damage damage, Screen* screen, const QString& box, const char* file)
{
    QVERIFY(screen);
    ExpectPicture(folder, damage, screen->Image(box), QString::fromLatin1(file));
}

// The square turn on square n from its board page; calm turns bring the
// game back to board page 1.
void Explore(Session& s, const GameFolder& folder, Damage damage, ScreenId page, int square)
{
    const int position = (square - 1) % 20 + 1;
    Screen* board = s.Find(page);
    QVERIFY2(board, ScreenName(page));
    s.Click(board->Image(BoardPage::SquareImageName(position)));
    QCOMPARE(s.State.SquareOwned[square], int16_t(1));
    if (page != ScreenId::mainbrd1 || !s.Find(ScreenId::mainbrd1))
        return;
    Screen* again = s.Find(ScreenId::mainbrd1);
    const TerrainRow* row = TerrainCatalogue::Find(s.State.SquareTerrain[square]);
    QVERIFY(row);
    QVERIFY(!again->Image(BoardPage::SquareImageName(position))->isEnabled());
    QCOMPARE(again->Label(BoardPage::SquareNameLabelName(position))->text(), QString::fromLatin1(row->ShownName));
    ExpectPicture(folder, damage, again->Image(BoardPage::SquareImageName(position)), QString::fromLatin1(row->PictureFile));
}

// One fight to its end: the defeat screen ends the game, a won fight
// returns to board page 1.
void FightOnce(Session& s, const GameFolder& folder, Damage damage)
{
    ExpectPicture(folder, damage, s.Find(ScreenId::combt), Presentation::BattlePicture, Artwork::BattlePicture);
    s.Click(ScreenId::combt, Presentation::StartButton);
    for (int round = 0; round < 20 && s.Find(ScreenId::comdisp); ++round) {
        s.Click(ScreenId::comdisp, comdisp::FightButton); // fight
        s.Click(ScreenId::comdisp, comdisp::FightButton); // leave, or fight again after a tie
    }
    if (Screen* lost = s.Find(ScreenId::pded)) {
        ExpectPicture(folder, damage, lost, pded::DefeatPicture, Artwork::DefeatPicture);
        s.Click(ScreenId::pded, pded::OkButton);
        QVERIFY(s.Ended);
        return;
    }
    Screen* won = s.Find(ScreenId::comres);
    QVERIFY2(won, "a fight ends in the won-combat or the defeat screen");
    ExpectPicture(folder, damage, won, comres::FortressPicture, Artwork::FortressPicture);
    s.Click(ScreenId::comres, comres::OkButton);
    QVERIFY(s.Find(ScreenId::mainbrd1));
}

// Title, name, square turns on both page kinds, the camp, recruiting and the
// page buttons; with `combat`, square turns until a fight and the fight.
void PlayShortGame(Session& s, const GameFolder& folder, Damage damage, bool combat, bool loadOffered = false)
{
    Screen* title = s.Screens.Open(ScreenId::intro);
    QVERIFY(title);
    QCOMPARE(title->Label(intro::LoadButton)->isEnabled(), loadOffered);
    ExpectPicture(folder, damage, title, intro::TitlePicture, Artwork::TitlePicture);
    ExpectPicture(folder, damage, title, intro::StartPlate, Artwork::ButtonPlate);
    ExpectPicture(folder, damage, title, intro::CreditPlate, Artwork::CreditPlate);
    ExpectPicture(folder, damage, title, intro::TitlePlate, Artwork::TitlePlate);

    // Rare squares 1-5, uncommon 6-19, common 20-59, the castle on 60.
    GameFixture::ScriptKingdom(s.Dice, 60);
    s.Click(ScreenId::intro, intro::StartButton);
    Screen* names = s.Find(ScreenId::entnam);
    QVERIFY(names);
    ExpectPicture(folder, damage, names, entnam::Picture, Artwork::NameEntryPicture);
    GameFixture::Type(names->TextBox(entnam::NameBox), QStringLiteral("Ælfrēd \U0001F409"));
    s.Click(ScreenId::entnam, entnam::OkButton);
    Screen* board = s.Find(ScreenId::mainbrd1);
    QVERIFY(board);
    QVERIFY(!s.Find(ScreenId::entnam));
    QCOMPARE(s.State.LordName, QStringLiteral("Ælfrēd \U0001F409"));
    QCOMPARE(board->Label(mainbrd1::TreasuryLabel)->text(), QStringLiteral("Gold in Treasury: 100"));
    ExpectPicture(folder, damage, board, mainbrd1::RecruitPlate, Artwork::BoardPlate);

    for (int square : { 1, 2, 6 }) {
        Explore(s, folder, damage, ScreenId::mainbrd1, square);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(s.Find(ScreenId::mainbrd1));

    s.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
    Screen* camp = s.Find(ScreenId::camp);
    QVERIFY(camp);
    ExpectPicture(folder, damage, camp, camp::CampPicture, Artwork::CampPicture);
    ExpectPicture(folder, damage, camp, camp::ArmyPanel, Artwork::ArmyPanel);
    s.Click(ScreenId::camp, camp::ReturnButton);
    QVERIFY(s.Find(ScreenId::mainbrd1));

    QVERIFY(s.Find(ScreenId::mainbrd1)->Label(mainbrd1::RecruitButton)->isEnabled());
    s.Click(ScreenId::mainbrd1, mainbrd1::RecruitButton);
    Screen* recruiting = s.Find(ScreenId::recru);
    QVERIFY(recruiting);
    ExpectPicture(folder, damage, recruiting, recru::Picture, Artwork::RecruitPicture);
    QWidget* hire = nullptr;
    for (int k = 1; k <= OfferCount; ++k) {
        FormImage* offer = recruiting->Image(recru::OfferPictures[size_t(k)]);
        for (const CreatureRow& row : CreatureTable::Rows())
            if (s.State.CreatureName[k] == QLatin1String(row.Name))
                ExpectPicture(folder, damage, offer, QString::fromLatin1(row.PictureFile));
        if (!hire && offer->isEnabled())
            hire = offer;
    }
    QVERIFY2(hire, "100 gold hires at least one offer");
    s.Click(hire);
    QCOMPARE(s.State.ArmySize, int16_t(1));
    QVERIFY(s.Find(ScreenId::mainbrd1));

    s.Click(ScreenId::mainbrd1, mainbrd1::LowerPageButton);
    Explore(s, folder, damage, ScreenId::mainbrd2, 21);
    QVERIFY(s.Find(ScreenId::mainbrd1));
    s.Click(ScreenId::mainbrd1, mainbrd1::LowerPageButton);
    Screen* page2 = s.Find(ScreenId::mainbrd2);
    QVERIFY(page2);
    QCOMPARE(page2->Label(BoardPage::SquareNameLabelName(1))->text(), QStringLiteral("Desert"));
    ExpectPicture(folder, damage, page2, BoardPage::SquareImageName(1), TerrainCatalogue::Find(QStringLiteral("Desert"))->PictureFile);
    s.Click(ScreenId::mainbrd2, BoardPage::UpperPageButton);
    s.Click(ScreenId::mainbrd3, BoardPage::LowerPageButton);
    QVERIFY(s.Find(ScreenId::mainbrd1));

    if (!combat)
        return;
    // Two calm turns are left, then each turn draws a fight half the time.
    for (int square = 7; square <= 19 && s.Find(ScreenId::mainbrd1); ++square)
        Explore(s, folder, damage, ScreenId::mainbrd1, square);
    if (s.Find(ScreenId::combt))
        FightOnce(s, folder, damage);
}

// A message on show says its reason once, and all of it fits its box.
void ExpectMessage(Screen* screen, const char* label, const char* opening)
{
    FormLabel* message = screen->Label(QString::fromLatin1(label));
    QVERIFY(message->isVisibleTo(screen));
    QVERIFY2(message->text().startsWith(QLatin1String(opening)), qPrintable(message->text()));
    QCOMPARE(message->text().count(QLatin1String(opening)), 1);
    QVERIFY2(message->heightForWidth(message->width()) <= message->height(),
             qPrintable(QStringLiteral("\"%1\" needs %2 px, its box has %3")
                            .arg(message->text()).arg(message->heightForWidth(message->width())).arg(message->height())));
}

// A new game saved from the camp: the save ends the game, or the camp says
// why it could not be written and the game goes on.
void SaveFromTheCamp(Session& s)
{
    s.Screens.Open(ScreenId::intro);
    s.Click(ScreenId::intro, intro::StartButton);
    s.Click(ScreenId::entnam, entnam::OkButton);
    s.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
    s.Click(ScreenId::camp, camp::SaveButton);
    if (s.Ended) {
        const LoadResult loaded = LoadGame();
        QVERIFY2(loaded.State.has_value(), qPrintable(loaded.Error));
        QVERIFY(*loaded.State == s.State);
        QVERIFY(SavedGameMarked(PlayerFiles::Marker()));
        return;
    }
    Screen* camp = s.Find(ScreenId::camp);
    QVERIFY(camp);
    ExpectMessage(camp, camp::SaveMessageLabel, "The game could not be saved");
    s.Click(ScreenId::camp, camp::ReturnButton);
    QVERIFY(s.Find(ScreenId::mainbrd1));
}

// The damages that reach the files a test spoils.
void AddDamageRows(Reach reach)
{
    QTest::addColumn<Damage>("damage");
    for (const DamageRow& row : Damages)
        if (int(row.reach) <= int(reach))
            QTest::newRow(row.name) << row.damage;
}

// A saved game of a new kingdom, as the camp leaves it, with its marker.
void SaveANewGame()
{
    GameState saved;
    ClockDice dice;
    GenerateKingdom(saved, dice, QStringLiteral("Bran"));
    saved.CampVisitedThisTurn = 1;
    const SaveResult result = SaveGameAndMark(saved);
    QVERIFY2(result.Ok, qPrintable(result.Error));
}

}

class BadFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFileBrokenAtOnce_data() { AddDamageRows(Reach::PlayerFiles); }
    void everyFileBrokenAtOnce();
    void everyTablePictureLeavesItsBoxEmpty_data() { AddDamageRows(Reach::AnyFile); }
    void everyTablePictureLeavesItsBoxEmpty();
    void oneBrokenFileSpoilsOnlyItself_data();
    void oneBrokenFileSpoilsOnlyItself();
    void brokenSavedGameIsRefusedWithAMessage_data() { AddDamageRows(Reach::SavedGame); }
    void brokenSavedGameIsRefusedWithAMessage();
    void aFullDiskKeepsTheSavedGameAndTheGame_data();
    void aFullDiskKeepsTheSavedGameAndTheGame();
    void endingScreensWithoutTheirPictures_data() { AddDamageRows(Reach::AnyFile); }
    void endingScreensWithoutTheirPictures();
};

void BadFilesTest::everyFileBrokenAtOnce()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    {
        // A real saved game to spoil; the marker that would offer it is
        // broken from nothing.
        GameState saved;
        ClockDice dice;
        GenerateKingdom(saved, dice, QStringLiteral("Bran"));
        saved.CampVisitedThisTurn = 1;
        QVERIFY(SaveGame(saved).Ok);
    }
    folder.BreakAll(EveryFileTheGameReads(), damage);
    // The sound player meets the broken sounds; intact ones would only take their
    // time to play.
    const bool brokenSounds = folder.IsBroken(QString::fromLatin1(SoundCues::File(SoundCue::RareFound)));
    {
        Session s(brokenSounds);
        PlayShortGame(s, folder, damage, true);
    }
    if (QTest::currentTestFailed())
        return;
    Session s(brokenSounds);
    SaveFromTheCamp(s);
    // A folder, a link or a pipe where the save or its marker belongs is not
    // written over.
    QCOMPARE(s.Ended, !BlocksSaving(damage));
}

void BadFilesTest::everyTablePictureLeavesItsBoxEmpty()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    folder.BreakAll(TerrainPictures() + CreatureTable::PictureFiles(), damage);
    Session s(false);

    // Every terrain explored once, the castle among them, on the three pages.
    QStringList keys;
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        keys << QString::fromLatin1(row.Key);
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        if (keys.size() < SquareCount && row.Class != TerrainClass::Castle)
            keys << QString::fromLatin1(row.Key);
    for (int square = 1; square <= SquareCount; ++square) {
        s.State.SquareTerrain[square] = keys[square - 1];
        s.State.SquareOwned[square] = 1;
    }
    for (ScreenId id : { ScreenId::mainbrd1, ScreenId::mainbrd2, ScreenId::mainbrd3 }) {
        Screen* page = s.Screens.Open(id);
        QVERIFY(page);
        const int first = id == ScreenId::mainbrd1 ? 1 : id == ScreenId::mainbrd2 ? 21 : 41;
        for (int p = 1; p <= 20; ++p) {
            const TerrainRow* row = TerrainCatalogue::Find(s.State.SquareTerrain[first + p - 1]);
            FormImage* box = page->Image(BoardPage::SquareImageName(p));
            QVERIFY(!box->isEnabled());
            QCOMPARE(page->Label(BoardPage::SquareNameLabelName(p))->text(), QString::fromLatin1(row->ShownName));
            ExpectPicture(folder, damage, box, QString::fromLatin1(row->PictureFile));
        }
        s.Screens.Close(id);
        GameWiring::Settle();
    }

    // The offers come from the clock; open the recruiting screen until every
    // creature picture has been offered.
    const QStringList pictures = CreatureTable::PictureFiles();
    QSet<QString> offered;
    s.State = GameState {};
    for (int visit = 0; visit < 5000 && offered.size() < pictures.size(); ++visit) {
        s.State.Treasury = 1000000;
        Screen* recruiting = s.Screens.Open(ScreenId::recru);
        QVERIFY(recruiting);
        for (int k = 1; k <= OfferCount; ++k) {
            for (const CreatureRow& row : CreatureTable::Rows()) {
                if (s.State.CreatureName[k] != QLatin1String(row.Name))
                    continue;
                offered.insert(QString::fromLatin1(row.PictureFile));
                ExpectPicture(folder, damage, recruiting->Image(recru::OfferPictures[size_t(k)]),
                              QString::fromLatin1(row.PictureFile));
                QVERIFY(recruiting->Image(recru::OfferPictures[size_t(k)])->isEnabled());
            }
        }
        s.Screens.Close(ScreenId::recru);
        GameWiring::Settle();
    }
    QCOMPARE(offered.size(), pictures.size());
}

void BadFilesTest::oneBrokenFileSpoilsOnlyItself_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    const char* files[] = { "anriv.jpg", SoundCues::File(SoundCue::RareFound), SavedGameMarkerFile, Artwork::ButtonPlate };
    for (const char* file : files) {
        const Reach reach = IsPlayerFile(QString::fromLatin1(file)) ? Reach::PlayerFiles : Reach::AnyFile;
        for (const DamageRow& row : Damages)
            if (int(row.reach) <= int(reach))
                QTest::addRow("%s %s", file, row.name) << QString::fromLatin1(file) << row.damage;
    }
}

void BadFilesTest::oneBrokenFileSpoilsOnlyItself()
{
    QFETCH(QString, file);
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    QCOMPARE(QString::fromLatin1(TerrainCatalogue::Find(QStringLiteral("Ancient River"))->PictureFile), QStringLiteral("anriv.jpg"));
    GameFolder folder;
    const bool marker = file == QLatin1String(SavedGameMarkerFile);
    if (marker) {
        // A saved game the broken marker no longer offers; half of "1\n"
        // still reads as 1. A marker that is a pipe must not hold up the
        // title screen.
        SaveANewGame();
    }
    folder.Break(file, damage);
    Session s(file.endsWith(QLatin1String(".wav")));
    PlayShortGame(s, folder, damage, false, marker && damage == Damage::Truncated);
}

void BadFilesTest::brokenSavedGameIsRefusedWithAMessage()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    SaveANewGame();
    folder.Break(QString::fromLatin1(SavedGameFile), damage);
    const QString savedGame = PlayerFiles::SavedGame();
    // What a link points at is never written.
    const QByteArray linked = damage == Damage::Link ? TemporaryPlayerFolder::Read(QString::fromLatin1(SavedGameFile)) : QByteArray();

    QString lord;
    OneBased<QString, SquareCount> kingdom;
    {
        Session s(false);
        Screen* title = s.Screens.Open(ScreenId::intro);
        // No saved game is offered where none is; anything else in its
        // place is, and loading says what is wrong with it.
        if (damage == Damage::Missing) {
            QVERIFY(!title->Label(intro::LoadButton)->isEnabled());
        } else {
            QVERIFY(title->Label(intro::LoadButton)->isEnabled());
            s.Click(ScreenId::intro, intro::LoadButton);
            QVERIFY(!s.Find(ScreenId::mainbrd1));
            QVERIFY(s.State == GameState {});
            ExpectMessage(title, intro::LoadMessageLabel, "The saved game could not be loaded");
        }
        QCOMPARE(title->windowTitle(), QStringLiteral("Varkoth"));

        // A new game still starts, and its save replaces the broken one if
        // the folder lets it.
        s.Click(ScreenId::intro, intro::StartButton);
        GameFixture::ScriptKingdom(s.Dice, 60);
        s.Click(ScreenId::entnam, entnam::OkButton);
        s.Click(ScreenId::mainbrd1, BoardPage::SquareImageName(1));
        s.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
        s.Click(ScreenId::camp, camp::SaveButton);
        lord = s.State.LordName;
        kingdom = s.State.SquareTerrain;
        if (BlocksSaving(damage)) {
            QVERIFY(!s.Ended);
            ExpectMessage(s.Find(ScreenId::camp), camp::SaveMessageLabel, "The game could not be saved");
            s.Click(ScreenId::camp, camp::ReturnButton);
            QVERIFY(s.Find(ScreenId::mainbrd1));
            if (damage == Damage::Link) {
                QVERIFY(QFileInfo(savedGame).isSymLink());
                QFile target(folder.CopyOf(QString::fromLatin1(SavedGameFile)));
                QVERIFY(target.open(QIODevice::ReadOnly));
                QCOMPARE(target.readAll(), linked);
            }
            return;
        }
        QVERIFY(s.Ended);
    }
    Session s(false);
    Screen* title = s.Screens.Open(ScreenId::intro);
    QVERIFY(title->Label(intro::LoadButton)->isEnabled());
    s.Click(ScreenId::intro, intro::LoadButton);
    QVERIFY(s.Find(ScreenId::mainbrd1));
    QCOMPARE(s.State.LordName, lord);
    QVERIFY(s.State.SquareTerrain == kingdom);
    QCOMPARE(s.State.SquareOwned[1], int16_t(1));
}

// The disk fills while the camp saves: the camp says which file could not
// be written and why, the game goes on, nothing is left half-written, and
// the next start offers a saved game only when one is on the disk, the old
// one byte for byte.
void BadFilesTest::aFullDiskKeepsTheSavedGameAndTheGame_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<bool>("earlier");
    QTest::addColumn<QString>("failed");
    const QString marker = QString::fromLatin1(SavedGameMarkerFile);
    const QString saved = QString::fromLatin1(SavedGameFile);
    QTest::newRow("no room, an earlier save") << 1 << true << saved;
    QTest::newRow("room for the marker alone, an earlier save") << 2 << true << saved;
    QTest::newRow("no room, the first save") << 1 << false << marker;
    QTest::newRow("room for the marker alone, the first save") << 2 << false << saved;
}

void BadFilesTest::aFullDiskKeepsTheSavedGameAndTheGame()
{
    QFETCH(int, room);
    QFETCH(bool, earlier);
    QFETCH(QString, failed);
    GameFolder folder;
    if (earlier)
        SaveANewGame();
    const QByteArray savedBefore = TemporaryPlayerFolder::Read(QString::fromLatin1(SavedGameFile));
    const QByteArray markerBefore = TemporaryPlayerFolder::Read(QString::fromLatin1(SavedGameMarkerFile));

    Session s(false);
    s.Screens.Open(ScreenId::intro);
    s.Click(ScreenId::intro, intro::StartButton);
    GameFixture::ScriptKingdom(s.Dice, 60);
    s.Click(ScreenId::entnam, entnam::OkButton);
    s.Click(ScreenId::mainbrd1, BoardPage::SquareImageName(1));
    s.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
    {
        const FileSizeLimit full { rlim_t(room) };
        s.Click(ScreenId::camp, camp::SaveButton);
    }
    QVERIFY(!s.Ended);
    Screen* camp = s.Find(ScreenId::camp);
    QVERIFY(camp);
    ExpectMessage(camp, camp::SaveMessageLabel, "The game could not be saved");
    const QString why = QStringLiteral("\"%1\" could not be written (File too large)").arg(failed);
    QVERIFY2(camp->Label(camp::SaveMessageLabel)->text().contains(why), qPrintable(camp->Label(camp::SaveMessageLabel)->text()));

    QCOMPARE(TemporaryPlayerFolder::Read(QString::fromLatin1(SavedGameFile)), savedBefore);
    // The marker goes first; it offers nothing without a saved game.
    QCOMPARE(TemporaryPlayerFolder::Read(QString::fromLatin1(SavedGameMarkerFile)),
             earlier ? markerBefore : room > 1 ? QByteArray("1\n") : QByteArray());
    QStringList files;
    if (earlier || room > 1)
        files << QString::fromLatin1(SavedGameMarkerFile);
    if (earlier)
        files << QString::fromLatin1(SavedGameFile);
    QStringList found = QDir(TemporaryPlayerFolder::Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    files.sort();
    found.sort();
    QCOMPARE(found, files);
    QCOMPARE(SavedGameMarked(), earlier);

    // Play on, then save once there is room again.
    s.Click(ScreenId::camp, camp::ReturnButton);
    s.Click(ScreenId::mainbrd1, BoardPage::SquareImageName(2));
    s.Click(ScreenId::mainbrd1, mainbrd1::CampButton);
    s.Click(ScreenId::camp, camp::SaveButton);
    QVERIFY(s.Ended);
    QVERIFY(SavedGameMarked());
    const LoadResult loaded = LoadGame();
    QVERIFY2(loaded.State, qPrintable(loaded.Error));
    QVERIFY(*loaded.State == s.State);
    QCOMPARE(loaded.State->SquareOwned[2], int16_t(1));
}

void BadFilesTest::endingScreensWithoutTheirPictures()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    folder.BreakAll(DesignPictureFiles() + SoundFiles(), damage);
    const struct {
        ScreenId Id;
        const char* Box;
        const char* Picture;
        const char* OkPlate;
        const char* OkButton;
    } endings[] = {
        { ScreenId::vict, vict::VictoryPicture, Artwork::VictoryPicture, vict::OkPlate, vict::OkButton },
        { ScreenId::pded, pded::DefeatPicture, Artwork::DefeatPicture, pded::OkPlate, pded::OkButton },
    };
    for (const auto& ending : endings) {
        Session s(true);
        Screen* screen = s.Screens.Open(ending.Id);
        ExpectPicture(folder, damage, screen, ending.Box, ending.Picture);
        ExpectPicture(folder, damage, screen, ending.OkPlate, Artwork::ButtonPlate);
        s.Click(ending.Id, ending.OkButton);
        QVERIFY(s.Ended);
    }
}

QTEST_MAIN(BadFilesTest)
#include "BadFilesTest.moc"
