#include "convert/book/ConverterPool.h"
#include "convert/book/StayingConverter.h"
#include "convert/layout/PdfLayout.h"
#include "convert/run/BatchRun.h"
#include "convert/run/RenderWidth.h"
#include "support/FileFixture.h"
#include "support/RealConverter.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// Lets QSignalSpy's stored QVariant arguments be unpacked with value<ChildResult>() when checking
// how a book ended.
Q_DECLARE_METATYPE(ChildResult)

// Converters that stay loaded and convert book after book: the render width and replacement
// rules, the requests as the glue reads them, a batch through a stand-in converter written in
// Python (crashes, stalls, stops), the fall-back to a process a book for a converter the glue
// cannot drive, and the same PDFs as the bare converter makes.
class TestStayingConverter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void renderWidth_data();
    void renderWidth();
    void replacement_data();
    void replacement();
    void glueAnswers_data();
    void glueAnswers();
    void requestsReachTheConverterIntact();
    void oneConverterConvertsBookAfterBook();
    void eachBookHasItsOwnScratchFolderAndWidth();
    void aCrashIsTriedOnceMoreInAFreshConverter();
    void aStalledConverterFailsOnlyItsBook();
    void stopLeavesNoConverterBehind();
    void aConverterTheGlueCannotDriveRunsAProcessABook();
    void oneProcessPerBookWhenAsked();
    void theSamePdfsAsTheBareConverter();

private:
    // What one run leaves behind: summary stays empty unless finished was emitted, and notices
    // keep their arrival order.
    struct Result {
        std::optional<RunSummary> summary;
        QList<Wording> notices;
    };
    // Starts a batch, runs meanwhile once the batch has started, then waits up to two minutes for
    // finished.
    Result run(const QStringList &inputs, RunSettings settings,
               const std::function<void(BatchRun &)> &meanwhile = {});
    QString book(const QString &name, const QString &result);
    // What the stand-in recorded, a line each.
    QStringList recorded(const QString &name) const;

    // Recreated by every init, so work, temp and book folders never carry over between tests.
    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<QTemporaryDir> m_standIn;
};

namespace
{

// A converter in Python as the installed one is made: a script that sets itself up and ends by
// calling its entry. Each book is a few "KEY=value" lines: RESULT pdf (the default), fail, crash
// (the process dies), crash-once (dies the first time only), hang (never ends).
const char *const PythonStandIn = R"(#!/usr/bin/python3
import json, os, signal, sys, tempfile, time

here = os.path.dirname(os.path.abspath(__file__))


def record(name, text):
    with open(os.path.join(here, name), "a", encoding="utf-8") as log:
        log.write(text + "\n")


def main(args=sys.argv):
    book, output = args[1], args[2]
    settings = {}
    with open(book, encoding="utf-8") as lines:
        for line in lines:
            if "=" in line:
                key, value = line.rstrip("\n").split("=", 1)
                settings[key] = value
    record("started", book)
    record("pids", str(os.getpid()))
    record("tmp", tempfile.gettempdir())
    record("arguments", json.dumps(args[1:]))
    print("1% Converting input to HTML...", flush=True)
    result = settings.get("RESULT", "pdf")
    marker = book + ".crashed"
    if result == "crash" or (result == "crash-once" and not os.path.exists(marker)):
        open(marker, "w").close()
        os.kill(os.getpid(), signal.SIGKILL)
    if result == "hang":
        time.sleep(3600)
    if result == "fail":
        print("ValueError: this is not a book")
        return 1
    handle, leftover = tempfile.mkstemp()
    os.close(handle)
    with open(output, "w", encoding="utf-8") as pdf:
        pdf.write("%PDF-1.4\n% " + os.path.basename(book) + "\n%%EOF\n")
    return 0


sys.exit(main())
)";

// Joins the compile-time source directory and a relative name, giving paths to the glue script and
// the sample books.
QString sourceFile(const char *name)
{
    return QStringLiteral(QUIREMILL_SOURCE_DIR) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

void TestStayingConverter::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_standIn = std::make_unique<QTemporaryDir>();
    // The script is written under the name ebook-convert; the returned path is what the
    // environment variable is set to.
    const QString script =
        WriteConverterScript(m_standIn->filePath(QStringLiteral("ebook-convert")), PythonStandIn);
    // QFile::encodeName turns the path into the local 8-bit encoding that environment variables
    // take; cleanup and theSamePdfsAsTheBareConverter unset it again.
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(script));
}

