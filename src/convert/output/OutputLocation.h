#pragma once

#include "base/FilePaths.h"
#include "base/FolderHandle.h"
#include "base/ListedBook.h"
#include "convert/output/PdfNames.h"
#include "convert/output/RunLeftovers.h"

#include <QCoreApplication>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// Where the PDFs go: all into one folder, or each beside its input.
struct OutputChoice {
    bool intoFolder = true;      // "Save results to this folder:"
    bool besideOriginal = false; // "Save results in folder of original file"
    QString folderText;
};

inline QString FolderMissingMessage()
{
    return QCoreApplication::translate("OutputLocation",
                                       "Folder does not exist. Please select another folder.");
}

// The PDF path for one input: its name without the last extension plus ".pdf", in the chosen
// folder or beside the input.
QString OutputPathFor(const QString &inputPath, const OutputChoice &choice,
                      QChar separator = NativeSeparator);

// The sub-folder a book keeps below the output folder with keepFolderTree: the path of its folder
// below the folder it was added from ("Author/Series"). Empty when it lies in that folder itself,
// was added as a file of its own, or does not lie below its added folder (a path changed since).
QString KeptSubFolder(const ListedBook &book);

// The PDF path for a listed book ("/" paths): as OutputPathFor, named as `naming` says
// (PdfNameFor, shortened for the file system of the folder it goes into), and with
// `keepFolderTree` into the kept sub-folder of the chosen folder: a book that came from an added
// folder goes into the same sub-folder of the output folder as it has below the folder that was
// added.
QString OutputPathFor(const ListedBook &book, const OutputChoice &choice, bool keepFolderTree,
                      PdfNaming naming = PdfNaming::File);

// A holder MakeKeptSubFolder put into a folder: that folder, as it was reached, and the lock on
// the holder in it.
struct KeptFolderHolder {
    FolderHandle folder;
    RunLock lock;
};

// Makes the kept sub-folder `subFolder` ("Author/Series") below `outputFolder`, one level after
// the other, each only inside the one before it: a level that is a symbolic link, or not a
// folder, is never gone through, so nothing is ever made or written outside the output folder.
// 0 when every level is there now, or the error: ELOOP or ENOTDIR for a link or a file in the way.
// `stoppedAt`, when given, gets the levels down to the one that failed ("Author" when "Author" is
// the link in the way of "Author/Series"), so that a reason names what the user has to look at.
// `made`, when given, gets each level this call made where there was none ("Author",
// "Author/Series"), so that the run can take away again what it made and left empty.
// `holderName`, with `holder`, is an empty file of the run's own that is put into the sub-folder
// (or found there) and held locked in `holder` until RemoveKeptFolderHolder: another run that
// made the folder and ends meanwhile finds it in use, not empty, and leaves it, and one that
// sweeps the folder finds the run alive. A folder removed between being made and being held is
// made again. An empty `subFolder` holds the output folder itself.
int MakeKeptSubFolder(const QString &outputFolder, const QString &subFolder,
                      QString *stoppedAt = nullptr, QStringList *made = nullptr,
                      const QString &holderName = QString(), KeptFolderHolder *holder = nullptr);

// Removes the holder `holderName` from the folder MakeKeptSubFolder put it into, while it is
// still held; nothing when it never was.
void RemoveKeptFolderHolder(const KeptFolderHolder &holder, const QString &holderName);

// Removes those of the sub-folders `made` below `outputFolder` (as MakeKeptSubFolder gave them)
// that are empty now, the deepest first, so that a level left empty by its removed sub-folder
// goes too. Each is reached level by level as it was made, never through a symbolic link, and
// only removed as an empty folder: one that holds anything, or that a link or a file has taken
// the place of, stays.
void RemoveEmptyMadeFolders(const QString &outputFolder, const QStringList &made);

// Whether a run may start with this choice. Beside-the-original always may.
bool OutputFolderUsable(const OutputChoice &choice);

// The folder box's text after the browser returned a folder: a root keeps its one separator.
QString FolderTextFor(const QString &chosen, QChar separator = NativeSeparator);

// The longest file name, in bytes, that the file system holding `folder` takes (255 when it
// cannot be asked).
int NameMaxFor(const QString &folder);

// `stem` + `suffix`, the stem shortened (never inside a character) until the name's UTF-8 form
// has at most `maxBytes` bytes; empty when even the suffix alone is too long.
QString FitName(const QString &stem, const QString &suffix, int maxBytes);

// The name the converter writes to before the result replaces the file at `outputPath`: hidden,
// in the same folder (so the final rename never crosses file systems), still ending in ".pdf"
// since the converter picks the format from it. The part taken from the book's name is shortened
// so that the name fits `nameMax` bytes; with no room left for it, the name is ours alone.
QString TemporaryOutputPath(const QString &outputPath, const QString &tag, int nameMax = 255);

// The PDF names given out in one run, so that no book costs another its PDF and no PDF replaces a
// book of the run: a path is taken once it has been given to a book, and every input of the run
// holds its own path from the start. A book asking for a taken path gets the first free
// "name (2).pdf", "name (3).pdf", ... (the name part shortened where the longer name would not
// fit). Names are compared as the file systems people convert to would: in the same folder (the
// same folder on disk, however its path is spelled) and without regard to letter case or Unicode
// normalisation, since FAT, exFAT, network shares and case-folding folders store "Book" and
// "book", or a composed and a decomposed "é", as one file; on other file systems that costs at
// most a number. A path that is one of the inputs under another name (a link, or a name the file
// system folds onto it) is taken too.
class OutputNames
{
public:
    OutputNames() = default;
    explicit OutputNames(const QStringList &inputs);

    // The absolute path to give a book that asks for `outputPath`, now taken; empty when the name
    // does not fit `nameMax` bytes.
    QString take(const QString &outputPath, int nameMax);

    // The names take() would give for `outputPath` from now on, in order, without taking any:
    // "name (2).pdf", "name (3).pdf", ... as far as they are free; at most `count`.
    QStringList freeNames(const QString &outputPath, int nameMax, int count) const;

private:
    bool isTaken(const QString &path) const;

    QSet<QString> m_taken;
    // The inputs' files by device and inode, so that another name for one of them is seen too.
    QSet<QPair<quint64, quint64>> m_inputFiles;
};
