/*
 * Checks how many book converters a run starts at once, and in what order. A memory estimate is
 * taken for each book, and a ConverterAdmission is built from a set count (0 for automatic) and
 * the machine's cores and memory. ConvertersThatFit and ConversionsAtOnceFor then let books in one
 * by one through its memory and CPU checks. ProcMachineReadings and the parsers below it turn
 * /proc and cgroup text into those resources. The tests point it at fake trees written under a
 * temporary folder, so that container limits, quotas and affinity can be set up without the real
 * machine.
 */
#include "convert/run/ConverterCount.h"
#include "convert/run/MachineLoad.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <numeric>

// Registers BookFacts so that it can serve as a QTest data column in addColumn and QFETCH.
Q_DECLARE_METATYPE(BookFacts)

// How many converters the automatic count runs: each book's memory estimate, the admission rule
// on given machines, the machine's readings, and the order books start in.
class TestConverterCount : public QObject
{
    Q_OBJECT
private slots:
    void memoryEstimate_data();
    void memoryEstimate();
    void admission_data();
    void admission();
    void aFullMachineStartsNothingMore();
    void stayingConvertersAreFewer();
    void aSetCountIsExact();
    void aBusyCpu_data();
    void aBusyCpu();
    void pressureReadings_data();
    void pressureReadings();
    void readings_data();
    void readings();
    void memoryIsRead();
    void thisMachineIsRead();
    void containerLimits_data();
    void containerLimits();
    void aContainerIdlesNoMoreThanItsQuota();
    void startOrder_data();
    void startOrder();
    void typicalAutomaticCount_data();
    void typicalAutomaticCount();
};

namespace
{

// Binary units, so 4 * GB is 4 * 1024^3 bytes, matching the kB-times-1024 reading of
// /proc/meminfo.
constexpr qint64 MB = 1024ll * 1024;
constexpr qint64 GB = 1024 * MB;

// Books as the converter's tests and the calibration made them: a page holds about 2.4 KB of
// text, a file holds its text compressed to about half.
BookFacts smallBook()
{
    // The first field is the file's size and the second its text, as pagesOfText and
    // manual900Pages show.
    return BookFacts{12 * 1024, 5 * 1024};
}
BookFacts pagesOfText(int pages)
{
    // The 64-bit literal keeps the multiplication out of int range. For example, 900 pages give
    // 2,160,000 text bytes and a 1,080,000-byte file.
    const qint64 text = pages * 2400ll;
    return BookFacts{text / 2, text};
}
BookFacts manual900Pages()
{
    BookFacts book = pagesOfText(900);
    // Only the file grows: pictures add bytes to the file but none to the text.
    book.fileBytes += 30 * MB; // many pictures
    return book;
}

// Keeps the books' order, which is the queue ConvertersThatFit walks from the front.
QList<qint64> estimates(const QList<BookFacts> &books)
{
    QList<qint64> result;
    for (const BookFacts &book : books)
        result.append(ConverterMemoryFor(book));
    return result;
}

// A list of `count` copies of the same book.
QList<BookFacts> repeated(const BookFacts &book, int count)
{
    return QList<BookFacts>(count, book);
}

} // namespace

void TestConverterCount::memoryEstimate_data()
{
    QTest::addColumn<BookFacts>("book");
    QTest::addColumn<int>("leastMB");
    QTest::addColumn<int>("mostMB");
    // The books the converter was measured on (see ConverterCount.cpp): never below the memory
    // it took from the machine, and not so far above that the estimate wastes the machine.
    QTest::newRow("small book: 190 MB") << smallBook() << 190 << 400;
    // Each row's lower bound is the memory measured for that book, and its upper bound is the most
    // waste allowed.
    QTest::newRow("20 chapters: 188 MB") << BookFacts{35819, 72601} << 188 << 400;
    QTest::newRow("170 pages: 221 MB") << BookFacts{84691, 217294} << 221 << 450;
    QTest::newRow("850 pages: about 270 MB") << BookFacts{382806, 1094732} << 270 << 700;
    QTest::newRow("20 pictures: about 290 MB") << BookFacts{14450658, 74908} << 290 << 900;
    QTest::newRow("900-page manual with pictures") << manual900Pages() << 500 << 2000;
    // With no text size known, the estimate is made from the file's size as if it were all text.
    QTest::newRow("not a book: its size as text")
        << BookFacts{2000000, std::nullopt} << 230 << 1000;
    // Even an empty file needs the base memory of a converter, at least 190 MB.
    QTest::newRow("empty file") << BookFacts{0, std::nullopt} << 190 << 300;
}

