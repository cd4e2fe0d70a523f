#pragma once

#include "base/Wording.h"
#include "convert/book/FailureKind.h"

#include <QString>

#include <chrono>
#include <optional>

// Why a book was not converted, in words for people (in their language) and for scripts (our
// own reasons in English whatever the language; the converter's line is the same in both), with
// the kind of failure it is and, where the kind's own sentence says too little, a sentence of its
// own in the user's language.
struct Reason : Wording {
    FailureKind kind = FailureKind::ConverterFailed;
    QString sentence;

    Reason() = default;
    Reason(const QString &text, const QString &english,
           FailureKind kind = FailureKind::ConverterFailed, const QString &sentence = QString())
        : Wording{text, english}, kind(kind), sentence(sentence)
    {
    }
    explicit Reason(const Wording &words, FailureKind kind = FailureKind::ConverterFailed,
                    const QString &sentence = QString())
        : Wording(words), kind(kind), sentence(sentence)
    {
    }
};

// A reason of ours of the given kind, marked with QT_TRANSLATE_NOOP("ConversionJob", ...), in both
// wordings; each argument fills its place in both (an argument that itself has words passes both
// of its own).
template <typename... Arguments>
Reason OurReason(FailureKind kind, const char *source, const Arguments &...arguments)
{
    return Reason(TranslateWording("ConversionJob", source, arguments...), kind);
}

// The launcher's own complaints (it writes them in English) in the user's language; nothing for
// any other line.
std::optional<Reason> LauncherReason(const QString &line);

// Reasons of ours, for books the converter could not explain.
Reason StoppedDuringReason();
Reason StoppedBeforeReason();
Reason StalledReason(std::chrono::seconds silence);
// The converter's tool set could not be made ready (`why`: what failed, in both wordings).
Reason NotPreparedReason(const Wording &why);
Reason NotStartedReason(const QString &why);
// The converter's tool set, unpacked into `folder` as the run began, is no longer there.
Reason ToolSetRemovedReason(const QString &folder);
Reason NameTooLongReason(const QString &outputPath, int nameMax);
// The book named does not exist.
Reason NoSuchFileReason();
// The book named is a folder, a named pipe, a device or a socket: nothing is read from it.
Reason NotRegularFileReason();
// The book named is a file with nothing in it.
Reason EmptyFileReason();
// The book named is a file this user may not read (`error`: the system's number).
Reason UnreadableFileReason(int error);
// The folder its PDF goes into takes no new file (`error`: the system's number).
Reason FolderNotWritableReason(const QString &folder, int error);
// The file system of the folder its PDF goes into refuses the PDF's name (`outputPath`).
Reason NameRefusedReason(const QString &outputPath);
// The sub-folder of the output folder that its PDF keeps could not be made or gone into
// (`error`: the system's number; ELOOP and ENOTDIR say a link or a file is in the way).
Reason KeptFolderReason(const QString &folder, int error);
// The name of a book, or of a folder (ending in "/") that might hold books, is not valid UTF-8:
// `shownPath` as ShownName writes it.
Reason NameNotUtf8Reason(const QString &shownPath);
// A folder that might hold books cannot be read by this user (`error`: the system's number).
Reason UnreadableFolderReason(int error);
