/*
 * Drives the book list of a real, shown Form1 the way a user would: keys, mouse presses and moves,
 * drops from other programs, and the add, add-folder and clear buttons, with dialogs scripted by
 * the TestEnvironment. init builds a fresh environment and window before every test and empties
 * the list and the recorded messages. cleanup destroys the window first and then waits on the
 * global thread pool, where folder scans run and from which they post results back. Helpers fill
 * the list directly, locate rows, and send a folder in either by drop or by the folder button, so
 * that both routes face the same checks.
 */
#include "app/Form1.h"
#include "app/InputActions.h"
#include "app/InputList.h"
#include "base/GuardedSteps.h"
#include "inputs/TreeScan.h"
#include "support/FileFixture.h"
#include "support/TreeFixture.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QThreadPool>
#include <QUrl>
#include <QtTest>

#include <algorithm>
#include <memory>

// The input list driven through the real window: keys, mouse gestures, drops and the buttons.
class TestInputList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void longPathsKeepTheBookNameInSight();
    void removeSelectedEntry_data();
    void removeSelectedEntry();
    void deleteRemovesOnlyTheSelectedDuplicate();
    void clearList_data();
    void clearList();
    void reorderByDragging_data();
    void reorderByDragging();
    void reorderFromTheKeyboard_data();
    void reorderFromTheKeyboard();
    void pressOnEmptySpaceDragsTheLastClickedEntry();
    void draggedEntryRemovedMeanwhileCausesNoSwap();
    void dragPointerFromTheProgramFolder();
    void dragNearAnEdgeScrolls_data();
    void dragNearAnEdgeScrolls();
    void dragOverNeedsFiles_data();
    void dragOverNeedsFiles();
    void dropAppendsFilesAndExpandsFolders();
    void addFilesThroughTheDialog_data();
    void addFilesThroughTheDialog();
    void addFolderCancelledChangesNothing();
    void addFolderScansTheTreeWhileBusy();
    void addFolderSkipsUnreadableFoldersAndSaysSo_data();
    void addFolderSkipsUnreadableFoldersAndSaysSo();
    void addFolderReportsOtherFailuresWithTheAppTitle();
    void pathsShowWholeOnTheirLine_data();
    void pathsShowWholeOnTheirLine();
    void scansSayWhatTheyPassOver_data();
    void scansSayWhatTheyPassOver();
    void closingTheWindowDuringAScan();

private:
    QStringList fill(const QStringList &paths);
    QPoint rowCentre(int row) const;
    QWidget *viewport() const { return m_form->bookList->viewport(); }
    void waitForScans() const;
    bool dropFiles(const QList<QUrl> &urls);
    // Adds a folder's books the way a row of addFolderWays says: dropped, or chosen with the
    // folder button. False when the drop was refused.
    bool addFolder(const QString &folder, bool dropped);

    // Recreated for each test by init and released by cleanup, the window before the environment.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Form1> m_form;
};

void TestInputList::init()
{
    // A new environment each time means no settings, queued answers or messages leak from the
    // previous test.
    m_env = std::make_unique<TestEnvironment>();
    m_form = std::make_unique<Form1>(m_env->environment());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The list is cleared and the messages forgotten after the window is shown, so whatever
    // start-up added or reported does not count against a test.
    m_form->bookList->clear();
    m_env->dialogs.messages.clear();
}

void TestInputList::cleanup()
{
    // The window goes first, then the scans are awaited, and only then the environment, so a scan
    // that outlives the window finishes before the environment is released.
    m_form.reset();
    waitForScans();
    m_env.reset();
}

void TestInputList::waitForScans() const
{
    // waitForDone blocks until every pool task ends; sendPostedEvents then delivers what those
    // tasks posted to the main thread, which would otherwise wait for the next turn of the event
    // loop.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

QStringList TestInputList::fill(const QStringList &paths)
{
    // Clears first, then adds through the list's own Append, one entry per path. The paths are
    // returned so a caller can keep them as the starting order.
    m_form->bookList->clear();
    for (const QString &path : paths)
        m_form->bookList->Append(path);
    return paths;
}

// A drag from another program: it enters, moves over the list and drops there.
bool TestInputList::dropFiles(const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // All three events use the viewport's centre, because drag events for an item view are handled
    // by its viewport.
    const QPoint where = viewport()->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &enter);
    QDragMoveEvent move(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &move);
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &drop);
    // True only when all three stages were accepted. A refusal does not stop the sequence, so the
    // drop event is sent in every case.
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

bool TestInputList::addFolder(const QString &folder, bool dropped)
{
    if (dropped)
        return dropFiles({QUrl::fromLocalFile(folder)});
    // The next folder browse answers with this folder. The click starts a scan that ends later, so
    // callers wait on its effects rather than on this return value.
    m_env->dialogs.folderAnswers.enqueue(folder);
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    return true;
}

