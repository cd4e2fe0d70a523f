#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// The outside tools the end-to-end tests use: the real converter, pdftotext and pdfinfo.

struct ConverterResult {
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Runs ebook-convert with the arguments, as root too (its browser engine then needs no sandbox).
ConverterResult RunConverter(const QStringList &arguments);

// Makes a small book "<name>.<format>" in `folder` with the converter, from an HTML page titled
// `name` that holds one paragraph per entry of `paragraphs`. Returns the book's path, or an empty
// string (with the converter's output logged) when it could not be made. Takes a few seconds.
QString MakeBook(const QString &folder, const QString &name, const QStringList &paragraphs,
                 const QString &format);

// Makes a book "<name>.azw3" in `folder` with the converter: one chapter for each title in
// `chapters`, each a heading on a new page followed by `paragraphs` copies of `paragraph`. The
// book has no table of contents page of its own, so any such page in its PDF is the converter's.
// Returns the book's path, or an empty string when it could not be made.
QString MakeChapterBook(const QString &folder, const QString &name, const QStringList &chapters,
                        const QString &paragraph, int paragraphs);

// What the converter itself says about a file it cannot convert (into a PDF in `scratch`): its
// last line that mentions an error, as a user running it by hand would see it; empty when none.
QString ConvertersOwnErrorLine(const QString &input, const QString &scratch);

// The text pdftotext finds in a PDF, line breaks turned into spaces; empty when it fails.
QString PdfText(const QString &pdf);

// The size of a PDF's first page in points, as pdfinfo reports it; nothing when it fails.
std::optional<QSizeF> PdfPageSize(const QString &pdf);

// The text of each page of a PDF, laid out as on the page; empty when pdftotext fails.
QStringList PdfPageTexts(const QString &pdf);

// How a PDF's pages read, for the tests of its layout.
struct PdfPages {
    QStringList texts;
    // The most words any one page holds.
    int mostWordsOnAPage() const;
    // Whether every page ends with its own number, as numbers at the foot of the pages print.
    bool numberedAtTheFoot() const;
    // Whether the last page lists every chapter with the number of the page it starts on.
    bool lastPageListsChapters(const QStringList &chapters) const;
};
