#include "convert/run/BatchRun.h"
#include "support/FileFixture.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"
#include "support/TreeFixture.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// A library converted as a whole, again and again as it grows: the folder tree kept below the
// output folder, and only what is new converted again. The engine on its own, with a stand-in
// converter.
// Where a run's PDFs go, with whether the run keeps the folder tree.
struct Output : OutputChoice {
    bool keepFolderTree = false;
};

class TestLibraryRuns : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aTreeOfAuthorFoldersLandsAsTheSameTree();
    void withoutTheSettingOrBesideTheBooksNothingChanges_data();
    void withoutTheSettingOrBesideTheBooksNothingChanges();
    void nothingIsMadeOrWrittenThroughALinkOrPastAFile();
    void onlyWhatIsNewIsConvertedAgain();
    void numberedNamesStayTheSameFromRunToRun();
    void foldersTheRunMadeAndLeftEmptyGo();
    void aStoppedRunLeavesNoEmptyFolders_data();
    void aStoppedRunLeavesNoEmptyFolders();
    void aStoppedRunLeavesTheFoldersOthersWriteInto_data();
    void aStoppedRunLeavesTheFoldersOthersWriteInto();

private:
    struct Result {
        std::optional<RunSummary> summary;
        QStringList failedSteps;
        int preparing = 0;
    };
    Result run(const QList<ListedBook> &books, const Output &output, bool skipUpToDate);
    QString books() const { return m_test->workFolder() + QStringLiteral("/books"); }
    QString out() const { return m_test->workFolder() + QStringLiteral("/out"); }
    // Writes a book for the stand-in below the books folder, holding its own name as its text.
    QString book(const QString &relativePath, const QString &result = QStringLiteral("pdf"));
    // The books of the books folder as the folder button lists them: each remembers the folder.
    QList<ListedBook> library(const QStringList &relativePaths) const;

    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<StandInConverter> m_converter;
};

namespace
{

Output intoFolder(const QString &folder, bool keepFolderTree)
{
    Output choice;
    choice.intoFolder = true;
    choice.folderText = folder;
    choice.keepFolderTree = keepFolderTree;
    return choice;
}

// Every file below `folder`, relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    for (const QString &path : entriesBelow(folder)) {
        if (QFileInfo(path).isFile())
            files.append(path.mid(folder.size() + 1));
    }
    files.sort();
    return files;
}

// Every file and folder below `folder`, relative to it, sorted; links are not followed.
QStringList treeBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(it.next().mid(folder.size() + 1));
    entries.sort();
    return entries;
}

// A path as one shell word, for the stand-in's commands.
QString quoted(const QString &path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

// Changes the book's bytes, as a new edition would.
bool edit(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::Append) && file.write("# edited\n") > 0;
}

QStringList outputsOf(const RunSummary &summary)
{
    QStringList outputs;
    for (const ConversionOutcome &outcome : summary.outcomes)
        outputs.append(outcome.outputPath);
    return outputs;
}

} // namespace

void TestLibraryRuns::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
    QDir().mkpath(out());
}

QString TestLibraryRuns::book(const QString &relativePath, const QString &result)
{
    return StandInConverter::writeBook(books() + QLatin1Char('/') + relativePath, result, 0,
                                       relativePath);
}

QList<ListedBook> TestLibraryRuns::library(const QStringList &relativePaths) const
{
    QList<ListedBook> listed;
    for (const QString &path : relativePaths)
        listed.append(ListedBook{books() + QLatin1Char('/') + path, books()});
    return listed;
}

TestLibraryRuns::Result TestLibraryRuns::run(const QList<ListedBook> &listed, const Output &output,
                                             bool skipUpToDate)
{
    Result result;
    BatchRun engine;
    connect(&engine, &BatchRun::stepFailed, this, [&](int line, const QString &description) {
        result.failedSteps.append(QString::number(line) + QLatin1Char(' ') + description);
    });
    connect(&engine, &BatchRun::preparing, this, [&] { ++result.preparing; });
    connect(&engine, &BatchRun::finished, this,
            [&](const RunSummary &summary) { result.summary = summary; });
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    settings.tempFolder = m_test->tempFolder();
    settings.skipUpToDate = skipUpToDate;
    settings.keepFolderTree = output.keepFolderTree;
    engine.start(
        listed, [choice = OutputChoice(output)] { return choice; }, settings);
    const QDeadlineTimer deadline(60000);
    while (!result.summary && !deadline.hasExpired())
        QTest::qWait(10);
    return result;
}

