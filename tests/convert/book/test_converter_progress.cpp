#include "convert/book/ConverterProgress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Real logs of the converter, its standard output and standard error together, as the run
// writes them: a small book converted to PDF, and the start of a conversion that failed.
static const char AesopLog[] = R"LOG(1% Converting input to HTML...
QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'
qt.webenginecontext: 

GL Type: disabled
Surface Type: DefaultRenderableType
Surface Profile: NoProfile
Surface Version: 2.0
QSG RHI Backend: OpenGL
Using Supported QSG Backend: yes
Using Software Dynamic GL: no
Using Multithreaded OpenGL: no

Init Parameters:
  *  application-name ebook-convert 
  *  browser-subprocess-path /usr/lib/qt6/libexec/QtWebEngineProcess 
  *  disable-features ConsolidatedMovementXY,InstalledApp,BackgroundFetch,WebOTP,WebPayments,WebUSB,PictureInPicture 
  *  disable-gpu  
  *  disable-setuid-sandbox  
  *  disable-speech-api  
  *  enable-features NetworkServiceInProcess,TracingServiceInProcess 
  *  enable-threaded-compositing  
  *  in-process-gpu  
  *  no-sandbox  
  *  use-gl disabled 

InputFormatPlugin: MOBI Input running
on /tmp/prog/aesop.azw3
Found KF8 MOBI of type 'standalone'
KF8 has no metadata Table of Contents
Parsing all content...
34% Running transforms on e-book...
Merging user specified metadata...
Detecting structure...
Flattening CSS and remapping font sizes...
Source base font size is 12.00000pt
Removing fake margins...
Cleaning up manifest...
Trimming unused files from manifest...
Trimming 'images/00002.unknown' from manifest
Trimming 'images/00005.unknown' from manifest
Trimming 'images/00003.unknown' from manifest
Trimming 'images/00004.unknown' from manifest
Trimming 'images/00001.unknown' from manifest
Creating PDF Output...
67% Running PDF Output plugin
68% Parsed all content for markup transformation
70% Completed markup transformation
No suitable graphics backend found

90% Rendered all HTML as PDF
91% Added links to PDF content
Removed 1 unused fonts
Merged 18 instances of AAAAAA+LiberationSerif-Bold reducing size from 77.3 KB to 13.2 KB
Merged 2 instances of BAAAAA+LiberationSerif-Italic reducing size from 12 KB to 10.9 KB
Merged 16 instances of BAAAAA+LiberationSerif reducing size from 116 KB to 18.3 KB
Merged 8 instances of CAAAAA+LiberationSerif-Italic reducing size from 34.4 KB to 10 KB
100% Updated metadata in PDF
PDF output written to /tmp/prog/aesop.pdf
Output saved to   /tmp/prog/aesop.pdf
)LOG";

