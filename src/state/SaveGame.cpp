// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/SaveGame.h"

#include "state/CreatureTable.h"
#include "state/EnemyTiers.h"
#include "state/Kingdom.h"
#include "state/Logging.h"
#include "state/TerrainCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace {

struct Range {
    qint64 Low;
    qint64 High;
};

constexpr Range Flag { 0, 1 };
constexpr Range AnyInt16 { std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max() };
constexpr Range NonNegativeInt16 { 0, std::numeric_limits<int16_t>::max() };
constexpr Range NonNegativeInt32 { 0, std::numeric_limits<int32_t>::max() };
constexpr Range OfferRoll { 0, 99 }; // 0 until the first offer is drawn

// Every field of the record, in declaration order, with the range a saved
// value must lie in. Saving and loading both walk this one list, so a field
// cannot be written and then forgotten on the way back.
template <typename State, typename Visitor>
void ForEachField(State& s, Visitor& v)
{
    v.Text("LordName", s.LordName);
    v.Texts("SquareTerrain", s.SquareTerrain);
    v.Numbers("SquareOwned", s.SquareOwned, Flag);
    v.Number("Treasury", s.Treasury, NonNegativeInt32);
    v.Number("GoldThisTurn", s.GoldThisTurn, NonNegativeInt32);
    v.Number("NoGoldNextTurn", s.NoGoldNextTurn, Flag);
    v.Texts("ArmyUnitName", s.ArmyUnitName);
    v.Numbers("ArmyUnitLowPts", s.ArmyUnitLowPts, AnyInt16);
    v.Numbers("ArmyUnitHighPts", s.ArmyUnitHighPts, AnyInt16);
    v.Texts("CreatureName", s.CreatureName);
    v.Numbers("OfferCost", s.OfferCost, NonNegativeInt16);
    v.Numbers("CreatureLowPts", s.CreatureLowPts, AnyInt16);
    v.Numbers("CreatureHighPts", s.CreatureHighPts, AnyInt16);
    v.Number("ArmySize", s.ArmySize, Range { 0, ArmySlotCount });
    v.Number("RecruitVisitedThisTurn", s.RecruitVisitedThisTurn, Flag);
    v.Number("CalmTurns", s.CalmTurns, Range { 0, StartingCalmTurns });
    v.Number("CampVisitedThisTurn", s.CampVisitedThisTurn, Flag);
    v.Number("CircleOfStoneFlag", s.CircleOfStoneFlag, Flag);
    v.Number("TempleOfEnlightenmentFlag", s.TempleOfEnlightenmentFlag, Flag);
    v.Number("TranquilHeartState", s.TranquilHeartState, Range { 0, 2 });
    v.Number("TempleOfLostTearsFlag", s.TempleOfLostTearsFlag, Flag);
    v.Number("CastleOfSoulsFlag", s.CastleOfSoulsFlag, Flag);
    v.Number("SeaOfBloodFlag", s.SeaOfBloodFlag, Flag);
    v.Number("ShadowMountainFlag", s.ShadowMountainFlag, Flag);
    v.Number("LastAttackSound", s.LastAttackSound, Range { 0, 11 });
    v.Number("HallOfVisionsFlag", s.HallOfVisionsFlag, Flag);
    v.Number("OldBattlefieldFlag", s.OldBattlefieldFlag, Flag);
    v.Number("EnemyTotal", s.EnemyTotal, NonNegativeInt16);
    v.Number("ArmyTotal", s.ArmyTotal, NonNegativeInt16);
    v.Number("CombatFought", s.CombatFought, Flag);
    v.Number("Offer1Roll", s.Offer1Roll, OfferRoll);
    v.Number("Offer2Roll", s.Offer2Roll, OfferRoll);
    v.Number("FinalCombat", s.FinalCombat, Flag);
}

struct Writer {
    QJsonObject& Json;

    void Text(const char* name, const QString& value) { Json.insert(QLatin1String(name), value); }

    template <int N>
    void Texts(const char* name, const OneBased<QString, N>& values)
    {
        QJsonArray array;
        for (const QString& value : values)
            array.append(value);
        Json.insert(QLatin1String(name), array);
    }

