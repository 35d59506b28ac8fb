// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/entnam.h"

#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/Kingdom.h"
#include "state/SoundCues.h"

#include <QValidator>

namespace {
constexpr Rgb DarkBlue { 0, 0, 64 };

// The name box's one check, typed or pasted: the rule a saved game's name
// is held to, so every name the box takes saves and loads again.
class LordNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override { return IsFitForName(input) ? Acceptable : Invalid; }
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
