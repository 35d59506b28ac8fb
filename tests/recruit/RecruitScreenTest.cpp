// SPDX-License-Identifier: GPL-3.0-or-later
#include "recruit/recru.h"
#include "support/GameFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QTest>

namespace {

// One game with the recruiting screen and a stand-in for board page 1.
struct RecruitingGame : GameFixture {
    RecruitingGame()
    {
        StandIn(ScreenId::mainbrd1, "The Kingdom of Vaskor: #1-20");
        State.Treasury = 100;
    }

    recru* OpenRecruiting() { return Open<recru>(ScreenId::recru); }
    // ArmySize is recounted from the occupied slots, so a test can leave gaps such as slot 3 in
    // {1, 2, 4}.
    void Occupy(std::initializer_list<int> slots)
    {
        for (int slot : slots) {
            State.ArmyUnitName[slot] = QStringLiteral("Veteran %1").arg(slot);
            State.ArmyUnitLowPts[slot] = 1;
            State.ArmyUnitHighPts[slot] = 4;
        }
        State.ArmySize = int16_t(CountOccupiedSlots(State));
    }
    // True only when the recruiting screen has closed and board page 1 is open.
    bool BackOnBoard() const { return !Screens.Find(ScreenId::recru) && Screens.Find(ScreenId::mainbrd1); }
};

QStringList Captions(const recru* screen, std::initializer_list<const char*> labels)
{
    QStringList captions;
    for (const char* label : labels)
        captions << screen->Label(QString::fromLatin1(label))->text();
    return captions;
}

// One kind of label of offers 1, 2 and 3.
QStringList Captions(const recru* screen, const std::array<const char*, OfferCount + 1>& labels)
{
    // Index 0 of each label array is unused, because offers are numbered 1 to 3.
    return Captions(screen, { labels[1], labels[2], labels[3] });
}

// The instruction shown when a creature can be hired. The full army and empty treasury cases show
// other texts.
const QString Instruction = QStringLiteral("Click on the creature you wish to recruit into your army.");

}

class RecruitScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadingShowsThreeDifferentOffers();
    void costsTakeTheirDesignColours();
    void hireFillsTheGapAndReturnsToTheBoard();
    void exitOnlyUsesUpTheVisit();
    void castleOfSoulsOffersAreFreeForOneOpening();
    void fullArmySeesTheOffersButCannotHire();
    void noAffordableRowLeavesTheOffersEmpty();
    void missingPictureCanStillBeHired();
    void closeBoxOnlyClosesTheScreen();
};

