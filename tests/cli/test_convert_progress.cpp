/*
 * Tests the text that the convert command writes as it runs: the JSON line for each book, the
 * escaping of names, the plain outcome lines, the live progress line and its fitting to a terminal
 * width, the closing lines, and the byte stream of a ProgressDisplay in plain and live mode. Most
 * tests are data-driven, with each `_data` function filling a table that its test reads back with
 * QFETCH and QTEST. The local helpers build ConversionOutcome values, and Recorder collects
 * everything a display sends through its Sink. The live-display test checks the exact bytes, where
 * `\r` returns to the line start and `\x1b[K` clears to its end.
 */
#include "base/FilePaths.h"
#include "cli/ConvertProgress.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <clocale>
#include <csignal>

// Registering ConversionOutcome as a metatype is what lets it be a column type in the QTest data
// tables below.
Q_DECLARE_METATYPE(ConversionOutcome)

// What "quiremill convert" writes while it runs: the JSON lines, the live line of a terminal and
// the plain lines of a log.
class TestConvertProgress : public QObject
{
    Q_OBJECT
private slots:
    void jsonLine_data();
    void jsonLine();
    void printableInLine_data();
    void printableInLine();
    void outcomeLine_data();
    void outcomeLine();
    void progressLine_data();
    void progressLine();
    void progressLineNeverFillsTheLastColumn();
    void columnsOfWideCharactersWithoutTheirLocale_data();
    void columnsOfWideCharactersWithoutTheirLocale();
    void lastLines_data();
    void lastLines();
    void plainDisplayWritesOneLinePerBook();
    void liveDisplayRewritesOneLine();
};

namespace
{

// Leaves `skipped` at its default, and `seconds` defaults to 1, which is why rows built by
// `failed` expect 1.0 seconds in the JSON.
ConversionOutcome outcome(const QString &input, const QString &output, bool converted,
                          const QString &reason = QString(), double seconds = 1)
{
    ConversionOutcome result;
    result.inputPath = input;
    result.outputPath = output;
    result.converted = converted;
    result.reason = reason;
    result.seconds = seconds;
    return result;
}

// A book not converted for a reason of a kind.
ConversionOutcome failed(const QString &input, const Reason &reason, bool converted = false)
{
    // The output path is empty, and `converted` can be set so a test can check that a converted
    // book drops a reason of a kind.
    ConversionOutcome result = outcome(input, QString(), converted);
    result.setReason(reason);
    return result;
}

// A book left as it was because its PDF was up to date.
ConversionOutcome upToDate(const QString &input, const QString &output)
{
    // Marked converted as well as skipped, with 0 seconds, so its JSON line shows both flags true.
    ConversionOutcome result = outcome(input, output, true, QString(), 0);
    result.skipped = true;
    return result;
}

// What a display wrote, as one text.
struct Recorder {
    // Every byte written so far, appended in order across calls.
    QByteArray written;
    ProgressDisplay::Sink sink()
    {
        // The lambda holds `this`, so the Recorder must outlive the display. Both tests declare it
        // first, so it is destroyed after the display.
        return [this](const QByteArray &bytes) { written += bytes; };
    }
};

} // namespace