QPoint TestInputList::rowCentre(int row) const
{
    // The centre of the row's rectangle in viewport coordinates, which is where mouse events for
    // the list have to be sent.
    return m_form->bookList->visualItemRect(m_form->bookList->topLevelItem(row)).center();
}

// The folder part is repeated four times so that it alone is wider than a row. With the list's own
// elide mode, the shown text must keep both the start of the path and the whole file name, which
// leaves the middle as the only place to cut.
void TestInputList::longPathsKeepTheBookNameInSight()
{
    // A book deep in a library: its folders alone are wider than the list's column, so the part
    // left out must be the folders, not the name that tells the books apart.
    const QString folders = QStringLiteral("/home/reader/Library/") +
                            QStringLiteral("A rather long author's name/").repeated(4);
    const QStringList paths = fill({folders + QStringLiteral("The first volume.azw3"),
                                    folders + QStringLiteral("The second volume.azw3")});
    InputList *list = m_form->bookList;
    const QFontMetrics metrics(list->font());
    for (int row = 0; row < paths.size(); ++row) {
        const int room = list->visualItemRect(list->topLevelItem(row)).width();
        QVERIFY2(metrics.horizontalAdvance(folders) > room, "the folders fit the column");
        // elidedText is given the list's textElideMode so the test measures what the list itself
        // would show.
        const QString shown = metrics.elidedText(paths[row], list->textElideMode(), room);
        QVERIFY2(shown.endsWith(paths[row].section(QLatin1Char('/'), -1)), qPrintable(shown));
        QVERIFY(shown.startsWith(QLatin1String("/home/")));
    }
}

// Each row is run for both gestures. While the window is busy nothing is removed, and an empty
// list stays empty. A double-click always lands on some point, so the "no selection" case only
// exists for the Delete key.
void TestInputList::removeSelectedEntry_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("selectedRow"); // -1: nothing selected
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("left");
    const QStringList three{"/b/1.azw3", "/b/2.azw3", "/b/3.azw3"};
    for (const bool doubleClick : {false, true}) {
        const QByteArray how = doubleClick ? "double-click" : "Delete";
        QTest::newRow(how + " removes the selected entry")
            << doubleClick << false << 1 << three << QStringList{"/b/1.azw3", "/b/3.azw3"};
        QTest::newRow(how + " while busy") << doubleClick << true << 1 << three << three;
        QTest::newRow(how + " on an empty list")
            << doubleClick << false << -1 << QStringList() << QStringList();
        if (!doubleClick)
            QTest::newRow(how + " with no selection")
                << doubleClick << false << -1 << three << three;
    }
}

void TestInputList::removeSelectedEntry()
{
    QFETCH(bool, doubleClick);
    QFETCH(bool, busy);
    QFETCH(int, selectedRow);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, left);
    InputList *list = m_form->bookList;
    fill(entries);
    list->clearSelection();
    if (busy)
        m_form->pointer().holdBusy(this);
    // (20, 140) is used when no row is targeted; on an empty list that point hits no entry.
    const QPoint where = selectedRow >= 0 ? rowCentre(selectedRow) : QPoint(20, 140);
    if (doubleClick) {
        // A real double-click: the first click selects, the second removes.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseDClick(viewport(), Qt::LeftButton, {}, where);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, where);
    } else {
        // Delete acts on the current item; with no row given, none is set after clearSelection, so
        // nothing is removed.
        if (selectedRow >= 0)
            list->setCurrentItem(list->topLevelItem(selectedRow));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
    }
    QCOMPARE(list->paths(), left);
    // Refusals, whether the window is busy or nothing is selected, are silent: no box in any row.
    QCOMPARE(m_env->dialogs.messages.size(), 0);
}

