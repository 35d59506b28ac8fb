// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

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

// Removes what an interrupted replace of the file left beside it: plain
// files named as Qt names its temporary copies, the file's name, a dot and
// six letters.
void RemoveStaleCopies(const QString& path);

// Makes the folder holding the file write its entries to the disk, so that
// a name just given there lasts a crash.
void SyncFolder(const QString& path);

// Opens a player's file for reading only when it is a plain file. A link is
// not followed, and a pipe or a device is never waited on. `why` gets the
// system's reason when the file is unreadable.
Fault OpenForReading(const QString& path, QFile& file, QString* why = nullptr);

}
