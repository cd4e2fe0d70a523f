// Converts batches of books through the conversion engine at several numbers of converters at
// once and prints, for each, the time against the bare converter called once per book from a shell
// loop and against the batch's CPU floor (the loop's CPU time, converter and all its children,
// divided by the cores: no count can finish sooner), the memory taken from the machine at the
// peak (MemAvailable before less its lowest during the run, which counts pages shared between
// converters once) and, for the automatic count, how many converters it reached at once.
// Three batches: small books; the same plus one larger book of some hundred pages; and books of
// many chapters, the shape of real books, where the converter spends the most time waiting. The
// mixed batch's run at the automatic count is recorded as a timeline and played back through
// bench_time_estimate, which prints at each tenth of the run the time left as estimated against
// the time in fact left.
//
// First, the converters that stay loaded, each engine run given the options the program gives by
// default and the bare converter the same: a long book alone (the Debian Administrator's
// Handbook, made into AZW3 from the debian-handbook package's HTML once and kept in
// $QUIREMILL_BENCH_CACHE, /work/cache by default) against the bare converter; the CPU a small
// book takes against the bare converter's; the automatic count with staying converters against
// one process a book; and the same while two programs compute at normal priority all along, the
// automatic count against the best of the fixed counts.
//
//     bench_conversion [books=16] [counts=1,2,4,8,0] [parts=curves,staying]
//
// (0 is the automatic choice.) The many-chapter batch has half as many books as the others.

#include "convert/ebook/BookText.h"
#include "convert/layout/PdfLayout.h"
#include "convert/run/BatchRun.h"
#include "convert/run/ConverterCount.h"
#include "convert/run/MachineLoad.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

QProcessEnvironment converterEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (::geteuid() == 0 && !environment.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                           QStringLiteral("--no-sandbox"));
    return environment;
}

bool runConverter(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(converterEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ebook-convert"), arguments);
    return process.waitForFinished(900000) && process.exitCode() == 0;
}

bool writeHtml(const QString &path, int number, int chapters, int paragraphs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out << "<html><head><title>Book " << number << "</title></head><body>";
    for (int c = 1; c <= chapters; ++c) {
        out << "<h1 style=\"page-break-before: always\">Chapter " << c << "</h1>";
        for (int p = 0; p < paragraphs; ++p)
            out << "<p>Paragraph " << p << " of chapter " << c << " of book " << number
                << ": the ferry crossed the grey bay at dawn, and the harbour master wrote the "
                   "tide, the wind and the names of the boats into his long ledger.</p>";
    }
    out << "</body></html>";
    return true;
}

QString makeBook(const QString &folder, int number, int chapters, int paragraphs)
{
    const QString html = QStringLiteral("%1/book%2.html").arg(folder).arg(number);
    const QString book = QStringLiteral("%1/book%2.azw3").arg(folder).arg(number);
    if (!writeHtml(html, number, chapters, paragraphs) || !runConverter({html, book}))
        return QString();
    QFile::remove(html);
    return book;
}

qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    return meminfo.open(QIODevice::ReadOnly) ? MemAvailableIn(meminfo.readAll()) : 0;
}

// The CPU time of every child process waited for so far, with theirs, in seconds.
double childrenCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Measure {
    qint64 milliseconds = -1;
    // MemAvailable before the run less its lowest during it.
    qint64 memoryTaken = 0;
    double cpuSeconds = 0;
    int mostAtOnce = 0;
};

// Runs `work` in an event loop that it quits when done, sampling the memory meanwhile.
Measure measured(const std::function<void(QEventLoop &)> &work)
{
    Measure measure;
    QEventLoop loop;
    QTimer sampler;
    const qint64 before = availableMemory();
    qint64 lowest = before;
    QObject::connect(&sampler, &QTimer::timeout,
                     [&] { lowest = std::min(lowest, availableMemory()); });
    sampler.start(100);
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    work(loop);
    loop.exec();
    measure.milliseconds = clock.elapsed();
    // Converters that ended with the run are reaped a moment later: their CPU counts too.
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    measure.cpuSeconds = childrenCpuSeconds() - cpuBefore;
    measure.memoryTaken = std::max<qint64>(0, before - lowest);
    return measure;
}

