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

// Opens a player's file for reading only when it is a plain file. A link is
// not followed, and a pipe or a device is never waited on. `why` gets the
// system's reason when the file is unreadable.
Fault OpenForReading(const QString& path, QFile& file, QString* why = nullptr);

}
