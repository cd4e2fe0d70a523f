// Unpacking speed and memory of cUnzip against Info-ZIP `unzip -q`.
//
//     bench_unzip [source-folder] [min-megabytes] [min-files]
//
// Packs real files from source-folder (default /usr/lib/x86_64-linux-gnu) with Info-ZIP `zip`,
// then unpacks the archive into fresh folders with `unzip -q`, with cUnzip on one thread and with
// cUnzip on two threads, three rounds each, and prints the best times, their ratios and the
// process's peak memory. Work files go to $TMPDIR (or /tmp) and are removed at the end.

#include "unzip/cUnzip.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

constexpr qint64 kMiB = 1024 * 1024;
constexpr qint64 kLargestFile = 32 * kMiB; // keeps one huge library from being the whole sample
// Each contender unpacks this many times and only its fastest round counts.
constexpr int kRounds = 3;

double peakRssMiB()
{
    struct rusage usage {
    };
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

struct Sample {
    QStringList files;
    qint64 bytes = 0;
};

// Walks root recursively, sorts the paths so the same folder gives the same sample each time, then
// takes files in that order until both limits are met; with the defaults it stops at the first
// file that brings the total to at least 150 MiB and 3000 files, or takes every eligible file if
// the folder holds less.
Sample pickFiles(const QString &root, qint64 minBytes, int minFiles)
{
    QStringList all;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        all.append(it.next());
    all.sort();
    Sample sample;
    const QDir base(root);
    for (const QString &path : all) {
        const QFileInfo info(path);
        // Symlinks, unreadable files and files over kLargestFile are skipped and count toward
        // neither limit.
        if (info.isSymLink() || !info.isReadable() || info.size() > kLargestFile)
            continue;
        // Stored relative to root because zip is run with root as its working folder and reads
        // these names from the list.
        sample.files.append(base.relativeFilePath(path));
        sample.bytes += info.size();
        if (sample.bytes >= minBytes && sample.files.size() >= minFiles)
            break;
    }
    return sample;
}

// Succeeds only on a normal exit with code 0; the child's stderr passes through to this process's.
bool run(const QString &program, const QStringList &args, const QString &workDir = {},
         const QString &stdinFile = {})
{
    QProcess process;
    process.setWorkingDirectory(workDir);
    if (!stdinFile.isEmpty())
        process.setStandardInputFile(stdinFile);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, args);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "%s failed to run\n", qPrintable(program));
        return false;
    }
    if (process.exitCode() != 0) {
        std::fprintf(stderr, "%s exited with %d\n", qPrintable(program), process.exitCode());
        return false;
    }
    return true;
}

// Best of kRounds: each round unpacks into a fresh folder, removed (and synced) untimed.
double bestSeconds(const QString &workDir, const QString &label,
                   const std::function<bool(const QString &)> &unpack)
{
    // Any real time beats this start value, so the first round always sets best.
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        // Each round gets its own folder, e.g. workDir/cunzip1-0, then -1 and -2.
        const QString target = workDir + QStringLiteral("/%1-%2").arg(label).arg(round);
        ::sync();
        QElapsedTimer timer;
        timer.start();
        const bool ok = unpack(target);
        const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        if (!ok) {
            std::fprintf(stderr, "%s: unpacking failed\n", qPrintable(label));
            // -1 tells main that this contender failed; its remaining rounds are not run.
            return -1;
        }
        best = std::min(best, seconds);
        QDir(target).removeRecursively();
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString source = args.value(1, QStringLiteral("/usr/lib/x86_64-linux-gnu"));
    // Minimum sample size given in MiB on the command line, 150 by default, turned into bytes.
    const qint64 minBytes = args.value(2, QStringLiteral("150")).toLongLong() * kMiB;
    const int minFiles = args.value(3, QStringLiteral("3000")).toInt();

    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/bench_unzip-XXXXXX"));
    if (!work.isValid())
        return 1;
    const Sample sample = pickFiles(source, minBytes, minFiles);
    const QString listPath = work.filePath(QStringLiteral("files.txt"));
    const QString zipPath = work.filePath(QStringLiteral("sample.zip"));
    {
        QFile list(listPath);
        if (!list.open(QIODevice::WriteOnly))
            return 1;
        // One relative path per line, the form zip -@ reads from its standard input.
        list.write(sample.files.join(QLatin1Char('\n')).toUtf8() + '\n');
    }
    // zip runs inside source with the list as its stdin, so the archive stores the relative paths.
    if (!run(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-@"), zipPath}, source,
             listPath))
        return 1;
    std::printf("sample: %lld files, %.1f MiB unpacked, %.1f MiB zipped, from %s\n",
                static_cast<long long>(sample.files.size()),
                static_cast<double>(sample.bytes) / kMiB,
                static_cast<double>(QFileInfo(zipPath).size()) / kMiB, qPrintable(source));

    // Peak resident size so far, after sampling and packing; later readings show how far unpacking
    // raised it.
    const double rssBefore = peakRssMiB();
    const double unzipTime =
        bestSeconds(work.path(), QStringLiteral("infozip"), [&](const QString &t) {
            return run(QStringLiteral("unzip"),
                       {QStringLiteral("-q"), zipPath, QStringLiteral("-d"), t});
        });
    auto withThreads = [&](int threads) {
        // threads is captured by value because the outer lambda's parameter is gone once it
        // returns.
        return [&, threads](const QString &target) {
            cUnzip unzip;
            unzip.setZipFile(zipPath);
            unzip.setUseFolderNames(true);
            unzip.setUnzipFolder(target);
            unzip.setThreadCount(threads);
            return unzip.Unzip();
        };
    };
    const double oneThread = bestSeconds(work.path(), QStringLiteral("cunzip1"), withThreads(1));
    // Because the peak never falls, rssOne and rssTwo are cumulative: rssTwo covers every run so
    // far, not only the 2-thread ones.
    const double rssOne = peakRssMiB();
    const double twoThreads = bestSeconds(work.path(), QStringLiteral("cunzip2"), withThreads(2));
    const double rssTwo = peakRssMiB();
    // Any failed contender ends the program with 1 before a report is printed.
    if (unzipTime < 0 || oneThread < 0 || twoThreads < 0)
        return 1;

    std::printf("unzip -q            : %.3f s (best of %d)\n", unzipTime, kRounds);
    std::printf("cUnzip, 1 thread    : %.3f s  ratio %.2f (target <= 1.00)\n", oneThread,
                oneThread / unzipTime);
    std::printf("cUnzip, 2 threads   : %.3f s  ratio %.2f (target <= 0.60)\n", twoThreads,
                twoThreads / unzipTime);
    std::printf("peak RSS            : %.1f MiB before unpacking, %.1f MiB after the 1-thread "
                "runs, %.1f MiB after the 2-thread runs (growth %.1f MiB)\n",
                rssBefore, rssOne, rssTwo, rssTwo - rssBefore);
    return 0;
}
