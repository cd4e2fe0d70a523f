#pragma once

#include <QString>

#include <optional>

// The length of a book's text before compression, as the header of an AZW, AZW3 or MOBI file
// (a Palm database of type "BOOKMOBI" or "TEXtREAd") records it; nothing for any other file or a
// header that cannot be read. The converter's time to render pages grows with it, where the
// file's size mostly measures its pictures.
std::optional<qint64> BookTextLength(const QString &path);

// What the converter's work on a book grows with: its text length, or for a file that is no
// such book, its size.
qint64 BookWorkSize(const QString &path);
