#include "convert/output/RunLeftovers.h"
#include "convert/run/BatchRun.h"
#include "support/EndedRun.h"
#include "support/FileFixture.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"
#include "support/TreeFixture.h"

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// Whose PDF a file is: each run into one folder keeps the PDFs of other books, a PDF is up to date
// only for its own book as it is now, and nothing is written or removed outside the output folder
// however its sub-folders change during a run. The engine with a stand-in converter.
// Where a run's PDFs go, with whether the run keeps the folder tree.
struct Output : OutputChoice {
    bool keepFolderTree = false;
};

class TestPdfOwnership : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void twoTasksOfOneNameIntoOneFolderKeepBoth_data();
    void twoTasksOfOneNameIntoOneFolderKeepBoth();
    void aBookChangedSinceItWasReadIsConvertedAgain_data();
    void aBookChangedSinceItWasReadIsConvertedAgain();
    void aSubFolderSwappedForALinkMidRunKeepsThePdfInside();
    void theSweepNeverGoesThroughALink();

private:
    std::optional<RunSummary> run(const QList<ListedBook> &books, const Output &choice,
                                  bool skipUpToDate);
    QString work() const { return m_test->workFolder(); }
    QString out() const { return m_test->workFolder() + QStringLiteral("/out"); }

    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<StandInConverter> m_converter;
};

namespace
{

Output intoFolder(const QString &folder, bool keepFolderTree = false)
{
    Output choice;
    choice.intoFolder = true;
    choice.folderText = folder;
    choice.keepFolderTree = keepFolderTree;
    return choice;
}

QString quoted(const QString &path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

// A temporary PDF's name as a run that has ended left it.
QString deadRunsTemporaryPdf(const QString &book)
{
    return QStringLiteral(".%1.quiremill-%2-abcdef.pdf").arg(book, IdentityTag(EndedRunIdentity()));
}

} // namespace

void TestPdfOwnership::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
    QDir().mkpath(out());
}

std::optional<RunSummary> TestPdfOwnership::run(const QList<ListedBook> &books,
                                                const Output &choice, bool skipUpToDate)
{
    std::optional<RunSummary> result;
    BatchRun engine;
    connect(&engine, &BatchRun::finished, this,
            [&](const RunSummary &summary) { result = summary; });
    RunSettings settings;
    settings.conversionsAtOnce = 1;
    settings.tempFolder = m_test->tempFolder();
    settings.skipUpToDate = skipUpToDate;
    settings.converterOptions = QStringList{"--paper-size", "a5"};
    settings.keepFolderTree = choice.keepFolderTree;
    engine.start(
        books, [output = OutputChoice(choice)] { return output; }, settings);
    const QDeadlineTimer deadline(60000);
    while (!result && !deadline.hasExpired())
        QTest::qWait(10);
    return result;
}

void TestPdfOwnership::twoTasksOfOneNameIntoOneFolderKeepBoth_data()
{
    QTest::addColumn<bool>("skipUpToDate");
    QTest::newRow("converting every book") << false;
    QTest::newRow("skipping up-to-date books") << true;
}

