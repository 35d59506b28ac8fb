// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/PlayerFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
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

namespace {

QByteArray Encoded(const QString& path) { return QFile::encodeName(path); }

// A hidden name of the game's own beside the file: the file's name, the
// game's, this process's number and six random letters, so that no player's
// file and no other game's copy ever shares it.
QString CopyName(const QString& fileName)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 6; ++i)
        tag += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return QStringLiteral(".%1.varkoth-%2-%3").arg(fileName).arg(::getpid()).arg(tag);
}

bool IsCopyName(const QString& fileName, const QString& name)
{
    static const QString pattern = QStringLiteral("^\\.%1\\.varkoth-[0-9]+-[A-Za-z0-9]{6}$");
    return QRegularExpression(pattern.arg(QRegularExpression::escape(fileName))).match(name).hasMatch();
}

// Whether the open file still goes by the name it was opened by: a clean-up
// may have removed the name meanwhile.
bool StillNamed(int fd, const QByteArray& name)
{
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

// Makes the folder holding the file write its entries to the disk, so that
// a name just given there lasts a crash.
void SyncFolder(const QString& path)
{
    const int fd = ::open(Encoded(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A new copy beside the file, locked, open for writing; -1 with errno set
// when the folder takes none.
int MakeLockedCopy(const QString& path, mode_t mode, QByteArray& copy)
{
    const QFileInfo file(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        copy = Encoded(file.absolutePath() + QLatin1Char('/') + CopyName(file.fileName()));
        const int fd = ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Another game's clean-up may find the copy before it is locked: it
        // holds the lock then, or has removed the name by the time this one
        // gets it, and the copy is its to remove. Where the folder knows no
        // locks, no clean-up can take one to remove the copy either.
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if ((locked || errno != EWOULDBLOCK) && StillNamed(fd, copy))
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

} // namespace

ReplaceFault ReplaceFile(const QString& path, const QByteArray& bytes, QString* why)
{
    const QByteArray target = Encoded(path);
    struct stat existing {};
    const bool exists = ::lstat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
    // The copy is the player's alone until it takes the earlier file's
    // permissions.
    QByteArray copy;
    const int fd = MakeLockedCopy(path, exists ? 0600 : 0666, copy);
    if (fd < 0) {
        if (why)
            *why = qt_error_string(errno);
        return ReplaceFault::Folder;
    }
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);

    // A write the disk cuts short says nothing; the next, of what is left,
    // hears the system's reason.
    int error = -1;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR) {
            error = written == 0 ? 0 : errno;
            break;
        }
    }
    if (error < 0 && ::fsync(fd) != 0)
        error = errno;
    if (error < 0 && ::rename(copy.constData(), target.constData()) != 0)
        error = errno;
    if (error >= 0) {
        ::unlink(copy.constData());
        ::close(fd);
        if (why)
            *why = error == 0 ? QString() : qt_error_string(error);
        return ReplaceFault::Write;
    }
    // The copy stays locked until its new name is on the disk.
    SyncFolder(path);
    ::close(fd);
    return ReplaceFault::None;
}

void RemoveStaleCopies(const QString& path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList({ QLatin1Char('.') + file.fileName() + QStringLiteral(".varkoth-*") },
                                               QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (!IsCopyName(file.fileName(), name))
            continue;
        const QByteArray copy = Encoded(folder.filePath(name));
        struct stat info {};
        if (::lstat(copy.constData(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // A copy that took a read-only saved game's permissions opens for
        // reading only.
        int fd = ::open(copy.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == EACCES)
            fd = ::open(copy.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A copy a game is writing is locked; one whose name went meanwhile
        // is no longer this copy.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, copy))
            ::unlink(copy.constData());
        ::close(fd);
    }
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
