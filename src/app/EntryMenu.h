#pragma once

#include <QCoreApplication>
#include <QString>

class Dialogs;
class InputList;
class QMenu;
class QTreeWidgetItem;
class QWidget;

inline QString OpenPdfText()
{
    return QCoreApplication::translate("EntryMenu", "&Open PDF");
}
inline QString ShowInFolderText()
{
    return QCoreApplication::translate("EntryMenu", "Show in &Folder");
}
inline QString CopyReasonText()
{
    return QCoreApplication::translate("EntryMenu", "&Copy Reason");
}
inline QString RemoveFromListText()
{
    return QCoreApplication::translate("EntryMenu", "&Remove from List");
}
inline QString RemoveConvertedText()
{
    return QCoreApplication::translate("EntryMenu", "Remove Con&verted Books");
}

// The list's context menu for `entry` (null: no entry), with every action in the same place each
// time and those that do not fit the entry disabled: the PDF of a converted book opened or shown
// in its folder on the desktop, the reason a book was not converted copied to the clipboard, the
// entry removed, and every converted book removed. The removals are refused while the window is
// busy, as the Delete key is. The entry is found again by its id when an action is chosen.
QMenu *BuildEntryMenu(InputList &list, QTreeWidgetItem *entry, Dialogs &dialogs,
                      const QString &title, QWidget *parent);
