/*
 * Reads the machine's CPU and memory state from kernel files below a root folder: the cores the
 * process may use, the memory available, the tightest control-group memory limit and CPU quota,
 * and the idle CPU and CPU pressure between two readings. limitsBelow walks each group entry of
 * /proc/self/cgroup and every folder from the process's own group up to its hierarchy's root,
 * keeping the smallest room and quota through takeMemoryLimit and takeCpuQuota.
 * ProcMachineReadings reads those limits once when built and rereads only memory use later.
 * idleCores and cpuPressure each keep their previous reading, so the first call gives nothing and
 * each later call measures since the one before.
 */
#include "convert/run/MachineLoad.h"

#include "base/FilePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

namespace
{

// The value after `key` and a blank in a file of "key value" lines, such as memory.stat.
std::optional<qint64> keyedValue(const QByteArray &text, const QByteArray &key)
{
    // Lines are simplified so runs of blanks become one. The first line whose key matches and
    // whose value parses wins; a matching line with no number lets the search go on.
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        bool ok = false;
        if (fields.size() >= 2 && fields[0] == key) {
            const qint64 value = fields[1].toLongLong(&ok);
            if (ok)
                return value;
        }
    }
    return std::nullopt;
}

// The whole trimmed text must be one integer: "max\n" or an unreadable, empty file gives nothing.
std::optional<qint64> numberIn(const QByteArray &text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// "0-3,8,10-11" as the CPUs it names.
QSet<int> cpuList(const QByteArray &text)
{
    QSet<int> cpus;
    // Each comma-separated piece is one CPU or an inclusive range, so "0-3,8" gives {0, 1, 2, 3,
    // 8}.
    for (const QByteArray &range : text.trimmed().split(',')) {
        const QList<QByteArray> ends = range.split('-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.value(0).toInt(&firstOk);
        const int last = ends.size() > 1 ? ends[1].toInt(&lastOk) : first;
        // Pieces that do not parse, run backwards or span more than 65536 CPUs are skipped rather
        // than expanded.
        if (!firstOk || (ends.size() > 1 && !lastOk) || last < first || last - first > 65536)
            continue;
        for (int cpu = first; cpu <= last; ++cpu)
            cpus.insert(cpu);
    }
    return cpus;
}

QSet<int> allowedCpus(const QString &root)
{
    // An empty set, when the line or the file is missing, means no restriction to the callers:
    // usableCores falls back to the online count and idleCores counts every CPU.
    const QByteArray status = ReadKernelFile(root + QStringLiteral("/proc/self/status"));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("Cpus_allowed_list:"))
            return cpuList(line.mid(int(sizeof "Cpus_allowed_list:") - 1));
    }
    return {};
}

// The group folders of the process in the hierarchy mounted at `mount`, its own first and then
// each one above it up to the hierarchy's root. The path /proc/self/cgroup gives is the one of
// the hierarchy's true root; inside a container the mount shows the container's own group as its
// root, so a path not found there stands for the mount itself.
QStringList groupFolders(const QString &mount, const QByteArray &path)
{
    if (!QFileInfo(mount).isDir())
        return {};
    // cleanPath folds "..", so a path climbing out of the mount fails the startsWith test and the
    // mount itself is used.
    QString folder = QDir::cleanPath(mount + QLatin1Char('/') + QString::fromUtf8(path));
    if (!folder.startsWith(mount) || !QFileInfo(folder).isDir())
        folder = mount;
    QStringList folders;
    // Drops one level at a time down to the mount: mount /sys/fs/cgroup and path /a/b give
    // /sys/fs/cgroup/a/b, /sys/fs/cgroup/a, /sys/fs/cgroup.
    for (;;) {
        folders.append(folder);
        if (folder.size() <= mount.size())
            break;
        folder = folder.left(folder.lastIndexOf(QLatin1Char('/')));
    }
    return folders;
}

