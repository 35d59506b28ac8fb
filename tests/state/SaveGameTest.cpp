// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/CreatureTable.h"
#include "state/EnemyTiers.h"
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/TerrainCatalogue.h"
#include "support/FileSizeLimit.h"
#include "support/TemporaryPlayerFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>
#include <vector>

#include <sys/file.h>

namespace {

// The square that MidGame gives the castle; the corrupt-file cases overwrite it or copy its key
// elsewhere.
constexpr int CastleSquare = 37;

// Linear search by exact name; the name must be in the creature table.
const CreatureRow& Creature(const char* name)
{
    for (const CreatureRow& row : CreatureTable::Rows())
        if (qstrcmp(row.Name, name) == 0)
            return row;
    Q_UNREACHABLE();
}

// Copies the table's own points, so the unit passes the loader's check that army units match the
// creature table.
void Hire(GameState& s, int slot, const char* name)
{
    const CreatureRow& row = Creature(name);
    s.ArmyUnitName[slot] = QString::fromLatin1(row.Name);
    s.ArmyUnitLowPts[slot] = row.LowPts;
    s.ArmyUnitHighPts[slot] = row.HighPts;
}

// Writes the three parallel creature-entry fields with no checks, so callers can set ranges that
// differ from the table.
void SetEntry(GameState& s, int k, const char* name, int16_t low, int16_t high)
{
    s.CreatureName[k] = QString::fromLatin1(name);
    s.CreatureLowPts[k] = low;
    s.CreatureHighPts[k] = high;
}

// A game well under way, as the camp saves it: every field away from its
// start value but the two combat flags, which are 0 outside a combat, the army
// with gaps, the one-turn flags and the camp flag set.
GameState MidGame()
{
    // Characters outside ASCII, so the round trip covers the name's text encoding.
    GameState s;
    s.LordName = QStringLiteral("Ærwyn Þórsdóttir");
    // The castle, then the kingdom's 5 rare, 14 uncommon and 40 common squares.
    int placed = 0;
    // Squares other than the castle get, in turn, 5 rare, 14 uncommon and 40 common terrains: the
    // class counts the loader demands.
    for (int k = 1; k <= SquareCount; ++k) {
        if (k == CastleSquare) {
            s.SquareTerrain[k] = QString::fromLatin1(CastleKey);
            continue;
        }
        const int v = placed++;
        // Rare indexes 1, 6, 11, 16 and 21 spread the picks; the uncommon and common tables are
        // cycled from index 1.
        const char* key = v < 5 ? TerrainCatalogue::RareTerrains(v * 5 + 1)
            : v < 19 ? TerrainCatalogue::UncommonTerrains((v - 5) % TerrainCatalogue::UncommonCount + 1)
                     : TerrainCatalogue::CommonTerrains((v - 19) % TerrainCatalogue::CommonCount + 1);
        s.SquareTerrain[k] = QString::fromLatin1(key);
    }
    for (int k = 1; k <= SquareCount; ++k)
        s.SquareOwned[k] = int16_t(k % 3 == 0 ? 1 : 0);
    // Both values exceed the 16-bit range, so the round trip shows that they are kept as 32 bits.
    s.Treasury = 40000;
    s.GoldThisTurn = 70000;
    s.NoGoldNextTurn = 1;
    Hire(s, 1, "Imp");
    Hire(s, 2, "Ogre");
    Hire(s, 4, "Wyvern");
    Hire(s, 7, "Goblin");
    // Equals the four occupied slots 1, 2, 4 and 7; the loader rejects any other count.
    s.ArmySize = 4;
    // Offers in the first three entries, a fight's enemies in the rest; the
    // Genie of row 6 has that row's own range.
    const auto offer = [&](int k, const char* name) {
        const CreatureRow& row = Creature(name);
        SetEntry(s, k, row.Name, row.LowPts, row.HighPts);
    };
    // Entries 1 to 3 are offers and use the table's points.
    offer(1, "Roc");
    offer(2, "Pixie");
    offer(3, "Genie");
    // Entry k gets the k-th creature of enemy row k's tier.
    for (int k = 4; k <= CreatureEntryCount; ++k) {
        const EnemyEntry enemy = EnemyTiers::EntryForRow(k, k);
        SetEntry(s, k, enemy.Name, enemy.LowPts, enemy.HighPts);
    }
    // Entry 6 is overwritten with the Genie at the high points that rows 6 and 7 give it, which
    // differ from the table's.
    SetEntry(s, 6, "Genie", Creature("Genie").LowPts, EnemyTiers::GenieHighPtsInRows6And7);
    s.OfferCost[1] = 12;
    s.OfferCost[2] = 5;
    s.OfferCost[3] = 30;
    s.RecruitVisitedThisTurn = 1;
    s.CalmTurns = 2;
    s.CampVisitedThisTurn = 1;
    s.CircleOfStoneFlag = 1;
    s.TempleOfEnlightenmentFlag = 1;
    s.TranquilHeartState = 2;
    s.TempleOfLostTearsFlag = 1;
    s.CastleOfSoulsFlag = 1;
    s.SeaOfBloodFlag = 1;
    s.ShadowMountainFlag = 1;
    // 11, the highest value that loads; 12 is among the rejected cases.
    s.LastAttackSound = 11;
    s.HallOfVisionsFlag = 1;
    s.OldBattlefieldFlag = 1;
    s.EnemyTotal = 3;
    s.ArmyTotal = 57;
    // CombatFought and FinalCombat stay 0, as they are outside a combat.
    s.CombatFought = 0;
    s.Offer1Roll = 99;
    s.Offer2Roll = 42;
    s.FinalCombat = 0;
    return s;
}

// A letter with as many accents as a character may carry.
QString LadenLetter(int marks = MaxMarksPerCharacter)
{
    return QLatin1Char('e') + QString(marks, QChar(0x0301));
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one read the
// same.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates any earlier file, then checks that every byte was written.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Root writes and reads through permission bits; those cases need a user.
bool PermissionsHold(const QString& dir)
{
    QFile probe(dir + QStringLiteral("/probe"));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

// How rejectsCorruptFile prepares the save path: write the given bytes, leave nothing, put a
// folder there, or write the bytes and then remove read permission.
enum class Setup { Contents, Missing, Folder, Unreadable };

} // namespace

// Lets Setup serve as a data-column type.
Q_DECLARE_METATYPE(Setup)

class SaveGameTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Every corrupt case is this object with one change, so a rejection can only come from that
    // change.
    QJsonObject m_valid; // the saved form of MidGame()
    // The exact bytes that SaveGame wrote, which later tests compare files against byte for byte.
    QByteArray m_validBytes;

    // Defaults to the saved game's own file name inside the temporary folder.
    QString Path(const QString& name = QString::fromLatin1(SavedGameFile)) const { return m_dir.filePath(name); }

    QByteArray Bytes(const QJsonObject& json) const { return QJsonDocument(json).toJson(); }
    // Replaces the key's value, or adds the key when it is missing, in a copy of the valid record.
    QByteArray With(const char* key, const QJsonValue& value) const
    {
        QJsonObject json = m_valid;
        json.insert(QLatin1String(key), value);
        return Bytes(json);
    }
    // i is 1-based like the game's arrays and is shifted to the JSON array's 0-based index; the
    // array is written back because toArray returns a copy.
    static QJsonObject SetAt(QJsonObject json, const char* key, int i, const QJsonValue& value)
    {
        QJsonArray array = json.value(QLatin1String(key)).toArray();
        array[i - 1] = value;
        json.insert(QLatin1String(key), array);
        return json;
    }
    QByteArray WithAt(const char* key, int i, const QJsonValue& value) const { return Bytes(SetAt(m_valid, key, i, value)); }
    // Creature entry or army slot i as the three fields hold it.
    QByteArray WithUnit(const char* names, const char* lows, const char* highs, int i, const QString& name, int low, int high) const
    {
        // Sets the same 1-based index in the name, low and high arrays. For example, entry 9 set
        // to Imp 3..6 makes one creature entry with those three values.
        return Bytes(SetAt(SetAt(SetAt(m_valid, names, i, name), lows, i, low), highs, i, high));
    }
    QByteArray Without(const char* key) const
    {
        QJsonObject json = m_valid;
        json.remove(QLatin1String(key));
        return Bytes(json);
    }
    // Shortens the array from its end, or pads it with copies of its first element, so only the
    // length is wrong and each element stays of a valid type.
    QByteArray Resized(const char* key, int size) const
    {
        QJsonArray array = m_valid.value(QLatin1String(key)).toArray();
        while (array.size() > size)
            array.removeLast();
        while (array.size() < size)
            array.append(array.first());
        return With(key, array);
    }

private Q_SLOTS:
    // Saves MidGame once. The data functions build their cases from these bytes and this object,
    // and cleanup keeps valid.sav.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString path = Path(QStringLiteral("valid.sav"));
        const SaveResult saved = SaveGame(MidGame(), path);
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        m_validBytes = ReadAll(path);
        m_valid = QJsonDocument::fromJson(m_validBytes).object();
        QVERIFY(!m_valid.isEmpty());
    }

