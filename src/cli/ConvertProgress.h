#pragma once

#include "convert/book/ConversionJob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What "quiremill convert" tells while it runs: the JSON line of each book on standard output, and
// on standard error either one live line kept up to date (a terminal) or plain lines (a log).

// The --json line of one book, ending in a newline: input, output, converted, skipped (true for a
// book left as it was because its PDF was up to date, which counts as converted), reason, seconds.
// The reason is the outcome's own (the final message's detail without " Error: "), empty for a
// converted book; seconds are rounded to milliseconds.
QByteArray JsonLine(const ConversionOutcome &outcome);

// The plain line of one book: "converted: <input> -> <output>", "up to date: <input> -> <output>"
// or "not converted: <input>: <reason>" (without ": <reason>" when there is none); each part as
// PrintableInLine writes it, so that a book always takes one line. `inputShown`: the input is a
// name already shown with its bytes escaped (one that is not UTF-8).
QString OutcomeLine(const ConversionOutcome &outcome, bool inputShown = false);

// The columns a text takes on a terminal: wide characters two, combining marks none.
int TerminalColumns(const QString &text);

// Whether a character is East Asian wide (a CJK ideograph, kana, a fullwidth form): two columns
// on a terminal, and a line may break before or after it where there is no space.
bool IsWideCharacter(char32_t codePoint);

// The live line: "3 of 12 done: a.azw3, b.azw3", with as many of the names of the books being
// converted as fit in `columns` less one (so the cursor never wraps); the rest counted.
QString ProgressLine(int done, int total, const QStringList &converting, int columns);

// The last line of a run: "12 of 12 books converted in 2 minutes", or
// "10 of 12 books converted, 2 not converted, in 2 minutes"; books left as they were because their
// PDF was up to date are counted apart: "2 of 12 books converted, 10 up to date, in 1 minute".
// `converted` counts only the books converted in the run.
QString SummaryLine(int converted, int upToDate, int total, double seconds);

// The last line of a run ended by a signal: "stopped by SIGTERM: 3 of 12 books converted".
QString StoppedLine(int signalNumber, int converted, int total);

// The last line of a run ended because its results could not be written to standard output:
// "stopped, standard output cannot be written (No space left on device): 3 of 12 books converted".
QString ResultsLostLine(const QString &error, int converted, int total);

// A numbered statement of the engine that failed: "quiremill: <description> (statement N)".
QString StepFailedLine(int line, const QString &description);

// Tells a run's progress on standard error. Live, the last line is rewritten in place ("\r", the
// text, then clearing to the end of the line) and lines that stay (books not converted, errors)
// are written above it; plain, each book finished gets a line of its own.
class ProgressDisplay
{
public:
    using Sink = std::function<void(const QByteArray &bytes)>;

    // `columns` tells the terminal's width at the time of each redraw (live only).
    ProgressDisplay(Sink sink, bool live, std::function<int()> columns = {});

    // The run has `total` books, paths that name nothing included (each reported as finished).
    void begin(int total);
    void preparing();
    void bookStarted(const QString &inputPath);
    // `inputShown` as OutcomeLine takes it.
    void bookFinished(const ConversionOutcome &outcome, bool inputShown = false);
    // A line that stays, such as an error.
    void message(const QString &line);
    // Takes the live line away until the next change, so that something else written to the same
    // terminal (the JSON lines) starts on a clean line.
    void clearLine();
    // Clears the live line and writes the last line.
    void end(const QString &summary);

private:
    void redraw();
    void write(const QString &text);

    Sink m_sink;
    bool m_live = false;
    std::function<int()> m_columns;
    int m_total = 0;
    int m_done = 0;
    bool m_preparing = false;
    QStringList m_converting;
    QString m_shown;
};