// Writes what a run did as a timeline bench_time_estimate plays back: the books (counted from 0)
// with their sizes, starts and ends, and the converters' percentages as they came.
class TimelineRecorder
{
public:
    TimelineRecorder(BatchRun &engine, const QStringList &books, int atOnce)
    {
        m_lines << QStringLiteral("converters %1").arg(atOnce);
        m_clock.start();
        QObject::connect(&engine, &BatchRun::bookStarted, &engine,
                         [this](int position) { m_started[position] = seconds(); });
        QObject::connect(&engine, &BatchRun::bookProgress, &engine, [this](int position, int pc) {
            m_lines << QStringLiteral("line %1 %2 %3% progress")
                           .arg(position - 1)
                           .arg(seconds())
                           .arg(pc);
        });
        QObject::connect(&engine, &BatchRun::bookFinished, &engine,
                         [this, books](const ConversionOutcome &outcome) {
                             const int position = outcome.position;
                             m_lines << QStringLiteral("book %1 %2 %3 %4 %5 %6")
                                            .arg(position - 1)
                                            .arg(BookWorkSize(books[position - 1]))
                                            .arg(m_started.value(position))
                                            .arg(seconds())
                                            .arg(outcome.converted ? 1 : 0)
                                            .arg(QFileInfo(books[position - 1]).fileName());
                         });
    }
    bool write(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(m_lines.join(QLatin1Char('\n')).toUtf8() + '\n') > 0;
    }

private:
    double seconds() const { return m_clock.elapsed() / 1000.0; }
    QElapsedTimer m_clock;
    QHash<int, double> m_started;
    QStringList m_lines;
};

Measure timeEngine(const QStringList &books, const QString &outFolder, const QString &temp,
                   int atOnce, bool *allConverted, const QString &timeline = QString(),
                   bool staying = true, const QStringList &options = {})
{
    BatchRun engine;
    RunSettings settings;
    settings.conversionsAtOnce = atOnce;
    settings.tempFolder = temp;
    settings.stayingConverters = staying;
    settings.converterOptions = options;
    std::optional<TimelineRecorder> recorder;
    if (!timeline.isEmpty())
        recorder.emplace(engine, books,
                         ConversionsAtOnceFor(atOnce, books, CurrentMachineResources(),
                                              MostConvertersPerCoreFor(staying)));
    Measure measure = measured([&](QEventLoop &loop) {
        QObject::connect(&engine, &BatchRun::finished, &loop, [&](const RunSummary &summary) {
            *allConverted = summary.convertedCount() == books.size();
            loop.quit();
        });
        engine.start(
            books,
            [outFolder] {
                return OutputChoice{true, false, outFolder + "/"};
            },
            settings);
    });
    if (recorder && !recorder->write(timeline))
        std::fprintf(stderr, "could not write %s\n", qPrintable(timeline));
    measure.mostAtOnce = engine.mostAtOnce();
    return measure;
}

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

Measure timeShellLoop(const QStringList &books, const QString &outFolder, bool *allConverted,
                      const QStringList &options = {})
{
    QProcess shell;
    shell.setProcessEnvironment(converterEnvironment());
    QStringList quotedOptions;
    for (const QString &option : options)
        quotedOptions.append(shellQuoted(option));
    QString script;
    for (const QString &book : books)
        script += QStringLiteral("ebook-convert %1 %2 %3 >/dev/null 2>&1 || exit 1\n")
                      .arg(shellQuoted(book),
                           shellQuoted(outFolder + QLatin1Char('/') +
                                       QFileInfo(book).completeBaseName() + QStringLiteral(".pdf")),
                           quotedOptions.join(QLatin1Char(' ')));
    return measured([&](QEventLoop &loop) {
        QObject::connect(&shell, &QProcess::finished, &loop, [&] {
            *allConverted = shell.exitCode() == 0;
            loop.quit();
        });
        shell.start(QStringLiteral("/bin/sh"), QStringList{QStringLiteral("-c"), script});
    });
}

double megabytes(qint64 bytes)
{
    return bytes / 1048576.0;
}