void TestLibraryRuns::aTreeOfAuthorFoldersLandsAsTheSameTree()
{
    const QStringList tree{"Overview.azw3",          "Austen/Emma.azw3",
                           "Austen/Notes.azw3",      "Austen/Notes.azw",
                           "Bronte/Notes.azw3",      "Bronte/Charlotte/Jane Eyre.azw3",
                           "Bronte/Emily/Poems.azw3"};
    for (const QString &path : tree)
        book(path);
    // A book added as a file of its own, from elsewhere, goes into the output folder itself.
    const QString loose = StandInConverter::writeBook(m_test->workFolder() + "/loose/Loose.azw3");
    QList<ListedBook> listed = library(tree);
    listed.append(ListedBook{loose, QString()});

    const Result result = run(listed, intoFolder(out(), true), false);
    QVERIFY(result.summary);
    QVERIFY2(result.failedSteps.isEmpty(), qPrintable(result.failedSteps.join('\n')));
    QCOMPARE(result.summary->convertedCount(), listed.size());
    // The same-run rule holds within a folder: only the two "Notes" of Austen's folder meet.
    QCOMPARE(outputsOf(*result.summary),
             QStringList({out() + "/Overview.pdf", out() + "/Austen/Emma.pdf",
                          out() + "/Austen/Notes.pdf", out() + "/Austen/Notes (2).pdf",
                          out() + "/Bronte/Notes.pdf", out() + "/Bronte/Charlotte/Jane Eyre.pdf",
                          out() + "/Bronte/Emily/Poems.pdf", out() + "/Loose.pdf"}));
    QCOMPARE(filesBelow(out()),
             QStringList({"Austen/Emma.pdf", "Austen/Notes (2).pdf", "Austen/Notes.pdf",
                          "Bronte/Charlotte/Jane Eyre.pdf", "Bronte/Emily/Poems.pdf",
                          "Bronte/Notes.pdf", "Loose.pdf", "Overview.pdf"}));
    // Each PDF is its own book's.
    QVERIFY(readFile(out() + "/Bronte/Notes.pdf").contains("Bronte/Notes.azw3"));
    QVERIFY(readFile(out() + "/Austen/Notes (2).pdf").contains("Austen/Notes.azw"));
    QVERIFY(!readFile(out() + "/Austen/Notes (2).pdf").contains("Austen/Notes.azw3"));
}

void TestLibraryRuns::withoutTheSettingOrBesideTheBooksNothingChanges_data()
{
    QTest::addColumn<bool>("beside");
    QTest::newRow("into the folder, setting off") << false;
    QTest::newRow("beside the books, setting on") << true;
}

void TestLibraryRuns::withoutTheSettingOrBesideTheBooksNothingChanges()
{
    QFETCH(bool, beside);
    for (const char *path : {"Austen/Notes.azw3", "Bronte/Notes.azw3"})
        book(QString::fromUtf8(path));
    Output choice = intoFolder(out(), beside);
    if (beside) {
        choice.intoFolder = false;
        choice.besideOriginal = true;
    }
    const Result result = run(library({"Austen/Notes.azw3", "Bronte/Notes.azw3"}), choice, false);
    QVERIFY(result.summary);
    QCOMPARE(result.summary->convertedCount(), 2);
    if (beside) {
        QCOMPARE(outputsOf(*result.summary),
                 QStringList({books() + "/Austen/Notes.pdf", books() + "/Bronte/Notes.pdf"}));
        QCOMPARE(filesBelow(out()), QStringList());
    } else {
        QCOMPARE(filesBelow(out()), QStringList({"Notes (2).pdf", "Notes.pdf"}));
    }
}