void TestConvertProgress::jsonLine_data()
{
    QTest::addColumn<ConversionOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("kind"); // empty for null
    QTest::newRow("converted") << outcome("/b/a.azw3", "/o/a.pdf", true, QString(), 2.5) << ""
                               << 2.5 << "";
    QTest::newRow("not converted, with the converter's line")
        << outcome("/b/x.azw", "/o/x.pdf", false, "ValueError: not a book", 0.25)
        << "ValueError: not a book" << 0.25 << "";
    // The reason "left over" is given, but the expected reason is empty.
    QTest::newRow("a converted book never carries a reason")
        << outcome("/b/a.azw3", "/o/a.pdf", true, "left over", 1) << "" << 1.0 << "";
    // 0.0004 seconds rounds to 0.0 at millisecond precision. The name mixes JSON escapes, a tab
    // and non-Latin letters.
    QTest::newRow("quotes, backslashes, control characters and other scripts")
        << outcome("/b/\"q\"\\ \t\u00e9\u4e66.azw3", "", false, "line one\nline \"two\"", 0.0004)
        << "line one\nline \"two\"" << 0.0 << "";
    // 12.34567 seconds becomes 12.346: rounded, not cut.
    QTest::newRow("seconds rounded to milliseconds")
        << outcome("/b/a", "/o/a.pdf", true, QString(), 12.34567) << "" << 12.346 << "";
    QTest::newRow("up to date") << upToDate("/b/a.azw3", "/o/a.pdf") << "" << 0.0 << "";
    // The reason stays the converter's line or ours; the kind comes beside it.
    QTest::newRow("protected") << failed("/b/p.azw", Reason("calibre.ebooks.DRMError: X",
                                                            "calibre.ebooks.DRMError: X",
                                                            FailureKind::Protected))
                               << "calibre.ebooks.DRMError: X" << 1.0 << "protected";
    QTest::newRow("empty, a reason of ours")
        << failed("/b/e.azw", EmptyFileReason()) << "the file is empty" << 1.0 << "empty";
    QTest::newRow("a converted book never carries a kind")
        << failed("/b/a.azw3", StoppedDuringReason(), true) << "" << 1.0 << "";
}

void TestConvertProgress::jsonLine()
{
    QFETCH(ConversionOutcome, outcome);
    const QByteArray line = JsonLine(outcome);
    // One line, so that lines of many runs can be joined with cat and read line by line.
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    // QJsonObject sorts its keys, so the written order is checked only here, with `input` required
    // first.
    QVERIFY(line.startsWith("{\"input\": "));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonObject object = document.object();
    // Checks that all seven keys are always present, including `kind` and `reason` when they have
    // no value.
    QCOMPARE(object.keys(), QStringList({"converted", "input", "kind", "output", "reason",
                                         "seconds", "skipped"})); // sorted
    QCOMPARE(object.value("input").toString(), outcome.inputPath);
    QCOMPARE(object.value("output").toString(), outcome.outputPath);
    QVERIFY(object.value("converted").isBool());
    QCOMPARE(object.value("converted").toBool(), outcome.converted);
    QVERIFY(object.value("skipped").isBool());
    QCOMPARE(object.value("skipped").toBool(), outcome.skipped);
    QTEST(object.value("reason").toString(), "reason");
    QTEST(object.value("seconds").toDouble(), "seconds");
    QFETCH(QString, kind);
    // An empty `kind` column means JSON null, so null and emptiness must agree.
    QCOMPARE(object.value("kind").isNull(), kind.isEmpty());
    QCOMPARE(object.value("kind").toString(), kind);
}

void TestConvertProgress::printableInLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("doubleBackslashes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "/b/Ein Buch é.azw3" << true << "/b/Ein Buch é.azw3";
    QTest::newRow("newline, tab, return")
        << "/b/two\nlines\tand\r.azw3" << true << "/b/two\\nlines\\tand\\r.azw3";
    // Control characters other than newline, tab and return are shown as their UTF-8 bytes, so
    // U+0085 becomes `\xC2\x85`.
    QTest::newRow("other control characters as their bytes")
        << QString("/b/bell\x07 esc\x1b del\x7f next") + QChar(0x85) + ".azw3" << true
        << "/b/bell\\x07 esc\\x1B del\\x7F next\\xC2\\x85.azw3";
    // U+2028 and U+2029 could break a line in some readers, so they are escaped as their three
    // UTF-8 bytes.
    QTest::newRow("line and paragraph separators")
        << QString("/b/a") + QChar(0x2028) + "b" + QChar(0x2029) + ".azw3" << true
        << "/b/a\\xE2\\x80\\xA8b\\xE2\\x80\\xA9.azw3";
    // In the raw strings each backslash is one of the text.
    QTest::newRow("a backslash that would read as an escape is doubled")
        << R"(/b/\n \t \r \x41 \\ \\)" << true << R"(/b/\\n \\t \\r \\x41 \\\ \\\)";
    // The text is backslash then newline. The backslash is doubled so that the following `\n`
    // reads as the escaped newline.
    QTest::newRow("a backslash before an escaped character is doubled")
        << "/b/a\\\nb" << true << R"(/b/a\\\nb)";
    QTest::newRow("any other backslash stays")
        << R"(/b/C:\Books\ end\)" << true << R"(/b/C:\Books\ end\)";
    // With `doubleBackslashes` false, an already escaped `\xE9` is left alone and only the newline
    // is escaped.
    QTest::newRow("a name shown with its bytes escaped keeps them")
        << "/b/caf\\xE9\n.azw3" << false << R"(/b/caf\xE9\n.azw3)";
}

