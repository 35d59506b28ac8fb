#pragma once

#include "platform/Screens.h"
#include "platform/Sound.h"
#include "screens/GameScreens.h"
#include "state/GameState.h"
#include "support/ScriptedDice.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTextBoundaryFinder>

// A whole game in one object: the record, scripted dice, a recording sound
// sink and the real screens, headless.
struct GameFixture {
    GameState state;
    ScriptedDice dice;
    RecordingSound sound;
    Screens screens;
    GameContext game { state, dice, sound, screens };
    bool ended = false;

    GameFixture()
    {
        screens.SetContext(&game);
        screens.SetEnder([this] { ended = true; });
        RegisterGameScreens(screens);
    }

    ~GameFixture() { screens.EndProgram(); QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T>
    T* Open(ScreenId id) { return qobject_cast<T*>(screens.Open(id)); }

    // The one screen open in front, if any.
    Screen* Front() const
    {
        Screen* front = nullptr;
        for (int i = 1; i < ScreenCount; ++i)
            if (Screen* s = screens.Find(ScreenId(i)))
                front = s;
        return front;
    }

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

    // Runs deferred deletions, as returning to the event loop would.
    static void Settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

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

    static void Click(QWidget* widget)
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        Settle();
    }
};