// With duplicates, Delete removes only the entry at the current row, not every entry with that
// path, and Shift does not change this. Contains compares case-sensitively: the upper-case
// spelling is not found although "/b/same.azw3" is still listed.
void TestInputList::deleteRemovesOnlyTheSelectedDuplicate()
{
    InputList *list = m_form->bookList;
    fill({"/b/same.azw3", "/b/other.azw3", "/b/same.azw3"});
    list->setCurrentItem(list->topLevelItem(2));
    QTest::keyClick(list, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(list->paths(), QStringList({"/b/same.azw3", "/b/other.azw3"}));
    QVERIFY(!list->Contains("/B/SAME.AZW3"));
    // Other keys leave the list alone.
    list->setCurrentItem(list->topLevelItem(0));
    // Backspace is not a removal key.
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(list->Count(), 2);
}

// Clear List empties the list only when idle. While busy, all three entries stay, no box appears
// and the busy hold is left in place.
void TestInputList::clearList_data()
{
    QTest::addColumn<bool>("busy");
    QTest::addColumn<int>("left");
    QTest::newRow("idle") << false << 0;
    QTest::newRow("busy") << true << 3;
}

void TestInputList::clearList()
{
    QFETCH(bool, busy);
    QFETCH(int, left);
    fill({"/b/1.azw3", "/b/2.azw3", "/b/3.azw3"});
    if (busy)
        m_form->pointer().holdBusy(this);
    QTest::mouseClick(m_form->clearListButton, Qt::LeftButton);
    QCOMPARE(m_form->bookList->Count(), left);
    QCOMPARE(m_env->dialogs.messages.size(), 0);
    QCOMPARE(m_form->pointer().isBusy(), busy);
}

// The held entry is swapped with each row the pointer passes over, so a slow drag from 2 to 5
// shifts 3, 4 and 5 up by one, while a jump swaps only the two ends to give 1 5 3 4 2. A row
// holding the same path as the dragged entry is passed without a swap, but the next different row
// still swaps: a x x b dragged from row 1 over rows 2 and 3 gives a b x x.
void TestInputList::reorderByDragging_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("rowsVisited"); // press on the first, move over the others
    QTest::addColumn<QStringList>("order");
    const QStringList five{"1", "2", "3", "4", "5"};
    QTest::newRow("slow from 2 to 5")
        << five << QList<int>{1, 2, 3, 4} << QStringList{"1", "3", "4", "5", "2"};
    QTest::newRow("jump from 2 to 5")
        << five << QList<int>{1, 4} << QStringList{"1", "5", "3", "4", "2"};
    QTest::newRow("slow back up from 4 to 1")
        << five << QList<int>{3, 2, 1, 0} << QStringList{"4", "1", "2", "3", "5"};
    QTest::newRow("same path never swaps")
        << QStringList{"a", "x", "b", "x", "c"} << QList<int>{1, 3}
        << QStringList{"a", "x", "b", "x", "c"};
    QTest::newRow("same path then on") << QStringList{"a", "x", "x", "b"} << QList<int>{1, 2, 3}
                                       << QStringList{"a", "b", "x", "x"};
}

// buttonHeld is true from press to release. After a drag that changed the order, the moved entry
// is the only selected item, and moves made after the release change nothing.
void TestInputList::reorderByDragging()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, rowsVisited);
    QFETCH(QStringList, order);
    InputList *list = m_form->bookList;
    fill(entries);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(rowsVisited.first()));
    QVERIFY(list->buttonHeld());
    for (const int row : rowsVisited.mid(1))
        QTest::mouseMove(viewport(), rowCentre(row));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(rowsVisited.last()));
    QVERIFY(!list->buttonHeld());
    QCOMPARE(list->paths(), order);
    // The moved entry is the selected one afterwards.
    if (order != entries) {
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(0), entries.at(rowsVisited.first()));
    }
    // Moves after the release change nothing.
    QTest::mouseMove(viewport(), rowCentre(0));
    QCOMPARE(list->paths(), order);
}

// Each Alt+arrow moves the selected entry one place. A move past the top or bottom is ignored, so
// three Ups from row 2 stop at the top, giving 3 1 2 4.
void TestInputList::reorderFromTheKeyboard_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("keys"); // Qt::Key_Up or Qt::Key_Down, each with Alt
    QTest::addColumn<QStringList>("order");
    QTest::newRow("down twice") << 0 << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                << QStringList{"2", "3", "1", "4"};
    QTest::newRow("up to the top and past it")
        << 2 << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up} << QStringList{"3", "1", "2", "4"};
    QTest::newRow("down past the end")
        << 3 << QList<int>{Qt::Key_Down} << QStringList{"1", "2", "3", "4"};
    QTest::newRow("down and back")
        << 1 << QList<int>{Qt::Key_Down, Qt::Key_Up} << QStringList{"1", "2", "3", "4"};
}

void TestInputList::reorderFromTheKeyboard()
{
    // Alt+Up and Alt+Down do what dragging an entry over its neighbour does, so that the order
    // is not the mouse's alone; the moved entry stays selected for the next press.
    QFETCH(int, selected);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, order);
    InputList *list = m_form->bookList;
    const QStringList entries = fill({"1", "2", "3", "4"});
    list->setFocus();
    // Focus and the current item are set first so the key presses reach the list and act on that
    // entry.
    list->setCurrentItem(list->topLevelItem(selected));
    for (const int key : keys)
        QTest::keyClick(list, static_cast<Qt::Key>(key), Qt::AltModifier);
    QCOMPARE(list->paths(), order);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().first()->text(0), entries.at(selected));
    QCOMPARE(list->currentItem(), list->selectedItems().first());
}

