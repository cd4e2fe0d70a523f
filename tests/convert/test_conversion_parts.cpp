/*
 * Tests the steps of converting one book. These include naming the hidden temporary PDF beside the
 * final one, giving clashing output names distinct numbered forms, telling a whole PDF from a
 * partial one, running a converter through ConversionJob, and wording failure reasons in German
 * and in English. writeConverter creates shell scripts that act as converters, copying a whole PDF
 * or failing as each row asks. runJob starts a ConversionJob and runs the event loop until its
 * finished signal arrives. The job tests then check that the final PDF is replaced only on
 * success, and that no temporary PDF or log is left behind.
 */
#include "base/Translations.h"
#include "convert/ConversionJob.h"
#include "convert/OutputLocation.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// One book's conversion, from the name its PDF is written under to the outcome, with stand-in
// converters that succeed or fail on cue.
class TestConversionParts : public QObject
{
    Q_OBJECT
private slots:
    void temporaryOutputPath_data();
    void temporaryOutputPath();
    void outputNames_data();
    void outputNames();
    void completePdf_data();
    void completePdf();
    void jobHandsTheConverterAbsolutePaths_data();
    void jobHandsTheConverterAbsolutePaths();
    void onlyACompletePdfFromANormalEndCounts_data();
    void onlyACompletePdfFromANormalEndCounts();
    void ourReasonsInTheLanguageAndInEnglishForScripts_data();
    void ourReasonsInTheLanguageAndInEnglishForScripts();
};

using ReasonMaker = Reason (*)();
// Registering the function-pointer type lets QTest use it as a column type in a data table.
Q_DECLARE_METATYPE(ReasonMaker)

namespace
{

// A minimal PDF: the "%PDF" header at the start and "%%EOF" on its last line. These are the marks
// the completePdf rows vary.
const QByteArray WholePdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A stand-in converter: a shell script that is given the input and the output as $1 and $2, with
// a whole PDF to copy at $WHOLE_PDF.
QString writeConverter(const QString &path, const QString &body)
{
    // The whole PDF is written beside the script as <path>.pdf. Its path is put into the script in
    // single quotes, as WHOLE_PDF.
    const QString whole = writeFile(path + QStringLiteral(".pdf"), WholePdf);
    writeFile(path, (QStringLiteral("#!/bin/sh\nWHOLE_PDF='%1'\n").arg(whole) + body).toUtf8());
    // setPermissions replaces all permission bits, so the script ends up readable and executable
    // by its owner only.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

std::optional<ConversionOutcome> runJob(const ConversionTask &task, QStringList *failedSteps)
{
    // The job reports each failed internal step to this callback as a number and a description.
    // Every test expects none, so the list must stay empty.
    ConversionJob job([failedSteps](int line, const QString &description) {
        failedSteps->append(QString::number(line) + QLatin1Char(' ') + description);
    });
    std::optional<ConversionOutcome> outcome;
    QObject::connect(&job, &ConversionJob::finished,
                     [&](const ConversionOutcome &ended) { outcome = ended; });
    job.start(task);
    const QDeadlineTimer deadline(20000);
    // qWait keeps the event loop running, which is needed for the job's process signals and its
    // finished signal to arrive. After 20 seconds the nullopt result makes the caller's
    // QVERIFY(outcome) fail.
    while (!outcome && !deadline.hasExpired())
        QTest::qWait(20);
    return outcome;
}

} // namespace

void TestConversionParts::temporaryOutputPath_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("nameMax");
    QTest::addColumn<QString>("expected");
    // The temporary name is "." + the stem + ".quiremill-" + the token + ".pdf", in the same
    // folder as the final PDF. It stays hidden and keeps the .pdf ending.
    QTest::newRow("hidden, same folder, still .pdf")
        << "/out/My.Title.pdf" << 255 << "/out/.My.Title.quiremill-abc123.pdf";
    QTest::newRow("leading dash") << "/out/-x.pdf" << 255 << "/out/.-x.quiremill-abc123.pdf";
    QTest::newRow("root folder") << "/a.pdf" << 255 << "/.a.quiremill-abc123.pdf";
    // 245 characters and ".pdf": the name fits, the longer temporary name is cut to 255 bytes.
    QTest::newRow("long name shortened") << "/out/" + repeated("n", 245) + ".pdf" << 255
                                         << "/out/." + repeated("n", 233) + ".quiremill-abc123.pdf";
    // Three bytes a character: whole characters only.
    QTest::newRow("long CJK name shortened")
        << "/out/" + repeated("書", 82) + ".pdf" << 255
        << "/out/." + repeated("書", 77) + ".quiremill-abc123.pdf";
    // With limits of 22 and 21 bytes, no byte is left for the stem. Both rows give the bare
    // 21-byte name ".quiremill-abc123.pdf".
    QTest::newRow("room for the dot alone")
        << "/out/abcdef.pdf" << 22 << "/out/.quiremill-abc123.pdf";
    QTest::newRow("no room for the book's name")
        << "/out/abcdef.pdf" << 21 << "/out/.quiremill-abc123.pdf";
}

