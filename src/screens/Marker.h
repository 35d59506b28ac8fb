#pragma once

#include <QString>

// The saved-game marker "svi.vrk": its first item, up to the first comma or
// line end, as a number. A missing, unreadable or empty file, a link, a pipe
// or anything else that is not a plain file, or a first item that is no
// number, counts as no saved game.
bool SavedGameMarked(const QString& file);
