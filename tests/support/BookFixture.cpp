/*
 * Builds a Palm database byte by byte for the book fixtures. BookBytes lays out a 78-byte header,
 * a table of eight bytes per record and two zero bytes, then the records, the first of them made
 * by firstRecord from the fixture's fields. firstRecord writes the 16-byte text header and, for
 * BOOKMOBI books only, a MOBI header, an optional EXTH block and the full name after them. Every
 * multi-byte field is written big-endian through put16 and put32, and writeBookFile stores the
 * result.
 */
#include "BookFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QtEndian>

namespace
{

void put16(QByteArray &bytes, qsizetype at, quint16 value)
{
    // Writes through data() at `at` without resizing, so the caller must already have made the
    // array long enough for the bytes to fit.
    qToBigEndian(value, bytes.data() + at);
}

void put32(QByteArray &bytes, qsizetype at, quint32 value)
{
    qToBigEndian(value, bytes.data() + at);
}

QByteArray encoded(const QString &text, quint32 encoding)
{
    // Only 65001 gives UTF-8; any other value goes to the Windows Latin encoder, or to Latin-1
    // where Qt has no such codec.
    if (encoding == 65001)
        return text.toUtf8();
    QStringEncoder windows("windows-1252");
    return windows.isValid() ? QByteArray(windows.encode(text)) : text.toLatin1();
}

QByteArray firstRecord(const BookFixture &book)
{
    QByteArray record(16, '\0');
    put16(record, 0, 1); // no compression
    put32(record, 4, static_cast<quint32>(book.text.size()));
    put16(record, 8, 1); // one text record
    put16(record, 10, 4096);
    // A plain PalmDOC record stops after these 16 bytes, with the reading position where a MOBI
    // book keeps its encryption field.
    if (book.type != "BOOKMOBI") {
        put32(record, 12, book.readingPosition);
        return record;
    }
    put16(record, 12, book.encryption);

    constexpr int MobiLength = 232;
    QByteArray mobi(MobiLength, '\0');
    mobi.replace(0, 4, "MOBI");
    put32(mobi, 4, MobiLength);
    put32(mobi, 8, 2); // a book
    put32(mobi, 12, book.encoding);

    QByteArray exth;
    int count = 0;
    const auto addRecord = [&](quint32 type, const QString &value) {
        const QByteArray data = encoded(value, book.encoding);
        QByteArray entry(8, '\0');
        put32(entry, 0, type);
        put32(entry, 4, static_cast<quint32>(8 + data.size()));
        exth += entry + data;
        ++count;
    };
    for (const QString &author : book.authors)
        addRecord(100, author);
    if (!book.exthTitle.isEmpty())
        addRecord(503, book.exthTitle);
    QByteArray exthBlock;
    if (count > 0) {
        QByteArray head(12, '\0');
        head.replace(0, 4, "EXTH");
        put32(head, 4, static_cast<quint32>(12 + exth.size()));
        put32(head, 8, static_cast<quint32>(count));
        exthBlock = head + exth;
        // Pads the block to a multiple of four bytes; for example, a 12-byte head plus one 14-byte
        // record makes 26, which is padded to 28.
        while (exthBlock.size() % 4 != 0)
            exthBlock += '\0';
        put32(mobi, 128 - 16, 0x40);
    }
    const QByteArray name = encoded(book.fullName, book.encoding);
    const qsizetype nameAt = 16 + MobiLength + exthBlock.size();
    // The name's offset counts from the start of the record: 16 text-header bytes, the MOBI
    // header's bytes and the EXTH block. With no name, the offset is 0.
    put32(mobi, 84 - 16, static_cast<quint32>(book.fullName.isEmpty() ? 0 : nameAt));
    put32(mobi, 88 - 16, static_cast<quint32>(name.size()));
    return record + mobi + exthBlock + name + QByteArray(4, '\0');
}

} // namespace

QByteArray BookBytes(const BookFixture &book)
{
    const QList<QByteArray> records{firstRecord(book), book.text, QByteArray::fromHex("e98e0d0a")};
    QByteArray header(78, '\0');
    header.replace(0, 7, "fixture");
    header.replace(60, 8, book.type);
    put16(header, 76, static_cast<quint16>(records.size()));
    QByteArray table(records.size() * 8, '\0');
    // Records start after the header, the table and two zero bytes; for three records that is 78 +
    // 24 + 2 = 104, and each later offset adds the size of the record before it.
    quint32 offset = static_cast<quint32>(header.size() + table.size() + 2);
    for (qsizetype i = 0; i < records.size(); ++i) {
        put32(table, i * 8, offset);
        // The second word of each entry numbers the records 0, 2 and 4.
        put32(table, i * 8 + 4, static_cast<quint32>(2 * i));
        offset += static_cast<quint32>(records[i].size());
    }
    QByteArray bytes = header + table + QByteArray(2, '\0');
    for (const QByteArray &record : records)
        bytes += record;
    return bytes;
}

QString writeBookFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}
