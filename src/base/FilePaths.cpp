#include "base/FilePaths.h"

#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <cerrno>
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

RuntimeError fileError(const QString &path, int error)
{
    const Wording reason = SystemWording(error);
    const int number = error == EACCES || error == EPERM ? RuntimeError::PermissionDenied
                       : error == ENOENT                 ? RuntimeError::PathNotFound
                                                         : RuntimeError::PathFileAccessError;
    return RuntimeError(number, Wording{QStringLiteral("%1: %2").arg(reason.text, path),
                                        QStringLiteral("%1: %2").arg(reason.english, path)});
}

} // namespace

bool IsNonRegularFile(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(encoded(path).constData(), &info) == 0 &&
           !S_ISREG(info.st_mode);
}

bool IsEmptyRegularFile(const QString &path)
{
    struct stat info;
    return !path.isEmpty() && ::stat(encoded(path).constData(), &info) == 0 &&
           S_ISREG(info.st_mode) && info.st_size == 0;
}

int FileReadError(const QString &path)
{
    const int descriptor = ::open(encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}

int NewFileError(const QString &path)
{
    const QByteArray name = encoded(path);
    const int descriptor =
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    ::unlink(name.constData());
    return 0;
}

int FolderWriteError(const QString &folder)
{
    // The effective ids decide, as they do when the file is made.
    return ::faccessat(AT_FDCWD, encoded(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0 ? 0
                                                                                            : errno;
}

QByteArray ReadKernelFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool OpenRegularFileForReading(QFile &file)
{
    if (file.fileName().isEmpty())
        return false;
    const int descriptor =
        ::open(encoded(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info;
    return ::stat(encoded(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat info;
    return ::stat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

void DeleteFileIfPresent(const QString &path)
{
    if (path.isEmpty())
        return;
    struct stat info;
    const QByteArray name = encoded(path);
    // Only files and links are removed here; a folder of that name stays.
    if (::lstat(name.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return;
    if (::unlink(name.constData()) != 0)
        ForceDeleteFile(path);
}

void ForceDeleteFile(const QString &path)
{
    // A read-only file is unlinked like any other on POSIX; what can still block it is a folder
    // that may not be written. Such a folder is left as it is: the permissions of a user's folder
    // are the user's. (DeleteFolderTree opens up the folders of a tree it removes as a whole.)
    const QByteArray name = encoded(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0 || S_ISDIR(info.st_mode))
        return;
    ::unlink(name.constData());
}

int TryDeleteFile(const QString &path)
{
    if (path.isEmpty())
        return 0;
    const QByteArray name = encoded(path);
    struct stat info;
    // A file in place of its folder holds no file either.
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? 0 : errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (::unlink(name.constData()) == 0 || errno == ENOENT)
        return 0;
    return errno;
}

QString FileNameOf(const QString &path, QChar separator)
{
    const qsizetype last = path.lastIndexOf(separator);
    return last < 0 ? path : path.mid(last + 1);
}

QString FolderOf(const QString &path, QChar separator)
{
    const qsizetype last = path.lastIndexOf(separator);
    return last < 0 ? QString() : path.left(last + 1);
}

QString StripExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 1 ? name.left(dot) : name;
}

void SaveBytesToFile(const QByteArray &bytes, const QString &path)
{
    if (FileExists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw fileError(path, errno ? errno : EEXIST);
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw fileError(path, errno);
}

void DeleteFolderTree(const QString &folder)
{
    const QByteArray name = encoded(folder);
    struct stat info;
    // lstat: a symbolic link is never taken for a folder, so nothing outside the tree is touched.
    if (folder.isEmpty() || ::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    // Clear the folder's "read-only" state first so its entries can be removed. This is for the
    // trees the program removes as a whole (its own working folder and what the converter made in
    // it); a folder that stays is never opened up.
    if (info.st_uid == ::geteuid())
        ::chmod(name.constData(), info.st_mode | S_IRWXU);

    // The listing is complete before anything in it is deleted.
    QStringList entries;
    QList<bool> isFolder;
    if (DIR *dir = ::opendir(name.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
                continue;
            const QString child = folder + QLatin1Char('/') + QFile::decodeName(entry->d_name);
            struct stat childInfo;
            const bool folderEntry =
                ::lstat(encoded(child).constData(), &childInfo) == 0 && S_ISDIR(childInfo.st_mode);
            entries.append(child);
            isFolder.append(folderEntry);
        }
        ::closedir(dir);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (isFolder[i])
            DeleteFolderTree(entries[i]);
        else
            DeleteFileIfPresent(entries[i]);
    }
    RemoveFolderQuietly(folder);
}

void RemoveFolderQuietly(const QString &folder)
{
    if (!folder.isEmpty())
        ::rmdir(encoded(folder).constData());
}

QString NormalizePath(const QString &path, QChar separator)
{
    const QString doubled(2, separator);
    const auto collapse = [&](QString text) { return text.replace(doubled, QString(separator)); };
    if (!path.startsWith(separator))
        return collapse(path);
    qsizetype lead = 0;
    while (lead < path.size() && path[lead] == separator)
        ++lead;
    // A Windows path keeps its network prefix "\\"; POSIX has no such prefix, so a leading run
    // of separators becomes a single root "/".
    const QString prefix = separator == QLatin1Char('\\') ? doubled : QString(separator);
    return prefix + collapse(path.mid(lead));
}

QString AbsolutePathFrom(const QString &path, const QString &currentFolder)
{
    return QDir::cleanPath(QDir(currentFolder).absoluteFilePath(path));
}

QString TempValue()
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    // Exact "TEMP" first, then any other spelling of the name.
    if (environment.contains(QStringLiteral("TEMP")))
        return environment.value(QStringLiteral("TEMP"));
    for (const QString &name : names) {
        if (name.compare(QLatin1String("TEMP"), Qt::CaseInsensitive) == 0)
            return environment.value(name);
    }
    const QString tmpdir = environment.value(QStringLiteral("TMPDIR"));
    return tmpdir.isEmpty() ? QStringLiteral("/tmp") : tmpdir;
}

QString DesktopFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!FolderExists(folder))
        folder = QDir::homePath();
    if (folder.isEmpty())
        throw RuntimeError(
            RuntimeError::InvalidProcedureCall,
            TranslateWording(
                "RuntimeError",
                QT_TRANSLATE_NOOP("RuntimeError", "Invalid procedure call or argument")));
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString PrintableInLine(const QString &text, bool doubleBackslashes)
{
    const auto escaped = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line ||
               category == QChar::Separator_Paragraph;
    };
    // What would make a backslash before it read as an escape.
    const auto escapeFollows = [&escaped](QChar next) {
        return next == QLatin1Char('\\') || next == QLatin1Char('n') || next == QLatin1Char('t') ||
               next == QLatin1Char('r') || next == QLatin1Char('x') || escaped(next);
    };
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\')) {
            shown += c;
            if (doubleBackslashes && i + 1 < text.size() && escapeFollows(text.at(i + 1)))
                shown += c;
        } else if (!escaped(c)) {
            shown += c;
        } else if (c == QLatin1Char('\n')) {
            shown += QLatin1String("\\n");
        } else if (c == QLatin1Char('\t')) {
            shown += QLatin1String("\\t");
        } else if (c == QLatin1Char('\r')) {
            shown += QLatin1String("\\r");
        } else {
            for (const char byte : QString(c).toUtf8())
                shown += QStringLiteral("\\x") +
                         QString::number(uchar(byte), 16).toUpper().rightJustified(2, u'0');
        }
    }
    return shown;
}
