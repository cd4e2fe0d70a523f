/*
 * Checks how a PDF is named from a book's title and authors read from its header, how the naming
 * choices turn into settings ids and back, and a whole batch run naming by author and title. Each
 * naming row writes a fixture book into a temporary folder and asks PdfNameFor for the name. It
 * then checks that OutputPathFor puts that name into a chosen folder and beside the book. The run
 * case drives BatchRun with a short shell script as the converter and waits for its finished
 * signal.
 */
#include "convert/output/PdfNames.h"
#include "convert/run/BatchRun.h"
#include "support/BookFixture.h"
#include "support/StandInConverter.h"

#include <QTemporaryDir>
#include <QtTest>

// PDFs named after their books' titles and authors, read from the books' own headers, rather
// than after the files (which the shop names by its own numbers).
Q_DECLARE_METATYPE(PdfNaming)

class TestPdfNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aTitleBecomesAFileName_data();
    void aTitleBecomesAFileName();
    void namingsReadAsTheSettingsWriteThem();
    void aRunNamesByTitleWithTheSameRulesAsByFile();

private:
    // Removed, with everything written in it, when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestPdfNames::initTestCase()
{
    // Fails early if the temporary folder could not be made.
    QVERIFY(m_dir.isValid());
}

void TestPdfNames::aTitleBecomesAFileName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("authors");
    QTest::addColumn<PdfNaming>("naming");
    QTest::addColumn<QString>("expected");
    // Named after the book file, and expected whenever no usable title remains.
    const QString file = QStringLiteral("B00EXAMPLE_EBOK.pdf");
    const QString accents = QString(150, QChar(0xE9)); // 300 bytes of UTF-8
    const QString arabic = QStringLiteral("ألف ليلة وليلة");
    const QStringList none;

    QTest::newRow("by file, whatever the title")
        << "Emma" << QStringList{"Jane Austen"} << PdfNaming::File << file;
    QTest::newRow("a plain title") << "Emma" << none << PdfNaming::Title << "Emma.pdf";
    // Slashes become hyphens, while a colon is left in the name.
    QTest::newRow("a slash") << "Either/Or" << none << PdfNaming::Title << "Either-Or.pdf";
    QTest::newRow("a colon, as any name may hold")
        << "Dune: Messiah" << none << PdfNaming::Title << "Dune: Messiah.pdf";
    // é takes two bytes in UTF-8, so 125 of them are 250 bytes, or 254 with ".pdf". A 126th would
    // make 256, so the cut falls between characters.
    QTest::newRow("300 bytes, shortened between characters")
        << accents << none << PdfNaming::Title << QString(125, QChar(0xE9)) + ".pdf";
    QTest::newRow("right-to-left") << arabic << none << PdfNaming::Title << arabic + ".pdf";
    QTest::newRow("no title") << QString() << none << PdfNaming::Title << file;
    // Once spaces and dots are stripped nothing is left, so the file's own name is used.
    QTest::newRow("nothing left of the title") << " ... " << none << PdfNaming::Title << file;
    // The leading dots are dropped from the name.
    QTest::newRow("dots first would hide it") << "...And Then There Were None" << none
                                              << PdfNaming::Title << "And Then There Were None.pdf";
    // Newlines and tabs become spaces, runs of spaces shrink to one, and the control character is
    // dropped.
    QTest::newRow("line breaks and tabs")
        << "Two\nLines\t and  a tab\x01" << none << PdfNaming::Title << "Two Lines and a tab.pdf";
    QTest::newRow("author and title") << "Emma" << QStringList{"Jane Austen"}
                                      << PdfNaming::AuthorTitle << "Jane Austen - Emma.pdf";
    // Authors are joined with " & ".
    QTest::newRow("two authors") << "Good Omens" << QStringList{"Terry Pratchett", "Neil Gaiman"}
                                 << PdfNaming::AuthorTitle
                                 << "Terry Pratchett & Neil Gaiman - Good Omens.pdf";
    QTest::newRow("an author with a slash")
        << "Songs" << QStringList{"AC/DC"} << PdfNaming::AuthorTitle << "AC-DC - Songs.pdf";
    QTest::newRow("no author: the title alone")
        << "Beowulf" << none << PdfNaming::AuthorTitle << "Beowulf.pdf";
    QTest::newRow("an author but no title: the file")
        << QString() << QStringList{"Anonymous"} << PdfNaming::AuthorTitle << file;
    // "Jane Austen - " is 14 bytes, leaving room for 118 two-byte characters: 14 + 236 + 4 = 254.
    QTest::newRow("author and title, 300 bytes, shortened at the end")
        << accents << QStringList{"Jane Austen"} << PdfNaming::AuthorTitle
        << "Jane Austen - " + QString(118, QChar(0xE9)) + ".pdf";
    QTest::newRow("right-to-left author and title")
        << arabic << QStringList{"مجهول"} << PdfNaming::AuthorTitle
        << QStringLiteral("مجهول - ") + arabic + ".pdf";
}