static const char TracebackLog[] = R"LOG(1% Converting input to HTML...
InputFormatPlugin: MOBI Input running
on /tmp/prog/broken.azw3
Found KF8 MOBI of type 'standalone'
The trailing data entries in this MOBI file are corrupted, you might see corrupted text in the output
Traceback (most recent call last):
  File "/usr/bin/ebook-convert", line 21, in <module>
    sys.exit(main())
             ^^^^^^
  File "/usr/lib/calibre/calibre/ebooks/conversion/cli.py", line 419, in main
    plumber.run()
  File "/usr/lib/calibre/calibre/ebooks/conversion/plumber.py", line 1108, in run
    self.oeb = self.input_plugin(stream, self.opts,
               ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
  File "/usr/lib/calibre/calibre/customize/conversion.py", line 242, in __call__
    ret = self.convert(stream, options, file_ext,
          ^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^
  File "/usr/lib/calibre/calibre/ebooks/conversion/plugins/mobi_input.py", line 44, in convert
    opf = os.path.abspath(mr())
                          ^^^^
  File "/usr/lib/calibre/calibre/ebooks/mobi/reader/mobi8.py", line 108, in __call__
    self.read_indices()
  File "/usr/lib/calibre/calibre/ebooks/mobi/reader/mobi8.py", line 122, in read_indices
    raise ValueError('KF8 does not have a valid FDST record')
ValueError: KF8 does not have a valid FDST record
)LOG";

namespace
{

// The percentages a reader reports while `log` arrives in chunks of `chunkSize` bytes: each new
// value once, in the order the reader took them.
QList<int> percentagesSeen(const QByteArray &log, qsizetype chunkSize)
{
    ConverterProgressReader reader;
    QList<int> seen;
    for (qsizetype at = 0; at < log.size(); at += chunkSize) {
        reader.feed(log.mid(at, chunkSize));
        if (reader.percent() && (seen.isEmpty() || seen.last() != *reader.percent()))
            seen.append(*reader.percent());
    }
    return seen;
}

void appendToFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestConverterProgress : public QObject
{
    Q_OBJECT
private slots:
    void parsesOnlyPercentLines_data();
    void parsesOnlyPercentLines();
    void readsARealLog();
    void chunksMayEndAnywhere_data();
    void chunksMayEndAnywhere();
    void failedConversionKeepsItsLastStage();
    void keepsTheHighestPercentage();
    void lastLineWithoutLineEndCountsOnlyWhenFinished();
    void skipsALeadingUtf8Mark();
    void veryLongLinesAreCutNotKept();
    void followsAGrowingFile();
    void fileThatShrankOrVanishedStartsOver();
};

void TestConverterProgress::parsesOnlyPercentLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("percent"); // -1: not a percentage line
    QTest::addColumn<QString>("stage");
    const auto row = [](const char *name, const char *line, int percent, const char *stage) {
        QTest::newRow(name) << QString::fromUtf8(line) << percent << QString::fromUtf8(stage);
    };
    row("first stage", "1% Converting input to HTML...", 1, "Converting input to HTML...");
    row("rendering done", "90% Rendered all HTML as PDF", 90, "Rendered all HTML as PDF");
    row("hundred", "100% Updated metadata in PDF", 100, "Updated metadata in PDF");
    row("zero", "0% Starting", 0, "Starting");
    row("number alone", "100%", 100, "");
    row("tab after the sign", "12%\tTabbed", 12, "Tabbed");
    row("trailing spaces trimmed", "34% Running transforms   ", 34, "Running transforms");
    row("above a hundred", "101% Too far", -1, "");
    row("four digits", "1000% Too far", -1, "");
    row("leading zeros stay below four digits", "007% Agent", 7, "Agent");
    row("indented", "  34% Running transforms on e-book...", -1, "");
    row("percent inside text", "Merged 2 instances reducing size by 5%", -1, "");
    row("space before the sign", "34 % Running", -1, "");
    row("sign glued to a word", "5%-ish of the pages", -1, "");
    row("number then other text", "1213/021915.169593:ERROR:zygote_host_impl_linux.cc(90)", -1, "");
    row("traceback line", "    raise ValueError('50% done')", -1, "");
    row("sign alone", "%", -1, "");
    row("empty", "", -1, "");
    row("arabic-indic digits are no number", "\xd9\xa3\xd9\xa4% Running", -1, "");
}

void TestConverterProgress::parsesOnlyPercentLines()
{
    QFETCH(QString, line);
    QFETCH(int, percent);
    QFETCH(QString, stage);
    const std::optional<ConverterPercentLine> parsed = ParseConverterPercentLine(line);
    QCOMPARE(parsed.has_value(), percent >= 0);
    if (parsed) {
        QCOMPARE(parsed->percent, percent);
        QCOMPARE(parsed->stage, stage);
    }
}

void TestConverterProgress::readsARealLog()
{
    ConverterProgressReader reader;
    QVERIFY(!reader.percent());
    QVERIFY(reader.feed(QByteArray(AesopLog)));
    QCOMPARE(reader.percent(), 100);
    QCOMPARE(reader.stage(), QStringLiteral("Updated metadata in PDF"));
    // Fed line by line it steps through every stage the converter printed, and lines without a
    // percentage report no change.
    ConverterProgressReader stepping;
    QStringList changes;
    for (const QByteArray &line : QByteArray(AesopLog).split('\n')) {
        if (stepping.feed(line + '\n'))
            changes.append(QStringLiteral("%1 %2").arg(*stepping.percent()).arg(stepping.stage()));
    }
    const QStringList expected = {
        QStringLiteral("1 Converting input to HTML..."),
        QStringLiteral("34 Running transforms on e-book..."),
        QStringLiteral("67 Running PDF Output plugin"),
        QStringLiteral("68 Parsed all content for markup transformation"),
        QStringLiteral("70 Completed markup transformation"),
        QStringLiteral("90 Rendered all HTML as PDF"),
        QStringLiteral("91 Added links to PDF content"),
        QStringLiteral("100 Updated metadata in PDF"),
    };
    QCOMPARE(changes, expected);
}

void TestConverterProgress::chunksMayEndAnywhere_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<int>("chunkSize");
    QByteArray crlf(AesopLog);
    crlf.replace("\n", "\r\n");
    for (int size : {1, 2, 3, 5, 7, 13, 64, 4096}) {
        QTest::addRow("lf, chunks of %d", size) << QByteArray(AesopLog) << size;
        QTest::addRow("cr lf, chunks of %d", size) << crlf << size;
    }
}

