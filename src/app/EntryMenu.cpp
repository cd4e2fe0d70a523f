#include "app/EntryMenu.h"

#include "app/BookStates.h"
#include "app/InputList.h"
#include "base/Dialogs.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>

namespace
{

QAction *addAction(QMenu *menu, const QString &text, bool enabled)
{
    QAction *action = menu->addAction(text);
    action->setEnabled(enabled);
    return action;
}

// The PDF's path or the reason, when the status is in `state`; empty otherwise. The PDF of a
// book found up to date is asked for as a converted book's.
QString detailIn(const BookStatus &status, BookState state)
{
    const bool matches =
        state == BookState::Converted ? HasPdf(status.state) : status.state == state;
    return matches ? status.detail : QString();
}

} // namespace

QMenu *BuildEntryMenu(InputList &list, QTreeWidgetItem *entry, Dialogs &dialogs, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const quint64 id = InputList::entryId(entry);
    const BookStatus status = entry != nullptr ? EntryStatus(entry) : BookStatus();
    const bool converted = !detailIn(status, BookState::Converted).isEmpty();
    const bool failed = !detailIn(status, BookState::NotConverted).isEmpty();
    const bool busy = list.isBusy();
    // What the entry holds when the action is chosen, in case it changed while the menu was up.
    const auto detailNow = [&list, id](BookState state) {
        QTreeWidgetItem *now = list.entryWithId(id);
        return now != nullptr ? detailIn(EntryStatus(now), state) : QString();
    };

    QObject::connect(addAction(menu, OpenPdfText(), converted), &QAction::triggered, menu,
                     [&dialogs, detailNow] {
                         const QString pdf = detailNow(BookState::Converted);
                         if (!pdf.isEmpty())
                             dialogs.openOnDesktop(
                                 QUrl::fromLocalFile(QFileInfo(pdf).absoluteFilePath()));
                     });
    QObject::connect(addAction(menu, ShowInFolderText(), converted), &QAction::triggered, menu,
                     [&dialogs, detailNow] {
                         const QString pdf = detailNow(BookState::Converted);
                         if (!pdf.isEmpty())
                             dialogs.openOnDesktop(
                                 QUrl::fromLocalFile(QFileInfo(pdf).absolutePath()));
                     });
    QObject::connect(addAction(menu, CopyReasonText(), failed), &QAction::triggered, menu,
                     [detailNow] {
                         const QString reason = detailNow(BookState::NotConverted);
                         if (!reason.isEmpty())
                             QGuiApplication::clipboard()->setText(reason);
                     });
    menu->addSeparator();
    QObject::connect(addAction(menu, RemoveFromListText(), entry != nullptr && !busy),
                     &QAction::triggered, menu,
                     [&list, id] { list.RemoveEntryUnlessBusy(list.entryWithId(id)); });
    QObject::connect(addAction(menu, RemoveConvertedText(), list.hasConvertedEntry() && !busy),
                     &QAction::triggered, menu, [&list] { list.RemoveConvertedUnlessBusy(); });
    return menu;
}
