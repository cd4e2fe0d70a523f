#pragma once

#include "inputs/FolderScan.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class Dialogs;
class FolderScanJob;
class InputList;
class QWidget;
class SettingsStore;
class WindowPointer;

// The handlers behind the list's buttons, given the parts of the window they work on.
struct InputListContext {
    Dialogs &dialogs;
    QWidget *owner;
    InputList &list;
    WindowPointer &pointer;
    SettingsStore &settings;
};

inline const QString AddFilesLocation =
    QStringLiteral("in Vellumio2021/08/31.Form1.PushButton1_Click ");
inline const QString AddFolderLocation =
    QStringLiteral("in Vellumio2021/08/31.Form1.PushButton4_Click ");
inline const QString ClearListLocation =
    QStringLiteral("in Vellumio2021/08/31.Form1.PushButton6_Click ");
inline const QString FolderScanLocation =
    QStringLiteral("in CorvinTitle2021/08/31.AddFolder.GetSubDirectories2016 ");

inline QString AddFilesTitle()
{
    return QCoreApplication::translate("InputActions",
                                       "Add File(s) - Hold Ctrl to select multiple files");
}
// The formats' names and patterns read the same in every language.
inline const QString AddFilesFilter = QStringLiteral("AZW, MOBI (*.azw* *.mobi *.prc)");
inline QString FolderPrompt()
{
    return QCoreApplication::translate("InputActions", "Please select folder:");
}

// What the file dialog's choice adds: one file exactly as chosen, several normalised, in the
// dialog's order.
QStringList PathsFromFileDialog(const QStringList &chosen);

// "Add AZW File(s)": appends the chosen files, duplicates included.
void AddFilesFromDialog(const InputListContext &context);

// "Clear List": empties the list unless the window is busy.
void ClearInputList(const InputListContext &context);

// "Add All AZW File(s) In Folder": picks a folder (starting at the remembered one), remembers it
// and scans it on a worker thread, showing the busy pointer until the last file is appended. The
// running scan is returned (a child of the list, so it ends with the window); null when the user
// cancelled or the scan could not start.
FolderScanJob *AddAllFilesInFolder(const InputListContext &context);

// Lists the books named when the program was started (on its command line, or by a file manager
// opening files with it): a folder stands for every file "Add All AZW File(s) In Folder" would add
// from it, relative paths are taken from the current folder, and a path that names nothing is said
// on standard error and left out. A path among `unrepresentable` (given by bytes that are not
// UTF-8, shown with them as \xHH) is passed over as such a name in a folder is, so that the window
// names it once the scan is over. The scan runs on a worker thread with the busy pointer showing,
// like the folder button's; it is returned (a child of the list), or null for no paths.
FolderScanJob *ListStartupPaths(const InputListContext &context, const QStringList &paths,
                                const QStringList &unrepresentable = {});

// What the window says once a scan has passed over files or folders whose names it cannot
// represent, or folders it may not read (see PassedOver), in the words of a run's final message.
QString PassedOverMessage(const QList<PassedOver> &passed);

// Shows a failure of a folder scan in the error box, titled with the application title.
void ReportFolderScanFailure(Dialogs &dialogs, QWidget *owner, const QString &appTitle, int line,
                             const QString &description);
