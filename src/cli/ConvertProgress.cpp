/*
 * Builds the text "quiremill convert" writes while it runs: a JSON line per book for scripts, a
 * plain line per outcome, the live progress line and the closing lines. ProgressDisplay keeps the
 * run's counts and the paths being converted. Each of begin, preparing, bookStarted and
 * bookFinished updates that state and then redraws. Live, a redraw goes back to the line's start
 * with a carriage return, writes the new text and clears whatever a longer earlier line left. It
 * writes nothing when the text equals the one shown, and message, clearLine and end empty the
 * shown text so the next redraw writes again.
 */
#include "cli/ConvertProgress.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/progress/ProgressCaption.h"
#include "convert/progress/TimeInWords.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cwchar>
#include <iterator>
#include <utility>

namespace
{

// One value in JSON, escaped as JSON escapes it.
QByteArray jsonValue(const QJsonValue &value)
{
    // QJsonDocument only serialises an array or an object, so the value is wrapped in a
    // one-element array and the compact text loses its brackets: for the string a"b the text
    // ["a\"b"] becomes "a\"b", quotes included.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// "10 of 12 books converted"
QString convertedOf(int converted, int total)
{
    // The plural form follows `total` through %n, while `converted` fills %1: (10, 12) gives "10
    // of 12 books converted".
    return TranslateCount("ConvertProgress",
                          QT_TRANSLATE_N_NOOP("ConvertProgress", "%1 of %n book(s) converted"),
                          total)
        .arg(converted);
}

QString signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    case SIGQUIT:
        return QStringLiteral("SIGQUIT");
    case SIGPIPE:
        return QStringLiteral("SIGPIPE");
    default:
        // Any other signal is named by its number.
        return QCoreApplication::translate("ConvertProgress", "signal %1").arg(signalNumber);
    }
}

// The terminal escape that erases from the cursor to the end of the line, so a short line drawn
// over a long one leaves nothing of it behind.
const QByteArray ClearToEnd = "\x1b[K";

} // namespace

QByteArray JsonLine(const ConversionOutcome &outcome)
{
    // Rounded to milliseconds: 1.23456 becomes 1234.56, then 1235, then 1.235.
    const double seconds = std::round(outcome.seconds * 1000) / 1000;
    // Keys come out in the order written here. "reason" is empty for a converted book, and "kind"
    // is null when the book was converted or has no failure kind.
    return "{\"input\": " + jsonValue(outcome.inputPath) +
           ", \"output\": " + jsonValue(outcome.outputPath) +
           ", \"converted\": " + jsonValue(outcome.converted) +
           ", \"skipped\": " + jsonValue(outcome.skipped) + ", \"reason\": " +
           jsonValue(outcome.converted ? QString() : outcome.reasonForScripts()) + ", \"kind\": " +
           jsonValue(outcome.converted || outcome.kind == FailureKind::None
                         ? QJsonValue(QJsonValue::Null)
                         : QJsonValue(FailureKindId(outcome.kind))) +
           ", \"seconds\": " + jsonValue(seconds) + "}\n";
}

QString OutcomeLine(const ConversionOutcome &outcome, bool inputShown)
{
    const QString input = PrintableInLine(outcome.inputPath, !inputShown);
    const QString output = PrintableInLine(outcome.outputPath);
    // Skipped is tested before converted because a book left up to date also counts as converted.
    if (outcome.skipped)
        return QCoreApplication::translate("ConvertProgress", "up to date: %1 -> %2")
            .arg(input, output);
    if (outcome.converted)
        return QCoreApplication::translate("ConvertProgress", "converted: %1 -> %2")
            .arg(input, output);
    QString line = QCoreApplication::translate("ConvertProgress", "not converted: %1").arg(input);
    // The reason is appended only when there is one.
    if (const QString why = outcome.explainedReason(); !why.isEmpty())
        line += QStringLiteral(": ") + PrintableInLine(why);
    return line;
}

bool IsWideCharacter(char32_t codePoint)
{
    // East Asian Wide and Fullwidth: Hangul Jamo, CJK punctuation, kana, ideographs, Yi, Hangul
    // syllables, compatibility ideographs and forms, fullwidth forms.
    static constexpr std::pair<char32_t, char32_t> Wide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    // Each pair is a closed range. 0xAC01 lies in {0xAC00, 0xD7A3} and counts as wide; 0x41 lies
    // in none.
    return std::any_of(std::begin(Wide), std::end(Wide), [codePoint](const auto &range) {
        return codePoint >= range.first && codePoint <= range.second;
    });
}

int TerminalColumns(const QString &text)
{
    int columns = 0;
    for (const char32_t codePoint : text.toUcs4()) {
        // wcwidth answers from the current locale, and a negative width means the locale does not
        // know the character.
        const int width = ::wcwidth(static_cast<wchar_t>(codePoint));
        if (width >= 0) {
            columns += width;
            continue;
        }
        // Unknown to the locale (say under LANG=C, or a locale the system lacks): wide
        // characters take two columns, marks and format characters none, the rest one.
        switch (QChar::category(codePoint)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
            break;
        default:
            columns += IsWideCharacter(codePoint) ? 2 : 1;
        }
    }
    return columns;
}

