// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/Logging.h"

// Debug and info lines are off unless the logging rules turn them on.
Q_LOGGING_CATEGORY(LogInput, "varkoth.input", QtWarningMsg)
Q_LOGGING_CATEGORY(LogScreens, "varkoth.screens", QtWarningMsg)
Q_LOGGING_CATEGORY(LogSound, "varkoth.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(LogSave, "varkoth.save", QtWarningMsg)
