#include "base/SettingsStore.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace
{
const QString Group = QStringLiteral("Quiremill/");

// Why the file cannot be written, as far as can be seen: a folder in its place, or a file or folder
// that takes no change (the system's number); 0 when nothing can be seen.
int whyNotWritable(const QString &path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return EISDIR;
    if (file.exists())
        return ::access(QFile::encodeName(path).constData(), W_OK) == 0 ? 0 : errno;
    // The nearest folder that is there: the file is made in it, or the folders leading to it.
    QString folder = file.absolutePath();
    while (!QFileInfo::exists(folder) && !QDir(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir())
        return ENOTDIR;
    return FolderWriteError(folder);
}
} // namespace

SettingsStore::SettingsStore()
    : m_settings(
          std::make_unique<QSettings>(QStringLiteral("Tarnwick"), QStringLiteral("Quiremill")))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::read(const QString &key, const QString &defaultValue) const
{
    return m_settings->value(Group + key, defaultValue).toString();
}

void SettingsStore::write(const QString &key, const QString &value)
{
    m_settings->setValue(Group + key, value);
    m_settings->sync();
    // A file with lines that cannot be read (cut short by a power cut, say) is written anew all
    // the same, but its status stays a format error, which then hides any later failure to
    // write: whether the value was saved is read back from the file.
    const QSettings::Status status = m_settings->status();
    if (status == QSettings::FormatError &&
        QSettings(m_settings->fileName(), QSettings::IniFormat).value(Group + key) == value)
        return;
    if (status == QSettings::NoError)
        return;
    const QString file = m_settings->fileName();
    const int why = whyNotWritable(file);
    throw RuntimeError(
        RuntimeError::PathFileAccessError,
        why == 0
            ? TranslateWording(
                  "RuntimeError",
                  QT_TRANSLATE_NOOP("RuntimeError", "The settings could not be saved to %1"), file)
            : TranslateWording(
                  "RuntimeError",
                  QT_TRANSLATE_NOOP("RuntimeError", "The settings could not be saved to %1: %2"),
                  file, SystemWording(why)));
}

bool SettingsStore::switchValue(const QString &key, bool whenMissing) const
{
    return readBoolean(read(key, booleanText(whenMissing)));
}

bool SettingsStore::readSwitch(const QString &key, bool whenMissing, bool whenUnreadable) const
{
    try {
        return switchValue(key, whenMissing);
    } catch (const RuntimeError &) {
        return whenUnreadable;
    }
}

std::optional<double> SettingsStore::readNumber(const QString &key) const
{
    bool ok = false;
    const double value = read(key, QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

int SettingsStore::readCount(const QString &key, int fallback) const
{
    bool ok = false;
    const int value = read(key, QString()).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

QString SettingsStore::booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool SettingsStore::readBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (!isNumber)
        throw RuntimeError(
            RuntimeError::TypeMismatch,
            TranslateWording("RuntimeError", QT_TRANSLATE_NOOP("RuntimeError", "Type mismatch")));
    return number != 0.0;
}