// A press below the last row still starts a drag, of the entry last clicked: row 0 here, which
// swaps with row 2 to give 3 2 1.
void TestInputList::pressOnEmptySpaceDragsTheLastClickedEntry()
{
    InputList *list = m_form->bookList;
    fill({"1", "2", "3"});
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, rowCentre(0));
    const QPoint empty(rowCentre(2).x(), list->visualItemRect(list->topLevelItem(2)).bottom() + 30);
    QVERIFY(list->itemAt(empty) == nullptr);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, empty);
    QTest::mouseMove(viewport(), rowCentre(2));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(2));
    QCOMPARE(list->paths(), QStringList({"3", "2", "1"}));
}

// Once the pressed item is taken out of the list, draggedItem returns null and later moves swap
// nothing, so the remaining entries keep their order.
void TestInputList::draggedEntryRemovedMeanwhileCausesNoSwap()
{
    InputList *list = m_form->bookList;
    fill({"1", "2", "3", "4"});
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(1));
    QVERIFY(list->draggedItem() != nullptr);
    delete list->takeTopLevelItem(1); // removed while the button is still down
    QVERIFY(list->draggedItem() == nullptr);
    QTest::mouseMove(viewport(), rowCentre(2));
    QTest::mouseMove(viewport(), rowCentre(0));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QCOMPARE(list->paths(), QStringList({"1", "3", "4"}));

    // The same after "Clear List" in the middle of a gesture.
    fill({"1", "2"});
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QTest::mouseClick(m_form->clearListButton, Qt::LeftButton);
    fill({"5", "6"});
    QTest::mouseMove(viewport(), rowCentre(1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(list->paths(), QStringList({"5", "6"}));
}

// The drag pointer is looked up at each press, since the drag.ico file is only written after the
// window is built. With no file or an unreadable one, WA_SetCursor stays off and the ordinary
// cursor remains. With a 32 by 32 image, the viewport shows that bitmap until release, which
// unsets it again.
void TestInputList::dragPointerFromTheProgramFolder()
{
    InputList *list = m_form->bookList;
    fill({"1", "2"});
    // Without drag.ico the gesture works with the ordinary pointer.
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QVERIFY(!viewport()->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(viewport(), rowCentre(1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(1));
    // This first drag leaves 2 1; the press and release without a move below change nothing, and
    // the last drag swaps the two back to 1 2.
    QCOMPARE(list->paths(), QStringList({"2", "1"}));

    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_env->programFolder() + "/drag.ico", "ICO"));
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QVERIFY(viewport()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(viewport()->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(viewport()->cursor().pixmap().size(), QSize(32, 32));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QVERIFY(!viewport()->testAttribute(Qt::WA_SetCursor));

    // An unreadable picture leaves the ordinary pointer and the gesture working.
    writeFile(m_env->programFolder() + "/drag.ico", "not a picture");
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(0));
    QVERIFY(!viewport()->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(viewport(), rowCentre(1));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(list->paths(), QStringList({"1", "2"}));
}

void TestInputList::dragNearAnEdgeScrolls_data()
{
    QTest::addColumn<QString>("edge");
    QTest::newRow("bottom") << "bottom";
    QTest::newRow("top") << "top";
    QTest::newRow("middle") << "middle";
}

// Forty entries overflow the list so it can scroll; for "top" the list is first scrolled to the
// bottom so there is room to scroll up. The target lies a third of a row inside the top or bottom
// edge, or at mid-height, and the press starts one row further from that edge, so one move makes
// exactly one swap.
void TestInputList::dragNearAnEdgeScrolls()
{
    QFETCH(QString, edge);
    InputList *list = m_form->bookList;
    QStringList entries;
    for (int i = 1; i <= 40; ++i)
        entries << QString::number(i);
    fill(entries);
    QScrollBar *bar = list->verticalScrollBar();
    if (edge == "top")
        list->scrollToBottom();
    const int before = bar->value();
    const int height = viewport()->height();
    const int rowHeight = list->visualItemRect(list->topLevelItem(0)).height();
    // The target row lies within one row of the chosen edge; the press starts a row away.
    const int targetY = edge == "bottom" ? height - rowHeight / 3
                        : edge == "top"  ? rowHeight / 3
                                         : height / 2;
    QTreeWidgetItem *target = list->itemAt(QPoint(10, targetY));
    QVERIFY(target != nullptr);
    const int targetRow = list->indexOfTopLevelItem(target);
    const int startRow = edge == "top" ? targetRow + 1 : targetRow - 1;
    QTest::mousePress(viewport(), Qt::LeftButton, {}, rowCentre(startRow));
    QTest::mouseMove(viewport(), QPoint(10, targetY));
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, QPoint(10, targetY));
    // Text takes a one-based position, so Text(targetRow + 1) is the target row, where the dragged
    // entry must now stand.
    QCOMPARE(list->Text(targetRow + 1), entries.at(startRow)); // the swap happened
    // Being near the bottom edge scrolls down, near the top scrolls up, and a drag in the middle
    // leaves the scroll bar where it was.
    if (edge == "bottom")
        QVERIFY(bar->value() > before);
    else if (edge == "top")
        QVERIFY(bar->value() < before);
    else
        QCOMPARE(bar->value(), before);
}

void TestInputList::dragOverNeedsFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("text") << "text" << false;
    QTest::newRow("web address") << "web" << false;
    QTest::newRow("files") << "files" << true;
}

// Only local file URLs are accepted, at enter, at move and at the drop itself; plain text and a
// web address are refused at every stage. QTRY_COMPARE allows the entry to arrive after the drop
// event returns.
void TestInputList::dragOverNeedsFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, accepted);
    QMimeData data;
    if (kind == "text")
        data.setText("/home/user/book.azw3");
    else if (kind == "web")
        data.setUrls({QUrl("https://example.org/book.azw3")});
    else
        data.setUrls({QUrl::fromLocalFile("/home/user/book.azw3")});
    const QPoint where = viewport()->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &enter);
    QCOMPARE(enter.isAccepted(), accepted);
    QDragMoveEvent move(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &move);
    QCOMPARE(move.isAccepted(), accepted);
    QDropEvent drop(where, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport(), &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    if (accepted)
        QCOMPARE(drop.dropAction(), Qt::CopyAction); // never invites the source to delete
    QTRY_COMPARE(m_form->bookList->Count(), accepted ? 1 : 0);
}

