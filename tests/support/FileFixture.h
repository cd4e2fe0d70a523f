#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Files as the end-to-end tests set them up before a run and look at them afterwards.

// Copies `source` to `target`, making its folder and replacing what is there; returns the target,
// or an empty string when the copy failed.
QString copyFile(const QString &source, const QString &target);

// A file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);

// Every file and folder below `folder`, hidden ones included.
QStringList entriesBelow(const QString &folder);

// The hidden files in `folder` a converter writes to before its result replaces the PDF.
QStringList temporaryOutputsIn(const QString &folder);

// The files in `folder` but the empty holders a run keeps in the folders it converts into
// (".quiremill-<run>.pdf"), which a run killed outright cannot take away; the next run into the
// folder sweeps them as a dead run's.
QStringList filesButHoldersIn(const QString &folder);

// Makes a folder refuse that entries be added to it, renamed in it or removed from it, by this
// process too: mode 0555, and for root (whom modes do not stop) the immutable flag as well.
// False when that cannot be done here. unlockFolder gives the folder mode 0755 again.
bool lockFolder(const QString &folder);
void unlockFolder(const QString &folder);

// Runs `work` in a child process as an ordinary user ("nobody") when this process is root, whom
// file modes do not stop, and as this user otherwise; what it touches must be that user's
// (ownedByOrdinaryUser). Its exit status, or -1 when it could not run.
int runAsOrdinaryUser(const std::function<int()> &work);
// Gives the path to the user runAsOrdinaryUser runs as.
void ownedByOrdinaryUser(const QString &path);

// While it lives, this whole process (every thread) acts as the user runAsOrdinaryUser runs as,
// when it is root, whom file modes do not stop; otherwise it changes nothing. Processes started
// meanwhile would take that user's rights only half, so start none.
class ActingAsOrdinaryUser
{
public:
    ActingAsOrdinaryUser();
    ~ActingAsOrdinaryUser();
    ActingAsOrdinaryUser(const ActingAsOrdinaryUser &) = delete;
    ActingAsOrdinaryUser &operator=(const ActingAsOrdinaryUser &) = delete;

    // False when this process is root and could not give up its rights.
    bool acting() const { return m_acting; }

private:
    bool m_switched = false;
    bool m_acting = true;
};

// Waits (up to a few seconds) until each path's last change lies before now as the file clock
// counts it, so that a run started afterwards takes the files for earlier ones; false when that
// never came.
bool waitUntilEarlier(const QStringList &paths);

// Gives the file at `pdf` the record a conversion of the book at `book`, as it is now, with the
// converter options `converterOptions` leaves on its PDF (see convert/PdfRecord.h). False when the
// book cannot be read or the file not written.
bool recordAsConversionOf(const QString &pdf, const QString &book,
                          const QStringList &converterOptions = QStringList());
