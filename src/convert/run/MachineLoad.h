#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QtGlobal>

#include <optional>

// The kernel's CPU time counters of the whole machine (the "cpu" line of /proc/stat), in ticks.
struct CpuTimes {
    quint64 idle = 0; // idle and waiting for input or output
    quint64 total = 0;
};

// MemAvailable of /proc/meminfo's text, in bytes; 0 when it is missing.
qint64 MemAvailableIn(const QByteArray &meminfo);
// MemTotal likewise.
qint64 MemTotalIn(const QByteArray &meminfo);
// The first line of /proc/stat's text; nothing when it is not there. Time spent on niced
// processes (our converters among them) counts as busy.
std::optional<CpuTimes> CpuTimesIn(const QByteArray &stat);
// How many cores' worth of CPU stood idle between two readings of a machine with `cores` cores;
// nothing when no time passed between them or the counters went back.
std::optional<double> IdleCoresBetween(const CpuTimes &before, const CpuTimes &after, int cores);

// The limits the kernel's control groups set on this process, as a container, a Slurm job or a
// systemd unit with a memory or CPU limit does: the tightest of its own group and every group
// above it.
struct ContainerLimits {
    // cgroup v2 memory.max or memory.high, whichever is lower; v1 memory.limit_in_bytes.
    std::optional<qint64> memoryLimit;
    // What the group with that limit uses now, less the file pages it can drop at once (its
    // inactive file cache).
    qint64 memoryUsed = 0;
    // The CPU time the group may take, in cores' worth: cgroup v2 cpu.max, v1 cpu.cfs_quota_us
    // over cpu.cfs_period_us.
    std::optional<double> cpuQuota;
    // The CPUs the process may run on (its affinity), and those the machine has on line.
    int cpusAllowed = 0;
    int cpusOnline = 0;
    // Where the group with the quota counts the CPU time it used: cgroup v2 cpu.stat, v1
    // cpuacct.usage.
    QString cpuUsageFile;

    // The room left under the memory limit; nothing without one.
    std::optional<qint64> memoryRoom() const;
    // The cores the process can use: the CPUs it may run on, no more than its quota rounded up.
    int usableCores() const;
};

// The limits as the files below `root` ("/" for this machine) tell them: proc/self/cgroup,
// proc/self/status, proc/stat and the groups under sys/fs/cgroup.
ContainerLimits ContainerLimitsBelow(const QString &root);
// The cores the process may use, as ContainerLimitsBelow(root).usableCores() counts them, from the
// CPU limits alone: no memory file of the groups is read.
int UsableCoresBelow(const QString &root = QStringLiteral("/"));

// What the engine reads about the machine while it decides how many converters to run. The engine
// reads through this so that tests can give it a machine of their own.
class MachineReadings
{
public:
    virtual ~MachineReadings() = default;
    virtual int cores() const = 0;
    // The memory the machine can give without swapping, in bytes; 0 when unknown.
    virtual qint64 availableMemory() = 0;
    // The memory left under the limit of the process's control group, in bytes; nothing when the
    // group has no limit.
    virtual std::optional<qint64> memoryLimitRoom() { return std::nullopt; }
    // That limit, in bytes.
    virtual std::optional<qint64> memoryLimit() const { return std::nullopt; }
    // The cores' worth of CPU idle since the previous call; nothing on the first call or when
    // the counters cannot be read.
    virtual std::optional<double> idleCores() = 0;
    // The share of the time since the previous call (0 to 1) in which some task that was ready to
    // run waited for a CPU; nothing on the first call or where the kernel does not tell it.
    virtual std::optional<double> cpuPressure() { return std::nullopt; }
};

// The "total" of the "some" line of /proc/pressure/cpu's text: microseconds in which some task
// waited for a CPU; nothing when it is missing.
std::optional<quint64> CpuWaitMicrosecondsIn(const QByteArray &pressure);
// The share of `elapsedMicroseconds` in which some task waited, between two such totals; nothing
// when no time passed or the total went back.
std::optional<double> CpuPressureBetween(quint64 before, quint64 after, qint64 elapsedMicroseconds);

// This machine, from /proc and /sys/fs/cgroup below `root`, within the limits of the process's
// control group: the cores it may use, the memory left under the group's limit, and the idle CPU
// of the CPUs it may run on, no more than its CPU quota leaves.
class ProcMachineReadings : public MachineReadings
{
public:
    explicit ProcMachineReadings(const QString &root = QStringLiteral("/"));
    int cores() const override;
    qint64 availableMemory() override;
    std::optional<qint64> memoryLimitRoom() override;
    std::optional<qint64> memoryLimit() const override { return m_limits.memoryLimit; }
    std::optional<double> idleCores() override;
    std::optional<double> cpuPressure() override;
    const ContainerLimits &limits() const { return m_limits; }

private:
    QString m_root;
    ContainerLimits m_limits;
    std::optional<CpuTimes> m_previous;
    // The group's CPU time used and the machine's uptime, both in microseconds, at the previous
    // reading of a run with a CPU quota.
    std::optional<QPair<quint64, quint64>> m_previousQuotaUse;
    std::optional<quint64> m_previousWait;
    qint64 m_previousWaitAt = 0;
};
