// Converts a batch of small books through the conversion engine at several numbers of converters
// at once, each time against the bare converter called once per book from a shell loop, and
// prints the times, their ratio to the loop and the peak memory of all converters together.
// Then the same books plus one larger book of some hundred pages, the same way; that batch's run
// at the automatic count is recorded as a timeline and played back through bench_time_estimate,
// which prints at each tenth of the run the time left as estimated against the time in fact left.
//
//     bench_conversion [books=16] [counts=1,2,4,8,0]      (0 is the automatic choice)

#include "convert/BatchRun.h"
#include "convert/BookText.h"
#include "convert/ConversionSettings.h"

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

// The resident memory of every process below ours, added up, in bytes.
qint64 descendantsMemory()
{
    QHash<qint64, qint64> parentOf;
    QHash<qint64, qint64> residentOf;
    const long page = ::sysconf(_SC_PAGESIZE);
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        bool ok = false;
        const qint64 pid = it.fileName().toLongLong(&ok);
        if (!ok)
            continue;
        QFile stat(it.filePath() + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 21) {
            parentOf.insert(pid, fields[1].toLongLong());
            residentOf.insert(pid, fields[21].toLongLong() * page);
        }
    }
    const qint64 self = QCoreApplication::applicationPid();
    qint64 total = 0;
    for (auto entry = parentOf.begin(); entry != parentOf.end(); ++entry) {
        for (qint64 up = entry.value(); up > 1; up = parentOf.value(up, 0)) {
            if (up == self) {
                total += residentOf.value(entry.key());
                break;
            }
        }
    }
    return total;
}

struct Measure {
    qint64 milliseconds = -1;
    qint64 peakMemory = 0;
};

// Runs `work` in an event loop that it quits when done, sampling the memory meanwhile.
Measure measured(const std::function<void(QEventLoop &)> &work)
{
    Measure measure;
    QEventLoop loop;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        measure.peakMemory = std::max(measure.peakMemory, descendantsMemory());
    });
    sampler.start(200);
    QElapsedTimer clock;
    clock.start();
    work(loop);
    loop.exec();
    measure.milliseconds = clock.elapsed();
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
    settings.conversionsAtOnce =
        ConversionsAtOnceFor(atOnce, static_cast<int>(books.size()), CurrentMachineResources());
    settings.tempFolder = temp;
    std::optional<TimelineRecorder> recorder;
    if (!timeline.isEmpty())
        recorder.emplace(engine, books, settings.conversionsAtOnce);
    const Measure measure = measured([&](QEventLoop &loop) {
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

bool curve(const QString &title, const QStringList &books, const QList<int> &counts,
           const QString &work, const QString &timeline = QString())
{
    const MachineResources machine = CurrentMachineResources();
    std::printf("\n%s: %lld books; %d cores, %.0f MB available; automatic picks %d\n",
                qPrintable(title), static_cast<long long>(books.size()), machine.cores,
                megabytes(machine.availableMemory),
                ConversionsAtOnceFor(0, static_cast<int>(books.size()), machine));
    std::printf("%-10s %10s %10s %7s %10s %10s\n", "at once", "engine s", "loop s", "ratio",
                "peak MB", "loop MB");
    static int runNumber = 0;
    for (const int count : counts) {
        const QString engineOut = QStringLiteral("%1/out%2").arg(work).arg(++runNumber);
        const QString loopOut = QStringLiteral("%1/out%2").arg(work).arg(++runNumber);
        const QString temp = work + QStringLiteral("/temp");
        QDir().mkpath(engineOut);
        QDir().mkpath(loopOut);
        QDir().mkpath(temp);
        bool engineConverted = false;
        bool loopConverted = false;
        const Measure engine = timeEngine(books, engineOut, temp, count, &engineConverted,
                                          count == 0 ? timeline : QString());
        const Measure loop = timeShellLoop(books, loopOut, &loopConverted);
        if (!engineConverted || !loopConverted) {
            std::fprintf(stderr, "a conversion failed (%s)\n",
                         engineConverted ? "shell loop" : "engine");
            return false;
        }
        const QString label = count
                                  ? QString::number(count)
                                  : QStringLiteral("auto (%1)")
                                        .arg(ConversionsAtOnceFor(0, static_cast<int>(books.size()),
                                                                  CurrentMachineResources()));
        std::printf("%-10s %10.1f %10.1f %7.3f %10.0f %10.0f\n", qPrintable(label),
                    engine.milliseconds / 1000.0, loop.milliseconds / 1000.0,
                    double(engine.milliseconds) / double(loop.milliseconds),
                    megabytes(engine.peakMemory), megabytes(loop.peakMemory));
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

    QTemporaryDir work;
    const QString booksFolder = work.filePath(QStringLiteral("books"));
    QDir().mkpath(booksFolder);
    std::printf("Making %d small books and a larger one...\n", bookCount);
    std::fflush(stdout);
    QStringList books;
    for (int i = 1; i <= bookCount; ++i)
        books.append(makeBook(booksFolder, i, 1, 20));
    // About 170 pages: 60 chapters, each starting a page of its own.
    const QString larger = makeBook(booksFolder, bookCount + 1, 60, 14);
    if (books.contains(QString()) || larger.isEmpty()) {
        std::fprintf(stderr, "could not make the books (is ebook-convert installed?)\n");
        return 1;
    }
    // One untimed conversion so every run starts with warm caches.
    runConverter({books.first(), work.filePath(QStringLiteral("warm.pdf"))});

    if (!curve(QStringLiteral("Small books"), books, counts, work.path()))
        return 1;
    const QString timeline = work.filePath(QStringLiteral("mixed-batch-timeline.txt"));
    if (!curve(QStringLiteral("Small books and a larger one"), books + QStringList{larger}, counts,
               work.path(), timeline))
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
    const bool leftovers = !QDir(work.filePath(QStringLiteral("temp")))
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .isEmpty();
    std::printf("\ntemporary folder empty afterwards: %s\n", leftovers ? "no" : "yes");
    return 0;
}
