#pragma once

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Small helpers that build folder trees on disk for the scan tests.

inline void makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

// Files and folders named with raw bytes, which need not be valid UTF-8. QDir reads names as
// text and cannot remove such ones, so they are removed again, last made first, when this goes
// out of scope.
class RawNames
{
public:
    RawNames() = default;
    RawNames(const RawNames &) = delete;
    RawNames &operator=(const RawNames &) = delete;
    ~RawNames()
    {
        for (auto it = m_made.crbegin(); it != m_made.crend(); ++it) {
            if (::unlink(it->constData()) != 0)
                ::rmdir(it->constData());
        }
    }

    void folder(const QByteArray &path)
    {
        QVERIFY(::mkdir(path.constData(), 0755) == 0);
        m_made.append(path);
    }

    void file(const QByteArray &path)
    {
        const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(descriptor >= 0);
        ::close(descriptor);
        m_made.append(path);
    }

private:
    QList<QByteArray> m_made;
};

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