void TestConverterProgress::chunksMayEndAnywhere()
{
    QFETCH(QByteArray, log);
    QFETCH(int, chunkSize);
    // Chunks of one byte end between "3" and "4%", between CR and LF, and inside every stage
    // text: none of these may show a partial number or a partial stage.
    const QList<int> everyStage = {1, 34, 67, 68, 70, 90, 91, 100};
    const QList<int> seen = percentagesSeen(log, chunkSize);
    // Chunks shorter than the shortest percentage line show every stage; longer ones may take
    // several at once.
    if (chunkSize <= 13) {
        QCOMPARE(seen, everyStage);
    } else {
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), 100);
        for (int percent : seen)
            QVERIFY(everyStage.contains(percent));
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    }

    ConverterProgressReader reader;
    for (qsizetype at = 0; at < log.size(); at += chunkSize)
        reader.feed(log.mid(at, chunkSize));
    QCOMPARE(reader.stage(), QStringLiteral("Updated metadata in PDF"));
}

void TestConverterProgress::failedConversionKeepsItsLastStage()
{
    ConverterProgressReader reader;
    reader.feed(QByteArray(TracebackLog));
    reader.finish();
    QCOMPARE(reader.percent(), 1);
    QCOMPARE(reader.stage(), QStringLiteral("Converting input to HTML..."));
}

void TestConverterProgress::keepsTheHighestPercentage()
{
    ConverterProgressReader reader;
    reader.feed("70% Completed markup transformation\n90% Rendered all HTML as PDF\n");
    // A smaller number later is noise from some other output and changes nothing, not even the
    // stage: the number and its text stay a pair.
    QVERIFY(!reader.feed("5% of something else\n"));
    QCOMPARE(reader.percent(), 90);
    QCOMPARE(reader.stage(), QStringLiteral("Rendered all HTML as PDF"));
    // The same number with new text takes the text.
    QVERIFY(reader.feed("90% Rendered again\n"));
    QCOMPARE(reader.percent(), 90);
    QCOMPARE(reader.stage(), QStringLiteral("Rendered again"));
    // The same line once more changes nothing.
    QVERIFY(!reader.feed("90% Rendered again\n"));
    QVERIFY(reader.feed("100% Updated metadata in PDF\n"));
    QCOMPARE(reader.percent(), 100);
}

void TestConverterProgress::lastLineWithoutLineEndCountsOnlyWhenFinished()
{
    ConverterProgressReader reader;
    reader.feed("90% Rendered all HTML as PDF\n100% Updated meta");
    // The line may still be growing: "100% Updated meta" is not its whole text yet.
    QCOMPARE(reader.percent(), 90);
    reader.feed("data in PDF");
    QCOMPARE(reader.percent(), 90);
    QVERIFY(reader.finish());
    QCOMPARE(reader.percent(), 100);
    QCOMPARE(reader.stage(), QStringLiteral("Updated metadata in PDF"));
    // A lone CR ends a line as well.
    ConverterProgressReader carriageReturns;
    carriageReturns.feed("1% Converting input to HTML...\r34% Running transforms on e-book...\r");
    QCOMPARE(carriageReturns.percent(), 34);
}

