/*
 * Owns one folder's file descriptor: open() takes it from a path, openBelow() walks down from it
 * one level at a time, and heldPath() names it for other processes through /proc. The descriptor
 * is closed exactly once, by the destructor or by a move assignment that replaces it; a moved-from
 * handle holds -1 and closes nothing.
 */
#include "base/FolderHandle.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FolderHandle::~FolderHandle()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FolderHandle::FolderHandle(FolderHandle &&other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

FolderHandle &FolderHandle::operator=(FolderHandle &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

FolderHandle FolderHandle::open(const QString &path, int *error)
{
    const int descriptor = path.isEmpty() ? -1
                                          : ::open(QFile::encodeName(path).constData(),
                                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (error)
        *error = descriptor >= 0 ? 0 : (path.isEmpty() ? ENOENT : errno);
    return FolderHandle(descriptor);
}

FolderHandle FolderHandle::openBelow(const QString &relative, int *error) const
{
    int failure = 0;
    // The walk runs on a duplicate, so this handle stays open while each level's descriptor is
    // closed once the next one is reached; an empty `relative` returns a second handle to this
    // same folder.
    int folder = m_descriptor >= 0 ? ::fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0) : -1;
    if (folder < 0)
        failure = m_descriptor >= 0 ? errno : EBADF;
    for (const QString &level : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (folder < 0)
            break;
        int inner = -1;
        // ".." would climb out of the held folder.
        if (level == QLatin1String(".") || level == QLatin1String("..")) {
            failure = EINVAL;
        } else {
            inner = ::openat(folder, QFile::encodeName(level).constData(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0)
                failure = errno;
        }
        ::close(folder);
        folder = inner;
    }
    if (error)
        *error = folder >= 0 ? 0 : failure;
    return FolderHandle(folder);
}

QString FolderHandle::heldPath() const
{
    if (m_descriptor < 0)
        return QString();
    const QString path = QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(m_descriptor);
    // The link must lead to this very folder: a /proc of another process-id namespace would not.
    struct stat held;
    struct stat reached;
    // Same device and inode mean the /proc link reaches the very folder held.
    if (::fstat(m_descriptor, &held) != 0 ||
        ::stat(QFile::encodeName(path).constData(), &reached) != 0 ||
        held.st_dev != reached.st_dev || held.st_ino != reached.st_ino)
        return QString();
    return path;
}