void TestConvertProgress::printableInLine()
{
    QFETCH(QString, text);
    QFETCH(bool, doubleBackslashes);
    QTEST(PrintableInLine(text, doubleBackslashes), "shown");
}

void TestConvertProgress::outcomeLine_data()
{
    QTest::addColumn<ConversionOutcome>("outcome");
    QTest::addColumn<QString>("line");
    QTest::newRow("converted") << outcome("/b/a.azw3", "/o/a.pdf", true)
                               << "converted: /b/a.azw3 -> /o/a.pdf";
    QTest::newRow("not converted") << outcome("/b/x.azw", "/o/x.pdf", false, "no such file")
                                   << "not converted: /b/x.azw: no such file";
    // Reasons of a kind show their sentence first and the underlying reason in parentheses.
    QTest::newRow("not converted, the sentence first")
        << failed("/b/x.azw", EmptyFileReason())
        << "not converted: /b/x.azw: The file is empty. Download or copy the book again. (the "
           "file is empty)";
    // With no reason, the line ends after the input path, with no trailing colon.
    QTest::newRow("not converted, no reason")
        << outcome("/b/x.azw", "", false) << "not converted: /b/x.azw";
    QTest::newRow("up to date") << upToDate("/b/a.azw3", "/o/a.pdf")
                                << "up to date: /b/a.azw3 -> /o/a.pdf";
    // A book always takes one line, whatever its name holds.
    QTest::newRow("converted, a newline in the name")
        << outcome("/b/two\nlines.azw3", "/o/two\nlines.pdf", true)
        << "converted: /b/two\\nlines.azw3 -> /o/two\\nlines.pdf";
    QTest::newRow("not converted, a tab in the name and its reason")
        << outcome("/b/a\tb.azw", "/o/a\tb.pdf", false,
                   "the folder for its PDF could not be made: /o/x\ty: Permission denied")
        << "not converted: /b/a\\tb.azw: the folder for its PDF could not be made: /o/x\\ty: "
           "Permission denied";
    // An escape character in a name is shown as `\x1B`, so names cannot send terminal control
    // sequences.
    QTest::newRow("up to date, an escape character in the name")
        << upToDate("/b/a\x1b[2J.azw3", "/o/a\x1b[2J.pdf")
        << "up to date: /b/a\\x1B[2J.azw3 -> /o/a\\x1B[2J.pdf";
}

void TestConvertProgress::outcomeLine()
{
    QFETCH(ConversionOutcome, outcome);
    QTEST(OutcomeLine(outcome), "line");
}

void TestConvertProgress::progressLine_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("converting");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("line");
    const QStringList two{"/books/a.azw3", "/books/deep/b.azw3"};
    QTest::newRow("names without their folders")
        << 3 << 12 << two << 80 << "3 of 12 done: a.azw3, b.azw3";
    QTest::newRow("nothing converting") << 12 << 12 << QStringList() << 80 << "12 of 12 done";
    const QStringList longer{"/books/first-book.azw3", "/books/second-book.azw3"};
    // "3 of 12 done: " is 14 columns, plus 15 + 2 + 16 for the names, making 47. That fits 48
    // because the line must stay below the width.
    QTest::newRow("just fits, one column spare")
        << 3 << 12 << longer << 48 << "3 of 12 done: first-book.azw3, second-book.azw3";
    // At 47 columns the full line would fill the last column, so the second name becomes a count:
    // 14 + 15 + 11 = 40.
    QTest::newRow("one column short: the rest counted")
        << 3 << 12 << longer << 47 << "3 of 12 done: first-book.azw3 and 1 more";
    // With 30 columns, the 30-character name is cut to 8 leading characters, an ellipsis and 7
    // trailing ones: 13 + 16 = 29.
    QTest::newRow("a long name cut in the middle")
        << 0 << 1 << QStringList{"/b/abcdefghijklmnopqrstuvwxyz.azw3"} << 30
        << QString("0 of 1 done: abcdefgh") + QChar(0x2026) + "yz.azw3";
    // "0 of 5 done" is 11 columns, which leaves no room under 12 for even a cut name.
    QTest::newRow("too narrow for any name") << 0 << 5 << two << 12 << "0 of 5 done";
}

