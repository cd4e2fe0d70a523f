#include "convert/ebook/BookText.h"

#include "base/FilePaths.h"
#include "convert/ebook/PalmDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace
{

// Record 0 starts with the text's header, whose bytes 0 and 1 name the compression and bytes 4
// to 7 hold the text length.
constexpr qint64 TextLengthInRecord = 4;

// The compressions a book's text records may have.
constexpr quint16 NoCompression = 1;
constexpr quint16 PalmDocCompression = 2;
// Each text record holds at most this much text, however it is compressed.
constexpr qint64 TextRecordBytes = 4096;
// PalmDOC's best: two bytes that repeat ten bytes from earlier in the record.
constexpr qint64 PalmDocBestRatio = 5;

} // namespace

qint64 MostTextIn(qint64 fileBytes, int recordCount, int compression)
{
    // Every record the book lists takes an entry in the table; each holds at most a record's text.
    const qint64 listed = std::min<qint64>(
        recordCount, std::max<qint64>(0, fileBytes - PalmHeaderBytes) / PalmRecordEntryBytes);
    const qint64 byRecords = listed * TextRecordBytes;
    switch (compression) {
    case NoCompression:
        return std::min(byRecords, fileBytes);
    case PalmDocCompression:
        return std::min(byRecords, fileBytes * PalmDocBestRatio);
    default:
        // HUFF/CDIC codes stand for dictionary entries of any length: only the records bound it.
        return byRecords;
    }
}

std::optional<qint64> BookTextLength(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    const PalmHeader palm = ReadPalmHeader(file);
    const quint16 recordCount = palm.recordCount();
    if (!palm.isBook() || recordCount == 0)
        return std::nullopt;
    // The first entry of the record table: where record 0 starts.
    const QByteArray entry = file.read(4);
    if (entry.size() < 4)
        return std::nullopt;
    const quint32 record = qFromBigEndian<quint32>(entry.constData());
    if (!file.seek(record))
        return std::nullopt;
    const QByteArray textHeader = file.read(TextLengthInRecord + 4);
    if (textHeader.size() != TextLengthInRecord + 4)
        return std::nullopt;
    const quint16 compression = qFromBigEndian<quint16>(textHeader.constData());
    const qint64 claimed = qFromBigEndian<quint32>(textHeader.constData() + TextLengthInRecord);
    // A damaged header may claim gigabytes of text; the file cannot hold more than this.
    return std::min(claimed, MostTextIn(file.size(), recordCount, compression));
}

qint64 BookWorkSize(const QString &path)
{
    return BookTextLength(path).value_or(QFileInfo(path).size());
}
