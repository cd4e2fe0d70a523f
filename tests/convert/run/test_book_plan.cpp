#include "base/FilePaths.h"
#include "convert/output/PdfRecord.h"
#include "convert/run/BookPlan.h"
#include "support/FileFixture.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// What each book of a run becomes before a converter starts, without a converter.
class TestBookPlan : public QObject
{
    Q_OBJECT
private slots:
    void namesRepeatsAndSubFolders_data();
    void namesRepeatsAndSubFolders();
    void checksBeforeStart_data();
    void checksBeforeStart();
    void upToDateByRecordAndCompleteness();
    void aSubFolderSwappedForALinkStopsItsBook();
    void keptSubFoldersAreReleased();
};

namespace
{

// A book file below `root` for each "folder/name" path; '+' before a path marks a book added
// with the folder "books" (so that it keeps its sub-folder), '=' repeats the book before it.
QList<ListedBook> booksIn(const QString &root, const QStringList &paths)
{
    QList<ListedBook> books;
    for (QString path : paths) {
        if (path == QLatin1String("=")) {
            books.append(books.last());
            continue;
        }
        const bool added = path.startsWith(QLatin1Char('+'));
        if (added)
            path.remove(0, 1);
        const QString file = root + QStringLiteral("/books/") + path;
        QDir().mkpath(QFileInfo(file).path());
        writeFile(file, QByteArray("BOOKMOBI ") + path.toUtf8());
        books.append(ListedBook{file, added ? root + QStringLiteral("/books") : QString()});
    }
    return books;
}

BookPlan planFor(const QList<ListedBook> &books, const QString &out, bool keepFolderTree,
                 QStringList *failedSteps = nullptr)
{
    return BookPlan(
        books,
        [out] {
            return OutputChoice{true, false, out};
        },
        keepFolderTree, PdfNaming::File,
        [failedSteps](int line, const QString &description) {
            if (failedSteps)
                failedSteps->append(QString::number(line) + QLatin1Char(' ') + description);
        },
        [] { return true; });
}

} // namespace

void TestBookPlan::namesRepeatsAndSubFolders_data()
{
    QTest::addColumn<QStringList>("books");
    QTest::addColumn<bool>("keepFolderTree");
    // Each book's PDF below the output folder; "=n": a repeat of book n (0-based).
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("distinct names")
        << QStringList{"a/One.azw3", "a/Two.azw"} << false << QStringList{"One.pdf", "Two.pdf"};
    QTest::newRow("one name from two folders: the later takes the next")
        << QStringList{"X/Intro.azw3", "Y/Intro.azw3", "Z/Intro.azw"} << false
        << QStringList{"Intro.pdf", "Intro (2).pdf", "Intro (3).pdf"};
    QTest::newRow("a repeated book takes no name of its own")
        << QStringList{"X/Intro.azw3", "=", "Y/Intro.azw3"} << false
        << QStringList{"Intro.pdf", "=0", "Intro (2).pdf"};
    QTest::newRow("the folder tree kept: names told apart by their sub-folder")
        << QStringList{"+Austen/Notes.azw3", "+Bronte/Notes.azw3", "+Notes.azw3", "Notes.azw"}
        << true
        << QStringList{"Austen/Notes.pdf", "Bronte/Notes.pdf", "Notes.pdf", "Notes (2).pdf"};
    QTest::newRow("the folder tree not kept: one folder for all")
        << QStringList{"+Austen/Notes.azw3", "+Bronte/Notes.azw3"} << false
        << QStringList{"Notes.pdf", "Notes (2).pdf"};
}

