// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/GameWiring.h"
#include "support/RecordingSound.h"
#include "support/ScriptedDice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBoundaryFinder>

// The dice and the sound player a fixture owns, made before the game that
// uses them.
template <typename DiceT, typename SoundT>
struct FixtureParts {
    DiceT Dice;
    SoundT Sound;
};

// A whole game in one object, headless: the wiring around dice and a sound
// player of its own, scripted dice and a recording sink unless a test asks
// for others.
template <typename DiceT = ScriptedDice, typename SoundT = RecordingSound>
struct GameFixtureOf : FixtureParts<DiceT, SoundT>, GameWiring {
    GameFixtureOf() : GameWiring(this->Dice, this->Sound) { }

    // Scripts a kingdom: the castle on its square, every other square in
    // ascending order with the first entry of its class table (Ancient
    // River, Ocean, Desert).
    static void ScriptKingdom(ScriptedDice& dice, int castle)
    {
        dice.Push(castle);
        int square = 0;
        for (int i = 0; i < 59; ++i) {
            if (++square == castle)
                ++square;
            dice.Push({ square, 1 });
        }
    }

    // Types text key by key, as a player would, any script included.
    static void Type(QWidget* widget, const QString& text)
    {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype from = 0;
        while (finder.toNextBoundary() != -1) {
            const QString key = text.mid(from, finder.position() - from);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
            QApplication::sendEvent(widget, &release);
            from = finder.position();
        }
    }

    // A click in the middle of a control, and what the event loop does after.
    static void Click(QWidget* widget)
    {
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        GameWiring::Settle();
    }
    // A click on a control of an open screen, by its name.
    void Click(ScreenId id, const QString& control)
    {
        Screen* screen = this->Screens.Find(id);
        QVERIFY2(screen, ScreenName(id));
        Click(screen->Control(control));
    }
};

using GameFixture = GameFixtureOf<>;
