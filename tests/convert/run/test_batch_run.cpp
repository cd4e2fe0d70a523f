#include "base/FilePaths.h"
#include "convert/run/BatchRun.h"
#include "convert/run/MachineLoad.h"
#include "support/FileFixture.h"
#include "support/LocaleFixture.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"
#include "support/ZipFixture.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

// The conversion engine on its own, with no window: scheduling books over several converters,
// naming their PDFs, stopping, stalls and failures to prepare, with a stand-in converter.
class TestBatchRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void noMoreThanTheSetNumberRunAtOnce();
    void outcomesComeInTheInputsOrder();
    void booksWithTheSameNameKeepTheirOwnPdfs();
    void aPdfGivenAsABookIsNeverReplaced();
    void twoRunsIntoOneFolderKeepEachOthersPdfs();
    void aRunEndingLeavesTheKeptFolderAnotherRunIsConvertingInto();
    void aRepeatedBookIsConvertedOnce();
    void aNameThatCannotFitIsReported();
    void booksWithNothingToReadAreToldAtOnce_data();
    void booksWithNothingToReadAreToldAtOnce();
    void aBookThatMayNotBeReadIsToldAtOnce();
    void aFolderThatCannotBeWrittenIntoIsToldAtOnce();
    void aFolderGoneDuringTheConversionIsTold_data();
    void aFolderGoneDuringTheConversionIsTold();
    void aNameTheFolderRefusesIsToldAtOnce();
    void stopEndsEverythingAndKeepsFinishedPdfs();
    void stalledConvertersAreEndedAndTheRunGoesOn();
    void aToolSetThatCannotBeUnpackedIsReported_data();
    void aToolSetThatCannotBeUnpackedIsReported();
    void aToolSetThatCannotBeWrittenOutIsReportedByItsCause();
    void aConverterThatCannotStartIsReported();
    void aToolSetRemovedDuringTheRunIsNamed();
    void abandonedWhenABookFinishesNothingGoesOn();
    void theAutomaticCountFollowsTheMachine_data();
    void theAutomaticCountFollowsTheMachine();
    void memoryTakenMeanwhileHoldsBackMore();
    void aSetCountIsNeitherExceededNorCut();
    void largestBooksStartFirst();

private:
    struct Result {
        std::optional<RunSummary> summary;
        QStringList failedSteps;
    };
    Result run(BatchRun &engine, const QStringList &inputs, const RunSettings &settings,
               const OutputChoice &choice);
    RunSettings settings(int atOnce) const;
    // That the run's first failed step is `step`, saying `why`, and that both books carry it as
    // the reason the converter could not be prepared, none started and nothing left behind.
    void verifyNotPrepared(const Result &result, int step, const QString &why) const;
    // Two runs into `choice` at once, one a book each, the second started once `secondMayStart`
    // holds, both keeping the folder tree when asked; the outcome of each run's book, or none
    // when the runs did not end in time.
    std::optional<std::pair<ConversionOutcome, ConversionOutcome>> twoRunsAtOnce(
        const ListedBook &first, const ListedBook &second, const OutputChoice &choice,
        const std::function<bool()> &secondMayStart = [] { return true; },
        bool keepFolderTree = false);

    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<StandInConverter> m_converter;
};

namespace
{

QStringList reasonsOf(const RunSummary &summary)
{
    QStringList reasons;
    for (const ConversionOutcome &outcome : summary.outcomes)
        reasons.append(outcome.converted ? QStringLiteral("converted") : outcome.reason);
    return reasons;
}

// The tool set as a ZIP archive: a launcher and the given further entries. A launcher that is not
// runnable is a program (no script, which would run through its interpreter) without the right
// to run.
QByteArray toolSet(bool runnable, std::vector<FixtureEntry> more = {})
{
    QTemporaryDir dir;
    FixtureEntry launcher = runnable ? FileEntry("ebook-convert", "#!/bin/sh\nexit 0\n")
                                     : FileEntry("ebook-convert", "\x7f"
                                                                  "ELF\x02\x01\x01");
    launcher.unixMode = runnable ? 0100755u : 0100644u;
    more.insert(more.begin(), launcher);
    const QString path = dir.filePath(QStringLiteral("tools.zip"));
    return WriteZip(path, more).isEmpty() ? readFile(path) : QByteArray();
}

// A machine as the test describes it, changed at will while a run goes on.
class GivenMachine : public MachineReadings
{
public:
    int coreCount = 4;
    qint64 available = 64ll << 30;
    std::optional<double> idle = 4.0;
    std::optional<double> pressure;

