#include "base/SettingsStore.h"

#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QSettings>

namespace
{
const QString Group = QStringLiteral("Quiremill/");
}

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
    if (status != QSettings::NoError)
        throw RuntimeError(
            RuntimeError::PathFileAccessError,
            QCoreApplication::translate("RuntimeError", "The settings could not be saved to %1")
                .arg(m_settings->fileName()));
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
        throw RuntimeError(RuntimeError::TypeMismatch,
                           QCoreApplication::translate("RuntimeError", "Type mismatch"));
    return number != 0.0;
}
