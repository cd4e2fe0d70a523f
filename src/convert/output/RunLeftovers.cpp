#include "convert/output/RunLeftovers.h"

#include "base/FilePaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray();
}

// When the process started, in clock ticks since boot: field 22 of /proc/<pid>/stat, counted
// after the command's name, which may itself hold spaces and parentheses.
std::optional<quint64> startTicksOf(qint64 processId)
{
    const QByteArray stat = readSmallFile(QStringLiteral("/proc/%1/stat").arg(processId)).trimmed();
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
    const QByteArray id = readSmallFile(QStringLiteral("/proc/sys/kernel/random/boot_id"));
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
    digest.addData(readSmallFile(QStringLiteral("/etc/machine-id")).trimmed());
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

template <typename Remove>
int removeDead(const QString &folder, bool folders,
               std::optional<RunIdentity> (*identityOf)(const QString &), Remove remove)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return 0;
    const int descriptor = ::dirfd(dir);
    QStringList dead;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        const std::optional<RunIdentity> identity = identityOf(name);
        if (!identity || LivenessOf(*identity) != RunLiveness::Dead)
            continue;
        if (isOwnEntry(descriptor, entry->d_name, folders))
            dead.append(name);
    }
    ::closedir(dir);
    int removed = 0;
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString &name : std::as_const(dead))
        removed += remove(prefix + name) ? 1 : 0;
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

int RemoveDeadRunsTemporaryPdfs(const QString &folder)
{
    return removeDead(folder, false, &TemporaryPdfIdentity,
                      [](const QString &path) { return TryDeleteFile(path) == 0; });
}

int RemoveDeadRunsTemporaryPdfs(int folder)
{
    // A descriptor of its own, which the listing takes and closes.
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (dir == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return 0;
    }
    QList<QByteArray> dead;
    while (const dirent *entry = ::readdir(dir)) {
        const std::optional<RunIdentity> identity =
            TemporaryPdfIdentity(QFile::decodeName(entry->d_name));
        if (identity && LivenessOf(*identity) == RunLiveness::Dead &&
            isOwnEntry(folder, entry->d_name, false))
            dead.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    int removed = 0;
    for (const QByteArray &name : std::as_const(dead))
        removed += ::unlinkat(folder, name.constData(), 0) == 0 ? 1 : 0;
    return removed;
}

int RemoveDeadRunsWorkingFolders(const QString &tempFolder)
{
    return removeDead(tempFolder, true, &WorkingFolderIdentity, [](const QString &path) {
        DeleteFolderTree(path);
        return !QFileInfo::exists(path);
    });
}
