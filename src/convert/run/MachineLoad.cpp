#include "convert/run/MachineLoad.h"

#include <QFile>
#include <QList>
#include <QThread>

#include <algorithm>

namespace
{

// Files under /proc report no size, so they are read whole rather than until a size.
QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    const QByteArray line = stat.left(stat.indexOf('\n'));
    const QList<QByteArray> fields = line.simplified().split(' ');
    // user nice system idle iowait irq softirq steal; guest time is already in user and nice.
    if (fields.size() < 5 || fields[0] != "cpu")
        return std::nullopt;
    CpuTimes times;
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
    if (after.total <= before.total || after.idle < before.idle)
        return std::nullopt;
    const double idle = double(after.idle - before.idle) / double(after.total - before.total);
    return std::clamp(idle, 0.0, 1.0) * std::max(1, cores);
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
    m_previous = now;
    if (!now || !before)
        return std::nullopt;
    return IdleCoresBetween(*before, *now, cores());
}
