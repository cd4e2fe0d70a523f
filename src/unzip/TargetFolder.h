#pragma once

#include "base/Wording.h"

#include <QByteArray>
#include <QString>
#include <ctime>
#include <optional>
#include <sys/types.h>

// The folder an archive is unpacked into. Every path below it is walked one part at a time
// without following symbolic links, so neither a link planted in the folder nor one unpacked
// from the archive can carry a later entry outside of it. Paths are relative, "/" separated and
// already checked by SafeRelativePath.
class TargetFolder
{
public:
    TargetFolder() = default;
    TargetFolder(const TargetFolder &) = delete;
    TargetFolder &operator=(const TargetFolder &) = delete;
    ~TargetFolder();

    // Creates the folder (and its parents) when missing and opens it.
    bool open(const QString &path, Wording *error);
    QString path() const { return m_path; }

    // Opens, creating when missing, the folder relFolder below the target ("" is the target
    // itself). The descriptor stays owned by this object. -1 with errno set on failure.
    int folder(const QByteArray &relFolder);

    // Creates the folder entry relPath; a Unix mode is applied with the owner keeping full rights
    // so the entries inside can still be written.
    bool makeFolder(const QByteArray &relPath, std::optional<unsigned> unixMode, Wording *error);

    struct Existing {
        bool exists = false;
        bool isFolder = false;
        std::time_t mtime = 0;
    };
    static Existing lookup(int dirFd, const QByteArray &name);

private:
    void dropCache();
    QString m_path;
    int m_root = -1;
    QByteArray m_cachedFolder; // the folder of the last entry: entries come grouped by folder
    int m_cachedFd = -1;
};

// One regular file or symbolic link being written below a TargetFolder. A new name is written in
// place; an existing one is replaced only by commit(), through a temporary name in the same
// folder, so a failed entry never destroys the file it was meant to replace. Anything not
// committed is removed again.
class OutputFile
{
public:
    OutputFile() = default;
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;
    ~OutputFile();

    bool create(int dirFd, const QByteArray &name, bool replace, Wording *error);
    bool write(const char *data, qsizetype size, Wording *error);
    // Applies the permission bits (when known) and modification time, then puts the file in place.
    bool commit(std::optional<unsigned> unixMode, std::time_t mtime, Wording *error);
    void discard();

    // Creates a symbolic link at name holding target.
    static bool createLink(int dirFd, const QByteArray &name, const QByteArray &target,
                           bool replace, Wording *error);

private:
    int m_dir = -1;
    int m_fd = -1;
    QByteArray m_name;
    QByteArray m_writtenName; // m_name itself, or the temporary name when replacing
};
