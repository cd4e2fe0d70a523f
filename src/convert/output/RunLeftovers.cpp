#include "convert/output/RunLeftovers.h"

#include "base/FilePaths.h"
#include "base/FolderHandle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// When the process started, in clock ticks since boot: field 22 of /proc/<pid>/stat, counted
// after the command's name, which may itself hold spaces and parentheses.
std::optional<quint64> startTicksOf(qint64 processId)
{
    const QByteArray stat =
        ReadKernelFile(QStringLiteral("/proc/%1/stat").arg(processId)).trimmed();
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    // The fields after the name start with field 3, the state.
    if (fields.size() < 20)
        return std::nullopt;
    bool ok = false;
    const quint64 ticks = fields[19].toULongLong(&ok);
    return ok ? std::optional<quint64>(ticks) : std::nullopt;
}

QString bootTag()
{
    const QByteArray id = ReadKernelFile(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    QByteArray hex;
    for (const char c : id) {
        if (std::isxdigit(static_cast<unsigned char>(c)))
            hex += char(std::tolower(static_cast<unsigned char>(c)));
    }
    // Without a boot id every run counts as of this boot: it is judged by its process alone.
    return hex.size() >= 8 ? QString::fromLatin1(hex.left(8)) : QStringLiteral("00000000");
}

QString machineTag()
{
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    struct stat namespaceInfo = {};
    ::stat("/proc/self/ns/pid", &namespaceInfo);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(QByteArray(host));
    digest.addData("\n");
    digest.addData(ReadKernelFile(QStringLiteral("/etc/machine-id")).trimmed());
    digest.addData("\n");
    digest.addData(QByteArray::number(quint64(namespaceInfo.st_ino)));
    return QString::fromLatin1(digest.result().toHex().left(8));
}

const QString TagPattern = QStringLiteral("(\\d{1,10})-(\\d{1,20})-([0-9a-f]{8})-([0-9a-f]{8})");

std::optional<RunIdentity> identityFrom(const QRegularExpressionMatch &match)
{
    if (!match.hasMatch())
        return std::nullopt;
    bool pidOk = false;
    bool ticksOk = false;
    RunIdentity identity;
    identity.processId = match.captured(1).toLongLong(&pidOk);
    identity.startTicks = match.captured(2).toULongLong(&ticksOk);
    identity.boot = match.captured(3);
    identity.machine = match.captured(4);
    if (!pidOk || !ticksOk || identity.processId <= 0)
        return std::nullopt;
    return identity;
}

// Whether the entry is a regular file, or a folder, of this user, not reached through a link.
bool isOwnEntry(int folder, const char *name, bool wantFolder)
{
    struct stat info;
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != ::geteuid())
        return false;
    return wantFolder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

// Whether the open file still has the name `name` in `folder` (a path of its own with
// AT_FDCWD), and so was not taken away.
bool stillNamed(int folder, const char *name, int descriptor)
{
    struct stat named;
    struct stat open;
    return ::fstat(descriptor, &open) == 0 && open.st_nlink > 0 &&
           ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Opens the entry of `folder` as it is, never through a link, and tries to lock it without
// waiting: the open entry when it was locked (the run that holds it is gone), -1 when a live run
// holds it or it cannot be opened. Files are opened for writing where that is allowed, since
// network file systems lock only those.
int lockIfAbandoned(int folder, const char *name, bool isFolder)
{
    int descriptor = -1;
    if (isFolder) {
        descriptor = ::openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } else {
        descriptor = ::openat(folder, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0 && errno == EACCES)
            descriptor = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (descriptor < 0)
        return -1;
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || info.st_uid != ::geteuid() ||
        (isFolder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode)) ||
        ::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// Removes, in the folder open as `descriptor`, what runs that are dead left: entries whose names
// say a dead run made them, unless any entry of that run here is still locked (a live run holds
// its locks, whatever its name says). `remove` takes each name as it was locked.
int removeDeadIn(int descriptor, bool folders,
                 std::optional<RunIdentity> (*identityOf)(const QString &),
                 const std::function<bool(const QString &)> &remove)
{
    // A descriptor of its own, which the listing takes and closes.
    const int listed = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return 0;
    }
    struct Candidate {
        QString name;
        QString run;
        int locked = -1;
    };
    QList<Candidate> dead;
    // The runs that hold a lock here: alive, whatever their names say.
    QSet<QString> alive;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        const std::optional<RunIdentity> identity = identityOf(name);
        if (!identity || LivenessOf(*identity) != RunLiveness::Dead)
            continue;
        if (!isOwnEntry(descriptor, entry->d_name, folders))
            continue;
        const QString run = IdentityTag(*identity);
        const int locked = lockIfAbandoned(descriptor, entry->d_name, folders);
        if (locked < 0)
            alive.insert(run);
        dead.append({name, run, locked});
    }
    ::closedir(dir);
    int removed = 0;
    for (const Candidate &candidate : std::as_const(dead)) {
        // Taken away while the lock is held, and only as the file that was locked.
        if (candidate.locked >= 0 && !alive.contains(candidate.run) &&
            stillNamed(descriptor, QFile::encodeName(candidate.name).constData(), candidate.locked))
            removed += remove(candidate.name) ? 1 : 0;
        if (candidate.locked >= 0)
            ::close(candidate.locked);
    }
    return removed;
}

} // namespace

