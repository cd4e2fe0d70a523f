#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The folder routines behind the folder scan, the folder drop and the sample files. All of them
// are plain functions without a window, safe to call from a worker thread.

// Reports a failure of the scan that is not simply an unreadable folder: the step number and the
// error's description. The caller decides how to show it (the window shows its error box).
using ScanFailureReport = std::function<void(int line, const QString &description)>;

// A file or folder the scan had to pass over, shown as ShownName writes it (a folder ends in "/"):
// one whose name cannot be represented here because it is not valid UTF-8 (error 0), so that it
// cannot be handed on as text, or a folder this user may not read (error: the system's number).
// The books in it cannot be taken; they are reported instead of vanishing from the batch.
struct PassedOver {
    QString shownPath;
    int error = 0;

    bool operator==(const PassedOver &) const = default;
};
using PassedOverPath = std::function<void(const PassedOver &passed)>;

// Attribute bits as the folder routines see them.
namespace Attribute
{
inline constexpr int ReadOnly = 1;
inline constexpr int Hidden = 2;
inline constexpr int System = 4;
inline constexpr int Directory = 16;
inline constexpr int Archive = 32;
inline constexpr int ReparsePoint = 1024;
// A regular file whose name starts with "." and that the user may write: skipped by scans.
inline constexpr int HiddenArchive = Hidden | Archive;
} // namespace Attribute

// True when the path names an existing regular file (a link to a file counts). Never throws.
bool FileCanBeOpened(const QString &path);

// The attribute word synthesized from the file system: directory 16, hidden 2 for a name that
// starts with ".", archive 32 for a regular file, read-only 1 when the user cannot write it,
// reparse point 1024 for a symbolic link. -1 when the path does not exist.
int AttributeWord(const QString &path);

// True when the name cannot be represented here: as stored, it is not valid UTF-8; as text, it
// holds a lone surrogate, which no file name can hold. Every other name is legal here ("?" and
// control characters included) and is scanned.
bool HasUnsafeChars(const QString &name);
bool HasUnsafeChars(const QByteArray &rawName);

// A stored name as a person can read it: what is valid UTF-8 as text, every other byte as
// "\xHH" (caf\xE9.azw3).
QString ShownName(const QByteArray &rawName);

// Wildcard match without regard to case: "*" any run of characters, "?" one character or none at
// the end of the name, and a trailing ".*" also admits names without an extension, so "*.*"
// takes every name and "*.azw?" takes book.azw as well as book.azw3. A pattern of several
// alternatives separated by ";" takes a name any of them takes ("*.azw?;*.mobi").
bool WildcardMatches(const QString &pattern, const QString &name);

// Sorts names as a file manager shows them: by the user's locale, without regard to case, and
// numbers by their value ("Volume 2" before "Volume 10"). Names that compare equal that way keep
// a fixed order (by their characters), so the order never depends on the file system's.
void SortNamesForPeople(QStringList &names);

// The bare names of the files (not folders) in the folder that match the pattern, in the order of
// SortNamesForPeople, keeping only those that FileCanBeOpened. The folder may end with "/" or not.
// An unreadable or missing folder gives the empty list. Matching files whose names cannot be
// represented go to passedOver (their bare shown names), when given.
QStringList ListFiles(const QString &folder, const QString &pattern,
                      const PassedOverPath &passedOver = {});

// Extends the folder list (entries are full folder paths ending in "/") in place, breadth first:
// the entries given, then all their direct sub-folders grouped by parent (each parent's in the
// order of SortNamesForPeople), then the next level.
// With recurse false only the direct sub-folders are added. Symbolically linked sub-folders are
// never taken; sub-folders whose names cannot be represented are not taken either, and go to
// passedOver (when given). A folder that cannot be listed because of permissions or because it
// vanished is removed from the list and the scan goes on with its siblings; one this user may not
// read also goes to passedOver, since the books in it would otherwise be lost unsaid; other
// failures are passed to report (when given) and the folder stays. When cancelled becomes true the
// scan stops early and the list is left as it was.
void GetSubDirectories2016(QStringList &folders, bool recurse, const ScanFailureReport &report = {},
                           const std::atomic<bool> *cancelled = nullptr,
                           const PassedOverPath &passedOver = {});
