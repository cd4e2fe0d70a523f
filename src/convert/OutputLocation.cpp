/*
 * Works out where each PDF goes: its path beside the input or in a chosen folder, file names cut
 * to a byte limit, the hidden temporary name written first, and numbered names. FitName trims
 * names for both TemporaryOutputPath and OutputNames::take. OutputNames keeps every path it has
 * given out, so each take depends on the calls before it.
 */
#include "convert/OutputLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    // pathconf returns -1 both on failure and when there is no fixed limit, and either way 255 is
    // used.
    return limit > 0 ? static_cast<int>(limit) : 255;
}

QString FitName(const QString &stem, const QString &suffix, int maxBytes)
{
    const qsizetype suffixBytes = suffix.toUtf8().size();
    // Example: suffix ".pdf" (4 bytes) with maxBytes 5 leaves room 1, so stem "ab" gives "a.pdf"
    // and stem "éb" gives ".pdf", since é takes 2 bytes.
    if (suffixBytes > maxBytes)
        return QString();
    qsizetype room = maxBytes - suffixBytes;
    QString kept;
    // Whole code points only, so a shortened name never ends in half a character.
    for (const char32_t codePoint : stem.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        const qsizetype bytes = character.toUtf8().size();
        // Trimming stops at the first character that does not fit, and no later, shorter character
        // is tried.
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

QString OutputNames::take(const QString &outputPath, int nameMax)
{
    const QString wanted = QDir::cleanPath(QFileInfo(outputPath).absoluteFilePath());
    const QString name = FileNameOf(wanted, QLatin1Char('/'));
    // The name asked for must fit as it stands; only the numbered names are shortened.
    if (name.toUtf8().size() > nameMax)
        return QString();
    QString given = wanted;
    if (m_taken.contains(given)) {
        const QString folder = FolderOf(wanted, QLatin1Char('/'));
        const QString stem = StripExtension(name);
        const QString extension = name.mid(stem.size());
        // Tries " (2)", " (3)", ... before the extension until a path not yet taken comes up; it
        // gives up only when the suffix alone outgrows nameMax.
        for (int number = 2;; ++number) {
            const QString numbered =
                FitName(stem, QStringLiteral(" (%1)").arg(number) + extension, nameMax);
            if (numbered.isEmpty())
                return QString();
            given = folder + numbered;
            if (!m_taken.contains(given))
                break;
        }
    }
    // The unnumbered path is recorded too, so the next book asking for it gets a number.
    m_taken.insert(given);
    return given;
}