    template <typename T>
    void Number(const char* name, T value, Range) { Json.insert(QLatin1String(name), qint64(value)); }

    template <typename T, int N>
    void Numbers(const char* name, const OneBased<T, N>& values, Range)
    {
        QJsonArray array;
        for (T value : values)
            array.append(qint64(value));
        Json.insert(QLatin1String(name), array);
    }
};

// Reads field by field and stops at the first fault, keeping its reason.
struct Reader {
    const QJsonObject& Json;
    QString Fault;

    bool Fetch(const char* name, QJsonValue& value)
    {
        if (!Fault.isEmpty())
            return false;
        const auto it = Json.constFind(QLatin1String(name));
        if (it == Json.constEnd()) {
            Fault = QStringLiteral("%1 is missing").arg(QLatin1String(name));
            return false;
        }
        value = *it;
        return true;
    }

    bool FetchArray(const char* name, int size, QJsonArray& array)
    {
        QJsonValue value;
        if (!Fetch(name, value))
            return false;
        if (!value.isArray()) {
            Fault = QStringLiteral("%1 is not a list").arg(QLatin1String(name));
            return false;
        }
        array = value.toArray();
        if (array.size() != size) {
            Fault = QStringLiteral("%1 holds %2 entries instead of %3").arg(QLatin1String(name)).arg(array.size()).arg(size);
            return false;
        }
        return true;
    }

    bool ToText(const QJsonValue& value, const QString& what, QString& out)
    {
        if (!value.isString()) {
            Fault = QStringLiteral("%1 is not a text").arg(what);
            return false;
        }
        out = value.toString();
        return true;
    }

    template <typename T>
    bool ToNumber(const QJsonValue& value, const QString& what, Range range, T& out)
    {
        if (!value.isDouble()) {
            Fault = QStringLiteral("%1 is not a number").arg(what);
            return false;
        }
        // The range test comes first so that no huge value is ever converted.
        const double d = value.toDouble();
        if (!(d >= double(range.Low) && d <= double(range.High))) {
            Fault = QStringLiteral("%1 is outside %2 to %3").arg(what).arg(range.Low).arg(range.High);
            return false;
        }
        if (d != std::floor(d)) {
            Fault = QStringLiteral("%1 is not a whole number").arg(what);
            return false;
        }
        out = T(d);
        return true;
    }

    static QString Entry(const char* name, int i) { return QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i); }

    void Text(const char* name, QString& out)
    {
        QJsonValue value;
        if (Fetch(name, value))
            ToText(value, QLatin1String(name), out);
    }

    template <int N>
    void Texts(const char* name, OneBased<QString, N>& out)
    {
        QJsonArray array;
        if (!FetchArray(name, N, array))
            return;
        for (int i = 1; i <= N; ++i)
            if (!ToText(array[i - 1], Entry(name, i), out[i]))
                return;
    }

    template <typename T>
    void Number(const char* name, T& out, Range range)
    {
        QJsonValue value;
        if (Fetch(name, value))
            ToNumber(value, QLatin1String(name), range, out);
    }

    template <typename T, int N>
    void Numbers(const char* name, OneBased<T, N>& out, Range range)
    {
        QJsonArray array;
        if (!FetchArray(name, N, array))
            return;
        for (int i = 1; i <= N; ++i)
            if (!ToNumber(array[i - 1], Entry(name, i), range, out[i]))
                return;
    }
};

// Whether a creature of the table goes by this name with these points, as
// every hired unit and every offer does.
bool IsCreature(const QString& name, int16_t low, int16_t high)
{
    for (const CreatureRow& row : CreatureTable::Rows())
        if (name == QLatin1String(row.Name) && low == row.LowPts && high == row.HighPts)
            return true;
    return false;
}

// Whether creature entry k holds what the game puts there: nothing, an
// offer (entries 1-3), or the enemy drawn for row k from its tier.
bool IsDrawnEntry(const GameState& s, int k)
{
    const QString& name = s.CreatureName[k];
    const int16_t low = s.CreatureLowPts[k];
    const int16_t high = s.CreatureHighPts[k];
    if (name.isEmpty())
        return low == 0 && high == 0;
    if (k <= OfferCount && IsCreature(name, low, high))
        return true;
    const int tierSize = EnemyTiers::TierSize(EnemyTiers::TierOfRow(k));
    for (int i = 1; i <= tierSize; ++i) {
        const EnemyEntry enemy = EnemyTiers::EntryForRow(k, i);
        if (name == QLatin1String(enemy.Name) && low == enemy.LowPts && high == enemy.HighPts)
            return true;
    }
    return false;
}