// Where the process's groups are: for cgroup v2 (an empty controller list) and for each v1
// controller, its path.
QList<QPair<QByteArray, QByteArray>> groupPaths(const QString &root)
{
    QList<QPair<QByteArray, QByteArray>> paths;
    for (const QByteArray &line :
         ReadKernelFile(root + QStringLiteral("/proc/self/cgroup")).split('\n')) {
        // Each line is "id:controllers:path"; "0::/user.slice" gives an empty controller list and
        // "/user.slice". The path is everything after the second colon, so colons within it stay.
        const qsizetype first = line.indexOf(':');
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        paths.append({line.mid(first + 1, second - first - 1), line.mid(second + 1)});
    }
    return paths;
}

// Limits of v1 and below are as large as a number gets.
constexpr qint64 NoLimitFrom = qint64(1) << 60;

void takeMemoryLimit(ContainerLimits &limits, qint64 limit, qint64 used)
{
    // Non-positive limits and those at NoLimitFrom or above stand for no limit and are ignored.
    if (limit <= 0 || limit >= NoLimitFrom)
        return;
    const std::optional<qint64> room = limits.memoryRoom();
    // The group leaving the least room wins, not the smallest limit: 4 GB with 3 GB used (1 GB
    // room) beats 8 GB with 6.5 GB used (1.5 GB room).
    if (!room || limit - used < *room) {
        limits.memoryLimit = limit;
        limits.memoryUsed = used;
    }
}

void takeCpuQuota(ContainerLimits &limits, qint64 quota, qint64 period)
{
    if (quota <= 0 || period <= 0)
        return;
    // 50000 of quota per 100000 of period is 0.5 cores; the smallest across groups is kept.
    const double cores = double(quota) / double(period);
    if (!limits.cpuQuota || cores < *limits.cpuQuota)
        limits.cpuQuota = cores;
}

qint64 meminfoBytes(const QByteArray &meminfo, const QByteArray &key)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 MemAvailableIn(const QByteArray &meminfo)
{
    return meminfoBytes(meminfo, "MemAvailable:");
}

qint64 MemTotalIn(const QByteArray &meminfo)
{
    return meminfoBytes(meminfo, "MemTotal:");
}

std::optional<CpuTimes> CpuTimesIn(const QByteArray &stat)
{
    // Only the first line, the sum over all CPUs, is read.
    const QByteArray line = stat.left(stat.indexOf('\n'));
    const QList<QByteArray> fields = line.simplified().split(' ');
    // user nice system idle iowait irq softirq steal; guest time is already in user and nice.
    if (fields.size() < 5 || fields[0] != "cpu")
        return std::nullopt;
    CpuTimes times;
    // Fields 1 to 8 are summed into the total; idle (4) and iowait (5) also count as idle. Any
    // field that is not a number rejects the whole line.
    for (qsizetype i = 1; i < std::min<qsizetype>(fields.size(), 9); ++i) {
        bool ok = false;
        const quint64 value = fields[i].toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        times.total += value;
        if (i == 4 || i == 5)
            times.idle += value;
    }
    return times;
}

std::optional<double> IdleCoresBetween(const CpuTimes &before, const CpuTimes &after, int cores)
{
    // Counters that did not advance, or whose idle went back, give nothing rather than a division
    // by zero or a negative share.
    if (after.total <= before.total || after.idle < before.idle)
        return std::nullopt;
    // Example: idle grew by 150 of 400 ticks on 4 cores, so 0.375 * 4 = 1.5 idle cores.
    const double idle = double(after.idle - before.idle) / double(after.total - before.total);
    return std::clamp(idle, 0.0, 1.0) * std::max(1, cores);
}

std::optional<qint64> ContainerLimits::memoryRoom() const
{
    if (!memoryLimit)
        return std::nullopt;
    return std::max<qint64>(0, *memoryLimit - memoryUsed);
}

int ContainerLimits::usableCores() const
{
    // With both counts known, the smaller of the affinity count and the online count is used; with
    // neither, Qt's ideal thread count.
    int cores = cpusAllowed > 0 ? cpusAllowed : cpusOnline;
    if (cpusAllowed > 0 && cpusOnline > 0)
        cores = std::min(cpusAllowed, cpusOnline);
    if (cores <= 0)
        cores = QThread::idealThreadCount();
    // A quota rounds up, less 0.001 so that 2.0 stays 2 cores while 1.5 becomes 2.
    if (cpuQuota)
        cores = std::min(cores, int(std::ceil(*cpuQuota - 0.001)));
    return std::max(1, cores);
}