void TestLibraryRuns::nothingIsMadeOrWrittenThroughALinkOrPastAFile()
{
    const QStringList tree{"Austen/Emma.azw3", "Bronte/Poems.azw3", "Carroll/Alice.azw3",
                           "Defoe/Early/Crusoe.azw3", "Austen/Juvenilia/Love.azw3"};
    for (const QString &path : tree)
        book(path);
    // Someone else's folder, reached from the output folder by a link; a file where a folder
    // should be; and a link deeper down.
    const QString elsewhere = m_test->workFolder() + "/elsewhere";
    QDir().mkpath(elsewhere);
    makeLink(elsewhere, out() + "/Austen");
    writeFile(out() + "/Bronte", "not a folder");
    QDir().mkpath(out() + "/Defoe");
    makeLink(elsewhere, out() + "/Defoe/Early");

    const Result result = run(library(tree), intoFolder(out(), true), false);
    QVERIFY(result.summary);
    const QList<ConversionOutcome> &outcomes = result.summary->outcomes;
    QCOMPARE(outcomes[0].converted, false);
    QCOMPARE(outcomes[0].reason,
             "the folder for its PDF is a symbolic link or not a folder: " + out() + "/Austen");
    QCOMPARE(outcomes[1].converted, false);
    QCOMPARE(outcomes[1].reason,
             "the folder for its PDF is a symbolic link or not a folder: " + out() + "/Bronte");
    QVERIFY(outcomes[2].converted);
    QCOMPARE(outcomes[3].converted, false);
    QVERIFY(outcomes[3].reason.endsWith(out() + "/Defoe/Early"));
    // The reason names the link in the way, not the folder the book would have had below it.
    QCOMPARE(outcomes[4].converted, false);
    QCOMPARE(outcomes[4].reason,
             "the folder for its PDF is a symbolic link or not a folder: " + out() + "/Austen");
    QCOMPARE(entriesBelow(elsewhere), QStringList());
    QCOMPARE(readFile(out() + "/Bronte"), QByteArray("not a folder"));
    QCOMPARE(m_converter->started().size(), 1);
}

void TestLibraryRuns::onlyWhatIsNewIsConvertedAgain()
{
    QStringList tree;
    for (const char *author : {"Austen", "Bronte", "Carroll"}) {
        for (int volume = 1; volume <= 3; ++volume)
            tree.append(QStringLiteral("%1/Volume %2.azw3").arg(author).arg(volume));
    }
    for (const QString &path : std::as_const(tree))
        book(path);
    const Output choice = intoFolder(out(), true);

    // The first run converts everything: nothing was up to date.
    Result first = run(library(tree), choice, true);
    QVERIFY(first.summary);
    QCOMPARE(first.summary->convertedCount(), tree.size());
    QCOMPARE(first.summary->upToDateCount(), 0);
    QCOMPARE(m_converter->started().size(), tree.size());
    const QStringList pdfs = outputsOf(*first.summary);

    // The second converts nothing, prepares no converter and reports every book up to date with
    // its PDF.
    QVERIFY(waitUntilEarlier(pdfs));
    Result second = run(library(tree), choice, true);
    QVERIFY(second.summary);
    QVERIFY(second.failedSteps.isEmpty());
    QCOMPARE(second.preparing, 0);
    QCOMPARE(m_converter->started().size(), tree.size());
    QCOMPARE(second.summary->upToDateCount(), tree.size());
    QCOMPARE(second.summary->convertedCount(), tree.size());
    QCOMPARE(outputsOf(*second.summary), pdfs);
    QCOMPARE(entriesBelow(m_test->tempFolder()), QStringList());

    // A book changed since, and a book added: exactly those two are converted.
    QVERIFY(edit(books() + "/Bronte/Volume 2.azw3"));
    book("Bronte/Volume 10.azw3");
    QStringList grown = tree;
    grown.insert(tree.indexOf("Bronte/Volume 3.azw3") + 1, "Bronte/Volume 10.azw3");
    Result third = run(library(grown), choice, true);
    QVERIFY(third.summary);
    QCOMPARE(m_converter->started().mid(tree.size()),
             QStringList({books() + "/Bronte/Volume 2.azw3", books() + "/Bronte/Volume 10.azw3"}));
    QCOMPARE(third.summary->upToDateCount(), tree.size() - 1);
    QCOMPARE(third.summary->convertedCount(), grown.size());
    QVERIFY(QFileInfo::exists(out() + "/Bronte/Volume 10.pdf"));
    // The changed book's PDF took the place of its earlier one.
    QCOMPARE(filesBelow(out() + "/Bronte"),
             QStringList({"Volume 1.pdf", "Volume 10.pdf", "Volume 2.pdf", "Volume 3.pdf"}));

    // A PDF cut short (a crash while it was written) is converted again, and only it.
    const QString cut = out() + "/Carroll/Volume 1.pdf";
    const QByteArray whole = readFile(cut);
    QFile file(cut);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(whole.size() / 2));
    file.close();
    QVERIFY(waitUntilEarlier(outputsOf(*third.summary)));
    const int before = static_cast<int>(m_converter->started().size());
    Result fourth = run(library(grown), choice, true);
    QVERIFY(fourth.summary);
    QCOMPARE(m_converter->started().mid(before), QStringList{books() + "/Carroll/Volume 1.azw3"});
    QCOMPARE(fourth.summary->upToDateCount(), grown.size() - 1);
    QCOMPARE(readFile(cut), whole);
}