void TestStayingConverter::cleanup()
{
    // Unset after each test because the folder it names is replaced by the next init.
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
}

QString TestStayingConverter::book(const QString &name, const QString &result)
{
    return writeFile(m_test->workFolder() + QStringLiteral("/books/") + name,
                     QStringLiteral("RESULT=%1\n").arg(result).toUtf8());
}

QStringList TestStayingConverter::recorded(const QString &name) const
{
    return LinesOf(m_standIn->filePath(name));
}

TestStayingConverter::Result
TestStayingConverter::run(const QStringList &inputs, RunSettings settings,
                          const std::function<void(BatchRun &)> &meanwhile)
{
    Result result;
    BatchRun engine;
    // Both lambdas capture result by reference, so the connections are dropped before result is
    // returned.
    connect(&engine, &BatchRun::finished, this,
            [&](const RunSummary &summary) { result.summary = summary; });
    connect(&engine, &BatchRun::notice, this,
            [&](const Wording &text) { result.notices.append(text); });
    // All scratch goes under the environment's temp folder, which lets tests check afterwards that
    // entriesBelow finds nothing left there.
    settings.tempFolder = m_test->tempFolder();
    engine.start(
        inputs,
        [] {
            // Every call returns the same fixed OutputChoice, so a run never waits on a choice.
            return OutputChoice{false, true, QString()};
        },
        settings);
    // Runs after start and before the wait, so a test can watch the batch in progress and stop it.
    if (meanwhile)
        meanwhile(engine);
    // Each caller checks that the run ended.
    static_cast<void>(QTest::qWaitFor([&] { return result.summary.has_value(); }, 120000));
    // Only the connections to this test object are removed; the engine is then destroyed with the
    // stack frame.
    engine.disconnect(this);
    return result;
}

void TestStayingConverter::renderWidth_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("width");
    // A book alone renders wide; the widths of a full batch add up to the slots of the cores,
    // each converter never below what it would take itself on a small machine.
    QTest::newRow("2 cores, alone") << 2 << 1 << 16;
    QTest::newRow("2 cores, two") << 2 << 2 << 8;
    QTest::newRow("2 cores, four") << 2 << 4 << 4;
    QTest::newRow("2 cores, six") << 2 << 6 << 2;
    QTest::newRow("2 cores, sixteen") << 2 << 16 << 2;
    QTest::newRow("1 core, alone") << 1 << 1 << 8;
    QTest::newRow("8 cores, alone: at most 16") << 8 << 1 << 16;
    QTest::newRow("8 cores, eight") << 8 << 8 << 8;
    QTest::newRow("nothing known") << 0 << 0 << 8;
}

void TestStayingConverter::renderWidth()
{
    QFETCH(int, cores);
    QFETCH(int, running);
    QFETCH(int, width);
    QCOMPARE(RenderWidthFor(cores, running), width);
}

void TestStayingConverter::replacement_data()
{
    constexpr qint64 MB = 1024 * 1024;
    QTest::addColumn<int>("books");
    QTest::addColumn<qint64>("resident");
    QTest::addColumn<bool>("goesOn");
    // A fresh converter goes on; after BooksPerStayingConverter books it is replaced. A resident
    // size equal to StayingMemoryLimit stops it, one byte less does not, and 0 counts as unknown
    // and never stops it.
    QTest::newRow("fresh") << 0 << 200 * MB << true;
    QTest::newRow("one book short of its share")
        << BooksPerStayingConverter - 1 << 200 * MB << true;
    QTest::newRow("its share done") << BooksPerStayingConverter << 200 * MB << false;
    QTest::newRow("grown past the limit") << 3 << StayingMemoryLimit << false;
    QTest::newRow("just under the limit") << 3 << StayingMemoryLimit - 1 << true;
    QTest::newRow("memory unknown") << 3 << qint64(0) << true;
}

void TestStayingConverter::replacement()
{
    QFETCH(int, books);
    QFETCH(qint64, resident);
    QFETCH(bool, goesOn);
    QCOMPARE(StayingConverterMayGoOn(books, resident), goesOn);
}

