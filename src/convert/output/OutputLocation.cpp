#include "convert/output/OutputLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

QString OutputPathFor(const QString &inputPath, const OutputChoice &choice, QChar separator)
{
    const QString base = StripExtension(FileNameOf(inputPath, separator));
    QString path;
    if (choice.intoFolder)
        path = choice.folderText + separator + base + QStringLiteral(".pdf");
    else if (choice.besideOriginal)
        path = FolderOf(inputPath, separator) + separator + base + QStringLiteral(".pdf");
    return NormalizePath(path, separator);
}

QString KeptSubFolder(const ListedBook &book)
{
    if (book.addedFolder.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(FolderOf(book.path, QLatin1Char('/')));
    const QString added = QDir::cleanPath(book.addedFolder);
    const QString prefix = added.endsWith(QLatin1Char('/')) ? added : added + QLatin1Char('/');
    if (!folder.startsWith(prefix))
        return QString();
    const QString below = folder.mid(prefix.size());
    // A cleaned path holds no "." or ".." below its start; checked all the same, since the
    // result names folders to make.
    for (const QString &level : below.split(QLatin1Char('/'))) {
        if (level.isEmpty() || level == QLatin1String(".") || level == QLatin1String(".."))
            return QString();
    }
    return below;
}

QString OutputPathFor(const ListedBook &book, const OutputChoice &choice, bool keepFolderTree,
                      PdfNaming naming)
{
    QString flat = OutputPathFor(book.path, choice, QLatin1Char('/'));
    if (naming != PdfNaming::File && !flat.isEmpty()) {
        const QString folder = FolderOf(flat, QLatin1Char('/'));
        flat = folder + PdfNameFor(book.path, naming, NameMaxFor(folder));
    }
    if (!choice.intoFolder || !keepFolderTree)
        return flat;
    const QString below = KeptSubFolder(book);
    if (below.isEmpty())
        return flat;
    return NormalizePath(choice.folderText + QLatin1Char('/') + below + QLatin1Char('/') +
                             FileNameOf(flat, QLatin1Char('/')),
                         QLatin1Char('/'));
}

namespace
{

// One attempt of MakeKeptSubFolder: the innermost level, held in `*innermost`, on success.
int makeKeptLevels(const QString &outputFolder, const QString &subFolder, QString *reached,
                   QStringList *made, FolderHandle *innermost)
{
    int error = 0;
    FolderHandle folder = FolderHandle::open(outputFolder, &error);
    if (!folder.isOpen())
        return error;
    reached->clear();
    for (const QString &level : subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        *reached += (reached->isEmpty() ? QString() : QStringLiteral("/")) + level;
        if (level == QLatin1String(".") || level == QLatin1String(".."))
            return EINVAL;
        if (::mkdirat(folder.descriptor(), QFile::encodeName(level).constData(), 0777) == 0) {
            if (made && !made->contains(*reached))
                made->append(*reached);
        } else if (errno != EEXIST) {
            return errno;
        }
        folder = folder.openBelow(level, &error);
        if (!folder.isOpen())
            return error;
    }
    *innermost = std::move(folder);
    return 0;
}

} // namespace

int MakeKeptSubFolder(const QString &outputFolder, const QString &subFolder, QString *stoppedAt,
                      QStringList *made, const QString &holderName, KeptFolderHolder *holder)
{
    QString reached;
    int error = 0;
    // A few tries: each lost one means another run removed the folder in that very instant.
    for (int attempt = 0; attempt < 5; ++attempt) {
        FolderHandle folder;
        error = makeKeptLevels(outputFolder, subFolder, &reached, made, &folder);
        if (error != 0 || holderName.isEmpty() || holder == nullptr)
            break;
        holder->lock = HoldLockedFile(folder.descriptor(), holderName);
        const int holdError = holder->lock.held() ? 0 : errno;
        holder->folder = holder->lock.held() ? std::move(folder) : FolderHandle();
        // The folder gone under us (ENOENT) is made again; any other trouble with the holder
        // (a full disk, no right to write) is the PDF's to meet and report.
        if (holdError != ENOENT)
            break;
    }
    if (stoppedAt)
        *stoppedAt = error != 0 ? reached : QString();
    return error;
}

void RemoveKeptFolderHolder(const KeptFolderHolder &holder, const QString &holderName)
{
    if (holder.lock.held())
        ::unlinkat(holder.folder.descriptor(), QFile::encodeName(holderName).constData(), 0);
}

void RemoveEmptyMadeFolders(const QString &outputFolder, const QStringList &made)
{
    QStringList deepestFirst = made;
    std::stable_sort(deepestFirst.begin(), deepestFirst.end(),
                     [](const QString &one, const QString &other) {
                         return one.count(QLatin1Char('/')) > other.count(QLatin1Char('/'));
                     });
    const FolderHandle root = FolderHandle::open(outputFolder);
    for (const QString &subFolder : std::as_const(deepestFirst)) {
        QStringList levels = subFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (levels.isEmpty())
            continue;
        const QByteArray last = QFile::encodeName(levels.takeLast());
        // Reached as MakeKeptSubFolder reached it.
        const FolderHandle folder = root.openBelow(levels.join(QLatin1Char('/')));
        if (!folder.isOpen())
            continue;
        // Only an empty folder goes; a link in its place is refused with ENOTDIR.
        ::unlinkat(folder.descriptor(), last.constData(), AT_REMOVEDIR);
    }
}

bool OutputFolderUsable(const OutputChoice &choice)
{
    return choice.besideOriginal || FolderExists(choice.folderText);
}

QString FolderTextFor(const QString &chosen, QChar separator)
{
    return chosen.endsWith(separator) ? chosen : chosen + separator;
}

int NameMaxFor(const QString &folder)
{
    const long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<int>(limit) : 255;
}

QString FitName(const QString &stem, const QString &suffix, int maxBytes)
{
    const qsizetype suffixBytes = suffix.toUtf8().size();
    if (suffixBytes > maxBytes)
        return QString();
    qsizetype room = maxBytes - suffixBytes;
    QString kept;
    // Whole code points only, so a shortened name never ends in half a character.
    for (const char32_t codePoint : stem.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const qsizetype bytes = character.toUtf8().size();
        if (bytes > room)
            break;
        room -= bytes;
        kept += character;
    }
    return kept + suffix;
}

QString TemporaryOutputPath(const QString &outputPath, const QString &tag, int nameMax)
{
    const QString folder = FolderOf(outputPath, QLatin1Char('/'));
    const QString base = StripExtension(FileNameOf(outputPath, QLatin1Char('/')));
    const QString ours = QStringLiteral(".quiremill-") + tag + QStringLiteral(".pdf");
    const QString name = FitName(QLatin1Char('.') + base, ours, nameMax);
    // A name cut down to its leading dot (or one with no room at all) is ours alone.
    return folder + (name.isEmpty() || name == QLatin1Char('.') + ours ? ours : name);
}

namespace
{

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// A name as a case-folding file system compares it: composed, then case-folded.
QString foldedName(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C);
}

// Where a path points, as a key: its folder as the disk knows it (device and inode, when the
// folder exists) and its name folded.
QString nameKey(const QString &absolutePath)
{
    const QString folder = FolderOf(absolutePath, QLatin1Char('/'));
    const QString name = FileNameOf(absolutePath, QLatin1Char('/'));
    struct stat info;
    const QString where =
        ::stat(QFile::encodeName(folder).constData(), &info) == 0
            ? QStringLiteral("%1:%2/").arg(quint64(info.st_dev)).arg(quint64(info.st_ino))
            : foldedName(folder);
    return where + foldedName(name);
}

std::optional<QPair<quint64, quint64>> fileIdentity(const QString &path, bool followLink)
{
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    const int result =
        followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    if (result != 0)
        return std::nullopt;
    return qMakePair(quint64(info.st_dev), quint64(info.st_ino));
}

// `wanted` with the number `number`: "name (2).pdf" in the same folder, the name part shortened
// where the longer name would not fit `nameMax` bytes; empty when even the number does not fit.
QString numberedPath(const QString &wanted, int number, int nameMax)
{
    const QString name = FileNameOf(wanted, QLatin1Char('/'));
    const QString stem = StripExtension(name);
    const QString numbered =
        FitName(stem, QStringLiteral(" (%1)").arg(number) + name.mid(stem.size()), nameMax);
    return numbered.isEmpty() ? QString() : FolderOf(wanted, QLatin1Char('/')) + numbered;
}

} // namespace

