// Every file the game reads, spoilt in each way a player's folder can spoil
// it: the game starts, plays on through the real screens, shows an empty box
// where a picture is broken, stays silent where a sound is, and refuses a
// broken saved game with a message.

#include "platform/Dice.h"
#include "platform/Form.h"
#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "screens/Kingdom.h"
#include "screens/Marker.h"
#include "state/Artwork.h"
#include "state/CreatureTable.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/SoundCues.h"
#include "state/TerrainCatalogue.h"
#include "support/GameFixture.h"
#include "support/ScriptedDice.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <random>

#include <unistd.h>

enum class Damage { Missing, Empty, Truncated, RandomBytes, Folder, NoReadPermission };
Q_DECLARE_METATYPE(Damage)

namespace {

constexpr Damage AllDamages[] = { Damage::Missing, Damage::Empty, Damage::Truncated, Damage::RandomBytes,
                                  Damage::Folder, Damage::NoReadPermission };

const char* NameOf(Damage damage)
{
    switch (damage) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Truncated: return "truncated";
    case Damage::RandomBytes: return "random bytes";
    case Damage::Folder: return "a folder";
    case Damage::NoReadPermission: return "no read permission";
    }
    return "";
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
    for (const char* cue : SoundCues::NonAttackCues)
        files << QString::fromLatin1(cue);
    for (size_t i = 1; i < SoundCues::AttackSounds.size(); ++i)
        files << QString::fromLatin1(SoundCues::AttackSounds[i]);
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

// A copy of the game folder to spoil, entered for the length of a test.
class GameFolder {
public:
    GameFolder()
    {
        QVERIFY(m_dir.isValid());
        const QDir source(qEnvironmentVariable("VARKOTH_DATA_DIR", QDir::currentPath()));
        for (const QString& name : source.entryList(QDir::Files))
            if (name != QLatin1String(SavedGameFile))
                QVERIFY(QFile::copy(source.filePath(name), m_dir.filePath(name)));
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    ~GameFolder()
    {
        QDir::setCurrent(m_previous);
        // Let the folder be removed again.
        for (const QString& name : m_locked)
            QFile::setPermissions(m_dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner);
    }

    void Break(const QString& name, Damage damage)
    {
        const QString path = m_dir.filePath(name);
        QByteArray real;
        {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                real = file.readAll();
        }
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
            QVERIFY(QDir(m_dir.path()).mkdir(name));
            Write(path + QStringLiteral("/keep"), "a folder that is not empty");
            break;
        case Damage::NoReadPermission:
            if (!QFile::exists(path))
                Write(path, {});
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            m_locked << name;
            break;
        }
    }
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

private:
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_dir;
    QSet<QString> m_broken;
    QStringList m_locked;
};

// One run of the game in the current folder.
struct Session {
    GameState state;
    ClockDice clock;
    ScriptedDice dice;
    std::unique_ptr<Sound> sound;
    Screens screens;
    GameContext context { state, dice, *sound, screens };
    bool ended = false;

    explicit Session(bool realSound)
        : sound(realSound ? CreateMixerSound() : std::make_unique<SilentSound>())
    {
        dice.SetFallback(&clock);
        screens.SetContext(&context);
        screens.SetEnder([this] { ended = true; });
        screens.SetShowWindows(false);
        RegisterGameScreens(screens);
    }
    ~Session()
    {
        screens.EndProgram();
        Settle();
    }

