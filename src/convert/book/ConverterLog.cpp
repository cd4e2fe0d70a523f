#include "convert/book/ConverterLog.h"

#include "base/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace
{

unsigned char byteAt(const QByteArray &head, int index)
{
    return index < head.size() ? static_cast<unsigned char>(head[index]) : 0;
}

bool startsWith(const QByteArray &head, std::initializer_list<unsigned char> mark)
{
    int index = 0;
    for (unsigned char expected : mark) {
        if (byteAt(head, index++) != expected)
            return false;
    }
    return true;
}

// How text behind a mark is read: its encoding and the mark's length in bytes.
struct MarkReading {
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    int length = 0;
};

MarkReading readingFor(ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::Utf32LittleEndian:
        return {QStringConverter::Utf32LE, 4};
    case ByteOrderMark::Utf32BigEndian:
        return {QStringConverter::Utf32BE, 4};
    case ByteOrderMark::Utf8:
        return {QStringConverter::Utf8, 3};
    case ByteOrderMark::Utf16LittleEndian:
        return {QStringConverter::Utf16LE, 2};
    case ByteOrderMark::Utf16BigEndian:
        return {QStringConverter::Utf16BE, 2};
    case ByteOrderMark::None:
        break;
    }
    return {};
}

// A line-by-line reading: CR LF and LF end lines, and a final line end adds no empty line.
QStringList splitStreamLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype feed = text.indexOf(QLatin1Char('\n'), start);
        if (feed < 0) {
            lines.append(text.mid(start));
            break;
        }
        qsizetype end = feed;
        if (end > start && text[end - 1] == QLatin1Char('\r'))
            --end;
        lines.append(text.mid(start, end - start));
        start = feed + 1;
    }
    if (lines.isEmpty())
        lines.append(QString());
    return lines;
}

} // namespace

ByteOrderMark DetectByteOrderMark(const QByteArray &head, qint64 length)
{
    if (length > 3 && startsWith(head, {0xFF, 0xFE, 0x00, 0x00}))
        return ByteOrderMark::Utf32LittleEndian;
    if (length > 3 && startsWith(head, {0x00, 0x00, 0xFE, 0xFF}))
        return ByteOrderMark::Utf32BigEndian;
    if (length > 2 && startsWith(head, {0xEF, 0xBB, 0xBF}))
        return ByteOrderMark::Utf8;
    if (length > 1 && startsWith(head, {0xFF, 0xFE}))
        return ByteOrderMark::Utf16LittleEndian;
    if (length > 1 && startsWith(head, {0xFE, 0xFF}))
        return ByteOrderMark::Utf16BigEndian;
    return ByteOrderMark::None;
}

QStringList DecodeTextLines(const QByteArray &bytes)
{
    const ByteOrderMark mark = DetectByteOrderMark(bytes.left(4), bytes.size());
    const MarkReading reading = readingFor(mark);
    // The mark has been cut off already; a second one would be a character of the text.
    QStringDecoder decoder(reading.encoding, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes.mid(reading.length));
    if (mark == ByteOrderMark::Utf8)
        return text.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    return splitStreamLines(text);
}

QStringList ReadTextFileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(
            RuntimeError::FileNotFound,
            QCoreApplication::translate("RuntimeError", "File not found: %1").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(
            RuntimeError::PathFileAccessError,
            QCoreApplication::translate("RuntimeError", "Path/File access error: %1").arg(path));
    return DecodeTextLines(bytes);
}

QString ErrorLineFrom(const QStringList &lines)
{
    // The converter's page renderer (a web engine) logs its own lines as
    // "[pid:tid:date/time:LEVEL:file(line)] text", and a helper of it that is ended while writing
    // logs "...ERROR:zygote_linux.cc(650)] write: Broken pipe" after the converter's real error.
    static const QRegularExpression engineLine(
        QStringLiteral("^\\[\\d+:\\d+:\\d+/\\d+\\.\\d+:[A-Z]+:[^\\]]*\\]"));
    QString found;
    QString foundOfEngine;
    // Every line is looked at: the last one that mentions an error is the one reported, the
    // engine's own only when the converter mentions none.
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("error"), Qt::CaseInsensitive))
            continue;
        const QString trimmed = line.trimmed();
        (engineLine.match(trimmed).hasMatch() ? foundOfEngine : found) = trimmed;
    }
    return found.isEmpty() ? foundOfEngine : found;
}
