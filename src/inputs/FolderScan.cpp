#include "inputs/FolderScan.h"

#include "base/FilePaths.h"

#include <QCollator>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The length of the strict UTF-8 sequence at `i` (no overlong forms, no surrogates, nothing
// above U+10FFFF), or 0 when the bytes there are not one.
qsizetype Utf8SequenceAt(const unsigned char *bytes, qsizetype i, qsizetype length)
{
    const unsigned char lead = bytes[i];
    if (lead < 0x80)
        return 1;
    int more = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        more = 1;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    for (int k = 1; k <= more; ++k) {
        if (i + k >= length || (bytes[i + k] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (bytes[i + k] & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return more + 1;
}

bool IsValidUtf8(const char *text, qsizetype length)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    for (qsizetype i = 0; i < length;) {
        const qsizetype sequence = Utf8SequenceAt(bytes, i, length);
        if (sequence == 0)
            return false;
        i += sequence;
    }
    return true;
}

// Text that no file name can hold: it would be encoded as "?" and could name another file.
bool HasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

bool IsDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool FolderVanishedOrLocked(int error)
{
    return error == EACCES || error == EPERM || error == ENOENT || error == ENOTDIR;
}

QString ErrorText(int error, const QByteArray &path)
{
    return QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(std::strerror(error)),
                                        QFile::decodeName(path));
}

// The part of the pattern left over when the name is used up may still match: "?" and "*" stand
// for nothing, and a "." followed only by those stands for a missing extension.
bool MatchesNothing(QStringView pattern)
{
    for (const QChar c : pattern) {
        if (c != QLatin1Char('?') && c != QLatin1Char('*') && c != QLatin1Char('.'))
            return false;
    }
    return true;
}

bool MatchFrom(QStringView pattern, QStringView name)
{
    while (!pattern.isEmpty()) {
        const QChar c = pattern.front();
        if (c == QLatin1Char('*')) {
            while (!pattern.isEmpty() && pattern.front() == QLatin1Char('*'))
                pattern = pattern.mid(1);
            if (pattern.isEmpty())
                return true;
            for (qsizetype start = 0; start <= name.size(); ++start) {
                if (MatchFrom(pattern, name.mid(start)))
                    return true;
            }
            return false;
        }
        if (name.isEmpty())
            return MatchesNothing(pattern);
        if (c != QLatin1Char('?') && c != name.front())
            return false;
        pattern = pattern.mid(1);
        name = name.mid(1);
    }
    return name.isEmpty();
}

// The pattern's alternatives, folded for matching without regard to case.
QStringList FoldedAlternatives(const QString &pattern)
{
    return pattern.toCaseFolded().split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool MatchesAny(const QStringList &alternatives, QStringView foldedName)
{
    return std::any_of(alternatives.begin(), alternatives.end(),
                       [foldedName](const QString &one) { return MatchFrom(one, foldedName); });
}

enum class FolderOutcome { Listed, Dropped, Failed };

// Appends the usable sub-folders of one folder entry (ending in "/") to next; those whose names
// cannot be represented go to passedOver.
FolderOutcome ListSubFolders(const QString &folder, QStringList &next, int &error,
                             QByteArray &failedPath, const PassedOverPath &passedOver)
{
    const QByteArray path = encoded(folder);
    failedPath = path;
    DIR *dir = ::opendir(path.constData());
    if (dir == nullptr) {
        error = errno;
        return FolderVanishedOrLocked(error) ? FolderOutcome::Dropped : FolderOutcome::Failed;
    }
    const int descriptor = ::dirfd(dir);
    FolderOutcome outcome = FolderOutcome::Listed;
    QStringList names;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) {
                error = errno;
                outcome =
                    FolderVanishedOrLocked(error) ? FolderOutcome::Dropped : FolderOutcome::Failed;
            }
            break;
        }
        const char *name = entry->d_name;
        if (IsDotOrDotDot(name))
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            // Some file systems leave the type out; ask without following a link.
            struct stat info;
            isFolder = ::fstatat(descriptor, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                       S_ISDIR(info.st_mode);
        }
        if (!isFolder)
            continue; // a linked folder (DT_LNK) is never entered, so no tree can loop
        const qsizetype length = qsizetype(std::strlen(name));
        const QByteArray rawName = QByteArray::fromRawData(name, length);
        if (HasUnsafeChars(rawName)) {
            if (passedOver)
                passedOver({folder + ShownName(rawName) + QLatin1Char('/')});
            continue;
        }
        if (path.size() + length + 1 >= PATH_MAX)
            continue;
        names.append(QString::fromUtf8(name, length));
    }
    ::closedir(dir);
    SortNamesForPeople(names);
    for (const QString &name : std::as_const(names))
        next.append(folder + name + QLatin1Char('/'));
    return outcome;
}

} // namespace

bool FileCanBeOpened(const QString &path)
{
    return !HasLoneSurrogate(path) && FileExists(path);
}

