#pragma once

#include "inputs/FolderScan.h"
#include "inputs/FolderScanJob.h"

#include <QPersistentModelIndex>
#include <QString>
#include <QTreeWidget>

#include <functional>

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;

// The list of input files: one full path per entry and nothing else, in the order they were
// added, duplicates allowed, never sorted. Shown as a single-column report view.
//
// The user edits it directly: the Delete key and a double-click remove the selected entry (not
// while the window is busy), pressing on an entry and dragging moves it by swapping texts with
// each entry the pointer passes, and files or folders dropped from other programs are appended.
class InputList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit InputList(QWidget *parent = nullptr);

    void Append(const QString &path);
    void AppendAll(const QStringList &paths);
    int Count() const { return topLevelItemCount(); }
    // Exact, case-sensitive comparison with every entry.
    bool Contains(const QString &path) const;
    // The path at position 1..Count().
    QString Text(int position) const;
    void setText(int position, const QString &path);
    QStringList paths() const;

    // Starts a walk on a worker thread whose files are appended here in the order found and whose
    // failures go to the scan failure report. The job belongs to the list and deletes itself after
    // finished(); the caller connects what it needs on top.
    FolderScanJob *startScan(FolderScanJob::Work work);

    // Removes the selected entry unless the window is busy; false when nothing was removed.
    bool RemoveSelectedUnlessBusy();

    // Wiring from the window: its busy test, the picture shown while an entry is dragged (may be
    // missing) and where failures of a folder scan are shown.
    void setBusyCheck(std::function<bool()> isBusy) { m_isBusy = std::move(isBusy); }
    void setDragPointerFile(const QString &path) { m_dragPointerFile = path; }
    void setScanFailureReport(ScanFailureReport report) { m_scanFailureReport = std::move(report); }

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

private:
    bool isBusy() const { return m_isBusy && m_isBusy(); }
    // The entry at position 1..Count(); throws "Subscript out of range" otherwise.
    QTreeWidgetItem *entryAt(int position) const;
    void itemClicked();
    void dragTo(const QPoint &position);
    void scrollNearEdge(QTreeWidgetItem *hover, int y);

    std::function<bool()> m_isBusy;
    QString m_dragPointerFile;
    ScanFailureReport m_scanFailureReport;
    bool m_buttonHeld = false;
    QPersistentModelIndex m_dragged;
};

// The local file paths a drag carries, in its order; empty when it carries no files.
QStringList DroppedFilePaths(const QMimeData *data);
