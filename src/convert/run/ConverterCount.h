#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <optional>

class MachineReadings;

// What the engine knows of a book before converting it, read cheaply.
struct BookFacts {
    qint64 fileBytes = 0;
    // The text's length from the header of an AZW, AZW3 or MOBI file; nothing for other files.
    std::optional<qint64> textBytes;
};
BookFacts ReadBookFacts(const QString &path);

// The memory a converter takes from the machine at its peak, with all its helpers, for a book.
qint64 ConverterMemoryFor(const BookFacts &book);

// Memory left to the desktop, whatever the converters would like.
constexpr qint64 DesktopReserve = 1024ll * 1024 * 1024;
// Converters at most per core with the automatic count, when each book runs a converter process
// of its own.
constexpr int MostConvertersPerCore = 8;
// The same for converters that stay loaded. Each renders a book's files several at a time (see
// RenderWidth.h), so a few fill the waits that took up to eight a core before, and more only
// crowd each other. On 2 cores, 4 at once was the fastest for every batch of the benchmark: 16
// small books took 11.8 s at 2, 10.2 s at 4 and 13.1 s at 8, their CPU growing from 4.3 s to
// 9.6 s and 17.9 s (3.0 s one at a time); 8 books of 24 chapters took 26.8, 20.9 and 24.1 s.
constexpr int MostStayingConvertersPerCore = 2;
inline int MostConvertersPerCoreFor(bool convertersStay)
{
    return convertersStay ? MostStayingConvertersPerCore : MostConvertersPerCore;
}
// With the automatic count, converters start at least this far apart. Apart enough that they do
// not compute and wait in step, yet short beside a small book's two seconds: at 500 ms a batch
// of small books never had more than about six running (a start every half second against books
// ending every few), and finished 1.5 times later than all sixteen at once.
constexpr std::chrono::milliseconds ConverterStagger{100};
// Idle CPU, in cores' worth, that lets the automatic count start another converter.
constexpr double IdleCoresForAnother = 0.5;
// Without that idle CPU, another converter still starts while tasks ready to run waited for a CPU
// less than this share of the time (the kernel's CPU pressure): the CPU is busy, but whoever
// computes has a core of its own. Our converters run niced and spend most of their time waiting
// for their browser engine, so another program computing at normal priority leaves them room.
// The kernel counts the waits of our own converters too, so converters crowding the cores hold
// the count back as idle time did.
constexpr double CpuPressureForAnother = 0.4;

// Within the memory limit of a control group (a container, a Slurm job, a systemd unit) a tenth
// of the limit, no more than DesktopReserve, is kept free: the limit is the converters' to share
// with the program itself and whatever else runs in the group.
qint64 LimitReserveFor(qint64 memoryLimit);

// What the automatic count goes by, read when a run starts.
struct MachineResources {
    int cores = 1;              // those the process may use (affinity, CPU quota)
    qint64 availableMemory = 0; // bytes; 0 when unknown
    // The room left under the memory limit of the process's control group, and that limit;
    // nothing without one.
    std::optional<qint64> limitRoom = std::nullopt;
    qint64 memoryLimit = 0;
};
MachineResources ResourcesOf(MachineReadings &machine);
MachineResources CurrentMachineResources();

// Whether one more converter may start. A set count (above 0) is an exact limit and nothing else
// counts. The automatic count (0) starts the first converter always, as a run one book at a time
// would; each further one only while
//  - the estimates of the converters running plus that of the next book fit the budget: the
//    memory available when the run started less the desktop's reserve, and no more than the room
//    under the control group's memory limit less the limit's reserve;
//  - the memory available now, less the next book's estimate, stays above the reserve (another
//    program may have taken memory meanwhile), and so does the room under the limit now;
//  - the CPU stood idle for at least IdleCoresForAnother over the last moments: the converter
//    waits on its browser engine far more than it computes, so the machine's own counters say
//    better than any fixed number per core whether another one would find CPU to use; or, on
//    a CPU kept busy by other programs, ready tasks waited for a CPU less than
//    CpuPressureForAnother of the time;
//  - fewer than `perCore` converters a core run (MostConvertersPerCoreFor()).
class ConverterAdmission
{
public:
    ConverterAdmission() = default;
    ConverterAdmission(int setCount, const MachineResources &atStart,
                       int perCore = MostConvertersPerCore);

    bool automatic() const { return m_setCount == 0; }
    int mostAtOnce() const;
    // Converters that were to stay loaded fell back to a process a book, which wants more.
    void allowPerCore(int perCore) { m_perCore = std::max(1, perCore); }
    // The memory the converters' estimates may add up to; nothing when the memory is unknown.
    std::optional<qint64> budget() const;

    bool memoryAdmits(int running, qint64 runningBytes, qint64 nextBytes, qint64 availableNow,
                      std::optional<qint64> limitRoomNow = std::nullopt) const;
    bool cpuAdmits(int running, std::optional<double> idleCores,
                   std::optional<double> cpuPressure = std::nullopt) const;

private:
    int m_setCount = 1;
    MachineResources m_atStart;
    int m_perCore = MostConvertersPerCore;
};

// How many of the books, started in this order (`estimates` are their ConverterMemoryFor()),
// run together with the CPU idle, before one has ended and with every converter at its peak.
// The count the automatic choice can reach on a machine; at least one.
int ConvertersThatFit(const ConverterAdmission &admission, const QList<qint64> &estimates);

// The number of converters a run plans with, for its time estimate: the set count, or what the
// automatic count can reach with the books' estimates in the order they start; never more than
// there are books, never fewer than one.
int ConversionsAtOnceFor(int setCount, const QList<qint64> &estimates,
                         const MachineResources &machine, int perCore = MostConvertersPerCore);
// The same for the books at these paths.
int ConversionsAtOnceFor(int setCount, const QStringList &books, const MachineResources &machine,
                         int perCore = MostConvertersPerCore);

// What the automatic count reaches on the machine with books of a common size (a novel: 500 KB of
// text in a file of 1 MB), as the settings tell it.
int TypicalAutomaticCount(const MachineResources &machine, int perCore = MostConvertersPerCore);

// The order in which a run starts its books, by index. One at a time (`setCount` 1) keeps the
// list's order; with more, the books with the most expected work (`work`, as BookWorkSize())
// start first, so that a long book does not end up converting alone at the end of the run;
// books of equal work keep the list's order.
QList<int> StartOrder(const QList<qint64> &work, int setCount);
