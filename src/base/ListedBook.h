#pragma once

#include <QList>
#include <QString>

// A book as a list holds it: its path, and the folder that was added when the book was found in
// one (by the folder button, a dropped folder, or a folder named at start or on the command
// line), so that its PDF can keep the book's place below that folder. A book added as a file of
// its own has no added folder.
struct ListedBook {
    QString path;
    QString addedFolder;

    friend bool operator==(const ListedBook &, const ListedBook &) = default;
};

// Books added as files of their own.
inline QList<ListedBook> BooksOfFiles(const QStringList &paths)
{
    QList<ListedBook> books;
    books.reserve(paths.size());
    for (const QString &path : paths)
        books.append(ListedBook{path, QString()});
    return books;
}
