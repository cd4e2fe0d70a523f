#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Follows the converter's log while it grows and keeps how far the converter says it is.
//
// The converter prints its stages as lines that start with a whole number and a percent sign,
// "34% Running transforms on e-book...", among many other lines (library notices, file names,
// tracebacks). Only such lines count, and only numbers from 0 to 100. Within one conversion the
// converter's numbers only go up, so a line with a smaller number than one already seen is taken
// for noise (a stray line of some other output) and changes nothing; the same number again
// takes the newer line's stage text. The log is the converter's raw output: ASCII or UTF-8,
// lines ended by LF, CR LF or a lone CR.
//
// One reader follows one conversion: start a new one, or call reset(), for the next book even
// when its log has the same name.
class ConverterProgressReader
{
public:
    // Takes bytes appended to the log, which may end in the middle of a line. Returns whether the
    // percentage or the stage text changed.
    bool feed(const QByteArray &bytes);

    // Reads what was appended to the file at `path` since the last call and feeds it. A file
    // that is missing, or shorter than what was already read, belongs to another conversion:
    // the reader starts over (and a missing file leaves nothing known). Returns whether the
    // percentage or the stage text changed.
    bool readAppended(const QString &path);

    // Completes a last line that has no line end yet (the converter has ended). Returns whether
    // the percentage or the stage text changed.
    bool finish();

    void reset();

    // The highest percentage seen, or nothing before the first percentage line.
    std::optional<int> percent() const { return m_percent; }
    // The text after the highest percentage, trimmed: "Converting input to HTML...".
    QString stage() const { return m_stage; }
    // How many bytes of the file readAppended() has taken so far.
    qint64 offset() const { return m_offset; }

private:
    bool takeLine(const QByteArray &line);

    QByteArray m_partialLine;
    bool m_skippingLongLine = false;
    bool m_atStart = true;
    qint64 m_offset = 0;
    std::optional<int> m_percent;
    QString m_stage;
};

// A percentage line's number and text: "67% Running PDF Output plugin" gives 67 and "Running PDF
// Output plugin". Nothing for any other line, for a number above 100, or when the percent sign is
// followed by anything but a space or the end of the line ("5%-ish" is no percentage line).
struct ConverterPercentLine {
    int percent = 0;
    QString stage;
};
std::optional<ConverterPercentLine> ParseConverterPercentLine(const QString &line);