// Dropped files are appended as they are, with no extension check. Dropped folders are expanded to
// every file they hold, text and epub included, leaving out names that start with "~$" or a dot. A
// dropped folder whose own name starts with a dot is listed as a single path instead of being
// expanded, and dropExpanded is awaited because the expansion finishes later.
void TestInputList::dropAppendsFilesAndExpandsFolders()
{
    const QString base = m_env->workFolder() + "/drop";
    const QString loose = writeFile(base + "/loose.azw3");
    for (const char *name : {"/A/~$book.azw3", "/A/.hidden.azw3", "/A/notes.txt", "/A/B/b.epub",
                             "/A/C/c.azw3", "/A/B/D/d.txt", "/Second/s.azw", "/.Hidden/h.azw3"})
        writeFile(base + name);
    // A link inside A pointing back at A itself; no expected path runs through "loop", so the walk
    // does not follow it.
    makeLink(base + "/A", base + "/A/B/loop");

    // Folder A: its own files, then its sub-folders' by name, then the next level.
    const QStringList folderA{base + "/A/notes.txt", base + "/A/B/b.epub", base + "/A/C/c.azw3",
                              base + "/A/B/D/d.txt"};

    fill({"/already/there.azw3"});
    QSignalSpy expanded(m_form->bookList, &InputList::dropExpanded);
    QVERIFY(
        dropFiles({QUrl::fromLocalFile(loose), QUrl::fromLocalFile(base + "/A"),
                   QUrl::fromLocalFile(base + "/.Hidden"), QUrl::fromLocalFile(base + "/Second")}));
    QVERIFY(expanded.wait());
    const QStringList expected = QStringList{"/already/there.azw3", loose} + folderA +
                                 QStringList{base + "/.Hidden", base + "/Second/s.azw"};
    QCOMPARE(m_form->bookList->paths(), expected);
    // The books of a dropped folder remember it; the files dropped themselves remember none.
    QStringList folders;
    for (const ListedBook &book : m_form->bookList->books())
        folders << book.addedFolder;
    QCOMPARE(folders, QStringList({"", "", base + "/A", base + "/A", base + "/A", base + "/A", "",
                                   base + "/Second"}));
    QCOMPARE(m_env->dialogs.messages.size(), 0);
    QVERIFY(!m_form->pointer().isBusy()); // a drop shows no busy pointer
}

// One queued answer per click, and an empty answer means Cancel. A single chosen file is listed
// exactly as returned, doubled slash and all, while several chosen files are cleaned, so
// "//c.azw3" becomes "/c.azw3". Choosing the same files a second time adds them again, because the
// list keeps duplicates.
void TestInputList::addFilesThroughTheDialog_data()
{
    QTest::addColumn<QList<QStringList>>("answers"); // one per click
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("cancel") << QList<QStringList>{{}} << QStringList();
    QTest::newRow("one file as chosen")
        << QList<QStringList>{{"/books//a.azw3"}} << QStringList{"/books//a.azw3"};
    QTest::newRow("several normalised in the dialog's order")
        << QList<QStringList>{{"//c.azw3", "/x//a.azw3", "/b.azw"}}
        << QStringList{"/c.azw3", "/x/a.azw3", "/b.azw"};
    QTest::newRow("same files twice")
        << QList<QStringList>{{"/a.azw3", "/b.azw3"}, {"/a.azw3", "/b.azw3"}}
        << QStringList{"/a.azw3", "/b.azw3", "/a.azw3", "/b.azw3"};
}

