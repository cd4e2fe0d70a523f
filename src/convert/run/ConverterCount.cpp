#include "convert/run/ConverterCount.h"

#include "convert/ebook/BookText.h"
#include "convert/run/MachineLoad.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

namespace
{

constexpr qint64 MB = 1024 * 1024;

// The converter's peak memory, measured on calibre 6.13 (a 2-core machine with 24 GB) for books it
// made from HTML. The memory a converter takes from the machine is MemAvailable before less its
// lowest during the conversion, alone on a quiet machine (load about 2): a small book (5 KB of
// text, 12 KB file) 189 and 191 MB; 20 chapters (73 KB of text) 188 MB; 170 pages in 60
// chapters (217 KB) 221 MB. Sixteen small books at once took 2.4 GB, 150 MB each. Under other
// work (load 8 to 12, compilers coming and going) MemAvailable moved by up to 2 GB during a run,
// so the growth with the book was taken from the proportional memory (anonymous and shared,
// Pss_Anon + Pss_Shmem) of the converter and all its helpers at its peak, which other processes
// do not disturb: the small book 95 to 98 MB, 20 chapters 132 to 148, 60 chapters 154, 850 pages
// in 300 chapters (1.09 MB of text) 181, and 20 chapters with twenty 600 x 400 pictures (a 14 MB
// file) 200. MemAvailable fell by 60 to 95 MB more than that, for the kernel's share of the
// converter's browser processes. The converter renders one chapter at a time, so its memory
// grows little with the text and more with pictures, which it decodes.
// The estimate stays above every one of these: 230 MB, 100 MB per megabyte of text and 12 per
// megabyte of the rest of the file (pictures, fonts).
constexpr qint64 ConverterBaseMemory = 230 * MB;
constexpr double MemoryPerTextByte = 100;
constexpr double MemoryPerOtherByte = 12;

} // namespace

BookFacts ReadBookFacts(const QString &path)
{
    return BookFacts{QFileInfo(path).size(), BookTextLength(path)};
}

qint64 ConverterMemoryFor(const BookFacts &book)
{
    const qint64 file = std::max<qint64>(0, book.fileBytes);
    // The file holds the text compressed to about half, and pictures; what is not text is taken
    // for pictures. A file that is no book of ours is taken for text, as the converter reads it.
    const qint64 text = book.textBytes ? std::max<qint64>(0, *book.textBytes) : file;
    const qint64 other = book.textBytes ? std::max<qint64>(0, file - text / 2) : 0;
    return ConverterBaseMemory + qint64(MemoryPerTextByte * double(text)) +
           qint64(MemoryPerOtherByte * double(other));
}

qint64 LimitReserveFor(qint64 memoryLimit)
{
    return std::min(DesktopReserve, std::max<qint64>(0, memoryLimit) / 10);
}

MachineResources ResourcesOf(MachineReadings &machine)
{
    MachineResources resources{std::max(1, machine.cores()), machine.availableMemory()};
    resources.limitRoom = machine.memoryLimitRoom();
    resources.memoryLimit = machine.memoryLimit().value_or(0);
    return resources;
}

MachineResources CurrentMachineResources()
{
    ProcMachineReadings machine;
    return ResourcesOf(machine);
}

ConverterAdmission::ConverterAdmission(int setCount, const MachineResources &atStart, int perCore)
    : m_setCount(std::max(0, setCount)), m_atStart(atStart), m_perCore(std::max(1, perCore))
{
    m_atStart.cores = std::max(1, m_atStart.cores);
}

int ConverterAdmission::mostAtOnce() const
{
    return automatic() ? m_atStart.cores * m_perCore : m_setCount;
}

std::optional<qint64> ConverterAdmission::budget() const
{
    std::optional<qint64> budget;
    if (m_atStart.availableMemory > 0)
        budget = std::max<qint64>(0, m_atStart.availableMemory - DesktopReserve);
    if (m_atStart.limitRoom) {
        const qint64 withinLimit =
            std::max<qint64>(0, *m_atStart.limitRoom - LimitReserveFor(m_atStart.memoryLimit));
        budget = std::min(budget.value_or(withinLimit), withinLimit);
    }
    return budget;
}

bool ConverterAdmission::memoryAdmits(int running, qint64 runningBytes, qint64 nextBytes,
                                      qint64 availableNow, std::optional<qint64> limitRoomNow) const
{
    if (!automatic() || running == 0)
        return true;
    if (const auto limit = budget(); limit && runningBytes + nextBytes > *limit)
        return false;
    if (limitRoomNow && *limitRoomNow - nextBytes < LimitReserveFor(m_atStart.memoryLimit))
        return false;
    return availableNow <= 0 || availableNow - nextBytes >= DesktopReserve;
}

bool ConverterAdmission::cpuAdmits(int running, std::optional<double> idleCores,
                                   std::optional<double> cpuPressure) const
{
    if (running >= mostAtOnce())
        return false;
    if (!automatic() || running == 0)
        return true;
    if (idleCores && *idleCores >= IdleCoresForAnother)
        return true;
    return idleCores && cpuPressure && *cpuPressure < CpuPressureForAnother;
}

int ConvertersThatFit(const ConverterAdmission &admission, const QList<qint64> &estimates)
{
    const std::optional<qint64> budget = admission.budget();
    int running = 0;
    qint64 runningBytes = 0;
    for (const qint64 next : estimates) {
        // Every converter running at its peak has taken its estimate from the machine.
        const qint64 availableNow = budget ? *budget + DesktopReserve - runningBytes : 0;
        if (!admission.memoryAdmits(running, runningBytes, next, availableNow, std::nullopt) ||
            !admission.cpuAdmits(running, double(IdleCoresForAnother)))
            break;
        ++running;
        runningBytes += next;
    }
    return std::max(1, running);
}

int ConversionsAtOnceFor(int setCount, const QList<qint64> &estimates,
                         const MachineResources &machine, int perCore)
{
    const int books = std::max(1, int(estimates.size()));
    if (setCount > 0)
        return std::min(setCount, books);
    return std::clamp(ConvertersThatFit(ConverterAdmission(0, machine, perCore), estimates), 1,
                      books);
}

int ConversionsAtOnceFor(int setCount, const QStringList &books, const MachineResources &machine,
                         int perCore)
{
    if (setCount > 0)
        return ConversionsAtOnceFor(setCount, QList<qint64>(books.size()), machine);
    QList<qint64> work;
    QList<qint64> estimates;
    for (const QString &book : books) {
        const BookFacts facts = ReadBookFacts(book);
        work.append(facts.textBytes.value_or(facts.fileBytes));
        estimates.append(ConverterMemoryFor(facts));
    }
    QList<qint64> inOrder;
    for (const int index : StartOrder(work, setCount))
        inOrder.append(estimates[index]);
    return ConversionsAtOnceFor(setCount, inOrder, machine, perCore);
}

QList<int> StartOrder(const QList<qint64> &work, int setCount)
{
    QList<int> order(work.size());
    std::iota(order.begin(), order.end(), 0);
    if (setCount != 1)
        std::stable_sort(order.begin(), order.end(),
                         [&work](int a, int b) { return work[a] > work[b]; });
    return order;
}

int TypicalAutomaticCount(const MachineResources &machine, int perCore)
{
    const BookFacts novel{1000 * 1000, 500 * 1000};
    const ConverterAdmission admission(0, machine, perCore);
    return ConvertersThatFit(admission,
                             QList<qint64>(admission.mostAtOnce(), ConverterMemoryFor(novel)));
}
