// How fast a book's fingerprint is taken: the hash the PDF's record keeps against the digests Qt
// offers, over bytes in memory, and the whole fingerprint of a file (read from the page cache).
//
//     bench_book_fingerprint [megabytes]
//
// Each figure is the best of three passes, in megabytes a second.

#include "convert/output/PdfRecord.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace
{

double bestRate(qint64 bytes, const std::function<void()> &work)
{
    double best = 0;
    for (int pass = 0; pass < 3; ++pass) {
        QElapsedTimer clock;
        clock.start();
        work();
        const double seconds = std::max<qint64>(1, clock.nsecsElapsed()) / 1e9;
        best = std::max(best, bytes / 1e6 / seconds);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 256;
    QByteArray bytes(qsizetype(megabytes) << 20, Qt::Uninitialized);
    QRandomGenerator generator(29);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    std::printf("%d MB of random bytes\n", megabytes);

    volatile quint64 sink = 0;
    std::printf("%-28s %8.0f MB/s\n", "XXH64 (the record's hash)", bestRate(bytes.size(), [&] {
                    FastHash hash;
                    hash.add(bytes.constData(), bytes.size());
                    sink = hash.result();
                }));
    const struct {
        const char *name;
        QCryptographicHash::Algorithm algorithm;
    } digests[] = {{"MD5", QCryptographicHash::Md5},
                   {"SHA-1", QCryptographicHash::Sha1},
                   {"SHA-256", QCryptographicHash::Sha256},
                   {"BLAKE2b-256", QCryptographicHash::Blake2b_256}};
    for (const auto &digest : digests) {
        std::printf("%-28s %8.0f MB/s\n", digest.name, bestRate(bytes.size(), [&] {
                        sink = quint64(QCryptographicHash::hash(bytes, digest.algorithm).at(0));
                    }));
    }

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("book.azw3")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();
    std::printf("%-28s %8.0f MB/s\n", "fingerprint of a cached file",
                bestRate(bytes.size(), [&] { sink = FingerprintOf(file.fileName())->hash; }));
    Q_UNUSED(sink);
    return 0;
}
