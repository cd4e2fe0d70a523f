#include "convert/output/OutputPlacement.h"

#include "base/FilePaths.h"
#include "base/FolderHandle.h"
#include "convert/output/PdfRecord.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Enough for every book of a large library to share one name; past it something else is wrong.
constexpr int MostNamesTried = 10000;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

FileTime lastChangeOf(const struct stat &info)
{
    return std::max(FileTimeOf(info.st_ctim), FileTimeOf(info.st_mtim));
}

// The file system does not offer what renameat2 was asked for (network shares, FAT, exFAT).
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// renameat2 within `folder` with `flags`, or EINVAL as a file system without them answers.
int renameWith(int folder, const QByteArray &source, const QByteArray &target, unsigned int flags,
               MoveForms forms)
{
    if (forms == MoveForms::Emulated)
        return EINVAL;
    if (::renameat2(folder, source.constData(), folder, target.constData(), flags) == 0)
        return 0;
    return errno;
}

bool isEntry(int folder, const QByteArray &name, FileIdentity identity)
{
    struct stat info;
    return ::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           quint64(info.st_dev) == identity.device && quint64(info.st_ino) == identity.inode;
}

// The name within its folder of a path `nextName` gave.
QByteArray nameOf(const QString &path)
{
    return encoded(FileNameOf(path, QLatin1Char('/')));
}

// Moves `source` to `target` in `folder` only when nothing is at `target`, so that a file
// appearing there meanwhile is never replaced. 0 on success, or the error: EEXIST when the name
// is taken.
int moveIfFree(int folder, const QByteArray &source, const QByteArray &target, MoveForms forms)
{
    const int error = renameWith(folder, source, target, RENAME_NOREPLACE, forms);
    if (!unsupported(error))
        return error;
    // Without that flag: hold the name with a file made only if there was none, then move the PDF
    // over this placeholder of ours. Another run that meets the placeholder sees a new file.
    const int placeholder =
        ::openat(folder, target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                 S_IRUSR | S_IWUSR);
    if (placeholder < 0)
        return errno;
    ::close(placeholder);
    if (::renameat(folder, source.constData(), folder, target.constData()) == 0)
        return 0;
    const int failure = errno;
    ::unlinkat(folder, target.constData(), 0);
    return failure;
}

// A file that was moved away from its name for a moment and could not get it back, because yet
// another file took the name in that instant, keeps a free name of its own beside it.
void keepUnderAFreeName(int folder, const QByteArray &displaced,
                        const std::function<QString()> &nextName, MoveForms forms)
{
    for (int tried = 0; tried < MostNamesTried; ++tried) {
        const QString name = nextName ? nextName() : QString();
        if (name.isEmpty() || moveIfFree(folder, displaced, nameOf(name), forms) != EEXIST)
            return;
    }
}

Replaced replaceIfStill(int folder, const QByteArray &from, const QByteArray &to,
                        FileIdentity expected, int &error, const std::function<QString()> &nextName,
                        MoveForms forms)
{
    // The earlier file is gone: the name is free again, or taken anew.
    const auto nameFreed = [&] {
        error = moveIfFree(folder, from, to, forms);
        if (error == 0)
            return Replaced::Done;
        if (error != EEXIST)
            return Replaced::Failed;
        error = 0;
        return Replaced::NotThatFile;
    };
    // Swapping the two names is one step: afterwards `from` holds whatever was at the name,
    // and that is looked at before it is removed. Nothing is lost whatever happened in between.
    error = renameWith(folder, from, to, RENAME_EXCHANGE, forms);
    if (error == 0) {
        if (isEntry(folder, from, expected)) {
            ::unlinkat(folder, from.constData(), 0);
            return Replaced::Done;
        }
        // Another file took the name after it was looked at: it gets its name back.
        error = renameWith(folder, from, to, RENAME_EXCHANGE, forms);
        if (error == 0)
            return Replaced::NotThatFile;
        // Short of the folder changing under us this cannot happen; the PDF keeps the name.
        keepUnderAFreeName(folder, from, nextName, forms);
        error = 0;
        return Replaced::Done;
    }
    if (error == ENOENT)
        return nameFreed();
    if (!unsupported(error))
        return Replaced::Failed;
    // Without an exchange: move what is at the name aside, under a name of our own, and look.
    // For that moment the name is free; the earlier file is removed only once it is known.
    const QByteArray aside =
        encoded(QStringLiteral(".quiremill-%1.earlier")
                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    if (::renameat(folder, to.constData(), folder, aside.constData()) != 0) {
        error = errno;
        return error == ENOENT ? nameFreed() : Replaced::Failed;
    }
    error = 0;
    if (!isEntry(folder, aside, expected)) {
        if (moveIfFree(folder, aside, to, forms) != 0)
            keepUnderAFreeName(folder, aside, nextName, forms);
        return Replaced::NotThatFile;
    }
    ::unlinkat(folder, aside.constData(), 0);
    return nameFreed();
}

// Whether the entry `name` (described by `info`) holds an earlier conversion of the book whose
// origin is `origin`, which the PDF may take the place of.
bool isEarlierConversion(int folder, const QByteArray &name, const struct stat &info,
                         const QByteArray &origin, FileTime runStart)
{
    if (S_ISREG(info.st_mode)) {
        const PdfRecord record = ReadPdfRecordAt(folder, QFile::decodeName(name));
        if (record.kind == PdfRecord::Kind::Unreadable)
            return false;
        if (record.kind == PdfRecord::Kind::Found && !record.origin.isEmpty())
            return !origin.isEmpty() && record.origin == origin;
    } else if (!S_ISLNK(info.st_mode)) {
        return false;
    }
    return ChangedBefore(lastChangeOf(info), runStart);
}

} // namespace