// The name box of earlier versions took any name of at most twenty
// characters as seen, none a control character, a break or a direction
// mark, within a text box's own cap of 32,767 units; a letter could carry
// any number of marks, and half of a surrogate pair passed as U+FFFD.
constexpr qsizetype EarlierNameBoxMaxUnits = 32767;

struct MendedName {
    QString Name;
    bool MarksDropped = false;
    bool HalvesReplaced = false;
};

// A name such a box took, changed the least that lets it be drawn in bounded
// time: U+FFFD for each half of a surrogate pair, and of each letter's marks
// the first MaxMarksPerCharacter, as many as the name box takes now. Nothing
// for any other name.
std::optional<MendedName> Mended(const QString& name)
{
    if (name.size() > EarlierNameBoxMaxUnits || VisibleLength(name) > LordNameMaxLength)
        return {};
    MendedName mended { name };
    QString& text = mended.Name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
            mended.HalvesReplaced = true;
        }
    }
    // A letter's last marks gone, what follows may join it (a joiner kept,
    // the emoji it joined dropped), so the letters are found again until
    // none carries too many.
    for (bool dropped = true; dropped;) {
        dropped = false;
        QString kept;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        for (qsizetype to = finder.toNextBoundary(); to != -1; from = to, to = finder.toNextBoundary()) {
            int codePoints = 0;
            qsizetype end = from;
            for (; end < to; ++end)
                if (!text[end].isLowSurrogate() && ++codePoints > MaxMarksPerCharacter + 1)
                    break;
            kept += QStringView(text).mid(from, end - from);
            dropped = dropped || end < to;
        }
        if (dropped) {
            text = kept;
            mended.MarksDropped = true;
        }
    }
    if (!IsFitForName(text))
        return {};
    return mended;
}

// The line that tells the player how the name was mended.
QString MendNotice(const MendedName& mended)
{
    QStringList changes;
    if (mended.MarksDropped)
        changes << QStringLiteral("each letter keeps its first %1 marks").arg(MaxMarksPerCharacter);
    if (mended.HalvesReplaced)
        changes << QStringLiteral("half of a surrogate pair reads U+FFFD");
    return QStringLiteral("The saved game's lord's name is mended so that it can be drawn: %1. The next save keeps it so.")
        .arg(changes.join(QLatin1String("; ")));
}

