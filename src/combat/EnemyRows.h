#pragma once

#include "combat/CombatRules.h"
#include "platform/Form.h"

#include <array>

// The labels that show enemy rows 1-9, top to bottom, on the two enemy
// presentations; entry 0 is unused.
inline constexpr std::array<const char*, 10> PresentationRowLabels = {
    nullptr, "Label4", "Label5", "Label6", "Label2", "Label7", "Label8", "Label11", "Label9", "Label10",
};

// Shows each fielded row's creature by name alone; absent rows stay hidden.
void ShowFieldedRows(Form& form, const GameState& state, const FieldedRows& fielded);