namespace
{

// What a reading of the process's groups takes: all their limits, or their memory limits or their
// CPU limits alone.
enum class Limits { All, Memory, Cpu };

ContainerLimits limitsBelow(const QString &root, Limits reading)
{
    const bool memory = reading != Limits::Cpu;
    const bool cpu = reading != Limits::Memory;
    ContainerLimits limits;
    const QString cgroup = QDir::cleanPath(root + QStringLiteral("/sys/fs/cgroup"));
    // cgroup.controllers exists only at the root of a unified (v2) mount; an entry with no
    // controllers is read as v2 only when that mount is there.
    const bool unified = QFileInfo::exists(cgroup + QStringLiteral("/cgroup.controllers"));
    for (const auto &[controllers, path] : groupPaths(root)) {
        const QList<QByteArray> names = controllers.split(',');
        if (controllers.isEmpty() && unified) {
            for (const QString &folder : groupFolders(cgroup, path)) {
                if (memory) {
                    const QByteArray stat = ReadKernelFile(folder + QStringLiteral("/memory.stat"));
                    // Inactive file pages are subtracted from the group's use, since the kernel
                    // can reclaim them before the limit is hit; a negative result is clamped to 0
                    // below.
                    const qint64 used =
                        numberIn(ReadKernelFile(folder + QStringLiteral("/memory.current")))
                            .value_or(0) -
                        keyedValue(stat, "inactive_file").value_or(0);
                    // "max" reads as no number, and so as no limit.
                    for (const char *file : {"/memory.max", "/memory.high"}) {
                        // Both memory.max and memory.high go through takeMemoryLimit, so whichever
                        // leaves less room, in this folder or any above it, is kept.
                        if (const auto limit =
                                numberIn(ReadKernelFile(folder + QLatin1String(file))))
                            takeMemoryLimit(limits, *limit, std::max<qint64>(0, used));
                    }
                }
                if (!cpu)
                    continue;
                const QList<QByteArray> cpuMax =
                    ReadKernelFile(folder + QStringLiteral("/cpu.max")).simplified().split(' ');
                const std::optional<double> before = limits.cpuQuota;
                if (cpuMax.size() == 2)
                    takeCpuQuota(limits, cpuMax[0].toLongLong(), cpuMax[1].toLongLong());
                // The usage file follows the folder whose quota just became the tightest, so
                // idleCores measures the use of that same group.
                if (limits.cpuQuota != before)
                    limits.cpuUsageFile = folder + QStringLiteral("/cpu.stat");
            }
        } else if (names.contains("memory")) {
            if (!memory)
                continue;
            for (const QString &folder : groupFolders(cgroup + QStringLiteral("/memory"), path)) {
                const QByteArray stat = ReadKernelFile(folder + QStringLiteral("/memory.stat"));
                const qint64 used =
                    numberIn(ReadKernelFile(folder + QStringLiteral("/memory.usage_in_bytes")))
                        .value_or(0) -
                    keyedValue(stat, "total_inactive_file")
                        .value_or(keyedValue(stat, "inactive_file").value_or(0));
                if (const auto limit =
                        numberIn(ReadKernelFile(folder + QStringLiteral("/memory.limit_in_bytes"))))
                    takeMemoryLimit(limits, *limit, std::max<qint64>(0, used));
            }
        } else if (names.contains("cpu")) {
            if (!cpu)
                continue;
            // A v1 cpu controller may be mounted under its joined names, such as "cpu,cpuacct",
            // else under /cpu.
            QString mount = cgroup + QLatin1Char('/') + QString::fromUtf8(controllers);
            if (!QFileInfo(mount).isDir())
                mount = cgroup + QStringLiteral("/cpu");
            for (const QString &folder : groupFolders(mount, path)) {
                const std::optional<double> before = limits.cpuQuota;
                // v1 writes -1 for no quota; a missing file reads as -1 too, and takeCpuQuota
                // ignores both.
                takeCpuQuota(limits,
                             numberIn(ReadKernelFile(folder + QStringLiteral("/cpu.cfs_quota_us")))
                                 .value_or(-1),
                             numberIn(ReadKernelFile(folder + QStringLiteral("/cpu.cfs_period_us")))
                                 .value_or(0));
                if (limits.cpuQuota != before)
                    limits.cpuUsageFile = folder + QStringLiteral("/cpuacct.usage");
            }
        }
    }
    if (!cpu)
        return limits;
    limits.cpusAllowed = int(allowedCpus(root).size());
    // Counts the per-CPU lines "cpu0", "cpu1", and so on, skipping the summed "cpu" line.
    for (const QByteArray &line : ReadKernelFile(root + QStringLiteral("/proc/stat")).split('\n')) {
        if (line.startsWith("cpu") && line.size() > 3 && std::isdigit(uchar(line[3])))
            ++limits.cpusOnline;
    }
    return limits;
}

} // namespace

