// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardPage.h"

#include "board/SquareDisplay.h"
#include "board/SquareTurn.h"
#include "sound/Sound.h"
#include "state/Artwork.h"
#include "state/GameState.h"
#include "state/Logging.h"
#include "state/SoundCues.h"

#include <deque>
#include <map>
#include <vector>

namespace {

// Background shared by every square's name and yield label.
constexpr Rgb CellRed { 128, 0, 0 };
constexpr Rgb StripPurple { 64, 0, 64 };
constexpr Rgb StripBlue { 0, 0, 128 };

// Positions 1-20 fill five columns left to right, then move to the next row: position 7 is column
// 1, row 1 (counting from zero), so its left is 480 + 2160 = 2640 and its top is 120 + 1800 = 1920
// twips.
int CellLeft(int position) { return 480 + 2160 * ((position - 1) % 5); }
int CellTop(int position) { return 120 + 1800 * ((position - 1) / 5); }

// The outlines were numbered in another order than the positions.
int ShapeNumber(int position)
{
    // Indexed by position - 1, so position must be 1-20. Position 8 gets Shape10 and position 16
    // gets Shape9.
    static constexpr int Numbers[20] = { 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 8, 13, 14, 15, 16, 9, 17, 18, 19, 20 };
    return Numbers[position - 1];
}

// Holds one page's rows together with the UTF-8 texts that their names and captions point into, so
// both live exactly as long as each other.
class DesignBuilder {
public:
    const char* Keep(const QString& text)
    {
        // Appending to a deque leaves earlier elements in place, so every pointer already returned
        // stays valid while later texts are kept. A vector could move them on growth.
        m_texts.push_back(text.toUtf8());
        return m_texts.back().constData();
    }
    std::vector<ControlDesign> rows;

private:
    std::deque<QByteArray> m_texts;
};

ControlDesign ButtonLabel(const char* name, const char* caption, int left, int top)
{
    // Every strip and page button shares this size, colour and font. Only the name, caption and
    // place differ.
    return { .Name = name, .Left = left, .Top = top, .Width = 2175, .Height = 375, .Caption = caption,
             .Fore = Colors::Yellow, .Font = "Lucida Bright", .Points = 14.25, .Weight = 600, .Sword = true };
}

ControlDesign Plate(const char* name, int labelLeft, int labelTop)
{
    // The plate is 120 twips larger than its label on each side: 2175 + 240 = 2415 wide and 375 +
    // 240 = 615 high.
    return { .Name = name, .Kind = ControlKind::Image, .Left = labelLeft - 120, .Top = labelTop - 120,
             .Width = 2415, .Height = 615, .Picture = Artwork::BoardPlate };
}

// Entry page - 1 describes page page. The public constructor indexes this table directly.
const PageDescription Pages[] = {
    { .Page = 1, .Id = ScreenId::mainbrd1, .Caption = "The Kingdom of Vaskor: #1-20", .Icon = nullptr,
      .Buttons = { { BoardPage::LowerPageButton, "# 21-40", 6000, 7920, BoardPage::LowerPagePlate, ScreenId::mainbrd2 },
                   { BoardPage::UpperPageButton, "# 41-60", 8760, 7920, BoardPage::UpperPagePlate, ScreenId::mainbrd3 } },
      .HasStrip = true, .Displays = { { 1, 7 }, { 8, 15 }, { 16, 20 } } },
    { .Page = 2, .Id = ScreenId::mainbrd2, .Caption = "The Kingdom of Vaskor: #21-40", .Icon = Artwork::CastleIcon,
      .Buttons = { { BoardPage::LowerPageButton, "# 1-20", 3000, 7680, BoardPage::LowerPagePlate, ScreenId::mainbrd1 },
                   { BoardPage::UpperPageButton, "# 41-60", 6240, 7680, BoardPage::UpperPagePlate, ScreenId::mainbrd3 } },
      .HasStrip = false, .Displays = { { 21, 27 }, { 28, 35 }, { 36, 40 } } },
    { .Page = 3, .Id = ScreenId::mainbrd3, .Caption = "The Kingdom of Vaskor: #41-60", .Icon = nullptr,
      .Buttons = { { BoardPage::LowerPageButton, "# 1-20", 3120, 7680, BoardPage::LowerPagePlate, ScreenId::mainbrd1 },
                   { BoardPage::UpperPageButton, "# 21-40", 6360, 7680, BoardPage::UpperPagePlate, ScreenId::mainbrd2 } },
      .HasStrip = false, .Displays = { { 41, 47 }, { 48, 55 }, { 56, 60 } } },
};

// Built once per page and kept: the rows point into the builder's texts.
std::span<const ControlDesign> PageDesign(const PageDescription& page)
{
    // std::map nodes never move, so a builder and its rows stay in place when another page is
    // added. A span that was returned is never appended to again.
    static std::map<int, DesignBuilder> designs;
    auto found = designs.find(page.Page);
    if (found != designs.end())
        return found->second.rows;
    DesignBuilder& d = designs[page.Page];
    // Squares before this page: 0, 20 or 40. This is added to each position to give the name
    // captions.
    const int first = 20 * (page.Page - 1);
    // Rows go in this order: the twenty square images, the strip buttons, the page buttons, the
    // forty square labels, the twenty outlines, then the strip labels and all the plates.
    for (int p = 1; p <= 20; ++p)
        d.rows.push_back({ .Name = d.Keep(BoardPage::SquareImageName(p)), .Kind = ControlKind::Image,
                           .Left = CellLeft(p), .Top = CellTop(p), .Width = 1695, .Height = 1215, .Sword = true });
    if (page.HasStrip) {
        d.rows.push_back(ButtonLabel(BoardPage::RecruitButton, "Recruit", 480, 7920));
        d.rows.push_back(ButtonLabel(BoardPage::CampButton, "Camp", 3240, 7920));
    }
    for (const PageButton& button : page.Buttons)
        d.rows.push_back(ButtonLabel(button.Label, button.Caption, button.Left, button.Top));
    for (int p = 1; p <= 20; ++p) {
        // Each label is 120 twips wider than the image on both sides (1695 + 240 = 1935) and
        // starts 120 twips further left.
        const ControlDesign label { .Left = CellLeft(p) - 120, .Width = 1935, .Height = 255, .Back = CellRed,
                                    .Border = true, .Font = "Tahoma", .Points = 8.25 };
        ControlDesign name = label;
        // Position p gets Label(2p - 1) for its name and Label(2p) for its yield, so positions
        // 1-20 use Label1 to Label40. For example, position 3 has Label5 and Label6.
        name.Name = d.Keep(BoardPage::SquareNameLabelName(p));
        name.Top = CellTop(p) + 1200;
        // An unexplored cell shows its square number: position 1 on page 2 reads 21.
        name.Caption = d.Keep(QString::number(first + p));
        ControlDesign yield = label;
        yield.Name = d.Keep(BoardPage::SquareYieldLabelName(p));
        yield.Top = CellTop(p) + 1440;
        d.rows.push_back(name);
        d.rows.push_back(yield);
    }
    for (int p = 1; p <= 20; ++p)
        d.rows.push_back({ .Name = d.Keep(QStringLiteral("Shape%1").arg(ShapeNumber(p))), .Kind = ControlKind::Shape,
                           .Left = CellLeft(p), .Top = CellTop(p), .Width = 1695, .Height = 1215 });
    if (page.HasStrip) {
        d.rows.push_back({ .Name = BoardPage::GoldCollectedLabel, .Left = 1320, .Top = 7320, .Width = 3855, .Height = 375, .Back = StripPurple,
                           .Border = true, .Font = "Century Gothic", .Points = 12, .Weight = 600 });
        d.rows.push_back({ .Name = BoardPage::TreasuryLabel, .Left = 6000, .Top = 7320, .Width = 3855, .Height = 375, .Back = StripBlue,
                           .Border = true, .Font = "Century Gothic", .Points = 12, .Weight = 600 });
        d.rows.push_back(Plate(BoardPage::RecruitPlate, 480, 7920));
        d.rows.push_back(Plate(BoardPage::CampPlate, 3240, 7920));
    }
    for (const PageButton& button : page.Buttons)
        d.rows.push_back(Plate(button.Plate, button.Left, button.Top));
    return d.rows;
}

}

