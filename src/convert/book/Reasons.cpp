/*
 * Builds every Reason the conversion job gives for a book that failed for a cause it found itself,
 * not one the converter explained. Each function pairs a FailureKind with a message marked for
 * translation in the "ConversionJob" context. OurReason fills that message so the user's wording
 * and the English wording get the same arguments. A few functions also set a more particular
 * sentence that replaces the kind's own. LauncherReason works the other way: it recognises the
 * launcher's English error lines and turns them into reasons.
 */
#include "convert/book/Reasons.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/progress/TimeInWords.h"

#include <QDir>

#include <cerrno>

#include <optional>

Reason StoppedDuringReason()
{
    return OurReason(FailureKind::Stopped,
                     QT_TRANSLATE_NOOP("ConversionJob", "the run was stopped during its "
                                                        "conversion"));
}

Reason StoppedBeforeReason()
{
    return OurReason(FailureKind::Stopped,
                     QT_TRANSLATE_NOOP("ConversionJob", "the run was stopped before it started"));
}

// The silence is given as whole seconds. DurationInWords writes it once in the user's language and
// once in English, and Wording passes each text to its own wording, so neither wording mixes
// languages.
Reason StalledReason(std::chrono::seconds silence)
{
    const int seconds = static_cast<int>(silence.count());
    return OurReason(
        FailureKind::Stalled,
        QT_TRANSLATE_NOOP("ConversionJob", "the converter stopped responding (no progress for %1)"),
        Wording{DurationInWords(seconds), DurationInWords(seconds, TextLanguage::English)});
}

// Only the English half of `why` is tested by SaysNoSpace. Any other failure to prepare counts as
// ConverterFailed, not ConverterMissing.
Reason NotPreparedReason(const Wording &why)
{
    // Its tool set is unpacked into the temporary folder, which may be full.
    return OurReason(SaysNoSpace(why.english) ? FailureKind::NoSpace : FailureKind::ConverterFailed,
                     QT_TRANSLATE_NOOP("ConversionJob", "the converter could not be prepared: %1"),
                     why);
}

Reason NotStartedReason(const QString &why)
{
    return OurReason(FailureKind::ConverterMissing,
                     QT_TRANSLATE_NOOP("ConversionJob", "the converter could not be started: %1"),
                     why);
}

// cleanPath tidies the folder as it is shown, for example dropping doubled or trailing separators.
Reason ToolSetRemovedReason(const QString &folder)
{
    return OurReason(FailureKind::ConverterMissing,
                     QT_TRANSLATE_NOOP("ConversionJob",
                                       "the converter's tool set was removed during the run: %1"),
                     QDir::cleanPath(folder));
}

// The first number is the UTF-8 byte length of the PDF's file name, as FileNameOf takes it from
// outputPath. It is bytes, not characters, so it is in the same unit as nameMax: 200 two-byte
// characters report 400.
Reason NameTooLongReason(const QString &outputPath, int nameMax)
{
    return OurReason(
        FailureKind::OutputNotWritable,
        QT_TRANSLATE_NOOP(
            "ConversionJob",
            "the name of its PDF is too long for its folder (%1 bytes, at most %2): %3"),
        QString::number(FileNameOf(outputPath, QLatin1Char('/')).toUtf8().size()),
        QString::number(nameMax), outputPath);
}

Reason NoSuchFileReason()
{
    return OurReason(FailureKind::NotFound, QT_TRANSLATE_NOOP("ConversionJob", "no such file"));
}

Reason NotRegularFileReason()
{
    // The kind is NotAnEbook, but the particular sentence set below tells the user that the path
    // is not a file at all.
    Reason why = OurReason(FailureKind::NotAnEbook,
                           QT_TRANSLATE_NOOP("ConversionJob", "not a regular file"));
    why.sentence = NotAFileSentence();
    return why;
}

Reason EmptyFileReason()
{
    return OurReason(FailureKind::Empty, QT_TRANSLATE_NOOP("ConversionJob", "the file is empty"));
}

