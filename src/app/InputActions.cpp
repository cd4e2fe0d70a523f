/*
 * Runs the input list's buttons and its startup listing: adding chosen files, clearing the list,
 * scanning a chosen folder, and expanding paths given at launch. Each handler runs its steps
 * through GuardedSteps, and an ErrorBoxSteps location decides where a failure is shown. Folder and
 * startup scans run through InputList::startScan. Each scan holds the window's busy pointer under
 * its own shared key, and releases it when the job's finished signal arrives. PassedOverMessage
 * turns what a scan skipped into the text the window shows afterwards.
 */
#include "app/InputActions.h"

#include "app/Dialogs.h"
#include "app/InputList.h"
#include "app/WindowPointer.h"
#include "base/FilePaths.h"
#include "base/GuardedSteps.h"
#include "base/SettingsStore.h"
#include "base/Translations.h"
#include "base/Wording.h"
#include "inputs/FolderScanJob.h"
#include "inputs/TreeScan.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>

// Zero or one chosen path is returned untouched. Two or more are each passed through
// NormalizePath, keeping the dialog's order; for example {"a","b"} becomes {NormalizePath("a"),
// NormalizePath("b")}.
QStringList PathsFromFileDialog(const QStringList &chosen)
{
    if (chosen.size() <= 1)
        return chosen;
    QStringList paths;
    paths.reserve(chosen.size());
    for (const QString &path : chosen)
        paths.append(NormalizePath(path));
    return paths;
}

void AddFilesFromDialog(const InputListContext &context)
{
    GuardedSteps steps = ErrorBoxSteps(context.dialogs, context.owner, AddFilesLocation);
    QStringList chosen;
    steps.step(100, [&] {
        chosen = context.dialogs.chooseFilesToOpen(context.owner, AddFilesTitle(), AddFilesFilter);
    });
    // An empty choice ends the handler before anything is appended, so the list stays as it was.
    if (steps.test(102, [&] { return chosen.isEmpty(); }))
        return;
    steps.step(104, [&] { context.list.AppendAll(PathsFromFileDialog(chosen)); });
}

void ClearInputList(const InputListContext &context)
{
    GuardedSteps steps = ErrorBoxSteps(context.dialogs, context.owner, ClearListLocation);
    // The clearing step runs only when the test says the pointer is not busy; a busy window keeps
    // its entries.
    if (steps.test(100, [&] { return !context.pointer.isBusy(); }))
        steps.step(102, [&] { context.list.clear(); });
}

void ReportFolderScanFailure(Dialogs &dialogs, QWidget *owner, const QString &appTitle, int line,
                             const QString &description)
{
    ErrorBoxSteps(dialogs, owner, FolderScanLocation, appTitle).report(line, description);
}

QString PassedOverMessage(const QList<PassedOver> &passed)
{
    QStringList badNames;
    QStringList lockedFolders;
    // An error of 0 marks a name that is not valid UTF-8. Any other value is a system error for a
    // folder that could not be read, worded by SystemWording beside its path.
    for (const PassedOver &path : passed) {
        // Each on a line of its own, as the final message lists books; a name not UTF-8 is
        // already shown with its bytes escaped.
        if (path.error == 0)
            badNames.append(PathAmongWords(PrintableInLine(path.shownPath, false)));
        else
            lockedFolders.append(PathAmongWords(PrintableInLine(path.shownPath)) +
                                 QStringLiteral(": ") + SystemWording(path.error).text);
    }
    // Two CRLF pairs set each heading, its list and its closing sentence apart, and also separate
    // the two parts. An empty input gives an empty string.
    const QString blankLine = QStringLiteral("\r\n\r\n");
    QStringList parts;
    if (!badNames.isEmpty())
        parts.append(QCoreApplication::translate("ConversionReport", "These files:") + blankLine +
                     badNames.join(QStringLiteral("\r\n")) + blankLine +
                     QCoreApplication::translate(
                         "InputActions", "were not added: their names are not valid UTF-8."));
    if (!lockedFolders.isEmpty())
        parts.append(QCoreApplication::translate("InputActions", "These folders:") + blankLine +
                     lockedFolders.join(QStringLiteral("\r\n")) + blankLine +
                     QCoreApplication::translate(
                         "InputActions", "were not searched for books: they cannot be read."));
    return parts.join(blankLine);
}