void RecruitScreenTest::loadingShowsThreeDifferentOffers()
{
    RecruitingGame game;
    // Offer 2's starting row first repeats offer 1's, offer 3's both.
    game.Dice.Push({ 2, 2, 3, 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Recruit Screen"));
    QCOMPARE(Captions(screen, recru::OfferNameLabels), (QStringList { "Tiger", "Bugbear", "Horned Devil" }));
    QCOMPARE(Captions(screen, recru::OfferPointsLabels),
        (QStringList { "Combat Pts: 6-11", "Combat Pts: 5-9", "Combat Pts: 4-8" }));
    QCOMPARE(Captions(screen, recru::OfferCostLabels),
        (QStringList { "Gold Cost: 40", "Gold Cost: 30", "Gold Cost: 20" }));
    QCOMPARE(Captions(screen, { recru::InstructionLabel, recru::TreasuryLabel, recru::ExitButton }),
        (QStringList { Instruction, "Gold in Treasury: 100", "Exit" }));
    QCOMPARE(game.Dice.Reseeds(), 6);
    QCOMPARE(game.Dice.Remaining(), size_t(0));
    QVERIFY(game.Sound.Cues().empty());
    // The loading writes nothing but the offers.
    QCOMPARE(game.State.RecruitVisitedThisTurn, int16_t(0));
    QCOMPARE(game.State.Treasury, 100);
}

// Offer 1's cost is black; offers 2 and 3 take the system's button-text
// colour, whatever the system makes it.
void RecruitScreenTest::costsTakeTheirDesignColours()
{
    const QPalette system = QGuiApplication::palette();
    QPalette themed = system;
    themed.setColor(QPalette::ButtonText, QColor(90, 20, 140));
    // The themed palette is set before the screen is built, so the screen picks it up. It is
    // restored right after opening so later tests see the system colours.
    QGuiApplication::setPalette(themed);
    RecruitingGame game;
    game.Dice.Push({ 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QGuiApplication::setPalette(system);
    QVERIFY(screen);
    QCOMPARE(screen->Label(recru::OfferCostLabels[1])->palette().color(QPalette::WindowText), QColor(Qt::black));
    for (const char* cost : { recru::OfferCostLabels[2], recru::OfferCostLabels[3] })
        QCOMPARE(screen->Label(QString::fromLatin1(cost))->palette().color(QPalette::WindowText), QColor(90, 20, 140));
}

void RecruitScreenTest::hireFillsTheGapAndReturnsToTheBoard()
{
    RecruitingGame game;
    game.Occupy({ 1, 2, 4 });
    const QString fourth = game.State.ArmyUnitName[4];
    game.Dice.Push({ 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);

    // Slots 1, 2 and 4 are taken, so the Bugbear (30 gold) goes into slot 3. The treasury drops
    // from 100 to 70, slot 4 is untouched and the small button sound plays.
    QTest::mouseClick(screen->Image(recru::OfferPictures[2]), Qt::LeftButton);

    QCOMPARE(game.Sound.Cues(), (std::vector<RecordingSound::Cue> { { "smbuttn.wav", SoundMode::Async } }));
    QCOMPARE(game.State.ArmyUnitName[3], QStringLiteral("Bugbear"));
    QCOMPARE(game.State.ArmyUnitLowPts[3], int16_t(5));
    QCOMPARE(game.State.ArmyUnitHighPts[3], int16_t(9));
    QCOMPARE(game.State.ArmyUnitName[4], fourth);
    QCOMPARE(game.State.ArmySize, int16_t(4));
    QCOMPARE(game.State.Treasury, 70);
    QCOMPARE(game.State.RecruitVisitedThisTurn, int16_t(1));
    QVERIFY(game.BackOnBoard());
}

void RecruitScreenTest::exitOnlyUsesUpTheVisit()
{
    RecruitingGame game;
    game.Occupy({ 1 });
    game.Dice.Push({ 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    const GameState before = game.State;

    // The rim of the frame around "Exit" does nothing.
    QTest::mouseClick(screen->Image(recru::ExitPlate), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(game.Screens.Find(ScreenId::recru));
    QTest::mouseClick(screen->Label(recru::ExitButton), Qt::LeftButton);

    QCOMPARE(game.Sound.Cues(), (std::vector<RecordingSound::Cue> { { "bgbuttn.wav", SoundMode::Async } }));
    GameState expected = before;
    expected.RecruitVisitedThisTurn = 1;
    // Exit marks the visit as used and changes nothing else in the state.
    QVERIFY(game.State == expected);
    QVERIFY(game.BackOnBoard());
}

void RecruitScreenTest::castleOfSoulsOffersAreFreeForOneOpening()
{
    RecruitingGame game;
    game.State.Treasury = 0;
    game.State.CastleOfSoulsFlag = 1;
    game.State.CircleOfStoneFlag = 1;
    game.Dice.Push({ 16, 1, 8 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    QCOMPARE(Captions(screen, recru::OfferCostLabels), (QStringList { "Free", "Free", "Free" }));
    // The loading itself clears the castle flag, so the free offers last for this one opening
    // only.
    QCOMPARE(game.State.CastleOfSoulsFlag, int16_t(0));
    QTest::mouseClick(screen->Image(recru::OfferPictures[1]), Qt::LeftButton);
    QCOMPARE(game.State.ArmyUnitName[1], QStringLiteral("Ancient Dragon"));
    QCOMPARE(game.State.Treasury, 0);

    // The next opening charges again, less the Circle of Stone's 5.
    game.Screens.Close(ScreenId::mainbrd1);
    game.State.Treasury = 200;
    game.Dice.Push({ 16, 1, 8 });
    screen = game.OpenRecruiting();
    QVERIFY(screen);
    QCOMPARE(Captions(screen, recru::OfferCostLabels),
        (QStringList { "Gold Cost: 195", "Gold Cost: 145", "Gold Cost: 165" }));
    QTest::mouseClick(screen->Image(recru::OfferPictures[3]), Qt::LeftButton);
    QCOMPARE(game.State.Treasury, 35);
}

void RecruitScreenTest::fullArmySeesTheOffersButCannotHire()
{
    RecruitingGame game;
    game.Occupy({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 });
    // The castle flag is set here, as the test's own comment notes, because that is the only way
    // into this screen with a full army.
    game.State.CastleOfSoulsFlag = 1; // the only way in with a full army
    game.Dice.Push({ 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    const GameState before = game.State;
    QCOMPARE(Captions(screen, recru::OfferNameLabels), (QStringList { "Tiger", "Bugbear", "Horned Devil" }));
    QCOMPARE(screen->Label(recru::InstructionLabel)->text(), QStringLiteral("Your army is full: no creature can be recruited."));

    for (const char* picture : { recru::OfferPictures[1], recru::OfferPictures[2], recru::OfferPictures[3] }) {
        // The pictures are disabled, so the clicks below must play no sound and leave the state
        // and the screen as they are.
        QVERIFY(!screen->Image(QString::fromLatin1(picture))->isEnabled());
        QTest::mouseClick(screen->Image(QString::fromLatin1(picture)), Qt::LeftButton);
    }
    QVERIFY(game.Sound.Cues().empty());
    QVERIFY(game.State == before);
    QVERIFY(game.Screens.Find(ScreenId::recru));

    QTest::mouseClick(screen->Label(recru::ExitButton), Qt::LeftButton);
    // Exit still works with a full army and plays the big button sound.
    QCOMPARE(game.Sound.Files(), QStringList { "bgbuttn.wav" });
    QCOMPARE(game.State.ArmySize, int16_t(10));
    QVERIFY(game.BackOnBoard());
}

void RecruitScreenTest::noAffordableRowLeavesTheOffersEmpty()
{
    RecruitingGame game;
    game.State.Treasury = 4;
    game.Dice.Push({ 50, 51, 52 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    // With 4 gold, no row is affordable, so the name, points and cost captions of offers 1 and 3
    // are blank.
    QCOMPARE(Captions(screen, { recru::OfferNameLabels[1], recru::OfferPointsLabels[1], recru::OfferCostLabels[1],
                                 recru::OfferNameLabels[3], recru::OfferPointsLabels[3], recru::OfferCostLabels[3] }),
        (QStringList { "", "", "", "", "", "" }));
    QCOMPARE(screen->Label(recru::InstructionLabel)->text(), QStringLiteral("Your treasury cannot pay for any creature."));
    QVERIFY(!screen->Image(recru::OfferPictures[1])->isEnabled());
    QTest::mouseClick(screen->Image(recru::OfferPictures[1]), Qt::LeftButton);
    QCOMPARE(game.State.ArmySize, int16_t(0));

    QTest::mouseClick(screen->Label(recru::ExitButton), Qt::LeftButton);
    QVERIFY(game.BackOnBoard());
}

void RecruitScreenTest::missingPictureCanStillBeHired()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString gameFolder = QDir::currentPath();
    // In an empty working folder, no picture file can be found, but the offer must still be
    // hireable.
    QVERIFY(QDir::setCurrent(empty.path()));
    {
        RecruitingGame game;
        game.Dice.Push({ 2, 3, 4 });
        recru* screen = game.OpenRecruiting();
        QVERIFY(screen);
        QVERIFY(!screen->Image(recru::OfferPictures[1])->HasPicture());
        QTest::mouseClick(screen->Image(recru::OfferPictures[1]), Qt::LeftButton);
        QCOMPARE(game.State.ArmyUnitName[1], QStringLiteral("Tiger"));
        QVERIFY(game.BackOnBoard());
    }
    QVERIFY(QDir::setCurrent(gameFolder));
}

void RecruitScreenTest::closeBoxOnlyClosesTheScreen()
{
    RecruitingGame game;
    game.Dice.Push({ 2, 3, 4 });
    recru* screen = game.OpenRecruiting();
    QVERIFY(screen);
    QVERIFY(screen->close());
    // Lets the screen list react to the close before it is checked.
    QCoreApplication::processEvents();
    QVERIFY(!game.Screens.Find(ScreenId::recru));
    // The close box opens no board. It neither uses up the visit nor plays a sound.
    QVERIFY(!game.Screens.Find(ScreenId::mainbrd1));
    QCOMPARE(game.State.RecruitVisitedThisTurn, int16_t(0));
    QVERIFY(game.Sound.Cues().empty());
}

// QTEST_MAIN creates the application object that the screens' widgets need.
QTEST_MAIN(RecruitScreenTest)
#include "RecruitScreenTest.moc"
