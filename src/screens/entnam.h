#pragma once

#include "platform/Screens.h"

// The name entry, where a new game begins.
class entnam : public Screen {
    Q_OBJECT
public:
    explicit entnam(GameContext& game);

    void GenerateKingdom();
};
