#include "convert/book/ConversionJob.h"
#include "convert/output/OutputLocation.h"
#include "convert/output/OutputPlacement.h"
#include "convert/output/PdfRecord.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// What a PDF records about its book, and the rules that read it: which file at a PDF's name may be
// replaced, and which PDF is up to date.
class TestPdfRecord : public QObject
{
    Q_OBJECT
private slots:
    void fastHashGivesTheKnownValuesInAnyPieces_data();
    void fastHashGivesTheKnownValuesInAnyPieces();
    void upToDateOnlyForThisBookAsItIsNow_data();
    void upToDateOnlyForThisBookAsItIsNow();
    void placementKeepsAnotherBooksPdf_data();
    void placementKeepsAnotherBooksPdf();
    void aFileTheFolderForbidsReplacingIsKept();
};

namespace
{

const QByteArray WholePdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";
const QStringList Layout{"--paper-size", "a4"};

bool seal(const QString &path, const QString &book, const QStringList &options = Layout)
{
    return recordAsConversionOf(path, book, options);
}

// Sets a file's modification time to a moment long ago, as `cp -p` or `tar` keep an old one.
bool backdate(const QString &path)
{
    const timespec times[2] = {{946684800, 0}, {946684800, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

bool touch(const QString &path)
{
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0) == 0;
}

} // namespace

void TestPdfRecord::fastHashGivesTheKnownValuesInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint64>("hash");
    // The published values of XXH64 with seed 0.
    QTest::newRow("nothing") << QByteArray() << Q_UINT64_C(0xef46db3751d8e999);
    QTest::newRow("one byte") << QByteArray("a") << Q_UINT64_C(0xd24ec4f1a98c6e5b);
    QTest::newRow("three bytes") << QByteArray("abc") << Q_UINT64_C(0x44bc2cf5ad770999);
    QTest::newRow("more than a stripe")
        << QByteArray("Nobody inspects the spammish repetition") << Q_UINT64_C(0xfbcea83c8a378bf1);
}

void TestPdfRecord::fastHashGivesTheKnownValuesInAnyPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint64, hash);
    FastHash whole;
    whole.add(bytes.constData(), bytes.size());
    QCOMPARE(whole.result(), hash);
    // Fed as a file is read, in pieces that end anywhere within a stripe.
    for (const int piece : {1, 3, 7, 31, 33}) {
        FastHash pieces;
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            pieces.add(bytes.constData() + at, std::min<qsizetype>(piece, bytes.size() - at));
        QCOMPARE(pieces.result(), hash);
    }
}

void TestPdfRecord::upToDateOnlyForThisBookAsItIsNow_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("upToDate");
    QTest::newRow("nothing changed") << "" << true;
    QTest::newRow("touched, the same bytes") << "touch" << true;
    QTest::newRow("a new edition of the same size, with an old time")
        << "same size, old time" << false;
    QTest::newRow("a new edition of another size") << "longer" << false;
    QTest::newRow("another layout") << "layout" << false;
    QTest::newRow("the PDF of another book of the same name") << "other book" << false;
    QTest::newRow("a PDF that records no book") << "no record" << false;
    QTest::newRow("the PDF cut short") << "cut" << false;
}

// Up to date means recorded for this book, with these bytes and this layout; the files' times
// alone decide nothing where records are kept.
void TestPdfRecord::upToDateOnlyForThisBookAsItIsNow()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, upToDate);
    QTemporaryDir dir;
    const QString book = writeFile(dir.path() + "/X/Intro.azw3", "first edition");
    const QString other = writeFile(dir.path() + "/Y/Intro.azw3", "first edition");
    const QString pdf = writeFile(dir.path() + "/Intro.pdf", WholePdf);
    QStringList options = Layout;
    if (meanwhile != "no record")
        QVERIFY(seal(pdf, meanwhile == "other book" ? other : book));
    if (meanwhile == "touch") {
        QVERIFY(touch(book));
    } else if (meanwhile == "same size, old time") {
        writeFile(book, "final edition");
        QVERIFY(backdate(book));
    } else if (meanwhile == "longer") {
        writeFile(book, "first edition, revised");
    } else if (meanwhile == "layout") {
        options = QStringList{"--paper-size", "letter"};
    } else if (meanwhile == "cut") {
        QVERIFY(QFile(pdf).resize(WholePdf.size() / 2));
    }
    QCOMPARE(PdfIsUpToDate(pdf, book, LayoutKeyOf(options)), upToDate);
}

