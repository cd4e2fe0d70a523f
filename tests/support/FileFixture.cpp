/*
 * Sets up files for end-to-end tests, inspects them after a run, and takes away root's power to
 * ignore file modes. Copying, reading and listing wrap Qt's file classes. lockFolder pairs mode
 * 0555 with the immutable flag for root, set through the Linux file-flags ioctl, and unlockFolder
 * undoes both. runAsOrdinaryUser forks a child that drops to the NobodyId ids, while
 * ActingAsOrdinaryUser changes only this process's effective ids and restores them in its
 * destructor. waitUntilEarlier and recordAsConversionOf use the program's own file-clock and
 * PDF-record routines.
 */
#include "FileFixture.h"

#include "convert/output/OutputPlacement.h"
#include "convert/output/PdfRecord.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

QString copyFile(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Removes any old target first, because QFile::copy will not overwrite an existing file.
    QFile::remove(target);
    return QFile::copy(source, target) ? target : QString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next());
    return entries;
}

QStringList temporaryOutputsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.quiremill-*")}, QDir::Files | QDir::Hidden);
}

QStringList filesButHoldersIn(const QString &folder)
{
    QStringList files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        // A file is skipped only when it both carries the holder prefix and is empty; a non-empty
        // file with that prefix is still listed.
        if (!(file.fileName().startsWith(QStringLiteral(".quiremill-")) && file.size() == 0))
            files.append(file.fileName());
    }
    return files;
}

namespace
{

constexpr uid_t NobodyId = 65534;

// Sets or clears the immutable flag of a file or folder; false when the file system refuses.
bool setImmutable(const QString &path, bool immutable)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    // Reads the current flags first, so only the immutable bit changes and every other flag stays
    // as it was.
    bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return done;
}

} // namespace

bool lockFolder(const QString &folder)
{
    if (::chmod(QFile::encodeName(folder).constData(), 0555) != 0)
        return false;
    // A non-root process stops at the mode. Root also needs the immutable flag, and if setting it
    // fails the lock reports false even though the mode has already changed.
    return ::geteuid() != 0 || setImmutable(folder, true);
}

void unlockFolder(const QString &folder)
{
    // Clears the flag before restoring the mode, because an immutable folder refuses the chmod
    // even for root.
    if (::geteuid() == 0)
        setImmutable(folder, false);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

int runAsOrdinaryUser(const std::function<int()> &work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // Drops the groups first, then the gid, then the uid, since after setuid the child can no
        // longer change the others. Any failure exits with 255, so work never runs as root.
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(NobodyId) != 0 || ::setuid(NobodyId) != 0))
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    // A child killed by a signal, or a failed wait, reports -1, the same as a failed fork.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

void ownedByOrdinaryUser(const QString &path)
{
    if (::geteuid() == 0)
        ::lchown(QFile::encodeName(path).constData(), NobodyId, NobodyId);
}

ActingAsOrdinaryUser::ActingAsOrdinaryUser()
{
    // A non-root process keeps m_acting true and m_switched false, so the destructor restores
    // nothing.
    if (::geteuid() != 0)
        return;
    // The real and saved ids stay root's, so that the rights come back.
    m_switched = ::setegid(NobodyId) == 0 && ::seteuid(NobodyId) == 0;
    m_acting = m_switched;
    // When setegid worked but seteuid failed, the group goes back to root's, leaving the process
    // as it was.
    if (!m_switched)
        ::setegid(0);
}

ActingAsOrdinaryUser::~ActingAsOrdinaryUser()
{
    // The user id comes back first, because a non-root effective user may not change its group id.
    if (m_switched && ::seteuid(0) == 0)
        ::setegid(0);
}

bool waitUntilEarlier(const QStringList &paths)
{
    // One five-second deadline covers all the paths together, not each one separately.
    const QDeadlineTimer deadline(5000);
    for (const QString &path : paths) {
        for (;;) {
            const std::optional<FileTime> changed = LastChangeOf(path);
            // A path whose change time cannot be read keeps waiting until the deadline passes.
            if (changed && ChangedBefore(*changed, FileClockNow()))
                break;
            if (deadline.hasExpired())
                return false;
            // The file clock moves on in ticks of a few milliseconds.
            QThread::msleep(1);
        }
    }
    return true;
}

bool recordAsConversionOf(const QString &pdf, const QString &book,
                          const QStringList &converterOptions)
{
    const std::optional<BookFingerprint> read = FingerprintOf(book);
    const int descriptor = ::open(QFile::encodeName(pdf).constData(), O_RDWR | O_CLOEXEC);
    // Closes the descriptor when it opened but the book could not be fingerprinted.
    if (!read || descriptor < 0) {
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    // The seal carries the book's origin and its fingerprint as read now, plus the layout key of
    // the given options; SealPdf returns 0 on success.
    const int error = SealPdf(descriptor, OriginOf(book), *read, LayoutKeyOf(converterOptions));
    ::close(descriptor);
    return error == 0;
}
