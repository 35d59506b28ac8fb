// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Screens.h"

// The name entry, where a new game begins.
class entnam : public Screen {
    Q_OBJECT
public:
    explicit entnam(GameContext& game);

    // The controls the game reaches, by what they are.
    static constexpr const char* OkButton = "Command1";
    static constexpr const char* NameBox = "Text1";
    static constexpr const char* Picture = "Image2";

    void GenerateKingdom();
};
