#pragma once

#include "base/ListedBook.h"
#include "inputs/FolderScan.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Receives one found file path at a time, in the order the scan finds them.
using FoundFile = std::function<void(const QString &path)>;
// Receives one found book at a time, in order: its path and the folder it was found in as the
// folder was given (cleaned, without a trailing "/"), empty for a path taken as a file itself.
using FoundBook = std::function<void(const QString &path, const QString &addedFolder)>;

// The pattern of "Add All AZW File(s) In Folder" and the one of a dropped folder. The books are
// those of the container the converter reads as one format whatever the name: AZW and AZW3, and
// the older MOBI and PRC, in which most free books still come.
inline const QString BookPattern = QStringLiteral("*.azw?;*.mobi;*.prc");
inline const QString AllFilesPattern = QStringLiteral("*.*");

// Every file of the folder and of all its sub-folders that matches the pattern, breadth first:
// the folder's own files, then those of its direct sub-folders, then the next level, each
// folder's files in listing order. Names starting with "~" and files whose attribute word is
// exactly 34 (dot-files) are skipped; the composed paths are normalised. Files and folders whose
// names cannot be represented, and folders this user may not read, go to passedOver (when given),
// never silently away. The same walk serves the folder button, the folder drop and the benchmark.
void ScanFolderTree(const QString &folder, const QString &pattern, const FoundFile &found,
                    const ScanFailureReport &report = {},
                    const std::atomic<bool> *cancelled = nullptr,
                    const PassedOverPath &passedOver = {});

// A dropped path is expanded as a folder when it is a folder whose name does not start with "."
// (a link to a folder counts); anything else is taken as one file.
bool IsExpandableFolder(const QString &path);

// The folder a book found below `folder` remembers: `folder` cleaned, without a trailing "/".
QString AddedFolderText(const QString &folder);

// The dropped paths in drop order: files unchanged, folders expanded into all their files.
void ExpandDroppedPaths(const QStringList &paths, const FoundBook &found,
                        const ScanFailureReport &report = {},
                        const std::atomic<bool> *cancelled = nullptr,
                        const PassedOverPath &passedOver = {});

// The books named on a command line, in order: a folder stands for every file of its tree that
// "Add All AZW File(s) In Folder" would add (BookPattern, whatever the folder's own name), any
// other existing path is taken as one file, and a path that names nothing goes to `missing`.
void ExpandBookPaths(const QStringList &paths, const FoundBook &found, const FoundFile &missing,
                     const ScanFailureReport &report = {},
                     const std::atomic<bool> *cancelled = nullptr,
                     const PassedOverPath &passedOver = {});
