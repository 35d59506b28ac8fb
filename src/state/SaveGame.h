// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"
#include "state/PlayerFiles.h"

#include <QString>

#include <optional>

inline constexpr const char* SavedGameFormat = "varkoth-save";
inline constexpr int SavedGameVersion = 1;
// A saved game is a few kilobytes; anything far larger is refused unread.
// The cap applies to the file as read and to the file a save would write, so
// every game that loads can be saved again.
inline constexpr qint64 SavedGameMaxBytes = 1024 * 1024;

struct SaveResult {
    bool Ok = false;
    QString Error; // a line the player can read; empty when Ok
};

struct LoadResult {
    std::optional<GameState> State; // set only when every field passed
    QString Error; // a line the player can read; empty when loaded
};

// Why the record cannot be saved as it is: too large, or not a record that
// loads back the same; empty when it can.
QString SaveFault(const GameState& state);

// Writes the whole record as versioned JSON. The file is replaced only once
// every byte of the new one is on disk, so a failed save leaves the previous
// one whole. The player's folder is made at the first save; a link in the
// file's place is not written through.
SaveResult SaveGame(const GameState& state, const QString& file = PlayerFiles::SavedGame());

// Reads and checks every field before returning anything; the file itself
// is never changed. Only a plain file is read, never a link. A lord's name
// that the name box of an earlier version took, but that carries more marks
// on a letter than can be drawn in bounded time or half of a surrogate pair,
// is mended as little as that takes, and a warning line says so.
LoadResult LoadGame(const QString& file = PlayerFiles::SavedGame());

// Whether the title screen offers a saved game: the marker's first item, up
// to the first comma or line end, is a number other than 0, and something
// stands in the saved game's place (what it is, loading tells). A missing,
// unreadable or empty marker, a link, a pipe or anything else that is not a
// plain file, or a first item that is no number, counts as no saved game.
bool SavedGameMarked(const QString& file = PlayerFiles::Marker(), const QString& savedGame = PlayerFiles::SavedGame());

// Replaces the marker with the number and a newline, atomically. Returns why
// it could not be written; empty once written.
QString WriteMarker(int value, const QString& file = PlayerFiles::Marker());

// "Save And Exit Game": the marker unless it already offers a game, then the
// save. Removes the copies an interrupted save left beside either file.
// Fails, saying why, when either cannot be written; nothing is written while
// a link, a folder or anything but a plain file stands in either's place.
SaveResult SaveGameAndMark(const GameState& state, const QString& file = PlayerFiles::SavedGame(),
                           const QString& markerFile = PlayerFiles::Marker());
