#pragma once

#include "base/FilePaths.h"

#include <QString>

// Where the PDFs go: all into one folder, or each beside its input.
struct OutputChoice {
    bool intoFolder = true;      // "Save results to this folder:"
    bool besideOriginal = false; // "Save results in folder of original file"
    QString folderText;
};

inline const QString FolderMissingMessage =
    QStringLiteral("Folder does not exist. Please select another folder.");

// The PDF path for one input: its name without the last extension plus ".pdf", in the chosen
// folder or beside the input.
QString OutputPathFor(const QString &inputPath, const OutputChoice &choice,
                      QChar separator = NativeSeparator);

// Whether a run may start with this choice. Beside-the-original always may.
bool OutputFolderUsable(const OutputChoice &choice);

// The folder box's text after the browser returned a folder: a root keeps its one separator.
QString FolderTextFor(const QString &chosen, QChar separator = NativeSeparator);