void TestConverterCount::memoryEstimate()
{
    QFETCH(BookFacts, book);
    QFETCH(int, leastMB);
    QFETCH(int, mostMB);
    // Asserts the estimate falls between the row's bounds, and prints the estimate in MB when it
    // does not.
    const qint64 estimate = ConverterMemoryFor(book);
    QVERIFY2(estimate >= leastMB * MB && estimate <= mostMB * MB,
             qPrintable(QString::number(estimate / MB)));
    // More text or more pictures never need less.
    BookFacts more = book;
    more.fileBytes += 10 * MB;
    // Text is only added when its size is known, so rows with no text size test the file-size path
    // alone.
    if (more.textBytes)
        *more.textBytes += 100000;
    // Strictly greater: adding work must raise the estimate, not just leave it the same.
    QVERIFY(ConverterMemoryFor(more) > estimate);
}

void TestConverterCount::admission_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QList<BookFacts>>("books");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // Sixteen small books, enough to reach the per-core cap on two cores.
    const QList<BookFacts> small = repeated(smallBook(), 16);
    QTest::newRow("4-core laptop, 4 GB available") << 4 << 4 * GB << small << 8 << 16;
    // One gigabyte is under the desktop reserve, yet one converter still starts.
    QTest::newRow("1 GB available") << 4 << 1 * GB << small << 1 << 1;
    QTest::newRow("little more than the reserve") << 8 << 1200 * MB << small << 1 << 1;
    // Two cores with 16 converters means 8 a core. Memory is far from binding here, so the cap
    // decides.
    QTest::newRow("2 cores, 24 GB: the cap per core") << 2 << 24 * GB << small << 16 << 16;
    // An available memory of 0 stands for unknown. Admission then applies no memory budget and
    // only the core cap limits the count.
    QTest::newRow("memory unknown: the cap") << 2 << qint64(0) << small << 16 << 16;
    // The large book comes first, so it may start alone even if it would take the whole budget.
    QTest::newRow("900-page manual first, 4 GB")
        << 4 << 4 * GB << QList<BookFacts>{manual900Pages()} + small << 1 << 16;
    QTest::newRow("900-page manuals, 6 GB")
        << 8 << 6 * GB << repeated(manual900Pages(), 8) << 1 << 8;
    // Only three books exist, so the count stops at three however much memory is left.
    QTest::newRow("fewer books than fit") << 4 << 16 * GB << repeated(smallBook(), 3) << 3 << 3;
}

// With the CPU idle, converters start until the next book's estimate would not fit the budget:
// never more than it holds, and never fewer than fit.
void TestConverterCount::admission()
{
    QFETCH(int, cores);
    QFETCH(qint64, available);
    QFETCH(QList<BookFacts>, books);
    QFETCH(int, least);
    QFETCH(int, most);
    // The first argument 0 asks for the automatic count. A nonzero value is a set count, as in
    // aSetCountIsExact.
    const ConverterAdmission admission(0, MachineResources{cores, available});
    const QList<qint64> need = estimates(books);
    const int count = ConvertersThatFit(admission, need);
    QVERIFY2(count >= least && count <= most, qPrintable(QString::number(count)));
    // ConversionsAtOnceFor gives the same count, but never more than there are books to convert.
    QCOMPARE(ConversionsAtOnceFor(0, need, MachineResources{cores, available}),
             std::min<int>(count, books.size()));
    // With unknown memory there is no budget to compare against.
    if (available == 0)
        return;
    // The budget is what is available minus the desktop's reserve. The admission clamps it at zero
    // when the reserve is larger.
    const qint64 budget = available - DesktopReserve;
    QCOMPARE(*admission.budget(), std::max<qint64>(0, budget));
    const qint64 taken = std::accumulate(need.begin(), need.begin() + count, qint64(0));
    // Only checked for more than one converter, because the first starts even when its estimate
    // alone exceeds the budget.
    if (count > 1)
        QVERIFY2(taken <= budget, qPrintable(QString::number(taken / MB)));
    // If the count stopped short of both the cap and the book list, it must have been the next
    // book that did not fit. This proves no converter was held back needlessly. The check `count <
    // books.size()` keeps need[count] in range.
    if (count < std::min<int>(books.size(), cores * MostConvertersPerCore))
        QVERIFY(taken + need[count] > budget);
}

