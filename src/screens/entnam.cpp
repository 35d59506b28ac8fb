#include "screens/entnam.h"

#include "platform/Sound.h"
#include "screens/Kingdom.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/SoundCues.h"

#include <QValidator>

namespace {
constexpr Rgb DarkBlue { 0, 0, 64 };

// The name box takes twenty characters as seen, none of them a control
// character or a mark that turns the camp's title around.
class LordNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return VisibleLength(input) <= LordNameMaxLength && IsFitForName(input) ? Acceptable : Invalid;
    }
};

constexpr ControlDesign Controls[] = {
    { .name = "Command1", .kind = ControlKind::PushButton, .left = 7080, .top = 4320, .width = 3735, .height = 495,
      .caption = "OK", .font = "MS Sans Serif", .points = 12, .weight = 700 },
    { .name = "Text1", .kind = ControlKind::TextBox, .left = 6600, .top = 3480, .width = 4695, .height = 495,
      .back = Colors::Black, .border = true, .font = "Book Antiqua", .points = 12, .weight = 700,
      .maxLength = LordNameMaxLength },
    { .name = "Label1", .left = 6600, .top = 2760, .width = 4695, .height = 495, .caption = "Enter thy name, My Lord:",
      .back = DarkBlue, .border = true, .font = "Georgia", .points = 14.25 },
    { .name = "Image2", .kind = ControlKind::Image, .left = 0, .top = 0, .width = 6195, .height = 8820,
      .picture = Artwork::NameEntryPicture, .border = true },
};
}

entnam::entnam(GameContext& game)
    : Screen(game, ScreenId::entnam, FormDesign { .caption = "Varkoth Name Entry", .width = 11475, .height = 8625 }, Controls)
{
    QPushButton* ok = PushButton(QStringLiteral("Command1"));
    QLineEdit* name = TextBox(QStringLiteral("Text1"));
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
    m_game.sound.Play(SoundCues::SmallButton, SoundMode::Async);
    const QString name = TextBox(QStringLiteral("Text1"))->text();
    ::GenerateKingdom(m_game.state, m_game.dice, name);
    m_game.screens.Open(ScreenId::mainbrd1);
    m_game.screens.Close(ScreenId::entnam);
}