void TestInputList::addFilesThroughTheDialog()
{
    QFETCH(QList<QStringList>, answers);
    QFETCH(QStringList, listed);
    for (const QStringList &answer : answers) {
        m_env->dialogs.fileAnswers.enqueue(answer);
        QTest::mouseClick(m_form->addFilesButton, Qt::LeftButton);
    }
    QCOMPARE(m_form->bookList->paths(), listed);
    // Each click records one dialog title, and a cancelled dialog still counts.
    QCOMPARE(m_env->dialogs.fileDialogTitles.size(), answers.size());
    QCOMPARE(m_env->dialogs.fileDialogTitles.first(),
             QString("Add File(s) - Hold Ctrl to select multiple files"));
    const QString filter = m_env->dialogs.fileDialogFilters.first();
    QCOMPARE(filter, QString("AZW, MOBI (*.azw* *.mobi *.prc)"));
    // The dialog shows the names the filter's patterns take, as the folder button takes them.
    const QStringList patterns = filter.section('(', 1).chopped(1).split(' ');
    const auto shown = [&patterns](const QString &name) {
        return std::any_of(patterns.begin(), patterns.end(), [&name](const QString &pattern) {
            // A wildcard must match the whole name, so "a.mobi.part" fails "*.mobi", while
            // "*.azw*" takes both "a.azw" and "A.AZW3" because case is ignored.
            return QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive)
                .match(name)
                .hasMatch();
        });
    };
    for (const char *book : {"a.azw", "a.azw3", "A.AZW3", "old.mobi", "OLD.PRC"})
        QVERIFY2(shown(book) && WildcardMatches(BookPattern, book), book);
    for (const char *other : {"a.epub", "a.pdf", "a.mobi.part", "palm.pdb"})
        QVERIFY2(!shown(other) && !WildcardMatches(BookPattern, other), other);
    QCOMPARE(m_env->dialogs.messages.size(), 0);
}

// A cancelled folder browse opens in LastFolder and leaves it stored unchanged. It never turns the
// pointer busy and adds nothing to the list.
void TestInputList::addFolderCancelledChangesNothing()
{
    m_env->settings().write("LastFolder", "/remembered/books");
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QCOMPARE(m_env->dialogs.folderStarts, QStringList{"/remembered/books"});
    QCOMPARE(m_env->settings().read("LastFolder", QString()), QString("/remembered/books"));
    QVERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->bookList->Count(), 0);
    QCOMPARE(m_env->dialogs.messages.size(), 0);
}

void TestInputList::addFolderScansTheTreeWhileBusy()
{
    const QString top = m_env->workFolder() + "/Books";
    for (const char *name :
         {"/book.azw", "/book.azw3", "/BOOK.AZW4", "/book.epub", "/~$x.azw3", "/.dot.azw3",
          "/free.mobi", "/free.mobi.part", "/palm.pdb", "/My Shelf/in shelf.azw3",
          "/My Shelf/Deeper/deep.azw", "/My Shelf/Deeper/OLD.PRC", "/Other/other.AZW3",
          "/.hiddenfolder/seen.azw3"})
        writeFile(top + name);
    makeLink(top, top + "/My Shelf/loop");   // a loop
    makeLink(top + "/Other", top + "/Link"); // a linked folder is not entered
    // The folder's own books by name, then those of its sub-folders, each level by name.
    const QStringList expected{top + "/book.azw",
                               top + "/book.azw3",
                               top + "/BOOK.AZW4",
                               top + "/free.mobi",
                               top + "/.hiddenfolder/seen.azw3",
                               top + "/My Shelf/in shelf.azw3",
                               top + "/Other/other.AZW3",
                               top + "/My Shelf/Deeper/deep.azw",
                               top + "/My Shelf/Deeper/OLD.PRC"};

    m_env->settings().write("LastFolder", "/before");
    fill({"/first.azw3"});
    m_env->dialogs.folderAnswers.enqueue(top);
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QCOMPARE(m_env->dialogs.folderStarts, QStringList{"/before"});
    // LastFolder is set to the chosen folder as soon as it is chosen, before the scan ends.
    QCOMPARE(m_env->settings().read("LastFolder", QString()), top);
    // The scan runs on; until it ends the window is busy and list edits are refused.
    QVERIFY(m_form->pointer().isBusy());
    QCOMPARE(m_form->cursor().shape(), Qt::WaitCursor);
    m_form->bookList->setCurrentItem(m_form->bookList->topLevelItem(0));
    QTest::keyClick(m_form->bookList, Qt::Key_Delete);
    QTest::mouseClick(m_form->clearListButton, Qt::LeftButton);
    // Both Delete and Clear List were refused while the scan ran, so the first entry is still
    // there.
    QCOMPARE(m_form->bookList->paths().first(), QString("/first.azw3"));

    // The scanned books follow the existing entry, each remembering the chosen folder; the entry
    // added by fill remembers none.
    QTRY_VERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->bookList->paths(), QStringList{"/first.azw3"} + expected);
    const QList<ListedBook> books = m_form->bookList->books();
    QCOMPARE(books.first().addedFolder, QString());
    for (qsizetype i = 1; i < books.size(); ++i)
        QCOMPARE(books[i].addedFolder, top);
    QCOMPARE(m_env->dialogs.messages.size(), 0);
}