    int cores() const override { return coreCount; }
    qint64 availableMemory() override { return available; }
    std::optional<double> idleCores() override { return idle; }
    std::optional<double> cpuPressure() override { return pressure; }
};

// A folder on a file system that refuses ":" and "?" in names, as a memory card's does: NTFS with
// Windows' rules. Mounting it takes root, FUSE and ntfs-3g; path() is empty where it cannot be.
class RestrictedNamesFolder
{
public:
    RestrictedNamesFolder()
    {
        const QString image = m_dir.filePath(QStringLiteral("card.img"));
        const QString mountPoint = m_dir.filePath(QStringLiteral("card"));
        QFile file(image);
        if (::geteuid() != 0 || !QDir().mkpath(mountPoint) || !file.open(QIODevice::WriteOnly) ||
            !file.resize(8 << 20))
            return;
        file.close();
        if (!succeeds(QStringLiteral("mkfs.ntfs"), {"-F", "-q", "-f", image}) ||
            !succeeds(QStringLiteral("ntfs-3g"), {"-o", "windows_names", image, mountPoint}))
            return;
        m_path = mountPoint;
    }
    ~RestrictedNamesFolder()
    {
        if (!m_path.isEmpty())
            succeeds(QStringLiteral("fusermount"), {"-u", m_path});
    }
    QString path() const { return m_path; }

private:
    // Runs the tool to its end, its chatter discarded.
    static bool succeeds(const QString &program, const QStringList &arguments)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.setStandardOutputFile(QProcess::nullDevice());
        tool.start(program, arguments);
        return tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit &&
               tool.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

void TestBatchRun::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
}

std::optional<std::pair<ConversionOutcome, ConversionOutcome>>
TestBatchRun::twoRunsAtOnce(const ListedBook &first, const ListedBook &second,
                            const OutputChoice &choice, const std::function<bool()> &secondMayStart,
                            bool keepFolderTree)
{
    RunSettings run = settings(1);
    run.keepFolderTree = keepFolderTree;
    BatchRun runs[2];
    std::optional<RunSummary> summaries[2];
    for (int i : {0, 1})
        connect(&runs[i], &BatchRun::finished, this,
                [&summaries, i](const RunSummary &done) { summaries[i] = done; });
    runs[0].start(
        QList<ListedBook>{first}, [choice] { return choice; }, run);
    if (!QTest::qWaitFor(secondMayStart, 30000))
        return std::nullopt;
    runs[1].start(
        QList<ListedBook>{second}, [choice] { return choice; }, run);
    if (!QTest::qWaitFor([&summaries] { return summaries[0] && summaries[1]; }, 30000))
        return std::nullopt;
    return std::pair{summaries[0]->outcomes.value(0), summaries[1]->outcomes.value(0)};
}

void TestBatchRun::verifyNotPrepared(const Result &result, int step, const QString &why) const
{
    QVERIFY(!result.failedSteps.isEmpty());
    const QString &first = result.failedSteps[0];
    QVERIFY2(first.startsWith(QString::number(step) + QLatin1Char(' ')) && first.contains(why),
             qPrintable(first));
    const QString reason = QStringLiteral("the converter could not be prepared: ") +
                           first.mid(QString::number(step).size() + 1);
    QCOMPARE(reasonsOf(*result.summary), (QStringList{reason, reason}));
    QVERIFY(m_converter->started().isEmpty());
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

RunSettings TestBatchRun::settings(int atOnce) const
{
    RunSettings settings;
    settings.conversionsAtOnce = atOnce;
    settings.tempFolder = m_test->tempFolder();
    return settings;
}

TestBatchRun::Result TestBatchRun::run(BatchRun &engine, const QStringList &inputs,
                                       const RunSettings &settings, const OutputChoice &choice)
{
    Result result;
    connect(&engine, &BatchRun::stepFailed, this, [&](int line, const QString &description) {
        result.failedSteps.append(QString::number(line) + QLatin1Char(' ') + description);
    });
    connect(&engine, &BatchRun::finished, this,
            [&](const RunSummary &summary) { result.summary = summary; });
    engine.start(
        inputs, [choice] { return choice; }, settings);
    const QDeadlineTimer deadline(60000);
    while (!result.summary && !deadline.hasExpired())
        QTest::qWait(20);
    engine.disconnect(this);
    return result;
}

void TestBatchRun::noMoreThanTheSetNumberRunAtOnce()
{
    const QString books = m_test->workFolder() + QStringLiteral("/books");
    QStringList inputs;
    for (int i = 0; i < 7; ++i)
        inputs.append(StandInConverter::writeBook(books + QStringLiteral("/b%1.azw3").arg(i),
                                                  QStringLiteral("pdf"), 0.8));
    BatchRun engine;
    QSignalSpy started(&engine, &BatchRun::bookStarted);
    const Result result = run(engine, inputs, settings(3), {false, true, QString()});
    QVERIFY(result.summary);
    QVERIFY(result.failedSteps.isEmpty());
    QCOMPARE(result.summary->convertedCount(), 7);
    QVERIFY2(m_converter->mostAtOnce() <= 3,
             qPrintable(QString::number(m_converter->mostAtOnce())));
    QVERIFY2(m_converter->mostAtOnce() >= 2,
             qPrintable(QString::number(m_converter->mostAtOnce())));
    // Started in the inputs' order, each once.
    QCOMPARE(started.count(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(started.at(i).at(0).toInt(), i + 1);
    for (const QString &input : inputs)
        QVERIFY(IsCompletePdf(QString(input).replace(".azw3", ".pdf")));
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestBatchRun::outcomesComeInTheInputsOrder()
{
    const QString books = m_test->workFolder();
    // The first fails last, the third fails first.
    const QStringList inputs{
        StandInConverter::writeBook(books + "/slow.azw3", QStringLiteral("fail"), 1.5),
        StandInConverter::writeBook(books + "/fine.azw3", QStringLiteral("pdf"), 0.5),
        StandInConverter::writeBook(books + "/quick.azw3", QStringLiteral("fail"), 0)};
    BatchRun engine;
    QList<int> finishing;
    connect(&engine, &BatchRun::bookFinished, this,
            [&](const ConversionOutcome &outcome) { finishing.append(outcome.position); });
    const Result result = run(engine, inputs, settings(3), {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(finishing, (QList<int>{3, 2, 1}));
    QCOMPARE(result.summary->outcomes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(result.summary->outcomes[i].position, i + 1);
        QCOMPARE(result.summary->outcomes[i].inputPath, inputs[i]);
    }
    QCOMPARE(reasonsOf(*result.summary), (QStringList{"ValueError: this is not a book", "converted",
                                                      "ValueError: this is not a book"}));
    QVERIFY(result.summary->outcomes[1].seconds >= 0.4);
}

void TestBatchRun::booksWithTheSameNameKeepTheirOwnPdfs()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/out");
    QDir().mkpath(out);
    // An earlier PDF of the first name is replaced, as always; no book costs another its PDF,
    // not even one whose name differs only in case (one file on FAT and network shares).
    QVERIFY(waitUntilEarlier({writeFile(out + QStringLiteral("/book.pdf"), "earlier")}));
    const QStringList inputs{
        StandInConverter::writeBook(work + "/a/book.azw3", QStringLiteral("pdf"), 0.3, "first"),
        StandInConverter::writeBook(work + "/b/book.azw3", QStringLiteral("pdf"), 0, "second"),
        StandInConverter::writeBook(work + "/a/book.azw", QStringLiteral("fail"), 0),
        StandInConverter::writeBook(work + "/c/book.azw3", QStringLiteral("pdf"), 0, "fourth"),
        StandInConverter::writeBook(work + "/d/BOOK.azw3", QStringLiteral("pdf"), 0, "fifth")};
    for (int round = 0; round < 2; ++round) {
        BatchRun engine;
        const Result result = run(engine, inputs, settings(4), {true, false, out});
        QVERIFY(result.summary);
        QStringList given;
        for (const ConversionOutcome &outcome : result.summary->outcomes)
            given.append(FileNameOf(outcome.outputPath, QLatin1Char('/')));
        // The failed third book still took its name.
        QCOMPARE(given, (QStringList{"book.pdf", "book (2).pdf", "book (3).pdf", "book (4).pdf",
                                     "BOOK (5).pdf"}));
        QCOMPARE(readFile(out + "/book.pdf"), StandInPdf("first"));
        QCOMPARE(readFile(out + "/book (2).pdf"), StandInPdf("second"));
        QCOMPARE(readFile(out + "/book (4).pdf"), StandInPdf("fourth"));
        QCOMPARE(readFile(out + "/BOOK (5).pdf"), StandInPdf("fifth"));
        // A second run of the same list gives the same names: nothing piles up.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"book (2).pdf", "book (4).pdf", "BOOK (5).pdf", "book.pdf"}));
        QVERIFY(waitUntilEarlier(entriesBelow(out)));
    }
}

// A PDF is taken as a book like any other file; neither it nor a book's PDF ever replaces it.
void TestBatchRun::aPdfGivenAsABookIsNeverReplaced()
{
    const QString folder = m_test->workFolder() + QStringLiteral("/d");
    const QString pdfBook =
        StandInConverter::writeBook(folder + "/Fables.pdf", QStringLiteral("pdf"), 0, "re-made");
    const QByteArray original = readFile(pdfBook);
    QVERIFY(waitUntilEarlier({pdfBook}));
    const QStringList inputs{
        pdfBook,
        StandInConverter::writeBook(folder + "/Fables.azw3", QStringLiteral("pdf"), 0, "book")};
    BatchRun engine;
    const Result result = run(engine, inputs, settings(2), {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 2);
    QCOMPARE(result.summary->outcomes[0].outputPath, folder + "/Fables (2).pdf");
    QCOMPARE(result.summary->outcomes[1].outputPath, folder + "/Fables (3).pdf");
    QCOMPARE(readFile(pdfBook), original);
    QCOMPARE(readFile(folder + "/Fables (3).pdf"), StandInPdf("book"));
}

// Two runs at once into one folder, each with a book of the same name: each PDF is kept, and
// each run names the file it wrote. The PDF that was there before both is an earlier conversion.
void TestBatchRun::twoRunsIntoOneFolderKeepEachOthersPdfs()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/pdfs");
    QVERIFY(waitUntilEarlier({writeFile(out + QStringLiteral("/Intro.pdf"), "earlier")}));
    const QStringList books{
        StandInConverter::writeBook(work + "/a/Intro.azw3", QStringLiteral("pdf"), 0.6, "a"),
        StandInConverter::writeBook(work + "/b/Intro.azw3", QStringLiteral("pdf"), 0.3, "b")};
    const auto outcomes = twoRunsAtOnce({books[0], {}}, {books[1], {}}, {true, false, out});
    QVERIFY(outcomes);
    const auto &[a, b] = *outcomes;
    QVERIFY(a.converted && b.converted);
    // Either may finish first and take the earlier conversion's name.
    QCOMPARE(QSet<QString>({a.outputPath, b.outputPath}),
             QSet<QString>({out + "/Intro.pdf", out + "/Intro (2).pdf"}));
    QCOMPARE(readFile(a.outputPath), StandInPdf("a"));
    QCOMPARE(readFile(b.outputPath), StandInPdf("b"));
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"Intro (2).pdf", "Intro.pdf"}));
}

// The first run made Austen/ and its own book there failed; as it ends it removes the folder only
// if it is empty, and the second run's book has been converting into it meanwhile.
void TestBatchRun::aRunEndingLeavesTheKeptFolderAnotherRunIsConvertingInto()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/pdfs");
    QVERIFY(QDir().mkpath(out));
    const QString started = work + QStringLiteral("/second started");
    const QString failing = StandInConverter::writeBook(
        work + "/a/Austen/Emma.azw3", QStringLiteral("fail"), 0, {},
        "i=0; while [ ! -e '" + started + "' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done");
    const QString converting =
        StandInConverter::writeBook(work + "/b/Austen/Persuasion.azw3", QStringLiteral("pdf"), 0.5,
                                    "b", ": > '" + started + "'");
    const auto outcomes = twoRunsAtOnce(
        {failing, work + "/a"}, {converting, work + "/b"}, {true, false, out},
        [&out] { return QFileInfo(out + "/Austen").isDir(); }, true);
    QVERIFY(outcomes);
    QVERIFY(!outcomes->first.converted);
    const ConversionOutcome kept = outcomes->second;
    QVERIFY2(kept.converted, qPrintable(kept.reason));
    QCOMPARE(kept.outputPath, out + "/Austen/Persuasion.pdf");
    QCOMPARE(readFile(kept.outputPath), StandInPdf("b"));
    // Nothing of either run is left beside it.
    QCOMPARE(
        QDir(out + "/Austen").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Persuasion.pdf"});
}

void TestBatchRun::aRepeatedBookIsConvertedOnce()
{
    const QString work = m_test->workFolder();
    const QString book =
        StandInConverter::writeBook(work + "/twice.azw3", QStringLiteral("pdf"), 0.5, "once");
    const QString other = StandInConverter::writeBook(work + "/other.azw3");
    for (const int atOnce : {1, 3}) {
        StandInConverter converter;
        converter.install();
        BatchRun engine;
        QSignalSpy finished(&engine, &BatchRun::bookFinished);
        const Result result = run(engine, {book, other, work + "/./twice.azw3"}, settings(atOnce),
                                  {false, true, QString()});
        QVERIFY(result.summary);
        QCOMPARE(converter.started().count(book), 1);
        QCOMPARE(converter.started().size(), 2);
        QCOMPARE(finished.count(), 3);
        QCOMPARE(result.summary->convertedCount(), 3);
        QCOMPARE(result.summary->outcomes[2].inputPath, work + "/./twice.azw3");
        QCOMPARE(result.summary->outcomes[2].outputPath, result.summary->outcomes[0].outputPath);
        QCOMPARE(result.summary->outcomes[2].position, 3);
    }
}

void TestBatchRun::aNameThatCannotFitIsReported()
{
    const QString work = m_test->workFolder();
    // 252 characters and ".a" is a legal name; with ".pdf" it would not be.
    const QString stem(252, QLatin1Char('n'));
    const QString book = StandInConverter::writeBook(work + "/" + stem + ".a");
    const QString fine = StandInConverter::writeBook(work + "/fine.azw3");
    BatchRun engine;
    const Result result = run(engine, {book, fine}, settings(2), {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(m_converter->started(), QStringList{fine});
    QVERIFY(!result.summary->outcomes[0].converted);
    QVERIFY2(result.summary->outcomes[0].reason.startsWith(
                 "the name of its PDF is too long for its folder (256 bytes, at most 255)"),
             qPrintable(result.summary->outcomes[0].reason));
    QVERIFY(result.summary->outcomes[1].converted);
    QCOMPARE(QDir(work).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{"fine.pdf"});
}

void TestBatchRun::booksWithNothingToReadAreToldAtOnce_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("reason");
    // The converter would say only that it could not read a header, or with what status it ended.
    QTest::newRow("empty file") << true << "the file is empty";
    QTest::newRow("gone since it was listed") << false << "no such file";
}

void TestBatchRun::booksWithNothingToReadAreToldAtOnce()
{
    QFETCH(bool, present);
    QFETCH(QString, reason);
    const QString work = m_test->workFolder();
    const QString book = work + "/book.azw3";
    if (present)
        writeFile(book, QByteArray());
    const QString fine = StandInConverter::writeBook(work + "/fine.azw3");
    BatchRun engine;
    const Result result = run(engine, {book, fine}, settings(2), {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(m_converter->started(), QStringList{fine});
    QCOMPARE(reasonsOf(*result.summary), (QStringList{reason, "converted"}));
    QCOMPARE(QDir(work).entryList({"*.pdf"}, QDir::Files | QDir::Hidden), QStringList{"fine.pdf"});
}

// The converter would end with a bare status, saying in no line why.
void TestBatchRun::aBookThatMayNotBeReadIsToldAtOnce()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/out");
    const QString book = StandInConverter::writeBook(work + "/books/private.azw3");
    QDir().mkpath(out);
    const QString root = QFileInfo(work).absolutePath();
    for (const auto &[folder, mode] :
         {std::pair{root, 0755}, {work, 0755}, {m_test->tempFolder(), 0777}, {out, 0777}})
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode) == 0);
    QVERIFY(::chmod(QFile::encodeName(book).constData(), 0) == 0);
    BatchRun engine;
    Result result;
    {
        const ActingAsOrdinaryUser ordinary;
        QVERIFY(ordinary.acting());
        result = run(engine, {book}, settings(1), {true, false, out + "/"});
    }
    QVERIFY(result.summary);
    QVERIFY(m_converter->started().isEmpty());
    QCOMPARE(
        reasonsOf(*result.summary),
        QStringList{"the file cannot be read: " + QString::fromLocal8Bit(std::strerror(EACCES))});
    QVERIFY(entriesBelow(out).isEmpty());
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestBatchRun::aFolderThatCannotBeWrittenIntoIsToldAtOnce()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/out");
    const QString book = StandInConverter::writeBook(work + "/books/new.azw3");
    const QString done = StandInConverter::writeBook(work + "/books/done.azw3");
    writeFile(out + "/done.pdf", "%PDF-1.4\n%%EOF\n");
    QVERIFY(recordAsConversionOf(out + "/done.pdf", done));
    QVERIFY(waitUntilEarlier({book, done}));
    const bool locked = lockFolder(out);
    BatchRun engine;
    RunSettings skipping = settings(2);
    skipping.skipUpToDate = true;
    const Result result = run(engine, {book, done}, skipping, {true, false, out + "/"});
    const QStringList left = entriesBelow(out);
    unlockFolder(out);
    if (!locked)
        QSKIP("No folder can be locked here.");

    QVERIFY(result.summary);
    // The converter is never started for a PDF it could not save; a PDF already there counts.
    QVERIFY(m_converter->started().isEmpty());
    const ConversionOutcome &refused = result.summary->outcomes[0];
    QVERIFY(!refused.converted);
    QVERIFY2(
        refused.reason.startsWith("the folder for its PDF cannot be written to: " + out + ": "),
        qPrintable(refused.reason));
    QCOMPARE(refused.outputPath, out + "/new.pdf");
    QVERIFY(result.summary->outcomes[1].skipped);
    QCOMPARE(left, QStringList{out + "/done.pdf"});
}

void TestBatchRun::aFolderGoneDuringTheConversionIsTold_data()
{
    QTest::addColumn<QString>("commands"); // run on the folder while the converter works
    QTest::addColumn<int>("error");
    QTest::newRow("removed") << "rm -rf \"$OUT\"" << ENOENT;
    QTest::newRow("a file in its place") << "rm -rf \"$OUT\" && : > \"$OUT\"" << ENOTDIR;
}

// Not in the converter's words about a hidden file, which name neither the folder nor the cause.
void TestBatchRun::aFolderGoneDuringTheConversionIsTold()
{
    QFETCH(QString, commands);
    QFETCH(int, error);
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    const QString book = StandInConverter::writeBook(work + "/books/book.azw3", "pdf", 0, {},
                                                     "OUT='" + out + "'; " + commands);
    BatchRun engine;
    const Result result = run(engine, {book}, settings(1), {true, false, out + "/"});
    QVERIFY(result.summary);
    QCOMPARE(m_converter->started(), QStringList{book});
    QCOMPARE(reasonsOf(*result.summary),
             QStringList{"the folder for its PDF cannot be written to: " + out + ": " +
                         QString::fromLocal8Bit(std::strerror(error))});
}

// Before the converter spends its time on the book, and with the name the folder refuses.
void TestBatchRun::aNameTheFolderRefusesIsToldAtOnce()
{
    const RestrictedNamesFolder card;
    if (card.path().isEmpty())
        QSKIP("No file system that refuses names can be mounted here.");
    const QString work = m_test->workFolder();
    const QString refused = StandInConverter::writeBook(work + "/Title: Subtitle?.azw3");
    const QString fine = StandInConverter::writeBook(work + "/Title - Subtitle.azw3");
    BatchRun engine;
    const Result result =
        run(engine, {refused, fine}, settings(2), {true, false, card.path() + "/"});
    QVERIFY(result.summary);
    QCOMPARE(m_converter->started(), QStringList{fine});
    QCOMPARE(reasonsOf(*result.summary),
             (QStringList{"the file system of its folder does not allow the name of its PDF: " +
                              card.path() + "/Title: Subtitle?.pdf",
                          "converted"}));
    QCOMPARE(QDir(card.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Title - Subtitle.pdf"});
}

void TestBatchRun::stopEndsEverythingAndKeepsFinishedPdfs()
{
    const QString work = m_test->workFolder();
    writeFile(work + QStringLiteral("/hangs.pdf"), "earlier");
    // The quick book is the largest, so that it starts first.
    const QStringList inputs{
        StandInConverter::writeBook(work + "/quick.azw3", QStringLiteral("pdf"), 0,
                                    QStringLiteral("the largest book of all")),
        StandInConverter::writeBook(work + "/hangs.azw3", QStringLiteral("hang")),
        StandInConverter::writeBook(work + "/stubborn.azw3", QStringLiteral("stubborn")),
        StandInConverter::writeBook(work + "/later.azw3"),
        StandInConverter::writeBook(work + "/last.azw3")};
    BatchRun engine;
    std::optional<RunSummary> summary;
    connect(&engine, &BatchRun::finished, this, [&](const RunSummary &ended) { summary = ended; });
    engine.start(
        inputs,
        [] {
            return OutputChoice{false, true, QString()};
        },
        settings(2));
    // Both slots taken by the two that never end, after the quick one finished.
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 3, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(engine.converterProcessIds().size(), 2, 20000);
    QTest::qWait(500);
    const QString folder = engine.workingFolder();
    QVERIFY(QFileInfo(folder).isDir());
    QElapsedTimer clock;
    clock.start();
    engine.stop();
    QVERIFY(engine.isStopping());
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), 10000);
    // The stubborn one is killed once its grace is over, within a few seconds.
    QVERIFY2(clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(summary->stopped);
    QCOMPARE(reasonsOf(*summary),
             (QStringList{"converted", "the run was stopped during its conversion",
                          "the run was stopped during its conversion",
                          "the run was stopped before it started",
                          "the run was stopped before it started"}));
    for (const qint64 pid : m_converter->processIds())
        QVERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
    QCOMPARE(QDir(work).entryList({"*.pdf", ".*.pdf"}, QDir::Files | QDir::Hidden),
             (QStringList{"hangs.pdf", "quick.pdf"}));
    QCOMPARE(readFile(work + "/hangs.pdf"), QByteArray("earlier"));
    // Nothing of the stopped run starts again, and a new run works.
    QTest::qWait(300);
    QCOMPARE(m_converter->started().size(), 3);
    const Result again = run(engine, {inputs[3]}, settings(2), {false, true, QString()});
    QVERIFY(again.summary && !again.summary->stopped);
    QCOMPARE(again.summary->convertedCount(), 1);
}

void TestBatchRun::stalledConvertersAreEndedAndTheRunGoesOn()
{
    const QString work = m_test->workFolder();
    const QString trickle = writeFile(work + "/trickle.azw3", "RESULT=trickle TRICKLE=5\n");
    const QStringList inputs{StandInConverter::writeBook(work + "/hangs.azw3", "hang"),
                             StandInConverter::writeBook(work + "/spins.azw3", "spin"),
                             StandInConverter::writeBook(work + "/stubborn.azw3", "stubborn"),
                             trickle, StandInConverter::writeBook(work + "/fine.azw3")};
    RunSettings slow = settings(5);
    slow.stallTimeout = std::chrono::seconds(3);
    BatchRun engine;
    QSignalSpy finished(&engine, &BatchRun::bookFinished);
    QList<int> tricklePercents;
    connect(&engine, &BatchRun::bookProgress, this, [&](int position, int percent) {
        if (position == 4)
            tricklePercents.append(percent);
    });
    const Result result = run(engine, inputs, slow, {false, true, QString()});
    QVERIFY(result.summary);
    QVERIFY(!result.summary->stopped);
    const QString stalled =
        QStringLiteral("the converter stopped responding (no progress for 3 seconds)");
    // The one that writes its log slowly but steadily is never taken for stalled.
    QCOMPARE(reasonsOf(*result.summary),
             (QStringList{stalled, stalled, stalled, "converted", "converted"}));
    QCOMPARE(finished.count(), 5); // each reported once
    // The converter's own percentages come through as it prints them.
    QVERIFY2(tricklePercents.size() >= 3 &&
                 std::is_sorted(tricklePercents.begin(), tricklePercents.end()),
             qPrintable(QString::number(tricklePercents.size())));
    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), 2000);
    QCOMPARE(QDir(work).entryList({"*.pdf", ".*.pdf"}, QDir::Files | QDir::Hidden),
             (QStringList{"fine.pdf", "trickle.pdf"}));
}

void TestBatchRun::aToolSetThatCannotBeUnpackedIsReported_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<QString>("why");      // what the explanation holds
    QTest::addColumn<QString>("english");  // the end of the reason as scripts read it
    QTest::addColumn<bool>("systemWords"); // whether the system's words are in it
    QTest::newRow("not a ZIP") << QByteArray("this is not an archive") << "cannot open archive"
                               << "/calibre.zip: Not a zip archive" << false;
    QTest::newRow("a file where a folder must go")
        << toolSet(true, {FileEntry("x", "a file"), FileEntry("x/y", "needs x to be a folder")})
        << "x"
        << "error: cannot create folder x: Not a directory" << true;
}

// The failure is reported once under its statement number, and every book's reason says why:
// for scripts in English, also where the C library speaks German.
void TestBatchRun::aToolSetThatCannotBeUnpackedIsReported()
{
    QFETCH(QByteArray, archive);
    QFETCH(QString, why);
    QVERIFY(!archive.isEmpty());
    const QString work = m_test->workFolder();
    const QStringList inputs{StandInConverter::writeBook(work + "/a.azw3"),
                             StandInConverter::writeBook(work + "/b.azw3")};
    RunSettings broken = settings(2);
    broken.toolSetArchive = archive;
    BatchRun engine;
    std::optional<GermanSystemMessages> german(std::in_place);
    const Result result = run(engine, inputs, broken, {false, true, QString()});
    const bool wasGerman = german->active();
    german.reset();
    QVERIFY(result.summary);
    QCOMPARE(result.failedSteps.size(), 1);
    verifyNotPrepared(result, 138, why);
    QFETCH(QString, english);
    QFETCH(bool, systemWords);
    for (const ConversionOutcome &outcome : result.summary->outcomes) {
        const QString forScripts = outcome.reasonForScripts();
        QVERIFY2(forScripts.startsWith("the converter could not be prepared: ") &&
                     forScripts.endsWith(english),
                 qPrintable(forScripts));
        if (wasGerman && systemWords)
            QVERIFY2(!outcome.reason.endsWith(english), qPrintable(outcome.reason));
    }
}

// A working folder that takes only part of the tool set (a full temporary folder): the books say
// why, not that the part written is no archive.
void TestBatchRun::aToolSetThatCannotBeWrittenOutIsReportedByItsCause()
{
    QByteArray noise(64 * 1024, '\0');
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()),
                                  noise.size() / sizeof(quint32));
    RunSettings tight = settings(1);
    tight.toolSetArchive = toolSet(true, {FileEntry("noise", noise)});
    QVERIFY(tight.toolSetArchive.size() > noise.size());
    const QString work = m_test->workFolder();
    const QStringList inputs{StandInConverter::writeBook(work + "/a.azw3"),
                             StandInConverter::writeBook(work + "/b.azw3")};
    // Files of this process may grow no larger than a few kilobytes while the run prepares.
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    BatchRun engine;
    const Result result = run(engine, inputs, tight, {false, true, QString()});
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(result.summary);
    QVERIFY(!result.failedSteps.isEmpty());
    verifyNotPrepared(result, 126, std::strerror(EFBIG));
}