void TestBookPlan::namesRepeatsAndSubFolders()
{
    QFETCH(QStringList, books);
    QFETCH(bool, keepFolderTree);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    BookPlan plan = planFor(booksIn(dir.path(), books), out, keepFolderTree);
    QCOMPARE(plan.size(), expected.size());
    // Named in the run's order whatever order they are asked in.
    plan.nameUpTo(plan.size() - 1);
    for (int i = 0; i < plan.size(); ++i) {
        if (expected[i].startsWith(QLatin1Char('='))) {
            const int first = expected[i].mid(1).toInt();
            QVERIFY(plan.isRepeat(i));
            QCOMPARE(plan.firstOf(i), first);
            QCOMPARE(plan.givenPath(i), plan.givenPath(first));
        } else {
            QVERIFY(!plan.isRepeat(i));
            QCOMPARE(plan.givenPath(i), out + QLatin1Char('/') + expected[i]);
            QVERIFY2(!plan.checkBeforeStart(i, Wording(), nullptr), qPrintable(expected[i]));
        }
    }
    plan.releaseFolders();
}

void TestBookPlan::checksBeforeStart_data()
{
    // How the book is spoiled before it starts, and the reason it then may not.
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("namesPdf");
    QTest::newRow("fine") << ""
                          << "" << false;
    QTest::newRow("removed since it was listed") << "remove" << NoSuchFileReason().english << false;
    QTest::newRow("emptied") << "empty" << EmptyFileReason().english << false;
    QTest::newRow("a named pipe") << "fifo" << NotRegularFileReason().english << false;
    QTest::newRow("the converter not prepared")
        << "not prepared" << NotPreparedReason(Wording{"no space", "no space"}).english << false;
    QTest::newRow("a file in the way of its sub-folder") << "file in the way"
                                                         << "" << true;
}

void TestBookPlan::checksBeforeStart()
{
    QFETCH(QString, spoil);
    QFETCH(QString, reason);
    QFETCH(bool, namesPdf);
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    const QList<ListedBook> books = booksIn(dir.path(), {"+Austen/Emma.azw3"});
    const QString book = books[0].path;
    if (spoil == "remove")
        QVERIFY(QFile::remove(book));
    else if (spoil == "empty")
        writeFile(book, QByteArray());
    else if (spoil == "fifo")
        QVERIFY(QFile::remove(book) && ::mkfifo(QFile::encodeName(book).constData(), 0600) == 0);
    else if (spoil == "file in the way")
        writeFile(out + "/Austen", "not a folder");
    BookPlan plan = planFor(books, out, true);
    std::shared_ptr<const FolderHandle> folder;
    const std::optional<BookPlan::Refusal> refusal = plan.checkBeforeStart(
        0, spoil == "not prepared" ? Wording{"no space", "no space"} : Wording(), &folder);
    if (spoil.isEmpty()) {
        QVERIFY(!refusal);
        QCOMPARE(plan.givenPath(0), out + "/Austen/Emma.pdf");
        // The PDF's folder is handed over as the run holds it.
        QVERIFY(folder && folder->isOpen());
    } else {
        QVERIFY(refusal);
        if (!reason.isEmpty())
            QCOMPARE(refusal->reason.english, reason);
        else
            QVERIFY2(refusal->reason.english.contains(out + "/Austen"),
                     qPrintable(refusal->reason.english));
        // A refusal names the PDF only once the book was given one.
        QCOMPARE(!refusal->outputPath.isEmpty(), namesPdf);
    }
    plan.releaseFolders();
}

