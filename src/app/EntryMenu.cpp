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

} // namespace

QMenu *BuildEntryMenu(InputList &list, QTreeWidgetItem *entry, Dialogs &dialogs, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const quint64 id = InputList::entryId(entry);
    const BookStatus status = entry != nullptr ? EntryStatus(entry) : BookStatus();
    const bool converted = status.state == BookState::Converted && !status.detail.isEmpty();
    const bool failed = status.state == BookState::NotConverted && !status.detail.isEmpty();
    const bool busy = list.isBusy();
    // What the entry holds when the action is chosen, in case it changed while the menu was up.
    const auto statusNow = [&list, id] {
        QTreeWidgetItem *now = list.entryWithId(id);
        return now != nullptr ? EntryStatus(now) : BookStatus();
    };

    QObject::connect(addAction(menu, OpenPdfText, converted), &QAction::triggered, menu,
                     [&dialogs, statusNow] {
                         const BookStatus now = statusNow();
                         if (now.state == BookState::Converted && !now.detail.isEmpty())
                             dialogs.openOnDesktop(
                                 QUrl::fromLocalFile(QFileInfo(now.detail).absoluteFilePath()));
                     });
    QObject::connect(addAction(menu, ShowInFolderText, converted), &QAction::triggered, menu,
                     [&dialogs, statusNow] {
                         const BookStatus now = statusNow();
                         if (now.state == BookState::Converted && !now.detail.isEmpty())
                             dialogs.openOnDesktop(
                                 QUrl::fromLocalFile(QFileInfo(now.detail).absolutePath()));
                     });
    QObject::connect(addAction(menu, CopyReasonText, failed), &QAction::triggered, menu,
                     [statusNow] {
                         const BookStatus now = statusNow();
                         if (now.state == BookState::NotConverted && !now.detail.isEmpty())
                             QGuiApplication::clipboard()->setText(now.detail);
                     });
    menu->addSeparator();
    QObject::connect(addAction(menu, RemoveFromListText, entry != nullptr && !busy),
                     &QAction::triggered, menu,
                     [&list, id] { list.RemoveEntryUnlessBusy(list.entryWithId(id)); });
    QObject::connect(addAction(menu, RemoveConvertedText, list.hasConvertedEntry() && !busy),
                     &QAction::triggered, menu, [&list] { list.RemoveConvertedUnlessBusy(); });
    return menu;
}
