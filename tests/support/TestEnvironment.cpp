#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestEnvironment::TestEnvironment()
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("temp"));
    root.mkpath(QStringLiteral("work"));
    reopenSettings();
}

AppEnvironment TestEnvironment::environment()
{
    AppEnvironment result;
    result.dialogs = &dialogs;
    result.settings = m_settings.get();
    result.programFolder = programFolder();
    result.drawHomePageNumber = [this] { return homePageNumber; };
    result.tempFolder = tempFolder();
    return result;
}

QString TestEnvironment::settingsFile() const
{
    return m_root.path() + QStringLiteral("/settings.ini");
}

QString TestEnvironment::storedValue(const QString &key, const QString &defaultValue) const
{
    return SettingsStore(settingsFile()).read(key, defaultValue);
}

void TestEnvironment::reopenSettings()
{
    m_settings.reset();
    m_settings = std::make_unique<SettingsStore>(settingsFile());
}

bool processGone(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = status.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}