void TestBatchRun::aConverterThatCannotStartIsReported()
{
    const QString work = m_test->workFolder();
    RunSettings broken = settings(1);
    broken.toolSetArchive = toolSet(false);
    QVERIFY(!broken.toolSetArchive.isEmpty());
    BatchRun engine;
    const Result result =
        run(engine, {StandInConverter::writeBook(work + "/a.azw3")}, broken, {false, true, {}});
    QVERIFY(result.summary);
    QVERIFY(result.failedSteps.isEmpty());
    const QString reason = reasonsOf(*result.summary).value(0);
    QVERIFY2(reason.startsWith("the converter could not be started: ") &&
                 reason.endsWith("Permission denied"),
             qPrintable(reason));
}

// The working folder removed while books still wait (a cleaner of temporary folders, say): those
// books name the tool set that went, not a file the system could not find.
void TestBatchRun::aToolSetRemovedDuringTheRunIsNamed()
{
    const QString work = m_test->workFolder();
    const QStringList inputs{StandInConverter::writeBook(work + "/a.azw3", "pdf", 1),
                             StandInConverter::writeBook(work + "/b.azw3"),
                             StandInConverter::writeBook(work + "/c.azw3")};
    BatchRun engine;
    std::optional<RunSummary> summary;
    connect(&engine, &BatchRun::finished, this, [&](const RunSummary &done) { summary = done; });
    bool folderMadeAgain = false;
    connect(&engine, &BatchRun::bookFinished, this, [&] {
        folderMadeAgain = folderMadeAgain || QFileInfo::exists(engine.workingFolder());
    });
    engine.start(
        inputs,
        [] {
            return OutputChoice{false, true, QString()};
        },
        settings(1));
    // Removed while the first book's converter runs.
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started(), QStringList{inputs[0]}, 20000);
    const QString toolSet = engine.workingFolder() + QStringLiteral("/calibre");
    DeleteFolderTree(engine.workingFolder());
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), 30000);
    const QString removed =
        QStringLiteral("the converter's tool set was removed during the run: ") + toolSet;
    QCOMPARE(reasonsOf(*summary).mid(1), (QStringList{removed, removed}));
    QCOMPARE(m_converter->started(), QStringList{inputs[0]});
    // Never made again under its known name, which anyone could have taken since.
    QVERIFY(!folderMadeAgain);
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

