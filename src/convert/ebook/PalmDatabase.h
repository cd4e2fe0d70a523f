#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>

// A Palm database, the file AZW, AZW3 and MOBI books are: a header that names its type and
// creator at 60 and the number of its records at 76, then from 78 a table of where each record
// starts, 8 bytes a record (the offset in its first 4).
constexpr qint64 PalmHeaderBytes = 78;
constexpr qint64 PalmRecordEntryBytes = 8;

struct PalmHeader {
    // The header's bytes: fewer than PalmHeaderBytes when the file is shorter.
    QByteArray bytes;

    // "BOOKMOBI" for AZW, AZW3 and MOBI books, "TEXtREAd" for a plain PalmDOC book.
    QByteArray type() const { return bytes.mid(60, 8); }
    // Whether the database is a book of either type.
    bool isBook() const
    {
        const QByteArray kind = type();
        return kind == "BOOKMOBI" || kind == "TEXtREAd";
    }
    // 0 when the header is cut short.
    quint16 recordCount() const
    {
        return bytes.size() >= PalmHeaderBytes ? qFromBigEndian<quint16>(bytes.constData() + 76)
                                               : 0;
    }
};

// Reads the header from `file`, open for reading at its start; the record table follows.
inline PalmHeader ReadPalmHeader(QFile &file)
{
    return PalmHeader{file.read(PalmHeaderBytes)};
}
