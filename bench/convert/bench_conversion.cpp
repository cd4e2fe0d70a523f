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
//     bench_conversion [books=16] [counts=1,2,4,8,0]      (0 is the automatic choice)
//
// The many-chapter batch has half as many books as the others.

#include "convert/ebook/BookText.h"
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
                   int atOnce, bool *allConverted, const QString &timeline = QString())
{
    BatchRun engine;
    RunSettings settings;
    settings.conversionsAtOnce = atOnce;
    settings.tempFolder = temp;
    std::optional<TimelineRecorder> recorder;
    if (!timeline.isEmpty())
        recorder.emplace(engine, books,
                         ConversionsAtOnceFor(atOnce, books, CurrentMachineResources()));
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

Measure timeShellLoop(const QStringList &books, const QString &outFolder, bool *allConverted)
{
    QProcess shell;
    shell.setProcessEnvironment(converterEnvironment());
    const QString script =
        QStringLiteral("out=$1; shift; for f in \"$@\"; do b=${f##*/}; "
                       "ebook-convert \"$f\" \"$out/${b%.*}.pdf\" >/dev/null 2>&1 || exit 1; done");
    return measured([&](QEventLoop &loop) {
        QObject::connect(&shell, &QProcess::finished, &loop, [&] {
            *allConverted = shell.exitCode() == 0;
            loop.quit();
        });
        shell.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"), outFolder} +
                        books);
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
    // About 170 pages: 60 chapters, each starting a page of its own.
    const QString larger = makeBook(booksFolder, bookCount + 1, 60, 14);
    // 24 chapters of a few pages each.
    QStringList chapterBooks;
    for (int i = 1; i <= chapterBookCount; ++i)
        chapterBooks.append(makeBook(booksFolder, bookCount + 1 + i, 24, 12));
    if (books.contains(QString()) || larger.isEmpty() || chapterBooks.contains(QString())) {
        std::fprintf(stderr, "could not make the books (is ebook-convert installed?)\n");
        return 1;
    }
    // One untimed conversion so every run starts with warm caches.
    runConverter({books.first(), work.filePath(QStringLiteral("warm.pdf"))});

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
