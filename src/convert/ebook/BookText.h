#pragma once

#include <QString>

#include <optional>

// The length of a book's text before compression, as the header of an AZW, AZW3 or MOBI file
// (a Palm database of type "BOOKMOBI" or "TEXtREAd") records it, but never more than the file
// can hold (MostTextIn); nothing for any other file or a header that cannot be read. The
// converter's time to render pages grows with it, where the file's size mostly measures its
// pictures.
std::optional<qint64> BookTextLength(const QString &path);

// The most text a book file of `fileBytes` that lists `recordCount` records can hold with the
// compression its text header names (1 none, 2 PalmDOC, 17480 HUFF/CDIC): no more than the file's
// size uncompressed, five times it with PalmDOC, and never more than 4,096 bytes for each record
// the file has room to list.
qint64 MostTextIn(qint64 fileBytes, int recordCount, int compression);

// What the converter's work on a book grows with: its text length, or for a file that is no
// such book, its size.
qint64 BookWorkSize(const QString &path);