// page must be 1-3, since it indexes Pages without a check.
BoardPage::BoardPage(GameContext& game, int page) : BoardPage(game, Pages[page - 1]) { }

BoardPage::BoardPage(GameContext& game, const PageDescription& page)
    : Screen(game, page.Id, FormDesign { .Caption = page.Caption, .Width = 11520, .Height = 8625, .Icon = page.Icon },
             PageDesign(page))
    , m_page(page)
{
    for (int p = 1; p <= 20; ++p) {
        const int square = FirstSquare() + p - 1;
        // The square number is captured by value when the page is built: on page 2, position 5
        // always opens square 25.
        connect(SquareImage(p), &FormImage::clicked, this, [this, square] { ExploreSquare(square); });
    }
    for (const PageButton& button : page.Buttons) {
        const ScreenId target = button.Target;
        // The target page is captured by value, so each button keeps the page it was built with.
        connect(Label(button.Label), &FormLabel::clicked, this, [this, target] { SwitchBoardPage(target); });
    }
}

QString BoardPage::SquareImageName(int position) { return QStringLiteral("Image%1").arg(position); }
QString BoardPage::SquareNameLabelName(int position) { return QStringLiteral("Label%1").arg(2 * position - 1); }
QString BoardPage::SquareYieldLabelName(int position) { return QStringLiteral("Label%1").arg(2 * position); }

