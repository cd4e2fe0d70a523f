#pragma once

#include <QString>
#include <QStringList>

// What a book file's own first bytes say about it, read without the converter: whether it is a
// book of the kind the converter reads (a Palm database of type "BOOKMOBI" or "TEXtREAd", as AZW,
// AZW3 and MOBI files are), and its title and authors as the book records them.
struct BookHeader {
    enum class Verdict {
        // A Palm database book whose record table fits the file.
        Book,
        // No file to read, or one this user may not read.
        Unreadable,
        // Nothing in it.
        Empty,
        // Not a Palm database book at all.
        NotABook,
        // A Palm database book whose records lie past the end of the file or out of order: cut
        // off by a download or copy that did not finish, or damaged.
        Damaged,
        // Its text is encrypted for the shop's devices and apps (the encryption field of its text
        // header is not 0).
        Protected,
        // The newer container of recent e-readers ("CONT", or "\xEA" "DRMION" "\xEE" when
        // encrypted), which the converter cannot read.
        Kfx,
    };
    Verdict verdict = Verdict::Unreadable;
    // The title of the book's EXTH record 503, else its MOBI header's full name; empty when it
    // has neither (a plain PalmDOC book, say).
    QString title;
    // The book's EXTH records 100, in their order.
    QStringList authors;
};

// Reads the header of the book file at `path`: never more than the Palm database header, its
// record table and the first record (at most 256 KB of it).
BookHeader ReadBookHeader(const QString &path);
