#pragma once

#include "state/GameState.h"

#include <QString>

#include <optional>

// Fixed names in the working directory: nothing the player types ever
// becomes part of a path.
inline constexpr const char* SavedGameFile = "varkoth.sav";
inline constexpr const char* SavedGameMarkerFile = "svi.vrk";

inline constexpr const char* SavedGameFormat = "varkoth-save";
inline constexpr int SavedGameVersion = 1;
// A saved game is a few kilobytes; anything far larger is refused unread.
inline constexpr qint64 SavedGameMaxBytes = 1024 * 1024;

struct SaveResult {
    bool ok = false;
    QString error; // a line the player can read; empty when ok
};

struct LoadResult {
    std::optional<GameState> state; // set only when every field passed
    QString error; // a line the player can read; empty when loaded
};

// Writes the whole record as versioned JSON. The file is replaced only once
// the new one is complete, so a failed save leaves the previous one whole.
SaveResult SaveGame(const GameState& state, const QString& file = SavedGameFile);

// Reads and checks every field before returning anything; the file itself
// is never changed.
LoadResult LoadGame(const QString& file = SavedGameFile);

// Replaces the marker with the number and a newline, atomically.
bool WriteMarker(int value, const QString& file = SavedGameMarkerFile);

// "Save And Exit Game": the save, then the marker only once the save is
// committed. Fails when either cannot be written, since a save the title
// screen would not offer is as good as lost.
SaveResult SaveGameAndMark(const GameState& state, const QString& file = SavedGameFile,
                           const QString& markerFile = SavedGameMarkerFile);
