// SPDX-License-Identifier: GPL-3.0-or-later
#include "combat/EnemyRows.h"

void ShowFieldedRows(Form& form, const GameState& state, const FieldedRows& fielded)
{
    for (int row = 1; row <= CreatureEntryCount; ++row) {
        if (!fielded[row])
            continue;
        // The label table is indexed by row, so row 4 goes to Label2, which the design places
        // between rows 3 and 5.
        FormLabel* label = form.Label(Presentation::RowLabels[size_t(row)]);
        label->setVisible(true);
        label->setText(state.CreatureName[row]);
    }
}
