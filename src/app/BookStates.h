#pragma once

#include <QIcon>
#include <QString>

class QTreeWidgetItem;

// Where a listed book stands in the latest run that took it. None: no run took it yet (or it
// was added after the run started).
// UpToDate: the run left the book as it was, since its PDF was up to date.
enum class BookState { None, Waiting, Converting, Converted, NotConverted, UpToDate };

// A book's state and what goes with it: the PDF's path when converted or up to date, the reason
// when not converted.
struct BookStatus {
    BookState state = BookState::None;
    QString detail;

    friend bool operator==(const BookStatus &, const BookStatus &) = default;
};

// The state in words, as the tooltip and screen readers give it: "Waiting", "Converting",
// "Converted: <PDF>", "Not converted: <reason>", "Up to date: <PDF>"; empty for None.
QString BookStatusText(const BookStatus &status);

// The state's picture for the list, drawn so that every state has a shape of its own; null for
// None.
QIcon BookStateIcon(BookState state);

// Whether the book has its PDF: converted in the run, or up to date.
inline bool HasPdf(BookState state)
{
    return state == BookState::Converted || state == BookState::UpToDate;
}

// An entry's status, kept in the entry's own data so that it moves with the entry.
BookStatus EntryStatus(const QTreeWidgetItem *entry);
// Sets the status with its icon, tooltip and accessible description; None takes them all away.
void SetEntryStatus(QTreeWidgetItem *entry, const BookStatus &status);
