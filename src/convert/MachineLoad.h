#pragma once

#include <QByteArray>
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

// What the engine reads about the machine while it decides how many converters to run. The engine
// reads through this so that tests can give it a machine of their own.
class MachineReadings
{
public:
    virtual ~MachineReadings() = default;
    virtual int cores() const = 0;
    // The memory the machine can give without swapping, in bytes; 0 when unknown.
    virtual qint64 availableMemory() = 0;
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

// This machine, from /proc.
class ProcMachineReadings : public MachineReadings
{
public:
    int cores() const override;
    qint64 availableMemory() override;
    std::optional<double> idleCores() override;
    std::optional<double> cpuPressure() override;

private:
    std::optional<CpuTimes> m_previous;
    std::optional<quint64> m_previousWait;
    qint64 m_previousWaitAt = 0;
};