// Two tasks of a cluster job, each with a book "Intro" of its own, into one folder, one after the
// other: the second task's PDF takes the next free name, and each task finds its own PDF up to
// date afterwards.
void TestPdfOwnership::twoTasksOfOneNameIntoOneFolderKeepBoth()
{
    QFETCH(bool, skipUpToDate);
    const QString x =
        StandInConverter::writeBook(work() + "/X/Intro.azw3", "pdf", 0, "the intro of X");
    const QString y =
        StandInConverter::writeBook(work() + "/Y/Intro.azw3", "pdf", 0, "the intro of Y");
    const std::optional<RunSummary> first = run(BooksOfFiles({x}), intoFolder(out()), skipUpToDate);
    QVERIFY(first);
    QCOMPARE(first->outcomes[0].outputPath, out() + "/Intro.pdf");
    QVERIFY(waitUntilEarlier({out() + "/Intro.pdf"}));
    const std::optional<RunSummary> second =
        run(BooksOfFiles({y}), intoFolder(out()), skipUpToDate);
    QVERIFY(second);
    QVERIFY(second->outcomes[0].converted);
    QVERIFY(!second->outcomes[0].skipped);
    QCOMPARE(second->outcomes[0].outputPath, out() + "/Intro (2).pdf");
    QVERIFY(readFile(out() + "/Intro.pdf").contains("the intro of X"));
    QVERIFY(readFile(out() + "/Intro (2).pdf").contains("the intro of Y"));

    // Each task again: its own PDF, up to date when asked, and replaced by its own new one
    // otherwise; the other task's stays.
    QVERIFY(waitUntilEarlier({out() + "/Intro.pdf", out() + "/Intro (2).pdf"}));
    for (const QString &book : {y, x}) {
        const std::optional<RunSummary> again =
            run(BooksOfFiles({book}), intoFolder(out()), skipUpToDate);
        QVERIFY(again);
        QCOMPARE(again->outcomes[0].outputPath,
                 out() + (book == x ? "/Intro.pdf" : "/Intro (2).pdf"));
        QCOMPARE(again->outcomes[0].skipped, skipUpToDate);
    }
    QCOMPARE(m_converter->started().size(), skipUpToDate ? 2 : 4);
    QCOMPARE(entriesBelow(out()), QStringList({out() + "/Intro (2).pdf", out() + "/Intro.pdf"}));
    QVERIFY(readFile(out() + "/Intro.pdf").contains("the intro of X"));
    QVERIFY(readFile(out() + "/Intro (2).pdf").contains("the intro of Y"));
}

void TestPdfOwnership::aBookChangedSinceItWasReadIsConvertedAgain_data()
{
    QTest::addColumn<QString>("change");
    // The converter is still at work when the book changes: the PDF is newer than the change.
    QTest::newRow("changed during its conversion") << "during";
    // A new edition copied over it keeping its time, which is older than the PDF.
    QTest::newRow("a new edition with an older time (cp -p)") << "cp -p";
    QTest::newRow("a new edition with an older time (tar)") << "tar";
}

void TestPdfOwnership::aBookChangedSinceItWasReadIsConvertedAgain()
{
    QFETCH(QString, change);
    const QString book = work() + "/books/Emma.azw3";
    StandInConverter::writeBook(
        book, "pdf", 0, "first edition",
        change == "during" ? "grep -q '^# edited' \"$1\" || echo '# edited' >> \"$1\"" : QString());
    const QString edition =
        StandInConverter::writeBook(work() + "/new/Emma.azw3", "pdf", 0, "second edition");
    // The new edition was made before the first conversion: its time is the older one.
    const timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(edition).constData(), longAgo, 0) == 0);
    const std::optional<RunSummary> first = run(BooksOfFiles({book}), intoFolder(out()), true);
    QVERIFY(first);
    QVERIFY(first->outcomes[0].converted);
    const QString pdf = out() + "/Emma.pdf";
    QVERIFY(waitUntilEarlier({pdf}));
    if (change == "cp -p") {
        QCOMPARE(QProcess::execute("cp", {"-p", edition, book}), 0);
    } else if (change == "tar") {
        QCOMPARE(QProcess::execute("sh", {"-c", "tar -C " + quoted(work() + "/new") +
                                                    " -cf - Emma.azw3 | tar -C " +
                                                    quoted(work() + "/books") + " -xf -"}),
                 0);
    }
    // The trap: the PDF is not older than the book as it is now.
    QVERIFY(QFileInfo(book).lastModified() <= QFileInfo(pdf).lastModified());

    const std::optional<RunSummary> second = run(BooksOfFiles({book}), intoFolder(out()), true);
    QVERIFY(second);
    QVERIFY(second->outcomes[0].converted);
    QVERIFY(!second->outcomes[0].skipped);
    QCOMPARE(second->outcomes[0].outputPath, pdf);
    if (change != "during")
        QVERIFY(readFile(pdf).contains("second edition"));
    // Then it is up to date, as the book has stayed as it was read.
    const std::optional<RunSummary> third = run(BooksOfFiles({book}), intoFolder(out()), true);
    QVERIFY(third);
    QVERIFY(third->outcomes[0].skipped);
    QCOMPARE(m_converter->started().size(), 2);
    QCOMPARE(entriesBelow(out()), QStringList{pdf});
}

