// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/mainbrd1.h"
#include "screens/camp.h"
#include "screens/entnam.h"
#include "screens/intro.h"
#include "state/SaveGame.h"
#include "support/GameFixture.h"
#include "support/TemporaryPlayerFolder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTextLayout>

// Each private slot is a Qt Test case, and a slot ending in _data feeds it rows that QFETCH or
// QTEST read by column name. Every test builds its own GameFixture, so no state, screen or
// recorded sound carries from one test into the next; tests that touch saved files also make a
// TemporaryPlayerFolder first.
class OpeningScreensTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The title offers a saved game where the marker says so and the saved
    // game is there.
    void titleGreysLoadByTheMarker_data()
    {
        // "marker" is the body of svi.vrk, and an empty array stands for no marker file at all;
        // "saved" says whether varkoth.sav exists, and "enabled" is the Load button state the row
        // expects.
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("0") << QByteArray("0\n") << true << false;
        QTest::newRow("1") << QByteArray("1\n") << true << true;
        // The marker alone does not enable Load: without varkoth.sav the button stays greyed.
        QTest::newRow("1 with no saved game") << QByteArray("1\n") << false << false;
        // With no marker file, an existing saved game is not offered.
        QTest::newRow("missing") << QByteArray() << true << false;
    }
    void titleGreysLoadByTheMarker()
    {
        QFETCH(QByteArray, marker);
        QFETCH(bool, saved);
        // Both files are written before the fixture and the title are made, so they already exist
        // when the title opens.
        TemporaryPlayerFolder folder;
        if (!marker.isEmpty())
            folder.Write(QStringLiteral("svi.vrk"), marker);
        // The body "{}" is enough for the row "1" to expect Load enabled.
        if (saved)
            folder.Write(QStringLiteral("varkoth.sav"), "{}");
        GameFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        QCOMPARE(title->windowTitle(), QStringLiteral("Varkoth"));
        // QTEST reads the expected value from the "enabled" column itself, which is why no QFETCH
        // for it appears above.
        QTEST(title->Label(intro::LoadButton)->isEnabled(), "enabled");
        // The first recorded cue must be the opening music, played asynchronously so the title
        // does not wait for it to finish.
        QCOMPARE(f.Sound.Cues().front(), (RecordingSound::Cue { QStringLiteral("opmus.wav"), SoundMode::Async }));
    }

    void startNewGameEmptiesTheTitleAndOpensTheNameEntry()
    {
        GameFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        // The title picture is checked as present first, so the later check that every image is
        // empty shows something changed.
        QVERIFY(title->Image(intro::TitlePicture)->HasPicture());
        f.Click(title->Label(intro::StartButton));
        // Cues are recorded in order: the title's music, then the scroll sound of the Start click.
        QCOMPARE(f.Sound.Files(), QStringList({ "opmus.wav", "scroll.wav" }));
        // Every image and every label on the title, not just the visible ones, must be cleared or
        // hidden after Start.
        for (const FormImage* image : title->findChildren<FormImage*>())
            QVERIFY2(!image->HasPicture(), qPrintable(image->objectName()));
        for (const FormLabel* label : title->findChildren<FormLabel*>())
            QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
        // The caption empties once the game's window is over the title.
        QTRY_COMPARE(title->windowTitle(), QString());
        // Black from edge to edge: not even a picture's frame is left.
        const QImage shown = title->grab().toImage();
        // Any pixel whose grey level is above zero counts as lit, so even a dim frame line left on
        // the title fails the test.
        int lit = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                lit += qGray(shown.pixel(x, y)) != 0;
        QCOMPARE(lit, 0);
        // The title is still the same open window under the name entry, not closed and replaced.
        QCOMPARE(f.Screens.Find(ScreenId::intro), title);
        auto* names = f.Screens.Find<entnam>(ScreenId::entnam);
        QVERIFY(names);
        QCOMPARE(names->windowTitle(), QStringLiteral("Varkoth Name Entry"));
        // A window that is not active reports no focus, so on a display that does not activate it
        // the focus check is waived.
        QVERIFY(names->TextBox(entnam::NameBox)->hasFocus() || !names->isActiveWindow());
    }

    // What a fresh game shows once the name is entered: no square of the
    // kingdom explored on any page, and no army in the camp.
    void aNewGameShowsAnUnexploredKingdomAndNoArmy()
    {
        GameFixture f;
        // The dice are scripted before OK, so whatever the new game draws from them is fixed for
        // this test.
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QTest::keyClicks(names->TextBox(entnam::NameBox), QStringLiteral("Bran"));
        f.Click(names->PushButton(entnam::OkButton));
        // Three board pages of twenty squares each; First is the number of a page's first square,
        // and Next is the label clicked to move on.
        const struct {
            ScreenId Page;
            int First;
            const char* Next; // the button to the next page looked at
        } pages[] = {
            { ScreenId::mainbrd1, 1, BoardPage::LowerPageButton },
            { ScreenId::mainbrd2, 21, BoardPage::UpperPageButton },
            { ScreenId::mainbrd3, 41, BoardPage::LowerPageButton },
        };
        for (const auto& page : pages) {
            auto* shown = f.Find<BoardPage>(page.Page);
            QVERIFY2(shown, ScreenName(page.Page));
            // Square names run on across pages: on mainbrd2, position 5 shows 21 + 5 - 1 = 25, so
            // the three pages together show 1 to 60.
            for (int position = 1; position <= 20; ++position) {
                QCOMPARE(shown->SquareNameLabel(position)->text(), QString::number(page.First + position - 1));
                // An unexplored square shows no picture, yet must stay enabled.
                QVERIFY(!shown->SquareImage(position)->HasPicture());
                QVERIFY(shown->SquareImage(position)->isEnabled());
            }
            f.Click(shown->Label(page.Next));
        }
        auto* page = f.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        f.Click(page->Label(mainbrd1::CampButton));
        auto* screen = f.Find<camp>(ScreenId::camp);
        QVERIFY(screen);
        // Army slots are numbered from 1, and ArmyLineLabels is indexed by slot number, so index 0
        // is never checked.
        for (int slot = 1; slot <= ArmySlotCount; ++slot)
            QVERIFY(screen->Label(camp::ArmyLineLabels[size_t(slot)])->isHidden());
    }

    void nameBoxTakesTwentyCharactersAsSeen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Twenty-one letters typed, the box keeps the first twenty.
        QTest::newRow("twenty-one letters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTU") << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        // Leading and trailing blanks are stored as typed, not trimmed.
        QTest::newRow("blanks kept") << QStringLiteral("  Bran  ") << QStringLiteral("  Bran  ");
        // Markup and entities are kept as literal characters, not interpreted.
        QTest::newRow("accents and markup") << QStringLiteral("Ælfrēd <b>&amp;") << QStringLiteral("Ælfrēd <b>&amp;");
        QTest::newRow("empty") << QString() << QString();
    }
    void nameBoxTakesTwentyCharactersAsSeen()
    {
        QFETCH(QString, typed);
        GameFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QLineEdit* box = names->TextBox(entnam::NameBox);
        GameFixture::Type(box, typed);
        // Return submits the name just as the OK button does.
        QTest::keyClick(box, Qt::Key_Return);
        GameFixture::Settle();
        QTEST(f.State.LordName, "stored");
        // After the name is accepted, the name entry is gone and the first board page has opened.
        QVERIFY(!f.Screens.Find(ScreenId::entnam));
        auto* page = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        // A new game starts with 100 gold in the treasury and nothing collected this turn.
        QCOMPARE(f.State.Treasury, 100);
        QCOMPARE(page->Label(mainbrd1::TreasuryLabel)->text(), QStringLiteral("Gold in Treasury: 100"));
        QCOMPARE(page->Label(mainbrd1::GoldCollectedLabel)->text(), QStringLiteral("Gold Collected this turn: 0"));
        QVERIFY(page->Label(mainbrd1::RecruitButton)->isEnabled());
        // Only the small button cue is recorded: the name entry was opened directly, so no title
        // music plays before it.
        QCOMPARE(f.Sound.Files(), QStringList({ "smbuttn.wav" }));
    }

    // Typed or pasted, nothing that is no letter of a name gets in: no control
    // characters and no marks that turn the text's direction around.
    void nameBoxRefusesWhatIsNoPartOfAName_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // A pasted text holding any control character is refused whole, so the box stays empty.
        QTest::newRow("tab pasted") << true << QStringLiteral("Bran\tthe Bold") << QString();
        QTest::newRow("line break pasted") << true << QStringLiteral("Bran\nthe Bold") << QString();
        QTest::newRow("escape pasted") << true << QStringLiteral("Bran\x1b[31m") << QString();
        QTest::newRow("line separator pasted") << true << QStringLiteral("Bran\u2028Bold") << QString();
        // Typed marks that change text direction are dropped one at a time and the rest is kept:
        // "Bran", override, "nimda" becomes "Brannimda".
        QTest::newRow("right-to-left override typed") << false << QStringLiteral("Bran\u202Enimda") << QStringLiteral("Brannimda");
        QTest::newRow("embedding typed") << false << QStringLiteral("\u202BBran\u202C") << QStringLiteral("Bran");
        QTest::newRow("isolates typed") << false << QStringLiteral("\u2067Bran\u2069") << QStringLiteral("Bran");
        // Right-to-left letters are name letters and are kept.
        QTest::newRow("right-to-left letters kept") << false << QStringLiteral("\u05D1\u05E8\u05DF") << QStringLiteral("\u05D1\u05E8\u05DF");
        // Zero-width joiners inside an emoji sequence belong to one character, so the whole
        // sequence is kept.
        QTest::newRow("emoji with joiners kept") << true << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467") << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    }
    void nameBoxRefusesWhatIsNoPartOfAName()
    {
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        GameFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QLineEdit* box = names->TextBox(entnam::NameBox);
        // insert() puts the whole text in at one go, as a paste does, so the box accepts or
        // refuses it in one piece.
        if (pasted)
            box->insert(text);
        else
            GameFixture::Type(box, text);
        // The box's text and the stored lord name must both match the row's "stored" value.
        QTEST(box->text(), "stored");
        f.Click(names->PushButton(entnam::OkButton));
        QTEST(f.State.LordName, "stored");
    }

    // Typed a mark at a time or pasted at once, a character takes no more
    // accents than the name rule lets it carry.
    void nameBoxBoundsTheAccentsOfACharacter()
    {
        // No dice are scripted here, since OK is never pressed and no game starts.
        GameFixture f;
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QLineEdit* box = names->TextBox(entnam::NameBox);
        const QString accent(QChar(0x0301));
        GameFixture::Type(box, QStringLiteral("e"));
        // Each accent arrives as its own key press carrying only the mark, as typing marks one by
        // one; the box keeps the first MaxMarksPerCharacter and drops the rest.
        for (int i = 0; i < MaxMarksPerCharacter + 5; ++i) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, accent);
            QApplication::sendEvent(box, &key);
        }
        QCOMPARE(box->text(), QLatin1Char('e') + accent.repeated(MaxMarksPerCharacter));
        box->clear();
        // One mark over the limit in the middle of a pasted name refuses the whole paste, leaving
        // the box as cleared above.
        box->insert(QStringLiteral("Br") + QLatin1Char('e') + accent.repeated(MaxMarksPerCharacter + 1) + QLatin1Char('n'));
        QCOMPARE(box->text(), QString());
        // A lone high surrogate is no character at all and is refused.
        box->insert(QString(QChar(0xD800)));
        QCOMPARE(box->text(), QString());
    }

    void twentyEmojiFitTheNameBox()
    {
        GameFixture f;
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QLineEdit* box = names->TextBox(entnam::NameBox);
        // Four UTF-8 bytes decode to one code point above U+FFFF, which a QString holds as two
        // UTF-16 units.
        const QString dragon = QString::fromUtf8("\xF0\x9F\x90\x89");
        GameFixture::Type(box, dragon.repeated(21));
        // Twenty of them fill the box although they take forty units: the limit counts characters
        // as seen, not units.
        QCOMPARE(box->text(), dragon.repeated(20));
    }

    // A paste keeps the first of its characters that fit the box's twenty,
    // whole characters as seen, never half of one; what the name rule
    // refuses in what it would keep, it refuses whole. `from` and `length`:
    // the selection it replaces in the name typed first, or the cursor.
    void nameBoxKeepsWhatFitsOfAPaste_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwx");
        const QString accented = QStringLiteral("a\u0300\u0301");
        const QString dragon = QString::fromUtf8("\xF0\x9F\x90\x89");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        // Twenty-four letters into an empty box: the first twenty fit.
        QTest::newRow("24 letters, empty box") << QString() << 0 << 0 << letters << letters.left(20);
        // After the four letters of "Bran", 20 - 4 = 16 pasted letters fit.
        QTest::newRow("after a name") << QStringLiteral("Bran") << 4 << 0 << letters << QStringLiteral("Bran") + letters.left(16);
        QTest::newRow("inside a name") << QStringLiteral("Bran") << 2 << 0 << letters << QStringLiteral("Br") + letters.left(16) + QStringLiteral("an");
        // "Bran the Bold" has 13 characters; replacing "the" (from 5, length 3) leaves 10, so 10
        // pasted letters fit between "Bran " and " Bold".
        QTest::newRow("over a selection") << QStringLiteral("Bran the Bold") << 5 << 3 << letters
                                          << QStringLiteral("Bran ") + letters.left(10) + QStringLiteral(" Bold");
        QTest::newRow("over the whole name") << QStringLiteral("Bran") << 0 << 4 << letters << letters.left(20);
        QTest::newRow("a full box takes none") << letters.left(20) << 20 << 0 << QStringLiteral("xyz") << letters.left(20);
        // An accent joins the last character and adds no new one, so it fits a full box while
        // "xyz" does not.
        QTest::newRow("an accent for the last character") << letters.left(20) << 20 << 0 << QStringLiteral("\u0301xyz")
                                                           << letters.left(20) + QStringLiteral("\u0301");
        // Each "accented" is one character of three units; after "Bran", 16 of the 17 fit.
        QTest::newRow("letters with accents") << QStringLiteral("Bran") << 4 << 0 << accented.repeated(17)
                                              << QStringLiteral("Bran") + accented.repeated(16);
        QTest::newRow("emoji") << QString() << 0 << 0 << dragon.repeated(24) << dragon.repeated(20);
        // Three emoji joined by zero-width joiners make one character of eight units, so 16 of the
        // 17 fit after "Bran".
        QTest::newRow("emoji joined into one") << QStringLiteral("Bran") << 4 << 0 << family.repeated(17)
                                               << QStringLiteral("Bran") + family.repeated(16);
        // The tab falls within what would be kept, so the whole paste is refused and "Bran" stays.
        QTest::newRow("a tab in what fits") << QStringLiteral("Bran") << 4 << 0 << QStringLiteral("\t") + letters << QStringLiteral("Bran");
        // The tab lies past the twentieth character, where the paste is cut, so it never counts
        // and the first twenty letters are kept.
        QTest::newRow("a tab past what fits") << QString() << 0 << 0 << letters + QStringLiteral("\tyz") << letters.left(20);
        // The direction override falls within what fits, so nothing of the paste is kept.
        QTest::newRow("a turned direction in what fits") << QString() << 0 << 0 << QStringLiteral("\u202E") + letters << QString();
        QTest::newRow("a character laden past the marks") << QString() << 0 << 0
                                                           << QStringLiteral("e") + QString(QChar(0x0301)).repeated(MaxMarksPerCharacter + 1) + letters
                                                           << QString();
    }
    void nameBoxKeepsWhatFitsOfAPaste()
    {
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        GameFixture f;
        GameFixture::ScriptKingdom(f.Dice, 60);
        auto* names = f.Open<entnam>(ScreenId::entnam);
        QLineEdit* box = names->TextBox(entnam::NameBox);
        GameFixture::Type(box, typed);
        QCOMPARE(box->text(), typed);
        // With length 0 this only places the cursor at from; otherwise it selects the text that
        // the paste replaces.
        box->setSelection(from, length);
        QApplication::clipboard()->setText(pasted);
        // The paste goes through the clipboard and the paste key sequence, the way a player
        // pastes.
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), kept);
        // Typing goes on where the paste ended.
        if (kept != typed)
            QCOMPARE(box->cursorPosition(), kept.size() - (typed.size() - from - length));
        QTest::keyClick(box, Qt::Key_Return);
        GameFixture::Settle();
        QCOMPARE(f.State.LordName, kept);
    }

    void closingTheNameEntryGeneratesNothing()
    {
        GameFixture f;
        f.Open<intro>(ScreenId::intro);
        // The name entry is closed as a close box would close it, without a name being entered.
        f.Open<entnam>(ScreenId::entnam)->close();
        GameFixture::Settle();
        QVERIFY(!f.Screens.Find(ScreenId::entnam));
        // Closing generates nothing: the state still equals a default GameState.
        QCOMPARE(f.State, GameState());
        QVERIFY(f.Screens.Find(ScreenId::intro));
        // The game does not end while the title is still open.
        QVERIFY(!f.Ended);
        f.Screens.Find(ScreenId::intro)->close();
        // Closing the title then ends the game; QTRY waits, since the end comes through the event
        // loop.
        QTRY_VERIFY(f.Ended);
    }

    void campListsTheArmyBySlot_data()
    {
        QTest::addColumn<QString>("lord");
        QTest::addColumn<QString>("title");
        // The name is set apart (U+2068 ... U+2069), so that a right-to-left
        // name cannot turn the words around it.
        QTest::newRow("a name") << QStringLiteral("Bran") << QStringLiteral("Lord \u2068Bran\u2069's Camp");
        // An empty name still gets its pair of isolate marks.
        QTest::newRow("empty name") << QString() << QStringLiteral("Lord \u2068\u2069's Camp");
        QTest::newRow("twenty characters") << QStringLiteral("ABCDEFGHIJKLMNOPQRST") << QStringLiteral("Lord \u2068ABCDEFGHIJKLMNOPQRST\u2069's Camp");
        QTest::newRow("right to left") << QStringLiteral("\u05D1\u05E8\u05DF") << QStringLiteral("Lord \u2068\u05D1\u05E8\u05DF\u2069's Camp");
    }
    void campListsTheArmyBySlot()
    {
        GameFixture f;
        QFETCH(QString, lord);
        f.State.LordName = lord;
        // Army arrays are indexed by slot number; slots 1 and 3 get a name and points.
        f.State.ArmyUnitName[1] = QStringLiteral("Imp");
        f.State.ArmyUnitLowPts[1] = 3;
        f.State.ArmyUnitHighPts[1] = 6;
        f.State.ArmyUnitName[3] = QStringLiteral("Black Widow Spider");
        f.State.ArmyUnitLowPts[3] = 7;
        f.State.ArmyUnitHighPts[3] = 12;
        f.State.ArmyUnitLowPts[2] = 9; // points of a free slot never show
        auto* screen = f.Open<camp>(ScreenId::camp);
        QTEST(screen->Label(camp::TitleLabel)->text(), "title");
        // A filled slot reads "name - Combat Pts: low-high".
        QCOMPARE(screen->Label(camp::ArmyLineLabels[1])->text(), QStringLiteral("Imp - Combat Pts: 3-6"));
        QVERIFY(screen->Label(camp::ArmyLineLabels[2])->isHidden());
        QCOMPARE(screen->Label(camp::ArmyLineLabels[3])->text(), QStringLiteral("Black Widow Spider - Combat Pts: 7-12"));
        for (int slot = 4; slot <= 10; ++slot)
            QVERIFY(screen->Label(camp::ArmyLineLabels[size_t(slot)])->isHidden());
        // Opening the camp sets the visited flag for the turn to 1.
        QCOMPARE(f.State.CampVisitedThisTurn, int16_t(1));
    }

    // Whatever name the rule takes, the title reads "Lord", the name, then
    // "'s Camp", left to right: the name keeps to its isolate.
    void campTitleKeepsTheNameInsideItsIsolate_data()
    {
        QTest::addColumn<QString>("lord");
        // Each row is a name holding right-to-left letters, neutrals, direction marks, joiners, or
        // an accent with nothing before it.
        QTest::newRow("Hebrew") << QStringLiteral("\u05D1\u05E8\u05DF");
        QTest::newRow("Hebrew and digits") << QStringLiteral("\u05D1\u05E8 12");
        QTest::newRow("Hebrew and a bracket") << QStringLiteral("(\u05D1\u05E8\u05DF");
        QTest::newRow("Arabic and a stop") << QStringLiteral("\u0639\u0644\u064A.");
        QTest::newRow("right-to-left mark last") << QStringLiteral("Bran\u200F");
        QTest::newRow("right-to-left mark alone") << QStringLiteral("\u200F");
        QTest::newRow("Arabic letter mark") << QStringLiteral("\u061C12");
        QTest::newRow("Arabic, then a left-to-right mark") << QStringLiteral("\u0639\u0644\u064A\u200E");
        QTest::newRow("joiners and zero-width space") << QStringLiteral("a\u200Db\u200Cc\u200B\uFEFF");
        QTest::newRow("an accent first") << QStringLiteral("\u0301x");
    }
    void campTitleKeepsTheNameInsideItsIsolate()
    {
        QFETCH(QString, lord);
        // The name is first checked against the name rule, so a failure below concerns the title
        // and not an unusable row.
        QVERIFY(IsFitForName(lord));
        GameFixture f;
        f.State.LordName = lord;
        auto* screen = f.Open<camp>(ScreenId::camp);
        FormLabel* title = screen->Label(camp::TitleLabel);
        const QString text = title->text();
        const QString lordWord = QStringLiteral("Lord ");
        const QString suffix = QStringLiteral("'s Camp");
        QVERIFY(text.startsWith(lordWord) && text.endsWith(suffix));

        // The title is laid out as one left-to-right line of the label's font; the very wide line
        // keeps anything from wrapping.
        QTextLayout layout(text, title->font());
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        // Where each character of the title starts, in logical order.
        const auto x = [&](qsizetype i) { return line.cursorToX(int(i)); };
        const qsizetype nameFrom = lordWord.size();
        const qsizetype suffixFrom = text.size() - suffix.size();
        // The characters of "Lord " must advance strictly left to right.
        for (qsizetype i = 1; i < nameFrom; ++i)
            QVERIFY(x(i - 1) < x(i));
        // Each name position must lie between the start of the space before the name and the start
        // of the "s" after the apostrophe: for "Bran" (18 units, nameFrom 5, suffixFrom 11),
        // indices 5 to 10 are checked against x(4) and x(12).
        for (qsizetype i = nameFrom; i < suffixFrom; ++i)
            QVERIFY2(x(i) >= x(nameFrom - 1) && x(i) <= x(suffixFrom + 1), qPrintable(QString::number(i)));
        // From the apostrophe to the end, the suffix must again advance strictly left to right.
        for (qsizetype i = suffixFrom + 1; i <= text.size(); ++i)
            QVERIFY(x(i - 1) < x(i));
    }

    void campReturnsWithoutIncomeAndExitEnds()
    {
        GameFixture f;
        f.State.Treasury = 40;
        f.State.GoldThisTurn = 7;
        // An owned square is set up so that the treasury check after Return shows whether anything
        // was paid for it.
        f.State.SquareTerrain[1] = QStringLiteral("Desert");
        f.State.SquareOwned[1] = 1;
        auto* screen = f.Open<camp>(ScreenId::camp);
        f.Click(screen->Label(camp::ReturnButton));
        auto* page = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        QVERIFY(!f.Screens.Find(ScreenId::camp));
        // Return leaves the treasury at 40 and the collected gold at 7: leaving the camp pays no
        // income.
        QCOMPARE(f.State.Treasury, 40);
        QCOMPARE(page->Label(mainbrd1::GoldCollectedLabel)->text(), QStringLiteral("Gold Collected this turn: 7"));

        f.Click(page->Label(mainbrd1::CampButton));
        f.Click(f.Screens.Find(ScreenId::camp)->Label(camp::ExitButton));
        QVERIFY(f.Ended);
        // Three big button cues: Return, Camp, then Exit.
        QCOMPARE(f.Sound.Files(), QStringList({ "bgbuttn.wav", "bgbuttn.wav", "bgbuttn.wav" }));
    }

    void savedGameComesBackWithoutPayingTheTurnTwice()
    {
        TemporaryPlayerFolder folder;
        GameState saved;
        {
            GameFixture f;
            // The kingdom is scripted, so the saved game holds known squares.
            GameFixture::ScriptKingdom(f.Dice, 33);
            auto* names = f.Open<entnam>(ScreenId::entnam);
            GameFixture::Type(names->TextBox(entnam::NameBox), QStringLiteral("Bran"));
            f.Click(names->PushButton(entnam::OkButton));
            // The state is changed after the name is entered, so the saved game differs from a
            // fresh one.
            f.State.SquareOwned[1] = 1;
            f.State.ArmyUnitName[2] = QStringLiteral("Imp");
            f.State.ArmyUnitLowPts[2] = 3;
            f.State.ArmyUnitHighPts[2] = 6;
            f.State.ArmySize = 1;
            f.State.GoldThisTurn = 4;
            f.Click(f.Screens.Find(ScreenId::mainbrd1)->Label(mainbrd1::CampButton));
            f.Click(f.Screens.Find(ScreenId::camp)->Label(camp::SaveButton));
            // Saving from the camp ends the game.
            QVERIFY(f.Ended);
            // The state is copied once the save has ended the game, to compare with what loading
            // brings back.
            saved = f.State;
        }
        QVERIFY(SavedGameMarked(folder.FilePath(QStringLiteral("svi.vrk"))));
        GameFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        QVERIFY(title->Label(intro::LoadButton)->isEnabled());
        f.Click(title->Label(intro::LoadButton));
        auto* page = f.Screens.Find<mainbrd1>(ScreenId::mainbrd1);
        QVERIFY(page);
        // The loaded state equals the saved one, including the 4 gold collected, so loading does
        // not pay the turn a second time.
        QCOMPARE(f.State, saved);
        QCOMPARE(page->Label(mainbrd1::GoldCollectedLabel)->text(), QStringLiteral("Gold Collected this turn: 4"));
        QCOMPARE(page->SquareNameLabel(1)->text(), QStringLiteral("Ancient River"));
        // Loading clears the title just as starting a new game does.
        QTRY_COMPARE(title->windowTitle(), QString());
        QVERIFY(title->Label(intro::StartButton)->isHidden());
        // Loading plays the same cues as starting: the title's music, then the scroll.
        QCOMPARE(f.Sound.Files(), QStringList({ "opmus.wav", "scroll.wav" }));
    }

    void aSaveThatCannotBeWrittenKeepsTheGameOpen()
    {
        TemporaryPlayerFolder folder;
        folder.Make();
        // A directory stands where the saved game would be written, so the save cannot create its
        // file.
        QVERIFY(QDir().mkdir(folder.FilePath(QStringLiteral("varkoth.sav"))));
        folder.Write(QStringLiteral("svi.vrk"), "0\n");
        GameFixture f;
        f.State.LordName = QStringLiteral("Bran");
        auto* screen = f.Open<camp>(ScreenId::camp);
        f.Click(screen->Label(camp::SaveButton));
        // A failed save does not end the game; the camp stays open with the message shown.
        QVERIFY(!f.Ended);
        QCOMPARE(f.Screens.Find(ScreenId::camp), screen);
        QVERIFY(screen->Label(camp::SaveMessageLabel)->isVisibleTo(screen));
        QVERIFY(screen->Label(camp::SaveMessageLabel)->text().startsWith(QStringLiteral("The game could not be saved")));
        // The marker is left unset, so the title will not offer a save that was never written.
        QVERIFY(!SavedGameMarked(folder.FilePath(QStringLiteral("svi.vrk"))));
        f.Click(screen->Label(camp::ReturnButton));
        QVERIFY(f.Screens.Find(ScreenId::mainbrd1));
    }

    void aBrokenSaveIsRefusedAndANewGameStillStarts()
    {
        TemporaryPlayerFolder folder;
        folder.Write(QStringLiteral("svi.vrk"), "1\n");
        // The saved game's text lacks its closing brace, so it cannot be read as a whole object.
        folder.Write(QStringLiteral("varkoth.sav"), "{\"format\": \"varkoth-save\", \"version\": 1");
        GameFixture f;
        auto* title = f.Open<intro>(ScreenId::intro);
        f.Click(title->Label(intro::LoadButton));
        QVERIFY(!f.Screens.Find(ScreenId::mainbrd1));
        // A refused load leaves the state at its default.
        QCOMPARE(f.State, GameState());
        QVERIFY(title->Label(intro::LoadMessageLabel)->isVisibleTo(title));
        QVERIFY(title->Label(intro::LoadMessageLabel)->text().startsWith(QStringLiteral("The saved game could not be loaded")));
        // The broken file is left exactly as it was.
        QCOMPARE(folder.Read(QStringLiteral("varkoth.sav")), QByteArray("{\"format\": \"varkoth-save\", \"version\": 1"));
        f.Click(title->Label(intro::StartButton));
        QVERIFY(f.Screens.Find(ScreenId::entnam));
        // Starting a new game hides the load message.
        QVERIFY(title->Label(intro::LoadMessageLabel)->isHidden());
    }
};

// QTEST_MAIN makes the application and runs every test slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(OpeningScreensTest)
#include "OpeningScreensTest.moc"
