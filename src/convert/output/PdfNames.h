#pragma once

#include <QString>

#include <optional>

// What each PDF is named after: its book's file (the default), the title its book's header
// records, or the book's authors and title ("Author - Title").
enum class PdfNaming { File, Title, AuthorTitle };

// The names the settings and the command line give them: "file", "title", "author-title".
QString PdfNamingId(PdfNaming naming);
// The naming an identifier names, in any case and with spaces around it; nothing for any other
// text.
std::optional<PdfNaming> PdfNamingFromId(const QString &id);

// A title or an author's name as a file name can hold it: a slash (which no file name can hold)
// becomes a hyphen, a line break, tab or other control character a space, spaces in a row one,
// and dots and spaces at its start go, so that the PDF is not hidden. Empty when nothing is left.
QString FileNameFromTitle(const QString &text);

// The name, with ".pdf", of the PDF of the book at `bookPath` named as `naming` says: from the
// book's header for Title and AuthorTitle ("Author - Title", several authors joined with " & ",
// the title alone without an author), the file's name without its extension when the header has
// no title (or the naming is File). A title is shortened (never inside a character) to leave a
// name of at most `nameMax` bytes.
QString PdfNameFor(const QString &bookPath, PdfNaming naming, int nameMax = 255);
