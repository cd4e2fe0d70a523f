/*
 * Tests the texts the window shows about a run: the final message built from a run summary's
 * failures, the caption for the file in progress, and the caption for several conversions at once.
 * Each _data function lays out table rows, and the slot of the same name fetches one row, builds
 * its input and compares the result. Nothing here opens a window.
 */
#include "app/ConversionReport.h"
#include "convert/run/BatchRun.h"

#include <QtTest>

// The texts the window shows about a run.
class TestConversionReport : public QObject
{
    Q_OBJECT
private slots:
    void finalMessageText_data();
    void finalMessageText();
    void processingCaption();
    void parallelCaption_data();
    void parallelCaption();
};

void TestConversionReport::finalMessageText_data()
{
    // Each input path is paired by index with a reason, so the two lists must be the same length;
    // an empty reason marks that input as converted.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("reasons"); // empty: converted
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every input converted")
        << QStringList{"/b/a.azw3"} << QStringList{""} << false << "Done.";
    QTest::newRow("one failure with its error line")
        << QStringList{"/b/ok.azw", "/b/bad.azw3"}
        << QStringList{"", "MobiError: Unknown book type"} << false
        << "Done.\r\n\r\nThese files:\r\n\r\n/b/bad.azw3 Error: MobiError: Unknown book type"
           "\r\n\r\nwere not converted.";
    QTest::newRow("failures in list order")
        << QStringList{"/b/one.azw", "/b/two.azw3"} << QStringList{"x", "y"} << false
        << "Done.\r\n\r\nThese files:\r\n\r\n/b/one.azw Error: x\r\n/b/two.azw3 Error: y"
           "\r\n\r\nwere not converted.";
    // A newline or tab in a path or in a reason is written as the two characters backslash-n or
    // backslash-t, so each failed book takes exactly one line between the CRLF separators.
    QTest::newRow("a line break or tab in a path keeps the book on one line")
        << QStringList{"/b/new\nline.azw3", "/b/x.azw3"}
        << QStringList{"the file is empty",
                       "the folder for its PDF cannot be written to: /o/a\tb: Permission denied"}
        << false
        << "Done.\r\n\r\nThese files:\r\n\r\n/b/new\\nline.azw3 Error: the file is empty\r\n"
           "/b/x.azw3 Error: the folder for its PDF cannot be written to: /o/a\\tb: Permission "
           "denied\r\n\r\nwere not converted.";
    // A stopped run opens with "Stopped." instead of "Done.", and converted inputs are still left
    // out of the list.
    QTest::newRow("stopped")
        << QStringList{"/b/a.azw3", "/b/b.azw3"}
        << QStringList{"", "the run was stopped before it started"} << true
        << "Stopped.\r\n\r\nThese files:\r\n\r\n/b/b.azw3 Error: the run was stopped before it "
           "started\r\n\r\nwere not converted.";
}

void TestConversionReport::finalMessageText()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, reasons);
    QFETCH(bool, stopped);
    QFETCH(QString, expected);
    // Builds the summary the way a run would: outcomes numbered from 1 in list order, and
    // converted set only where the reason is empty.
    RunSummary summary;
    summary.stopped = stopped;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        ConversionOutcome outcome;
        outcome.position = static_cast<int>(i) + 1;
        outcome.inputPath = inputs[i];
        outcome.converted = reasons[i].isEmpty();
        outcome.reason = reasons[i];
        summary.outcomes.append(outcome);
    }
    // NotConvertedList picks the failures from the summary, and FinalMessageText wraps them
    // between the opening word and "were not converted."
    QCOMPARE(FinalMessageText(NotConvertedList(summary), summary.stopped), expected);
}

void TestConversionReport::processingCaption()
{
    QCOMPARE(ProcessingCaption(QStringLiteral("/home/u/Books/My Book.azw3")),
             QStringLiteral("Processing: My Book.azw3"));
    // Only the part after the last slash is shown, with its newline escaped; the newline in the
    // folder part never reaches the caption.
    QCOMPARE(ProcessingCaption(QStringLiteral("/home/u/new\nline/My\nBook.azw3")),
             QStringLiteral("Processing: My\\nBook.azw3"));
}

void TestConversionReport::parallelCaption_data()
{
    QTest::addColumn<QStringList>("converting");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<int>("room"); // characters that fit
    QTest::addColumn<QString>("expected");
    const QStringList three{"alpha.azw3", "beta.azw", "gamma.azw3"};
    QTest::newRow("all names fit")
        << three << "" << 100 << "3 of 12 done: alpha.azw3, beta.azw, gamma.azw3";
    QTest::newRow("with the time left")
        << three << "about 3 minutes left" << 100
        << "3 of 12 done: alpha.azw3, beta.azw, gamma.azw3, about 3 minutes left";
    // The full names line is 14 + 10 + 10 + 12 = 46 characters, exactly the room, so the names are
    // kept and the time left is dropped.
    QTest::newRow("names before the time left") << three << "about 3 minutes left" << 46
                                                << "3 of 12 done: alpha.azw3, beta.azw, gamma.azw3";
    // All names need 46 characters but only 40 fit; two names with "and 1 more" need 45, so one
    // name with "and 2 more" (35) is used.
    QTest::newRow("the rest counted") << three << "" << 40 << "3 of 12 done: alpha.azw3 and 2 more";
    // With 30 characters the first name shrinks to "al…w3", keeping both ends: 14 + 5 + 11 = 30.
    QTest::newRow("one name cut in the middle")
        << three << "" << 30 << "3 of 12 done: al…w3 and 2 more";
    QTest::newRow("nothing converting") << QStringList() << "" << 100 << "3 of 12 done";
    // Even the count (12 characters) is longer than 5, yet it is what comes back: the count is
    // never left out.
    QTest::newRow("no room at all") << three << "" << 5 << "3 of 12 done";
}

void TestConversionReport::parallelCaption()
{
    QFETCH(QStringList, converting);
    QFETCH(QString, extra);
    QFETCH(int, room);
    QFETCH(QString, expected);
    // Fit is judged only by the predicate passed in; here a text fits when it has at most room
    // characters.
    const QString caption = ParallelCaption(
        3, 12, converting, extra, [room](const QString &text) { return text.size() <= room; });
    QCOMPARE(caption, expected);
}

QTEST_GUILESS_MAIN(TestConversionReport)
#include "test_conversion_report.moc"
