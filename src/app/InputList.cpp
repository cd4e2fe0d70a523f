#include "app/InputList.h"

#include "base/RuntimeError.h"
#include "inputs/FolderScanJob.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

InputList::InputList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    // Entries are moved by the list's own press-and-drag gesture; they are never offered as
    // drag-and-drop data, but files from other programs may be dropped here.
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Scrolling during a drag is done by the gesture itself, one entry per swap near an edge.
    setAutoScroll(false);
}

void InputList::Append(const QString &path)
{
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, path);
}

void InputList::AppendAll(const QStringList &paths)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(paths.size());
    for (const QString &path : paths)
        items.append(new QTreeWidgetItem(QStringList{path}));
    addTopLevelItems(items);
}

bool InputList::Contains(const QString &path) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->text(0) == path)
            return true;
    }
    return false;
}

QTreeWidgetItem *InputList::entryAt(int position) const
{
    if (position < 1 || position > topLevelItemCount())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange,
                           QStringLiteral("Index out of bounds"));
    return topLevelItem(position - 1);
}

QString InputList::Text(int position) const
{
    return entryAt(position)->text(0);
}

void InputList::setText(int position, const QString &path)
{
    entryAt(position)->setText(0, path);
}

QStringList InputList::paths() const
{
    QStringList result;
    result.reserve(topLevelItemCount());
    for (int i = 0; i < topLevelItemCount(); ++i)
        result.append(topLevelItem(i)->text(0));
    return result;
}

bool InputList::RemoveSelectedUnlessBusy()
{
    if (isBusy())
        return false;
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return false;
    delete takeTopLevelItem(indexOfTopLevelItem(selected.first()));
    return true;
}

QTreeWidgetItem *InputList::draggedItem() const
{
    return m_dragged.isValid() ? itemFromIndex(m_dragged) : nullptr;
}

void InputList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        RemoveSelectedUnlessBusy();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void InputList::mousePressEvent(QMouseEvent *event)
{
    m_buttonHeld = true;
    QTreeWidget::mousePressEvent(event);
    if (itemAt(event->position().toPoint()) != nullptr)
        itemClicked();
}

void InputList::itemClicked()
{
    const QPixmap picture(m_dragPointerFile);
    if (!picture.isNull())
        viewport()->setCursor(QCursor(picture));
    const QList<QTreeWidgetItem *> selected = selectedItems();
    m_dragged = selected.isEmpty() ? QPersistentModelIndex()
                                   : QPersistentModelIndex(indexFromItem(selected.first()));
}

void InputList::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_buttonHeld) {
        QTreeWidget::mouseMoveEvent(event);
        return;
    }
    dragTo(event->position().toPoint());
    event->accept();
}

void InputList::dragTo(const QPoint &position)
{
    QTreeWidgetItem *dragged = draggedItem();
    QTreeWidgetItem *hover = itemAt(position);
    if (dragged == nullptr || hover == nullptr || dragged->text(0) == hover->text(0))
        return;
    // The moving path changes places with the one under the pointer; entries in between keep
    // theirs, so a fast move swaps only the two ends.
    const QString moving = dragged->text(0);
    dragged->setText(0, hover->text(0));
    hover->setText(0, moving);
    setCurrentItem(hover);
    m_dragged = QPersistentModelIndex(indexFromItem(hover));
    scrollNearEdge(hover, position.y());
}

void InputList::scrollNearEdge(QTreeWidgetItem *hover, int y)
{
    // Near the list's own top or bottom edge (within one row), the next entry in that direction
    // is brought into view so the drag can go on past the visible part.
    const int band = qMax(visualItemRect(hover).height(), 1);
    const int position = indexOfTopLevelItem(hover);
    if (y < band && position >= 1)
        scrollToItem(topLevelItem(position - 1));
    else if (y >= viewport()->height() - band && position + 1 < topLevelItemCount())
        scrollToItem(topLevelItem(position + 1));
}

void InputList::mouseReleaseEvent(QMouseEvent *event)
{
    m_buttonHeld = false;
    viewport()->unsetCursor();
    QTreeWidget::mouseReleaseEvent(event);
}

void InputList::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_buttonHeld = true; // the second press of a double-click
    QTreeWidget::mouseDoubleClickEvent(event);
    RemoveSelectedUnlessBusy();
}

QStringList DroppedFilePaths(const QMimeData *data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

void InputList::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void InputList::dragMoveEvent(QDragMoveEvent *event)
{
    if (DroppedFilePaths(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void InputList::dropEvent(QDropEvent *event)
{
    const QStringList paths = DroppedFilePaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    // The list only reads the dropped names; answering "copy" keeps a source that offered a move
    // from deleting its files afterwards.
    if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    event->accept();

    FolderScanJob *job = startScan([paths](const FoundFile &found, const ScanFailureReport &report,
                                           const std::atomic<bool> *cancelled) {
        ExpandDroppedPaths(paths, found, report, cancelled);
    });
    connect(job, &FolderScanJob::finished, this, &InputList::dropExpanded);
}

FolderScanJob *InputList::startScan(FolderScanJob::Work work)
{
    auto *job = new FolderScanJob(std::move(work), this);
    connect(job, &FolderScanJob::found, this, &InputList::AppendAll);
    connect(job, &FolderScanJob::failed, this, [this](int line, const QString &description) {
        if (m_scanFailureReport)
            m_scanFailureReport(line, description);
    });
    job->start();
    return job;
}