    // Owner permissions are restored first, so an unreadable file or a read-only folder left by a
    // test can still be removed.
    void cleanup()
    {
        QDir dir(m_dir.path());
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (info.fileName() == QLatin1String("valid.sav"))
                continue;
            QFile::setPermissions(info.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            if (info.isDir())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

    // The file carries format "varkoth-save" and version 1. Saving over an earlier game with other
    // gold must replace it, and a success reports no error.
    void roundTripKeepsEveryField()
    {
        const GameState original = MidGame();
        QCOMPARE(m_valid.value(QLatin1String("format")).toString(), QStringLiteral("varkoth-save"));
        QCOMPARE(m_valid.value(QLatin1String("version")).toInt(), 1);

        // Saving over an earlier game replaces it.
        GameState earlier = original;
        earlier.Treasury = 7;
        QVERIFY(SaveGame(earlier, Path()).Ok);
        const SaveResult saved = SaveGame(original, Path());
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        QVERIFY(saved.Error.isEmpty());

        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(loaded.Error.isEmpty());
        QVERIFY(*loaded.State == original);
    }

    void valuesAtTheirLimitsRoundTrip()
    {
        // Each value sits at its allowed edge.
        GameState s = MidGame();
        // 20 letters each with all the accents a character may carry: 620
        // UTF-16 units, 20 as seen.
        s.LordName = LadenLetter().repeated(LordNameMaxLength);
        // All ten slots hold the creature with the widest range, 21 to 40, and ArmySize matches
        // them.
        for (int i = 1; i <= ArmySlotCount; ++i)
            Hire(s, i, "Ancient Dragon");
        s.ArmySize = 10;
        // Gold fields at the int32 maximum, EnemyTotal at the int16 maximum, and CalmTurns at 6;
        // the rolls take both ends of 0..99.
        s.Treasury = std::numeric_limits<int32_t>::max();
        s.GoldThisTurn = std::numeric_limits<int32_t>::max();
        s.CalmTurns = 6;
        s.Offer1Roll = 0;
        s.Offer2Roll = 99;
        s.LastAttackSound = 0;
        s.EnemyTotal = std::numeric_limits<int16_t>::max();
        s.ArmyTotal = 0;

        QVERIFY(SaveGame(s, Path()).Ok);
        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(*loaded.State == s);
    }

    // The name box of earlier versions took letters of any number of marks
    // and halves of surrogate pairs: such a game loads, its name changed only
    // as far as drawing it in bounded time needs, a line says so, and it is
    // saved in that form.
    void loadsTheNamesAnEarlierNameBoxTook_data()
    {
        // The name as written in the file.
        QTest::addColumn<QString>("written");
        // The name expected after loading.
        QTest::addColumn<QString>("loaded");
        // One accent more than a character may carry, and exactly as many.
        const QString accents31(MaxMarksPerCharacter + 1, QChar(0x0301));
        const QString accents30(MaxMarksPerCharacter, QChar(0x0301));
        const QChar high(0xD800);
        const QChar low(0xDC00);
        const QChar replacement(QChar::ReplacementCharacter);
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // 2 units for the emoji, then 29 accents and a zero-width joiner, which makes 30 marks on
        // the emoji.
        const QString joined = smile + QString(MaxMarksPerCharacter - 1, QChar(0x0301)) + QChar(0x200D);

        // Only the 31st accent is dropped; "Ada" and the first 30 stay.
        QTest::newRow("a letter of 31 accents") << QStringLiteral("Ada") + accents31 << QStringLiteral("Ada") + accents30;
        // 32,020 units, within a text box's own cap.
        QTest::newRow("20 letters of 1,600 accents") << LadenLetter(1600).repeated(20) << LadenLetter().repeated(20);
        // A lone surrogate at either end becomes U+FFFD, and the rest is kept.
        QTest::newRow("half a pair at the end") << QStringLiteral("Bran") + high << QStringLiteral("Bran") + replacement;
        QTest::newRow("half a pair at the start") << low + QStringLiteral("Bran") << replacement + QStringLiteral("Bran");
        // A low surrogate before a high one pairs with nothing, so each becomes U+FFFD.
        QTest::newRow("a pair the wrong way round") << QString(low) + high << QString(replacement) + replacement;
        QTest::newRow("half a pair with 31 accents") << high + accents31 << replacement + accents30;
        // The joiner kept, the emoji it joined dropped: the next emoji joins
        // the letter in its turn, and goes too.
        QTest::newRow("an emoji joined past 30 marks") << joined + smile + smile << joined;
        // Exactly 30 accents, a whole surrogate pair and a Latin-1 letter need no change.
        const QString fit = QStringLiteral("Ada") + accents30 + smile + QStringLiteral("Þ");
        QTest::newRow("a name that fits, kept as written") << fit << fit;
    }
    void loadsTheNamesAnEarlierNameBoxTook()
    {
        QFETCH(QString, written);
        QFETCH(QString, loaded);
        const QByteArray bytes = With("LordName", written);
        WriteAll(Path(), bytes);
        // Any warning fails the row except the one mend message, which is expected only when the
        // name changes.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        if (loaded != written)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The saved game's lord's name is mended so that it can be drawn: [^\n]+\\.$")));

        const LoadResult first = LoadGame(Path());
        QVERIFY2(first.State, qPrintable(first.Error));
        QCOMPARE(first.State->LordName, loaded);
        GameState expected = MidGame();
        expected.LordName = loaded;
        QVERIFY(*first.State == expected);
        // Loading only reads: the mended name does not rewrite the file.
        QCOMPARE(ReadAll(Path()), bytes);

        // Saving the mended record and loading it again gives the same record, so a mended name is
        // itself loadable.
        const SaveResult saved = SaveGame(*first.State, Path());
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        const LoadResult again = LoadGame(Path());
        QVERIFY2(again.State, qPrintable(again.Error));
        QVERIFY(*again.State == expected);
    }

    // Every row must fail to load with an error and leave the file as it was.
    void rejectsCorruptFile_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QByteArray>("contents");
        const auto file = [](const char* name, const QByteArray& bytes) {
            QTest::newRow(name) << Setup::Contents << bytes;
        };

        QTest::newRow("missing file") << Setup::Missing << QByteArray();
        QTest::newRow("folder in the file's place") << Setup::Folder << QByteArray();
        QTest::newRow("no read permission") << Setup::Unreadable << m_validBytes;

        file("empty", QByteArray());
        file("blank", "  \n\t\n");
        // Half of a valid file is no longer complete JSON.
        file("truncated", m_validBytes.left(m_validBytes.size() / 2));
        // The fixed seed gives the same bytes on every run.
        QByteArray noise(4096, '\0');
        QRandomGenerator noiseSource(2024);
        for (char& byte : noise)
            byte = char(noiseSource.bounded(256));
        file("random bytes", noise);
        file("plain text", "Lord Halvengard, 100 gold\n");
        file("a list, not a record", "[1, 2, 3]");
        // Over the size cap by at least SavedGameMaxBytes blanks, though the JSON itself is valid.
        file("too large", m_validBytes + QByteArray(SavedGameMaxBytes, ' '));

        file("another format", With("format", QStringLiteral("other-save")));
        file("no format", Without("format"));
        // The version must be the number 1: 2, 0 and the string "1" all fail.
        file("newer version", With("version", 2));
        file("version 0", With("version", 0));
        file("version as text", With("version", QStringLiteral("1")));
        file("no version", Without("version"));

        file("missing Treasury", Without("Treasury"));
        file("missing SquareTerrain", Without("SquareTerrain"));
        file("missing FinalCombat", Without("FinalCombat"));
        file("Treasury as text", With("Treasury", QStringLiteral("100")));
        // 1.5 is a number but not an integer.
        file("Treasury fractional", With("Treasury", 1.5));
        file("LordName as number", With("LordName", 7));
        file("SquareTerrain not a list", With("SquareTerrain", QStringLiteral("Desert")));
        file("SquareOwned entry as text", WithAt("SquareOwned", 4, QStringLiteral("1")));
        file("ArmyUnitName entry null", WithAt("ArmyUnitName", 3, QJsonValue()));
        file("CampVisitedThisTurn as bool", With("CampVisitedThisTurn", true));

        // Each array must have its exact length: 60 squares, 10 army slots, 9 creature entries and
        // 3 offers.
        file("59 squares", Resized("SquareTerrain", 59));
        file("61 owned squares", Resized("SquareOwned", 61));
        file("11 army slots", Resized("ArmyUnitName", 11));
        file("9 low army points", Resized("ArmyUnitLowPts", 9));
        file("8 creature entries", Resized("CreatureName", 8));
        file("10 creature high points", Resized("CreatureHighPts", 10));
        file("4 offers", Resized("OfferCost", 4));

        file("unknown terrain", WithAt("SquareTerrain", 5, QStringLiteral("Lava Sea")));
        file("terrain in the wrong case", WithAt("SquareTerrain", 5, QStringLiteral("desert")));
        file("ungenerated square", WithAt("SquareTerrain", 5, QString()));
        // Square 1 given the castle key makes two castles; putting Desert on square 37 leaves
        // none.
        file("two castles", WithAt("SquareTerrain", 1, QString::fromLatin1(CastleKey)));
        file("no castle", WithAt("SquareTerrain", CastleSquare, QStringLiteral("Desert")));

        // Each field must lie in its range: ownership 0 or 1, TranquilHeartState up to 2,
        // LastAttackSound 0 to 11, CalmTurns 0 to 6, and rolls 0 to 99.
        file("SquareOwned 2", WithAt("SquareOwned", 10, 2));
        file("SquareOwned -1", WithAt("SquareOwned", 60, -1));
        file("flag 2", With("CampVisitedThisTurn", 2));
        file("flag -1", With("HallOfVisionsFlag", -1));
        file("NoGoldNextTurn 5", With("NoGoldNextTurn", 5));
        file("TranquilHeartState 3", With("TranquilHeartState", 3));
        file("LastAttackSound 12", With("LastAttackSound", 12));
        file("LastAttackSound -1", With("LastAttackSound", -1));
        file("CalmTurns 7", With("CalmTurns", 7));
        file("CalmTurns -1", With("CalmTurns", -1));
        file("Offer1Roll 100", With("Offer1Roll", 100));
        file("Offer2Roll -1", With("Offer2Roll", -1));

        // ArmySize must equal the four occupied slots, and 11 is more than there are slots.
        file("ArmySize above the occupied slots", With("ArmySize", 5));
        file("ArmySize below the occupied slots", With("ArmySize", 3));
        file("ArmySize 11", With("ArmySize", 11));
        // Slot 3 is free in MidGame, so points there are refused.
        file("free slot with points", WithAt("ArmyUnitLowPts", 3, 2));
        file("low points above high points", WithAt("ArmyUnitLowPts", 1, 7));

        file("negative Treasury", With("Treasury", -1));
        // 3e9 is past the int32 maximum, -40000 is below the int16 minimum, and 1e300 is past
        // every integer type.
        file("Treasury past 32 bits", With("Treasury", 3000000000.0));
        file("EnemyTotal past 16 bits", With("EnemyTotal", 40000));
        file("creature points past 16 bits", WithAt("CreatureLowPts", 2, -40000));
        file("huge number", With("ArmyTotal", 1e300));
        file("negative OfferCost", WithAt("OfferCost", 2, -5));

        // One character over the 20 allowed.
        file("LordName of 21 characters", With("LordName", QString(21, QLatin1Char('a'))));

        // What no game writes, though every field is in its range.
        const auto armyUnit = [&](const QString& name, int low, int high) {
            return WithUnit("ArmyUnitName", "ArmyUnitLowPts", "ArmyUnitHighPts", 1, name, low, high);
        };
        const auto entry = [&](int k, const QString& name, int low, int high) {
            return WithUnit("CreatureName", "CreatureLowPts", "CreatureHighPts", k, name, low, high);
        };
        file("army unit outside the creature table", armyUnit(QStringLiteral("Giant"), 3, 6));
        // Imp is in the table, but these points are not Imp's.
        file("army unit with another creature's points", armyUnit(QStringLiteral("Imp"), 3, 7));
        file("army unit at the 16-bit ends", armyUnit(QStringLiteral("Imp"), -32768, 32767));
        file("offer outside the creature table", entry(1, QStringLiteral("Enemy 1"), 1, 3));
        file("offer with low points above high", entry(2, QStringLiteral("Pixie"), 5, 2));
        // An empty name makes the entry free, and a free entry must not carry points.
        file("free entry with points", entry(1, QString(), 3, 0));
        // Entry 9 draws from the strong tier, which holds no Imp.
        file("enemy outside its row's tier", entry(9, QStringLiteral("Imp"), 3, 6));
        // The 6..13 range belongs to the Genie in rows 6 and 7; in row 5 the Genie must keep the
        // table's range.
        file("the Genie of row 6 in row 5", entry(5, QStringLiteral("Genie"), 6, 13));
        // Every square but the castle becomes one rare terrain, which breaks the 5/14/40 class
        // counts.
        QJsonArray souls = m_valid.value(QLatin1String("SquareTerrain")).toArray();
        for (qsizetype k = 0; k < souls.size(); ++k)
            if (k + 1 != CastleSquare)
                souls[k] = QStringLiteral("Castle of Souls");
        file("59 Castles of Souls", With("SquareTerrain", souls));
        // Square 60 is common in MidGame and square 6 uncommon, so one swap gives 6 rare squares
        // and the other 13 uncommon.
        file("6 rare squares", WithAt("SquareTerrain", 60, QStringLiteral("Library")));
        file("13 uncommon squares", WithAt("SquareTerrain", 6, QStringLiteral("Desert")));
        // Two calm turns left after three explored squares.
        QJsonArray three;
        for (int k = 1; k <= SquareCount; ++k)
            three.append(k <= 3 ? 1 : 0);
        file("calm turns and explored squares short of 6", With("SquareOwned", three));
        file("negative EnemyTotal", With("EnemyTotal", -1));
        file("negative ArmyTotal", With("ArmyTotal", -3));

        // Names the name box refuses, and refused in earlier versions too,
        // when it took any number of marks on a letter and half of a
        // surrogate pair.
        file("name with a control character", With("LordName", QStringLiteral("Bran\aBold")));
        file("name with NUL", With("LordName", QStringLiteral("Bran") + QChar(0) + QStringLiteral("Bold")));
        file("name with a line break", With("LordName", QStringLiteral("Bran\nBold")));
        file("name with a paragraph separator", With("LordName", QStringLiteral("Bran\u2029Bold")));
        file("name that closes its isolate", With("LordName", QStringLiteral("x\u2069\u202E")));
        file("name with an override", With("LordName", QStringLiteral("\u202EBran")));
        // Even a name that would also need mending is refused when it breaks another rule: too
        // many letters, a control character, or a line break.
        file("name of 21 letters of 31 accents", With("LordName", LadenLetter(MaxMarksPerCharacter + 1).repeated(21)));
        file("name with a control character and 31 accents", With("LordName", QStringLiteral("\a") + LadenLetter(MaxMarksPerCharacter + 1)));
        file("name with half a surrogate pair and a line break", With("LordName", QStringLiteral("Bran\n") + QChar(0xD800)));
        // Past a text box's own cap of 32,767 units.
        file("name of 20 letters of 1,700 accents", With("LordName", LadenLetter(1700).repeated(20)));
        // 20 letters of 26,000 accents: a megabyte, just under the cap.
        const QByteArray accents = With("LordName", QString(QLatin1Char('a') + QString(26000, QChar(0x0301))).repeated(20));
        // Checks that the case fails because of the name, not because of the file size cap.
        QVERIFY(accents.size() < SavedGameMaxBytes);
        file("name of letters with 26,000 accents", accents);
    }

    // Prepares the path as the row says, expects the load to fail with an error, then checks that
    // the path is as it was.
    void rejectsCorruptFile()
    {
        QFETCH(Setup, setup);
        QFETCH(QByteArray, contents);
        const QString path = Path();

        switch (setup) {
        case Setup::Missing:
            break;
        case Setup::Folder:
            QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(SavedGameFile)));
            break;
        case Setup::Unreadable:
            WriteAll(path, contents);
            // Only write permission remains. Where the file can still be read, the case cannot
            // happen, so the row is skipped.
            QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
            if (QFileInfo(path).isReadable() || QFile(path).open(QIODevice::ReadOnly))
                QSKIP("running with rights that read any file");
            break;
        case Setup::Contents:
            WriteAll(path, contents);
            break;
        }