void TestConvertProgress::progressLine()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(QStringList, converting);
    QFETCH(int, columns);
    QTEST(ProgressLine(done, total, converting, columns), "line");
}

void TestConvertProgress::progressLineNeverFillsTheLastColumn()
{
    const QStringList converting{"/b/first book with a long title.azw3", "/b/second.azw3",
                                 "/b/third one.azw"};
    // "7 of 120 done" is 13 columns, so 14 is the narrowest width where the count alone stays
    // below the width.
    for (int columns = 14; columns <= 120; ++columns) {
        const QString line = ProgressLine(7, 120, converting, columns);
        // The strict `<` is the rule under test, since writing into a terminal's last column can
        // wrap the cursor.
        QVERIFY2(TerminalColumns(line) < columns,
                 qPrintable(QString::number(columns) + ": " + line));
        QVERIFY(line.startsWith(QLatin1String("7 of 120 done")));
    }
}

void TestConvertProgress::columnsOfWideCharactersWithoutTheirLocale_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::newRow("ASCII") << "book.azw3" << 9;
    // 本 is two columns wide, plus five for ".azw3", giving 7.
    QTest::newRow("Japanese") << "本.azw3" << 7;
    // All four characters, the full-width colon among them, are two columns each.
    QTest::newRow("Chinese, full-width colon") << "已转换：" << 8;
    QTest::newRow("Hangul") << "책" << 2;
    // Five code points but four columns, because the vowel mark combines with the letter before
    // it.
    QTest::newRow("Arabic with a vowel mark") << "كِتاب" << 4;
    // The isolate marks take no column, leaving only "/a".
    QTest::newRow("isolated path") << QString(QChar(0x2066)) + "/a" + QChar(0x2069) << 2;
}

void TestConvertProgress::columnsOfWideCharactersWithoutTheirLocale()
{
    // As under a Japanese locale the system does not have: the C library knows no widths.
    const QByteArray before = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    QFETCH(QString, text);
    const int columns = TerminalColumns(text);
    // Restored before QTEST, because a failing QTEST returns at once and would leave the C locale
    // in place for later rows.
    std::setlocale(LC_CTYPE, before.constData());
    QTEST(columns, "columns");
}

void TestConvertProgress::lastLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // 130.5 seconds is shown as whole minutes, "2 minutes". Below, 59 stays in seconds and 61
    // becomes "1 minute".
    QTest::newRow("all converted")
        << SummaryLine(12, 0, 12, 130.5) << "12 of 12 books converted in 2 minutes";
    QTest::newRow("some not converted")
        << SummaryLine(10, 0, 12, 59) << "10 of 12 books converted, 2 not converted, in 59 seconds";
    // A count of one takes the singular: "book", "second".
    QTest::newRow("one book") << SummaryLine(0, 0, 1, 1)
                              << "0 of 1 book converted, 1 not converted, in 1 second";
    QTest::newRow("some up to date")
        << SummaryLine(2, 10, 12, 61) << "2 of 12 books converted, 10 up to date, in 1 minute";
    QTest::newRow("every book up to date")
        << SummaryLine(0, 1, 1, 0) << "0 of 1 book converted, 1 up to date, in 0 seconds";
    QTest::newRow("up to date and not converted")
        << SummaryLine(1, 10, 12, 5)
        << "1 of 12 books converted, 10 up to date, 1 not converted, in 5 seconds";
    // The stopped line names the signal and counts only books converted.
    QTest::newRow("SIGTERM") << StoppedLine(SIGTERM, 3, 12)
                             << "stopped by SIGTERM: 3 of 12 books converted";
    QTest::newRow("SIGINT") << StoppedLine(SIGINT, 0, 1)
                            << "stopped by SIGINT: 0 of 1 book converted";
    QTest::newRow("SIGHUP") << StoppedLine(SIGHUP, 2, 2)
                            << "stopped by SIGHUP: 2 of 2 books converted";
    // The statement number goes in parentheses after the message.
    QTest::newRow("engine step") << StepFailedLine(112, "Permission denied: /tmp/x")
                                 << "quiremill: Permission denied: /tmp/x (statement 112)";
}

