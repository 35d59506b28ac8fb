// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state/GameState.h"
#include "state/PlayerFiles.h"

#include <QString>

#include <optional>

// Fixed names in the player's folder: nothing the player types ever becomes
// part of a path.
inline constexpr const char* SavedGameFile = "varkoth.sav";
inline constexpr const char* SavedGameMarkerFile = "svi.vrk";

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

// Writes the whole record as versioned JSON. The file is replaced only once
// every byte of the new one is on disk, so a failed save leaves the previous
// one whole. The player's folder is made at the first save; a link in the
// file's place is not written through.
SaveResult SaveGame(const GameState& state, const QString& file = PlayerFiles::SavedGame());

// Reads and checks every field before returning anything; the file itself
// is never changed. Only a plain file is read, never a link.
LoadResult LoadGame(const QString& file = PlayerFiles::SavedGame());

// The marker's first item, up to the first comma or line end, as a number:
// whether it offers a saved game. A missing, unreadable or empty file, a
// link, a pipe or anything else that is not a plain file, or a first item
// that is no number, counts as no saved game.
bool SavedGameMarked(const QString& file = PlayerFiles::Marker());

// Replaces the marker with the number and a newline, atomically.
bool WriteMarker(int value, const QString& file = PlayerFiles::Marker());

// "Save And Exit Game": the save, then the marker only once the save is
// committed. Fails when either cannot be written, since a save the title
// screen would not offer is as good as lost.
SaveResult SaveGameAndMark(const GameState& state, const QString& file = PlayerFiles::SavedGame(),
                           const QString& markerFile = PlayerFiles::Marker());