// The limits of the control group the benchmark runs in, as the automatic count reads them.
void printLimits()
{
    const ContainerLimits limits = ProcMachineReadings().limits();
    std::printf("Limits: ");
    if (limits.memoryLimit)
        std::printf("memory %.0f MB (%.0f MB used, %.0f MB left)", megabytes(*limits.memoryLimit),
                    megabytes(limits.memoryUsed), megabytes(*limits.memoryRoom()));
    else
        std::printf("memory none");
    if (limits.cpuQuota)
        std::printf(", CPU quota %.2f cores", *limits.cpuQuota);
    else
        std::printf(", CPU quota none");
    std::printf(", CPUs %d allowed of %d on line; the automatic count uses %d cores\n",
                limits.cpusAllowed, limits.cpusOnline, limits.usableCores());
    std::fflush(stdout);
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : -1;
}

// `largest`, when given, is also converted alone: no count can finish the batch before it, so
// the ratios are to the larger of the CPU floor and its time.
bool curve(const QString &title, const QStringList &books, const QList<int> &counts,
           const QString &work, const QString &timeline = QString(),
           const QString &largest = QString())
{
    const MachineResources machine = CurrentMachineResources();
    std::printf("\n%s: %lld books; %d cores, %.0f MB available%s, load %.1f\n", qPrintable(title),
                static_cast<long long>(books.size()), machine.cores,
                megabytes(machine.availableMemory),
                machine.limitRoom ? qPrintable(QStringLiteral(" (%1 MB under the memory limit)")
                                                   .arg(megabytes(*machine.limitRoom), 0, 'f', 0))
                                  : "",
                loadAverage());
    std::fflush(stdout);
    static int runNumber = 0;
    const QString temp = work + QStringLiteral("/temp");
    QDir().mkpath(temp);
    const QString loopOut = QStringLiteral("%1/out%2").arg(work).arg(++runNumber);
    QDir().mkpath(loopOut);
    bool loopConverted = false;
    const Measure loop = timeShellLoop(books, loopOut, &loopConverted);
    if (!loopConverted) {
        std::fprintf(stderr, "a conversion failed (shell loop)\n");
        return false;
    }
    const double loopSeconds = loop.milliseconds / 1000.0;
    double floor = loop.cpuSeconds / machine.cores;
    std::printf("shell loop %.1f s, %.1f s of CPU; CPU floor %.1f s; %.0f MB taken\n", loopSeconds,
                loop.cpuSeconds, floor, megabytes(loop.memoryTaken));
    if (!largest.isEmpty()) {
        const QString aloneOut = QStringLiteral("%1/out%2").arg(work).arg(++runNumber);
        QDir().mkpath(aloneOut);
        bool aloneConverted = false;
        const Measure alone = timeShellLoop({largest}, aloneOut, &aloneConverted);
        if (!aloneConverted) {
            std::fprintf(stderr, "a conversion failed (the largest book alone)\n");
            return false;
        }
        floor = std::max(floor, alone.milliseconds / 1000.0);
        std::printf("the largest book alone %.1f s, %.0f MB taken; /floor is to %.1f s\n",
                    alone.milliseconds / 1000.0, megabytes(alone.memoryTaken), floor);
    }
    std::printf("%-10s %9s %9s %9s %9s %9s %6s\n", "at once", "engine s", "/loop", "/floor",
                "CPU s", "taken MB", "load");
    for (const int count : counts) {
        const QString engineOut = QStringLiteral("%1/out%2").arg(work).arg(++runNumber);
        QDir().mkpath(engineOut);
        bool engineConverted = false;
        const Measure engine = timeEngine(books, engineOut, temp, count, &engineConverted,
                                          count == 0 ? timeline : QString());
        if (!engineConverted) {
            std::fprintf(stderr, "a conversion failed (engine)\n");
            return false;
        }
        const QString label =
            count ? QString::number(count) : QStringLiteral("auto (%1)").arg(engine.mostAtOnce);
        const double seconds = engine.milliseconds / 1000.0;
        std::printf("%-10s %9.1f %9.2f %9.2f %9.1f %9.0f %6.1f\n", qPrintable(label), seconds,
                    seconds / loopSeconds, seconds / floor, engine.cpuSeconds,
                    megabytes(engine.memoryTaken), loadAverage());
        std::fflush(stdout);
    }
    return true;
}

