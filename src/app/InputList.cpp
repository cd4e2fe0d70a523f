#include "app/InputList.h"

#include "app/BookStates.h"
#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "base/Translations.h"
#include "inputs/FolderScanJob.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QUrl>

namespace
{

// The entry's id, beside its text in the first column.
constexpr int EntryIdRole = Qt::UserRole + 1;
// The folder the entry was added from, when it came from one.
constexpr int AddedFolderRole = Qt::UserRole + 2;

// Paints each entry's path whole on its one line: a line break, tab or other control character
// of a name as the command line shows it (\n, \t, \xHH) instead of the entry being cut off at
// it. The path itself, which the run and the screen reader take, stays as it is.
class OneLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        // The base class would already have turned a line feed into a line separator.
        if (value.typeId() == QMetaType::QString)
            return PathAmongWords(PrintableInLine(value.toString()));
        return QStyledItemDelegate::displayText(value, locale);
    }
};

} // namespace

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
    // A path wider than the column loses some of its folders, never the book's own name.
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new OneLineDelegate(this));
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

QTreeWidgetItem *InputList::newEntry(const QString &path, const QString &addedFolder)
{
    auto *item = new QTreeWidgetItem(QStringList{path});
    item->setData(0, EntryIdRole, m_nextId++);
    if (!addedFolder.isEmpty())
        item->setData(0, AddedFolderRole, addedFolder);
    return item;
}

void InputList::Append(const QString &path)
{
    addTopLevelItem(newEntry(path));
}

void InputList::AppendAll(const QStringList &paths)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(paths.size());
    for (const QString &path : paths)
        items.append(newEntry(path));
    addTopLevelItems(items);
}

void InputList::AppendBooks(const QList<ListedBook> &books)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(books.size());
    for (const ListedBook &book : books)
        items.append(newEntry(book.path, book.addedFolder));
    addTopLevelItems(items);
}

QString InputList::addedFolder(const QTreeWidgetItem *entry)
{
    return entry == nullptr ? QString() : entry->data(0, AddedFolderRole).toString();
}

quint64 InputList::entryId(const QTreeWidgetItem *entry)
{
    return entry == nullptr ? 0 : entry->data(0, EntryIdRole).toULongLong();
}

QTreeWidgetItem *InputList::entryWithId(quint64 id) const
{
    if (id == 0)
        return nullptr;
    const auto seenAt = [this, id]() -> QTreeWidgetItem * {
        const QPersistentModelIndex index = m_idIndex.value(id);
        if (!index.isValid() || index.data(EntryIdRole).toULongLong() != id)
            return nullptr;
        return itemFromIndex(index);
    };
    if (QTreeWidgetItem *entry = seenAt())
        return entry;
    // Entries were added, moved or removed since the last look: one pass finds them all again.
    m_idIndex.clear();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *entry = topLevelItem(i);
        m_idIndex.insert(entryId(entry), QPersistentModelIndex(indexFromItem(entry)));
    }
    return seenAt();
}

QList<quint64> InputList::entryIds(int count) const
{
    QList<quint64> ids;
    count = qMin(count, topLevelItemCount());
    ids.reserve(qMax(count, 0));
    for (int i = 0; i < count; ++i)
        ids.append(entryId(topLevelItem(i)));
    return ids;
}

void InputList::clearStatuses()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (EntryStatus(topLevelItem(i)).state != BookState::None)
            SetEntryStatus(topLevelItem(i), BookStatus());
    }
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
                           QCoreApplication::translate("RuntimeError", "Index out of bounds"));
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

QList<ListedBook> InputList::books() const
{
    QList<ListedBook> result;
    result.reserve(topLevelItemCount());
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem *entry = topLevelItem(i);
        result.append(ListedBook{entry->text(0), addedFolder(entry)});
    }
    return result;
}

bool InputList::RemoveSelectedUnlessBusy()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return RemoveEntryUnlessBusy(selected.isEmpty() ? nullptr : selected.first());
}

bool InputList::RemoveEntryUnlessBusy(QTreeWidgetItem *entry)
{
    if (isBusy() || entry == nullptr || indexOfTopLevelItem(entry) < 0)
        return false;
    delete takeTopLevelItem(indexOfTopLevelItem(entry));
    return true;
}

int InputList::RemoveConvertedUnlessBusy()
{
    if (isBusy())
        return 0;
    int removed = 0;
    for (int i = topLevelItemCount() - 1; i >= 0; --i) {
        if (HasPdf(EntryStatus(topLevelItem(i)).state)) {
            delete takeTopLevelItem(i);
            ++removed;
        }
    }
    return removed;
}

