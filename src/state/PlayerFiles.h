// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// Fixed names in the player's folder: nothing the player types ever becomes
// part of a path.
inline constexpr const char* SavedGameFile = "varkoth.sav";
inline constexpr const char* SavedGameMarkerFile = "svi.vrk";

// The player's own files, the saved game and its marker, live in the
// per-user data folder ($XDG_DATA_HOME/varkoth), never in the game folder:
// an installed game folder is read-only and shared.
namespace PlayerFiles {

// The folder itself; it may not exist before the first save.
QString Folder();
QString SavedGame();
QString Marker();

enum class Fault { None, Missing, Link, NotAFile, Unreadable };

// Whether anything stands at the path, a link not followed.
bool Exists(const QString& path);

// Why a replace failed: no copy could be made in the folder, or the copy
// could not be written whole, synced and put in the file's place.
enum class ReplaceFault { None, Folder, Write };

// Replaces the file with `bytes` so that nothing ever reads it half-written
// and the earlier file stays whole until the new one is on the disk: a copy
// beside it is written, synced and renamed into its place, then the folder
// is synced. The copy is hidden and named after the file, the game and this
// process, and it is locked for as long as it is in use, so that no other
// game's clean-up takes it meanwhile; a failed replace removes it. `why`
// gets the system's reason, empty where it gave none.
ReplaceFault ReplaceFile(const QString& path, const QByteArray& bytes, QString* why);

// Removes the copies that replacing the file left behind when it was cut
// off: plain files named as ReplaceFile names its copies, and only those no
// game holds locked any more. A player's own files stay, whatever their
// names, and so does a copy another running game is writing.
void RemoveStaleCopies(const QString& path);

// Opens a player's file for reading only when it is a plain file. A link is
// not followed, and a pipe or a device is never waited on. `why` gets the
// system's reason when the file is unreadable.
Fault OpenForReading(const QString& path, QFile& file, QString* why = nullptr);

}
