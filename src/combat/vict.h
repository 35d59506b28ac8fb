// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combat/EndingScreen.h"

// The victory screen after the won final combat; its "OK" ends the program.
class vict : public EndingScreen {
    Q_OBJECT
public:
    explicit vict(GameContext& game);

    static constexpr const char* VictoryPicture = Picture;
    void Load() override { ShowFinalVictory(); }

    void ShowFinalVictory() { PlayOpening(); }
    void EndAfterFinalVictory() { EndGame(); }
};

// Two blanks after the second "Vultmor." belong to the text.
inline constexpr const char* VictoryText =
    "As the last minion of the evil King falls, your troops advance on the castle, where King Vultmor is already "
    "raising his hands in surrender. He is taken into custody, where the wise men of the kingdom will make him pay "
    "for his crimes. You have completed your quest and saved your kingdom from the iron rule of the tyrant Vultmor.  "
    "Your name is to be whispered among your people as a hero and a guiding light for your kingdom's future. Your "
    "journey is complete.";
