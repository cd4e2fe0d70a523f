#pragma once

#include <QString>

// A folder held open, so that what is written, renamed or removed in it lands in this very folder
// even when its path comes to name another (a sub-folder swapped for a symbolic link, the folder
// moved away). Everything below it is reached one level at a time, never through a link.
class FolderHandle
{
public:
    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(FolderHandle &&other) noexcept;
    FolderHandle &operator=(FolderHandle &&other) noexcept;
    FolderHandle(const FolderHandle &) = delete;
    FolderHandle &operator=(const FolderHandle &) = delete;

    // The folder at `path` as the user named it: links on the way are followed. `error`, when
    // given, gets the system's number when it cannot be opened, or 0.
    static FolderHandle open(const QString &path, int *error = nullptr);

    // The folder `relative` ("Austen/Early") below this one, one level inside the other; a level
    // that is a symbolic link or not a folder stops it (ELOOP or ENOTDIR), as do "." and "..".
    FolderHandle openBelow(const QString &relative, int *error = nullptr) const;

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

    // A path that reaches the folder as it is held, for another process of this user (a
    // converter given a file to write): "/proc/<this process>/fd/<n>". Empty when the system
    // offers no such path (no /proc).
    QString heldPath() const;

private:
    explicit FolderHandle(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};
