#include "convert/book/FailureKind.h"
#include "support/FileFixture.h"
#include "support/ProgramProcess.h"
#include "support/RealConverter.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QtEndian>
#include <QtTest>

#include <csignal>

// "quiremill convert" from end to end: the built program, with no display, drives the real
// converter over books the test makes with that converter, and one that is broken.
class TestConvertRealBooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void twoBooksConvertAndTheBrokenOneIsNamed();
    void aPdfGivenAsABookKeepsItsBytes();
    void aBookWithoutAnExtensionConverts();
    void aFolderOfMobiAndPrcBooksConverts();
    void presetsLayOutThePdf();
    void killedRunLeavesNoConverterBehind();
    void authorFoldersKeepTheirTreeAndAreNotConvertedTwice();
    void booksThatCannotConvertSayWhyInPlainWords();
    void booksNamedByShopNumbersComeOutByAuthorAndTitle();

private:
    QTemporaryDir m_cache;
};

namespace
{

const QString AlphaText = QStringLiteral("The ferryman counted eleven lanterns on the far bank.");
const QString BetaText = QStringLiteral("A kettle of copper sang on the blacksmith's hearth.");
const QString FablesText = QStringLiteral("The tortoise reached the oak before the hare woke.");
const QString PublishersText = QStringLiteral("This edition was set by the publisher in 1912.");
const QString LedgerText = QStringLiteral("The miller wrote the price of flour in red ink.");

// The name the kernel knows a process by, empty once it has gone.
QByteArray commandName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed() : QByteArray();
}

// The file types the menu entry offers the program for, as file managers read them.
QStringList desktopEntryTypes()
{
    QFile entry(QStringLiteral(QUIREMILL_SOURCE_DIR "/resources/com.quiremill.Quiremill.desktop"));
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : entry.readAll().split('\n')) {
        if (line.startsWith("MimeType="))
            return QString::fromUtf8(line.mid(9)).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

// The JSON lines a run wrote to standard output, each under its book's file name.
QMap<QString, QJsonObject> jsonLinesByBook(const QByteArray &out)
{
    QMap<QString, QJsonObject> lines;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        lines.insert(QFileInfo(object.value("input").toString()).fileName(), object);
    }
    return lines;
}

} // namespace

void TestConvertRealBooks::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // The pages the books are made from stay beside them: the scan takes books only.
    const QString books = m_cache.filePath(QStringLiteral("books"));
    QVERIFY(QDir().mkpath(books));
    const QString alpha =
        MakeBook(books, QStringLiteral("alpha"), {AlphaText}, QStringLiteral("azw3"));
    QVERIFY(!alpha.isEmpty());
    QVERIFY(!MakeBook(books, QStringLiteral("beta"), {BetaText}, QStringLiteral("azw3")).isEmpty());
    // A download cut short: the first part of a real book.
    QFile whole(alpha);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    writeFile(m_cache.filePath(QStringLiteral("books/corrupt.azw3")),
              whole.read(whole.size() * 2 / 5));
}

void TestConvertRealBooks::twoBooksConvertAndTheBrokenOneIsNamed()
{
    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const QString out = m_cache.filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    const ProgramProcess::Result result = program.run(
        {"convert", "--output", "out", "--json", "--jobs", "3", "books"}, m_cache.path(), 600000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);

    QMap<QString, QJsonObject> lines;
    for (const QByteArray &line : result.out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        QVERIFY2(!object.isEmpty(), line.constData());
        lines.insert(QFileInfo(object.value("input").toString()).fileName(), object);
    }
    QCOMPARE(lines.keys(), QStringList({"alpha.azw3", "beta.azw3", "corrupt.azw3"}));
    QVERIFY(lines["alpha.azw3"].value("converted").toBool());
    QVERIFY(lines["beta.azw3"].value("converted").toBool());
    QCOMPARE(lines["alpha.azw3"].value("output").toString(), out + "/alpha.pdf");
    QVERIFY(PdfText(out + "/alpha.pdf").contains(AlphaText));
    QVERIFY(PdfText(out + "/beta.pdf").contains(BetaText));

    const QJsonObject broken = lines["corrupt.azw3"];
    QCOMPARE(broken.value("converted").toBool(), false);
    const QString reason = broken.value("reason").toString();
    QVERIFY(!reason.isEmpty());
    qInfo() << "the broken book's reason:" << reason;
    QCOMPARE(broken.value("kind").toString(), "not-an-ebook");
    QVERIFY(lines["alpha.azw3"].value("kind").isNull());
    QVERIFY(!QFileInfo::exists(out + "/corrupt.pdf"));
    const QString err = QString::fromUtf8(result.err);
    QVERIFY2(err.contains("not converted: " + m_cache.filePath("books/corrupt.azw3") + ": " +
                          DamagedBookSentence() + " (" + reason + ")"),
             qPrintable(err));
    QVERIFY2(err.contains("\n2 of 3 books converted, 1 not converted, in "), qPrintable(err));
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden),
             QStringList({"alpha.pdf", "beta.pdf"}));
    QCOMPARE(entriesBelow(program.tempFolder()), QStringList());
}

