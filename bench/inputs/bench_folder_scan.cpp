// Times the folder scan of "Add All AZW File(s) In Folder" against find(1) on a tree it makes:
// 100,000 files in 5,000 folders, a few percent of them books (.azw3, .AZW, .mobi, .prc), names
// with spaces.
//
//   bench_folder_scan [parent folder]      (default: the TEMP value)

#include "base/FilePaths.h"
#include "inputs/TreeScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

constexpr int Shelves = 50;
constexpr int BoxesPerShelf = 99;  // 50 + 50 * 99 = 5,000 folders
constexpr int FilesPerFolder = 20; // 5,000 * 20 = 100,000 files
constexpr int Runs = 5;

// Every 33rd file is a book (about 3 percent), in turn .azw3, .AZW, .mobi and .prc.
int MakeTree(const QString &root)
{
    // serial numbers every file across the whole tree, so the one-in-33 pattern carries on across
    // folders; books also picks the next extension.
    int books = 0;
    int serial = 0;
    const auto fill = [&](const QString &folder) {
        QDir().mkpath(folder);
        for (int i = 0; i < FilesPerFolder; ++i, ++serial) {
            QString name;
            // serial runs 0 to 99,999, so books fall on 0, 33, ..., 99,990: 3,031 of them.
            if (serial % 33 == 0) {
                static const char *const extensions[] = {"azw3", "AZW", "mobi", "prc"};
                name = QStringLiteral("Some Book %1.%2")
                           .arg(serial)
                           .arg(QLatin1String(extensions[books % 4]));
                ++books;
            } else {
                name = QStringLiteral("page %1 notes.txt").arg(serial);
            }
            const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
            // open with O_CREAT only makes an empty file; nothing is written to it.
            const int descriptor = ::open(path.constData(), O_CREAT | O_WRONLY, 0644);
            if (descriptor >= 0)
                ::close(descriptor);
        }
    };
    for (int shelf = 0; shelf < Shelves; ++shelf) {
        const QString shelfFolder = root + QStringLiteral("/Shelf %1").arg(shelf);
        fill(shelfFolder);
        for (int box = 0; box < BoxesPerShelf; ++box)
            fill(shelfFolder + QStringLiteral("/Box %1 of books").arg(box));
    }
    return books;
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux; it never falls, so the
// difference of two readings is how far the peak rose between them.
long PeakResidentKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Takes a copy so sorting leaves the caller's vector alone; with Runs = 5 it returns the third
// smallest of five.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString parent = argc > 1 ? QString::fromLocal8Bit(argv[1]) : TempValue();
    // QTemporaryDir fills in the XXXXXX with a unique suffix and removes the folder with the whole
    // tree when holder goes out of scope.
    QTemporaryDir holder(parent + QStringLiteral("/bench_folder_scan-XXXXXX"));
    if (!holder.isValid()) {
        std::fprintf(stderr, "cannot make a folder under %s\n", qPrintable(parent));
        return 1;
    }
    const QString root = holder.path();
    const int books = MakeTree(root);
    std::printf("tree: %s, %d folders, %d files, %d books\n", qPrintable(root),
                Shelves * (BoxesPerShelf + 1), Shelves * (BoxesPerShelf + 1) * FilesPerFolder,
                books);

    // Warm the directory cache for both contenders alike.
    ScanFolderTree(root, BookPattern, [](const QString &) {});

    const long residentBefore = PeakResidentKilobytes();
    // uordblks is glibc's count of heap bytes in use; the scans are measured against this
    // baseline.
    const size_t heapBefore = mallinfo2().uordblks;
    std::vector<double> scanTimes;
    int found = 0;
    size_t heapHeld = 0;
    for (int run = 0; run < Runs; ++run) {
        QStringList paths; // what the window would append
        QElapsedTimer timer;
        timer.start();
        ScanFolderTree(root, BookPattern, [&](const QString &path) { paths.append(path); });
        scanTimes.push_back(timer.nsecsElapsed() / 1e6);
        found = int(paths.size());
        // Read while paths is still alive, so it counts the list of found paths along with
        // anything the scan kept; the largest of the runs is kept.
        heapHeld = std::max(heapHeld, mallinfo2().uordblks - heapBefore);
    }
    // Because the peak only rises, this is zero unless the scans pushed residency past what
    // building the tree had already reached.
    const long residentGrowth = PeakResidentKilobytes() - residentBefore;

    std::vector<double> findTimes;
    qsizetype findFound = 0;
    for (int run = 0; run < Runs; ++run) {
        QProcess find;
        QElapsedTimer timer;
        timer.start();
        // QProcess passes each argument as is, without a shell, so the parentheses need no
        // escaping; -iname ignores case, so .AZW matches *.azw.
        find.start(QStringLiteral("find"),
                   {root, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("("),
                    QStringLiteral("-iname"), QStringLiteral("*.azw?"), QStringLiteral("-o"),
                    QStringLiteral("-iname"), QStringLiteral("*.azw"), QStringLiteral("-o"),
                    QStringLiteral("-iname"), QStringLiteral("*.mobi"), QStringLiteral("-o"),
                    QStringLiteral("-iname"), QStringLiteral("*.prc"), QStringLiteral(")")});
        find.waitForFinished(-1);
        const QByteArray output = find.readAllStandardOutput();
        findTimes.push_back(timer.nsecsElapsed() / 1e6);
        // One path per output line, so the newline count is the number of matches.
        findFound = output.count('\n');
    }

    const double scan = Median(scanTimes);
    const double findTime = Median(findTimes);
    std::printf("program scan: %.1f ms (median of %d), %d files found\n", scan, Runs, found);
    std::printf("find -type f -iname '*.azw?' -o ... '*.azw' '*.mobi' '*.prc': %.1f ms (median of "
                "%d), %lld files found\n",
                findTime, Runs, static_cast<long long>(findFound));
    std::printf("memory: heap held after a scan %.1f KiB (%.0f bytes per match), peak resident "
                "growth %ld KiB\n",
                heapHeld / 1024.0, found ? double(heapHeld) / found : 0.0, residentGrowth);
    // find's "?" wants exactly one character, so it is given "*.azw" as well: both must find
    // every book of the tree.
    std::printf("ratio program/find: %.2f (target <= 1.5)%s\n", scan / findTime,
                found == books ? "" : "  MISMATCH: not every book was found");
    // Exits with 2 when the program's scan missed books; find's count does not affect the exit
    // code.
    return found == books ? 0 : 2;
}