    static void Settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Screen* Find(ScreenId id) const { return screens.Find(id); }
    void Click(QWidget* widget)
    {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        Settle();
    }
    void Click(ScreenId id, const char* label)
    {
        Screen* screen = Find(id);
        QVERIFY2(screen, ScreenName(id));
        Click(screen->Control(QString::fromLatin1(label)));
    }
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

void ExpectPicture(const GameFolder& folder, Damage damage, Screen* screen, const char* box, const char* file)
{
    QVERIFY(screen);
    ExpectPicture(folder, damage, screen->Image(QString::fromLatin1(box)), QString::fromLatin1(file));
}

// The square turn on square n from its board page; calm turns bring the
// game back to board page 1.
void Explore(Session& s, const GameFolder& folder, Damage damage, ScreenId page, int square)
{
    const int position = (square - 1) % 20 + 1;
    Screen* board = s.Find(page);
    QVERIFY2(board, ScreenName(page));
    s.Click(board->Image(QStringLiteral("Image%1").arg(position)));
    QCOMPARE(s.state.SquareOwned[square], int16_t(1));
    if (page != ScreenId::mainbrd1 || !s.Find(ScreenId::mainbrd1))
        return;
    Screen* again = s.Find(ScreenId::mainbrd1);
    const TerrainRow* row = TerrainCatalogue::Find(s.state.SquareTerrain[square]);
    QVERIFY(row);
    QVERIFY(!again->Image(QStringLiteral("Image%1").arg(position))->isEnabled());
    QCOMPARE(again->Label(QStringLiteral("Label%1").arg(2 * position - 1))->text(), QString::fromLatin1(row->ShownName));
    ExpectPicture(folder, damage, again->Image(QStringLiteral("Image%1").arg(position)), QString::fromLatin1(row->PictureFile));
}

// One fight to its end: the defeat screen ends the game, a won fight
// returns to board page 1.
void FightOnce(Session& s, const GameFolder& folder, Damage damage)
{
    ExpectPicture(folder, damage, s.Find(ScreenId::combt), "Image2", Artwork::BattlePicture);
    s.Click(ScreenId::combt, "Label13");
    for (int round = 0; round < 20 && s.Find(ScreenId::comdisp); ++round) {
        s.Click(ScreenId::comdisp, "Label13"); // fight
        s.Click(ScreenId::comdisp, "Label13"); // leave, or fight again after a tie
    }
    if (Screen* lost = s.Find(ScreenId::pded)) {
        ExpectPicture(folder, damage, lost, "Image1", Artwork::DefeatPicture);
        s.Click(ScreenId::pded, "Label3");
        QVERIFY(s.ended);
        return;
    }
    Screen* won = s.Find(ScreenId::comres);
    QVERIFY2(won, "a fight ends in the won-combat or the defeat screen");
    ExpectPicture(folder, damage, won, "Image1", Artwork::FortressPicture);
    s.Click(ScreenId::comres, "Label3");
    QVERIFY(s.Find(ScreenId::mainbrd1));
}

// Title, name, square turns on both page kinds, the camp, recruiting and the
// page buttons; with `combat`, square turns until a fight and the fight.
void PlayShortGame(Session& s, const GameFolder& folder, Damage damage, bool combat, bool loadOffered = false)
{
    Screen* title = s.screens.Open(ScreenId::intro);
    QVERIFY(title);
    QCOMPARE(title->Label(QStringLiteral("Label1"))->isEnabled(), loadOffered);
    ExpectPicture(folder, damage, title, "Image1", Artwork::TitlePicture);
    ExpectPicture(folder, damage, title, "Image2", Artwork::ButtonPlate);
    ExpectPicture(folder, damage, title, "Image4", Artwork::CreditPlate);
    ExpectPicture(folder, damage, title, "Image5", Artwork::TitlePlate);

    // Rare squares 1-5, uncommon 6-19, common 20-59, the castle on 60.
    GameFixture::ScriptKingdom(s.dice, 60);
    s.Click(ScreenId::intro, "Label6");
    Screen* names = s.Find(ScreenId::entnam);
    QVERIFY(names);
    ExpectPicture(folder, damage, names, "Image2", Artwork::NameEntryPicture);
    GameFixture::Type(names->TextBox(QStringLiteral("Text1")), QStringLiteral("Ælfrēd \U0001F409"));
    s.Click(ScreenId::entnam, "Command1");
    Screen* board = s.Find(ScreenId::mainbrd1);
    QVERIFY(board);
    QVERIFY(!s.Find(ScreenId::entnam));
    QCOMPARE(s.state.LordName, QStringLiteral("Ælfrēd \U0001F409"));
    QCOMPARE(board->Label(QStringLiteral("Label46"))->text(), QStringLiteral("Gold in Treasury: 100"));
    ExpectPicture(folder, damage, board, "Image21", Artwork::BoardPlate);

    for (int square : { 1, 2, 6 }) {
        Explore(s, folder, damage, ScreenId::mainbrd1, square);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(s.Find(ScreenId::mainbrd1));

    s.Click(ScreenId::mainbrd1, "Label42");
    Screen* camp = s.Find(ScreenId::camp);
    QVERIFY(camp);
    ExpectPicture(folder, damage, camp, "Image1", Artwork::CampPicture);
    ExpectPicture(folder, damage, camp, "Image2", Artwork::ArmyPanel);
    s.Click(ScreenId::camp, "Label15");
    QVERIFY(s.Find(ScreenId::mainbrd1));

    QVERIFY(s.Find(ScreenId::mainbrd1)->Label(QStringLiteral("Label41"))->isEnabled());
    s.Click(ScreenId::mainbrd1, "Label41");
    Screen* recruiting = s.Find(ScreenId::recru);
    QVERIFY(recruiting);
    ExpectPicture(folder, damage, recruiting, "Image1", Artwork::RecruitPicture);
    QWidget* hire = nullptr;
    for (int k = 1; k <= OfferCount; ++k) {
        FormImage* offer = recruiting->Image(QStringLiteral("Image%1").arg(k + 1));
        for (const CreatureRow& row : CreatureTable::Rows())
            if (s.state.CreatureName[k] == QLatin1String(row.Name))
                ExpectPicture(folder, damage, offer, QString::fromLatin1(row.PictureFile));
        if (!hire && offer->isEnabled())
            hire = offer;
    }
    QVERIFY2(hire, "100 gold hires at least one offer");
    s.Click(hire);
    QCOMPARE(s.state.ArmySize, int16_t(1));
    QVERIFY(s.Find(ScreenId::mainbrd1));

    s.Click(ScreenId::mainbrd1, "Label43");
    Explore(s, folder, damage, ScreenId::mainbrd2, 21);
    QVERIFY(s.Find(ScreenId::mainbrd1));
    s.Click(ScreenId::mainbrd1, "Label43");
    Screen* page2 = s.Find(ScreenId::mainbrd2);
    QVERIFY(page2);
    QCOMPARE(page2->Label(QStringLiteral("Label1"))->text(), QStringLiteral("Desert"));
    ExpectPicture(folder, damage, page2, "Image1", TerrainCatalogue::Find(QStringLiteral("Desert"))->PictureFile);
    s.Click(ScreenId::mainbrd2, "Label44");
    s.Click(ScreenId::mainbrd3, "Label43");
    QVERIFY(s.Find(ScreenId::mainbrd1));

    if (!combat)
        return;
    // Two calm turns are left, then each turn draws a fight half the time.
    for (int square = 7; square <= 19 && s.Find(ScreenId::mainbrd1); ++square)
        Explore(s, folder, damage, ScreenId::mainbrd1, square);
    if (s.Find(ScreenId::combt))
        FightOnce(s, folder, damage);
}

// A new game saved from the camp: the save ends the game, or the camp says
// why it could not be written and the game goes on.
void SaveFromTheCamp(Session& s)
{
    s.screens.Open(ScreenId::intro);
    s.Click(ScreenId::intro, "Label6");
    s.Click(ScreenId::entnam, "Command1");
    s.Click(ScreenId::mainbrd1, "Label42");
    s.Click(ScreenId::camp, "Label13");
    if (s.ended) {
        const LoadResult loaded = LoadGame();
        QVERIFY(loaded.state.has_value());
        QVERIFY(*loaded.state == s.state);
        QVERIFY(SavedGameMarked(QString::fromLatin1(SavedGameMarkerFile)));
        return;
    }
    Screen* camp = s.Find(ScreenId::camp);
    QVERIFY(camp);
    FormLabel* message = camp->Label(QStringLiteral("Label16"));
    QVERIFY(message->isVisibleTo(camp));
    QVERIFY(!message->text().isEmpty());
    s.Click(ScreenId::camp, "Label15");
    QVERIFY(s.Find(ScreenId::mainbrd1));
}

void AddDamageRows()
{
    QTest::addColumn<Damage>("damage");
    for (Damage damage : AllDamages)
        QTest::newRow(NameOf(damage)) << damage;
}

}

class BadFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFileBrokenAtOnce_data() { AddDamageRows(); }
    void everyFileBrokenAtOnce();
    void everyTablePictureLeavesItsBoxEmpty_data() { AddDamageRows(); }
    void everyTablePictureLeavesItsBoxEmpty();
    void oneBrokenFileSpoilsOnlyItself_data();
    void oneBrokenFileSpoilsOnlyItself();
    void brokenSavedGameIsRefusedWithAMessage_data() { AddDamageRows(); }
    void brokenSavedGameIsRefusedWithAMessage();
    void endingScreensWithoutTheirPictures_data() { AddDamageRows(); }
    void endingScreensWithoutTheirPictures();
};

void BadFilesTest::everyFileBrokenAtOnce()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    {
        // A real saved game to spoil, and a marker that would offer it.
        GameState saved;
        ClockDice dice;
        GenerateKingdom(saved, dice, QStringLiteral("Bran"));
        QVERIFY(SaveGame(saved).ok);
    }
    folder.BreakAll(EveryFileTheGameReads(), damage);
    {
        Session s(true);
        PlayShortGame(s, folder, damage, true);
    }
    if (QTest::currentTestFailed())
        return;
    Session s(true);
    SaveFromTheCamp(s);
    // A folder where the save or its marker belongs cannot be written over.
    QCOMPARE(s.ended, damage != Damage::Folder);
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
        s.state.SquareTerrain[square] = keys[square - 1];
        s.state.SquareOwned[square] = 1;
    }
    for (ScreenId id : { ScreenId::mainbrd1, ScreenId::mainbrd2, ScreenId::mainbrd3 }) {
        Screen* page = s.screens.Open(id);
        QVERIFY(page);
        const int first = id == ScreenId::mainbrd1 ? 1 : id == ScreenId::mainbrd2 ? 21 : 41;
        for (int p = 1; p <= 20; ++p) {
            const TerrainRow* row = TerrainCatalogue::Find(s.state.SquareTerrain[first + p - 1]);
            FormImage* box = page->Image(QStringLiteral("Image%1").arg(p));
            QVERIFY(!box->isEnabled());
            QCOMPARE(page->Label(QStringLiteral("Label%1").arg(2 * p - 1))->text(), QString::fromLatin1(row->ShownName));
            ExpectPicture(folder, damage, box, QString::fromLatin1(row->PictureFile));
        }
        s.screens.Close(id);
        Session::Settle();
    }

    // The offers come from the clock; open the recruiting screen until every
    // creature picture has been offered.
    const QStringList pictures = CreatureTable::PictureFiles();
    QSet<QString> offered;
    s.state = GameState {};
    for (int visit = 0; visit < 5000 && offered.size() < pictures.size(); ++visit) {
        s.state.Treasury = 1000000;
        Screen* recruiting = s.screens.Open(ScreenId::recru);
        QVERIFY(recruiting);
        for (int k = 1; k <= OfferCount; ++k) {
            for (const CreatureRow& row : CreatureTable::Rows()) {
                if (s.state.CreatureName[k] != QLatin1String(row.Name))
                    continue;
                offered.insert(QString::fromLatin1(row.PictureFile));
                ExpectPicture(folder, damage, recruiting->Image(QStringLiteral("Image%1").arg(k + 1)),
                              QString::fromLatin1(row.PictureFile));
                QVERIFY(recruiting->Image(QStringLiteral("Image%1").arg(k + 1))->isEnabled());
            }
        }
        s.screens.Close(ScreenId::recru);
        Session::Settle();
    }
    QCOMPARE(offered.size(), pictures.size());
}