int AttributeWord(const QString &path)
{
    QString bare = path;
    while (bare.size() > 1 && bare.endsWith(QLatin1Char('/')))
        bare.chop(1); // a trailing "/" would make lstat look through a link
    const QByteArray name = encoded(bare);
    struct stat info;
    if (path.isEmpty() || ::lstat(name.constData(), &info) != 0)
        return -1;
    bool present = true;
    int word = 0;
    if (S_ISLNK(info.st_mode)) {
        word |= Attribute::ReparsePoint;
        struct stat target;
        present = ::stat(name.constData(), &target) == 0;
        if (present)
            info = target;
    }
    if (S_ISDIR(info.st_mode))
        word |= Attribute::Directory;
    else if (S_ISREG(info.st_mode))
        word |= Attribute::Archive;
    const QString last = FileNameOf(bare, QLatin1Char('/'));
    if (last.startsWith(QLatin1Char('.')) && last != QLatin1String(".") &&
        last != QLatin1String(".."))
        word |= Attribute::Hidden;
    if (present && ::access(name.constData(), W_OK) != 0)
        word |= Attribute::ReadOnly;
    return word;
}

bool HasUnsafeChars(const QString &name)
{
    return HasLoneSurrogate(name);
}

bool HasUnsafeChars(const QByteArray &rawName)
{
    return !IsValidUtf8(rawName.constData(), rawName.size());
}

QString ShownName(const QByteArray &rawName)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(rawName.constData());
    const qsizetype length = rawName.size();
    QString shown;
    for (qsizetype i = 0; i < length;) {
        const qsizetype sequence = Utf8SequenceAt(bytes, i, length);
        if (sequence == 0) {
            shown += QStringLiteral("\\x") +
                     QString::number(uint(bytes[i]), 16).toUpper().rightJustified(2, u'0');
            ++i;
            continue;
        }
        shown += QString::fromUtf8(rawName.constData() + i, sequence);
        i += sequence;
    }
    return shown;
}

bool WildcardMatches(const QString &pattern, const QString &name)
{
    return MatchesAny(FoldedAlternatives(pattern), name.toCaseFolded());
}

void SortNamesForPeople(QStringList &names)
{
    if (names.size() < 2)
        return;
    // The C locale compares character codes, numbers and case included; under it names go in
    // the neutral order of the language the program's own texts are written in.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English);
    QCollator collator{locale};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString &one, const QString &other) {
        const int order = collator.compare(one, other);
        return order != 0 ? order < 0 : one < other;
    });
}

QStringList ListFiles(const QString &folder, const QString &pattern,
                      const PassedOverPath &passedOver)
{
    QByteArray path = encoded(folder);
    if (!path.endsWith('/'))
        path.append('/');
    DIR *dir = ::opendir(path.constData());
    if (dir == nullptr)
        return {};
    const int descriptor = ::dirfd(dir);
    const QStringList alternatives = FoldedAlternatives(pattern);
    QStringList names;
    while (const dirent *entry = ::readdir(dir)) {
        const unsigned char type = entry->d_type;
        if (type != DT_REG && type != DT_LNK && type != DT_UNKNOWN)
            continue; // folders and special files
        const char *name = entry->d_name;
        if (IsDotOrDotDot(name))
            continue;
        const qsizetype length = qsizetype(std::strlen(name));
        // A name that is not valid UTF-8 cannot be handed on as text, so it cannot be opened;
        // it is matched as far as it can be read, and passed over, not silently.
        const bool representable = IsValidUtf8(name, length);
        if (!representable && !passedOver)
            continue;
        const QString text = QString::fromUtf8(name, length);
        if (!MatchesAny(alternatives, text.toCaseFolded()))
            continue;
        // The same test as FileCanBeOpened, relative to the open folder; the listing already
        // tells a plain file, only links and untyped entries need a look.
        struct stat info;
        if (type != DT_REG &&
            (::fstatat(descriptor, name, &info, 0) != 0 || !S_ISREG(info.st_mode)))
            continue;
        if (representable)
            names.append(text);
        else
            passedOver({ShownName(QByteArray::fromRawData(name, length))});
    }
    ::closedir(dir);
    SortNamesForPeople(names);
    return names;
}

void GetSubDirectories2016(QStringList &folders, bool recurse, const ScanFailureReport &report,
                           const std::atomic<bool> *cancelled, const PassedOverPath &passedOver)
{
    // Level by level instead of by recursion, so a deep tree cannot exhaust the stack; the
    // result is the same breadth-first order.
    QStringList result;
    QStringList level = folders;
    do {
        QStringList next;
        for (const QString &folder : std::as_const(level)) {
            if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed))
                return;
            if (encoded(folder).size() >= PATH_MAX) {
                result.append(folder); // too long to look into, but it stays listed
                continue;
            }
            int error = 0;
            QByteArray failedPath;
            const FolderOutcome outcome =
                ListSubFolders(folder, next, error, failedPath, passedOver);
            if (outcome == FolderOutcome::Dropped) {
                // A folder that is gone took nothing with it; one that is locked holds books.
                if (passedOver && (error == EACCES || error == EPERM))
                    passedOver({folder, error});
                continue;
            }
            if (outcome == FolderOutcome::Failed && report)
                report(102, ErrorText(error, failedPath));
            result.append(folder);
        }
        level = std::move(next);
    } while (recurse && !level.isEmpty());
    if (!recurse)
        result.append(level); // the direct sub-folders, not looked into themselves
    folders = std::move(result);
}