bool InputList::hasConvertedEntry() const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (HasPdf(EntryStatus(topLevelItem(i)).state))
            return true;
    }
    return false;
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
    // Alt+Up and Alt+Down move the selected entry, so that the order is not the mouse's alone.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers() == Qt::AltModifier) {
        moveSelectedEntry(event->key() == Qt::Key_Up ? -1 : 1);
        event->accept();
        return;
    }
    // The menu keys. Where the desktop turns the Menu key into a context-menu event of its own,
    // that event comes first and the open menu takes the key press.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        showEntryMenuFromKeyboard();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void InputList::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse) {
        showEntryMenuFromKeyboard();
        return;
    }
    // Mouse positions come in the viewport's coordinates, as for every item view.
    QTreeWidgetItem *entry = itemAt(event->pos());
    if (entry != nullptr)
        setCurrentItem(entry);
    showEntryMenu(entry, event->globalPos());
}

void InputList::showEntryMenuFromKeyboard()
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    QTreeWidgetItem *entry = selected.isEmpty() ? nullptr : selected.first();
    QPoint at(0, 0);
    if (entry != nullptr) {
        scrollToItem(entry);
        at = visualItemRect(entry).bottomLeft();
    }
    showEntryMenu(entry, viewport()->mapToGlobal(at));
}

void InputList::showEntryMenu(QTreeWidgetItem *entry, const QPoint &globalPosition)
{
    // A right press starts the move gesture like any press, and the menu takes the release.
    endGesture();
    if (!m_entryMenu)
        return;
    QMenu *menu = m_entryMenu(entry, this);
    if (menu == nullptr)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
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
    // The moving entry changes places with the one under the pointer; entries in between keep
    // theirs, so a fast move swaps only the two ends.
    swapEntries(dragged, hover);
    setCurrentItem(hover);
    m_dragged = QPersistentModelIndex(indexFromItem(hover));
    scrollNearEdge(hover, position.y());
}

void InputList::swapEntries(QTreeWidgetItem *one, QTreeWidgetItem *other)
{
    // An entry is its path, its id, the folder it was added from and its book's state: all of
    // them change places together, so a run in progress keeps reporting each book to the entry
    // that holds it, and a book keeps its place in the folder tree wherever it is moved.
    const QString text = one->text(0);
    const QVariant id = one->data(0, EntryIdRole);
    const QVariant folder = one->data(0, AddedFolderRole);
    const BookStatus status = EntryStatus(one);
    one->setText(0, other->text(0));
    one->setData(0, EntryIdRole, other->data(0, EntryIdRole));
    one->setData(0, AddedFolderRole, other->data(0, AddedFolderRole));
    SetEntryStatus(one, EntryStatus(other));
    other->setText(0, text);
    other->setData(0, EntryIdRole, id);
    other->setData(0, AddedFolderRole, folder);
    SetEntryStatus(other, status);
}

void InputList::moveSelectedEntry(int step)
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *neighbour = topLevelItem(indexOfTopLevelItem(selected.first()) + step);
    if (neighbour == nullptr)
        return;
    swapEntries(selected.first(), neighbour);
    setCurrentItem(neighbour);
    scrollToItem(neighbour);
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
    endGesture();
    QTreeWidget::mouseReleaseEvent(event);
}

void InputList::endGesture()
{
    m_buttonHeld = false;
    viewport()->unsetCursor();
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

    FolderScanJob *job =
        startScan([paths](const FoundBook &found, const ScanFailureReport &report,
                          const std::atomic<bool> *cancelled, const PassedOverPath &passedOver) {
            ExpandDroppedPaths(paths, found, report, cancelled, passedOver);
        });
    connect(job, &FolderScanJob::finished, this, &InputList::dropExpanded);
}

FolderScanJob *InputList::startScan(FolderScanJob::Work work)
{
    auto *job = new FolderScanJob(std::move(work), this);
    connect(job, &FolderScanJob::found, this, &InputList::AppendBooks);
    connect(job, &FolderScanJob::failed, this, [this](int line, const QString &description) {
        if (m_scanFailureReport)
            m_scanFailureReport(line, description);
    });
    // Told after the scan's own end (its busy pointer released), from the event loop.
    connect(job, &FolderScanJob::passedOver, this, [this](const QList<PassedOver> &passed) {
        QTimer::singleShot(0, this, [this, passed] {
            if (m_passedOverReport)
                m_passedOverReport(passed);
        });
    });
    job->start();
    return job;
}