Reason UnreadableFileReason(int error)
{
    return OurReason(FailureKind::Unreadable,
                     QT_TRANSLATE_NOOP("ConversionJob", "the file cannot be read: %1"),
                     SystemWording(error));
}

Reason FolderNotWritableReason(const QString &folder, int error)
{
    return OurReason(
        OutputFailureKind(error),
        QT_TRANSLATE_NOOP("ConversionJob", "the folder for its PDF cannot be written to: %1: %2"),
        folder, SystemWording(error));
}

Reason NameRefusedReason(const QString &outputPath)
{
    return OurReason(
        FailureKind::OutputNotWritable,
        QT_TRANSLATE_NOOP("ConversionJob",
                          "the file system of its folder does not allow the name of its PDF: %1"),
        outputPath);
}

Reason KeptFolderReason(const QString &folder, int error)
{
    // ELOOP and ENOTDIR mean a link or a file stands in the way. Such a case is always
    // OutputNotWritable, never NoSpace, and the system's words are left out.
    if (error == ELOOP || error == ENOTDIR)
        return OurReason(
            FailureKind::OutputNotWritable,
            QT_TRANSLATE_NOOP("ConversionJob",
                              "the folder for its PDF is a symbolic link or not a folder: %1"),
            folder);
    // Every other error goes through OutputFailureKind, so a full disk or quota is reported as
    // NoSpace.
    return OurReason(
        OutputFailureKind(error),
        QT_TRANSLATE_NOOP("ConversionJob", "the folder for its PDF could not be made: %1: %2"),
        folder, SystemWording(error));
}

Reason NameNotUtf8Reason(const QString &shownPath)
{
    // A trailing '/' marks a folder name, whose message also says it was not searched. Both cases
    // are Unreadable and get the same particular sentence.
    Reason why = shownPath.endsWith(QLatin1Char('/'))
                     ? OurReason(FailureKind::Unreadable,
                                 QT_TRANSLATE_NOOP("ConversionJob", "folder name not valid UTF-8, "
                                                                    "not searched for books"))
                     : OurReason(FailureKind::Unreadable,
                                 QT_TRANSLATE_NOOP("ConversionJob", "name not valid UTF-8"));
    why.sentence = NameNotUtf8Sentence();
    return why;
}

Reason UnreadableFolderReason(int error)
{
    Reason why = OurReason(
        FailureKind::Unreadable,
        QT_TRANSLATE_NOOP("ConversionJob", "the folder cannot be read, not searched for books: %1"),
        SystemWording(error));
    why.sentence = UnreadableFolderSentence();
    return why;
}

// The launcher writes in English, so each line is compared with the English translation of the
// same source text. The reason returned still carries the user's wording as well.
std::optional<Reason> LauncherReason(const QString &line)
{
    const char *notInstalled = QT_TRANSLATE_NOOP(
        "ConversionJob",
        "Quiremill error: the e-book converter ebook-convert is not installed (Debian package "
        "calibre)");
    // The not-installed complaint has no argument, so only an exact match counts.
    if (line == TranslateText("ConversionJob", notInstalled, TextLanguage::English))
        return OurReason(FailureKind::ConverterMissing, notInstalled);
    const char *namesNothing = QT_TRANSLATE_NOOP(
        "ConversionJob",
        "Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1");
    const QString english = TranslateText("ConversionJob", namesNothing, TextLanguage::English);
    // Only the text before "%1" must match, as a prefix. The rest of the line fills %1 in both
    // wordings: a line made of that prefix and then "/opt/x" gives "/opt/x" as the argument.
    const QString before = english.left(english.indexOf(QStringLiteral("%1")));
    if (line.startsWith(before))
        return OurReason(FailureKind::ConverterMissing, namesNothing, line.mid(before.size()));
    // Any other line is not the launcher's, and the caller has to explain it some other way.
    return std::nullopt;
}