// Another program took the memory while the run went on: however much the budget holds, nothing
// more starts, though the first converter always does.
void TestConverterCount::aFullMachineStartsNothingMore()
{
    // The fourth argument is the memory available now, which already excludes what running
    // converters took.
    const ConverterAdmission admission(0, MachineResources{4, 16 * GB});
    const qint64 next = ConverterMemoryFor(smallBook());
    QVERIFY(admission.memoryAdmits(3, 3 * next, next, 8 * GB));
    // The boundary: exactly the reserve plus the next estimate admits, and one byte less refuses.
    QVERIFY(admission.memoryAdmits(3, 3 * next, next, DesktopReserve + next));
    QVERIFY(!admission.memoryAdmits(3, 3 * next, next, DesktopReserve + next - 1));
    QVERIFY(!admission.memoryAdmits(1, next, next, DesktopReserve / 2));
    // With nothing running, the first converter is admitted even when memory is below the reserve.
    QVERIFY(admission.memoryAdmits(0, 0, next, DesktopReserve / 2));
    // The CPU: busy, idle, unknown.
    QVERIFY(!admission.cpuAdmits(3, 0.2));
    QVERIFY(admission.cpuAdmits(3, 1.5));
    // An unknown idle reading refuses once any converter runs, but never blocks the first.
    QVERIFY(!admission.cpuAdmits(3, std::nullopt));
    QVERIFY(admission.cpuAdmits(0, std::nullopt));
    // At the core cap, even four idle cores admit nothing more.
    QVERIFY(!admission.cpuAdmits(4 * MostConvertersPerCore, 4.0));
}

// Converters that stay loaded each render several files of a book at once, so fewer of them run;
// should they fall back to a process a book, the usual number may run again.
void TestConverterCount::stayingConvertersAreFewer()
{
    // The third argument sets the per-core cap. MostConvertersPerCoreFor(true) gives the smaller
    // cap for converters that stay loaded.
    ConverterAdmission admission(0, MachineResources{4, 64 * GB}, MostConvertersPerCoreFor(true));
    const int staying = 4 * MostStayingConvertersPerCore;
    QCOMPARE(admission.mostAtOnce(), staying);
    QVERIFY(admission.cpuAdmits(staying - 1, 4.0));
    QVERIFY(!admission.cpuAdmits(staying, 4.0));
    // On 64 GB, memory never binds for small books, so the staying cap alone gives the count.
    QCOMPARE(ConvertersThatFit(admission, estimates(repeated(smallBook(), 64))), staying);
    // The cap can change on a live admission. A converter already over the staying cap is admitted
    // again once the usual cap applies.
    admission.allowPerCore(MostConvertersPerCoreFor(false));
    QCOMPARE(admission.mostAtOnce(), 4 * MostConvertersPerCore);
    QVERIFY(admission.cpuAdmits(staying, 4.0));
}

// A set count is the number that runs, whatever the machine's memory and CPU.
void TestConverterCount::aSetCountIsExact()
{
    // One core and 512 MB would give an automatic count of one, but the set count of 3 overrides
    // both.
    const ConverterAdmission admission(3, MachineResources{1, 512 * MB});
    QCOMPARE(admission.mostAtOnce(), 3);
    // Memory is ignored for a set count: 10 GB committed against 1 byte available still admits.
    QVERIFY(admission.memoryAdmits(2, 10 * GB, 10 * GB, 1));
    QVERIFY(admission.cpuAdmits(2, 0.0));
    // The set count is still the ceiling: with three running, a fourth is refused even with idle
    // CPU.
    QVERIFY(!admission.cpuAdmits(3, 2.0));
    QCOMPARE(ConvertersThatFit(admission, estimates(repeated(manual900Pages(), 8))), 3);
    // Two books under a set count of three give two conversions at once.
    QCOMPARE(ConversionsAtOnceFor(3, QList<qint64>(2, GB), MachineResources{1, 512 * MB}), 2);
    // With no books at all the result is still one, never zero.
    QCOMPARE(ConversionsAtOnceFor(0, QList<qint64>(), MachineResources{4, 8 * GB}), 1);
}

// Whether another converter starts by the CPU alone: idle CPU, else the kernel's CPU pressure.
void TestConverterCount::aBusyCpu_data()
{
    QTest::addColumn<int>("running");
    // Negative values in these two columns are turned into std::nullopt by `known` in aBusyCpu.
    QTest::addColumn<double>("idleCores"); // below 0: unknown
    QTest::addColumn<double>("pressure");  // below 0: unknown
    QTest::addColumn<bool>("admits");
    // A quiet machine, as ever: idle CPU starts another, pressure or not.
    QTest::newRow("idle, no pressure known") << 3 << 1.5 << -1.0 << true;
    QTest::newRow("idle, crowded all the same") << 3 << 1.5 << 0.9 << true;
    QTest::newRow("busy, no pressure known") << 3 << 0.2 << -1.0 << false;
    // Other programs keep the cores busy, but no task waits long: ours mostly wait.
    QTest::newRow("busy, little pressure") << 3 << 0.0 << 0.1 << true;
    // The pressure limit is strict: just under CpuPressureForAnother admits, and reaching it
    // refuses.
    QTest::newRow("busy, just under the limit") << 3 << 0.0 << CpuPressureForAnother - 0.01 << true;
    QTest::newRow("busy, at the limit") << 3 << 0.0 << CpuPressureForAnother << false;
    QTest::newRow("busy and crowded") << 3 << 0.1 << 0.95 << false;
    // Low pressure does not help without an idle reading; the idle reading must be known first.
    QTest::newRow("nothing read yet") << 3 << -1.0 << 0.1 << false;
    QTest::newRow("the first always starts") << 0 << 0.0 << 1.0 << true;
    // At the core cap, nothing is admitted, whatever the readings.
    QTest::newRow("never more than 8 a core") << 4 * MostConvertersPerCore << 4.0 << 0.0 << false;
}

