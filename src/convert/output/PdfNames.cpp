/*
 * Chooses the file name of each book's PDF. Naming modes convert to and from text identifiers,
 * titles and author names are cleaned into file-name text, and PdfNameFor combines them. It reads
 * the book's header only for the title-based modes and falls back to the book file's stem whenever
 * the header gives nothing usable.
 */
#include "convert/output/PdfNames.h"

#include "base/FilePaths.h"
#include "convert/ebook/BookHeader.h"
#include "convert/output/OutputLocation.h"

#include <QStringList>

namespace
{

const QString PdfSuffix = QStringLiteral(".pdf");

} // namespace

QString PdfNamingId(PdfNaming naming)
{
    // File breaks to the shared return below, so any value outside the three cases also yields
    // "file".
    switch (naming) {
    case PdfNaming::File:
        break;
    case PdfNaming::Title:
        return QStringLiteral("title");
    case PdfNaming::AuthorTitle:
        return QStringLiteral("author-title");
    }
    return QStringLiteral("file");
}

std::optional<PdfNaming> PdfNamingFromId(const QString &id)
{
    for (const PdfNaming naming : {PdfNaming::File, PdfNaming::Title, PdfNaming::AuthorTitle}) {
        // The id is trimmed on each pass; e.g. " Title " matches "title" regardless of case and
        // returns PdfNaming::Title.
        if (id.trimmed().compare(PdfNamingId(naming), Qt::CaseInsensitive) == 0)
            return naming;
    }
    return std::nullopt;
}

QString FileNameFromTitle(const QString &text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('/'))
            name += QLatin1Char('-');
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                 c == QChar::ParagraphSeparator)
            name += QLatin1Char(' ');
        else
            name += c;
    }
    // Collapses the spaces put in for control characters, and any other whitespace runs, and trims
    // both ends; e.g. "A\tB / C" becomes "A B - C".
    name = name.simplified();
    qsizetype start = 0;
    // Dots and spaces are skipped together, so ". .x" yields "x" and a name made only of dots
    // yields an empty string.
    while (start < name.size() &&
           (name[start] == QLatin1Char('.') || name[start] == QLatin1Char(' ')))
        ++start;
    return name.mid(start);
}

QString PdfNameFor(const QString &bookPath, PdfNaming naming, int nameMax)
{
    const QString fileStem = StripExtension(FileNameOf(bookPath, QLatin1Char('/')));
    if (naming == PdfNaming::File)
        return fileStem + PdfSuffix;
    const BookHeader header = ReadBookHeader(bookPath);
    const QString title = FileNameFromTitle(header.title);
    // An empty cleaned title falls back to the file stem even for AuthorTitle, so authors never
    // stand alone in a name.
    if (title.isEmpty())
        return fileStem + PdfSuffix;
    QString stem = title;
    if (naming == PdfNaming::AuthorTitle) {
        QStringList authors;
        for (const QString &author : header.authors) {
            if (const QString name = FileNameFromTitle(author); !name.isEmpty())
                authors.append(name);
        }
        if (!authors.isEmpty())
            stem = authors.join(QStringLiteral(" & ")) + QStringLiteral(" - ") + title;
    }
    // Shortened, a name ends in a word or a mark, not in the space before the next.
    const QString fitted =
        FitName(stem, QString(), nameMax - static_cast<int>(PdfSuffix.size())).trimmed();
    // A file system whose names hold no more than ".pdf" refuses the file's name as it is today.
    return fitted.isEmpty() ? fileStem + PdfSuffix : fitted + PdfSuffix;
}