// The two ways a folder's books are added: chosen with "Add All AZW File(s) In Folder", or dropped.
static void addFolderWays()
{
    QTest::addColumn<bool>("dropped"); // else chosen with "Add All AZW File(s) In Folder"
    QTest::newRow("folder button") << false;
    QTest::newRow("dropped folder") << true;
}

void TestInputList::addFolderSkipsUnreadableFoldersAndSaysSo_data()
{
    addFolderWays();
}

// The books of a folder the user may not read cannot be added; the rest of the tree is, and once
// the scan is over one message names each such folder, each on its own line whatever its name
// holds, so that none of its books goes missing from the batch without a word.
void TestInputList::addFolderSkipsUnreadableFoldersAndSaysSo()
{
    // Permission bits do not stop root, so the walk runs while acting as an ordinary user. For
    // that user to save the chosen folder, the settings folder is opened to all and the settings
    // file is handed over.
    QFETCH(bool, dropped);
    const QString top = m_env->workFolder() + "/Locked";
    for (const char *name : {"/A/a.azw3", "/B/b.azw3", "/C\nD/c.azw3", "/B/B1/b1.azw3"})
        writeFile(top + name);
    // The ordinary user may find its way in and save the chosen folder in the settings.
    const QString world = QFileInfo(m_env->settingsFile()).absolutePath();
    QVERIFY(::chmod(QFile::encodeName(world).constData(), 0777) == 0);
    ownedByOrdinaryUser(m_env->settingsFile());
    for (const char *name : {"/A", "/C\nD"})
        QVERIFY(::chmod(QFile::encodeName(top + name).constData(), 0) == 0);
    {
        const ActingAsOrdinaryUser ordinary;
        QVERIFY(ordinary.acting());
        // Both routes must report once and leave the pointer idle before the ordinary-user scope
        // ends.
        QVERIFY(addFolder(top, dropped));
        QTRY_COMPARE(m_env->dialogs.messages.size(), 1);
        QVERIFY(!m_form->pointer().isBusy());
    }
    // The permissions are restored so that both folders can be read and removed again.
    for (const char *name : {"/A", "/C\nD"})
        ::chmod(QFile::encodeName(top + name).constData(), 0755);
    QCOMPARE(m_form->bookList->paths(), QStringList({top + "/B/b.azw3", top + "/B/B1/b1.azw3"}));
    const ScriptedDialogs::Message box = m_env->dialogs.messages.first();
    QCOMPARE(box.title, m_form->appTitle());
    QCOMPARE(box.icon, Dialogs::Icon::None);
    // The reason shown is the system's text for EACCES in the local encoding. Each folder ends in
    // '/', and the newline in "C\nD" shows as a backslash and n, so every folder keeps a line of
    // its own.
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    QCOMPARE(box.text, "These folders:\r\n\r\n" + top + "/A/: " + denied + "\r\n" + top +
                           "/C\\nD/: " + denied +
                           "\r\n\r\nwere not searched for books: they cannot be read.");
}

void TestInputList::addFolderReportsOtherFailuresWithTheAppTitle()
{
    // A folder name longer than the file system allows cannot be opened for a reason other than
    // permissions or absence: that is reported, and the scan still ends normally.
    const QString chosen = m_env->workFolder() + "/" + QString(300, QLatin1Char('x'));
    m_env->dialogs.folderAnswers.enqueue(chosen);
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QTRY_VERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_env->dialogs.messages.size(), 1);
    const ScriptedDialogs::Message box = m_env->dialogs.messages.first();
    QCOMPARE(box.title, m_form->appTitle());
    QVERIFY(!box.title.isEmpty());
    QCOMPARE(box.icon, Dialogs::Icon::Warning);
    // Unlike the notes about unreadable or badly named entries, this report comes through
    // GuardedSteps: it names the routine and step, carries a warning icon, and uses the app title
    // for the box.
    QVERIFY2(box.text.contains(
                 "\r\nin CorvinTitle2021/08/31.AddFolder.GetSubDirectories2016 at line 102\r\r"),
             qPrintable(box.text));
    QCOMPARE(m_form->bookList->Count(), 0);
}