// The long book: the Debian Administrator's Handbook (910 pages), made once from the HTML of the
// debian-handbook package and kept in `cacheFolder`; empty when it cannot be made.
QString longBook(const QString &cacheFolder)
{
    const QString book = cacheFolder + QStringLiteral("/debian-handbook.azw3");
    if (QFile::exists(book))
        return book;
    const QString html = QStringLiteral("/usr/share/doc/debian-handbook/html/en-US/index.html");
    if (!QFile::exists(html)) {
        std::fprintf(stderr, "no long book: install the package debian-handbook\n");
        return QString();
    }
    std::printf("Making the long book %s from %s...\n", qPrintable(book), qPrintable(html));
    std::fflush(stdout);
    QDir().mkpath(cacheFolder);
    const QString part = cacheFolder + QStringLiteral("/debian-handbook.part.azw3");
    if (!runConverter({html, part}) || !QFile::rename(part, book))
        return QString();
    return book;
}

// Two programs computing at normal priority for as long as they live.
class CpuHogs
{
public:
    CpuHogs()
    {
        for (QProcess &hog : m_hogs)
            hog.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
    }
    ~CpuHogs()
    {
        for (QProcess &hog : m_hogs) {
            hog.kill();
            hog.waitForFinished();
        }
    }

private:
    QProcess m_hogs[2];
};

void printRow(const char *label, const Measure &measure, const Measure &against, qsizetype books)
{
    std::printf("%-34s %8.1f %7.2f %8.1f %8.2f %7.2f %8.0f %5.1f\n", label,
                measure.milliseconds / 1000.0,
                double(measure.milliseconds) / double(std::max<qint64>(1, against.milliseconds)),
                measure.cpuSeconds, measure.cpuSeconds / double(std::max<qsizetype>(1, books)),
                measure.cpuSeconds / std::max(0.001, against.cpuSeconds),
                megabytes(measure.memoryTaken), loadAverage());
    std::fflush(stdout);
}