ContainerLimits ContainerLimitsBelow(const QString &root)
{
    return limitsBelow(root, Limits::All);
}

int UsableCoresBelow(const QString &root)
{
    // Reads only the CPU limits, skipping every memory file.
    return limitsBelow(QDir::cleanPath(root), Limits::Cpu).usableCores();
}

// The limits, and so cores(), stay fixed for the object's life.
ProcMachineReadings::ProcMachineReadings(const QString &root)
    : m_root(QDir::cleanPath(root)), m_limits(ContainerLimitsBelow(m_root))
{
}

int ProcMachineReadings::cores() const
{
    return m_limits.usableCores();
}

qint64 ProcMachineReadings::availableMemory()
{
    return MemAvailableIn(ReadKernelFile(m_root + QStringLiteral("/proc/meminfo")));
}

std::optional<qint64> ProcMachineReadings::memoryLimitRoom()
{
    // Without a limit at construction, no room is ever reported, even if one appears later.
    if (!m_limits.memoryLimit)
        return std::nullopt;
    // The group's use changes as the run goes on; its limits stay.
    const ContainerLimits now = limitsBelow(m_root, Limits::Memory);
    // If the reread finds no limit, the room measured at construction is given instead.
    return now.memoryLimit ? now.memoryRoom() : m_limits.memoryRoom();
}

