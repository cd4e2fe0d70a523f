/*
 * Names the ways a book's conversion can fail and words each one for the user. A kind travels as a
 * stable text id through FailureKindId() and FailureKindFromId(), which both read one table, and
 * is shown through FailureSentence(), with an extra sentence for some causes.
 * ExplainConverterFailure() picks the kind from the converter's error line and the book's header:
 * a full disk first, then what the header proves, then the exception names the converter logs.
 */
#include "convert/book/FailureKind.h"

#include <QCoreApplication>

#include <cerrno>
#include <utility>

namespace
{

// One table serves both directions, so each kind and each id may appear in it only once;
// FailureKind::None has no row.
const std::pair<FailureKind, const char *> KindIds[] = {
    {FailureKind::Protected, "protected"},
    {FailureKind::UnsupportedFormat, "unsupported-format"},
    {FailureKind::NotAnEbook, "not-an-ebook"},
    {FailureKind::Empty, "empty"},
    {FailureKind::NotFound, "not-found"},
    {FailureKind::Unreadable, "unreadable"},
    {FailureKind::Stalled, "stalled"},
    {FailureKind::Stopped, "stopped"},
    {FailureKind::NoSpace, "no-space"},
    {FailureKind::OutputNotWritable, "output-not-writable"},
    {FailureKind::ConverterMissing, "converter-missing"},
    {FailureKind::ConverterFailed, "converter-failed"},
};

} // namespace

QString FailureKindId(FailureKind kind)
{
    for (const auto &[known, id] : KindIds) {
        if (known == kind)
            return QString::fromLatin1(id);
    }
    // A kind without a row, None among them, gets an empty id.
    return QString();
}

std::optional<FailureKind> FailureKindFromId(const QString &id)
{
    for (const auto &[kind, known] : KindIds) {
        if (id == QLatin1String(known))
            return kind;
    }
    // Ids are compared case-sensitively, so "Protected" gives nothing, just as an id that is not
    // in the table does.
    return std::nullopt;
}

QString FailureSentence(FailureKind kind)
{
    switch (kind) {
    // None is no failure and has no sentence; it ends at the empty text after the switch, as a
    // value outside the enum would.
    case FailureKind::None:
        break;
    case FailureKind::Protected:
        return QCoreApplication::translate(
            "FailureKind",
            "This book is protected (DRM): it is locked to the reading devices and apps of "
            "the shop that sold it, and Quiremill cannot convert it.");
    case FailureKind::UnsupportedFormat:
        return QCoreApplication::translate("FailureKind",
                                           "This book is in a format the converter cannot read.");
    case FailureKind::NotAnEbook:
        return QCoreApplication::translate(
            "FailureKind",
            "The converter cannot read this file as an e-book: it is damaged, or not an "
            "AZW, AZW3 or MOBI book.");
    case FailureKind::Empty:
        return QCoreApplication::translate("FailureKind",
                                           "The file is empty. Download or copy the book again.");
    case FailureKind::NotFound:
        return QCoreApplication::translate(
            "FailureKind",
            "There is no file at this path: it may have been moved, renamed or deleted.");
    case FailureKind::Unreadable:
        return QCoreApplication::translate(
            "FailureKind",
            "The file cannot be read. Check that you may read it and that its disk is "
            "still connected.");
    case FailureKind::Stalled:
        return QCoreApplication::translate(
            "FailureKind",
            "The converter stopped responding and was ended. Try again, and give a very "
            "large book more time before its converter is stopped.");
    case FailureKind::Stopped:
        return QCoreApplication::translate(
            "FailureKind",
            "The run was stopped before this book was converted. Convert it again to get "
            "its PDF.");
    case FailureKind::NoSpace:
        return QCoreApplication::translate(
            "FailureKind",
            "The disk is full. Free some space where the PDFs go and in the temporary "
            "folder, then convert the book again.");
    case FailureKind::OutputNotWritable:
        return QCoreApplication::translate(
            "FailureKind",
            "Its PDF cannot be written where it goes. Choose another folder for the PDFs, "
            "or check that this one may be written to.");
    case FailureKind::ConverterMissing:
        return QCoreApplication::translate(
            "FailureKind", "The converter ebook-convert (part of calibre) is missing or cannot be "
                           "started. Install calibre, then try again.");
    case FailureKind::ConverterFailed:
        return QCoreApplication::translate("FailureKind",
                                           "The converter could not convert this book.");
    }
    return QString();
}

