// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// What the game can say about why an input did nothing, how its screens
// hand over, what it plays and what it saves. Each is silent unless asked
// for, e.g. QT_LOGGING_RULES="varkoth.*.debug=true"; the game's warnings
// go to the default category as before.
Q_DECLARE_LOGGING_CATEGORY(LogInput) // varkoth.input: a click or key dropped, and why
Q_DECLARE_LOGGING_CATEGORY(LogScreens) // varkoth.screens: each screen opened, closed or handed over to
Q_DECLARE_LOGGING_CATEGORY(LogSound) // varkoth.sound: each cue, and a wait cut short
Q_DECLARE_LOGGING_CATEGORY(LogSave) // varkoth.save: each save, load and marker, and why one failed