OutputNames::OutputNames(const QStringList &inputs)
{
    for (const QString &input : inputs) {
        const QString path = absoluteClean(input);
        m_taken.insert(nameKey(path));
        // A link given as a book: neither the link nor the file it names may be replaced.
        for (const bool followLink : {false, true}) {
            if (const auto identity = fileIdentity(path, followLink))
                m_inputFiles.insert(*identity);
        }
    }
}

bool OutputNames::isTaken(const QString &path) const
{
    if (m_taken.contains(nameKey(path)))
        return true;
    // What a rename onto the path would replace is the entry itself, a link not followed.
    const auto identity = fileIdentity(path, false);
    return identity && m_inputFiles.contains(*identity);
}

QStringList OutputNames::freeNames(const QString &outputPath, int nameMax, int count) const
{
    const QString wanted = absoluteClean(outputPath);
    QStringList names;
    for (int number = 2; names.size() < count && number < count + 10000; ++number) {
        const QString numbered = numberedPath(wanted, number, nameMax);
        if (numbered.isEmpty())
            break;
        if (!isTaken(numbered))
            names.append(numbered);
    }
    return names;
}

QString OutputNames::take(const QString &outputPath, int nameMax)
{
    const QString wanted = absoluteClean(outputPath);
    if (FileNameOf(wanted, QLatin1Char('/')).toUtf8().size() > nameMax)
        return QString();
    QString given = wanted;
    for (int number = 2; isTaken(given); ++number) {
        given = numberedPath(wanted, number, nameMax);
        if (given.isEmpty())
            return QString();
    }
    m_taken.insert(nameKey(given));
    return given;
}
