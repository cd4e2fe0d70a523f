/*
 * Reads machine load from /proc text: available and total memory from meminfo, CPU tick counters
 * from stat, and CPU-wait totals from pressure/cpu. The parsing functions take raw text, and the
 * Between functions turn two successive readings into a rate. ProcMachineReadings keeps the
 * previous reading of each counter, so idleCores and cpuPressure return nothing on their first
 * call and afterwards give a value over the interval since the last call.
 */
#include "convert/MachineLoad.h"

#include <QFile>
#include <QList>
#include <QThread>

#include <algorithm>
#include <ctime>

namespace
{

// Files under /proc report no size, so they are read whole rather than until a size.
QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    // A file that cannot be opened yields empty text, which the parsers read as missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

qint64 meminfoBytes(const QByteArray &meminfo, const QByteArray &key)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        // For "MemAvailable:   8000 kB" the rest trims to "8000 kB", whose first word gives 8000 *
        // 1024 = 8192000 bytes.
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
    const QByteArray line = stat.left(stat.indexOf('\n'));
    const QList<QByteArray> fields = line.simplified().split(' ');
    // user nice system idle iowait irq softirq steal; guest time is already in user and nice.
    if (fields.size() < 5 || fields[0] != "cpu")
        return std::nullopt;
    CpuTimes times;
    // Only fields 1 to 8 are summed, so counters after steal are left out; fields 4 and 5 are idle
    // and iowait.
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
    // For example, idle rising by 300 of 1000 total ticks on 4 cores gives 0.3 * 4 = 1.2 idle
    // cores; a core count below 1 counts as 1.
    if (after.total <= before.total || after.idle < before.idle)
        return std::nullopt;
    const double idle = double(after.idle - before.idle) / double(after.total - before.total);
    return std::clamp(idle, 0.0, 1.0) * std::max(1, cores);
}

std::optional<quint64> CpuWaitMicrosecondsIn(const QByteArray &pressure)
{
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
    // For example, 250000 microseconds waited over 1000000 elapsed gives 0.25.
    return std::clamp(double(after - before) / double(elapsedMicroseconds), 0.0, 1.0);
}

int ProcMachineReadings::cores() const
{
    return std::max(1, QThread::idealThreadCount());
}

qint64 ProcMachineReadings::availableMemory()
{
    return MemAvailableIn(readProcFile("/proc/meminfo"));
}

std::optional<double> ProcMachineReadings::idleCores()
{
    const std::optional<CpuTimes> now = CpuTimesIn(readProcFile("/proc/stat"));
    const std::optional<CpuTimes> before = m_previous;
    // The new reading is stored even when unreadable, so one failed read makes the next call
    // return nothing too.
    m_previous = now;
    if (!now || !before)
        return std::nullopt;
    return IdleCoresBetween(*before, *now, cores());
}

std::optional<double> ProcMachineReadings::cpuPressure()
{
    const std::optional<quint64> now = CpuWaitMicrosecondsIn(readProcFile("/proc/pressure/cpu"));
    timespec clock = {};
    ::clock_gettime(CLOCK_MONOTONIC, &clock);
    const qint64 at = qint64(clock.tv_sec) * 1000000 + clock.tv_nsec / 1000;
    const std::optional<quint64> before = m_previousWait;
    const qint64 beforeAt = m_previousWaitAt;
    m_previousWait = now;
    m_previousWaitAt = at;
    if (!now || !before)
        return std::nullopt;
    return CpuPressureBetween(*before, *now, at - beforeAt);
}
