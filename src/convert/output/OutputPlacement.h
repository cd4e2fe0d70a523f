#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>

// The last step of a conversion: the finished PDF, written under a temporary name in its folder,
// takes its name there. Several runs may write into one folder at once (two terminals, the tasks
// of a cluster job), and none may cost another its PDF.

// A moment as file times count it: time since the epoch.
using FileTime = std::chrono::nanoseconds;

// A file time as the system gives it (a stat's st_mtim, say).
FileTime FileTimeOf(const timespec &moment);

// Now, on the clock file times are taken from. It is the kernel's coarse clock, which lags the
// precise one by up to a tick: a file changed after this call never carries an earlier time.
FileTime FileClockNow();

// When the entry at `path` (a link itself, not what it names) last changed: the later of its
// status-change time, which moving a file into place sets, and its modification time. Nothing
// when there is no entry.
std::optional<FileTime> LastChangeOf(const QString &path);

// Whether a file time lies before `moment`. File systems keep times at different precision (whole
// seconds, two seconds on FAT); the moment is cut to the precision the time shows, so a file
// changed after the moment never counts as before it.
bool ChangedBefore(FileTime fileTime, FileTime moment);

// How files are moved into place: with the one-step forms of renameat2 where the file system
// offers them, or as on file systems that lack them (network shares, FAT, exFAT), where the same
// promises are kept in several steps. The second is chosen by itself when needed; tests ask for
// it to check those steps on any file system.
enum class MoveForms { OneStep, Emulated };

// An entry on disk: its device and inode.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
};
// The identity of the entry at `path` (a link itself); nothing when there is none.
std::optional<FileIdentity> IdentityOf(const QString &path);

// Replaces the entry at `target` by `source` (same folder), but only while that entry is still
// `expected`: when another has taken its place since it was looked at, the other one keeps the
// name and `source` stays where it is (NotThatFile). Nothing but `expected` is ever removed.
// Should a file that was moved aside for a moment find its name taken again when it is put
// back, it keeps the next free name `nextName` gives rather than a hidden one.
enum class Replaced { Done, NotThatFile, Failed };
Replaced ReplaceIfStill(const QString &source, const QString &target, FileIdentity expected,
                        int &error, const std::function<QString()> &nextName = {},
                        MoveForms forms = MoveForms::OneStep);

struct Placement {
    QString path; // where the PDF now is; empty when it could not be placed
    // Why not: the system's number (errno), or that every name offered was taken.
    int error = 0;
    bool noNameLeft = false;
};

// Moves the finished PDF named `sourceName` in the open folder `folder` to the name of `wanted`
// (an absolute path into that folder, which the result's path is told by). Every step goes
// through the folder as it was opened, whatever its path names meanwhile. What is at the name
// decides:
//  - nothing: the PDF takes the name, and never replaces a file that appears there meanwhile;
//  - a file that records the book it came from (PdfRecord.h): replaced when that book is
//    `origin`, this book's earlier conversion, and kept otherwise;
//  - a file without such a record, or a link, last changed before `runStart`: an earlier
//    conversion, which the PDF replaces in one step, and only that very file: should another
//    have taken its place meanwhile, that one stays;
//  - anything else (a file changed since the run started, another run's PDF; a folder; a file
//    that cannot be read; one the folder forbids replacing, such as another user's file in a
//    shared folder with the sticky bit): the name is left alone and the PDF tries the next name
//    `nextName` gives (empty when none is left).
// Each name is tried once.
Placement PlaceOutput(int folder, const QString &sourceName, const QString &wanted,
                      FileTime runStart, const QByteArray &origin,
                      const std::function<QString()> &nextName,
                      MoveForms forms = MoveForms::OneStep);
// The same for the PDF at the path `source`, in the folder `wanted` names as it is now.
Placement PlaceOutput(const QString &source, const QString &wanted, FileTime runStart,
                      const std::function<QString()> &nextName,
                      MoveForms forms = MoveForms::OneStep, const QByteArray &origin = {});

// Whether the file is a whole PDF: not empty, starting with "%PDF-" and with "%%EOF" in its last
// kilobyte. A converter that dies while writing leaves a file that fails this.
bool IsCompletePdf(const QString &path);

// Whether the PDF at `pdfPath` is up to date for the book at `bookPath`, converted with the options
// `layoutKey` stands for (LayoutKeyOf): a complete PDF whose record names this book, as it is now,
// and this layout. On a file system that keeps no records, one last modified after the book's
// last modification and status change (the moment its book was read, for a PDF of ours).
bool PdfIsUpToDate(const QString &pdfPath, const QString &bookPath, const QByteArray &layoutKey);
