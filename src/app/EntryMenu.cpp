#include "app/EntryMenu.h"

#include "app/BookStates.h"
#include "app/Dialogs.h"
#include "app/InputList.h"
#include "base/FilePaths.h"
#include "base/Translations.h"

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

QMenu *BuildEntryMenu(InputList &list, QTreeWidgetItem *entry, Dialogs &dialogs,
                      const QString &title, QWidget *parent)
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

    // The converted PDF, or its folder, opened on the desktop. One moved or deleted since the run
    // would open nothing, and the desktop says nothing about it: the window tells what is gone.
    const auto openOnDesktop = [detailNow, &dialogs, title, parent](bool itsFolder) {
        const QString pdf = detailNow(BookState::Converted);
        if (pdf.isEmpty())
            return;
        const QFileInfo info(pdf);
        const QString path = itsFolder ? info.absolutePath() : info.absoluteFilePath();
        if (itsFolder ? FolderExists(path) : FileExists(path)) {
            dialogs.openOnDesktop(QUrl::fromLocalFile(path));
            return;
        }
        const QString gone =
            itsFolder ? QCoreApplication::translate("EntryMenu",
                                                    "The PDF's folder is no longer there:\n%1")
                      : QCoreApplication::translate("EntryMenu", "The PDF is no longer there:\n%1");
        dialogs.showMessage(parent, title, gone.arg(PathAmongWords(path)), Dialogs::Icon::Warning);
    };
    QObject::connect(addAction(menu, OpenPdfText(), converted), &QAction::triggered, menu,
                     [openOnDesktop] { openOnDesktop(false); });
    QObject::connect(addAction(menu, ShowInFolderText(), converted), &QAction::triggered, menu,
                     [openOnDesktop] { openOnDesktop(true); });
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