void TestConversionParts::temporaryOutputPath()
{
    QFETCH(QString, output);
    QFETCH(int, nameMax);
    QFETCH(QString, expected);
    const QString temporary = TemporaryOutputPath(output, QStringLiteral("abc123"), nameMax);
    QCOMPARE(temporary, expected);
    // Whatever the input, the UTF-8 length of the final name component must not exceed nameMax.
    QVERIFY(FileNameOf(temporary, QLatin1Char('/')).toUtf8().size() <= nameMax);
}

void TestConversionParts::outputNames_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("nameMax");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("different names")
        << QStringList{"/o/a.pdf", "/o/b.pdf"} << 255 << QStringList{"/o/a.pdf", "/o/b.pdf"};
    // A repeated path gets " (2)", " (3)" and so on, inserted before ".pdf".
    QTest::newRow("the same name three times")
        << QStringList{"/o/book.pdf", "/o/book.pdf", "/o/book.pdf"} << 255
        << QStringList{"/o/book.pdf", "/o/book (2).pdf", "/o/book (3).pdf"};
    // A name already given, even a numbered one, is never given twice. The third request skips "
    // (2)" and gets " (3)".
    QTest::newRow("a numbered name already given")
        << QStringList{"/o/book (2).pdf", "/o/book.pdf", "/o/book.pdf"} << 255
        << QStringList{"/o/book (2).pdf", "/o/book.pdf", "/o/book (3).pdf"};
    // Paths are cleaned before they are compared, and the cleaned form is what is handed back.
    QTest::newRow("paths compared after cleaning")
        << QStringList{"/o/x/../book.pdf", "/o//book.pdf"} << 255
        << QStringList{"/o/book.pdf", "/o/book (2).pdf"};
    QTest::newRow("same name in other folders") << QStringList{"/o/book.pdf", "/p/book.pdf"} << 255
                                                << QStringList{"/o/book.pdf", "/p/book.pdf"};
    // 251 + 4 = 255 bytes fits. Adding " (2)" would make 259, so the stem is cut to 247: 247 + 4 +
    // 4 = 255.
    QTest::newRow("numbered name shortened to fit")
        << QStringList{"/o/" + repeated("n", 251) + ".pdf", "/o/" + repeated("n", 251) + ".pdf"}
        << 255
        << QStringList{"/o/" + repeated("n", 251) + ".pdf",
                       "/o/" + repeated("n", 247) + " (2).pdf"};
    // 252 + 4 = 256 bytes is over the limit before any numbering, so the empty string is given
    // instead of a path.
    QTest::newRow("a name that cannot fit")
        << QStringList{"/o/" + repeated("n", 252) + ".pdf"} << 255 << QStringList{""};
}

void TestConversionParts::outputNames()
{
    QFETCH(QStringList, asked);
    QFETCH(int, nameMax);
    QFETCH(QStringList, given);
    // One OutputNames serves the whole row, so each take sees the names handed out before it.
    OutputNames names;
    QStringList actual;
    for (const QString &path : asked)
        actual.append(names.take(path, nameMax));
    QCOMPARE(actual, given);
}

void TestConversionParts::completePdf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    QTest::newRow("whole") << WholePdf << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut short") << WholePdf.left(30) << false;
    QTest::newRow("not a PDF") << QByteArray("hello %%EOF") << false;
    // The end mark must lie near the end of the file: 2,000 trailing spaces make the file count as
    // incomplete, while a trailing line end is allowed.
    QTest::newRow("end mark far from the end") << WholePdf + QByteArray(2000, ' ') << false;
    QTest::newRow("end mark then a line end") << WholePdf + "\r\n" << true;
}

void TestConversionParts::completePdf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QTemporaryDir dir;
    QCOMPARE(IsCompletePdf(writeFile(dir.filePath(QStringLiteral("x.pdf")), bytes)), complete);
    // A file that does not exist is never complete.
    QVERIFY(!IsCompletePdf(dir.filePath(QStringLiteral("absent.pdf"))));
}