// The rules that tie fields together; empty when the record keeps them all.
QString RecordFault(const GameState& s)
{
    if (VisibleLength(s.LordName) > LordNameMaxLength)
        return QStringLiteral("the lord's name is longer than %1 characters").arg(LordNameMaxLength);
    if (!IsFitForName(s.LordName))
        return QStringLiteral("the lord's name holds what the name box does not take");

    struct ClassCount {
        TerrainClass Class;
        const char* Name;
        int Expected;
        int Found = 0;
    } counts[] = {
        { TerrainClass::Castle, "castles", 1 },
        { TerrainClass::Rare, "rare squares", RareSquareCount },
        { TerrainClass::Uncommon, "uncommon squares", UncommonSquareCount },
        { TerrainClass::Common, "common squares", CommonSquareCount },
    };
    for (int k = 1; k <= SquareCount; ++k) {
        const TerrainRow* row = TerrainCatalogue::Find(s.SquareTerrain[k]);
        if (!row)
            return QStringLiteral("square %1 holds no known terrain").arg(k);
        for (ClassCount& count : counts)
            if (count.Class == row->Class)
                ++count.Found;
    }
    for (const ClassCount& count : counts)
        if (count.Found != count.Expected)
            return QStringLiteral("the kingdom holds %1 %2 instead of %3").arg(count.Found).arg(QLatin1String(count.Name)).arg(count.Expected);

    // Every explored square but a Castle of Souls' spends a calm turn while
    // any are left.
    int explored = 0;
    for (int k = 1; k <= SquareCount; ++k)
        explored += s.SquareOwned[k];
    if (s.CalmTurns + explored < StartingCalmTurns)
        return QStringLiteral("%1 calm turns are left after %2 explored squares").arg(s.CalmTurns).arg(explored);

    for (int i = 1; i <= ArmySlotCount; ++i) {
        if (s.ArmyUnitName[i].isEmpty()) {
            if (s.ArmyUnitLowPts[i] != 0 || s.ArmyUnitHighPts[i] != 0)
                return QStringLiteral("the free army slot %1 holds combat points").arg(i);
        } else if (!IsCreature(s.ArmyUnitName[i], s.ArmyUnitLowPts[i], s.ArmyUnitHighPts[i])) {
            return QStringLiteral("army slot %1 holds no creature the game hires").arg(i);
        }
    }
    if (s.ArmySize != CountOccupiedSlots(s))
        return QStringLiteral("ArmySize is %1 but %2 army slots are occupied").arg(s.ArmySize).arg(CountOccupiedSlots(s));
    for (int k = 1; k <= CreatureEntryCount; ++k)
        if (!IsDrawnEntry(s, k))
            return QStringLiteral("creature entry %1 holds no creature the game draws there").arg(k);

    // A game is saved only from the camp: between combats, with the castle
    // still unexplored (exploring it ends the game) and the camp's own flag
    // set, so that loading pays no second income for the turn.
    for (int k = 1; k <= SquareCount; ++k)
        if (s.SquareTerrain[k] == QLatin1String(CastleKey) && s.SquareOwned[k] == 1)
            return QStringLiteral("the castle on square %1 is explored").arg(k);
    if (s.CombatFought != 0)
        return QStringLiteral("CombatFought is %1 outside a combat").arg(s.CombatFought);
    if (s.FinalCombat != 0)
        return QStringLiteral("FinalCombat is %1 outside the final combat").arg(s.FinalCombat);
    if (s.CampVisitedThisTurn != 1)
        return QStringLiteral("CampVisitedThisTurn is %1 in a game saved from the camp").arg(s.CampVisitedThisTurn);
    return {};
}