        const LoadResult loaded = LoadGame(path);
        QVERIFY(!loaded.State);
        QVERIFY(!loaded.Error.isEmpty());

        switch (setup) {
        case Setup::Missing:
            QVERIFY(!QFileInfo::exists(path));
            break;
        case Setup::Folder:
            QVERIFY(QFileInfo(path).isDir());
            break;
        case Setup::Unreadable:
            // Read permission is restored so the contents can be compared.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            Q_FALLTHROUGH();
        case Setup::Contents:
            QVERIFY(ReadAll(path) == contents);
            break;
        }
    }

    // The save reads its own bytes back with the loader's rules.
    void refusesToSaveARecordThatWouldNotLoad_data()
    {
        // Selects one fault applied to MidGame, or 0 for a fresh record.
        QTest::addColumn<int>("fault");
        QTest::newRow("start state, no kingdom yet") << 0;
        QTest::newRow("ArmySize off by one") << 1;
        QTest::newRow("lord name too long") << 2;
        QTest::newRow("lord name the name box refuses") << 3;
        QTest::newRow("army unit outside the creature table") << 4;
        QTest::newRow("negative ArmyTotal") << 5;
    }

    // Before the save, the file holds a valid game. A refused save must leave that file byte for
    // byte, and SaveFault must report the same record as faulty.
    void refusesToSaveARecordThatWouldNotLoad()
    {
        QFETCH(int, fault);
        GameState s = MidGame();
        switch (fault) {
        // A default record has no generated kingdom, so it has no castle and no terrains.
        case 0: s = GameState(); break;
        case 1: s.ArmySize = 5; break;
        case 2: s.LordName = QString(LordNameMaxLength + 1, QLatin1Char('x')); break;
        case 3: s.LordName = QStringLiteral("x\u2069\u202E"); break;
        case 4: s.ArmyUnitName[1] = QStringLiteral("Giant"); break;
        case 5: s.ArmyTotal = -1; break;
        }

        WriteAll(Path(), m_validBytes);
        const SaveResult saved = SaveGame(s, Path());
        QVERIFY(!saved.Ok);
        QVERIFY(!saved.Error.isEmpty());
        QVERIFY(ReadAll(Path()) == m_validBytes);
        QVERIFY(!SaveFault(s).isEmpty());
    }

    void saveFailsWhereNoFileCanBeWritten_data()
    {
        // false puts a folder where the file goes; true keeps an existing file inside a folder
        // without write permission.
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("folder in the file's place") << false;
        QTest::newRow("read-only folder") << true;
    }

    void saveFailsWhereNoFileCanBeWritten()
    {
        QFETCH(bool, readOnlyFolder);
        const QString folder = m_dir.filePath(QStringLiteral("game"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(SavedGameFile);

        if (readOnlyFolder) {
            WriteAll(path, m_validBytes);
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            // Skipped where this user can write into the folder regardless.
            if (!PermissionsHold(folder))
                QSKIP("running with rights that write into any folder");
        } else {
            QVERIFY(QDir().mkdir(path));
        }
        // Listed before the save, so the listing after it can show that nothing was added.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const SaveResult saved = SaveGame(MidGame(), path);
        QVERIFY(!saved.Ok);
        QVERIFY(!saved.Error.isEmpty());
        // No half-written or temporary file is left behind.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
        if (readOnlyFolder)
            QVERIFY(ReadAll(path) == m_validBytes);
        else
            QVERIFY(QFileInfo(path).isDir());
    }

    // A QSaveFile destroyed without commit() discards what it wrote, so the earlier file is
    // neither touched nor replaced.
    void interruptedSaveLeavesTheOldFileWhole()
    {
        WriteAll(Path(), m_validBytes);
        {
            // The save is cut off part-way: written but never committed.
            QSaveFile out(Path());
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(m_validBytes.left(100));
        }
        QVERIFY(ReadAll(Path()) == m_validBytes);
        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(*loaded.State == MidGame());
    }

    // Whether the marker's contents offer the saved game. Any integer but 0 counts, with
    // surrounding blanks allowed, including negative numbers and 7 with a 0 on the next line.
    // Empty, non-numeric and binary contents, and "0,5", do not count.
    void marker_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("marked");
        QTest::newRow("0") << QByteArray("0\n") << false;
        QTest::newRow("1") << QByteArray("1\n") << true;
        QTest::newRow("2") << QByteArray("2") << true;
        QTest::newRow("-1") << QByteArray("-1\r\n") << true;
        QTest::newRow("0 before a comma") << QByteArray("0,5\n") << false;
        QTest::newRow("7 then 0 on the next line") << QByteArray("7\n0\n") << true;
        QTest::newRow("blanks around") << QByteArray("  0  \n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("not a number") << QByteArray("yes\n") << false;
        QTest::newRow("binary") << QByteArray("\x01\xff\x00\x7f", 4) << false;
    }
    void marker()
    {
        QFETCH(QByteArray, contents);
        // A folder of its own, so the marker files never meet the class folder's files.
        QTemporaryDir dir;
        const QString marker = dir.filePath(QString::fromLatin1(SavedGameMarkerFile));
        const QString saved = dir.filePath(QString::fromLatin1(SavedGameFile));
        WriteAll(saved, m_validBytes);
        WriteAll(marker, contents);
        QTEST(SavedGameMarked(marker, saved), "marked");
    }

    // The marker offers a game only where something stands in the saved
    // game's place: what it is, loading tells.
    void markerOffersOnlyASavedGameInItsPlace()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QString::fromLatin1(SavedGameMarkerFile));
        const QString saved = dir.filePath(QString::fromLatin1(SavedGameFile));
        QVERIFY(!SavedGameMarked(marker, saved));
        QVERIFY(!SavedGameMarked(dir.path(), saved));
        WriteAll(marker, "1\n");
        QVERIFY(!SavedGameMarked(marker, saved));
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(SavedGameFile)));
        QVERIFY(SavedGameMarked(marker, saved));
        QVERIFY(QDir(saved).removeRecursively());
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), saved));
        QVERIFY(SavedGameMarked(marker, saved));
    }

    // The first save writes "1\n" to the marker. A marker that already offers the game, here
    // "7\n", is left as it is while the game file is updated.
    void savingWritesTheMarkerThenTheGame()
    {
        const QString marker = Path(QString::fromLatin1(SavedGameMarkerFile));
        QVERIFY(!SavedGameMarked(marker, Path()));
        const SaveResult first = SaveGameAndMark(MidGame(), Path(), marker);
        QVERIFY2(first.Ok, qPrintable(first.Error));
        QCOMPARE(ReadAll(marker), QByteArray("1\n"));
        QVERIFY(SavedGameMarked(marker, Path()));
        QVERIFY(*LoadGame(Path()).State == MidGame());

        // A marker that offers the game already is left as it is.
        WriteAll(marker, "7\n");
        GameState later = MidGame();
        later.Treasury = 5;
        const SaveResult second = SaveGameAndMark(later, Path(), marker);
        QVERIFY2(second.Ok, qPrintable(second.Error));
        QCOMPARE(ReadAll(marker), QByteArray("7\n"));
        QVERIFY(*LoadGame(Path()).State == later);
    }

    // A folder in either file's place stops the save before it writes.
    void nothingIsWrittenWhileEitherPlaceIsTaken_data()
    {
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("other");
        QTest::newRow("the marker's") << QString::fromLatin1(SavedGameMarkerFile) << QString::fromLatin1(SavedGameFile);
        QTest::newRow("the saved game's") << QString::fromLatin1(SavedGameFile) << QString::fromLatin1(SavedGameMarkerFile);
    }
    void nothingIsWrittenWhileEitherPlaceIsTaken()
    {
        QFETCH(QString, taken);
        QFETCH(QString, other);
        QVERIFY(QDir(m_dir.path()).mkdir(taken));
        const SaveResult saved = SaveGameAndMark(MidGame(), Path(), Path(QString::fromLatin1(SavedGameMarkerFile)));
        QVERIFY(!saved.Ok);
        QVERIFY2(saved.Error.contains(QLatin1Char('"') + taken + QLatin1Char('"')), qPrintable(saved.Error));
        QVERIFY(!QFileInfo::exists(Path(other)));
    }

    // A full disk shows only when the buffered file is flushed; the old file
    // must stay byte for byte, with no temporary file left beside it.
    void aFullDiskLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<bool>("marker");
        QTest::newRow("saved game") << false;
        QTest::newRow("marker") << true;
    }
    void aFullDiskLeavesTheOldFileWhole()
    {
        QFETCH(bool, marker);
        const QString path = Path(QString::fromLatin1(marker ? SavedGameMarkerFile : SavedGameFile));
        const QByteArray old = marker ? QByteArray("0\n") : m_validBytes;
        WriteAll(path, old);
        // Listed before the write, to check afterwards that no temporary file was left beside the
        // old one.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        QString error;
        {
            // One byte fits: the marker's "1\n" is cut after its first.
            const FileSizeLimit limit(1);
            // The limit is lifted at the end of this block, before the checks below write or read
            // anything.
            error = marker ? WriteMarker(1, path) : SaveGame(MidGame(), path).Error;
        }
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        // Why, in the system's words.
        const QString fileName = QFileInfo(path).fileName();
        // The error quotes the file name and carries the system's reason for the failure.
        QVERIFY2(error.contains(QStringLiteral("\"%1\" could not be written (File too large)").arg(fileName)), qPrintable(error));
        if (!marker) {
            // The saved game's error opens with one "could not be saved" and does not repeat it.
            QVERIFY2(error.startsWith(QLatin1String("The game could not be saved: ")), qPrintable(error));
            QCOMPARE(error.count(QLatin1String("could not be saved")), 1);
        }
    }

    // Whatever the disk has room for, the marker offers a saved game only
    // when one is on the disk; a failed save says which file and why.
    void aFullDiskOffersOnlyASaveOnDisk_data()
    {
        // Bytes the disk limit allows. Room 1 holds no full marker; room 2 holds the marker "1\n"
        // but no game.
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("failed");
        const QString marker = QString::fromLatin1(SavedGameMarkerFile);
        const QString saved = QString::fromLatin1(SavedGameFile);
        // On a first save with room 1, the marker fails first. With room 2 the marker is written,
        // but the game fails, so SavedGameMarked is still false because nothing stands at the
        // game's path. After an earlier save, the marker already offers the game, so only the game
        // write is tried.
        QTest::newRow("no room, first save") << 1 << false << marker;
        QTest::newRow("room for the marker alone, first save") << 2 << false << saved;
        QTest::newRow("no room, an earlier save") << 1 << true << saved;
        QTest::newRow("room for the marker alone, an earlier save") << 2 << true << saved;
    }
    void aFullDiskOffersOnlyASaveOnDisk()
    {
        QFETCH(int, room);
        QFETCH(bool, earlier);
        QFETCH(QString, failed);
        const QString marker = Path(QString::fromLatin1(SavedGameMarkerFile));
        if (earlier)
            QVERIFY(SaveGameAndMark(MidGame(), Path(), marker).Ok);
        const QByteArray savedBefore = ReadAll(Path());
        GameState later = MidGame();
        later.Treasury = 5;
        SaveResult saved;
        {
            const FileSizeLimit limit { rlim_t(room) };
            saved = SaveGameAndMark(later, Path(), marker);
        }
        QVERIFY(!saved.Ok);
        QVERIFY2(saved.Error.contains(QStringLiteral("\"%1\" could not be written (File too large)").arg(failed)), qPrintable(saved.Error));
        QCOMPARE(SavedGameMarked(marker, Path()), earlier);
        // The saved game is unchanged either way, or still missing when there was no earlier save.
        QCOMPARE(ReadAll(Path()), savedBefore);
        QStringList expected;
        // A marker exists if an earlier save wrote it or if this save's marker write succeeded.
        if (earlier || failed == QLatin1String(SavedGameFile))
            expected << QString::fromLatin1(SavedGameMarkerFile);
        if (earlier)
            expected << QString::fromLatin1(SavedGameFile);
        expected << QStringLiteral("valid.sav");
        expected.sort();
        QStringList found = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        found.sort();
        QCOMPARE(found, expected);
    }

    // A save removes only the copies that saves of the game's left when
    // they were cut off: a player's own files stay, whatever their names,
    // and so does the copy another running game holds while it writes.
    void aSaveRemovesOnlyTheCopiesNoGameHolds()
    {
        // Copies left by cut-off saves: a leading dot, the target's name, then ".varkoth-",
        // digits, "-" and six characters.
        const QStringList stale = { QStringLiteral(".varkoth.sav.varkoth-123-AbC123"), QStringLiteral(".svi.vrk.varkoth-9-xyzXYZ") };
        const QString held = QStringLiteral(".varkoth.sav.varkoth-456-HeLd00");
        // Names that miss that pattern somewhere, such as no leading dot, a seventh character, no
        // digits or another base name, must survive.
        const QStringList players = {
            QStringLiteral("varkoth.sav.backup"), QStringLiteral("svi.vrk.backup"), QStringLiteral("varkoth.sav.MyCopy"),
            QStringLiteral("varkoth.sav.MOoSLe"), QStringLiteral("svi.vrk.abcXYZ"), QStringLiteral("varkoth.sav.varkoth-123-AbC123"),
            QStringLiteral(".varkoth.sav.varkoth-123-AbC1234"), QStringLiteral(".varkoth.sav.varkoth--AbC123"),
            QStringLiteral(".other.sav.varkoth-1-abcdef"), QStringLiteral("valid.sav"),
        };
        for (const QString& name : stale + players + QStringList { held })
            WriteAll(Path(name), "1\n");
        // A folder and a symbolic link that do match the pattern are kept too.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral(".varkoth.sav.varkoth-1-FoLdEr")));
        QVERIFY(QFile::link(Path(QStringLiteral("valid.sav")), Path(QStringLiteral(".varkoth.sav.varkoth-1-LiNkEd"))));
        // The other game's lock, on an open file of its own.
        QFile holder(Path(held));
        QVERIFY(holder.open(QIODevice::ReadWrite));
        // An exclusive, non-blocking flock on the copy stands in for another running game writing
        // it; 0 means the lock was taken.
        QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

        const auto save = [&] {
            const SaveResult saved = SaveGameAndMark(MidGame(), Path(), Path(QString::fromLatin1(SavedGameMarkerFile)));
            QVERIFY2(saved.Ok, qPrintable(saved.Error));
        };
        const auto found = [&] {
            QStringList names = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
            names.sort();
            return names;
        };
        // The first save leaves the held copy and removes the two stale ones.
        save();
        QStringList expected = players + QStringList { held, QStringLiteral("varkoth.sav"), QStringLiteral("svi.vrk"),
                                                       QStringLiteral(".varkoth.sav.varkoth-1-FoLdEr"),
                                                       QStringLiteral(".varkoth.sav.varkoth-1-LiNkEd") };
        expected.sort();
        QCOMPARE(found(), expected);

        // Once that game is gone, its copy is stale too.
        holder.close();
        save();
        expected.removeOne(held);
        QCOMPARE(found(), expected);
    }

    // Games saving into one player's folder at once: every save of each one
    // succeeds, and the folder ends with the two files alone.
    void gamesSavingIntoOneFolderAtOnceAllSucceed()
    {
        // Three processes run the varkoth_saverace helper into one folder at once. Each must
        // finish within 240 seconds with exit code 0, and its output is shown if it fails.
        QTemporaryDir folder;
        std::vector<std::unique_ptr<QProcess>> games;
        for (int i = 0; i < 3; ++i) {
            games.push_back(std::make_unique<QProcess>());
            games.back()->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            games.back()->start(QCoreApplication::applicationDirPath() + QStringLiteral("/varkoth_saverace"),
                                { folder.path(), QStringLiteral("300") });
        }
        for (const auto& game : games) {
            QVERIFY2(game->waitForFinished(240000), qPrintable(game->errorString()));
            const QByteArray said = game->readAllStandardOutput().trimmed();
            QVERIFY2(game->exitStatus() == QProcess::NormalExit && game->exitCode() == 0, said.constData());
        }
        // After the race, only the saved game and the marker remain, with no leftover copies.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 (QStringList { QStringLiteral("svi.vrk"), QStringLiteral("varkoth.sav") }));
        const LoadResult loaded = LoadGame(folder.filePath(QLatin1String(SavedGameFile)));
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
    }

    // The XDG rules: a relative XDG_DATA_HOME is ignored as if unset, so the
    // player's files never land beside the game, wherever it runs.
    void playerFolderFollowsTheXdgRules_data()
    {
        // An '@' stands for the temporary HOME in the absolute case.
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("expected"); // under HOME
        const QString app = QLatin1Char('/') + QCoreApplication::applicationName();
        QTest::newRow("relative") << QStringLiteral("reldata") << QStringLiteral(".local/share") + app;
        QTest::newRow("dot relative") << QStringLiteral("./reldata") << QStringLiteral(".local/share") + app;
        QTest::newRow("tilde, which is no path") << QStringLiteral("~/data") << QStringLiteral(".local/share") + app;
        QTest::newRow("empty") << QString() << QStringLiteral(".local/share") + app;
        // An absolute XDG_DATA_HOME is used as it is, with the application's name appended.
        QTest::newRow("absolute") << QStringLiteral("@/data") << QStringLiteral("data") + app;
    }
    void playerFolderFollowsTheXdgRules()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, expected);
        QTemporaryDir home;
        QTemporaryDir work;
        // HOME and XDG_DATA_HOME are set for this scope only.
        const EnvironmentValue homeValue("HOME", home.path());
        const EnvironmentValue dataValue("XDG_DATA_HOME", QString(dataHome).replace(QLatin1Char('@'), home.path()));
        const QString previous = QDir::currentPath();
        // The working folder becomes an empty one, so any file that a relative path placed there
        // would show up in inWork.
        QVERIFY(QDir::setCurrent(work.path()));
        const QString folder = PlayerFiles::Folder();
        // The save without paths goes to the player folder found above.
        const SaveResult saved = SaveGameAndMark(MidGame());
        const QStringList inWork = QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // The working folder is restored before any check, so a failing check cannot leave it
        // changed.
        QVERIFY(QDir::setCurrent(previous));

        QCOMPARE(folder, home.filePath(expected));
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        QVERIFY(LoadGame(home.filePath(expected) + QLatin1Char('/') + QLatin1String(SavedGameFile)).State);
        QCOMPARE(inWork, QStringList());
    }

    // A file just under the cap loads, and saves again no larger than the
    // game writes it.
    void aFileJustUnderTheCapSavesAgain()
    {
        QByteArray bytes = m_validBytes;
        // Blanks before the closing brace keep the JSON valid and bring the file to exactly
        // SavedGameMaxBytes.
        bytes.insert(bytes.lastIndexOf('}'), QByteArray(SavedGameMaxBytes - m_validBytes.size(), ' '));
        QCOMPARE(bytes.size(), SavedGameMaxBytes);
        WriteAll(Path(), bytes);

        // A file of exactly the cap still loads.
        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(*loaded.State == MidGame());
        const SaveResult saved = SaveGame(*loaded.State, Path());
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        // Saving again writes the game's own compact form, identical to the first save's bytes.
        QCOMPARE(ReadAll(Path()), m_validBytes);
        QVERIFY(LoadGame(Path()).State);
    }
};

QTEST_GUILESS_MAIN(SaveGameTest)
#include "SaveGameTest.moc"
