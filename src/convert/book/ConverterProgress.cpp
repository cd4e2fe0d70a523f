/*
 * Turns the converter's growing log into a percentage and stage text. readAppended() reads only
 * the bytes past the stored offset and passes them to feed(), which cuts them into lines and holds
 * an unfinished line until its end arrives. takeLine() sends each complete line through
 * ParseConverterPercentLine() and keeps the highest percentage, and finish() completes a last line
 * that has no end once the converter is done.
 */
#include "convert/book/ConverterProgress.h"

#include <QFile>

namespace
{

// Only a line's start can make it a percentage line; the rest of a very long line (a dump of
// data in a traceback, say) is dropped instead of being held in memory.
constexpr qsizetype LongestKeptLine = 1024;

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

std::optional<ConverterPercentLine> ParseConverterPercentLine(const QString &line)
{
    // At most four ASCII digits are counted, so that a four-digit number can be told from a
    // three-digit one: "1000% done" counts 4 and is refused, while "100% done" gives 100 and
    // "done".
    qsizetype digits = 0;
    while (digits < line.size() && digits < 4 && line[digits].isDigit() &&
           line[digits].unicode() < 0x80)
        ++digits;
    if (digits == 0 || digits > 3 || digits >= line.size() || line[digits] != QLatin1Char('%'))
        return std::nullopt;
    const qsizetype after = digits + 1;
    if (after < line.size() && !line[after].isSpace())
        return std::nullopt;
    const int percent = line.left(digits).toInt();
    if (percent > 100)
        return std::nullopt;
    return ConverterPercentLine{percent, line.mid(after).trimmed()};
}

bool ConverterProgressReader::feed(const QByteArray &bytes)
{
    QByteArray data = bytes;
    if (m_atStart && !data.isEmpty()) {
        // A UTF-8 mark may come before the first line, and may arrive one byte at a time.
        static constexpr QByteArrayView Mark("\xEF\xBB\xBF");
        data.prepend(m_partialLine);
        m_partialLine.clear();
        // Fewer than three bytes that could still begin the mark are held back in m_partialLine;
        // the next call prepends them and decides then.
        if (data.size() < Mark.size() && Mark.startsWith(data)) {
            m_partialLine = data;
            return false;
        }
        m_atStart = false;
        if (data.startsWith(Mark))
            data.remove(0, Mark.size());
    }

    QByteArrayView rest(data);
    bool changed = false;
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && !isLineEnd(rest[end]))
            ++end;
        if (!m_skippingLongLine) {
            // Keeps at most LongestKeptLine bytes of one line across all calls; once a line
            // outgrows that, the rest up to its line end is skipped, and the kept start still
            // reaches takeLine().
            const qsizetype room = LongestKeptLine - m_partialLine.size();
            m_partialLine.append(rest.first(std::min(end, room)));
            m_skippingLongLine = end > room;
        }
        if (end == rest.size())
            break;
        // A line end: CR LF makes an empty line between them, which takeLine ignores.
        changed = takeLine(m_partialLine) || changed;
        m_partialLine.clear();
        m_skippingLongLine = false;
        rest = rest.sliced(end + 1);
    }
    return changed;
}

bool ConverterProgressReader::finish()
{
    const bool changed = takeLine(m_partialLine);
    m_partialLine.clear();
    m_skippingLongLine = false;
    return changed;
}

bool ConverterProgressReader::takeLine(const QByteArray &line)
{
    // Testing the first byte spares decoding the many lines that cannot be percentage lines.
    if (line.isEmpty() || line.front() < '0' || line.front() > '9')
        return false;
    const std::optional<ConverterPercentLine> parsed =
        ParseConverterPercentLine(QString::fromUtf8(line));
    // A number below the highest one seen is dropped; an equal one passes, so its newer stage text
    // replaces the old.
    if (!parsed || (m_percent && parsed->percent < *m_percent))
        return false;
    const bool changed = m_percent != parsed->percent || m_stage != parsed->stage;
    m_percent = parsed->percent;
    m_stage = parsed->stage;
    return changed;
}

bool ConverterProgressReader::readAppended(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const bool changed = m_percent.has_value();
        reset();
        return changed;
    }
    bool changed = false;
    // A file shorter than what was taken is a new log under the same name: everything known is
    // forgotten, and reading starts again at byte 0.
    if (file.size() < m_offset) {
        changed = m_percent.has_value();
        reset();
    }
    if (file.size() == m_offset || !file.seek(m_offset))
        return changed;
    const QByteArray appended = file.read(file.size() - m_offset);
    m_offset += appended.size();
    return feed(appended) || changed;
}

void ConverterProgressReader::reset()
{
    *this = ConverterProgressReader();
}