// The extra sentences below are given beside a kind, as ExplainConverterFailure() does with the
// KFX, not-a-book and damaged ones; each is translated under the same FailureKind context.
QString KfxSentence()
{
    return QCoreApplication::translate(
        "FailureKind",
        "This book is in the KFX format of recent e-readers, which the converter cannot "
        "read. Where the shop offers the book in an older format (AZW3 or MOBI), that copy "
        "can be converted.");
}

QString DamagedBookSentence()
{
    return QCoreApplication::translate(
        "FailureKind",
        "This book is damaged or incomplete, as after a download or copy that did not "
        "finish. Download or copy it again.");
}

QString NoBookSentence()
{
    return QCoreApplication::translate(
        "FailureKind",
        "This file is not an AZW, AZW3 or MOBI book: it may be another kind of file under "
        "a book's name.");
}

QString NotAFileSentence()
{
    return QCoreApplication::translate(
        "FailureKind",
        "This is not a file that can hold a book, but a folder, a named pipe, a device or "
        "a socket.");
}

QString NameNotUtf8Sentence()
{
    return QCoreApplication::translate(
        "FailureKind", "Its name is not valid text (UTF-8), so it cannot be read. Rename it.");
}

QString UnreadableFolderSentence()
{
    return QCoreApplication::translate(
        "FailureKind",
        "The folder cannot be read, so it was not searched for books. Check that you may "
        "read it.");
}

// Recognises a full disk or an exhausted quota either by the system's message text or by Python's
// bracketed error numbers; every match is case-sensitive.
bool SaysNoSpace(const QString &line)
{
    return line.contains(QLatin1String("No space left on device")) ||
           line.contains(QLatin1String("Disk quota exceeded")) ||
           line.contains(QLatin1String("[Errno 28]")) ||
           line.contains(QLatin1String("[Errno 122]"));
}

// Takes the errno of a failed write of the PDF: ENOSPC and EDQUOT mean the disk or the quota is
// full, and every other value, 0 included, blames the place the PDF goes.
FailureKind OutputFailureKind(int error)
{
    return error == ENOSPC || error == EDQUOT ? FailureKind::NoSpace
                                              : FailureKind::OutputNotWritable;
}

FailureExplanation ExplainConverterFailure(const QString &errorLine, const BookHeader &header)
{
    // A full disk is checked before the header because it can stop any book: a protected book
    // whose error line says "No space left on device" is reported as NoSpace, which freeing space
    // can fix.
    if (SaysNoSpace(errorLine))
        return {FailureKind::NoSpace, QString()};
    // A header verdict that proves the cause wins over the log; a readable book, or a header that
    // could not be read, leaves the choice to the error line.
    switch (header.verdict) {
    case BookHeader::Verdict::Protected:
        return {FailureKind::Protected, QString()};
    case BookHeader::Verdict::Kfx:
        return {FailureKind::UnsupportedFormat, KfxSentence()};
    case BookHeader::Verdict::NotABook:
        return {FailureKind::NotAnEbook, NoBookSentence()};
    case BookHeader::Verdict::Damaged:
        return {FailureKind::NotAnEbook, DamagedBookSentence()};
    case BookHeader::Verdict::Empty:
        return {FailureKind::Empty, QString()};
    case BookHeader::Verdict::Book:
    case BookHeader::Verdict::Unreadable:
        break;
    }
    // The converter's own exceptions, by their names.
    if (errorLine.contains(QLatin1String("DRMError")))
        return {FailureKind::Protected, QString()};
    if (errorLine.contains(QLatin1String("KFXError")))
        return {FailureKind::UnsupportedFormat, KfxSentence()};
    // "Unknown book type" may appear anywhere in the line, while struct.error must start it;
    // either one gives NotAnEbook with no extra sentence, so FailureSentence() alone words it.
    if (errorLine.contains(QLatin1String("Unknown book type")) ||
        errorLine.startsWith(QLatin1String("struct.error")))
        return {FailureKind::NotAnEbook, QString()};
    // No rule above names the cause, so the failure is put down to the converter itself.
    return {FailureKind::ConverterFailed, QString()};
}
