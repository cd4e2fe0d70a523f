#pragma once

#include "inputs/FolderScan.h"
#include "inputs/FolderScanJob.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QString>
#include <QTreeWidget>

#include <functional>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMenu;

// The list of input files: one full path per entry, in the order they were added, duplicates
// allowed, never sorted. Shown as a single-column report view. Besides its path an entry carries
// an id of its own, given when it is added, the folder it was added from (when it came from one,
// see ListedBook) and the state of its book in the latest run (see BookStates.h); all of them
// move with the path when the entry is dragged, and stay until the entry is removed.
//
// The user edits it directly: the Delete key and a double-click remove the selected entry (not
// while the window is busy), pressing on an entry and dragging moves it by swapping it with each
// entry the pointer passes, files or folders dropped from other programs are appended, and the
// context menu (right click, the Menu key or Shift+F10) offers what fits the entry.
class InputList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit InputList(QWidget *parent = nullptr);

    void Append(const QString &path);
    void AppendAll(const QStringList &paths);
    void AppendBooks(const QList<ListedBook> &books);
    int Count() const { return topLevelItemCount(); }
    // Exact, case-sensitive comparison with every entry.
    bool Contains(const QString &path) const;
    // The path at position 1..Count().
    QString Text(int position) const;
    void setText(int position, const QString &path);
    QStringList paths() const;
    // Every entry's path with the folder it was added from, in order.
    QList<ListedBook> books() const;
    // The folder the entry was added from; empty for a book added as a file of its own.
    static QString addedFolder(const QTreeWidgetItem *entry);

    // Starts a walk on a worker thread whose files are appended here in the order found, whose
    // failures go to the scan failure report and whose passed-over names go to the passed-over
    // report once it has finished. The job belongs to the list and deletes itself after
    // finished(); the caller connects what it needs on top.
    FolderScanJob *startScan(FolderScanJob::Work work);

    // Removes the selected entry unless the window is busy; false when nothing was removed.
    bool RemoveSelectedUnlessBusy();
    // Removes the entry unless the window is busy; false when nothing was removed.
    bool RemoveEntryUnlessBusy(QTreeWidgetItem *entry);
    // Removes every entry whose book was converted or found up to date, the others keeping their
    // order, unless the window is busy; the number removed.
    int RemoveConvertedUnlessBusy();
    bool hasConvertedEntry() const;
    bool isBusy() const { return m_isBusy && m_isBusy(); }

    // The entry's id, 0 for an entry not added through this list; and the entry holding an id
    // now, null once it was removed.
    static quint64 entryId(const QTreeWidgetItem *entry);
    QTreeWidgetItem *entryWithId(quint64 id) const;
    // The ids of the entries at positions 1..count, in order.
    QList<quint64> entryIds(int count) const;
    // Takes every state away, as a new run does before it begins.
    void clearStatuses();

    // Wiring from the window: its busy test, the picture shown while an entry is dragged (may be
    // missing) and where failures of a folder scan are shown.
    void setBusyCheck(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }
    void setDragPointerFile(const QString &path) { m_dragPointerFile = path; }
    void setScanFailureReport(ScanFailureReport report) { m_scanFailureReport = std::move(report); }
    // Where what a scan passed over goes (see PassedOver), once the scan has finished.
    using PassedOverReport = std::function<void(const QList<PassedOver> &passed)>;
    void setPassedOverReport(PassedOverReport report) { m_passedOverReport = std::move(report); }
    // Builds the context menu for an entry (null: the pointer is on no entry); the list shows it
    // and deletes it once closed.
    using EntryMenuBuilder = std::function<QMenu *(QTreeWidgetItem *entry, QWidget *parent)>;
    void setEntryMenu(EntryMenuBuilder build) { m_entryMenu = std::move(build); }

    // The entry moved by the current or last drag gesture; null when none or removed since.
    QTreeWidgetItem *draggedItem() const;
    bool buttonHeld() const { return m_buttonHeld; }

signals:
    // A dropped folder has been expanded completely.
    void dropExpanded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QTreeWidgetItem *newEntry(const QString &path, const QString &addedFolder = QString());
    static void swapEntries(QTreeWidgetItem *one, QTreeWidgetItem *other);
    // Moves the selected entry `step` places (-1 up, 1 down), as a drag over its neighbour does.
    void moveSelectedEntry(int step);
    void endGesture();
    void showEntryMenu(QTreeWidgetItem *entry, const QPoint &globalPosition);
    void showEntryMenuFromKeyboard();
    // The entry at position 1..Count(); throws "Subscript out of range" otherwise.
    QTreeWidgetItem *entryAt(int position) const;
    void itemClicked();
    void dragTo(const QPoint &position);
    void scrollNearEdge(QTreeWidgetItem *hover, int y);

    std::function<bool()> m_isBusy;
    QString m_dragPointerFile;
    ScanFailureReport m_scanFailureReport;
    PassedOverReport m_passedOverReport;
    EntryMenuBuilder m_entryMenu;
    bool m_buttonHeld = false;
    QPersistentModelIndex m_dragged;
    quint64 m_nextId = 1;
    // Where each id was last seen; checked on every look-up and refreshed when out of date.
    mutable QHash<quint64, QPersistentModelIndex> m_idIndex;
};

// The local file paths a drag carries, in its order; empty when it carries no files.
QStringList DroppedFilePaths(const QMimeData *data);
