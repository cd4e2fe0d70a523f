#pragma once

#include <QString>

class Dialogs;
class InputList;
class QMenu;
class QTreeWidgetItem;
class QWidget;

inline const QString OpenPdfText = QStringLiteral("&Open PDF");
inline const QString ShowInFolderText = QStringLiteral("Show in &Folder");
inline const QString CopyReasonText = QStringLiteral("&Copy Reason");
inline const QString RemoveFromListText = QStringLiteral("&Remove from List");
inline const QString RemoveConvertedText = QStringLiteral("Remove Con&verted Books");

// The list's context menu for `entry` (null: no entry), with every action in the same place each
// time and those that do not fit the entry disabled: the PDF of a converted book opened or shown
// in its folder on the desktop, the reason a book was not converted copied to the clipboard, the
// entry removed, and every converted book removed. The removals are refused while the window is
// busy, as the Delete key is. The entry is found again by its id when an action is chosen.
QMenu *BuildEntryMenu(InputList &list, QTreeWidgetItem *entry, Dialogs &dialogs, QWidget *parent);