// With the folder tree kept, the book's sub-folder is swapped for a link to a folder elsewhere
// while its converter runs: the PDF still lands in the sub-folder as it was made, and nothing
// outside the output folder is written or replaced.
void TestPdfOwnership::aSubFolderSwappedForALinkMidRunKeepsThePdfInside()
{
    const QString books = work() + "/books";
    const QString elsewhere = work() + "/elsewhere";
    const QByteArray theirs = "someone else's Emma.pdf";
    writeFile(elsewhere + "/Emma.pdf", theirs);
    QVERIFY(waitUntilEarlier({elsewhere + "/Emma.pdf"}));
    StandInConverter::writeBook(books + "/Austen/Emma.azw3", "pdf", 0, "Emma",
                                "mv " + quoted(out() + "/Austen") + " " +
                                    quoted(out() + "/Austen.moved") + " && ln -s " +
                                    quoted(elsewhere) + " " + quoted(out() + "/Austen"));
    StandInConverter::writeBook(books + "/Austen/Persuasion.azw3", "pdf", 0, "Persuasion");
    const QList<ListedBook> listed{{books + "/Austen/Emma.azw3", books},
                                   {books + "/Austen/Persuasion.azw3", books}};
    const std::optional<RunSummary> summary = run(listed, intoFolder(out(), true), false);
    QVERIFY(summary);
    QVERIFY(summary->outcomes[0].converted);
    QVERIFY(readFile(out() + "/Austen.moved/Emma.pdf").contains("Emma"));
    // The next book meets the link, and goes nowhere.
    QVERIFY(!summary->outcomes[1].converted);
    QCOMPARE(summary->outcomes[1].reason,
             "the folder for its PDF is a symbolic link or not a folder: " + out() + "/Austen");
    QCOMPARE(entriesBelow(elsewhere), QStringList{elsewhere + "/Emma.pdf"});
    QCOMPARE(readFile(elsewhere + "/Emma.pdf"), theirs);
}

// The leftovers of killed runs are cleared in the folders a run writes into, as reached from the
// output folder: a sub-folder that is a link is refused before anything is looked at in it.
void TestPdfOwnership::theSweepNeverGoesThroughALink()
{
    const QString books = work() + "/books";
    const QString elsewhere = work() + "/elsewhere";
    const QString lookAlike = elsewhere + '/' + deadRunsTemporaryPdf("Emma");
    writeFile(lookAlike, "not ours to remove");
    makeLink(elsewhere, out() + "/Austen");
    const QString deadHere = writeFile(out() + "/Bronte/" + deadRunsTemporaryPdf("Poems"), "dead");
    StandInConverter::writeBook(books + "/Austen/Emma.azw3");
    StandInConverter::writeBook(books + "/Bronte/Poems.azw3");
    const QList<ListedBook> listed{{books + "/Austen/Emma.azw3", books},
                                   {books + "/Bronte/Poems.azw3", books}};
    const std::optional<RunSummary> summary = run(listed, intoFolder(out(), true), false);
    QVERIFY(summary);
    QVERIFY(!summary->outcomes[0].converted);
    QVERIFY(summary->outcomes[1].converted);
    QCOMPARE(readFile(lookAlike), QByteArray("not ours to remove"));
    // Where the folder is the output folder's own, a dead run's file goes.
    QVERIFY(!QFileInfo::exists(deadHere));
}

QTEST_MAIN(TestPdfOwnership)
#include "test_pdf_ownership.moc"