void TestBookPlan::upToDateByRecordAndCompleteness()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    const QList<ListedBook> books =
        booksIn(dir.path(), {"a/Same.azw3", "a/Changed.azw3", "a/Cut.azw3", "a/Other.azw3",
                             "b/Other.azw3", "a/None.azw3", "a/Unrecorded.azw3"});
    const QStringList options{"--pdf-page-numbers"};
    // Each PDF but one records its book; the second book changed after its PDF was made, the
    // third PDF was cut short, and the fourth's name holds the PDF of the fifth, a book of the
    // same name elsewhere, whose own PDF then took the next name.
    const QStringList recorded{"Same", "Changed", "Cut"};
    for (const QString &name : recorded) {
        writeFile(out + "/" + name + ".pdf", StandInPdf(name));
        QVERIFY(recordAsConversionOf(out + "/" + name + ".pdf", books[recorded.indexOf(name)].path,
                                     options));
    }
    writeFile(books[1].path, "BOOKMOBI a new edition");
    writeFile(out + "/Cut.pdf", StandInPdf("Cut").left(20));
    QVERIFY(recordAsConversionOf(out + "/Cut.pdf", books[2].path, options));
    writeFile(out + "/Other.pdf", StandInPdf("b's"));
    QVERIFY(recordAsConversionOf(out + "/Other.pdf", books[4].path, options));
    writeFile(out + "/Other (2).pdf", StandInPdf("a's"));
    QVERIFY(recordAsConversionOf(out + "/Other (2).pdf", books[3].path, options));
    writeFile(out + "/Unrecorded.pdf", StandInPdf("no record"));
    if (ReadPdfRecordAt(FolderHandle::open(out).descriptor(), "Same.pdf").kind !=
        PdfRecord::Kind::Found)
        QSKIP("The temporary folder's file system keeps no extended attributes");

    BookPlan plan = planFor(books.mid(0, 4) + books.mid(5), out, false);
    const QByteArray layout = LayoutKeyOf(options);
    QVERIFY(plan.isUpToDate(0, layout));
    QVERIFY(!plan.isUpToDate(1, layout));
    QVERIFY(!plan.isUpToDate(2, layout));
    // Found at the numbered name it took, which is then its name in this run.
    QVERIFY(plan.isUpToDate(3, layout));
    QCOMPARE(plan.givenPath(3), out + "/Other (2).pdf");
    QVERIFY(!plan.isUpToDate(4, layout));
    QVERIFY(!plan.isUpToDate(5, layout));
    // Another layout makes another PDF.
    BookPlan again = planFor(books.mid(0, 1), out, false);
    QVERIFY(!again.isUpToDate(0, LayoutKeyOf({"--pdf-add-toc"})));
}

void TestBookPlan::aSubFolderSwappedForALinkStopsItsBook()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    QDir().mkpath(dir.filePath("elsewhere"));
    BookPlan plan = planFor(booksIn(dir.path(), {"+Austen/Emma.azw3"}), out, true);
    plan.nameUpTo(0);
    // Between being named and starting, the sub-folder the run made becomes a link out of the
    // output folder.
    QVERIFY(QDir(out + "/Austen").removeRecursively());
    QVERIFY(QFile::link(dir.filePath("elsewhere"), out + "/Austen"));
    std::shared_ptr<const FolderHandle> folder;
    const std::optional<BookPlan::Refusal> refusal = plan.checkBeforeStart(0, Wording(), &folder);
    QVERIFY(refusal);
    QVERIFY2(refusal->reason.english.contains("symbolic link"),
             qPrintable(refusal->reason.english));
    QVERIFY(!folder);
    plan.releaseFolders();
    QVERIFY(QDir(dir.filePath("elsewhere"))
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestBookPlan::keptSubFoldersAreReleased()
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    BookPlan plan =
        planFor(booksIn(dir.path(), {"+Austen/Emma.azw3", "+Bronte/Jane.azw3"}), out, true);
    plan.nameUpTo(1);
    QVERIFY(QFileInfo(out + "/Austen").isDir());
    // Held while a book converts into it, with a hidden file of the run's own.
    for (int book : {0, 1})
        QVERIFY(!plan.checkBeforeStart(book, Wording(), nullptr));
    QVERIFY(!QDir(out + "/Austen").isEmpty(QDir::Hidden | QDir::Files));
    plan.releaseFolderOf(0);
    QVERIFY(QDir(out + "/Austen").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // A PDF went into one of them: that one stays, the empty one goes.
    writeFile(out + "/Bronte/Jane.pdf", StandInPdf("Jane"));
    plan.releaseFolders();
    QVERIFY(!QFileInfo::exists(out + "/Austen"));
    QCOMPARE(entriesBelow(out + "/Bronte"), QStringList{out + "/Bronte/Jane.pdf"});
}

QTEST_GUILESS_MAIN(TestBookPlan)
#include "test_book_plan.moc"