void TestConverterCount::aBusyCpu()
{
    QFETCH(int, running);
    QFETCH(double, idleCores);
    QFETCH(double, pressure);
    QFETCH(bool, admits);
    // Maps the rows' negative marker to an empty optional and passes other values through.
    const auto known = [](double value) {
        return value < 0 ? std::nullopt : std::optional<double>(value);
    };
    const ConverterAdmission automatic(0, MachineResources{4, 16 * GB});
    QCOMPARE(automatic.cpuAdmits(running, known(idleCores), known(pressure)), admits);
    // A set count goes by nothing of this.
    const ConverterAdmission set(running + 1, MachineResources{4, 16 * GB});
    QVERIFY(set.cpuAdmits(running, known(idleCores), known(pressure)));
}

void TestConverterCount::pressureReadings_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<double>("pressure"); // below 0: none
    // Text in the kernel's pressure format. The "some" line's total counts microseconds in which
    // tasks waited for a CPU.
    const QByteArray zero("some avg10=0.00 avg60=0.00 avg300=0.00 total=1000000\n"
                          "full avg10=0.00 avg60=0.00 avg300=0.00 total=0\n");
    // The "some" total grew by 250,000 µs over 1,000,000 µs elapsed, giving 0.25. The "full"
    // line's huge total is ignored.
    QTest::newRow("a quarter of the time")
        << zero
        << QByteArray("some avg10=25.00 avg60=1.00 avg300=0.10 total=1250000\n"
                      "full avg10=0.00 avg60=0.00 avg300=0.00 total=999999999\n")
        << qint64(1000000) << 0.25;
    // A growth of 2,000,000 µs over 1,000,000 µs would give 2.0; the share is capped at 1.0.
    QTest::newRow("all the time") << zero
                                  << QByteArray("some avg10=99.0 avg60=0 avg300=0 total=3000000\n")
                                  << qint64(1000000) << 1.0;
    // No time elapsed gives no reading, rather than a division by zero.
    QTest::newRow("no time passed") << zero << zero << qint64(0) << -1.0;
    // A total that went down between readings gives no share.
    QTest::newRow("the total went back")
        << zero << QByteArray("some avg10=0 avg60=0 avg300=0 total=5\n") << qint64(100) << -1.0;
    // Empty text parses to no total, so no share can be formed.
    QTest::newRow("no pressure file") << QByteArray() << zero << qint64(1000) << -1.0;
}

void TestConverterCount::pressureReadings()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(qint64, elapsed);
    QFETCH(double, pressure);
    const std::optional<quint64> first = CpuWaitMicrosecondsIn(before);
    const std::optional<quint64> second = CpuWaitMicrosecondsIn(after);
    // A share is computed only when both readings parsed.
    const std::optional<double> share =
        first && second ? CpuPressureBetween(*first, *second, elapsed) : std::nullopt;
    if (pressure < 0)
        QVERIFY(!share);
    else
        QCOMPARE(share.value_or(-1), pressure);
}

void TestConverterCount::readings_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<int>("cores");
    QTest::addColumn<double>("idleCores");
    // user nice system idle iowait irq softirq steal guest guest_nice
    QTest::newRow("half idle") << QByteArray("cpu  100 0 100 800 0 0 0 0 0 0\ncpu0 1 2 3\n")
                               << QByteArray("cpu  150 0 150 900 0 0 0 0 0 0\ncpu0 1 2 3\n") << 2
                               << 1.0;
    // Our converters run niced: that time is busy, not idle.
    QTest::newRow("niced work is busy") << QByteArray("cpu  0 0 0 0 0 0 0 0 0 0\n")
                                        << QByteArray("cpu  10 180 10 0 0 0 0 0 0 0\n") << 2 << 0.0;
    // Iowait counts as idle: deltas total 400, of which idle 200 plus iowait 100 make 300, and
    // 300/400 of 4 cores gives 3.0.
    QTest::newRow("waiting for the disk is idle")
        << QByteArray("cpu  0 0 0 0 0 0 0 0 0 0\n")
        << QByteArray("cpu  100 0 0 200 100 0 0 0 0 0\n") << 4 << 3.0;
    // Only eight fields are given and they still parse. Steal 50 against idle 50 gives half of 2
    // cores, so 1.0.
    QTest::newRow("stolen time is busy") << QByteArray("cpu  0 0 0 0 0 0 0 0\n")
                                         << QByteArray("cpu  0 0 0 50 0 0 0 50\n") << 2 << 1.0;
    // Identical readings mean no time passed, so there is no idle figure.
    QTest::newRow("no time passed") << QByteArray("cpu  1 2 3 4 5 6 7 8 0 0\n")
                                    << QByteArray("cpu  1 2 3 4 5 6 7 8 0 0\n") << 2 << -1.0;
    // Without a "cpu" line the parser finds nothing, and readings() expects the -1 marker.
    QTest::newRow("not the cpu line")
        << QByteArray("intr 1 2 3 4 5\n") << QByteArray("intr 2 3 4 5 6\n") << 2 << -1.0;
}

