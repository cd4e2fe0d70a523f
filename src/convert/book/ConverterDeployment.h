#pragma once

#include "base/Wording.h"
#include "convert/output/RunLeftovers.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

// Where one run keeps the converter: a private folder made afresh under the temporary folder,
// holding the archive "calibre.zip" while it is unpacked, the EngineFolder "calibre" with the
// converter, and a folder for each book with the converter's log and scratch files.
// Without a root (it could not be made) every path is empty, so nothing is ever written to or
// run from the file system's root.
struct WorkingFolder {
    QString root;

    QString archivePath() const { return inside(QStringLiteral("/calibre.zip")); }
    QString engineFolder() const { return inside(QStringLiteral("/calibre")); }
    QString converterPath() const { return inside(QStringLiteral("/calibre/ebook-convert")); }
    QString bookFolder(int position) const { return inside(bookName(position)); }
    QString logPath(int position) const { return inside(bookName(position) + "/debug.txt"); }
    QString scratchFolder(int position) const { return inside(bookName(position) + "/tmp"); }

private:
    QString inside(const QString &name) const { return root.isEmpty() ? QString() : root + name; }
    static QString bookName(int position) { return QStringLiteral("/book-%1").arg(position); }
};

// How to start a tool of the working folder: the program to run and the arguments that come
// before the tool's own.
struct ToolInvocation {
    QString program;
    QStringList leadingArguments;
};

// Runs a script through the interpreter its first line names, as the kernel would ("#!/bin/sh"
// gives /bin/sh with the script's path as its first argument; "#!/usr/bin/env python3" gives
// /usr/bin/env with "python3" and then the path), so that a temporary folder mounted noexec does
// not stop it; anything else (a binary, a file that cannot be read) is run itself.
ToolInvocation InvocationOf(const QString &toolPath);

// Makes a new folder only the user may enter, below `tempValue`. Nothing planted in a shared
// temporary folder can stand in for it. Throws RuntimeError when the folder cannot be made.
WorkingFolder MakeWorkingFolder(const QString &tempValue);
// The same, locked at once in `lock` so that other runs find this one alive: a run that judged a
// new folder by its name alone in that instant and took it away leaves none to lock, and another
// is made.
WorkingFolder MakeLockedWorkingFolder(const QString &tempValue, RunLock &lock);

// The converter tool set compiled into the program (the resource :/CUSTOM/101, a ZIP archive).
// Throws RuntimeError when the program was built without it.
QByteArray LoadToolSetArchive();

// How unpacking went; failedStep names the statement that failed, 0 when none did.
struct UnpackOutcome {
    bool unpacked = false;
    int failedStep = 0;
    Wording failure;
};

// Unpacks the archive into the engine folder with its folders kept: the statements 130 to 138 of
// the run. An unpack that fails without an error of its own fails statement 138 with what the
// unzip component said. Touches no widget, so it may run on a worker thread.
UnpackOutcome UnpackToolSet(const QString &archivePath, const QString &engineFolder);

// Unpacks a working folder's tool set on a worker thread, since a full tool set takes a while.
// Let go of while it runs, the worker removes the working folder itself once it is done.
class ToolSetUnpacking : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ToolSetUnpacking() override { abandon(); }

    void start(const WorkingFolder &folder);
    // How the unpacking went, once finished() has come; nothing when none was started.
    std::optional<UnpackOutcome> take();
    // Lets go of an unpacking still running; false when none was.
    bool abandon();

signals:
    void finished();

private:
    std::unique_ptr<QFutureWatcher<UnpackOutcome>> m_watcher;
    std::shared_ptr<std::atomic_bool> m_abandoned;
};
