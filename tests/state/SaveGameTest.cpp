// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GameState.h"
#include "state/SaveGame.h"
#include "state/TerrainCatalogue.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

constexpr int CastleSquare = 37;

// A game well under way, as the camp saves it: every field away from its
// start value but the two combat flags, which are 0 outside a combat, the army
// with gaps, the one-turn flags and the camp flag set.
GameState MidGame()
{
    GameState s;
    s.LordName = QStringLiteral("Ærwyn Þórsdóttir");
    QStringList keys;
    for (const TerrainRow& row : TerrainCatalogue::Rows())
        if (row.Class != TerrainClass::Castle)
            keys.append(QString::fromLatin1(row.Key));
    for (int k = 1; k <= SquareCount; ++k) {
        s.SquareTerrain[k] = k == CastleSquare ? QString::fromLatin1(CastleKey) : keys[(k - 1) % keys.size()];
        s.SquareOwned[k] = int16_t(k % 3 == 0 ? 1 : 0);
    }
    s.Treasury = 40000;
    s.GoldThisTurn = 70000;
    s.NoGoldNextTurn = 1;
    const struct { int slot; const char* name; int16_t low, high; } army[] = {
        { 1, "Imp", 3, 6 }, { 2, "Ogre", 5, 9 }, { 4, "Wyvern", 8, 12 }, { 7, "Goblin", 1, 1 },
    };
    for (const auto& unit : army) {
        s.ArmyUnitName[unit.slot] = QString::fromLatin1(unit.name);
        s.ArmyUnitLowPts[unit.slot] = unit.low;
        s.ArmyUnitHighPts[unit.slot] = unit.high;
    }
    s.ArmySize = 4;
    for (int k = 1; k <= CreatureEntryCount; ++k) {
        s.CreatureName[k] = QStringLiteral("Enemy %1").arg(k);
        s.CreatureLowPts[k] = int16_t(k);
        s.CreatureHighPts[k] = int16_t(2 * k + 1);
    }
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
    s.LastAttackSound = 11;
    s.HallOfVisionsFlag = 1;
    s.OldBattlefieldFlag = 1;
    s.EnemyTotal = -3;
    s.ArmyTotal = 57;
    s.CombatFought = 0;
    s.Offer1Roll = 99;
    s.Offer2Roll = 42;
    s.FinalCombat = 0;
    return s;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

enum class Setup { Contents, Missing, Folder, Unreadable };

} // namespace

Q_DECLARE_METATYPE(Setup)

class SaveGameTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QJsonObject m_valid; // the saved form of MidGame()
    QByteArray m_validBytes;

    QString Path(const QString& name = QString::fromLatin1(SavedGameFile)) const { return m_dir.filePath(name); }

    QByteArray Bytes(const QJsonObject& json) const { return QJsonDocument(json).toJson(); }
    QByteArray With(const char* key, const QJsonValue& value) const
    {
        QJsonObject json = m_valid;
        json.insert(QLatin1String(key), value);
        return Bytes(json);
    }
    QByteArray WithAt(const char* key, int i, const QJsonValue& value) const
    {
        QJsonArray array = m_valid.value(QLatin1String(key)).toArray();
        array[i - 1] = value;
        return With(key, array);
    }
    QByteArray Without(const char* key) const
    {
        QJsonObject json = m_valid;
        json.remove(QLatin1String(key));
        return Bytes(json);
    }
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
        GameState s = MidGame();
        // 20 letters each with a combining accent: 40 UTF-16 units, 20 as seen.
        s.LordName.clear();
        for (int i = 0; i < LordNameMaxLength; ++i)
            s.LordName += QStringLiteral("e\u0301");
        for (int i = 1; i <= ArmySlotCount; ++i) {
            s.ArmyUnitName[i] = QStringLiteral("Giant");
            s.ArmyUnitLowPts[i] = std::numeric_limits<int16_t>::min();
            s.ArmyUnitHighPts[i] = std::numeric_limits<int16_t>::max();
        }
        s.ArmySize = 10;
        s.Treasury = std::numeric_limits<int32_t>::max();
        s.GoldThisTurn = std::numeric_limits<int32_t>::max();
        s.CalmTurns = 6;
        s.Offer1Roll = 0;
        s.Offer2Roll = 99;
        s.LastAttackSound = 0;
        s.EnemyTotal = std::numeric_limits<int16_t>::min();

        QVERIFY(SaveGame(s, Path()).Ok);
        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(*loaded.State == s);
    }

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
        file("truncated", m_validBytes.left(m_validBytes.size() / 2));
        QByteArray noise(4096, '\0');
        QRandomGenerator noiseSource(2024);
        for (char& byte : noise)
            byte = char(noiseSource.bounded(256));
        file("random bytes", noise);
        file("plain text", "Lord Halvengard, 100 gold\n");
        file("a list, not a record", "[1, 2, 3]");
        file("too large", m_validBytes + QByteArray(SavedGameMaxBytes, ' '));

        file("another format", With("format", QStringLiteral("other-save")));
        file("no format", Without("format"));
        file("newer version", With("version", 2));
        file("version 0", With("version", 0));
        file("version as text", With("version", QStringLiteral("1")));
        file("no version", Without("version"));

        file("missing Treasury", Without("Treasury"));
        file("missing SquareTerrain", Without("SquareTerrain"));
        file("missing FinalCombat", Without("FinalCombat"));
        file("Treasury as text", With("Treasury", QStringLiteral("100")));
        file("Treasury fractional", With("Treasury", 1.5));
        file("LordName as number", With("LordName", 7));
        file("SquareTerrain not a list", With("SquareTerrain", QStringLiteral("Desert")));
        file("SquareOwned entry as text", WithAt("SquareOwned", 4, QStringLiteral("1")));
        file("ArmyUnitName entry null", WithAt("ArmyUnitName", 3, QJsonValue()));
        file("CampVisitedThisTurn as bool", With("CampVisitedThisTurn", true));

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
        file("two castles", WithAt("SquareTerrain", 1, QString::fromLatin1(CastleKey)));
        file("no castle", WithAt("SquareTerrain", CastleSquare, QStringLiteral("Desert")));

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

        file("ArmySize above the occupied slots", With("ArmySize", 5));
        file("ArmySize below the occupied slots", With("ArmySize", 3));
        file("ArmySize 11", With("ArmySize", 11));
        file("free slot with points", WithAt("ArmyUnitLowPts", 3, 2));
        file("low points above high points", WithAt("ArmyUnitLowPts", 1, 7));

        file("negative Treasury", With("Treasury", -1));
        file("Treasury past 32 bits", With("Treasury", 3000000000.0));
        file("EnemyTotal past 16 bits", With("EnemyTotal", 40000));
        file("creature points past 16 bits", WithAt("CreatureLowPts", 2, -40000));
        file("huge number", With("ArmyTotal", 1e300));
        file("negative OfferCost", WithAt("OfferCost", 2, -5));

        file("LordName of 21 characters", With("LordName", QString(21, QLatin1Char('a'))));
    }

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
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            Q_FALLTHROUGH();
        case Setup::Contents:
            QVERIFY(ReadAll(path) == contents);
            break;
        }
    }

    void refusesToSaveARecordThatWouldNotLoad_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("start state, no kingdom yet") << 0;
        QTest::newRow("ArmySize off by one") << 1;
        QTest::newRow("lord name too long") << 2;
    }

    void refusesToSaveARecordThatWouldNotLoad()
    {
        QFETCH(int, fault);
        GameState s = MidGame();
        if (fault == 0)
            s = GameState();
        else if (fault == 1)
            s.ArmySize = 5;
        else
            s.LordName = QString(LordNameMaxLength + 1, QLatin1Char('x'));

        WriteAll(Path(), m_validBytes);
        const SaveResult saved = SaveGame(s, Path());
        QVERIFY(!saved.Ok);
        QVERIFY(!saved.Error.isEmpty());
        QVERIFY(ReadAll(Path()) == m_validBytes);
    }

    void saveFailsWhereNoFileCanBeWritten_data()
    {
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
            if (!PermissionsHold(folder))
                QSKIP("running with rights that write into any folder");
        } else {
            QVERIFY(QDir().mkdir(path));
        }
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
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("svi.vrk"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QTEST(SavedGameMarked(path), "marked");
    }

    void missingOrFolderMarkerIsNoSavedGame()
    {
        QTemporaryDir dir;
        QVERIFY(!SavedGameMarked(dir.filePath(QStringLiteral("svi.vrk"))));
        QVERIFY(!SavedGameMarked(dir.path()));
    }

    void markerFollowsOnlyACommittedSave()
    {
        const QString marker = Path(QString::fromLatin1(SavedGameMarkerFile));
        QVERIFY(WriteMarker(0, marker));
        QCOMPARE(ReadAll(marker), QByteArray("0\n"));

        // The save fails: the marker still says there is none.
        QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(SavedGameFile)));
        QVERIFY(!SaveGameAndMark(MidGame(), Path(), marker).Ok);
        QCOMPARE(ReadAll(marker), QByteArray("0\n"));
        QVERIFY(!SavedGameMarked(marker));
        QVERIFY(QDir(Path()).removeRecursively());

        const SaveResult saved = SaveGameAndMark(MidGame(), Path(), marker);
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        QCOMPARE(ReadAll(marker), QByteArray("1\n"));
        QVERIFY(SavedGameMarked(marker));

        // A folder in the marker's place stops the save before it writes: a
        // save the title screen would not offer is as good as lost.
        QVERIFY(QFile::remove(marker));
        QVERIFY(QDir(m_dir.path()).mkdir(QString::fromLatin1(SavedGameMarkerFile)));
        const QByteArray before = ReadAll(Path());
        GameState later = MidGame();
        later.Treasury = 5;
        const SaveResult unmarked = SaveGameAndMark(later, Path(), marker);
        QVERIFY(!unmarked.Ok);
        QVERIFY(unmarked.Error.contains(QLatin1String(SavedGameMarkerFile)));
        QCOMPARE(ReadAll(Path()), before);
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
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden);
        bool written = true;
        QString error;
        {
            // One byte fits: the marker's "1\n" is cut after its first.
            const FileSizeLimit limit(1);
            if (marker) {
                written = WriteMarker(1, path);
            } else {
                const SaveResult saved = SaveGame(MidGame(), path);
                written = saved.Ok;
                error = saved.Error;
            }
        }
        QVERIFY(!written);
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        if (!marker) {
            QVERIFY2(error.startsWith(QLatin1String("The game could not be saved: the file could not be written")), qPrintable(error));
            QCOMPARE(error.count(QLatin1String("could not be saved")), 1);
        }
    }

    // The cap holds for the file a save writes, as it does for the file read:
    // a file accepted just under the cap saves again, and no larger.
    void aFileJustUnderTheCapSavesAgain()
    {
        GameState s = MidGame();
        const QByteArray compact = QJsonDocument(m_valid).toJson(QJsonDocument::Compact);
        // A creature's name takes up the rest, less a little room to spare.
        s.CreatureName[1] = QString(SavedGameMaxBytes - compact.size() - 16, QLatin1Char('x'));
        QJsonObject json = m_valid;
        QJsonArray names = json.value(QLatin1String("CreatureName")).toArray();
        names[0] = s.CreatureName[1];
        json.insert(QLatin1String("CreatureName"), names);
        const QByteArray bytes = QJsonDocument(json).toJson(QJsonDocument::Compact);
        QVERIFY(bytes.size() <= SavedGameMaxBytes);
        QVERIFY(bytes.size() > SavedGameMaxBytes - 100);
        WriteAll(Path(), bytes);

        const LoadResult loaded = LoadGame(Path());
        QVERIFY2(loaded.State, qPrintable(loaded.Error));
        QVERIFY(*loaded.State == s);
        const SaveResult saved = SaveGame(*loaded.State, Path());
        QVERIFY2(saved.Ok, qPrintable(saved.Error));
        QVERIFY(QFileInfo(Path()).size() <= SavedGameMaxBytes);
        QVERIFY(LoadGame(Path()).State);
    }
};

QTEST_GUILESS_MAIN(SaveGameTest)
#include "SaveGameTest.moc"
