/*
 * Builds one test's private folders and settings store and hands them to the program as an
 * AppEnvironment. It also reads /proc to tell whether a converter and its helpers are still
 * running. The AppEnvironment carries pointers to this object's dialogs and store, so a window
 * made from it must not outlive the TestEnvironment. processFamily takes one snapshot of the
 * process table and then grows the family from it, and it leaves out zombies the same way
 * processGone does.
 */
#include "TestEnvironment.h"

#include "app/Form1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

TestEnvironment::TestEnvironment()
{
    QDir root(m_root.path());
    root.mkpath(QStringLiteral("program"));
    root.mkpath(QStringLiteral("temp"));
    root.mkpath(QStringLiteral("work"));
    // The store is opened only after the root exists. Its file, settings.ini, sits directly in the
    // root and not in any of the three folders.
    reopenSettings();
}

AppEnvironment TestEnvironment::environment()
{
    AppEnvironment result;
    result.dialogs = &dialogs;
    result.settings = m_settings.get();
    result.programFolder = programFolder();
    // The lambda reads homePageNumber at each call, so a test may change the field after the
    // window has been made.
    result.drawHomePageNumber = [this] { return homePageNumber; };
    result.tempFolder = tempFolder();
    return result;
}

std::unique_ptr<Form1> TestEnvironment::showWindow()
{
    // TEMP is set before the window is built, so the window and every process it starts inherit
    // the private folder.
    qputenv("TEMP", QFile::encodeName(tempFolder()));
    auto form = std::make_unique<Form1>(environment());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

QString TestEnvironment::settingsFile() const
{
    return m_root.path() + QStringLiteral("/settings.ini");
}

QString TestEnvironment::storedValue(const QString &key, const QString &defaultValue) const
{
    // A separate store object is opened on the file for each call, and m_settings is left
    // untouched.
    return SettingsStore(settingsFile()).read(key, defaultValue);
}

void TestEnvironment::reopenSettings()
{
    // The old store is destroyed before the new one opens the same file, so the two never exist at
    // the same time.
    m_settings.reset();
    m_settings = std::make_unique<SettingsStore>(settingsFile());
}

bool processGone(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    // A stat file that cannot be read means the process is no longer in the table.
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QByteArray stat = status.readAll();
    // The state letter follows the last ")" and one space. Searching from the end skips a name
    // that itself holds ")": for "42 (a) b) Z 1" the letter read is Z.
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

QList<qint64> processFamily(qint64 pid)
{
    struct Entry {
        qint64 pid;
        qint64 parent;
        qint64 group;
    };
    QList<Entry> running;
    const QStringList names = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : names) {
        bool isNumber = false;
        const qint64 id = name.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile status(QStringLiteral("/proc/%1/stat").arg(id));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
        const QByteArray stat = status.readAll();
        // After the name, fields[0] is the state, fields[1] the parent and fields[2] the process
        // group.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        // Zombies are left out, matching processGone, so a family only ever lists processes that
        // are still running.
        if (fields.size() < 3 || fields[0] == "Z")
            continue;
        running.append({id, fields[1].toLongLong(), fields[2].toLongLong()});
    }
    QList<qint64> family;
    for (const Entry &entry : running) {
        // The seed is the process itself plus every member of the group it leads.
        if (entry.pid == pid || entry.group == pid)
            family.append(entry.pid);
    }
    // Children of the family, and theirs, even those that moved to a group of their own.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Entry &entry : running) {
            // Example: 100 starts 101, which moves to a group of its own and starts 102. One pass
            // adds 101 by its parent 100, and 102 by its parent 101. The loop ends after a pass
            // that adds nothing. A parent equal to pid counts even when pid itself is a zombie or
            // already gone.
            if ((entry.parent == pid || family.contains(entry.parent)) &&
                !family.contains(entry.pid)) {
                family.append(entry.pid);
                grew = true;
            }
        }
    }
    return family;
}
