/*
 * Holds a descriptor for the extraction root and reaches each folder below it with openat, one
 * name at a time, using O_NOFOLLOW and creating missing parts. folder() caches the descriptor of
 * the last folder it opened. The next folder() call for another path closes that descriptor, and
 * so does the destructor, so a caller must finish with it before asking for another folder.
 * OutputFile writes through such a descriptor, either at the final name or, when replacing, at a
 * temporary name that commit() renames into place. discard(), which the destructor also runs,
 * removes anything that was not committed.
 */
#include "unzip/TargetFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{

constexpr mode_t kPermissionBits = 0777; // set-id and sticky bits from an archive are dropped

int openFolderAt(int dirFd, const char *name)
{
    return ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Opens the folder part below dirFd, creating it when missing. Never follows a link.
int openOrMakeFolderAt(int dirFd, const char *name)
{
    // With O_NOFOLLOW and O_DIRECTORY, a link or a non-folder at name fails to open. Only a
    // missing name is created, and EEXIST is accepted because the folder may appear between the
    // open and mkdirat.
    int fd = openFolderAt(dirFd, name);
    if (fd < 0 && errno == ENOENT) {
        if (::mkdirat(dirFd, name, 0777) != 0 && errno != EEXIST)
            return -1;
        fd = openFolderAt(dirFd, name);
    }
    return fd;
}

// Gives a hidden name in the same folder, e.g. "a.txt" becomes ".a.txt.part-<pid>-0". The process
// id and the process-wide counter keep names from parallel threads and processes apart, and only
// the first 200 bytes of a long name are kept.
QByteArray temporaryName(const QByteArray &name)
{
    static std::atomic<unsigned> counter{0};
    return "." + name.left(200) + ".part-" + QByteArray::number(::getpid()) + "-" +
           QByteArray::number(counter.fetch_add(1));
}

} // namespace

TargetFolder::~TargetFolder()
{
    dropCache();
    if (m_root >= 0)
        ::close(m_root);
}

bool TargetFolder::open(const QString &path, Wording *error)
{
    m_path = path.isEmpty() ? QDir::currentPath() : path;
    if (!QDir().mkpath(m_path)) {
        *error = TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "cannot create folder %1"),
                                  m_path);
        return false;
    }
    m_root = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_root < 0) {
        *error =
            TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "cannot open folder %1: %2"),
                             m_path, SystemWording(errno));
        return false;
    }
    return true;
}

void TargetFolder::dropCache()
{
    if (m_cachedFd >= 0)
        ::close(m_cachedFd);
    m_cachedFd = -1;
    m_cachedFolder.clear();
}

// Example: asking for "a/b" after "a/c" closes the cached "a/c", opens "a" below the root and then
// "b" below "a", closes "a" and caches "b". Asking for "a/b" again returns the cached descriptor
// without touching the file system.
int TargetFolder::folder(const QByteArray &relFolder)
{
    if (relFolder.isEmpty())
        return m_root;
    if (m_cachedFd >= 0 && relFolder == m_cachedFolder)
        return m_cachedFd;
    dropCache();
    int current = m_root;
    for (const QByteArray &part : relFolder.split('/')) {
        const int next = openOrMakeFolderAt(current, part.constData());
        // The close below may change errno, so the reason for a failed open is kept and restored.
        const int savedErrno = errno;
        if (current != m_root)
            ::close(current);
        if (next < 0) {
            errno = savedErrno;
            return -1;
        }
        current = next;
    }
    m_cachedFd = current;
    m_cachedFolder = relFolder;
    return current;
}

bool TargetFolder::makeFolder(const QByteArray &relPath, std::optional<unsigned> unixMode,
                              Wording *error)
{
    const int fd = folder(relPath);
    if (fd < 0) {
        *error = SystemWording(errno);
        return false;
    }
    // The owner's rwx bits are added, so a stored mode 0555 becomes 0755, and any type bits in the
    // stored mode are masked off.
    if (unixMode && ::fchmod(fd, (*unixMode & kPermissionBits) | S_IRWXU) != 0) {
        *error = SystemWording(errno);
        return false;
    }
    return true;
}

TargetFolder::Existing TargetFolder::lookup(int dirFd, const QByteArray &name)
{
    struct stat st;
    // A link is examined itself, so it counts as an existing non-folder. Any stat failure is
    // reported as nothing being there.
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return {};
    return {true, S_ISDIR(st.st_mode), st.st_mtime};
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::create(int dirFd, const QByteArray &name, bool replace, Wording *error)
{
    m_dir = dirFd;
    m_name = name;
    m_writtenName = replace ? temporaryName(name) : name;
    // O_EXCL with O_NOFOLLOW fails when anything, even a dangling link, already has the name, so a
    // file made in place is new and discard may remove it. dirFd is borrowed and must stay open
    // until commit or discard.
    m_fd = ::openat(dirFd, m_writtenName.constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        *error = SystemWording(errno);
        return false;
    }
    return true;
}

bool OutputFile::write(const char *data, qsizetype size, Wording *error)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *error = SystemWording(errno);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool OutputFile::commit(std::optional<unsigned> unixMode, std::time_t mtime, Wording *error)
{
    if (unixMode && ::fchmod(m_fd, *unixMode & kPermissionBits) != 0) {
        *error = SystemWording(errno);
        return false;
    }
    const struct timeval times[2] = {{mtime, 0}, {mtime, 0}};
    ::futimes(m_fd, times); // a file system without times still gets the data
    // m_fd is cleared first so a later discard cannot close it twice. A close failure is reported
    // because close can report a failed write.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0) {
        *error = SystemWording(errno);
        return false;
    }
    if (m_writtenName != m_name &&
        ::renameat(m_dir, m_writtenName.constData(), m_dir, m_name.constData()) != 0) {
        *error = SystemWording(errno);
        ::unlinkat(m_dir, m_writtenName.constData(), 0);
        m_writtenName.clear();
        return false;
    }
    // Clearing the written name marks the file as committed, so the destructor's discard leaves it
    // alone; without this, a file written in place would be deleted.
    m_writtenName.clear();
    return true;
}

void OutputFile::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_writtenName.isEmpty())
        ::unlinkat(m_dir, m_writtenName.constData(), 0);
    m_writtenName.clear();
}

// symlinkat never replaces an existing name, so replacing first makes the link at a temporary name
// and then renames it over the old entry.
bool OutputFile::createLink(int dirFd, const QByteArray &name, const QByteArray &target,
                            bool replace, Wording *error)
{
    const QByteArray linkName = replace ? temporaryName(name) : name;
    if (::symlinkat(target.constData(), dirFd, linkName.constData()) != 0) {
        *error = SystemWording(errno);
        return false;
    }
    if (replace && ::renameat(dirFd, linkName.constData(), dirFd, name.constData()) != 0) {
        *error = SystemWording(errno);
        ::unlinkat(dirFd, linkName.constData(), 0);
        return false;
    }
    return true;
}