void TestConversionParts::jobHandsTheConverterAbsolutePaths_data()
{
    QTest::addColumn<QString>("converterBody"); // after it has recorded its arguments
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("errorDetail");
    QTest::addColumn<QByteArray>("pdfAfterwards");
    QTest::newRow("converted") << "cat \"$WHOLE_PDF\" > \"$2\"\n" << true << "" << WholePdf;
    // The converter's own message line reaches the error detail, after the " Error: " prefix. The
    // PDF written earlier keeps its contents.
    QTest::newRow("failed, the earlier PDF stays")
        << "echo 'ValueError: not a book'\nexit 1\n"
        << false << " Error: ValueError: not a book" << QByteArray("earlier");
}

// Input and output named relative to the current folder and starting with "-": the converter is
// handed absolute paths, so it can never read either as an option.
void TestConversionParts::jobHandsTheConverterAbsolutePaths()
{
    QFETCH(QString, converterBody);
    QFETCH(bool, converted);
    QFETCH(QString, errorDetail);
    QFETCH(QByteArray, pdfAfterwards);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The canonical path is used because the job hands over absolute paths, and the temporary
    // folder may be reached through a symbolic link. Without it, the recorded arguments would not
    // match the expected paths.
    const QString folder = QDir(dir.path()).canonicalPath();
    // Restores the previous current folder when the test ends, including when a QVERIFY returns
    // early, so later tests are not run inside a deleted folder.
    struct CurrentFolder {
        const QString previous = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(previous); }
    } restoreCurrentFolder;
    QVERIFY(QDir::setCurrent(folder));

    const QString recorded = folder + QStringLiteral("/arguments");
    // The script first writes each argument on its own line to `recorded`, then runs the row's
    // body.
    const QString converter = writeConverter(
        folder + QStringLiteral("/converter"),
        QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(recorded) + converterBody);
    writeFile(folder + QStringLiteral("/-book.azw3"));
    writeFile(folder + QStringLiteral("/-out/-book.pdf"), "earlier");

    const QString log = folder + QStringLiteral("/debug.txt");
    ConversionTask task;
    task.position = 7;
    // Both paths are relative and start with "-". The job must resolve them against the current
    // folder before calling the converter.
    task.inputPath = QStringLiteral("-book.azw3");
    task.outputPath = QStringLiteral("-out/-book.pdf");
    task.converterPath = converter;
    task.logPath = log;
    task.options = {QStringLiteral("--paper-size"), QStringLiteral("a4")};
    QStringList failedSteps;
    const std::optional<ConversionOutcome> outcome = runJob(task, &failedSteps);
    QVERIFY(outcome);

    const QStringList arguments = QString::fromUtf8(readFile(recorded)).split(QLatin1Char('\n'));
    QCOMPARE(arguments.size(), 5); // four lines and the empty rest after the last line end
    QCOMPARE(arguments[0], folder + QStringLiteral("/-book.azw3"));
    // The converter writes to the hidden temporary name in the output folder, never to the final
    // PDF itself.
    QVERIFY2(arguments[1].startsWith(folder + QStringLiteral("/-out/.-book.quiremill-")) &&
                 arguments[1].endsWith(QStringLiteral(".pdf")),
             qPrintable(arguments[1]));
    // The task's options follow the two paths in their given order.
    QCOMPARE(arguments.mid(2, 2), (QStringList{"--paper-size", "a4"}));

    QCOMPARE(outcome->position, 7);
    // The outcome reports the input path as the task gave it, not the absolute form.
    QCOMPARE(outcome->inputPath, QStringLiteral("-book.azw3"));
    QCOMPARE(outcome->converted, converted);
    QCOMPARE(outcome->errorDetail(), errorDetail);
    QCOMPARE(readFile(folder + QStringLiteral("/-out/-book.pdf")), pdfAfterwards);
    // Nothing is left behind: neither the converter's own name nor its log.
    QCOMPARE(QDir(folder + QStringLiteral("/-out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"-book.pdf"});
    // The log at task.logPath is removed once the job ends, in both rows.
    QVERIFY(!QFile::exists(log));
    QVERIFY(failedSteps.isEmpty());
}

void TestConversionParts::onlyACompletePdfFromANormalEndCounts_data()
{
    QTest::addColumn<QString>("converterBody");
    QTest::addColumn<QString>("reason");
    const QString half = QStringLiteral("head -c 20 \"$WHOLE_PDF\" > \"$2\"\n");
    const QString whole = QStringLiteral("cat \"$WHOLE_PDF\" > \"$2\"\n");
    // With a non-zero exit, the converter's own last message becomes the reason. It counts whether
    // printed to standard error, as here, or to standard output, as in the earlier failing row.
    // When it prints nothing, the exit status is named instead.
    QTest::newRow("half a PDF, exit 1, the converter's own line")
        << half + "echo 'OSError: [Errno 28] No space left on device' >&2\nexit 1\n"
        << "OSError: [Errno 28] No space left on device";
    QTest::newRow("half a PDF, exit 1, nothing said") << half + "exit 1\n"
                                                      << "the converter ended with exit status 1";
    // Even a whole PDF does not count when the exit status is not 0.
    QTest::newRow("a whole PDF but exit 1") << whole + "exit 1\n"
                                            << "the converter ended with exit status 1";
    // The script kills its own shell, so the converter does not end normally.
    QTest::newRow("half a PDF, then killed") << half + "kill -KILL $$\n"
                                             << "the converter ended abnormally";
    // With exit status 0, the PDF is still checked: an empty or half file is reported as
    // incomplete, and a missing one as absent.
    QTest::newRow("exit 0, empty file") << ": > \"$2\"\nexit 0\n"
                                        << "the converter wrote an incomplete PDF";
    QTest::newRow("exit 0, half a PDF") << half + "exit 0\n"
                                        << "the converter wrote an incomplete PDF";
    QTest::newRow("exit 0, nothing written") << "exit 0\n"
                                             << "the converter wrote no PDF";
}

// A book counts as converted only when the converter ended normally with status 0 and left a
// whole PDF; otherwise the earlier PDF of that name stays as it was and nothing else is left.
void TestConversionParts::onlyACompletePdfFromANormalEndCounts()
{
    QFETCH(QString, converterBody);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path();
    // The earlier output is compared byte for byte afterwards, so its contents must be distinct.
    const QString output = writeFile(folder + QStringLiteral("/out/big.pdf"), WholePdf + "earlier");
    ConversionTask task;
    task.position = 1;
    task.inputPath = writeFile(folder + QStringLiteral("/big.azw3"));
    task.outputPath = output;
    // The script and its whole PDF lie in the top folder, so only big.pdf should ever appear in
    // out/.
    task.converterPath = writeConverter(folder + QStringLiteral("/converter"), converterBody);
    task.logPath = folder + QStringLiteral("/debug.txt");
    QStringList failedSteps;
    const std::optional<ConversionOutcome> outcome = runJob(task, &failedSteps);
    QVERIFY(outcome);
    QVERIFY(!outcome->converted);
    QCOMPARE(outcome->reason, reason);
    QCOMPARE(outcome->errorDetail(), " Error: " + reason);
    QCOMPARE(readFile(output), WholePdf + "earlier");
    QCOMPARE(QDir(folder + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"big.pdf"});
    QVERIFY(failedSteps.isEmpty());
}

void TestConversionParts::ourReasonsInTheLanguageAndInEnglishForScripts_data()
{
    QTest::addColumn<ReasonMaker>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("stopped") << ReasonMaker(StoppedDuringReason)
                             << "the run was stopped during its conversion"
                             << "die Konvertierung wurde währenddessen abgebrochen";
    QTest::newRow("stalled, with a time in words")
        << ReasonMaker([] { return StalledReason(std::chrono::seconds(3900)); })
        << "the converter stopped responding (no progress for 1 hour 5 minutes)"
        << "der Konverter reagierte nicht mehr (kein Fortschritt seit 1 Stunde 5 Minuten)";
    // "%1 book.pdf" is 11 bytes, the name whose length is reported. The "%1" in the path must
    // appear as it stands, not be replaced as a place holder.
    QTest::newRow("numbers and a path, even one that looks like a place holder")
        << ReasonMaker([] { return NameTooLongReason(QStringLiteral("/out/%1 book.pdf"), 255); })
        << "the name of its PDF is too long for its folder (11 bytes, at most 255): /out/%1 "
           "book.pdf"
        << "der Name seiner PDF-Datei ist zu lang für den Ordner (11 Bytes, höchstens 255): "
           "/out/%1 book.pdf";
    QTest::newRow("no such file") << ReasonMaker(NoSuchFileReason) << "no such file"
                                  << "Datei nicht gefunden";
}

void TestConversionParts::ourReasonsInTheLanguageAndInEnglishForScripts()
{
    QFETCH(ReasonMaker, reason);
    // InstallTranslations returns the language it loaded, here "de". The reason is built while
    // German is installed.
    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    ConversionOutcome outcome;
    outcome.setReason(reason());
    // The C locale is installed again before the checks. This keeps later tests in English and
    // shows that the stored reason keeps the German text it was made with.
    InstallTranslations(QLocale::c());
    // People read the reason in their language, in the list and the final message; scripts read
    // it in English.
    QTEST(outcome.reason, "german");
    QTEST(outcome.reasonForScripts(), "english");
}

QTEST_GUILESS_MAIN(TestConversionParts)
#include "test_conversion_parts.moc"