void TestConverterProgress::skipsALeadingUtf8Mark()
{
    ConverterProgressReader reader;
    reader.feed("\xEF");
    reader.feed("\xBB");
    reader.feed("\xBF"
                "34% Running transforms on e-book...\n");
    QCOMPARE(reader.percent(), 34);
    // Bytes that only began like a mark are kept as the line's start.
    ConverterProgressReader notAMark;
    notAMark.feed("\xEF");
    notAMark.feed("x\n12% Next\n");
    QCOMPARE(notAMark.percent(), 12);
    // A mark in the middle of the log is text, and its line no percentage line.
    ConverterProgressReader middle;
    middle.feed("1% First\n\xEF\xBB\xBF"
                "50% Second\n");
    QCOMPARE(middle.percent(), 1);
}

void TestConverterProgress::veryLongLinesAreCutNotKept()
{
    ConverterProgressReader reader;
    const QByteArray junk(300000, 'x');
    // A long line is read in pieces; only its start could matter, and a long percentage line
    // still counts by its start.
    reader.feed("12% Start\n");
    reader.feed(junk);
    reader.feed(junk + "\n40% " + junk);
    reader.feed(junk + "\n");
    QCOMPARE(reader.percent(), 40);
    QVERIFY(reader.stage().size() < 2000);
    QVERIFY(reader.stage().startsWith(QLatin1String("xxx")));
    reader.feed(junk + "\n55% After the long lines\n");
    QCOMPARE(reader.percent(), 55);
    QCOMPARE(reader.stage(), QStringLiteral("After the long lines"));
}

void TestConverterProgress::followsAGrowingFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("convert.log"));
    ConverterProgressReader reader;
    // Before the converter has made its log there is nothing to read.
    QVERIFY(!reader.readAppended(path));
    QVERIFY(!reader.percent());

    // The log as the converter writes it: percentage lines that arrive in pieces, between lines
    // that have none.
    const QByteArray log(AesopLog);
    const qsizetype transforms = log.indexOf("34% Running");
    const qsizetype rendered = log.indexOf("90% Rendered");
    appendToFile(path, log.left(transforms + 2)); // ends in "34"
    QVERIFY(reader.readAppended(path));
    QCOMPARE(reader.percent(), 1);
    appendToFile(path, log.mid(transforms + 2, rendered - transforms - 2));
    QVERIFY(reader.readAppended(path));
    QCOMPARE(reader.percent(), 70);
    QCOMPARE(reader.stage(), QStringLiteral("Completed markup transformation"));
    // Nothing new: nothing changes, and the offset stays.
    const qint64 offset = reader.offset();
    QVERIFY(!reader.readAppended(path));
    QCOMPARE(reader.offset(), offset);
    appendToFile(path, log.mid(rendered));
    QVERIFY(reader.readAppended(path));
    QCOMPARE(reader.percent(), 100);
    QCOMPARE(reader.offset(), log.size());
}

void TestConverterProgress::fileThatShrankOrVanishedStartsOver()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("convert.log"));
    ConverterProgressReader reader;
    writeFile(path, "1% Converting input to HTML...\n34% Running transforms on e-book...\n");
    reader.readAppended(path);
    QCOMPARE(reader.percent(), 34);

    // The next book's log under the same name, shorter than what was read: its own 1 % counts,
    // though it is smaller than the 34 % of the book before.
    writeFile(path, "1% Converting input to HTML...\n");
    QVERIFY(reader.readAppended(path));
    QCOMPARE(reader.percent(), 1);
    QCOMPARE(reader.offset(), qint64(31));

    QVERIFY(QFile::remove(path));
    QVERIFY(reader.readAppended(path));
    QVERIFY(!reader.percent());
    QVERIFY(reader.stage().isEmpty());
    QCOMPARE(reader.offset(), qint64(0));

    // And a new log is read from its start.
    writeFile(path, "1% Converting input to HTML...\n67% Running PDF Output plugin\n");
    QVERIFY(reader.readAppended(path));
    QCOMPARE(reader.percent(), 67);
}

QTEST_GUILESS_MAIN(TestConverterProgress)
#include "test_converter_progress.moc"