void BadFilesTest::oneBrokenFileSpoilsOnlyItself_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Damage>("damage");
    const char* files[] = { "anriv.jpg", SoundCues::RareFound, SavedGameMarkerFile, Artwork::ButtonPlate };
    for (const char* file : files)
        for (Damage damage : AllDamages)
            QTest::addRow("%s %s", file, NameOf(damage)) << QString::fromLatin1(file) << damage;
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
        // still reads as 1.
        GameState saved;
        ClockDice dice;
        GenerateKingdom(saved, dice, QStringLiteral("Bran"));
        QVERIFY(SaveGameAndMark(saved).ok);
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
    {
        GameState saved;
        ClockDice dice;
        GenerateKingdom(saved, dice, QStringLiteral("Bran"));
        QVERIFY(SaveGameAndMark(saved).ok);
    }
    folder.Break(QString::fromLatin1(SavedGameFile), damage);

    QString lord;
    OneBased<QString, SquareCount> kingdom;
    {
        Session s(false);
        Screen* title = s.screens.Open(ScreenId::intro);
        QVERIFY(title->Label(QStringLiteral("Label1"))->isEnabled());
        s.Click(ScreenId::intro, "Label1");
        QVERIFY(!s.Find(ScreenId::mainbrd1));
        QVERIFY(s.state == GameState {});
        FormLabel* message = title->Label(QStringLiteral("Label7"));
        QVERIFY(message->isVisibleTo(title));
        QVERIFY(!message->text().isEmpty());
        QCOMPARE(title->windowTitle(), QStringLiteral("Varkoth"));

        // A new game still starts, and its save replaces the broken one if
        // the folder lets it.
        s.Click(ScreenId::intro, "Label6");
        GameFixture::ScriptKingdom(s.dice, 60);
        s.Click(ScreenId::entnam, "Command1");
        s.Click(ScreenId::mainbrd1, "Image1");
        s.Click(ScreenId::mainbrd1, "Label42");
        s.Click(ScreenId::camp, "Label13");
        lord = s.state.LordName;
        kingdom = s.state.SquareTerrain;
        if (damage == Damage::Folder) {
            QVERIFY(!s.ended);
            QVERIFY(s.Find(ScreenId::camp)->Label(QStringLiteral("Label16"))->isVisibleTo(s.Find(ScreenId::camp)));
            s.Click(ScreenId::camp, "Label15");
            QVERIFY(s.Find(ScreenId::mainbrd1));
            return;
        }
        QVERIFY(s.ended);
    }
    Session s(false);
    Screen* title = s.screens.Open(ScreenId::intro);
    QVERIFY(title->Label(QStringLiteral("Label1"))->isEnabled());
    s.Click(ScreenId::intro, "Label1");
    QVERIFY(s.Find(ScreenId::mainbrd1));
    QCOMPARE(s.state.LordName, lord);
    QVERIFY(s.state.SquareTerrain == kingdom);
    QCOMPARE(s.state.SquareOwned[1], int16_t(1));
}

void BadFilesTest::endingScreensWithoutTheirPictures()
{
    QFETCH(Damage, damage);
    if (RootReadsAnyway(damage))
        QSKIP("root reads every file whatever its permissions");
    GameFolder folder;
    folder.BreakAll(DesignPictureFiles() + SoundFiles(), damage);
    for (auto [id, file] : { std::pair { ScreenId::vict, Artwork::VictoryPicture }, std::pair { ScreenId::pded, Artwork::DefeatPicture } }) {
        Session s(true);
        Screen* screen = s.screens.Open(id);
        ExpectPicture(folder, damage, screen, "Image1", file);
        ExpectPicture(folder, damage, screen, "Image3", Artwork::ButtonPlate);
        s.Click(id, "Label3");
        QVERIFY(s.ended);
    }
}

QTEST_MAIN(BadFilesTest)
#include "BadFilesTest.moc"