// The bytes a save writes: compact, so that a file within the cap is never
// written back larger than it was read.
QByteArray SavedBytes(const GameState& state)
{
    QJsonObject json {
        { QLatin1String("format"), QLatin1String(SavedGameFormat) },
        { QLatin1String("version"), SavedGameVersion },
    };
    Writer writer { json };
    ForEachField(state, writer);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

struct Parsed {
    std::optional<GameState> State;
    QString Fault; // why the bytes are no saved game, for the player's line
    QString RecordFault; // the broken field or rule, when the file itself was sound
    QString Notice; // how the lord's name was mended, when it was
};

Parsed Refused(const QString& fault) { return { {}, fault, {}, {} }; }

// Names the name box of an earlier version took: mended where a saved game
// is loaded, refused where the game's own record is checked before a save.
enum class EarlierNames { Mend, Refuse };

Parsed ParseSavedGame(const QByteArray& bytes, EarlierNames earlierNames)
{
    if (bytes.trimmed().isEmpty())
        return Refused(QStringLiteral("the file is empty"));
    if (bytes.size() > SavedGameMaxBytes)
        return Refused(QStringLiteral("the file is too large to be a saved game"));

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Refused(QStringLiteral("the file is damaged or incomplete"));
    if (!document.isObject())
        return Refused(QStringLiteral("the file is not a Varkoth saved game"));
    const QJsonObject json = document.object();

    const QJsonValue format = json.value(QLatin1String("format"));
    if (!format.isString() || format.toString() != QLatin1String(SavedGameFormat))
        return Refused(QStringLiteral("the file is not a Varkoth saved game"));
    const QJsonValue version = json.value(QLatin1String("version"));
    if (!version.isDouble())
        return Refused(QStringLiteral("the file has no format version"));
    if (version.toDouble() != SavedGameVersion)
        return Refused(QStringLiteral("the file was saved in a format this version of Varkoth does not know"));

    GameState state;
    Reader reader { json, {} };
    ForEachField(state, reader);
    QString notice;
    if (reader.Fault.isEmpty() && earlierNames == EarlierNames::Mend && !IsFitForName(state.LordName)) {
        if (const std::optional<MendedName> mended = Mended(state.LordName)) {
            state.LordName = mended->Name;
            notice = MendNotice(*mended);
        }
    }
    QString fault = reader.Fault.isEmpty() ? RecordFault(state) : reader.Fault;
    if (!fault.isEmpty())
        return { {}, QStringLiteral("the file is damaged (%1)").arg(fault), fault, {} };
    return { std::move(state), {}, {}, notice };
}

QString SaveFailure(const QString& reason)
{
    qCDebug(LogSave, "save refused: %s", qPrintable(reason));
    return QStringLiteral("The game could not be saved: %1. Any earlier saved game is unchanged.").arg(reason);
}

QString LoadFailure(const QString& reason)
{
    qCDebug(LogSave, "load refused: %s", qPrintable(reason));
    return QStringLiteral("The saved game could not be loaded: %1.").arg(reason);
}

QString Quoted(const QString& path) { return QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"'); }

// Why nothing can be written in the file's place, before anything is written.
QString PlaceFault(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("%1 is a link to another file, which the game does not write through").arg(Quoted(path));
    if (info.isDir())
        return QStringLiteral("a folder named %1 is in the way").arg(Quoted(path));
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 is not a plain file").arg(Quoted(path));
    return {};
}

// A write that stops short is nearly always a full disk, and the system does
// not always say so.
QString WriteFault(const QString& path, const QString& reason)
{
    if (reason.isEmpty() || reason == QLatin1String("Unknown error"))
        return QStringLiteral("%1 could not be written; the disk may be full").arg(Quoted(path));
    return QStringLiteral("%1 could not be written (%2)").arg(Quoted(path), reason);
}

// Replaces the file with `bytes` atomically; the reason when it failed.
QString ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (const QString fault = PlaceFault(path); !fault.isEmpty())
        return fault;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));

    QString why;
    switch (PlayerFiles::ReplaceFile(path, bytes, &why)) {
    case PlayerFiles::ReplaceFault::None:
        break;
    case PlayerFiles::ReplaceFault::Folder:
        return QStringLiteral("the folder %1 cannot be written to (%2)").arg(QDir::toNativeSeparators(folder), why);
    case PlayerFiles::ReplaceFault::Write:
        return WriteFault(path, why);
    }
    return {};
}

QString ReadFault(PlayerFiles::Fault fault, const QString& path, const QString& why)
{
    switch (fault) {
    case PlayerFiles::Fault::None:
        break;
    case PlayerFiles::Fault::Missing:
        return QStringLiteral("there is no saved game");
    case PlayerFiles::Fault::Link:
        return QStringLiteral("%1 is a link to another file, which the game does not follow").arg(Quoted(path));
    case PlayerFiles::Fault::NotAFile:
        return QStringLiteral("%1 is not a plain file").arg(Quoted(path));
    case PlayerFiles::Fault::Unreadable:
        return QStringLiteral("the file cannot be read (%1)").arg(why);
    }
    return {};
}

// The bytes a save of the record writes, once they are sure to load back as
// the same record; otherwise why not.
QString CheckedBytes(const GameState& state, QByteArray& bytes)
{
    bytes = SavedBytes(state);
    if (bytes.size() > SavedGameMaxBytes)
        return QStringLiteral("the game record is too large to be saved");
    const Parsed check = ParseSavedGame(bytes, EarlierNames::Refuse);
    if (!check.State)
        return QStringLiteral("the game record is inconsistent (%1)").arg(check.RecordFault.isEmpty() ? check.Fault : check.RecordFault);
    if (!(*check.State == state))
        return QStringLiteral("the game record would not read back the same");
    return {};
}

// The marker's first item, up to the first comma or line end, as a number
// other than 0.
bool MarkerMarks(const QString& file)
{
    QFile marker;
    if (PlayerFiles::OpenForReading(file, marker) != PlayerFiles::Fault::None)
        return false;
    // One line is all the marker holds; a huge file is not read whole.
    const QByteArray line = marker.readLine(256);
    QByteArray item = line;
    const qsizetype comma = item.indexOf(',');
    if (comma >= 0)
        item.truncate(comma);
    item = item.trimmed();
    if (item.startsWith('"') && item.endsWith('"') && item.size() >= 2)
        item = item.mid(1, item.size() - 2).trimmed();
    bool isNumber = false;
    const double value = item.toDouble(&isNumber);
    return isNumber && value != 0.0;
}