void TestPdfNames::aTitleBecomesAFileName()
{
    QFETCH(QString, title);
    QFETCH(QStringList, authors);
    QFETCH(PdfNaming, naming);
    QFETCH(QString, expected);
    BookFixture book;
    book.exthTitle = title;
    book.authors = authors;
    const QString path =
        writeBookFile(m_dir.filePath(QStringLiteral("B00EXAMPLE_EBOK.azw3")), BookBytes(book));
    QVERIFY(!path.isEmpty());
    const QString name = PdfNameFor(path, naming);
    QCOMPARE(name, expected);
    // Every name must fit the 255-byte file name limit in UTF-8.
    QVERIFY(name.toUtf8().size() <= 255);

    // Into a folder, beside the book, and below a kept sub-folder alike.
    const ListedBook listed{path, QString()};
    // The listed book has an empty second field, and a default choice with only its folder text
    // set writes into that folder.
    OutputChoice choice;
    choice.folderText = m_dir.filePath(QStringLiteral("out"));
    QCOMPARE(OutputPathFor(listed, choice, false, naming), m_dir.filePath("out/" + expected));
    choice.intoFolder = false;
    choice.besideOriginal = true;
    // Beside the book, the same name lands in the book's own folder.
    QCOMPARE(OutputPathFor(listed, choice, false, naming), m_dir.filePath(expected));
}

void TestPdfNames::namingsReadAsTheSettingsWriteThem()
{
    // Each naming must survive the trip to its id and back.
    for (const PdfNaming naming : {PdfNaming::File, PdfNaming::Title, PdfNaming::AuthorTitle})
        QCOMPARE(PdfNamingFromId(PdfNamingId(naming)), std::optional<PdfNaming>(naming));
    QCOMPARE(PdfNamingId(PdfNaming::AuthorTitle), "author-title");
    // Ids are trimmed and read regardless of case, while a mere prefix or an empty id gives
    // nothing.
    QCOMPARE(PdfNamingFromId(" Title "), std::optional<PdfNaming>(PdfNaming::Title));
    QCOMPARE(PdfNamingFromId("author"), std::nullopt);
    QCOMPARE(PdfNamingFromId(QString()), std::nullopt);
}

// Through the engine: equal titles take the "(2)" rule, a kept folder tree stays, and a book
// without a title keeps its file's name. The converter here writes a PDF for any book.
void TestPdfNames::aRunNamesByTitleWithTheSameRulesAsByFile()
{
    const QString root = m_dir.filePath(QStringLiteral("library"));
    const QString converter = root + QStringLiteral("/converter");
    QVERIFY(QDir().mkpath(root + "/temp"));
    QVERIFY(QDir().mkpath(root + "/out"));
    // The script writes into its second argument a small PDF whose comment line holds its first
    // argument, the book's path, so each output can be traced to its book. Shell printf turns %%
    // into %.
    QVERIFY(!WriteConverterScript(
                 converter, "#!/bin/sh\nprintf '%%PDF-1.4\\n%% %s\\n%%%%EOF\\n' \"$1\" > \"$2\"\n")
                 .isEmpty());
    // Kept alive to the end of the function.
    const ConverterOverride useConverter(converter);

    // Each book lies under root/books, which is also the listed root, so the sub-folders in its
    // relative path are kept under out.
    const auto bookTitled = [&](const QString &relative, const QString &title,
                                const QStringList &authors) {
        BookFixture book;
        book.exthTitle = title;
        book.authors = authors;
        return ListedBook{writeBookFile(root + "/books/" + relative, BookBytes(book)),
                          root + "/books"};
    };
    const QList<ListedBook> books{
        bookTitled("B001_EBOK.azw3", "Emma", {"Jane Austen"}),
        bookTitled("B002_EBOK.azw3", "Emma", {"Jane Austen"}),
        bookTitled("Austen/B003_EBOK.azw3", "Persuasion", {"Jane Austen"}),
        bookTitled("Austen/untitled.azw3", QString(), {"Jane Austen"}),
        bookTitled("Austen/B004_EBOK.azw3", "Emma", {"Jane Austen"}),
    };
    BatchRun engine;
    std::optional<RunSummary> summary;
    // The lambda writes the local summary by reference, and that local outlives the wait for the
    // signal.
    connect(&engine, &BatchRun::finished, this, [&](const RunSummary &done) { summary = done; });
    RunSettings settings;
    // One conversion at a time, so the books claim their names in list order and the second Emma
    // is the one given "(2)".
    settings.conversionsAtOnce = 1;
    settings.tempFolder = root + "/temp";
    settings.keepFolderTree = true;
    settings.pdfNaming = PdfNaming::AuthorTitle;
    OutputChoice choice;
    choice.folderText = root + "/out";
    // The choice callback returns the copy captured at this call.
    engine.start(
        books, [choice] { return choice; }, settings);
    // Spins the event loop for up to 60 seconds so the finished signal can arrive.
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), 60000);

    // "(2)" is counted per output folder, so the Emma under Austen takes the plain name again. The
    // untitled book keeps its file's stem.
    const QStringList expected{
        "out/Jane Austen - Emma.pdf",
        "out/Jane Austen - Emma (2).pdf",
        "out/Austen/Jane Austen - Persuasion.pdf",
        "out/Austen/untitled.pdf",
        "out/Austen/Jane Austen - Emma.pdf",
    };
    QCOMPARE(summary->outcomes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const ConversionOutcome &outcome = summary->outcomes[i];
        QVERIFY2(outcome.converted, qPrintable(outcome.reason));
        QCOMPARE(outcome.outputPath, root + "/" + expected[i]);
        QFile pdf(outcome.outputPath);
        // QFile::encodeName gives the path as the file system's bytes, the form the script was
        // handed.
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Each PDF is its own book's.
        QVERIFY(pdf.readAll().contains(QFile::encodeName(books[i].path)));
    }
}

QTEST_GUILESS_MAIN(TestPdfNames)
#include "support/StandInConverter.h"
#include "test_pdf_names.moc"
