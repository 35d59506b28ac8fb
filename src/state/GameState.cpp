// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/GameState.h"

#include <QTextBoundaryFinder>

#include <limits>

// The sum is taken in 64 bits, where two 32-bit values cannot overflow. Example: INT32_MAX - 10
// plus 100 returns INT32_MAX.
int32_t SaturatingAdd(int32_t a, int32_t b)
{
    const int64_t sum = int64_t(a) + int64_t(b);
    if (sum > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

int CountOccupiedSlots(const GameState& state)
{
    int count = 0;
    for (const QString& name : state.ArmyUnitName)
        if (!name.isEmpty())
            ++count;
    return count;
}

// Slots are 1-based, so 0 cannot be mistaken for a slot.
int LowestFreeSlot(const GameState& state)
{
    for (int i = 1; i <= ArmySlotCount; ++i)
        if (state.ArmyUnitName[i].isEmpty())
            return i;
    return 0;
}

void ClearCreatureEntry(GameState& state, int k)
{
    state.CreatureName[k].clear();
    state.CreatureLowPts[k] = 0;
    state.CreatureHighPts[k] = 0;
}

int VisibleLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The cap is 2 × 20 × 31 = 1240 UTF-16 units. At most 20 characters of at most 31 code points
// each, and each code point is at most two units, so any longer text must fail the checks below.
bool IsFitForName(const QString& text)
{
    // Longer than twenty fully laden characters: refused unread.
    if (text.size() > qsizetype(2) * LordNameMaxLength * (MaxMarksPerCharacter + 1))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A high surrogate followed by a low one is read as one code point. A surrogate unpaired
        // either way is refused here, which lets the later count skip low surrogates.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return false;
        }
        // These ranges are the embeddings and overrides, then the isolates, including the pair
        // IsolatedName wraps around a name.
        const bool directional = (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        const QChar::Category category = QChar::category(c);
        if (directional || category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return false;
    }

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    qsizetype from = 0;
    for (qsizetype to = finder.toNextBoundary(); to != -1; from = to, to = finder.toNextBoundary()) {
        if (++characters > LordNameMaxLength)
            return false;
        // The text holds no broken pair here, so its code points are its
        // units less its low surrogates.
        qsizetype codePoints = 0;
        for (qsizetype i = from; i < to; ++i)
            codePoints += text[i].isLowSurrogate() ? 0 : 1;
        // The first code point is the character itself and the rest are marks. Example: 1 base
        // plus 31 marks gives 31 > 30, so it is refused.
        if (codePoints - 1 > MaxMarksPerCharacter)
            return false;
    }
    return true;
}

QString IsolatedName(const QString& name)
{
    // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2068) + name + QChar(0x2069);
}
