#pragma once

#include "ScriptedDialogs.h"
#include "app/AppEnvironment.h"
#include "base/SettingsStore.h"

#include <QList>
#include <QTemporaryDir>
#include <memory>

class Form1;

// A private world for one test: a temporary settings store, a program folder and a temporary
// folder of its own, and scripted dialogs. Nothing of the user's is read or written.
class TestEnvironment
{
public:
    TestEnvironment();

    AppEnvironment environment();
    // The main window in this environment, shown offscreen and exposed; null when it never was.
    // TEMP names the private temporary folder from now on, for the window and what it starts.
    std::unique_ptr<Form1> showWindow();
    // The store's INI file, for tests that look at what was written.
    QString settingsFile() const;
    SettingsStore &settings() { return *m_settings; }
    // Opens the store's file anew, as a second start would. The window of a test holds the store
    // object, so call this only before a window is made.
    void reopenSettings();
    // A value as a later start would read it from the store's file; the store stays as it is.
    QString storedValue(const QString &key, const QString &defaultValue) const;

    QString programFolder() const { return m_root.path() + QStringLiteral("/program"); }
    QString tempFolder() const { return m_root.path() + QStringLiteral("/temp"); }
    QString workFolder() const { return m_root.path() + QStringLiteral("/work"); }

    ScriptedDialogs dialogs;
    int homePageNumber = 1;

private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingsStore> m_settings;
};

// Writes a file with the given bytes, making its folders; returns its path.
QString writeFile(const QString &path, const QByteArray &bytes = QByteArray("x"));

// Whether a process has ended: it is no longer in the process table, or only a zombie waiting
// for its parent (a grandchild is not ours to reap).
bool processGone(qint64 pid);

// The processes that have not ended (as processGone counts them) among `pid` itself, the
// processes of the group it leads and every process it started, directly or not: a converter
// with all its helpers.
QList<qint64> processFamily(qint64 pid);
