#pragma once

#include <QByteArray>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QString>

// File and path routines shared by every part of the program. Path text is handled as plain
// text with an explicit separator (the platform's by default), so the same rules serve both
// "/" and "\" paths. Tests answer false on any failure; clean-up routines ignore failures.

inline const QChar NativeSeparator = QDir::separator();

bool FileExists(const QString &path);
bool FolderExists(const QString &path);
void DeleteFileIfPresent(const QString &path);
void ForceDeleteFile(const QString &path);
// Deletes the file (or link) at the path when there is one, never a folder, and never changes a
// folder's permissions to do it. Why the file is still there (the system's number), or 0 when it
// is gone.
int TryDeleteFile(const QString &path);
QString FileNameOf(const QString &path, QChar separator = NativeSeparator);
QString FolderOf(const QString &path, QChar separator = NativeSeparator);
QString StripExtension(const QString &name);
// Whether the path names something that is there but is no regular file (following symbolic
// links): a folder, a named pipe, a device or a socket.
bool IsNonRegularFile(const QString &path);
// Whether the path names a regular file (following symbolic links) that holds nothing.
bool IsEmptyRegularFile(const QString &path);
// 0 when this process may open the file for reading, else the system's reason (EACCES...). A
// named pipe is never waited on.
int FileReadError(const QString &path);
// 0 when this process may add and rename entries in the folder, else the system's reason:
// EACCES, EPERM for a folder locked against changes, EROFS on a read-only file system...
int FolderWriteError(const QString &folder);
// 0 when a new file can be made at `path` (nothing must be there), else the system's reason: EINVAL
// for a name the file system refuses (":" or "?" on a memory card), ENOSPC... The file made is
// removed again at once.
int NewFileError(const QString &path);
// Opens `file` (its name set) for reading when it is a regular file, without ever waiting: a
// named pipe would hold an ordinary open until something writes to it. False for anything else.
bool OpenRegularFileForReading(QFile &file);
// The whole of a file under /proc or /sys, which report no size; empty when it cannot be read.
QByteArray ReadKernelFile(const QString &path);
// Writes the bytes raw unless a file already exists at the path. Throws RuntimeError on failure.
void SaveBytesToFile(const QByteArray &bytes, const QString &path);
void DeleteFolderTree(const QString &folder);
void RemoveFolderQuietly(const QString &folder);
QString NormalizePath(const QString &path, QChar separator = NativeSeparator);
// `path` made absolute from `currentFolder` (when relative) and cleaned.
QString AbsolutePathFrom(const QString &path, const QString &currentFolder);

// A path, or a reason that may name one, as it can stand in one plain line: newline, tab and
// carriage return as \n, \t and \r, every other control character (and the line and paragraph
// separators) as the \xHH of each of its UTF-8 bytes, the form names that are not UTF-8 already
// take. With `doubleBackslashes` a backslash is doubled where it would otherwise read as the start
// of one of these escapes (before n, t, r, x or another backslash), so that every line reads back
// one way while the rare path with a backslash elsewhere stays as it is; a name already shown
// with its bytes escaped keeps its backslashes.
QString PrintableInLine(const QString &text, bool doubleBackslashes = true);

// The temporary folder the program works in: TEMP (name matched without regard to case),
// else TMPDIR, else /tmp.
QString TempValue();

// The user's desktop folder with a trailing separator; the home folder when there is no desktop.
// The default of "Save results to this folder:".
QString DesktopFolder();
