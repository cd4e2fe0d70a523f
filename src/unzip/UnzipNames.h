#pragma once

#include "base/FilePaths.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// Pure name rules of the unzip component. Every routine takes the platform separator as a
// parameter (the native one by default) so the Windows forms ("\") stay testable on Linux.

namespace unzipnames
{

// Replaces every "/" (including a leading one) by the platform separator.
QString ToBackslashes(const QString &text, QChar separator = NativeSeparator);

struct EntryName {
    QString folder;   // text before the last separator, without it; "" when there is none
    QString fileName; // text after the last separator; "" for a folder entry ("a/b/")
};

// Splits an archive entry name into folder and file name, after ToBackslashes.
EntryName SplitEntryName(const QString &name, QChar separator = NativeSeparator);

// Joins a listed folder and file name back into the name stored in the archive ("/" separated).
QString ArchiveNameOf(const QString &folder, const QString &fileName,
                      QChar separator = NativeSeparator);

// The entry's path relative to the target folder, "/" separated, with "." and empty parts
// dropped and ".." folded in. Empty when the name is absolute or climbs out of the target: such
// an entry must never be written.
std::optional<QString> SafeRelativePath(const QString &entryName);

// Whether a symbolic link in relFolder ("/" separated, "" for the target itself) whose text is
// linkTarget points at a place inside the target folder.
bool LinkStaysInside(const QString &relFolder, const QString &linkTarget);

// Whether an entry name is on the include list; an empty list takes every entry.
bool IsIncluded(const QString &entryName, const QStringList &includeList, bool caseSensitive);

// Text for a ZIP compression method number, as a listing shows it.
QString CompressionMethodName(int method);

// Strips leading and trailing spaces (only U+0020: tabs are part of a password).
QString TrimSpaces(const QString &text);

} // namespace unzipnames
