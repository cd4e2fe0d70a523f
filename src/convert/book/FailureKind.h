#pragma once

#include "convert/ebook/BookHeader.h"

#include <QString>

#include <optional>

// What kind of failure kept a book from being converted, for people (a sentence in their language
// that says what happened and what they can do) and for scripts (a stable English identifier).
enum class FailureKind {
    None,
    // Locked to the shop's reading devices and apps (DRM).
    Protected,
    // A book format the converter cannot read (the newer container of recent e-readers).
    UnsupportedFormat,
    // Not an e-book the converter reads, or one damaged or cut off.
    NotAnEbook,
    Empty,
    NotFound,
    // The book (or the folder it was to be found in) may not be read.
    Unreadable,
    Stalled,
    Stopped,
    NoSpace,
    // Its PDF cannot be written where it goes.
    OutputNotWritable,
    // The converter is not installed, or could not be made ready or started.
    ConverterMissing,
    // The converter failed for a reason of its own.
    ConverterFailed,
};

// The identifier scripts read ("protected", "not-an-ebook", ...); empty for None.
QString FailureKindId(FailureKind kind);
// The kind an identifier names; nothing for any other text.
std::optional<FailureKind> FailureKindFromId(const QString &id);

// The sentence for a kind, in the user's language.
QString FailureSentence(FailureKind kind);

// The more particular sentences some failures have, in the user's language.
QString KfxSentence();
QString DamagedBookSentence();
QString NoBookSentence();
QString NotAFileSentence();
QString NameNotUtf8Sentence();
QString UnreadableFolderSentence();

// Whether an error line (the converter's, or the system's words) says that a disk or a quota is
// full.
bool SaysNoSpace(const QString &line);

// The kind for an output that failed with the system's error number `error`: no space for a full
// disk or quota, else not writable.
FailureKind OutputFailureKind(int error);

// How a converter failure is explained: the kind and, where it has one, its particular sentence
// (empty for the kind's own).
struct FailureExplanation {
    FailureKind kind = FailureKind::ConverterFailed;
    QString sentence;
};

// Why the converter failed on a book, from its error line (empty when it wrote none) and what the
// book's own header says: a full disk first, then what the header shows (protected, the newer
// container, no book, damaged), then what the converter's line names; else the converter failed
// for a reason of its own.
FailureExplanation ExplainConverterFailure(const QString &errorLine, const BookHeader &header);
