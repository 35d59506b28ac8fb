// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/GameFolders.h"

#include <QCoreApplication>
#include <QDir>

QString GameFolder()
{
    // Anchored at the executable's folder rather than the working directory, so the answer holds
    // wherever the game was started from.
    return QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(VARKOTH_DATA_RELATIVE))
        .absolutePath();
}

QString SoundModuleFile()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(VARKOTH_LIBRARY_RELATIVE)
                           + QLatin1Char('/') + QStringLiteral(VARKOTH_SOUND_MODULE));
}

bool EnterGameFolder()
{
    const QString folder = GameFolder();
    // A folder that exists but cannot be entered also falls through to the warning.
    if (QDir(folder).exists() && QDir::setCurrent(folder))
        return true;
    qWarning("Game folder %s not found; using the current folder.", qPrintable(folder));
    return false;
}