void TestStayingConverter::glueAnswers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("why");
    // Kinds are stored as int, so the column needs no metatype for the enum. A trailing newline
    // still parses as Ready. "done N" gives status N, "cannot" keeps the rest of the line as why,
    // and "done x" or any other line is Unknown with status 0 and no why.
    QTest::newRow("ready") << QByteArray("ready\n") << int(GlueAnswer::Kind::Ready) << 0
                           << QString();
    QTest::newRow("done") << QByteArray("done 0") << int(GlueAnswer::Kind::Done) << 0 << QString();
    QTest::newRow("done, failed") << QByteArray("done 1") << int(GlueAnswer::Kind::Done) << 1
                                  << QString();
    QTest::newRow("cannot") << QByteArray("cannot No module named 'calibre'")
                            << int(GlueAnswer::Kind::Cannot) << 0
                            << QStringLiteral("No module named 'calibre'");
    QTest::newRow("done without a status")
        << QByteArray("done x") << int(GlueAnswer::Kind::Unknown) << 0 << QString();
    QTest::newRow("anything else")
        << QByteArray("1% Converting") << int(GlueAnswer::Kind::Unknown) << 0 << QString();
}

void TestStayingConverter::glueAnswers()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QString, why);
    const GlueAnswer answer = ParseGlueAnswer(line);
    QCOMPARE(int(answer.kind), kind);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.why, why);
}

void TestStayingConverter::requestsReachTheConverterIntact()
{
    // Names a line-based request could break: a line break, quotes, a backslash, other scripts.
    const QString name = QStringLiteral("line\nbreak \"quoted\" back\\slash \u00e9t\u00e9 \u4e66");
    // The name goes into the file path, the output path and a --title value, so all three must
    // survive the request unchanged.
    const QString input = book(name + QStringLiteral(".azw3"), QStringLiteral("pdf"));
    const QString output = m_test->workFolder() + QStringLiteral("/") + name + ".pdf";
    const QString log = m_test->workFolder() + QStringLiteral("/log.txt");
    StayingConverter converter;
    QSignalSpy ended(&converter, &StayingConverter::bookEnded);
    QSignalSpy cannot(&converter, &StayingConverter::cannotDrive);
    converter.start(sourceFile("toolset/ebook-convert"), m_test->workFolder(), 0);
    StayingRequest request;
    request.input = input;
    request.output = output;
    request.options = {QStringLiteral("--pdf-page-numbers"), QStringLiteral("--title"), name};
    request.logPath = log;
    request.renderWidth = 4;
    converter.convert(request);
    // Either signal ends the wait, so a glue that refuses fails at once with its reason rather
    // than timing out.
    QVERIFY(QTest::qWaitFor([&] { return !ended.isEmpty() || !cannot.isEmpty(); }, 60000));
    // On an empty spy, value(0) yields an empty QVariant and so an empty message, so this line is
    // safe to evaluate when cannotDrive never fired.
    QVERIFY2(cannot.isEmpty(), qPrintable(cannot.value(0).value(0).toString()));
    QVERIFY(ended.first().first().value<ChildResult>().exitedWith(0));
    QCOMPARE(recorded(QStringLiteral("arguments")).size(), 1);
    const QJsonArray arguments =
        QJsonDocument::fromJson(recorded(QStringLiteral("arguments")).first().toUtf8()).array();
    QCOMPARE(arguments.toVariantList(),
             QVariantList({input, output, request.options[0], request.options[1], name}));
    QVERIFY(IsCompletePdf(output));
    // What the converter printed went into the book's log, as when it runs alone.
    QVERIFY(LinesOf(log).contains(QStringLiteral("1% Converting input to HTML...")));
    QCOMPARE(converter.booksConverted(), 1);
}

void TestStayingConverter::oneConverterConvertsBookAfterBook()
{
    QStringList inputs;
    for (int i = 0; i < 5; ++i)
        inputs.append(book(QStringLiteral("b%1.azw3").arg(i), QStringLiteral("pdf")));
    inputs.insert(2, book(QStringLiteral("broken.azw3"), QStringLiteral("fail")));
    RunSettings settings;
    // One at a time, so every book in the batch should go to the same converter process.
    settings.conversionsAtOnce = 1;
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QVERIFY(result.notices.isEmpty());
    // Five of the six books converted; the failing one sits at index 2, where it was inserted.
    QCOMPARE(result.summary->convertedCount(), 5);
    // The converter's own words still say why a book failed, and the books after it go on.
    QCOMPARE(result.summary->outcomes[2].reason, QStringLiteral("ValueError: this is not a book"));
    const QStringList pids = recorded(QStringLiteral("pids"));
    QCOMPARE(pids.size(), 6);
    // Six books, one process id: the one process went on after the failed book.
    QCOMPARE(QSet<QString>(pids.begin(), pids.end()).size(), 1);
    // Once the run has ended, the staying process has exited.
    QVERIFY(processGone(pids.first().toLongLong()));
    // Each converted book leaves a mkstemp file in its temp folder, so an empty temp folder shows
    // the run removed each book's scratch.
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestStayingConverter::eachBookHasItsOwnScratchFolderAndWidth()
{
    const QStringList inputs = {book(QStringLiteral("a.azw3"), QStringLiteral("pdf")),
                                book(QStringLiteral("b.azw3"), QStringLiteral("pdf"))};
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 2);
    const QStringList folders = recorded(QStringLiteral("tmp"));
    QCOMPARE(folders.size(), 2);
    // Folders are numbered from 1 in queue order, and each book gets its own even though one
    // process handles both.
    QVERIFY2(folders[0].endsWith(QStringLiteral("/book-1/tmp")), qPrintable(folders[0]));
    QVERIFY2(folders[1].endsWith(QStringLiteral("/book-2/tmp")), qPrintable(folders[1]));
}

