/*
 * Pure string rules for entry names: mapping between the archive and listing forms, folding a name
 * into a relative path that cannot leave the target, and judging link texts with that same
 * folding. They also match include lists, name compression methods and trim spaces. None of them
 * touches the file system.
 */
#include "unzip/UnzipNames.h"

namespace unzipnames
{

QString ToBackslashes(const QString &text, QChar separator)
{
    QString result = text;
    result.replace(QLatin1Char('/'), separator);
    return result;
}

EntryName SplitEntryName(const QString &name, QChar separator)
{
    const QString mapped = ToBackslashes(name, separator);
    QString folder = FolderOf(mapped, separator);
    folder.chop(1); // the listing shows the folder without its closing separator
    return {folder, FileNameOf(mapped, separator)};
}

// Example with "\" as separator: folder "a\b" and file "c" give "a/b/c". An empty folder returns
// the file name untouched.
QString ArchiveNameOf(const QString &folder, const QString &fileName, QChar separator)
{
    if (folder.isEmpty())
        return fileName;
    QString joined = folder + QLatin1Char('/') + fileName;
    joined.replace(separator, QLatin1Char('/'));
    return joined;
}

std::optional<QString> SafeRelativePath(const QString &entryName)
{
    if (entryName.startsWith(QLatin1Char('/')) || entryName.contains(QChar(0)))
        return std::nullopt;
    QStringList parts;
    // Empty parts are skipped, so "a//b" and the closing "/" of a folder entry vanish.
    // "a/./x/../c" gives "a/c", while "a/../../b" fails at its second "..".
    for (const QString &part : entryName.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (parts.isEmpty())
                return std::nullopt;
            parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    // A name that leaves nothing, such as "./", fails too.
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QLatin1Char('/'));
}

bool LinkStaysInside(const QString &relFolder, const QString &linkTarget)
{
    if (linkTarget.isEmpty() || linkTarget.startsWith(QLatin1Char('/')))
        return false;
    // A name below the link's target is inside exactly when the target does not climb out.
    const QString below = linkTarget + QLatin1String("/x");
    // Without the extra part, a target such as "." at the root would fold to nothing and be
    // refused. Example: relFolder "a" with target "../b" gives "b/x" and passes, while "../../b"
    // fails.
    const QString probe = relFolder.isEmpty() ? below : relFolder + QLatin1Char('/') + below;
    return SafeRelativePath(probe).has_value();
}

bool IsIncluded(const QString &entryName, const QStringList &includeList, bool caseSensitive)
{
    if (includeList.isEmpty())
        return true;
    // Only whole names match; there are no wildcards.
    return includeList.contains(entryName, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

QString CompressionMethodName(int method)
{
    switch (method) {
    case 0:
        return QStringLiteral("Stored");
    case 1:
        return QStringLiteral("Shrunk");
    case 2:
    case 3:
    case 4:
    case 5:
        // Methods 2 to 5 give "Reduce1" to "Reduce4", and an unlisted method such as 7 gives
        // "Unk:007".
        return QStringLiteral("Reduce%1").arg(method - 1);
    case 6:
        return QStringLiteral("Implode");
    case 8:
        return QStringLiteral("Deflate");
    case 9:
        return QStringLiteral("Deflate64");
    case 10:
        return QStringLiteral("DCLImplode");
    case 12:
        return QStringLiteral("BZip2");
    case 14:
        return QStringLiteral("LZMA");
    case 93:
        return QStringLiteral("Zstd");
    case 95:
        return QStringLiteral("XZ");
    case 98:
        return QStringLiteral("PPMd");
    default:
        return QStringLiteral("Unk:%1").arg(method, 3, 10, QLatin1Char('0'));
    }
}

QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

} // namespace unzipnames
