// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "combat/EndingScreen.h"

// The defeat screen after any lost combat; its "OK" ends the program.
class pded : public EndingScreen {
    Q_OBJECT
public:
    explicit pded(GameContext& game);

    static constexpr const char* DefeatPicture = Picture;
    void Load() override { ShowDefeat(); }

    void ShowDefeat() { PlayOpening(); }
    void EndAfterDefeat() { EndGame(); }
};

inline constexpr const char* DefeatText =
    "As the last echo of your army's death cries fade, you realize you have failed and the evil King is now free to "
    "take over your land. Your quest ends here.";