void TestStayingConverter::aCrashIsTriedOnceMoreInAFreshConverter()
{
    const QStringList inputs = {book(QStringLiteral("first.azw3"), QStringLiteral("pdf")),
                                book(QStringLiteral("crashes.azw3"), QStringLiteral("crash")),
                                book(QStringLiteral("once.azw3"), QStringLiteral("crash-once")),
                                book(QStringLiteral("last.azw3"), QStringLiteral("pdf"))};
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QList<bool> converted;
    for (const ConversionOutcome &outcome : result.summary->outcomes)
        converted.append(outcome.converted);
    // The crash stays unconverted after its retry, the crash-once book succeeds on the retry
    // because its marker file now exists, and later books are unaffected.
    QCOMPARE(converted, (QList<bool>{true, false, true, true}));
    QCOMPARE(result.summary->outcomes[1].reason, QStringLiteral("the converter ended abnormally"));
    // Each book that crashed was started twice, the second time in a fresh converter.
    const QStringList started = recorded(QStringLiteral("started"));
    // Two starts each for the two crashing books, one for the last book: only a crash earns a
    // second start.
    QCOMPARE(started.count(inputs[1]), 2);
    QCOMPARE(started.count(inputs[2]), 2);
    QCOMPARE(started.count(inputs[3]), 1);
    const QStringList pids = recorded(QStringLiteral("pids"));
    QCOMPARE(pids.size(), 6);
    // first + the crash; its retry; the crash-once; its retry + last.
    QCOMPARE(QSet<QString>(pids.begin(), pids.end()).size(), 4);
    // The last two ids are the crash-once retry and the last book, which share the fourth process.
    QCOMPARE(pids[4], pids[5]);
    for (const QString &pid : pids)
        QVERIFY(processGone(pid.toLongLong()));
}

void TestStayingConverter::aStalledConverterFailsOnlyItsBook()
{
    const QStringList inputs = {book(QStringLiteral("hangs.azw3"), QStringLiteral("hang")),
                                book(QStringLiteral("next.azw3"), QStringLiteral("pdf"))};
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    // The hang sleeps an hour, so only this two-second stall timeout ends its book.
    settings.stallTimeout = std::chrono::seconds(2);
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QVERIFY2(result.summary->outcomes[0].reason.startsWith(
                 QStringLiteral("the converter stopped responding")),
             qPrintable(result.summary->outcomes[0].reason));
    QVERIFY(result.summary->outcomes[1].converted);
    // A stall is the book's own fault: it is not tried again.
    QCOMPARE(recorded(QStringLiteral("started")).count(inputs[0]), 1);
    const QStringList pids = recorded(QStringLiteral("pids"));
    QCOMPARE(pids.size(), 2);
    // The next book runs in a new process, because the stalled one was ended.
    QVERIFY(pids[0] != pids[1]);
    for (const QString &pid : pids)
        QVERIFY(processFamily(pid.toLongLong()).isEmpty());
}