void TestConverterCount::readings()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(int, cores);
    QFETCH(double, idleCores);
    const std::optional<CpuTimes> first = CpuTimesIn(before);
    const std::optional<CpuTimes> second = CpuTimesIn(after);
    // A reading that fails to parse must match a row marked unknown.
    if (!first || !second) {
        QCOMPARE(idleCores, -1.0);
        return;
    }
    // The idle share of the time that passed, times the cores: in "half idle", 100 of 200 ticks
    // idle on 2 cores gives 1.0.
    const std::optional<double> idle = IdleCoresBetween(*first, *second, cores);
    if (idleCores < 0)
        QVERIFY(!idle);
    else
        QCOMPARE(idle.value_or(-1), idleCores);
}

void TestConverterCount::memoryIsRead()
{
    // 4,194,304 kB times 1024 is exactly 4 GB. MemTotal and MemAvailable are read each from their
    // own line.
    const QByteArray meminfo("MemTotal:       24683340 kB\nMemFree:        20000000 kB\n"
                             "MemAvailable:    4194304 kB\nBuffers:            1234 kB\n");
    QCOMPARE(MemAvailableIn(meminfo), 4 * GB);
    QCOMPARE(MemTotalIn(meminfo), 24683340ll * 1024);
    // Without a MemAvailable line the result is 0, the marker for unknown memory.
    QCOMPARE(MemAvailableIn("MemTotal: 1 kB\n"), qint64(0));
}

void TestConverterCount::thisMachineIsRead()
{
    // Reads the real machine, so it runs only where /proc exists.
    if (!QFile::exists(QStringLiteral("/proc/stat")))
        QSKIP("no /proc here");
    ProcMachineReadings machine;
    QVERIFY(machine.cores() >= 1);
    QVERIFY2(machine.availableMemory() > 64 * MB,
             qPrintable(QString::number(machine.availableMemory())));
    // The first idle reading has no earlier sample to compare against, so it is empty. The second,
    // 200 ms later, has one.
    QVERIFY(!machine.idleCores());
    QTest::qWait(200);
    const std::optional<double> idle = machine.idleCores();
    QVERIFY(idle);
    QVERIFY2(*idle >= 0 && *idle <= machine.cores(), qPrintable(QString::number(*idle)));
    // With no root given, UsableCoresBelow reads the real machine and agrees with
    // ProcMachineReadings.
    QCOMPARE(UsableCoresBelow(), machine.cores());
    const MachineResources resources = CurrentMachineResources();
    QCOMPARE(resources.cores, machine.cores());
    QVERIFY(resources.availableMemory > 64 * MB);
}

namespace
{

// A machine of 24 GB and 8 CPUs as /proc and /sys/fs/cgroup below a folder show it, with
// `files` (path below the root, then text) written over it.
QString fakeMachine(const QTemporaryDir &root, const QMap<QString, QByteArray> &files)
{
    // Defaults: MemTotal 25,165,824 kB is 24 GB and MemAvailable 23,068,672 kB is 22 GB. Eight
    // CPUs are allowed. "0::/" with a cgroup.controllers file marks the unified cgroup v2 tree at
    // its root.
    QMap<QString, QByteArray> all{
        {"proc/meminfo", "MemTotal:       25165824 kB\nMemAvailable:   23068672 kB\n"},
        {"proc/stat", "cpu  800 0 0 8000 0 0 0 0\ncpu0 100 0 0 1000 0 0 0 0\n"
                      "cpu1 100 0 0 1000 0 0 0 0\ncpu2 100 0 0 1000 0 0 0 0\n"
                      "cpu3 100 0 0 1000 0 0 0 0\ncpu4 100 0 0 1000 0 0 0 0\n"
                      "cpu5 100 0 0 1000 0 0 0 0\ncpu6 100 0 0 1000 0 0 0 0\n"
                      "cpu7 100 0 0 1000 0 0 0 0\n"},
        {"proc/self/status", "Name:\tquiremill\nCpus_allowed_list:\t0-7\n"},
        {"proc/uptime", "1000.00 7000.00\n"},
        {"proc/self/cgroup", "0::/\n"},
        {"sys/fs/cgroup/cgroup.controllers", "cpu memory pids\n"}};
    // A row's file replaces the default of the same path.
    for (auto file = files.cbegin(); file != files.cend(); ++file)
        all.insert(file.key(), file.value());
    // A null QByteArray removes a default file; the v1 rows use this to drop cgroup.controllers.
    for (auto file = all.cbegin(); file != all.cend(); ++file) {
        if (!file.value().isNull())
            writeFile(root.filePath(file.key()), file.value());
    }
    return root.path();
}

using Files = QMap<QString, QByteArray>;

// A number as the kernel writes it in these files, ending in a newline.
QByteArray bytes(qint64 number)
{
    return QByteArray::number(number) + '\n';
}

} // namespace