// Line feed, tab and carriage return show as \n, \t and \r, and other control characters as \x
// with two upper-case hex digits. U+2028 shows as its three UTF-8 bytes, each escaped. A real
// backslash is doubled so a name that contains "\n" as two characters does not read like a line
// feed, while letters of other scripts and quotes stay as they are.
void TestInputList::pathsShowWholeOnTheirLine_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed") << "/b/new\nline/x.azw3"
                               << "/b/new\\nline/x.azw3";
    QTest::newRow("tab, return, escape") << "/b/a\tb\rc\x1b.azw3"
                                         << "/b/a\\tb\\rc\\x1B.azw3";
    QTest::newRow("line separator") << u"/b/a\u2028b.azw3"_qs << "/b/a\\xE2\\x80\\xA8b.azw3";
    QTest::newRow("a backslash that would read as an escape") << "/b/a\\nb.azw3"
                                                              << "/b/a\\\\nb.azw3";
    QTest::newRow("other scripts as they are")
        << u"/b/Русская عربي 中文 \"q\" 'q'.azw3"_qs << u"/b/Русская عربي 中文 \"q\" 'q'.azw3"_qs;
}

// A line break in a name would cut the entry off there ("/b/new…"), hiding which book it is: each
// control character shows as its symbol, while the entry keeps the path exactly as it is.
void TestInputList::pathsShowWholeOnTheirLine()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    m_form->bookList->Append(path);
    const QModelIndex entry = m_form->bookList->model()->index(0, 0);
    const auto *delegate = qobject_cast<QStyledItemDelegate *>(m_form->bookList->itemDelegate());
    QVERIFY(delegate != nullptr);
    // displayText is what the delegate paints. The model data and paths() keep the raw path, so
    // only the display is escaped.
    QCOMPARE(delegate->displayText(entry.data(), QLocale()), shown);
    QCOMPARE(m_form->bookList->paths(), QStringList{path});
    QCOMPARE(entry.data().toString(), path);
}

void TestInputList::scansSayWhatTheyPassOver_data()
{
    addFolderWays();
}

// "?" is a legal character here, so such a folder is scanned; a name that is not UTF-8 cannot be
// listed, and once the scan is over one message names every such file and folder.
void TestInputList::scansSayWhatTheyPassOver()
{
    QFETCH(bool, dropped);
    const QString top = m_env->workFolder() + "/Shelf";
    const QString cheese = writeFile(top + "/Who Moved My Cheese?/cheese.azw3");
    const QByteArray base = QFile::encodeName(top);
    // RawNames creates entries from raw bytes, so names holding bytes that are not valid UTF-8 can
    // exist on disk.
    RawNames raw;
    raw.folder(base + "/bad\xff");
    raw.file(base + "/bad\xff/inside.azw3");
    raw.file(base + "/caf\xe9.azw3");
    QVERIFY(addFolder(top, dropped));
    QTRY_COMPARE(m_env->dialogs.messages.size(), 1);
    QVERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->bookList->paths(), QStringList{cheese});
    const ScriptedDialogs::Message box = m_env->dialogs.messages.first();
    QCOMPARE(box.title, m_form->appTitle());
    QCOMPARE(box.icon, Dialogs::Icon::None);
    // The bad folder is named once, with a trailing '/', and nothing inside it is listed
    // separately; each bad byte shows as \x with two hex digits.
    QCOMPARE(box.text, "These files:\r\n\r\n" + top + "/bad\\xFF/\r\n" + top +
                           "/caf\\xE9.azw3\r\n\r\nwere not added: their names are not valid "
                           "UTF-8.");
}

// Two thousand files in two hundred folders keep scanning busy long enough that, when the window
// is closed and destroyed, the button's scan and the drop's expansion are still running. A drop is
// accepted even while the button's scan keeps the window busy. Whatever either walk delivers after
// the window is gone must be dropped without showing any box.
void TestInputList::closingTheWindowDuringAScan()
{
    const QString top = m_env->workFolder() + "/Big";
    for (int folder = 0; folder < 200; ++folder) {
        for (int file = 0; file < 10; ++file)
            writeFile(QString("%1/f%2/sub/book %3.azw3").arg(top).arg(folder).arg(file));
    }
    m_env->dialogs.folderAnswers.enqueue(top);
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QVERIFY(m_form->pointer().isBusy());
    QVERIFY(dropFiles({QUrl::fromLocalFile(top)}));
    m_form->close();
    m_form.reset(); // both walks are still running or have results queued
    waitForScans();
    QTest::qWait(50); // whatever was queued for the window arrives now and is dropped
    QCOMPARE(m_env->dialogs.messages.size(), 0);
}

QTEST_MAIN(TestInputList)
#include "test_input_list.moc"
