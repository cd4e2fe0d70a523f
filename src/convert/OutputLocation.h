#pragma once

#include "base/FilePaths.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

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

// The PDF names given out in one run, so that no book costs another its PDF: a path is taken once
// it has been given to a book; a later book asking for it gets the first free "name (2).pdf",
// "name (3).pdf", ... (the name part shortened where the longer name would not fit). Paths are
// compared as absolute paths, after cleaning.
class OutputNames
{
public:
    // The absolute path to give a book that asks for `outputPath`, now taken; empty when the name
    // does not fit `nameMax` bytes.
    QString take(const QString &outputPath, int nameMax);

private:
    QSet<QString> m_taken;
};