std::optional<double> ProcMachineReadings::idleCores()
{
    const QByteArray stat = ReadKernelFile(m_root + QStringLiteral("/proc/stat"));
    // Only the CPUs the process may run on count: the others' idle time is not its to use.
    const QSet<int> allowed = allowedCpus(m_root);
    CpuTimes times;
    int counted = 0;
    for (const QByteArray &line : stat.split('\n')) {
        if (!line.startsWith("cpu") || line.size() < 4 || !std::isdigit(uchar(line[3])))
            continue;
        const qsizetype blank = line.indexOf(' ');
        // The CPU's number lies between "cpu" and the first blank.
        if (!allowed.isEmpty() && !allowed.contains(line.mid(3, blank - 3).toInt()))
            continue;
        // Rebuilt as a "cpu ..." line so that CpuTimesIn parses one CPU's fields as it does the
        // sum.
        if (const std::optional<CpuTimes> cpu = CpuTimesIn("cpu" + line.mid(blank) + '\n')) {
            times.idle += cpu->idle;
            times.total += cpu->total;
            ++counted;
        }
    }
    std::optional<CpuTimes> now = CpuTimesIn(stat);
    int cores = std::max(1, m_limits.cpusOnline);
    // The summed line over all online CPUs is used unless the affinity list is known and some of
    // its CPUs were read.
    if (counted > 0 && !allowed.isEmpty()) {
        now = times;
        cores = counted;
    }
    const std::optional<CpuTimes> before = m_previous;
    // Stored before comparing, so the first call gives nothing and a failed reading makes the next
    // call give nothing too.
    m_previous = now;
    std::optional<double> idle;
    if (now && before)
        idle = IdleCoresBetween(*before, *now, cores);

    // Under a CPU quota, what the group has left of it over the same moments.
    if (!m_limits.cpuQuota || m_limits.cpuUsageFile.isEmpty())
        return idle;
    const QByteArray usage = ReadKernelFile(m_limits.cpuUsageFile);
    // cpu.stat counts in microseconds, cpuacct.usage in nanoseconds.
    std::optional<qint64> used;
    if (m_limits.cpuUsageFile.endsWith(QLatin1String("cpu.stat")))
        used = keyedValue(usage, "usage_usec");
    else if (const std::optional<qint64> nanoseconds = numberIn(usage))
        used = *nanoseconds / 1000;
    const QList<QByteArray> uptime =
        ReadKernelFile(m_root + QStringLiteral("/proc/uptime")).simplified().split(' ');
    bool uptimeOk = false;
    const double seconds = uptime.value(0).toDouble(&uptimeOk);
    const std::optional<QPair<quint64, quint64>> previous = m_previousQuotaUse;
    // Cleared first, so one failed read of the usage or uptime needs two good reads in a row
    // before a quota share is given again.
    m_previousQuotaUse.reset();
    if (!used || !uptimeOk)
        return idle;
    // Uptime is turned into microseconds to match the usage, which is in microseconds after the
    // conversion above.
    m_previousQuotaUse = QPair<quint64, quint64>(quint64(*used), quint64(seconds * 1e6));
    if (!idle || !previous || m_previousQuotaUse->second <= previous->second ||
        m_previousQuotaUse->first < previous->first)
        return idle;
    const double usedCores = double(m_previousQuotaUse->first - previous->first) /
                             double(m_previousQuotaUse->second - previous->second);
    // Example: the group used 300000 µs of CPU over 200000 µs of uptime, 1.5 cores; with a quota
    // of 2, 0.5 is left, and the result is the smaller of that and the idle cores, never below 0.
    return std::clamp(std::min(*idle, *m_limits.cpuQuota - usedCores), 0.0, *idle);
}

std::optional<quint64> CpuWaitMicrosecondsIn(const QByteArray &pressure)
{
    // Reads the "some" line of the pressure file, whose total= field counts the microseconds in
    // which ready tasks waited for a CPU, from boot on.
    for (const QByteArray &line : pressure.split('\n')) {
        if (!line.startsWith("some "))
            continue;
        for (const QByteArray &field : line.simplified().split(' ')) {
            if (!field.startsWith("total="))
                continue;
            bool ok = false;
            const quint64 total = field.mid(6).toULongLong(&ok);
            if (ok)
                return total;
        }
    }
    return std::nullopt;
}

std::optional<double> CpuPressureBetween(quint64 before, quint64 after, qint64 elapsedMicroseconds)
{
    if (elapsedMicroseconds <= 0 || after < before)
        return std::nullopt;
    // Example: 40000 µs of waiting over 100000 µs elapsed is 0.4, which is not below
    // CpuPressureForAnother, so cpuAdmits would not start another converter on it.
    return std::clamp(double(after - before) / double(elapsedMicroseconds), 0.0, 1.0);
}

std::optional<double> ProcMachineReadings::cpuPressure()
{
    const std::optional<quint64> now =
        CpuWaitMicrosecondsIn(ReadKernelFile(m_root + QStringLiteral("/proc/pressure/cpu")));
    // A monotonic clock keeps changes to the wall clock out of the elapsed time.
    timespec clock = {};
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    const qint64 at = qint64(clock.tv_sec) * 1000000 + clock.tv_nsec / 1000;
    const std::optional<quint64> before = m_previousWait;
    const qint64 beforeAt = m_previousWaitAt;
    // Stored even when the file could not be read, so the next call also gives nothing rather than
    // measuring across the gap.
    m_previousWait = now;
    m_previousWaitAt = at;
    if (!now || !before)
        return std::nullopt;
    return CpuPressureBetween(*before, *now, at - beforeAt);
}
