#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads the converter's log. The decoder follows the file's byte-order mark, so logs written as
// plain (UTF-8) text, UTF-8 with a mark, UTF-16 or UTF-32 all come back as readable lines.

enum class ByteOrderMark {
    None,
    Utf32LittleEndian,
    Utf32BigEndian,
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian
};

// The mark at the start of a file of `length` bytes whose first bytes are `head` (bytes past the
// end count as 0). Tried in this order: FF FE 00 00 and 00 00 FE FF in a file of more than 3
// bytes, EF BB BF in one of more than 2, FF FE and FE FF in one of more than 1.
ByteOrderMark DetectByteOrderMark(const QByteArray &head, qint64 length);

// The lines of a whole file's bytes, without their line ends; never empty (an empty file gives
// one empty line). Text after a UTF-8 mark is split at CR LF only and a final CR LF leaves a last
// empty line; every other text is split at CR LF and at LF, and a final line end adds nothing.
QStringList DecodeTextLines(const QByteArray &bytes);

// The lines of the text file at `path`. Throws RuntimeError when it cannot be read.
QStringList ReadTextFileLines(const QString &path);

// The last line that holds "error" in any mix of case, trimmed; empty when no line holds it. The
// page renderer's own log lines ("[1:2:0100/000000.9:ERROR:file.cc(6)] ...") count only when no
// other line holds it.
QString ErrorLineFrom(const QStringList &lines);
