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
// Who made it is the process: its id, when it started (clock ticks since boot, so that a process
// id used again later tells apart), the boot it ran in, and the machine. The machine is a digest
// of the host name, the systemd machine id and the process-id namespace, so that two containers on
// one kernel, which share its boot, count as two machines. A run on another machine is never
// judged: its process cannot be looked at from here. On this machine a run of an earlier boot is
// over, and one of this boot is alive exactly while its process, started at that moment, is.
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

// Removes from `folder` the temporary PDFs of ours whose run is dead: regular files of this
// user only, never a link or a folder, never one of a live run or of another machine. The number
// removed.
int RemoveDeadRunsTemporaryPdfs(const QString &folder);
// The same in the open folder `folder`: only what is in that very folder is looked at or removed.
int RemoveDeadRunsTemporaryPdfs(int folder);

// Removes from `tempFolder` the working folders of ours whose run is dead, as above. The number
// removed.
int RemoveDeadRunsWorkingFolders(const QString &tempFolder);