void TestPdfRecord::placementKeepsAnotherBooksPdf_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<QString>("atTheName"); // whose PDF is at "Intro.pdf", and how old
    QTest::addColumn<QString>("placed");
    for (const MoveForms forms : {MoveForms::OneStep, MoveForms::Emulated}) {
        const QString how = forms == MoveForms::OneStep ? " (one step)" : " (emulated)";
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(name + how)) << int(forms);
        };
        row("this book's earlier PDF") << "this book, earlier"
                                       << "Intro.pdf";
        // Another run of the same book finished first: still this book's.
        row("this book's PDF of another run") << "this book, newer"
                                              << "Intro.pdf";
        row("another book's earlier PDF") << "other book, earlier"
                                          << "Intro (2).pdf";
        row("a PDF without a record, earlier") << "no record, earlier"
                                               << "Intro.pdf";
        row("a PDF without a record, newer") << "no record, newer"
                                             << "Intro (2).pdf";
    }
}

// A PDF with a record is replaced exactly when it is this book's; without one, the time rule of
// file systems that keep no records decides.
void TestPdfRecord::placementKeepsAnotherBooksPdf()
{
    QFETCH(int, forms);
    QFETCH(QString, atTheName);
    QFETCH(QString, placed);
    QTemporaryDir dir;
    const QString book = writeFile(dir.path() + "/X/Intro.azw3", "X");
    const QString other = writeFile(dir.path() + "/Y/Intro.azw3", "Y");
    const QString folder = dir.path() + "/out/";
    const QString wanted = folder + "Intro.pdf";
    const bool newer = atTheName.endsWith("newer");
    if (newer) {
        QVERIFY(QDir().mkpath(folder));
    } else {
        writeFile(wanted, "earlier");
        if (atTheName.startsWith("this book"))
            QVERIFY(seal(wanted, book));
        else if (atTheName.startsWith("other book"))
            QVERIFY(seal(wanted, other));
        QVERIFY(waitUntilEarlier({wanted}));
    }
    const FileTime runStart = FileClockNow();
    if (newer) {
        writeFile(wanted, "earlier");
        if (atTheName.startsWith("this book"))
            QVERIFY(seal(wanted, book));
    }
    const QString source = writeFile(folder + ".Intro.quiremill-abc.pdf", WholePdf);
    QVERIFY(seal(source, book));
    OutputNames names;
    names.take(wanted, 255);
    const Placement placement = PlaceOutput(
        source, wanted, runStart, [&] { return names.take(wanted, 255); }, MoveForms(forms),
        OriginOf(book));
    QCOMPARE(placement.error, 0);
    QCOMPARE(placement.path, folder + placed);
    QCOMPARE(readFile(folder + placed), WholePdf);
    if (placed != "Intro.pdf")
        QCOMPARE(readFile(wanted), QByteArray("earlier"));
    // The placed PDF is this book's, up to date.
    QVERIFY(PdfIsUpToDate(folder + placed, book, LayoutKeyOf(Layout)));
}

// In a shared folder with the sticky bit, another user's file may not be replaced: the kernel
// says EPERM. That file stays, and the PDF takes the next name rather than being lost.
void TestPdfRecord::aFileTheFolderForbidsReplacingIsKept()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to leave a file of another user in a shared folder");
    QTemporaryDir dir;
    // Reachable by everyone, as /tmp is.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.path() + "/shared/";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 01777) == 0);
    // Root's file, older than the run and without a record: by the time rule an earlier PDF.
    const QString wanted = writeFile(folder + "Intro.pdf", "root's");
    QVERIFY(waitUntilEarlier({wanted}));
    const FileTime runStart = FileClockNow();
    const QString source = writeFile(folder + ".Intro.quiremill-abc.pdf", WholePdf);
    ownedByOrdinaryUser(source);
    for (const MoveForms forms : {MoveForms::OneStep, MoveForms::Emulated}) {
        OutputNames names;
        names.take(wanted, 255);
        Placement placement;
        {
            const ActingAsOrdinaryUser nobody;
            QVERIFY(nobody.acting());
            placement = PlaceOutput(
                source, wanted, runStart, [&] { return names.take(wanted, 255); }, forms);
        }
        QCOMPARE(placement.error, 0);
        QCOMPARE(placement.path, folder + "Intro (2).pdf");
        QCOMPARE(readFile(wanted), QByteArray("root's"));
        QCOMPARE(readFile(placement.path), WholePdf);
        QVERIFY(::rename(QFile::encodeName(placement.path).constData(),
                         QFile::encodeName(source).constData()) == 0);
    }
}

QTEST_GUILESS_MAIN(TestPdfRecord)
#include "test_pdf_record.moc"