void TestStayingConverter::stopLeavesNoConverterBehind()
{
    QStringList inputs;
    for (int i = 0; i < 3; ++i)
        inputs.append(book(QStringLiteral("h%1.azw3").arg(i), QStringLiteral("hang")));
    RunSettings settings;
    // Three at once with three hanging books, so three converters are alive and stuck when stop is
    // called.
    settings.conversionsAtOnce = 3;
    QList<qint64> converters;
    const Result result = run(inputs, settings, [&](BatchRun &engine) {
        // Waits until each converter has started its book, so stop has three running processes to
        // end.
        QVERIFY(QTest::qWaitFor([&] { return recorded(QStringLiteral("started")).size() == 3; },
                                60000));
        // Ids are taken before stop, while the converters still exist.
        converters = engine.converterProcessIds();
        engine.stop();
    });
    QVERIFY(result.summary);
    QVERIFY(result.summary->stopped);
    QCOMPARE(converters.size(), 3);
    for (const qint64 pid : converters)
        QVERIFY(processFamily(pid).isEmpty());
    // Scratch is removed even though no book finished.
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestStayingConverter::aConverterTheGlueCannotDriveRunsAProcessABook()
{
    // A converter that is no Python script: the shell stand-in.
    StandInConverter shell;
    shell.install();
    QStringList inputs;
    for (int i = 0; i < 4; ++i)
        inputs.append(StandInConverter::writeBook(m_test->workFolder() +
                                                  QStringLiteral("/shell/b%1.azw3").arg(i)));
    RunSettings settings;
    settings.conversionsAtOnce = 2;
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 4);
    // Two converters ran, yet one notice: the fall-back is reported once per run, not once per
    // book.
    QCOMPARE(result.notices.size(), 1);
    QVERIFY2(result.notices.first().english.contains(QStringLiteral("not a Python script")),
             qPrintable(result.notices.first().english));
    // Four process ids for four books: one process per book.
    QCOMPARE(shell.processIds().size(), 4);
}

void TestStayingConverter::oneProcessPerBookWhenAsked()
{
    QStringList inputs;
    for (int i = 0; i < 3; ++i)
        inputs.append(book(QStringLiteral("b%1.azw3").arg(i), QStringLiteral("pdf")));
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    // Staying converters are switched off, so each book gets its own process.
    settings.stayingConverters = false;
    const Result result = run(inputs, settings);
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 3);
    // Choosing one process per book raises no notice, unlike the fall-back.
    QVERIFY(result.notices.isEmpty());
    const QStringList pids = recorded(QStringLiteral("pids"));
    QCOMPARE(QSet<QString>(pids.begin(), pids.end()).size(), 3);
}

void TestStayingConverter::theSamePdfsAsTheBareConverter()
{
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
    const QStringList samples = {sourceFile("Samples/Aesop - Fables.azw3"),
                                 sourceFile("Samples/Christina Rossetti - Poems.azw"),
                                 sourceFile("Samples/Emily Dickinson - Poems.azw3")};
    // Every preset on one book, the program's default layout on every book.
    QList<std::pair<QString, QStringList>> cases;
    for (const LayoutPreset preset : AllLayoutPresets())
        cases.append({samples[0], ConverterLayoutOptions(PresetLayout(preset), std::nullopt)});
    for (const QString &sample : samples.mid(1))
        cases.append(
            {sample, ConverterLayoutOptions(DefaultPdfLayout(std::nullopt), std::nullopt)});
    for (const auto &[sample, options] : cases) {
        const QString folder = m_test->workFolder() + QStringLiteral("/same");
        // Cleared for every case, so no bare.pdf or batch output from the previous case can be
        // compared.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Through the program's staying converter, the book alone and so rendered wide.
        const QString copy = folder + QStringLiteral("/book.") + QFileInfo(sample).suffix();
        QVERIFY(QFile::copy(sample, copy));
        RunSettings settings;
        settings.conversionsAtOnce = 1;
        settings.converterOptions = options;
        const Result result = run({copy}, settings);
        QVERIFY(result.summary);
        QVERIFY(result.notices.isEmpty());
        QVERIFY2(result.summary->outcomes[0].converted,
                 qPrintable(result.summary->outcomes[0].reason));
        // The bare converter with the same arguments.
        const QString bare = folder + QStringLiteral("/bare.pdf");
        // The bare converter gets the original sample and exactly the options the batch was given.
        const ConverterResult converted = RunConverter(QStringList{sample, bare} + options);
        QVERIFY2(converted.finished && converted.exitCode == 0, qPrintable(converted.output));
        // Page texts are compared, not bytes; the size check first gives a plainer failure when
        // page counts differ.
        const QStringList staying = PdfPageTexts(result.summary->outcomes[0].outputPath);
        const QStringList alone = PdfPageTexts(bare);
        // Guards against two empty lists comparing equal.
        QVERIFY(!alone.isEmpty());
        QCOMPARE(staying.size(), alone.size());
        QCOMPARE(staying, alone);
    }
}

// A QCoreApplication main supplies the event loop that qWaitFor and the signals need.
QTEST_GUILESS_MAIN(TestStayingConverter)
#include "test_staying_converter.moc"
