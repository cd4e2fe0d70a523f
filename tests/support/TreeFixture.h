#pragma once

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtTest>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

// Small helpers that build folder trees on disk for the scan tests.

inline void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

inline void makeLink(const QString &target, const QString &link)
{
    QVERIFY(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
            0);
}

// The names in a folder in the order the file system lists them; folders only or files only.
inline QStringList listingOrder(const QString &folder, bool folders)
{
    QStringList names;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        if ((entry->d_type == DT_DIR) == folders)
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}