// A file is taken as a book whatever its name, so a PDF can be one, here beside a book of its
// name: "--beside" would give both books that very PDF's path. Neither replaces it; each gets a
// name of its own.
void TestConvertRealBooks::aPdfGivenAsABookKeepsItsBytes()
{
    const QString folder = m_cache.filePath(QStringLiteral("d"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!MakeBook(folder, QStringLiteral("Fables"), {FablesText}, QStringLiteral("azw3"))
                 .isEmpty());
    const QString publishers =
        MakeBook(folder, QStringLiteral("Fables"), {PublishersText}, QStringLiteral("pdf"));
    QVERIFY(!publishers.isEmpty());
    const QByteArray original = readFile(publishers);
    QVERIFY(!original.isEmpty());

    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const ProgramProcess::Result result = program.run(
        {"convert", "--beside", "--json", "--jobs", "2", "d/Fables.pdf", "d/Fables.azw3"},
        m_cache.path(), 600000);
    QVERIFY(result.finished);
    QCOMPARE(readFile(publishers), original);

    const QMap<QString, QJsonObject> lines = jsonLinesByBook(result.out);
    QCOMPARE(lines.keys(), QStringList({"Fables.azw3", "Fables.pdf"}));
    QCOMPARE(lines["Fables.pdf"].value("output").toString(), folder + "/Fables (2).pdf");
    QCOMPARE(lines["Fables.azw3"].value("output").toString(), folder + "/Fables (3).pdf");
    QVERIFY2(lines["Fables.azw3"].value("converted").toBool(), result.err.constData());
    QVERIFY(PdfText(folder + "/Fables (3).pdf").contains(FablesText));
}

void TestConvertRealBooks::aBookWithoutAnExtensionConverts()
{
    // The converter picks how to read a book by its extension and refuses a name without one;
    // such a book, a file called "convert" among them, is read as the AZW book it is given as.
    const QString folder = m_cache.filePath(QStringLiteral("bare"));
    QVERIFY(QDir().mkpath(folder));
    const QString book = copyFile(m_cache.filePath(QStringLiteral("books/alpha.azw3")),
                                  folder + QStringLiteral("/convert"));
    QVERIFY(!book.isEmpty());

    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const ProgramProcess::Result result =
        program.run({"convert", "--beside", "--json", "./convert"}, folder, 600000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    const QJsonObject line = QJsonDocument::fromJson(result.out.trimmed()).object();
    QCOMPARE(line.value("input").toString(), book);
    QCOMPARE(line.value("output").toString(), book + ".pdf");
    QVERIFY(PdfText(book + ".pdf").contains(AlphaText));
    QCOMPARE(entriesBelow(folder), (QStringList{book, book + ".pdf"}));
}

void TestConvertRealBooks::aFolderOfMobiAndPrcBooksConverts()
{
    // Older books and most free ones come as MOBI, named .mobi or .prc: the same container as
    // AZW under other names. A folder of them is a folder of books.
    const QString folder = m_cache.filePath(QStringLiteral("mobi"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/older")));
    const QString mobi =
        MakeBook(folder, QStringLiteral("Fables"), {FablesText}, QStringLiteral("mobi"));
    const QString made = MakeBook(folder + QStringLiteral("/older"), QStringLiteral("Ledger"),
                                  {LedgerText}, QStringLiteral("mobi"));
    QVERIFY(!mobi.isEmpty() && !made.isEmpty());
    const QString prc = folder + QStringLiteral("/older/Ledger.prc");
    QVERIFY(QFile::rename(made, prc));

    // A file manager offers the program for both: the type the desktop gives each (by its name
    // and its contents) is one the menu entry lists, or a kind of one.
    const QStringList offered = desktopEntryTypes();
    QVERIFY(offered.contains(QStringLiteral("application/x-mobipocket-ebook")));
    const QMimeDatabase types;
    for (const QString &book : {mobi, prc}) {
        const QMimeType type = types.mimeTypeForFile(book);
        QVERIFY2(std::any_of(offered.begin(), offered.end(),
                             [&type](const QString &name) { return type.inherits(name); }),
                 qPrintable(book + QStringLiteral(": ") + type.name()));
    }

    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    QVERIFY(QDir().mkpath(m_cache.filePath(QStringLiteral("mobi-out"))));
    const ProgramProcess::Result result =
        program.run({"convert", "--output", "mobi-out", "--json", "--jobs", "2", "mobi"},
                    m_cache.path(), 600000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QStringList inputs;
    for (const QByteArray &line : result.out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        QVERIFY2(object.value("converted").toBool(), line.constData());
        inputs.append(object.value("input").toString());
    }
    // The pages the books were made from, beside them, are no books.
    inputs.sort();
    QCOMPARE(inputs, (QStringList{mobi, prc}));
    const QString out = m_cache.filePath(QStringLiteral("mobi-out"));
    QVERIFY(PdfText(out + QStringLiteral("/Fables.pdf")).contains(FablesText));
    QVERIFY(PdfText(out + QStringLiteral("/Ledger.pdf")).contains(LedgerText));
}

// Killed outright while the converter renders pages with its browser engine's helpers, the
// program leaves nothing running: no converter goes on to write a PDF into the output folder.
void TestConvertRealBooks::killedRunLeavesNoConverterBehind()
{
    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const QString out = m_cache.filePath(QStringLiteral("killed"));
    QVERIFY(QDir().mkpath(out));
    const std::unique_ptr<QProcess> process = program.start(
        {"convert", "--output", "killed", "--jobs", "2", "books/alpha.azw3", "books/beta.azw3"},
        m_cache.path());
    QVERIFY(process->waitForStarted());
    const auto renderers = [&process] {
        QList<qint64> helpers;
        for (const qint64 pid : processFamily(process->processId())) {
            if (commandName(pid) == "QtWebEngineProc")
                helpers.append(pid);
        }
        return helpers;
    };
    QTRY_VERIFY_WITH_TIMEOUT(!renderers().isEmpty(), 120000);
    const QList<qint64> family = processFamily(process->processId());
    qInfo() << "processes of the run:" << family.size();

    ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
    QVERIFY(process->waitForFinished(5000));
    for (const qint64 pid : family)
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid),
                                  qPrintable(QString::number(pid) + ' ' + commandName(pid)), 5000);
    // Longer than the rest of the conversion would have taken: no PDF, whole or temporary.
    QTest::qWait(20000);
    QCOMPARE(filesButHoldersIn(out), QStringList());
}

void TestConvertRealBooks::presetsLayOutThePdf()
{
    const QStringList chapters{"Chapter 1: The Harbour", "Chapter 2: The Lighthouse",
                               "Chapter 3: The Orchard"};
    const QString books = m_cache.filePath(QStringLiteral("chapters"));
    QVERIFY(QDir().mkpath(books));
    const QString book =
        MakeChapterBook(books, QStringLiteral("voyage"), chapters,
                        QStringLiteral("The ferryman counted eleven lanterns on the far bank "
                                       "while the river ran slow and brown under the bridge."),
                        25);
    QVERIFY(!book.isEmpty());

    // Each preset into a folder of its own.
    QMap<QString, PdfPages> pdfs;
    for (const QString preset : {"e-reader", "print-a4"}) {
        const QString out = m_cache.filePath(preset);
        QVERIFY(QDir().mkpath(out));
        ProgramProcess program;
        program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
        const ProgramProcess::Result result = program.run(
            {"convert", "--preset", preset, "--output", out, book}, m_cache.path(), 600000);
        QVERIFY(result.finished);
        QVERIFY2(result.exitCode == 0, result.err.constData());
        const QString pdf = out + QStringLiteral("/voyage.pdf");
        const std::optional<QSizeF> size = PdfPageSize(pdf);
        QVERIFY(size);
        const QSizeF expected =
            preset == "e-reader" ? QSizeF(90, 122) * (72 / 25.4) : QSizeF(210, 297) * (72 / 25.4);
        QVERIFY2(
            std::abs(size->width() - expected.width()) <= 1 &&
                std::abs(size->height() - expected.height()) <= 1,
            qPrintable(
                QStringLiteral("%1: %2 x %3").arg(preset).arg(size->width()).arg(size->height())));
        pdfs.insert(preset, PdfPages{PdfPageTexts(pdf)});
        QVERIFY(pdfs[preset].texts.size() > 2);
    }
    // The e-reader's small page and larger type hold fewer words.
    QVERIFY2(pdfs["e-reader"].mostWordsOnAPage() * 3 < pdfs["print-a4"].mostWordsOnAPage(),
             qPrintable(QStringLiteral("%1 against %2 words")
                            .arg(pdfs["e-reader"].mostWordsOnAPage())
                            .arg(pdfs["print-a4"].mostWordsOnAPage())));
    // Print: numbered pages and the chapters listed on the last page.
    QVERIFY2(pdfs["print-a4"].numberedAtTheFoot(), qPrintable(pdfs["print-a4"].texts.join("\f")));
    QVERIFY2(pdfs["print-a4"].lastPageListsChapters(chapters),
             qPrintable(pdfs["print-a4"].texts.last()));
    // The e-reader preset adds neither.
    QVERIFY(!pdfs["e-reader"].numberedAtTheFoot());
    QVERIFY(!pdfs["e-reader"].lastPageListsChapters(chapters));
}

void TestConvertRealBooks::authorFoldersKeepTheirTreeAndAreNotConvertedTwice()
{
    // Two author folders, each with a book called "Tales": with --keep-folders each keeps its
    // own name in its own folder.
    const QString library = m_cache.filePath(QStringLiteral("library"));
    const QString austen = library + QStringLiteral("/Austen");
    const QString bronte = library + QStringLiteral("/Bronte");
    QVERIFY(QDir().mkpath(austen) && QDir().mkpath(bronte));
    QVERIFY(copyFile(m_cache.filePath(QStringLiteral("books/alpha.azw3")), austen + "/Tales.azw3")
                .size() > 0);
    QVERIFY(copyFile(m_cache.filePath(QStringLiteral("books/beta.azw3")), bronte + "/Tales.azw3")
                .size() > 0);
    const QString out = m_cache.filePath(QStringLiteral("library-pdfs"));
    QVERIFY(QDir().mkpath(out));
    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const QStringList arguments{"convert", "--output", out, "--keep-folders",
                                "--json",  "--jobs",   "2", library};
    const ProgramProcess::Result first = program.run(arguments, m_cache.path(), 600000);
    QVERIFY(first.finished);
    QCOMPARE(first.exitCode, 0);
    QVERIFY2(PdfText(out + "/Austen/Tales.pdf").contains(AlphaText), first.err.constData());
    QVERIFY(PdfText(out + "/Bronte/Tales.pdf").contains(BetaText));
    QCOMPARE(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList({"Austen", "Bronte"}));

    // Again with --skip-up-to-date: nothing is converted, and the PDFs are left as they were.
    QVERIFY(waitUntilEarlier({out + "/Austen/Tales.pdf", out + "/Bronte/Tales.pdf"}));
    const QByteArray before = readFile(out + "/Austen/Tales.pdf");
    const ProgramProcess::Result second =
        program.run(arguments + QStringList{"--skip-up-to-date"}, m_cache.path(), 600000);
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(second.out.count("\"skipped\": true"), 2);
    QCOMPARE(second.out.count("\"converted\": true"), 2);
    QVERIFY2(QString::fromUtf8(second.err).contains("0 of 2 books converted, 2 up to date"),
             second.err.constData());
    QCOMPARE(readFile(out + "/Austen/Tales.pdf"), before);
}

// A protected book, a file that is no book and a book in the newer container of recent
// e-readers: each is named with what happened in plain words, then the converter's own line, and
// its JSON line carries the kind.
void TestConvertRealBooks::booksThatCannotConvertSayWhyInPlainWords()
{
    const QString folder = m_cache.filePath(QStringLiteral("failing"));
    QVERIFY(QDir().mkpath(folder));
    const QString mobi = MakeBook(folder, QStringLiteral("locked"), {AlphaText}, "mobi");
    QVERIFY(!mobi.isEmpty());
    // The encryption field of the text header (bytes 12 and 13 of the first record) set, as a
    // book bought from a shop has it.
    QByteArray bytes = readFile(mobi);
    const quint32 firstRecord = qFromBigEndian<quint32>(bytes.constData() + 78);
    bytes[firstRecord + 13] = 2;
    writeFile(folder + "/locked.azw", bytes);
    QVERIFY(QFile::remove(mobi));
    writeFile(folder + "/notes.azw3",
              QByteArray("Notes for the reading group, not a book.\n").repeated(4));
    writeFile(folder + "/recent.azw", QByteArray("\xea"
                                                 "DRMION\xee") +
                                          QByteArray(300, '\0'));

    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const ProgramProcess::Result result = program.run(
        {"convert", "--beside", "--json", "--jobs", "3", folder}, m_cache.path(), 600000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 1);
    const QMap<QString, QJsonObject> lines = jsonLinesByBook(result.out);
    const QString err = QString::fromUtf8(result.err);
    const QList<std::tuple<QString, QString, QString, QString>> expected{
        {"locked.azw", "protected", FailureSentence(FailureKind::Protected), "DRMError"},
        {"notes.azw3", "not-an-ebook", NoBookSentence(), "Unknown book type"},
        {"recent.azw", "unsupported-format", KfxSentence(), "KFX"},
    };
    QCOMPARE(lines.size(), expected.size());
    for (const auto &[name, kind, sentence, converterSays] : expected) {
        const QJsonObject line = lines.value(name);
        QCOMPARE(line.value("converted").toBool(), false);
        QCOMPARE(line.value("kind").toString(), kind);
        // The reason stays the converter's own line, as before.
        const QString reason = line.value("reason").toString();
        QVERIFY2(reason.contains(converterSays), qPrintable(reason));
        QVERIFY2(err.contains("not converted: " + folder + "/" + name + ": " + sentence + " (" +
                              reason + ")\n"),
                 qPrintable(err));
    }
}

// Books named by the shop's numbers: with --name-by author-title each PDF is named after its
// book's authors and title (the slash made safe, the colon kept, equal names numbered), and the
// PDFs hold their books' text.
void TestConvertRealBooks::booksNamedByShopNumbersComeOutByAuthorAndTitle()
{
    const QString folder = m_cache.filePath(QStringLiteral("shop"));
    QVERIFY(QDir().mkpath(folder));
    const QString page = folder + "/page.html";
    writeFile(page, ("<html><body><p>" + FablesText + "</p></body></html>").toUtf8());
    const QString book = folder + "/B00EXAMPLE1_EBOK.azw3";
    const ConverterResult made = RunConverter(
        {page, book, "--title", "Either/Or: A Fragment", "--authors", "Søren Kierkegaard"});
    QVERIFY2(made.finished && made.exitCode == 0, qPrintable(made.output));
    QVERIFY(QFile::remove(page));
    QVERIFY(!copyFile(book, folder + "/B00EXAMPLE2_EBOK.azw3").isEmpty());
    const QString out = m_cache.filePath(QStringLiteral("shop-pdfs"));
    QVERIFY(QDir().mkpath(out));

    ProgramProcess program;
    program.environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    const ProgramProcess::Result result = program.run(
        {"convert", "--output", out, "--name-by", "author-title", "--jobs", "2", "--json", folder},
        m_cache.path(), 600000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    const QString first = out + "/Søren Kierkegaard - Either-Or: A Fragment.pdf";
    const QString second = out + "/Søren Kierkegaard - Either-Or: A Fragment (2).pdf";
    QStringList written = QDir(out).entryList(QDir::Files | QDir::Hidden);
    written.sort();
    QStringList names{QFileInfo(first).fileName(), QFileInfo(second).fileName()};
    names.sort();
    QCOMPARE(written, names);
    QVERIFY2(PdfText(first).contains(FablesText), result.err.constData());
    QVERIFY(PdfText(second).contains(FablesText));
    QVERIFY2(result.out.contains(
                 QJsonDocument(QJsonArray{first}).toJson(QJsonDocument::Compact).mid(1).chopped(1)),
             result.out.constData());
}

QTEST_GUILESS_MAIN(TestConvertRealBooks)
#include "test_convert_real_books.moc"