void TestConverterCount::containerLimits_data()
{
    QTest::addColumn<Files>("files");
    // Limit and room come from value_or(0), so 0 stands for no limit.
    QTest::addColumn<qint64>("limit"); // 0: none
    QTest::addColumn<qint64>("room");
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("automatic"); // small books at once, with the CPU idle
    const QString unit = "sys/fs/cgroup/system.slice/job.scope/";
    // With no limits, 8 cores times the per-core cap give 64.
    QTest::newRow("no limits: the machine") << Files{} << qint64(0) << qint64(0) << 8 << 64;
    // The issue this guards against: 600 MB on a 24 GB machine once started 8 converters.
    QTest::newRow("v2 memory.max 600 MB")
        << Files{{"proc/self/cgroup", "0::/system.slice/job.scope\n"},
                 {unit + "memory.max", bytes(600 * MB)},
                 {unit + "memory.current", bytes(100 * MB)},
                 {unit + "memory.stat", "anon 40000000\ninactive_file " + bytes(40 * MB)},
                 {unit + "memory.high", "max\n"},
                 {unit + "cpu.max", "max 100000\n"}}
        << 600 * MB << 540 * MB << 8 << 2;
    // A memory.high below memory.max becomes the limit. Nothing is used yet, so the room is all 2
    // GB.
    QTest::newRow("v2 memory.high below memory.max")
        << Files{{"proc/self/cgroup", "0::/system.slice/job.scope\n"},
                 {unit + "memory.max", "max\n"},
                 {unit + "memory.high", bytes(2 * GB)},
                 {unit + "memory.current", bytes(0)}}
        << 2 * GB << 2 * GB << 8 << 7;
    // The parent leaves 3 GB minus 2 GB, so 1 GB, against the job's own 7 GB. The tighter of the
    // two gives both the limit and the room.
    QTest::newRow("v2 a parent's limit is tighter")
        << Files{{"proc/self/cgroup", "0::/system.slice/job.scope\n"},
                 {unit + "memory.max", bytes(8 * GB)},
                 {unit + "memory.current", bytes(GB)},
                 {"sys/fs/cgroup/system.slice/memory.max", bytes(3 * GB)},
                 {"sys/fs/cgroup/system.slice/memory.current", bytes(2 * GB)}}
        << 3 * GB << GB << 8 << 3;
    // A group path climbing above the mount resolves to the mount's root. Its cpu.max of
    // 150000/100000 is 1.5 cores, counted as 2.
    QTest::newRow("v2 in a container: its group is the mount's root")
        << Files{{"proc/self/cgroup", "0::/../../docker/abc\n"},
                 {"sys/fs/cgroup/memory.max", bytes(600 * MB)},
                 {"sys/fs/cgroup/memory.current", bytes(60 * MB)},
                 {"sys/fs/cgroup/cpu.max", "150000 100000\n"}}
        << 600 * MB << 540 * MB << 2 << 2;
    // cgroup v1: the root's huge limit counts as none. The job's room is 1536 MB minus (600 MB
    // used less 100 MB total_inactive_file), so 1036 MB. Its CPU quota 400000/100000 gives 4
    // cores, and the root's -1 sets no quota.
    QTest::newRow("v1 memory.limit_in_bytes")
        << Files{{"sys/fs/cgroup/cgroup.controllers", QByteArray()},
                 {"proc/self/cgroup", "4:memory:/slurm/job_7\n2:cpu,cpuacct:/slurm/job_7\n0::/\n"},
                 {"sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712\n"},
                 {"sys/fs/cgroup/memory/slurm/job_7/memory.limit_in_bytes", bytes(1536 * MB)},
                 {"sys/fs/cgroup/memory/slurm/job_7/memory.usage_in_bytes", bytes(600 * MB)},
                 {"sys/fs/cgroup/memory/slurm/job_7/memory.stat",
                  "cache 1\ninactive_file 5\ntotal_inactive_file " + bytes(100 * MB)},
                 {"sys/fs/cgroup/cpu,cpuacct/slurm/job_7/cpu.cfs_quota_us", "400000\n"},
                 {"sys/fs/cgroup/cpu,cpuacct/slurm/job_7/cpu.cfs_period_us", "100000\n"},
                 {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                 {"sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}}
        << 1536 * MB << 1036 * MB << 4 << 3;
    // Only the huge, no-limit value is present, so the machine's own figures apply and 64
    // converters fit.
    QTest::newRow("v1 without a limit")
        << Files{{"sys/fs/cgroup/cgroup.controllers", QByteArray()},
                 {"proc/self/cgroup", "4:memory:/user\n"},
                 {"sys/fs/cgroup/memory/user/memory.limit_in_bytes", "9223372036854771712\n"},
                 {"sys/fs/cgroup/memory/user/memory.usage_in_bytes", bytes(GB)}}
        << qint64(0) << qint64(0) << 8 << 64;
    // The affinity list 2-3,6 allows three CPUs, and three times the per-core cap gives 24.
    QTest::newRow("fewer CPUs allowed by affinity")
        << Files{{"proc/self/status", "Cpus_allowed_list:\t2-3,6\n"}} << qint64(0) << qint64(0) << 3
        << 24;
}

// The limits found in the trees, and what the automatic count makes of them: within a memory
// limit only as many converters as its room holds, within a CPU quota or an affinity no more
// than the cores allow.
void TestConverterCount::containerLimits()
{
    QFETCH(Files, files);
    QFETCH(qint64, limit);
    QFETCH(qint64, room);
    QFETCH(int, cores);
    QFETCH(int, automatic);
    QTemporaryDir root;
    // Given a root, ProcMachineReadings reads /proc and /sys/fs/cgroup below it instead of the
    // real ones.
    ProcMachineReadings machine(fakeMachine(root, files));
    QCOMPARE(machine.memoryLimit().value_or(0), limit);
    QCOMPARE(machine.memoryLimitRoom().value_or(0), room);
    QCOMPARE(machine.cores(), cores);
    QCOMPARE(UsableCoresBelow(root.path()), cores);
    // The machine's available memory stays as read from meminfo; any limit is reported apart from
    // it.
    QCOMPARE(machine.availableMemory(), 22 * GB);
    // ResourcesOf folds the limits and quota into the resources the admission uses.
    const MachineResources resources = ResourcesOf(machine);
    QCOMPARE(
        ConvertersThatFit(ConverterAdmission(0, resources), estimates(repeated(smallBook(), 64))),
        automatic);
    if (limit == 0)
        return;
    // The group taking more meanwhile holds the next converter back, though the machine has
    // memory to spare.
    const ConverterAdmission admission(0, resources);
    const qint64 next = ConverterMemoryFor(smallBook());
    // Inside a limit, a reserve sized by LimitReserveFor takes the place of the desktop reserve.
    const qint64 reserve = LimitReserveFor(limit);
    // The fifth argument is the group's room now. It must hold the next estimate plus the reserve,
    // and one byte less refuses even with 20 GB free.
    QVERIFY(admission.memoryAdmits(1, next, next, 20 * GB, next + reserve));
    QVERIFY(!admission.memoryAdmits(1, next, next, 20 * GB, next + reserve - 1));
}

// With a quota of 1.5 cores on an idle machine of 8, only what the group leaves of its quota is
// idle; and of a machine whose CPUs 0 to 3 are busy, the two allowed ones that are idle.
void TestConverterCount::aContainerIdlesNoMoreThanItsQuota()
{
    // A group with a 1.5-core quota on the default machine of 8 CPUs.
    QTemporaryDir root;
    const QString unit = "sys/fs/cgroup/job/";
    fakeMachine(root, {{"proc/self/cgroup", "0::/job\n"},
                       {unit + "cpu.max", "150000 100000\n"},
                       {unit + "cpu.stat", "usage_usec 5000000\nuser_usec 1\n"}});
    ProcMachineReadings machine(root.path());
    // A 1.5-core quota is reported as 2 cores.
    QCOMPARE(machine.cores(), 2);
    // Empty at first, as the idle reading needs an earlier sample.
    QVERIFY(!machine.idleCores());
    // One second later: the machine stood idle, the group used a core's worth.
    QByteArray stat = "cpu  800 0 0 16000 0 0 0 0\n";
    for (int cpu = 0; cpu < 8; ++cpu)
        stat += "cpu" + QByteArray::number(cpu) + " 100 0 0 2000 0 0 0 0\n";
    writeFile(root.filePath("proc/stat"), stat);
    // Uptime moving from 1000 to 1001 gives the one second over which the group's usage is
    // measured.
    writeFile(root.filePath("proc/uptime"), "1001.00 7000.00\n");
    writeFile(root.filePath(unit + "cpu.stat"), "usage_usec 6000000\n");
    // The group's usage_usec grew by 1,000,000 µs in one second, one core's worth, so 1.5 minus
    // 1.0 leaves 0.5 idle.
    QCOMPARE(machine.idleCores().value_or(-1), 0.5);

    QTemporaryDir pinned;
    // Pinned to CPUs 4 and 5, with no quota.
    fakeMachine(pinned, {{"proc/self/status", "Cpus_allowed_list:\t4,5\n"}});
    ProcMachineReadings pinnedMachine(pinned.path());
    QCOMPARE(pinnedMachine.cores(), 2);
    QVERIFY(!pinnedMachine.idleCores());
    // CPUs 0 to 3 each spent 100 ticks busy, CPUs 4 and 5 spent 100 ticks idle, and CPUs 6 and 7
    // did not change.
    writeFile(pinned.filePath("proc/stat"),
              "cpu  1200 0 0 8400 0 0 0 0\n"
              "cpu0 200 0 0 1000 0 0 0 0\ncpu1 200 0 0 1000 0 0 0 0\n"
              "cpu2 200 0 0 1000 0 0 0 0\ncpu3 200 0 0 1000 0 0 0 0\n"
              "cpu4 100 0 0 1100 0 0 0 0\ncpu5 100 0 0 1100 0 0 0 0\n"
              "cpu6 100 0 0 1000 0 0 0 0\ncpu7 100 0 0 1000 0 0 0 0\n");
    // Only the per-CPU lines of the allowed CPUs count, so both are idle: 2.0, not the whole
    // machine's share.
    QCOMPARE(pinnedMachine.idleCores().value_or(-1), 2.0);
}

void TestConverterCount::startOrder_data()
{
    QTest::addColumn<QList<qint64>>("work");
    QTest::addColumn<int>("setCount");
    QTest::addColumn<QList<int>>("expected");
    // Work per book, in list order.
    const QList<qint64> mixed{5000, 2400000, 5000, 72000, 217000, 5000};
    // With one converter at a time, order has no effect on the run, so the list order stands.
    QTest::newRow("one at a time keeps the list's order")
        << mixed << 1 << QList<int>{0, 1, 2, 3, 4, 5};
    // Sorted by work, descending: 2,400,000 (1), then 217,000 (4), then 72,000 (3), with the three
    // ties of 5,000 keeping list order 0, 2, 5.
    QTest::newRow("several: largest first, ties in order")
        << mixed << 4 << QList<int>{1, 4, 3, 0, 2, 5};
    QTest::newRow("automatic: largest first") << mixed << 0 << QList<int>{1, 4, 3, 0, 2, 5};
    QTest::newRow("all alike") << QList<qint64>(4, 100) << 0 << QList<int>{0, 1, 2, 3};
    // No books give an empty order.
    QTest::newRow("none") << QList<qint64>() << 0 << QList<int>();
}

void TestConverterCount::startOrder()
{
    QFETCH(QList<qint64>, work);
    QFETCH(int, setCount);
    QFETCH(QList<int>, expected);
    QCOMPARE(StartOrder(work, setCount), expected);
}

void TestConverterCount::typicalAutomaticCount_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<qint64>("availableMegabytes");
    QTest::addColumn<bool>("convertersStay");
    QTest::addColumn<int>("expected");
    // With two cores and ample memory, the per-core cap gives 16.
    QTest::newRow("memory to spare: the most a core takes") << 2 << qint64(64000) << false << 16;
    // 1024 MB covers only the desktop reserve, yet one converter still runs.
    QTest::newRow("the desktop's share only: one") << 8 << qint64(1024) << false << 1;
    QTest::newRow("less than the desktop's share: still one") << 8 << qint64(300) << false << 1;
    QTest::newRow("one core, memory to spare") << 1 << qint64(64000) << false << 8;
    // The staying cap allows half as many here: 4 on two cores and 2 on one.
    QTest::newRow("staying: the fewer a core takes") << 2 << qint64(64000) << true << 4;
    QTest::newRow("staying, one core") << 1 << qint64(64000) << true << 2;
    QTest::newRow("staying, the desktop's share only: one") << 8 << qint64(1024) << true << 1;
}

void TestConverterCount::typicalAutomaticCount()
{
    QFETCH(int, cores);
    QFETCH(qint64, availableMegabytes);
    QFETCH(bool, convertersStay);
    const int perCore = MostConvertersPerCoreFor(convertersStay);
    // QTEST compares the result with the row's "expected" column.
    QTEST(TypicalAutomaticCount(MachineResources{cores, availableMegabytes * 1024 * 1024}, perCore),
          "expected");
    // In between, memory decides: more of it never gives fewer converters.
    int previous = 0;
    // From 1 GB to 8 GB in 512 MB steps, the count never falls and never passes cores times the
    // per-core cap.
    for (qint64 megabytes = 1024; megabytes <= 8192; megabytes += 512) {
        const int count =
            TypicalAutomaticCount(MachineResources{cores, megabytes * 1024 * 1024}, perCore);
        QVERIFY(count >= previous && count <= cores * perCore);
        previous = count;
    }
}

QTEST_GUILESS_MAIN(TestConverterCount)
#include "test_converter_count.moc"