void TestConvertProgress::lastLines()
{
    // The lines are built in `lastLines_data`, so this only compares them.
    QFETCH(QString, line);
    QTEST(line, "expected");
}

void TestConvertProgress::plainDisplayWritesOneLinePerBook()
{
    Recorder recorder;
    ProgressDisplay display(recorder.sink(), false);
    display.begin(3);
    display.preparing();
    display.bookStarted("/b/a.azw3");
    display.bookStarted("/b/c.azw3");
    // begin, preparing and bookStarted write nothing in plain mode, so a log holds only finished
    // books and final lines.
    QCOMPARE(recorder.written, QByteArray()); // a log gets only lines that stay
    display.bookFinished(outcome("/b/c.azw3", "/o/c.pdf", false, "broken"));
    display.bookFinished(outcome("/b/a.azw3", "/o/a.pdf", true));
    // A message goes out as its own line, unchanged.
    display.message("quiremill: Permission denied (statement 140)");
    display.end("1 of 3 books converted, 2 not converted, in 1 second");
    QCOMPARE(recorder.written,
             QByteArray("not converted: /b/c.azw3: broken\n"
                        "converted: /b/a.azw3 -> /o/a.pdf\n"
                        "quiremill: Permission denied (statement 140)\n"
                        "1 of 3 books converted, 2 not converted, in 1 second\n"));
}

void TestConvertProgress::liveDisplayRewritesOneLine()
{
    Recorder recorder;
    int columns = 80;
    // The width function reads `columns` by reference, so each redraw sees the value current at
    // that moment.
    ProgressDisplay display(recorder.sink(), true, [&columns] { return columns; });
    display.begin(3);
    display.preparing();
    display.bookStarted("/b/a.azw3");
    display.bookStarted("/b/c.azw3");
    // A converted book only advances the count and drops from the list. It gets no line of its own
    // in live mode.
    display.bookFinished(outcome("/b/a.azw3", "/o/a.pdf", true));
    display.bookFinished(outcome("/b/c.azw3", "/o/c.pdf", false, "broken"));
    // The first clearLine writes `\r\x1b[K`. The second writes nothing, as the expected bytes
    // show.
    display.clearLine(); // a JSON line goes to the same terminal
    display.clearLine(); // nothing more to take away
    // At 20 columns, "2 of 3 done: " takes 13 and the name is cut to "thi…w3", 6 more, for 19 in
    // all.
    columns = 20;        // the terminal was made narrower
    display.bookStarted("/b/third book.azw3");
    columns = 80;
    display.bookStarted("/b/x\ny.azw3");
    // end clears the live line before the summary, and the summary ends with a newline so the
    // shell prompt starts clean.
    display.end("1 of 3 books converted");
    QCOMPARE(recorder.written,
             QByteArray("\r0 of 3 done\x1b[K"
                        "\rpreparing the converter\x1b[K"
                        "\r0 of 3 done: a.azw3\x1b[K"
                        "\r0 of 3 done: a.azw3, c.azw3\x1b[K"
                        "\r1 of 3 done: c.azw3\x1b[K"
                        // A book not converted keeps a line of its own above the live line.
                        "\rnot converted: /b/c.azw3: broken\x1b[K\n"
                        "\r2 of 3 done\x1b[K"
                        "\r\x1b[K"
                        "\r2 of 3 done: thi\xe2\x80\xa6w3\x1b[K"
                        // A name's newline cannot break the live line in two.
                        "\r2 of 3 done: third book.azw3, x\\ny.azw3\x1b[K"
                        "\r\x1b[K1 of 3 books converted\n"));
}

QTEST_GUILESS_MAIN(TestConvertProgress)
#include "test_convert_progress.moc"