// A saved game's checked bytes in place of the file's, the last step of
// every save.
SaveResult WriteSavedGame(const QString& file, const QByteArray& bytes)
{
    if (const QString fault = ReplaceFile(file, bytes); !fault.isEmpty())
        return { false, SaveFailure(fault) };
    qCDebug(LogSave, "saved %lld bytes to %s", qlonglong(bytes.size()), qPrintable(file));
    return { true, {} };
}

} // namespace

QString SaveFault(const GameState& state)
{
    QByteArray bytes;
    return CheckedBytes(state, bytes);
}

SaveResult SaveGame(const GameState& state, const QString& file)
{
    // A record that would not load back is refused now, while the game is
    // still open, rather than found out at the next start.
    QByteArray bytes;
    if (const QString fault = CheckedBytes(state, bytes); !fault.isEmpty())
        return { false, SaveFailure(fault) };
    return WriteSavedGame(file, bytes);
}

LoadResult LoadGame(const QString& file)
{
    QFile in;
    QString why;
    if (const PlayerFiles::Fault fault = PlayerFiles::OpenForReading(file, in, &why); fault != PlayerFiles::Fault::None)
        return { {}, LoadFailure(ReadFault(fault, file, why)) };
    if (in.size() > SavedGameMaxBytes)
        return { {}, LoadFailure(QStringLiteral("the file is too large to be a saved game")) };
    // One byte past the cap tells a file that grew since the size test.
    const QByteArray bytes = in.read(SavedGameMaxBytes + 1);
    if (in.error() != QFileDevice::NoError)
        return { {}, LoadFailure(QStringLiteral("the file cannot be read (%1)").arg(in.errorString())) };

    Parsed parsed = ParseSavedGame(bytes, EarlierNames::Mend);
    if (!parsed.State)
        return { {}, LoadFailure(parsed.Fault) };
    // A game that loads must save again: the same cap on the bytes it writes.
    if (SavedBytes(*parsed.State).size() > SavedGameMaxBytes)
        return { {}, LoadFailure(QStringLiteral("the file is too large to be a saved game")) };
    // Said as the game says what it does without: one line, and it plays on.
    if (!parsed.Notice.isEmpty())
        qWarning("%s", qPrintable(parsed.Notice));
    qCDebug(LogSave, "loaded %s", qPrintable(file));
    return { std::move(parsed.State), {} };
}

bool SavedGameMarked(const QString& file, const QString& savedGame)
{
    return MarkerMarks(file) && PlayerFiles::Exists(savedGame);
}

QString WriteMarker(int value, const QString& file)
{
    return ReplaceFile(file, QByteArray::number(value) + '\n');
}

SaveResult SaveGameAndMark(const GameState& state, const QString& file, const QString& markerFile)
{
    // Nothing is written while either file's place is taken.
    for (const QString& place : { markerFile, file })
        if (const QString fault = PlaceFault(place); !fault.isEmpty())
            return { false, SaveFailure(fault) };
    QByteArray bytes;
    if (const QString fault = CheckedBytes(state, bytes); !fault.isEmpty())
        return { false, SaveFailure(fault) };

    // Copies an interrupted save left behind; on a full disk their room may
    // be what this save needs.
    PlayerFiles::RemoveStaleCopies(file);
    PlayerFiles::RemoveStaleCopies(markerFile);

    // The marker is written first, and the title screen offers a game only
    // where the saved game is found beside it: whenever the game is stopped
    // or the disk fills, a save that reached the disk is offered and one that
    // did not is not.
    if (!MarkerMarks(markerFile)) {
        // Its new name reaches the disk before the save's can: a replace
        // syncs the folder.
        if (const QString fault = WriteMarker(1, markerFile); !fault.isEmpty())
            return { false, SaveFailure(fault) };
        qCDebug(LogSave, "marked a saved game in %s", qPrintable(markerFile));
    }
    return WriteSavedGame(file, bytes);
}