void TestLibraryRuns::numberedNamesStayTheSameFromRunToRun()
{
    // Flat into one folder, two books of one name get "Notes.pdf" and "Notes (2).pdf"; the next
    // run finds each of them up to date under the same name.
    const QStringList tree{"Austen/Notes.azw3", "Bronte/Notes.azw3", "Carroll/Notes.azw3"};
    for (const QString &path : tree)
        book(path);
    const Output choice = intoFolder(out(), false);
    Result first = run(library(tree), choice, true);
    QVERIFY(first.summary);
    const QStringList names{out() + "/Notes.pdf", out() + "/Notes (2).pdf",
                            out() + "/Notes (3).pdf"};
    QCOMPARE(outputsOf(*first.summary), names);
    QVERIFY(waitUntilEarlier(names));
    QVERIFY(edit(books() + "/Carroll/Notes.azw3"));
    Result second = run(library(tree), choice, true);
    QVERIFY(second.summary);
    QCOMPARE(outputsOf(*second.summary), names);
    QCOMPARE(second.summary->upToDateCount(), 2);
    QCOMPARE(m_converter->started().size(), 4);
    QVERIFY(readFile(out() + "/Notes (3).pdf").contains("Carroll/Notes.azw3"));
    QCOMPARE(filesBelow(out()), QStringList({"Notes (2).pdf", "Notes (3).pdf", "Notes.pdf"}));
}

void TestLibraryRuns::foldersTheRunMadeAndLeftEmptyGo()
{
    book("Austen/Emma.azw3", "fail");
    book("Austen/Early/Love.azw3", "fail");
    book("Bronte/Poems.azw3");
    book("Carroll/Alice.azw3", "fail");
    // While the run goes on, something else writes into a folder it made, or puts a link in the
    // place of one, to a folder with a sub-folder of the same name, empty.
    const QString elsewhere = m_test->workFolder() + "/elsewhere";
    QDir().mkpath(elsewhere + "/Cranford");
    StandInConverter::writeBook(books() + "/Eliot/Middlemarch.azw3", "fail", 0, QString(),
                                "echo notes > " + quoted(out() + "/Eliot/notes.txt"));
    StandInConverter::writeBook(books() + "/Fielding/Tom Jones.azw3", "fail", 0, QString(),
                                "rm -r " + quoted(out() + "/Fielding") + " && ln -s " +
                                    quoted(elsewhere) + " " + quoted(out() + "/Fielding"));
    StandInConverter::writeBook(books() + "/Gaskell/Cranford/Ruth.azw3", "fail", 0, QString(),
                                "rm -r " + quoted(out() + "/Gaskell") + " && ln -s " +
                                    quoted(elsewhere) + " " + quoted(out() + "/Gaskell"));
    // A folder that was there before the run stays, empty as it is.
    QVERIFY(QDir().mkpath(out() + "/Carroll"));

    const QStringList tree{"Austen/Emma.azw3",          "Austen/Early/Love.azw3",
                           "Bronte/Poems.azw3",         "Carroll/Alice.azw3",
                           "Eliot/Middlemarch.azw3",    "Fielding/Tom Jones.azw3",
                           "Gaskell/Cranford/Ruth.azw3"};
    const Result result = run(library(tree), intoFolder(out(), true), false);
    QVERIFY(result.summary);
    QVERIFY2(result.failedSteps.isEmpty(), qPrintable(result.failedSteps.join('\n')));
    QCOMPARE(result.summary->convertedCount(), 1);
    QCOMPARE(treeBelow(out()), QStringList({"Bronte", "Bronte/Poems.pdf", "Carroll", "Eliot",
                                            "Eliot/notes.txt", "Fielding", "Gaskell"}));
    QVERIFY(QFileInfo(out() + "/Fielding").isSymLink());
    QVERIFY(QFileInfo(out() + "/Gaskell").isSymLink());
    // Nothing is removed through a link.
    QCOMPARE(treeBelow(elsewhere), QStringList{"Cranford"});
}

