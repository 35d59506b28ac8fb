// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/PlayerFiles.h"

#include "state/SaveGame.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlayerFiles {

QString Folder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The XDG rules hold a relative XDG_DATA_HOME invalid, to be ignored as
    // if unset; taken as it is, it would lead into the game folder, where the
    // game runs.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isAbsolutePath(dataHome))
        return folder;
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::homePath() + QStringLiteral("/.local/share") + folder.mid(generic.size());
}

QString SavedGame()
{
    return Folder() + QLatin1Char('/') + QLatin1String(SavedGameFile);
}

QString Marker()
{
    return Folder() + QLatin1Char('/') + QLatin1String(SavedGameMarkerFile);
}

bool Exists(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

void RemoveStaleCopies(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression copy(QLatin1Char('^') + QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z]{6}$"));
    QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList({ file.fileName() + QStringLiteral(".??????") }, QDir::Files | QDir::NoSymLinks | QDir::Hidden))
        if (copy.match(name).hasMatch())
            folder.remove(name);
}

void SyncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

Fault OpenForReading(const QString& path, QFile& file, QString* why)
{
    // Non-blocking, so that opening a pipe returns at once; the type is then
    // read from the open file itself, not from its name.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT:
        case ENOTDIR:
            return Fault::Missing;
        case ELOOP:
            return Fault::Link;
        default:
            if (why)
                *why = qt_error_string(errno);
            return Fault::Unreadable;
        }
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Fault::NotAFile;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (why)
            *why = file.errorString();
        ::close(fd);
        return Fault::Unreadable;
    }
    return Fault::None;
}

}