QString ProgressLine(int done, int total, const QStringList &converting, int columns)
{
    QStringList names;
    // Only the file name after the last '/' is shown, not its folder.
    for (const QString &path : converting)
        names.append(PrintableInLine(FileNameOf(path, QLatin1Char('/'))));
    // A caption fits only when it takes fewer columns than the terminal has. With 80 columns a
    // 79-column text fits and an 80-column one does not, so the cursor never moves onto a new row.
    return ParallelCaption(done, total, names, QString(), [columns](const QString &text) {
        return TerminalColumns(text) < columns;
    });
}

// The seconds are cut to whole seconds for DurationInWords. Traced for (10, 0, 12): "10 of 12
// books converted", then "…, 2 not converted,", then "… in 2 minutes". For (2, 10, 12) the
// up-to-date count is added and, since nothing failed, the comma alone: "2 of 12 books converted,
// 10 up to date, in 1 minute".
QString SummaryLine(int converted, int upToDate, int total, double seconds)
{
    QString line = convertedOf(converted, total);
    if (upToDate > 0)
        line = TranslateCount("ConvertProgress",
                              QT_TRANSLATE_N_NOOP("ConvertProgress", "%1, %n up to date"), upToDate)
                   .arg(line);
    if (converted + upToDate < total)
        line = TranslateCount("ConvertProgress",
                              QT_TRANSLATE_N_NOOP("ConvertProgress", "%1, %n not converted,"),
                              total - converted - upToDate)
                   .arg(line);
    else if (upToDate > 0)
        line += QLatin1Char(','); // the counts end in a comma before " in 2 minutes"
    // "... in 2 minutes"
    return QCoreApplication::translate("ConvertProgress", "%1 in %2")
        .arg(line, DurationInWords(static_cast<int>(seconds)));
}

QString StoppedLine(int signalNumber, int converted, int total)
{
    return QCoreApplication::translate("ConvertProgress", "stopped by %1: %2")
        .arg(signalName(signalNumber), convertedOf(converted, total));
}

QString ResultsLostLine(const QString &error, int converted, int total)
{
    return QCoreApplication::translate("ConvertProgress",
                                       "stopped, standard output cannot be written (%1): %2")
        .arg(error, convertedOf(converted, total));
}

QString StepFailedLine(int line, const QString &description)
{
    return QCoreApplication::translate("ConvertProgress", "quiremill: %1 (statement %2)")
        .arg(description, QString::number(line));
}

ProgressDisplay::ProgressDisplay(Sink sink, bool live, std::function<int()> columns)
    : m_sink(std::move(sink)), m_live(live), m_columns(std::move(columns))
{
}

// The count is reset and drawn at once, so a terminal shows it before any book starts.
void ProgressDisplay::begin(int total)
{
    m_total = total;
    m_done = 0;
    redraw();
}

void ProgressDisplay::preparing()
{
    m_preparing = true;
    redraw();
}

void ProgressDisplay::bookStarted(const QString &inputPath)
{
    // The first book started ends the preparing text.
    m_preparing = false;
    m_converting.append(inputPath);
    redraw();
}

void ProgressDisplay::bookFinished(const ConversionOutcome &outcome, bool inputShown)
{
    m_preparing = false;
    // removeOne removes only the first entry with this path, so a path listed twice stays once for
    // its other conversion.
    m_converting.removeOne(outcome.inputPath);
    ++m_done;
    // On a terminal only the books not converted keep a line: the live line counts the others.
    if (!m_live || !outcome.converted)
        message(OutcomeLine(outcome, inputShown));
    else
        redraw();
}

void ProgressDisplay::message(const QString &line)
{
    if (!m_live) {
        write(line + QLatin1Char('\n'));
        return;
    }
    // The message overwrites the live line and moves below it. Emptying m_shown makes the redraw
    // that follows write the progress line again on the new row, even when its text has not
    // changed.
    m_sink("\r" + line.toUtf8() + ClearToEnd + "\n");
    m_shown.clear();
    redraw();
}

void ProgressDisplay::clearLine()
{
    // Plain output has no live line, and nothing shown means nothing to clear.
    if (!m_live || m_shown.isEmpty())
        return;
    m_sink("\r" + ClearToEnd);
    m_shown.clear();
}

void ProgressDisplay::end(const QString &summary)
{
    // Plain output gets no escape codes.
    if (m_live)
        m_sink("\r" + ClearToEnd);
    m_shown.clear();
    write(summary + QLatin1Char('\n'));
}

void ProgressDisplay::redraw()
{
    if (!m_live)
        return;
    // Without a width function a terminal is taken as 80 columns wide.
    const int columns = m_columns ? m_columns() : 80;
    QString line = ProgressLine(m_done, m_total, m_converting, columns);
    // The preparing text stands in for the progress line only while no book is converting.
    if (m_preparing && m_converting.isEmpty())
        line = QCoreApplication::translate("ConvertProgress", "preparing the converter");
    if (line == m_shown)
        return;
    m_shown = line;
    m_sink("\r" + line.toUtf8() + ClearToEnd);
}

void ProgressDisplay::write(const QString &text)
{
    m_sink(text.toUtf8());
}
