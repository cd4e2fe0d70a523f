#include "convert/ebook/BookHeader.h"

#include "base/FilePaths.h"
#include "convert/ebook/PalmDatabase.h"

#include <QFile>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace
{

// Record 0: the text header (16 bytes, its encryption field at 12), then the MOBI header with
// its length at 20, its text encoding at 28, the full name's offset and length at 84 and 88 and
// its flags at 128, whose bit 0x40 says that EXTH records follow the MOBI header.
constexpr qsizetype EncryptionOffset = 12;
constexpr qsizetype MobiOffset = 16;
constexpr qsizetype MobiLengthOffset = 20;
constexpr qsizetype EncodingOffset = 28;
constexpr qsizetype FullNameOffset = 84;
constexpr qsizetype FullNameLengthOffset = 88;
constexpr qsizetype ExthFlagsOffset = 128;
constexpr quint32 HasExth = 0x40;
constexpr quint32 Utf8Encoding = 65001;

constexpr quint32 AuthorRecord = 100;
constexpr quint32 TitleRecord = 503;

// The most of record 0 that is read: its headers take a few kilobytes.
constexpr qint64 MostFirstRecordBytes = 256 * 1024;

quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 4 <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + at) : 0;
}

quint16 be16(const QByteArray &bytes, qsizetype at)
{
    return at >= 0 && at + 2 <= bytes.size() ? qFromBigEndian<quint16>(bytes.constData() + at) : 0;
}

QString decoded(const QByteArray &bytes, quint32 encoding)
{
    QByteArray text = bytes;
    // Fixed-length fields are padded with zero bytes.
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    if (encoding == Utf8Encoding)
        return QString::fromUtf8(text).trimmed();
    QStringDecoder windows("windows-1252");
    return (windows.isValid() ? QString(windows.decode(text)) : QString::fromLatin1(text))
        .trimmed();
}

// The title and authors of record 0's MOBI header and EXTH records, when it has them.
void readNames(const QByteArray &record, BookHeader &header)
{
    if (record.mid(MobiOffset, 4) != "MOBI")
        return;
    const quint32 encoding = be32(record, EncodingOffset);
    const quint32 nameAt = be32(record, FullNameOffset);
    const quint32 nameLength = be32(record, FullNameLengthOffset);
    if (nameAt < quint32(record.size()) && nameLength <= quint32(record.size()) - nameAt)
        header.title = decoded(record.mid(nameAt, nameLength), encoding);
    const quint32 mobiLength = be32(record, MobiLengthOffset);
    if ((be32(record, ExthFlagsOffset) & HasExth) == 0 || mobiLength > quint32(record.size()))
        return;
    const qsizetype exth = MobiOffset + qsizetype(mobiLength);
    if (record.mid(exth, 4) != "EXTH")
        return;
    const quint32 count = be32(record, exth + 8);
    qsizetype at = exth + 12;
    QString exthTitle;
    for (quint32 i = 0; i < count && at + 8 <= record.size(); ++i) {
        const quint32 type = be32(record, at);
        const quint32 length = be32(record, at + 4);
        if (length < 8 || length > quint32(record.size() - at))
            break;
        const QString value = decoded(record.mid(at + 8, length - 8), encoding);
        if (type == AuthorRecord && !value.isEmpty())
            header.authors.append(value);
        else if (type == TitleRecord && !value.isEmpty())
            exthTitle = value;
        at += length;
    }
    if (!exthTitle.isEmpty())
        header.title = exthTitle;
}

} // namespace

BookHeader ReadBookHeader(const QString &path)
{
    BookHeader header;
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return header;
    const qint64 size = file.size();
    if (size == 0) {
        header.verdict = BookHeader::Verdict::Empty;
        return header;
    }
    const PalmHeader palm = ReadPalmHeader(file);
    if (palm.bytes.startsWith("CONT") || palm.bytes.startsWith("\xea"
                                                               "DRMION\xee")) {
        header.verdict = BookHeader::Verdict::Kfx;
        return header;
    }
    if (!palm.isBook()) {
        header.verdict = BookHeader::Verdict::NotABook;
        return header;
    }
    header.verdict = BookHeader::Verdict::Damaged;
    const quint16 records = palm.recordCount();
    if (records == 0)
        return header;
    const QByteArray table = file.read(records * PalmRecordEntryBytes);
    if (table.size() < records * PalmRecordEntryBytes)
        return header;
    // Every record starts after the table, no earlier than the one before it, within the file.
    qint64 previous = PalmHeaderBytes + records * PalmRecordEntryBytes;
    for (int i = 0; i < records; ++i) {
        const qint64 offset = be32(table, i * PalmRecordEntryBytes);
        if (offset < previous || offset >= size)
            return header;
        previous = offset;
    }
    const qint64 first = be32(table, 0);
    const qint64 firstEnd = records > 1 ? be32(table, PalmRecordEntryBytes) : size;
    if (!file.seek(first))
        return header;
    const QByteArray record = file.read(std::min<qint64>(firstEnd - first, MostFirstRecordBytes));
    if (record.size() < MobiOffset)
        return header;
    header.verdict = BookHeader::Verdict::Book;
    if (palm.type() == "BOOKMOBI") {
        // A plain PalmDOC book keeps its reading position where a MOBI book keeps this field.
        if (be16(record, EncryptionOffset) != 0)
            header.verdict = BookHeader::Verdict::Protected;
        readNames(record, header);
    }
    return header;
}