const RunIdentity &ThisRunIdentity()
{
    static const RunIdentity self = [] {
        RunIdentity identity;
        identity.processId = ::getpid();
        identity.startTicks = startTicksOf(identity.processId).value_or(0);
        identity.boot = bootTag();
        identity.machine = machineTag();
        return identity;
    }();
    return self;
}

QString IdentityTag(const RunIdentity &identity)
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(identity.processId)
        .arg(identity.startTicks)
        .arg(identity.boot, identity.machine);
}

std::optional<RunIdentity> IdentityFromTag(QStringView tag)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(TagPattern));
    return identityFrom(pattern.match(tag.toString()));
}

RunLiveness LivenessOf(const RunIdentity &run, const RunIdentity &self)
{
    if (run.machine != self.machine)
        return RunLiveness::Unknown;
    if (run.boot != self.boot)
        return RunLiveness::Dead;
    if (run.processId == self.processId)
        return run.startTicks == self.startTicks ? RunLiveness::Alive : RunLiveness::Dead;
    const std::optional<quint64> started = startTicksOf(run.processId);
    if (!started) {
        // No such process; a /proc that cannot be read proves nothing.
        return ::kill(static_cast<pid_t>(run.processId), 0) != 0 && errno == ESRCH
                   ? RunLiveness::Dead
                   : RunLiveness::Unknown;
    }
    return *started == run.startTicks ? RunLiveness::Alive : RunLiveness::Dead;
}

RunLock::RunLock(RunLock &&other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

RunLock &RunLock::operator=(RunLock &&other) noexcept
{
    if (this != &other) {
        release();
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

RunLock::~RunLock()
{
    release();
}

void RunLock::release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

RunLock LockRunFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor =
        ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return RunLock();
    RunLock lock(descriptor);
    // A file system that cannot lock leaves the run to be judged by its name alone.
    ::flock(descriptor, LOCK_EX);
    // A sweeping run that judged the new folder by its name alone may have locked it first, and
    // then removed it.
    if (!stillNamed(AT_FDCWD, name.constData(), descriptor))
        return RunLock();
    return lock;
}

RunLock HoldLockedFile(int folder, const QString &name)
{
    const QByteArray encoded = QFile::encodeName(name);
    const int descriptor = ::openat(folder, encoded.constData(),
                                    O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return RunLock();
    RunLock lock(descriptor);
    // A file system that cannot lock leaves the run to be judged by its name alone; the file
    // still keeps the folder from being removed.
    ::flock(descriptor, LOCK_EX);
    if (!stillNamed(folder, encoded.constData(), descriptor)) {
        errno = ENOENT;
        return RunLock();
    }
    return lock;
}

QString TemporaryPdfTag()
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString random;
    for (int i = 0; i < 6; ++i)
        random += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
    return IdentityTag(ThisRunIdentity()) + QLatin1Char('-') + random;
}

std::optional<RunIdentity> TemporaryPdfIdentity(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.quiremill-") + TagPattern +
                                            QStringLiteral("-[a-z0-9]{6}\\.pdf$"));
    // The part taken from the book's name may be cut away entirely when the name is long.
    static const QRegularExpression bare(QStringLiteral("^\\.quiremill-") + TagPattern +
                                         QStringLiteral("-[a-z0-9]{6}\\.pdf$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? identityFrom(match) : identityFrom(bare.match(fileName));
}

std::optional<RunIdentity> WorkingFolderIdentity(const QString &folderName)
{
    static const QRegularExpression pattern(QStringLiteral("^quiremill-") + TagPattern +
                                            QStringLiteral("-[A-Za-z0-9]{6}$"));
    return identityFrom(pattern.match(folderName));
}

int RemoveDeadRunsTemporaryPdfs(int folder)
{
    return removeDeadIn(folder, false, &TemporaryPdfIdentity, [folder](const QString &name) {
        return ::unlinkat(folder, QFile::encodeName(name).constData(), 0) == 0;
    });
}

int RemoveDeadRunsWorkingFolders(const QString &tempFolder)
{
    const FolderHandle folder = FolderHandle::open(tempFolder);
    if (!folder.isOpen())
        return 0;
    const QString prefix =
        tempFolder.endsWith(QLatin1Char('/')) ? tempFolder : tempFolder + QLatin1Char('/');
    return removeDeadIn(folder.descriptor(), true, &WorkingFolderIdentity,
                        [&prefix](const QString &name) {
                            DeleteFolderTree(prefix + name);
                            return !QFileInfo::exists(prefix + name);
                        });
}
