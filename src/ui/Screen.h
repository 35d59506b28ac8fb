// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Form.h"

#include <iterator>

class Dice;
class Sound;
class Screens;
struct GameState;

// The screens of the game, named after their forms: the one list their ids,
// their count, their names and their registration come from.
#define VARKOTH_SCREENS(SCREEN) \
    SCREEN(intro) /* the title: start a new game or load the saved one */ \
    SCREEN(entnam) /* the lord's name, before the kingdom is generated */ \
    SCREEN(mainbrd1) /* board page 1: squares 1-20, the gold strip, Recruit and Camp */ \
    SCREEN(mainbrd2) /* board page 2: squares 21-40 */ \
    SCREEN(mainbrd3) /* board page 3: squares 41-60 */ \
    SCREEN(camp) /* the army slot by slot; save, leave or return */ \
    SCREEN(recru) /* three creatures offered for hire */ \
    SCREEN(combt) /* the enemies of an ordinary combat presented */ \
    SCREEN(cascom) /* the king's troops presented at the castle */ \
    SCREEN(comdisp) /* the fight itself, row by row */ \
    SCREEN(comres) /* a won combat: casualties and temple gold */ \
    SCREEN(vict) /* the final victory */ \
    SCREEN(pded) /* defeat: the lord is dead */

enum class ScreenId {
#define VARKOTH_SCREEN_ID(form) form,
    VARKOTH_SCREENS(VARKOTH_SCREEN_ID)
#undef VARKOTH_SCREEN_ID
};
inline constexpr const char* ScreenNames[] = {
#define VARKOTH_SCREEN_NAME(form) #form,
    VARKOTH_SCREENS(VARKOTH_SCREEN_NAME)
#undef VARKOTH_SCREEN_NAME
};
constexpr int ScreenCount = int(std::size(ScreenNames));
constexpr const char* ScreenName(ScreenId id) { return ScreenNames[int(id)]; }

// What every screen reaches: the one record, the dice, the sound player and
// the screen manager.
struct GameContext {
    GameState& State;
    ::Dice& Dice;
    ::Sound& Sound;
    ::Screens& Screens;
};

// One screen: a form built from its design each time it opens. It keeps no
// game data of its own.
class Screen : public Form {
    Q_OBJECT
public:
    Screen(GameContext& game, ScreenId id, const FormDesign& design, std::span<const ControlDesign> controls);
    ScreenId Id() const { return m_id; }

    // The procedure run when the screen opens, before it is shown.
    virtual void Load() { }
    // The handler run when the screen closes, by code or by its close box.
    virtual void Release() { }
    // Gives back its window and picture, or its place in the game's window,
    // at once; the object itself goes once the running handler has returned.
    void ReleaseWindow();

    // A screen the manager keeps once closed, to open again in place of a
    // new one: it then shows its design again, and its loading runs as on a
    // new screen. Only what differs from what it showed is painted anew.
    virtual bool KeptForReopening() const { return false; }
    // Brings every control back to its design state, leaving alone those
    // that the loading always sets: a kept screen opened again looks as a
    // new one would.
    virtual void ShowDesignAgain() { }

protected:
    // How a screen hands over: it closes, then the next screen opens.
    void HandOverTo(ScreenId next);

    void closeEvent(QCloseEvent* event) override;
    GameContext& m_game;

private:
    ScreenId m_id;
};
