#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Book files made by hand, byte by byte, as the header reader meets them: a Palm database with
// the usual record table, a first record with the text header, the MOBI header and EXTH records,
// and one record of plain text.
struct BookFixture {
    // "BOOKMOBI" for AZW, AZW3 and MOBI books, "TEXtREAd" for a plain PalmDOC book (no MOBI
    // header, so no names and no encryption field: bytes 12 to 15 of its text header hold the
    // reading position).
    QByteArray type = "BOOKMOBI";
    // The EXTH title (record 503) and the MOBI header's full name; empty ones are left out.
    QString exthTitle;
    QString fullName;
    // One EXTH record 100 each.
    QStringList authors;
    // The text header's encryption field: 0 none, 1 and 2 the old and the usual DRM.
    quint16 encryption = 0;
    // The MOBI header's text encoding: 65001 UTF-8, 1252 Windows Latin.
    quint32 encoding = 65001;
    // The position in the text header's bytes 12 to 15 of a plain PalmDOC book.
    quint32 readingPosition = 0;
    QByteArray text = "Once upon a time.";
};

// The book's bytes.
QByteArray BookBytes(const BookFixture &book);

// Writes the bytes at `path` (folders made as needed); returns the path, or an empty string when
// it could not be written.
QString writeBookFile(const QString &path, const QByteArray &bytes);