std::optional<FileIdentity> IdentityOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::lstat(encoded(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

Replaced ReplaceIfStill(const QString &source, const QString &target, FileIdentity expected,
                        int &error, const std::function<QString()> &nextName, MoveForms forms)
{
    const FolderHandle folder = FolderHandle::open(FolderOf(target, QLatin1Char('/')), &error);
    if (!folder.isOpen())
        return Replaced::Failed;
    return replaceIfStill(folder.descriptor(), nameOf(source), nameOf(target), expected, error,
                          nextName, forms);
}

FileTime FileTimeOf(const timespec &moment)
{
    return std::chrono::seconds(moment.tv_sec) + std::chrono::nanoseconds(moment.tv_nsec);
}

FileTime FileClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return FileTimeOf(now);
}

std::optional<FileTime> LastChangeOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::lstat(encoded(path).constData(), &info) != 0)
        return std::nullopt;
    return lastChangeOf(info);
}

bool ChangedBefore(FileTime fileTime, FileTime moment)
{
    // The precision a time shows: the largest power of ten of nanoseconds it is a multiple of,
    // and two seconds for whole seconds (FAT keeps even seconds only).
    constexpr qint64 Second = 1000000000;
    const qint64 stamp = fileTime.count();
    qint64 grain = 1;
    if (stamp % Second == 0) {
        grain = 2 * Second;
    } else {
        while (grain < Second && stamp % (grain * 10) == 0)
            grain *= 10;
    }
    const qint64 at = moment.count();
    const qint64 cut = at - ((at % grain) + grain) % grain;
    return stamp < cut;
}

Placement PlaceOutput(int folder, const QString &sourceName, const QString &wanted,
                      FileTime runStart, const QByteArray &origin,
                      const std::function<QString()> &nextName, MoveForms forms)
{
    const QByteArray from = encoded(sourceName);
    const QString folderPath = FolderOf(wanted, QLatin1Char('/'));
    QString target = wanted;
    for (int tried = 0; tried < MostNamesTried && !target.isEmpty(); ++tried) {
        const QByteArray to = nameOf(target);
        const QString placed = folderPath + FileNameOf(target, QLatin1Char('/'));
        struct stat info;
        if (::fstatat(folder, to.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return {QString(), errno};
            const int error = moveIfFree(folder, from, to, forms);
            if (error == 0)
                return {placed, 0};
            if (error != EEXIST)
                return {QString(), error};
        } else if (isEarlierConversion(folder, to, info, origin, runStart)) {
            int error = 0;
            const FileIdentity earlier{quint64(info.st_dev), quint64(info.st_ino)};
            switch (replaceIfStill(folder, from, to, earlier, error, nextName, forms)) {
            case Replaced::Done:
                return {placed, 0};
            case Replaced::Failed:
                // The folder forbids it (the sticky bit, another user's file): that file stays.
                if (error != EPERM)
                    return {QString(), error};
                break;
            case Replaced::NotThatFile:
                break;
            }
        }
        target = nextName ? nextName() : QString();
    }
    return {QString(), 0, true};
}

Placement PlaceOutput(const QString &source, const QString &wanted, FileTime runStart,
                      const std::function<QString()> &nextName, MoveForms forms,
                      const QByteArray &origin)
{
    int error = 0;
    const FolderHandle folder = FolderHandle::open(FolderOf(wanted, QLatin1Char('/')), &error);
    if (!folder.isOpen())
        return {QString(), error};
    return PlaceOutput(folder.descriptor(), FileNameOf(source, QLatin1Char('/')), wanted, runStart,
                       origin, nextName, forms);
}

bool IsCompletePdf(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file) || file.size() < 5)
        return false;
    if (file.read(5) != "%PDF-")
        return false;
    const qint64 tail = qMin<qint64>(1024, file.size());
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

bool PdfIsUpToDate(const QString &pdfPath, const QString &bookPath, const QByteArray &layoutKey)
{
    const int descriptor = ::open(QFile::encodeName(pdfPath).constData(),
                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat pdf;
    const bool regular = ::fstat(descriptor, &pdf) == 0 && S_ISREG(pdf.st_mode);
    const PdfRecord record = regular ? ReadPdfRecord(descriptor) : PdfRecord();
    ::close(descriptor);
    if (!regular)
        return false;
    bool upToDate = false;
    if (record.kind == PdfRecord::Kind::Found) {
        upToDate = RecordMatchesBook(record, OriginOf(bookPath), bookPath, layoutKey);
    } else if (record.kind == PdfRecord::Kind::Unsupported) {
        // The time rule: the book has not changed since the moment the PDF stands for. Its
        // status-change time counts too, since copying keeps the modification time
        // (`cp -p`, rsync, tar) but never that one.
        struct stat book;
        upToDate = ::stat(QFile::encodeName(bookPath).constData(), &book) == 0 &&
                   FileTimeOf(book.st_mtim) < FileTimeOf(pdf.st_mtim) &&
                   FileTimeOf(book.st_ctim) < FileTimeOf(pdf.st_mtim);
    }
    return upToDate && IsCompletePdf(pdfPath);
}