void TestLibraryRuns::aStoppedRunLeavesNoEmptyFolders_data()
{
    QTest::addColumn<bool>("abandon"); // as a signal ends the command line's run
    QTest::addColumn<bool>("skipUpToDate");
    // Up-to-date books are looked for as the run starts, so every folder is made then; otherwise
    // each as its book starts.
    QTest::newRow("stopped, every folder made at the start") << false << true;
    QTest::newRow("stopped, folders made as books start") << false << false;
    QTest::newRow("abandoned, every folder made at the start") << true << true;
    QTest::newRow("abandoned, folders made as books start") << true << false;
}

void TestLibraryRuns::aStoppedRunLeavesNoEmptyFolders()
{
    QFETCH(bool, abandon);
    QFETCH(bool, skipUpToDate);
    const QStringList tree{"Austen/Emma.azw3", "Bronte/Poems.azw3", "Carroll/Alice.azw3",
                           "Defoe/Early/Crusoe.azw3"};
    book(tree[0]);
    book(tree[1], "hang");
    book(tree[2]);
    book(tree[3]);
    BatchRun engine;
    std::optional<RunSummary> summary;
    connect(&engine, &BatchRun::finished, this, [&](const RunSummary &done) { summary = done; });
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    settings.tempFolder = m_test->tempFolder();
    settings.skipUpToDate = skipUpToDate;
    settings.keepFolderTree = true;
    engine.start(
        library(tree), [choice = OutputChoice{true, false, out()}] { return choice; }, settings);
    // Stopped while the second book's converter runs.
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 2, 30000);
    if (abandon)
        engine.abandon();
    else
        engine.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!engine.isRunning(), 30000);
    QCOMPARE(summary.has_value(), !abandon);
    QCOMPARE(treeBelow(out()), QStringList({"Austen", "Austen/Emma.pdf"}));
}

void TestLibraryRuns::aStoppedRunLeavesTheFoldersOthersWriteInto_data()
{
    QTest::addColumn<bool>("keepFolders"); // how the other run reaches the folder
    QTest::newRow("the other run's output folder") << false;
    QTest::newRow("the other run's kept sub-folder") << true;
}

// One run keeps the folder tree and so makes out/Austen; another converts into that folder,
// started with it as its output folder or keeping a tree of its own. The first, stopped, takes
// away what it made and left empty, but not a folder the other one is still converting into.
void TestLibraryRuns::aStoppedRunLeavesTheFoldersOthersWriteInto()
{
    QFETCH(bool, keepFolders);
    book("Austen/Emma.azw3", "hang");
    const QString marker = m_test->workFolder() + "/go-on";
    const QString otherBooks = m_test->workFolder() + "/other";
    const QString other =
        otherBooks + (keepFolders ? "/Austen/Persuasion.azw3" : "/Persuasion.azw3");
    StandInConverter::writeBook(other, "pdf", 0, "Persuasion",
                                "while [ ! -e " + quoted(marker) + " ]; do sleep 0.05; done");
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    settings.tempFolder = m_test->tempFolder();

    BatchRun first;
    std::optional<RunSummary> firstDone;
    connect(&first, &BatchRun::finished, this, [&](const RunSummary &done) { firstDone = done; });
    const OutputChoice tree = intoFolder(out(), true);
    RunSettings keeping = settings;
    keeping.keepFolderTree = true;
    first.start(
        library({"Austen/Emma.azw3"}), [tree] { return tree; }, keeping);
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 1, 30000);
    QVERIFY(QFileInfo(out() + "/Austen").isDir());

    BatchRun second;
    std::optional<RunSummary> secondDone;
    connect(&second, &BatchRun::finished, this, [&](const RunSummary &done) { secondDone = done; });
    const OutputChoice into =
        keepFolders ? intoFolder(out(), true) : intoFolder(out() + "/Austen", false);
    second.start(
        QList<ListedBook>{ListedBook{other, keepFolders ? otherBooks : QString()}},
        [into] { return into; }, keepFolders ? keeping : settings);
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 2, 30000);

    first.stop();
    QTRY_VERIFY_WITH_TIMEOUT(firstDone.has_value(), 30000);
    QVERIFY(QFileInfo(out() + "/Austen").isDir());
    writeFile(marker);
    QTRY_VERIFY_WITH_TIMEOUT(secondDone.has_value(), 30000);
    QCOMPARE(secondDone->convertedCount(), 1);
    QCOMPARE(treeBelow(out()), QStringList({"Austen", "Austen/Persuasion.pdf"}));
}

QTEST_MAIN(TestLibraryRuns)
#include "test_library_runs.moc"
