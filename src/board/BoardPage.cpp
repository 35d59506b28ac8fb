#include "board/BoardPage.h"

#include "board/SquareDisplay.h"
#include "board/SquareTurn.h"
#include "platform/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/SoundCues.h"

#include <deque>
#include <map>
#include <vector>

namespace {

constexpr Rgb CellRed { 128, 0, 0 };
constexpr Rgb StripPurple { 64, 0, 64 };
constexpr Rgb StripBlue { 0, 0, 128 };

int CellLeft(int position) { return 480 + 2160 * ((position - 1) % 5); }
int CellTop(int position) { return 120 + 1800 * ((position - 1) / 5); }

// The outlines were numbered in another order than the positions.
int ShapeNumber(int position)
{
    static constexpr int Numbers[20] = { 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8, 13, 14, 15, 16, 9, 17, 18, 19, 20 };
    return Numbers[position - 1];
}

class DesignBuilder {
public:
    const char* Keep(const QString& text)
    {
        m_texts.push_back(text.toUtf8());
        return m_texts.back().constData();
    }
    std::vector<ControlDesign> rows;

private:
    std::deque<QByteArray> m_texts;
};

ControlDesign ButtonLabel(const char* name, const char* caption, int left, int top)
{
    return { .name = name, .left = left, .top = top, .width = 2175, .height = 375, .caption = caption,
             .fore = Colors::Yellow, .font = "Lucida Bright", .points = 14.25, .weight = 600, .sword = true };
}

ControlDesign Plate(const char* name, int labelLeft, int labelTop)
{
    return { .name = name, .kind = ControlKind::Image, .left = labelLeft - 120, .top = labelTop - 120,
             .width = 2415, .height = 615, .picture = Artwork::BoardPlate };
}

// Built once per page and kept: the rows point into the builder's texts.
std::span<const ControlDesign> PageDesign(const PageDescription& page)
{
    static std::map<int, DesignBuilder> designs;
    auto found = designs.find(page.page);
    if (found != designs.end())
        return found->second.rows;
    DesignBuilder& d = designs[page.page];
    const int first = 20 * (page.page - 1);
    for (int p = 1; p <= 20; ++p)
        d.rows.push_back({ .name = d.Keep(QStringLiteral("Image%1").arg(p)), .kind = ControlKind::Image,
                           .left = CellLeft(p), .top = CellTop(p), .width = 1695, .height = 1215, .sword = true });
    if (page.hasStrip) {
        d.rows.push_back(ButtonLabel("Label41", "Recruit", 480, 7920));
        d.rows.push_back(ButtonLabel("Label42", "Camp", 3240, 7920));
    }
    for (const PageButton& button : page.buttons)
        d.rows.push_back(ButtonLabel(button.label, button.caption, button.left, button.top));
    for (int p = 1; p <= 20; ++p) {
        const ControlDesign label { .left = CellLeft(p) - 120, .width = 1935, .height = 255, .back = CellRed,
                                    .border = true, .font = "Tahoma", .points = 8.25 };
        ControlDesign name = label;
        name.name = d.Keep(QStringLiteral("Label%1").arg(2 * p - 1));
        name.top = CellTop(p) + 1200;
        name.caption = d.Keep(QString::number(first + p));
        ControlDesign yield = label;
        yield.name = d.Keep(QStringLiteral("Label%1").arg(2 * p));
        yield.top = CellTop(p) + 1440;
        d.rows.push_back(name);
        d.rows.push_back(yield);
    }
    for (int p = 1; p <= 20; ++p)
        d.rows.push_back({ .name = d.Keep(QStringLiteral("Shape%1").arg(ShapeNumber(p))), .kind = ControlKind::Shape,
                           .left = CellLeft(p), .top = CellTop(p), .width = 1695, .height = 1215 });
    if (page.hasStrip) {
        d.rows.push_back({ .name = "Label45", .left = 1320, .top = 7320, .width = 3855, .height = 375, .back = StripPurple,
                           .border = true, .font = "Century Gothic", .points = 12, .weight = 600 });
        d.rows.push_back({ .name = "Label46", .left = 6000, .top = 7320, .width = 3855, .height = 375, .back = StripBlue,
                           .border = true, .font = "Century Gothic", .points = 12, .weight = 600 });
        d.rows.push_back(Plate("Image21", 480, 7920));
        d.rows.push_back(Plate("Image22", 3240, 7920));
    }
    for (const PageButton& button : page.buttons)
        d.rows.push_back(Plate(button.plate, button.left, button.top));
    return d.rows;
}

}

BoardPage::BoardPage(GameContext& game, const PageDescription& page)
    : Screen(game, page.id, FormDesign { .caption = page.caption, .width = 11520, .height = 8625, .icon = page.icon },
             PageDesign(page))
    , m_page(page)
{
    for (int p = 1; p <= 20; ++p) {
        const int square = FirstSquare() + p - 1;
        connect(SquareImage(p), &FormImage::clicked, this, [this, square] { ExploreSquare(square); });
    }
    for (const PageButton& button : page.buttons) {
        const ScreenId target = button.target;
        connect(Label(QString::fromLatin1(button.label)), &FormLabel::clicked, this, [this, target] { SwitchBoardPage(target); });
    }
}

FormImage* BoardPage::SquareImage(int position) const { return Image(QStringLiteral("Image%1").arg(position)); }
FormLabel* BoardPage::SquareNameLabel(int position) const { return Label(QStringLiteral("Label%1").arg(2 * position - 1)); }
FormLabel* BoardPage::SquareYieldLabel(int position) const { return Label(QStringLiteral("Label%1").arg(2 * position)); }

void BoardPage::ShowSquares(int first, int last)
{
    for (int square = first; square <= last; ++square)
        ShowSquare(square);
}

void BoardPage::ShowSquare(int square)
{
    const SquareLook look = LookOfSquare(m_game.state, square);
    if (!look.Owned)
        return;
    const int position = PositionOfSquare(square);
    if (look.Known) {
        SquareNameLabel(position)->setText(look.Name);
        if (look.Yield)
            SquareYieldLabel(position)->setText(*look.Yield);
        // A missing picture leaves the cell empty; the turn goes on.
        SquareImage(position)->LoadPicture(look.Picture);
    }
    SquareImage(position)->setEnabled(false);
}

void BoardPage::ExploreSquare(int square)
{
    GameState& state = m_game.state;
    // The disabled image is the first guard; this is the second.
    if (!ClaimSquare(state, square))
        return;
    ShowBoardSquares();
    RepaintNow();
    if (const char* rarity = RaritySoundOf(state, square))
        m_game.sound.Play(QString::fromLatin1(rarity), SoundMode::Sync);
    RecordExploreEffect(state, square);
    const TurnOutcome outcome = DecideTurn(state, m_game.dice, square);
    ScreenId next = ScreenId::mainbrd1;
    switch (outcome) {
    case TurnOutcome::FinalCombat:
        m_game.sound.Play(QString::fromLatin1(SoundCues::CastleFound), SoundMode::Sync);
        next = ScreenId::cascom;
        break;
    case TurnOutcome::Recruiting: next = ScreenId::recru; break;
    case TurnOutcome::Combat: next = ScreenId::combt; break;
    case TurnOutcome::BoardPage1: next = ScreenId::mainbrd1; break;
    }
    m_game.screens.Close(Id());
    m_game.screens.Open(next);
}

void BoardPage::SwitchBoardPage(ScreenId target)
{
    m_game.sound.Play(QString::fromLatin1(SoundCues::BigButton), SoundMode::Async);
    m_game.screens.Close(Id());
    m_game.screens.Open(target);
}
