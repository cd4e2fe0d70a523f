#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What a run that was killed (a power cut, kill -9, a crash) leaves behind: the temporary PDFs its
// converters were writing in the output folders, and its working folder in the temporary folder.
// Both carry in their names who made them, so that a later run can tell its own kind's leftovers
// of a dead run from those of a run still going on, in another window or on another machine that
// shares the folder, and from anything else that merely looks alike.
//
// Who made it is the process (checked against the lock a live run holds on each, see RunLock): its
// id, when it started (clock ticks since boot, so that a process id used again later tells apart),
// the boot it ran in, and the machine. The machine is a digest of the host name, the systemd
// machine id and the process-id namespace, so that two containers on one kernel, which share its
// boot, count as two machines. A run on another machine is never judged: its process cannot be
// looked at from here. On this machine a run of an earlier boot is over, and one of this boot is
// alive exactly while its process, started at that moment, is.
struct RunIdentity {
    qint64 processId = 0;
    quint64 startTicks = 0;
    QString boot;    // 8 hex digits
    QString machine; // 8 hex digits

    friend bool operator==(const RunIdentity &, const RunIdentity &) = default;
};

// This process.
const RunIdentity &ThisRunIdentity();

// The identity as names carry it: "<pid>-<start>-<boot>-<machine>", and back. Text of another
// shape gives nothing.
QString IdentityTag(const RunIdentity &identity);
std::optional<RunIdentity> IdentityFromTag(QStringView tag);

enum class RunLiveness { Alive, Dead, Unknown };
// Whether the run is still going on, as far as `self` (this process, by default) can tell.
RunLiveness LivenessOf(const RunIdentity &run, const RunIdentity &self = ThisRunIdentity());

// The tag of a temporary PDF of ours: the identity and a random part that tells a run's books
// apart.
QString TemporaryPdfTag();

// The identity in the name of a temporary PDF of ours (".<name>.quiremill-<tag>.pdf"); nothing
// for any other name.
std::optional<RunIdentity> TemporaryPdfIdentity(const QString &fileName);

// The identity in the name of a working folder of ours ("quiremill-<tag>-XXXXXX"); nothing for
// any other name.
std::optional<RunIdentity> WorkingFolderIdentity(const QString &folderName);

// A file or folder of this run that it keeps open and locked (flock) while it lives: its working
// folder, and a holder file in each folder it writes into. The lock is the run's proof that it is
// alive that neither a clock of its own (a time namespace, a restored checkpoint) nor a machine
// cloned with its host name and machine id can fake, and the kernel drops it however the run
// ends. Another run tries the lock, without waiting, before it takes anything of ours away; the
// names stay a fast filter in front of it.
class RunLock
{
public:
    RunLock() = default;
    RunLock(RunLock &&other) noexcept;
    RunLock &operator=(RunLock &&other) noexcept;
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;
    ~RunLock();

    bool held() const { return m_descriptor >= 0; }
    // Lets go of the lock (and closes the file).
    void release();

private:
    friend RunLock LockRunFolder(const QString &path);
    friend RunLock HoldLockedFile(int folder, const QString &name);
    explicit RunLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

// Locks the folder at `path` for this run. Not held when it cannot be opened, or when a sweeping
// run took it away before the lock took hold.
RunLock LockRunFolder(const QString &path);

// Makes the empty file `name` (or opens it, if already made) in the open folder `folder`, never
// through a link, and locks it. Not held when that cannot be done, errno saying why, or when a
// sweeping run took it away before the lock took hold (ENOENT).
RunLock HoldLockedFile(int folder, const QString &name);

// Removes from the open folder `folder` the temporary PDFs of ours whose run is dead: regular
// files of this user only, never a link or a folder, never one of a live run or of another
// machine. A file whose name says its run is dead stays while any file of that run in the folder
// is locked (its holder): the run is alive after all. Only what is in that very folder is looked
// at or removed. The number removed.
int RemoveDeadRunsTemporaryPdfs(int folder);

// Removes from `tempFolder` the working folders of ours whose run is dead, as above; a folder
// that is locked stays. The number removed.
int RemoveDeadRunsWorkingFolders(const QString &tempFolder);