FormImage* BoardPage::SquareImage(int position) const { return Image(SquareImageName(position)); }
FormLabel* BoardPage::SquareNameLabel(int position) const { return Label(SquareNameLabelName(position)); }
FormLabel* BoardPage::SquareYieldLabel(int position) const { return Label(SquareYieldLabelName(position)); }

void BoardPage::ShowDesignAgain()
{
    // Set once each, and only where the display would not set them: a
    // control set to what it shows already is not painted again.
    for (int p = 1; p <= 20; ++p) {
        const int square = FirstSquare() + p - 1;
        // An owned square whose terrain is missing from the catalogue also comes back not Known,
        // so its cell is reset like an unexplored one.
        const SquareLook look = LookOfSquare(m_game.State, square);
        if (!look.Known) {
            SquareNameLabel(p)->setText(QString::number(square));
            SquareImage(p)->ClearPicture();
        }
        // An unset yield empties the label, which is how the design leaves it.
        if (!look.Yield)
            SquareYieldLabel(p)->setText(QString());
        // Only unowned squares are enabled again; ShowSquare disables the owned ones.
        if (!look.Owned)
            SquareImage(p)->setEnabled(true);
    }
}

void BoardPage::ShowBoardSquares()
{
    // Runs the page's ranges in the order they are listed. The three ranges together name the
    // page's twenty squares.
    for (const SquareRun& run : m_page.Displays)
        ShowSquares(run.First, run.Last);
}

void BoardPage::ShowSquares(int first, int last)
{
    for (int square = first; square <= last; ++square)
        ShowSquare(square);
}

void BoardPage::ShowSquare(int square)
{
    const SquareLook look = LookOfSquare(m_game.State, square);
    // An unowned square is left untouched and keeps whatever the design or ShowDesignAgain gave
    // it.
    if (!look.Owned)
        return;
    const int position = PositionOfSquare(square);
    // An owned square with unknown terrain gets no captions or picture but is still disabled
    // below.
    if (look.Known) {
        SquareNameLabel(position)->setText(look.Name);
        if (look.Yield)
            SquareYieldLabel(position)->setText(*look.Yield);
        // A missing picture leaves the cell empty; the turn goes on.
        SquareImage(position)->LoadPicture(look.Picture);
    }
    // Disabling keeps a second click on this square from starting another turn.
    SquareImage(position)->setEnabled(false);
}

void BoardPage::ExploreSquare(int square)
{
    GameState& state = m_game.State;
    // The disabled image is the first guard; this is the second.
    if (!ClaimSquare(state, square)) {
        qCDebug(LogInput, "square %d dropped: explored already", square);
        return;
    }
    // Shows the newly claimed square and forces a paint before the synchronous sound blocks.
    ShowBoardSquares();
    RepaintNow();
    if (const std::optional<SoundCue> rarity = RaritySoundOf(state, square))
        m_game.Sound.Play(*rarity, SoundMode::Sync);
    // The effect goes into the record before DecideTurn reads it.
    RecordExploreEffect(state, square);
    const TurnOutcome outcome = DecideTurn(state, m_game.Dice, square);
    // Page 1 is the default for any outcome the switch leaves out.
    ScreenId next = ScreenId::mainbrd1;
    switch (outcome) {
    case TurnOutcome::FinalCombat:
        // The castle cue plays to its end before the final combat opens.
        m_game.Sound.Play(SoundCue::CastleFound, SoundMode::Sync);
        next = ScreenId::cascom;
        break;
    case TurnOutcome::Recruiting: next = ScreenId::recru; break;
    case TurnOutcome::Combat: next = ScreenId::combt; break;
    case TurnOutcome::BoardPage1: next = ScreenId::mainbrd1; break;
    }
    HandOverTo(next);
}

void BoardPage::SwitchBoardPage(ScreenId target)
{
    // The cue is asynchronous, so the page changes without waiting for the sound.
    m_game.Sound.Play(SoundCue::BigButton, SoundMode::Async);
    HandOverTo(target);
}
