/*
 * Implements the breadth-first tree walk and the expansion of dropped and command-line paths.
 * ScanFolderTree first builds the whole folder list with GetSubDirectories2016, then lists each
 * folder's matching files with ListFiles, skipping "~" names and hidden dot-files. Passed-over
 * file names are forwarded with their folder prefixed. The two expansion functions decide per path
 * whether to walk a tree or pass the path on, tagging each book found in a tree with its cleaned
 * folder text. The cancelled flag is checked before each folder and each path.
 */
#include "inputs/TreeScan.h"

#include "base/FilePaths.h"

#include <QFileInfo>

namespace
{

bool IsCancelled(const std::atomic<bool> *cancelled)
{
    // A null flag means the walk can never be cancelled. A relaxed load suffices because the flag
    // carries no data, it only stops the work.
    return cancelled != nullptr && cancelled->load(std::memory_order_relaxed);
}

QString WithoutTrailingSeparators(QString path)
{
    // A lone "/" is kept so the root survives, for example "/books//" becomes "/books".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

void ScanFolderTree(const QString &folder, const QString &pattern, const FoundFile &found,
                    const ScanFailureReport &report, const std::atomic<bool> *cancelled,
                    const PassedOverPath &passedOver)
{
    // The folder list needs exactly one trailing "/" per entry, however many were given.
    QStringList folders{WithoutTrailingSeparators(folder) + QLatin1Char('/')};
    // All folders are gathered before any file is reported. If cancelled there, the list stays as
    // given and the loop below returns at once.
    GetSubDirectories2016(folders, true, report, cancelled, passedOver);
    for (const QString &entry : std::as_const(folders)) {
        if (IsCancelled(cancelled))
            return;
        const QString bare = entry.chopped(1);
        // The names the walk would skip anyway ("~" and dot-files) are not worth a word.
        PassedOverPath passedOverFile;
        // The wrapper is built only when the caller wants passed-over paths; otherwise ListFiles
        // gets an empty function.
        if (passedOver) {
            passedOverFile = [&](const PassedOver &file) {
                const QString &name = file.shownPath;
                if (!name.startsWith(QLatin1Char('~')) && !name.startsWith(QLatin1Char('.')))
                    passedOver({NormalizePath(bare + QLatin1Char('/') + name), file.error});
            };
        }
        const QStringList names = ListFiles(bare, pattern, passedOverFile);
        // ListFiles keeps only files that can be opened, and only a name starting with "." can
        // carry the hidden bit, so every other name is taken without another look at the disk.
        for (const QString &name : names) {
            if (name.startsWith(QLatin1Char('~')))
                continue;
            const QString path = NormalizePath(bare + QLatin1Char('/') + name);
            // A writable regular dot-file gives exactly HiddenArchive (2|32 = 34) and is skipped.
            // A read-only one gives 35 and a linked one adds 1024, and both are taken.
            if (!name.startsWith(QLatin1Char('.')) ||
                AttributeWord(path) != Attribute::HiddenArchive)
                found(path);
        }
    }
}

QString AddedFolderText(const QString &folder)
{
    // Trailing separators are stripped first, so "/a/b/" and "/a/b" give the same folder text.
    return NormalizePath(WithoutTrailingSeparators(folder), QLatin1Char('/'));
}

bool IsExpandableFolder(const QString &path)
{
    const QString bare = WithoutTrailingSeparators(path);
    // A folder whose own name starts with "." is not expanded, so a drop takes it as one file.
    return FolderExists(bare) && !FileNameOf(bare, QLatin1Char('/')).startsWith(QLatin1Char('.'));
}

void ExpandDroppedPaths(const QStringList &paths, const FoundBook &found,
                        const ScanFailureReport &report, const std::atomic<bool> *cancelled,
                        const PassedOverPath &passedOver)
{
    for (const QString &path : paths) {
        if (IsCancelled(cancelled))
            return;
        if (IsExpandableFolder(path)) {
            const QString folder = AddedFolderText(path);
            ScanFolderTree(
                path, AllFilesPattern, [&](const QString &book) { found(book, folder); }, report,
                cancelled, passedOver);
        } else {
            // A non-folder is passed on unchanged with an empty folder and is not checked for
            // existence.
            found(path, QString());
        }
    }
}

void ExpandBookPaths(const QStringList &paths, const FoundBook &found, const FoundFile &missing,
                     const ScanFailureReport &report, const std::atomic<bool> *cancelled,
                     const PassedOverPath &passedOver)
{
    for (const QString &path : paths) {
        if (IsCancelled(cancelled))
            return;
        // Unlike a drop, any existing folder is expanded here, even one whose name starts with
        // ".", and only BookPattern files are taken from it.
        if (FolderExists(WithoutTrailingSeparators(path))) {
            const QString folder = AddedFolderText(path);
            ScanFolderTree(
                path, BookPattern, [&](const QString &book) { found(book, folder); }, report,
                cancelled, passedOver);
        } else if (QFileInfo::exists(path)) {
            found(path, QString());
        } else {
            // The path is reported as given when nothing exists there.
            missing(path);
        }
    }
}
