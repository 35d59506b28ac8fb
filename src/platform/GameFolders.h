// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The game reads its pictures and sounds by bare name, so it runs in its
// data folder, which lies beside the executable's folder in the build tree
// and once installed alike. The player's files live elsewhere.
QString GameFolder();
// Makes the game folder the working directory; when it is missing, says so
// and stays in the current folder.
bool EnterGameFolder();
// The sound module, in the game's own library folder, which lies beside the
// executable's folder as the game folder does.
QString SoundModuleFile();
