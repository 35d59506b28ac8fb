// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// The defeat screen after any lost combat; its "OK" ends the program.
class pded : public Screen {
    Q_OBJECT
public:
    explicit pded(GameContext& game);

    // The controls the game reaches, by what they are.
    static constexpr const char* OkButton = "Label3";
    static constexpr const char* OkPlate = "Image3";
    static constexpr const char* StoryLabel = "Label1";
    static constexpr const char* TitleLabel = "Label2";
    static constexpr const char* DefeatPicture = "Image1";
    void Load() override { ShowDefeat(); }

    void ShowDefeat();
    void EndAfterDefeat();
};

inline constexpr const char* DefeatText =
    "As the last echo of your army's death cries fade, you realize you have failed and the evil King is now free to "
    "take over your land. Your quest ends here.";
