// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/entnam.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/Kingdom.h"
#include "state/SoundCues.h"

#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace {
constexpr Rgb DarkBlue { 0, 0, 64 };

// The name box's one check, typed or pasted: the rule a saved game's name
// is held to, so every name the box takes saves and loads again. A paste
// that would make the name longer than twenty characters keeps the first of
// its characters that fit, as typing stops at the twentieth, and is refused
// whole when the rule refuses anything else in what it keeps; a key typed
// into a full box is refused.
class LordNameValidator final : public QValidator {
public:
    explicit LordNameValidator(QLineEdit* box) : QValidator(box), m_taken(box->text())
    {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { m_taken = text; });
    }

    State validate(QString& input, int& cursor) const override
    {
        if (IsFitForName(input))
            return Acceptable;
        const qsizetype cut = FittingEndOfInsert(input, cursor);
        if (cut < 0)
            return Invalid;
        QString kept = input.left(cut) + input.mid(cursor);
        if (!IsFitForName(kept))
            return Invalid;
        input = std::move(kept);
        cursor = int(cut);
        return Acceptable;
    }

private:
    // The box's change from m_taken is text inserted before `cursor`, over
    // what was selected: where the inserted text is to end so that the name
    // keeps twenty characters, cut between two of them; -1 when none of it
    // fits, or it was no insertion.
    qsizetype FittingEndOfInsert(const QString& input, int cursor) const
    {
        if (cursor < 0 || cursor > input.size())
            return -1;
        const QString after = input.mid(cursor);
        if (!m_taken.endsWith(after))
            return -1;
        qsizetype before = 0;
        const qsizetype beforeMost = std::min(qsizetype(cursor), m_taken.size() - after.size());
        while (before < beforeMost && input[before] == m_taken[before])
            ++before;
        const int room = LordNameMaxLength - VisibleLength(after);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        qsizetype end = 0;
        for (int characters = 0; characters < room && end < cursor; ++characters)
            end = finder.toNextBoundary();
        return end > before && end < cursor ? end : -1;
    }

    QString m_taken; // the box's text before the change it checks
};

constexpr ControlDesign Controls[] = {
    { .Name = entnam::OkButton, .Kind = ControlKind::PushButton, .Left = 7080, .Top = 4320, .Width = 3735, .Height = 495,
      .Caption = "OK", .Font = "MS Sans Serif", .Points = 12, .Weight = 700 },
    { .Name = entnam::NameBox, .Kind = ControlKind::TextBox, .Left = 6600, .Top = 3480, .Width = 4695, .Height = 495,
      .Back = Colors::Black, .Border = true, .Font = "Book Antiqua", .Points = 12, .Weight = 700 },
    { .Name = "Label1", .Left = 6600, .Top = 2760, .Width = 4695, .Height = 495, .Caption = "Enter thy name, My Lord:",
      .Back = DarkBlue, .Border = true, .Font = "Georgia", .Points = 14.25 },
    { .Name = entnam::Picture, .Kind = ControlKind::Image, .Left = 0, .Top = 0, .Width = 6195, .Height = 8820,
      .Picture = Artwork::NameEntryPicture, .Border = true },
};
}

entnam::entnam(GameContext& game)
    : Screen(game, ScreenId::entnam, FormDesign { .Caption = "Varkoth Name Entry", .Width = 11475, .Height = 8625 }, Controls)
{
    QPushButton* ok = PushButton(OkButton);
    QLineEdit* name = TextBox(NameBox);
    name->setValidator(new LordNameValidator(name));
    ok->setDefault(true);
    setTabOrder(name, ok);
    name->setFocus();
    connect(ok, &QPushButton::clicked, this, &entnam::GenerateKingdom);
    // The default button: Enter in the name box clicks it.
    connect(name, &QLineEdit::returnPressed, ok, &QPushButton::click);
}

void entnam::GenerateKingdom()
{
    m_game.Sound.Play(SoundCue::SmallButton, SoundMode::Async);
    const QString name = TextBox(NameBox)->text();
    ::GenerateKingdom(m_game.State, m_game.Dice, name);
    m_game.Screens.Open(ScreenId::mainbrd1);
    m_game.Screens.Close(ScreenId::entnam);
}