FolderScanJob *AddAllFilesInFolder(const InputListContext &context)
{
    GuardedSteps steps = ErrorBoxSteps(context.dialogs, context.owner, AddFolderLocation);
    QString start;
    QString chosen;
    // With no stored folder the dialog starts from an empty string.
    steps.step(100, [&] { start = context.settings.read(SettingKey::LastFolder, QString()); });
    steps.step(
        102, [&] { chosen = context.dialogs.chooseFolder(context.owner, FolderPrompt(), start); });
    if (steps.test(104, [&] { return chosen.isEmpty(); }))
        return nullptr;
    // The folder is remembered only after a non-empty choice, before the scan starts.
    steps.step(106, [&] { context.settings.write(SettingKey::LastFolder, chosen); });
    // Each scan holds the busy pointer under a key of its own, so its end never clears the busy
    // pointer of a run or of another scan that still goes on.
    const auto holder = std::make_shared<char>();
    steps.step(108, [&] { context.pointer.holdBusy(holder.get()); });

    FolderScanJob *job = nullptr;
    // started reports whether step 110 finished. The job and its connection are made inside that
    // step, so a failure there leaves no finished handler.
    const bool started = steps.step(110, [&] {
        job = context.list.startScan(
            [chosen](const FoundBook &found, const ScanFailureReport &report,
                     const std::atomic<bool> *cancelled, const PassedOverPath &passedOver) {
                // The folder text is worked out on the worker thread, once per scan, and tagged
                // onto every book found.
                const QString folder = AddedFolderText(chosen);
                ScanFolderTree(
                    chosen, BookPattern, [&](const QString &path) { found(path, folder); }, report,
                    cancelled, passedOver);
            });
        // The window outlives the job (the job is the list's child), so these stay valid.
        Dialogs *dialogs = &context.dialogs;
        QWidget *owner = context.owner;
        WindowPointer *pointer = &context.pointer;
        // The list is the receiver, so the handler dies with the list. The lambda's copy of holder
        // keeps the key alive until it is released.
        QObject::connect(job, &FolderScanJob::finished, &context.list,
                         [dialogs, owner, pointer, holder] {
                             ErrorBoxSteps(*dialogs, owner, AddFolderLocation).step(112, [&] {
                                 pointer->releaseBusy(holder.get());
                             });
                         });
    });
    // Deleting a null job does nothing. The busy hold is released here because no finished handler
    // will release it.
    if (!started) {
        delete job;
        steps.step(112, [&] { context.pointer.releaseBusy(holder.get()); });
        return nullptr;
    }
    return job;
}

FolderScanJob *ListStartupPaths(const InputListContext &context, const QStringList &paths,
                                const QStringList &unrepresentable)
{
    // No paths means no scan and no busy hold.
    if (paths.isEmpty())
        return nullptr;
    QStringList absolute;
    // Relative paths are resolved against the folder current at launch.
    for (const QString &path : paths)
        absolute.append(AbsolutePathFrom(path, QDir::currentPath()));
    QStringList namesNotUtf8;
    // These names get the same conversion, so that contains() compares them in the same absolute
    // form the scan reports.
    for (const QString &name : unrepresentable)
        namesNotUtf8.append(AbsolutePathFrom(name, QDir::currentPath()));
    const auto holder = std::make_shared<char>();
    context.pointer.holdBusy(holder.get());
    FolderScanJob *job = context.list.startScan(
        [absolute, namesNotUtf8](const FoundBook &found, const ScanFailureReport &report,
                                 const std::atomic<bool> *cancelled,
                                 const PassedOverPath &passedOver) {
            ExpandBookPaths(
                absolute, found,
                [&namesNotUtf8, &passedOver](const QString &path) {
                    // Such a name cannot be found by its text, whether or not it exists.
                    if (namesNotUtf8.contains(path)) {
                        // The name goes through passedOver, so it is named in the window after the
                        // scan rather than on standard error.
                        passedOver({path});
                        return;
                    }
                    const QString line =
                        QCoreApplication::translate("InputActions", "no such file: %1").arg(path);
                    // Written in the local 8-bit encoding with the program's name in front, as a
                    // command-line tool reports.
                    std::fprintf(stderr, "quiremill: %s\n", line.toLocal8Bit().constData());
                },
                report, cancelled, passedOver);
        });
    WindowPointer *pointer = &context.pointer;
    // The hold is released when the scan ends, and the list is the receiver, as in the folder
    // scan.
    QObject::connect(job, &FolderScanJob::finished, &context.list,
                     [pointer, holder] { pointer->releaseBusy(holder.get()); });
    return job;
}