// Ending a run in the very handler that learns a book has finished: the next book is never
// started, nothing more is reported and nothing is left behind.
void TestBatchRun::abandonedWhenABookFinishesNothingGoesOn()
{
    const QString work = m_test->workFolder();
    const QStringList inputs{StandInConverter::writeBook(work + "/a.azw3"),
                             StandInConverter::writeBook(work + "/b.azw3"),
                             StandInConverter::writeBook(work + "/c.azw3")};
    BatchRun engine;
    QSignalSpy finished(&engine, &BatchRun::finished);
    QSignalSpy failed(&engine, &BatchRun::stepFailed);
    QString folder;
    int reported = 0;
    connect(&engine, &BatchRun::bookFinished, this, [&] {
        ++reported;
        folder = engine.workingFolder();
        engine.abandon();
    });
    engine.start(
        inputs,
        [] {
            return OutputChoice{false, true, QString()};
        },
        settings(1));
    QTRY_COMPARE_WITH_TIMEOUT(reported, 1, 20000);
    QTest::qWait(1000);
    QCOMPARE(reported, 1);
    QCOMPARE(m_converter->started(), QStringList{inputs[0]});
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    QVERIFY(!engine.isRunning());
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestBatchRun::theAutomaticCountFollowsTheMachine_data()
{
    QTest::addColumn<double>("booksInBudget");
    QTest::addColumn<double>("idleCores");
    QTest::addColumn<double>("pressure"); // below 0: the kernel tells none
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    QTest::newRow("memory for three") << 3.5 << 4.0 << -1.0 << 3 << 3;
    QTest::newRow("memory for one") << 1.5 << 4.0 << -1.0 << 1 << 1;
    QTest::newRow("no memory to spare") << 0.0 << 4.0 << -1.0 << 1 << 1;
    QTest::newRow("idle CPU, memory to spare") << 100.0 << 4.0 << -1.0 << 4 << 6;
    QTest::newRow("busy CPU") << 100.0 << 0.3 << -1.0 << 1 << 1;
    QTest::newRow("busy CPU, crowded") << 100.0 << 0.3 << 0.9 << 1 << 1;
    QTest::newRow("busy CPU, nothing waits") << 100.0 << 0.0 << 0.05 << 4 << 6;
}

// The automatic count starts converters, a little apart, while the machine reports idle CPU (or a
// busy CPU on which nothing waits long) and their memory estimates fit what it had available less
// the desktop's reserve.
void TestBatchRun::theAutomaticCountFollowsTheMachine()
{
    QFETCH(double, booksInBudget);
    QFETCH(double, idleCores);
    QFETCH(double, pressure);
    QFETCH(int, least);
    QFETCH(int, most);
    const QString books = m_test->workFolder() + QStringLiteral("/books");
    QStringList inputs;
    for (int i = 0; i < 6; ++i)
        inputs.append(StandInConverter::writeBook(books + QStringLiteral("/b%1.azw3").arg(i),
                                                  QStringLiteral("pdf"), 2.5));
    const qint64 each = ConverterMemoryFor(ReadBookFacts(inputs[0]));
    auto machine = std::make_shared<GivenMachine>();
    machine->available = DesktopReserve + qint64(booksInBudget * each);
    machine->idle = idleCores;
    if (pressure >= 0)
        machine->pressure = pressure;
    RunSettings automatic = settings(0);
    automatic.machine = machine;
    BatchRun engine;
    QList<qint64> startedAt;
    QElapsedTimer clock;
    clock.start();
    connect(&engine, &BatchRun::bookStarted, this, [&] { startedAt.append(clock.elapsed()); });
    const Result result = run(engine, inputs, automatic, {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 6);
    const int reached = engine.mostAtOnce();
    QVERIFY2(reached >= least && reached <= most, qPrintable(QString::number(reached)));
    QVERIFY2(m_converter->mostAtOnce() <= most,
             qPrintable(QString::number(m_converter->mostAtOnce())));
    // Never two in one instant.
    for (qsizetype i = 1; i < startedAt.size(); ++i)
        QVERIFY2(startedAt[i] - startedAt[i - 1] >= ConverterStagger.count() * 9 / 10,
                 qPrintable(QString::number(startedAt[i] - startedAt[i - 1])));
}

// Another program takes the memory once the run has begun: no further converter starts beside
// the running one, and every book is still converted.
void TestBatchRun::memoryTakenMeanwhileHoldsBackMore()
{
    const QString books = m_test->workFolder() + QStringLiteral("/books");
    QStringList inputs;
    for (int i = 0; i < 3; ++i)
        inputs.append(StandInConverter::writeBook(books + QStringLiteral("/b%1.azw3").arg(i),
                                                  QStringLiteral("pdf"), 1.5));
    auto machine = std::make_shared<GivenMachine>();
    RunSettings automatic = settings(0);
    automatic.machine = machine;
    BatchRun engine;
    connect(&engine, &BatchRun::bookStarted, this, [&] { machine->available = DesktopReserve; });
    const Result result = run(engine, inputs, automatic, {false, true, QString()});
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 3);
    QCOMPARE(engine.mostAtOnce(), 1);
    QCOMPARE(m_converter->mostAtOnce(), 1);
}

// A set count runs that many at once, whatever the machine says.
void TestBatchRun::aSetCountIsNeitherExceededNorCut()
{
    const QString books = m_test->workFolder() + QStringLiteral("/books");
    QStringList inputs;
    for (int i = 0; i < 6; ++i)
        inputs.append(StandInConverter::writeBook(books + QStringLiteral("/b%1.azw3").arg(i),
                                                  QStringLiteral("pdf"), 1.5));
    for (const double idle : {0.0, 4.0}) {
        StandInConverter converter;
        converter.install();
        auto machine = std::make_shared<GivenMachine>();
        machine->available = idle > 0 ? 64ll << 30 : DesktopReserve / 2;
        machine->idle = idle;
        RunSettings three = settings(3);
        three.machine = machine;
        BatchRun engine;
        const Result result = run(engine, inputs, three, {false, true, QString()});
        QVERIFY(result.summary);
        QCOMPARE(result.summary->convertedCount(), 6);
        QCOMPARE(engine.mostAtOnce(), 3);
        QVERIFY2(converter.mostAtOnce() <= 3, qPrintable(QString::number(converter.mostAtOnce())));
    }
}

// With more than one converter the books with the most work start first; one at a time keeps the
// list's order. Either way the outcomes come in the list's order and the PDFs of books with one
// name are numbered in it.
void TestBatchRun::largestBooksStartFirst()
{
    const QString work = m_test->workFolder();
    const QString out = work + QStringLiteral("/out");
    QDir().mkpath(out);
    const QStringList inputs{
        StandInConverter::writeBook(work + "/a/book.azw3", QStringLiteral("pdf"), 0, "small"),
        StandInConverter::writeBook(work + "/b/book.azw3", QStringLiteral("pdf"), 0,
                                    QString(4000, QLatin1Char('L'))),
        StandInConverter::writeBook(work + "/c/other.azw3", QStringLiteral("fail"), 0),
        StandInConverter::writeBook(work + "/d/book.azw3", QStringLiteral("pdf"), 0,
                                    QString(2000, QLatin1Char('M')))};
    const QList<QPair<int, QList<int>>> cases{
        {1, {1, 2, 3, 4}}, {2, {2, 4, 1, 3}}, {0, {2, 4, 1, 3}}};
    for (const auto &[atOnce, order] : cases) {
        for (const QString &pdf : QDir(out).entryList(QDir::Files))
            QFile::remove(out + QLatin1Char('/') + pdf);
        BatchRun engine;
        QList<int> started;
        connect(&engine, &BatchRun::bookStarted, this,
                [&](int position) { started.append(position); });
        const Result result = run(engine, inputs, settings(atOnce), {true, false, out});
        QVERIFY(result.summary);
        QCOMPARE(started, order);
        QStringList given;
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(result.summary->outcomes[i].position, i + 1);
            given.append(FileNameOf(result.summary->outcomes[i].outputPath, QLatin1Char('/')));
        }
        QCOMPARE(given, (QStringList{"book.pdf", "book (2).pdf", "other.pdf", "book (3).pdf"}));
        QCOMPARE(readFile(out + "/book.pdf"), StandInPdf("small"));
        QCOMPARE(
            reasonsOf(*result.summary),
            (QStringList{"converted", "converted", "ValueError: this is not a book", "converted"}));
    }
}

QTEST_GUILESS_MAIN(TestBatchRun)
#include "test_batch_run.moc"
