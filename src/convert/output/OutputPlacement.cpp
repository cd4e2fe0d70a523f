#include "convert/output/OutputPlacement.h"

#include "base/FilePaths.h"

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

FileTime timeOf(const timespec &moment)
{
    return std::chrono::seconds(moment.tv_sec) + std::chrono::nanoseconds(moment.tv_nsec);
}

FileTime lastChangeOf(const struct stat &info)
{
    return std::max(timeOf(info.st_ctim), timeOf(info.st_mtim));
}

// The file system does not offer what renameat2 was asked for (network shares, FAT, exFAT).
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == ENOTSUP;
}

// renameat2 with `flags`, or EINVAL as a file system without them answers.
int renameWith(const QByteArray &source, const QByteArray &target, unsigned int flags,
               MoveForms forms)
{
    if (forms == MoveForms::Emulated)
        return EINVAL;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), flags) == 0)
        return 0;
    return errno;
}

bool isEntry(const QByteArray &path, FileIdentity identity)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && quint64(info.st_dev) == identity.device &&
           quint64(info.st_ino) == identity.inode;
}

int moveIfFree(const QByteArray &source, const QByteArray &target, MoveForms forms)
{
    const int error = renameWith(source, target, RENAME_NOREPLACE, forms);
    if (!unsupported(error))
        return error;
    // Without that flag: hold the name with a file made only if there was none, then move the PDF
    // over this placeholder of ours. Another run that meets the placeholder sees a new file.
    const int placeholder =
        ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (placeholder < 0)
        return errno;
    ::close(placeholder);
    if (::rename(source.constData(), target.constData()) == 0)
        return 0;
    const int failure = errno;
    ::unlink(target.constData());
    return failure;
}

// A file that was moved away from its name for a moment and could not get it back, because yet
// another file took the name in that instant, keeps a free name of its own beside it.
void keepUnderAFreeName(const QByteArray &displaced, const std::function<QString()> &nextName,
                        MoveForms forms)
{
    for (int tried = 0; tried < MostNamesTried; ++tried) {
        const QString name = nextName ? nextName() : QString();
        if (name.isEmpty() || moveIfFree(displaced, encoded(name), forms) != EEXIST)
            return;
    }
}

} // namespace

std::optional<FileIdentity> IdentityOf(const QString &path)
{
    struct stat info;
    if (path.isEmpty() || ::lstat(encoded(path).constData(), &info) != 0)
        return std::nullopt;
    return FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

int MoveIfFree(const QString &source, const QString &target, MoveForms forms)
{
    return moveIfFree(encoded(source), encoded(target), forms);
}

Replaced ReplaceIfStill(const QString &source, const QString &target, FileIdentity expected,
                        int &error, const std::function<QString()> &nextName, MoveForms forms)
{
    const QByteArray from = encoded(source);
    const QByteArray to = encoded(target);
    // The earlier file is gone: the name is free again, or taken anew.
    const auto nameFreed = [&] {
        error = moveIfFree(from, to, forms);
        if (error == 0)
            return Replaced::Done;
        if (error != EEXIST)
            return Replaced::Failed;
        error = 0;
        return Replaced::NotThatFile;
    };
    // Swapping the two names is one step: afterwards `source` holds whatever was at the name,
    // and that is looked at before it is removed. Nothing is lost whatever happened in between.
    error = renameWith(from, to, RENAME_EXCHANGE, forms);
    if (error == 0) {
        if (isEntry(from, expected)) {
            ::unlink(from.constData());
            return Replaced::Done;
        }
        // Another file took the name after it was looked at: it gets its name back.
        error = renameWith(from, to, RENAME_EXCHANGE, forms);
        if (error == 0)
            return Replaced::NotThatFile;
        // Short of the folder changing under us this cannot happen; the PDF keeps the name.
        keepUnderAFreeName(from, nextName, forms);
        error = 0;
        return Replaced::Done;
    }
    if (error == ENOENT)
        return nameFreed();
    if (!unsupported(error))
        return Replaced::Failed;
    // Without an exchange: move what is at the name aside, under a name of our own, and look.
    // For that moment the name is free; the earlier file is removed only once it is known.
    const QString folder = FolderOf(target, QLatin1Char('/'));
    const QByteArray aside = encoded(
        folder + QStringLiteral(".quiremill-%1.earlier")
                     .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
    if (::rename(to.constData(), aside.constData()) != 0) {
        error = errno;
        return error == ENOENT ? nameFreed() : Replaced::Failed;
    }
    error = 0;
    if (!isEntry(aside, expected)) {
        if (moveIfFree(aside, to, forms) != 0)
            keepUnderAFreeName(aside, nextName, forms);
        return Replaced::NotThatFile;
    }
    ::unlink(aside.constData());
    return nameFreed();
}

FileTime FileClockNow()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return timeOf(now);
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

Placement PlaceOutput(const QString &source, const QString &wanted, FileTime runStart,
                      const std::function<QString()> &nextName, MoveForms forms)
{
    const QByteArray from = encoded(source);
    QString target = wanted;
    for (int tried = 0; tried < MostNamesTried && !target.isEmpty(); ++tried) {
        const QByteArray to = encoded(target);
        struct stat info;
        if (::lstat(to.constData(), &info) != 0) {
            if (errno != ENOENT)
                return {QString(), errno};
            const int error = moveIfFree(from, to, forms);
            if (error == 0)
                return {target, 0};
            if (error != EEXIST)
                return {QString(), error};
        } else if ((S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) &&
                   ChangedBefore(lastChangeOf(info), runStart)) {
            int error = 0;
            const FileIdentity earlier{quint64(info.st_dev), quint64(info.st_ino)};
            switch (ReplaceIfStill(source, target, earlier, error, nextName, forms)) {
            case Replaced::Done:
                return {target, 0};
            case Replaced::Failed:
                return {QString(), error};
            case Replaced::NotThatFile:
                break;
            }
        }
        target = nextName ? nextName() : QString();
    }
    return {QString(), 0, true};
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

bool PdfIsUpToDate(const QString &pdfPath, const QString &bookPath)
{
    struct stat pdf;
    struct stat book;
    if (::stat(QFile::encodeName(pdfPath).constData(), &pdf) != 0 ||
        ::stat(QFile::encodeName(bookPath).constData(), &book) != 0 || !S_ISREG(pdf.st_mode))
        return false;
    const auto older = [](const timespec &one, const timespec &other) {
        return one.tv_sec != other.tv_sec ? one.tv_sec < other.tv_sec : one.tv_nsec < other.tv_nsec;
    };
    return !older(pdf.st_mtim, book.st_mtim) && IsCompletePdf(pdfPath);
}