bool stayingConverters(const QStringList &books, const QString &work, const QString &cacheFolder)
{
    // What the program gives the converter by default: page numbers and a contents page.
    const QStringList options =
        ConverterLayoutOptions(DefaultPdfLayout(std::nullopt), std::nullopt);
    const QString temp = work + QStringLiteral("/temp");
    QDir().mkpath(temp);
    static int outNumber = 0;
    const auto outFolder = [&work] {
        const QString folder = QStringLiteral("%1/staying%2").arg(work).arg(++outNumber);
        QDir().mkpath(folder);
        return folder;
    };
    const MachineResources machine = CurrentMachineResources();
    std::printf("\nConverters that stay loaded; %d cores, load %.1f; options: %s\n", machine.cores,
                loadAverage(), qPrintable(options.join(QLatin1Char(' '))));
    std::printf("%-34s %8s %7s %8s %8s %7s %8s %5s\n", "", "wall s", "/bare", "CPU s", "CPU/book",
                "/bare", "taken MB", "load");
    bool converted = false;
    const QString longOne = longBook(cacheFolder);
    if (!longOne.isEmpty()) {
        const Measure bare = timeShellLoop({longOne}, outFolder(), &converted, options);
        if (!converted)
            return false;
        printRow("long book, bare converter", bare, bare, 1);
        const Measure engine =
            timeEngine({longOne}, outFolder(), temp, 0, &converted, QString(), true, options);
        if (!converted)
            return false;
        printRow("long book, engine", engine, bare, 1);
    }
    const Measure bare = timeShellLoop(books, outFolder(), &converted, options);
    if (!converted)
        return false;
    printRow("small books, bare converter loop", bare, bare, books.size());
    const Measure staying =
        timeEngine(books, outFolder(), temp, 0, &converted, QString(), true, options);
    if (!converted)
        return false;
    printRow(qPrintable(QStringLiteral("small books, auto (%1), staying").arg(staying.mostAtOnce)),
             staying, bare, books.size());
    const Measure perBook =
        timeEngine(books, outFolder(), temp, 0, &converted, QString(), false, options);
    if (!converted)
        return false;
    printRow(qPrintable(
                 QStringLiteral("small books, auto (%1), process a book").arg(perBook.mostAtOnce)),
             perBook, bare, books.size());
    std::printf("staying / a process a book: %.2f of the time, %.2f of the CPU\n",
                double(staying.milliseconds) / double(std::max<qint64>(1, perBook.milliseconds)),
                staying.cpuSeconds / std::max(0.001, perBook.cpuSeconds));

    std::printf("\nThe same small books while two programs compute at normal priority\n");
    std::fflush(stdout);
    CpuHogs hogs;
    qint64 bestFixed = 0;
    Measure automatic;
    for (const int count : {1, 2, 4, 8, 0}) {
        const Measure busy =
            timeEngine(books, outFolder(), temp, count, &converted, QString(), true, options);
        if (!converted)
            return false;
        const QString label = count ? QStringLiteral("busy, %1 at once").arg(count)
                                    : QStringLiteral("busy, auto (%1)").arg(busy.mostAtOnce);
        printRow(qPrintable(label), busy, bare, books.size());
        if (count == 0)
            automatic = busy;
        else if (bestFixed == 0 || busy.milliseconds < bestFixed)
            bestFixed = busy.milliseconds;
    }
    std::printf("busy: auto / best fixed count %.2f\n",
                double(automatic.milliseconds) / double(std::max<qint64>(1, bestFixed)));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int bookCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 16;
    QList<int> counts{1, 2, 4, 8, 0};
    if (argc > 2) {
        counts.clear();
        for (const QString &count : QString::fromLocal8Bit(argv[2]).split(QLatin1Char(',')))
            counts.append(count.toInt());
    }
    const QStringList parts =
        argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char(','))
                 : QStringList{QStringLiteral("curves"), QStringLiteral("staying")};
    const QString cacheFolder = qEnvironmentVariableIsEmpty("QUIREMILL_BENCH_CACHE")
                                    ? QStringLiteral("/work/cache")
                                    : qEnvironmentVariable("QUIREMILL_BENCH_CACHE");

    printLimits();
    QTemporaryDir work;
    const QString booksFolder = work.filePath(QStringLiteral("books"));
    QDir().mkpath(booksFolder);
    const int chapterBookCount = std::max(1, bookCount / 2);
    std::printf("Making %d small books, a larger one and %d of many chapters...\n", bookCount,
                chapterBookCount);
    std::fflush(stdout);
    QStringList books;
    for (int i = 1; i <= bookCount; ++i)
        books.append(makeBook(booksFolder, i, 1, 20));
    const bool curves = parts.contains(QStringLiteral("curves"));
    // About 170 pages: 60 chapters, each starting a page of its own.
    const QString larger = curves ? makeBook(booksFolder, bookCount + 1, 60, 14) : QString();
    // 24 chapters of a few pages each.
    QStringList chapterBooks;
    for (int i = 1; curves && i <= chapterBookCount; ++i)
        chapterBooks.append(makeBook(booksFolder, bookCount + 1 + i, 24, 12));
    if (books.contains(QString()) || (curves && larger.isEmpty()) ||
        chapterBooks.contains(QString())) {
        std::fprintf(stderr, "could not make the books (is ebook-convert installed?)\n");
        return 1;
    }
    // One untimed conversion so every run starts with warm caches.
    runConverter({books.first(), work.filePath(QStringLiteral("warm.pdf"))});

    if (parts.contains(QStringLiteral("staying")) &&
        !stayingConverters(books, work.path(), cacheFolder))
        return 1;
    if (!curves)
        return 0;
    if (!curve(QStringLiteral("Small books"), books, counts, work.path()))
        return 1;
    const QString timeline = work.filePath(QStringLiteral("mixed-batch-timeline.txt"));
    if (!curve(QStringLiteral("Small books and a larger one"), books + QStringList{larger}, counts,
               work.path(), timeline, larger))
        return 1;
    if (QFile::exists(timeline)) {
        std::printf("\nTime left during the automatic run of that batch:\n");
        std::fflush(stdout);
        QProcess replay;
        replay.setProcessChannelMode(QProcess::ForwardedChannels);
        replay.start(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/bench_time_estimate"),
                     {timeline});
        replay.waitForFinished(60000);
    }
    if (!curve(QStringLiteral("Books of 24 chapters"), chapterBooks, counts, work.path()))
        return 1;
    const bool leftovers = !QDir(work.filePath(QStringLiteral("temp")))
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .isEmpty();
    std::printf("\ntemporary folder empty afterwards: %s\n", leftovers ? "no" : "yes");
    return 0;
}
