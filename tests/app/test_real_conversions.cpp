/*
 * Drives the main window end to end with the real converter. Each case builds a TestEnvironment,
 * fills the book list, presses Start and waits for ConversionRun::finished. It then checks the
 * dialog texts, the text and page size of the PDFs, and that the temporary folder is left empty.
 * initTestCase makes the sample books once in m_cache, and each case copies what it needs into its
 * own work folder, so the cases share only those files. Helpers read /proc to follow a converter's
 * processes and arguments, and SmallFileSystem mounts a tiny tmpfs for the out-of-space case.
 */
#include "app/CaptionedProgressBar.h"
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/OptionsDialog.h"
#include "convert/book/FailureKind.h"
#include "support/FileFixture.h"
#include "support/LocaleFixture.h"
#include "support/RealConverter.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include <unistd.h>

// Runs of the window with the real converter where the converter's own behaviour matters:
// several converters at once, stopping one with its helper processes, long names, a full file
// system and the page size it is given.
class TestRealConversions : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before every other case, and it fills the members each case copies
    // from.
    void initTestCase();
    void twoAtOnceGiveEveryBookItsOwnPdf();
    void addAllFindsAndConvertsMobiAndPrcBooks();
    void stoppingEndsTheConverterWithItsHelpers();
    // Supplies the rows that the slot of the same name runs once each; the same holds for the page
    // size pair below.
    void longNamesAreConverted_data();
    void longNamesAreConverted();
    void aFullFileSystemCostsNoEarlierPdf();
    void pageSizeComesFromTheSettingOrTheLocale_data();
    void pageSizeComesFromTheSettingOrTheLocale();
    void theOptionsDialogLaysOutThePdf();

private:
    // Holds the books made once, plus the compiled Letter locale when one could be made; it is
    // removed when the test object goes.
    QTemporaryDir m_cache;
    QString m_alpha; // AZW3
    QString m_beta;  // MOBI, named .azw
    QString m_gamma; // AZW3
    QString m_delta; // MOBI
    QString m_long;  // AZW3 of some hundred pages: its conversion takes a while
    // Folder of the compiled Letter locale, left empty when localedef is missing or fails, which
    // makes the Letter row skip.
    QString m_letterLocales;
    // What localedef printed, shown in the skip message when no locale could be made.
    QString m_localedefOutput;
};

namespace
{

// Each short book carries one distinct sentence, so finding it in a PDF shows which book that PDF
// came from.
const QString AlphaText = QStringLiteral("The lighthouse keeper counted seventeen gulls.");
const QString BetaText = QStringLiteral("Orchard ladders lean against the stone wall.");
const QString GammaText = QStringLiteral("A copper kettle whistled in the empty station.");
const QString DeltaText = QStringLiteral("The tide left a row of blue shells on the pier.");
// The first and last paragraphs of the long book: finding both in one PDF shows the whole book was
// converted, not just its start.
const QString LongFirstText = QStringLiteral("The ledger of the mill opens on a wet morning.");
const QString LongLastText = QStringLiteral("The ledger of the mill closes at dusk.");

// The whole text of the message that closes a run in which no book failed.
const QString DoneMessage = QStringLiteral("Done.");

// Gives 1502 paragraphs: the first sentence, 1500 numbered ones and the last sentence, enough text
// to make a conversion last a while.
QStringList longBookParagraphs()
{
    QStringList paragraphs{LongFirstText};
    for (int i = 1; i <= 1500; ++i)
        paragraphs.append(QStringLiteral("Paragraph %1: the slow river carries leaves past the "
                                         "mill, turning the wheel again and again.")
                              .arg(i));
    paragraphs.append(LongLastText);
    return paragraphs;
}

// The files in a folder, hidden ones too, sorted by name.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A process's arguments, program first; empty once it has gone.
QStringList commandLineOf(qint64 pid)
{
    // /proc/<pid>/cmdline separates arguments with NUL bytes and ends with one, so the empty
    // pieces are skipped rather than kept as empty arguments.
    QStringList arguments;
    for (const QByteArray &argument :
         readFile(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0')) {
        if (!argument.isEmpty())
            arguments.append(QFile::decodeName(argument));
    }
    return arguments;
}

// The processes of the browser engine the converter draws its pages with, which it starts
// itself a few seconds into a conversion.
qsizetype browserEngineProcessesOf(qint64 converter)
{
    // Counts those members of the converter's process family whose joined command line mentions
    // QtWebEngine; a process that has gone by the time it is read has an empty command line and is
    // not counted.
    const QList<qint64> family = processFamily(converter);
    return std::count_if(family.begin(), family.end(), [](qint64 pid) {
        return commandLineOf(pid).join(QLatin1Char(' ')).contains(QLatin1String("QtWebEngine"));
    });
}

// Runs a program for up to a minute, with stderr merged into stdout so that output holds any error
// text. It succeeds only if the program finished in time, exited normally and returned 0; a
// program that cannot start fails the wait and so returns false.
bool runCommand(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (output)
        *output = QString::fromLocal8Bit(process.readAll()).trimmed();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A tmpfs of a few kilobytes mounted for one test, unmounted when the test ends, failed or not.
class SmallFileSystem
{
public:
    // Makes the folder first because mount needs an existing mount point, and keeps mount's output
    // so a skipped test can say why.
    SmallFileSystem(const QString &folder, const QString &size) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = runCommand(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder},
                               &m_output);
    }
    // Unmounts only what it mounted. If a plain umount fails, for example because something still
    // holds a file there, a lazy unmount detaches the file system anyway.
    ~SmallFileSystem()
    {
        if (m_mounted && !runCommand(QStringLiteral("umount"), {m_folder}))
            runCommand(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    // Copying is forbidden so that only one object unmounts the file system.
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool mounted() const { return m_mounted; }
    const QString &output() const { return m_output; }

private:
    QString m_folder;
    QString m_output;
    bool m_mounted = false;
};

// A whole PDF of one empty page, as another program might have left it.
const QByteArray EarlierPdf = "%PDF-1.4\n"
                              "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                              "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                              "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >> "
                              "endobj\n"
                              "trailer << /Root 1 0 R >>\n"
                              "%%EOF\n";

} // namespace

void TestRealConversions::initTestCase()
{
    // Every member below is a path inside this folder, so nothing can be made if it failed to be
    // created.
    QVERIFY(m_cache.isValid());
    // Made once for all the cases below, which copy them.
    const QString folder = m_cache.path();
    m_alpha = MakeBook(folder, QStringLiteral("alpha"), {AlphaText}, QStringLiteral("azw3"));
    // The second book is made as MOBI under a temporary name and renamed below, so that m_beta is
    // a MOBI file ending in .azw.
    const QString mobi =
        MakeBook(folder, QStringLiteral("beta"), {BetaText}, QStringLiteral("mobi"));
    m_gamma = MakeBook(folder, QStringLiteral("gamma"), {GammaText}, QStringLiteral("azw3"));
    m_delta = MakeBook(folder, QStringLiteral("delta"), {DeltaText}, QStringLiteral("mobi"));
    m_long = MakeBook(folder, QStringLiteral("long"), longBookParagraphs(), QStringLiteral("azw3"));
    // One check covers all five, since any empty path means MakeBook failed.
    QVERIFY(!m_alpha.isEmpty() && !mobi.isEmpty() && !m_gamma.isEmpty() && !m_delta.isEmpty() &&
            !m_long.isEmpty());
    m_beta = m_cache.filePath(QStringLiteral("beta.azw"));
    QVERIFY(QFile::rename(mobi, m_beta));
    // Without localedef, m_letterLocales stays empty and the Letter-locale row is skipped.
    if (LocaledefAvailable())
        m_letterLocales =
            MakeLetterLocale(m_cache.filePath(QStringLiteral("locales")), &m_localedefOutput);
}

void TestRealConversions::twoAtOnceGiveEveryBookItsOwnPdf()
{
    TestEnvironment test;
    // With two conversions at once and three books, one converter has to take a second book.
    test.settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("2"));
    auto form = test.showWindow();
    QVERIFY(form);
    // Two books of the same name from two folders, and a third, all saved into one folder.
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString out = test.workFolder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    // The first and third books are both named book.azw3, in different folders, so their PDFs
    // would share the name book.pdf in the one output folder.
    const QString first = copyFile(m_alpha, books + QStringLiteral("/one/book.azw3"));
    const QString second = copyFile(m_beta, books + QStringLiteral("/beta.azw"));
    const QString third = copyFile(m_gamma, books + QStringLiteral("/two/book.azw3"));
    QVERIFY(!first.isEmpty() && !second.isEmpty() && !third.isEmpty());
    for (const QString &book : {first, second, third})
        form->bookList->Append(book);
    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    // Saving into the folder typed above is the option checked when the window opens.
    QVERIFY(form->intoFolderOption->isChecked());

    // How many converters run side by side, sampled while the run goes on.
    qsizetype mostAtOnce = 0;
    // Every distinct converter process seen during the run; its size shows whether converters were
    // reused or started anew for each book.
    QList<qint64> converters;
    QTimer sampler;
    // Samples every 20 ms, keeping the largest number of converters seen running at once and
    // adding any process id not seen before.
    connect(&sampler, &QTimer::timeout, &sampler, [&] {
        const QList<qint64> running = form->conversion()->engine().converterProcessIds();
        mostAtOnce = std::max(mostAtOnce, running.size());
        for (const qint64 pid : running) {
            if (!converters.contains(pid))
                converters.append(pid);
        }
    });
    sampler.start(20);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // Real conversions are slow, so the run gets up to ten minutes to finish.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 600000);
    sampler.stop();

    QCOMPARE(test.dialogs.texts(), QStringList{DoneMessage});
    QCOMPARE(mostAtOnce, 2);
    // Two converters that stay loaded convert the three books between them.
    QCOMPARE(converters.size(), 2);
    // The PDF names are given in the list's order, so the first book keeps the plain name.
    QCOMPARE(filesIn(out), (QStringList{"beta.pdf", "book (2).pdf", "book.pdf"}));
    QVERIFY(PdfText(out + QStringLiteral("/book.pdf")).contains(AlphaText));
    QVERIFY(PdfText(out + QStringLiteral("/beta.pdf")).contains(BetaText));
    QVERIFY(PdfText(out + QStringLiteral("/book (2).pdf")).contains(GammaText));
    // Checks that the third book's PDF is not the first book's output under the second name.
    QVERIFY(!PdfText(out + QStringLiteral("/book (2).pdf")).contains(AlphaText));
    // The converters' scratch files must all be gone once the run ends; any that are left are
    // printed.
    QVERIFY2(entriesBelow(test.tempFolder()).isEmpty(),
             qPrintable(entriesBelow(test.tempFolder()).join(", ")));
}

void TestRealConversions::addAllFindsAndConvertsMobiAndPrcBooks()
{
    // Older books and most free ones come as MOBI, named .mobi or .prc (the same container as
    // AZW under other names): the folder button takes them as books, and they convert.
    TestEnvironment test;
    auto form = test.showWindow();
    QVERIFY(form);
    const QString books = test.workFolder() + QStringLiteral("/free books");
    const QString out = test.workFolder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    const QString mobi = copyFile(m_beta, books + QStringLiteral("/Orchard.mobi"));
    // The upper-case .PRC extension in a subfolder checks that the folder search ignores case and
    // looks into subfolders.
    const QString prc = copyFile(m_delta, books + QStringLiteral("/older/Pier.PRC"));
    QVERIFY(!mobi.isEmpty() && !prc.isEmpty());
    // Neither this file, whose name only contains .prc, nor the .pdb file may be taken as a book.
    writeFile(books + QStringLiteral("/older/Pier.prc.txt"), "notes");
    writeFile(books + QStringLiteral("/palm.pdb"), "a Palm database, not a book");

    // Queued answer for the folder dialog that the Add Folder button opens.
    test.dialogs.folderAnswers.enqueue(books);
    QTest::mouseClick(form->addFolderButton, Qt::LeftButton);
    // The folder is searched while the pointer shows busy, so the list is read only once it is no
    // longer busy.
    QTRY_VERIFY(!form->pointer().isBusy());
    // Exactly the two books, in this order; the two other files were left out.
    QCOMPARE(form->bookList->paths(), (QStringList{mobi, prc}));

    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    QVERIFY(form->intoFolderOption->isChecked());
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 600000);
    QCOMPARE(test.dialogs.texts(), QStringList{DoneMessage});
    QCOMPARE(filesIn(out), (QStringList{"Orchard.pdf", "Pier.pdf"}));
    QVERIFY(PdfText(out + QStringLiteral("/Orchard.pdf")).contains(BetaText));
    QVERIFY(PdfText(out + QStringLiteral("/Pier.pdf")).contains(DeltaText));
}

void TestRealConversions::stoppingEndsTheConverterWithItsHelpers()
{
    TestEnvironment test;
    // With one conversion at a time, the second book has not started when the run is stopped,
    // which gives the second reason in the message below.
    test.settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("1"));
    auto form = test.showWindow();
    QVERIFY(form);
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString out = test.workFolder() + QStringLiteral("/out");
    // The long book keeps the converter busy long enough to be stopped in the middle of it.
    const QString first = copyFile(m_long, books + QStringLiteral("/first.azw3"));
    const QString second = copyFile(m_beta, books + QStringLiteral("/second.azw"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // An earlier PDF of the book being converted when the run is stopped.
    writeFile(out + QStringLiteral("/first.pdf"), "earlier result");
    form->bookList->Append(first);
    form->bookList->Append(second);
    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);

    // Waits up to two minutes for the converter to start, then keeps its process id and working
    // folder to check after the stop.
    QTRY_VERIFY_WITH_TIMEOUT(form->conversion()->converterProcessId() > 0, 120000);
    const qint64 converter = form->conversion()->converterProcessId();
    const QString workingFolder = form->conversion()->workingFolder();
    QVERIFY(QFileInfo(workingFolder).isDir());
    // Stopped once its helpers run too: they must end with it.
    QTRY_VERIFY_WITH_TIMEOUT(browserEngineProcessesOf(converter) > 0, 120000);
    // The family is taken while the helpers run, because processFamily(converter) is empty once
    // they have gone.
    const QList<qint64> family = processFamily(converter);

    // Escape asks first; No, the default, lets the run go on.
    const QString question =
        QStringLiteral("Stop converting? Books already converted keep their PDFs.");
    QTest::keyClick(form->bookList, Qt::Key_Escape);
    QCOMPARE(test.dialogs.messages.size(), 1);
    QVERIFY(test.dialogs.messages[0].question);
    QCOMPARE(test.dialogs.messages[0].text, question);
    QCOMPARE(test.dialogs.messages[0].title, form->appTitle());
    QCOMPARE(test.dialogs.messages[0].defaultAnswer, Dialogs::Default::No);
    // After the first question the run is still busy with the same converter, so the question left
    // it alone.
    QVERIFY(form->conversion()->ConversionBusy());
    QCOMPARE(form->conversion()->converterProcessId(), converter);

    // The button asks the same, and Yes stops the run.
    QCOMPARE(form->startButton->text(), QStringLiteral("Stop Converting"));
    // Answers Yes to the next question, the one the Stop button asks.
    test.dialogs.yesNoAnswers.enqueue(true);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QCOMPARE(test.dialogs.messages.size(), 2);
    QVERIFY(test.dialogs.messages[1].question);
    QCOMPARE(test.dialogs.messages[1].text, question);
    QCOMPARE(test.dialogs.messages[1].defaultAnswer, Dialogs::Default::No);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);

    // The third message is the run's closing report. It lists each unconverted book with its
    // reason, using CRLF line breaks.
    QCOMPARE(test.dialogs.messages.size(), 3);
    QCOMPARE(test.dialogs.messages[2].text,
             QStringLiteral("Stopped.\r\n\r\nThese files:\r\n\r\n") + first +
                 " Error: " + FailureSentence(FailureKind::Stopped) +
                 " (the run was stopped during its conversion)\r\n" + second +
                 " Error: " + FailureSentence(FailureKind::Stopped) +
                 " (the run was stopped before it started)\r\n\r\nwere not converted.");
    // The run ends only once the converter and every process it started have gone.
    for (const qint64 pid : family)
        QVERIFY2(processGone(pid), qPrintable(commandLineOf(pid).join(QLatin1Char(' '))));
    QVERIFY(processFamily(converter).isEmpty());
    // The stopped converter's working folder has been removed as well.
    QVERIFY(!QFileInfo::exists(workingFolder));
    QVERIFY2(entriesBelow(test.tempFolder()).isEmpty(),
             qPrintable(entriesBelow(test.tempFolder()).join(", ")));
    // The stop left no partial PDF, and the earlier first.pdf still holds its old bytes.
    QCOMPARE(filesIn(out), QStringList{"first.pdf"});
    QCOMPARE(readFile(out + QStringLiteral("/first.pdf")), QByteArray("earlier result"));
    // Once the run has ended, the button and the progress bar go back to their idle texts.
    QCOMPARE(form->startButton->text(), QStringLiteral("Start Converting"));
    QCOMPARE(form->progressBar->caption(), QStringLiteral("Progress Bar"));

    // Nothing of the stopped run is in the way of the next.
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // The second run reports on its own, so the totals become two finished signals and four
    // messages.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 600000);
    QCOMPARE(test.dialogs.messages.size(), 4);
    QCOMPARE(test.dialogs.messages[3].text, DoneMessage);
    // The new first.pdf holds the whole long book, replacing the earlier bytes.
    const QString firstText = PdfText(out + QStringLiteral("/first.pdf"));
    QVERIFY(firstText.contains(LongFirstText));
    QVERIFY(firstText.contains(LongLastText));
    QVERIFY(PdfText(out + QStringLiteral("/second.pdf")).contains(BetaText));
    QCOMPARE(filesIn(out), (QStringList{"first.pdf", "second.pdf"}));
    QVERIFY(entriesBelow(test.tempFolder()).isEmpty());
}

void TestRealConversions::longNamesAreConverted_data()
{
    QTest::addColumn<bool>("besideOriginals");
    QTest::newRow("saved to a folder") << false;
    QTest::newRow("saved beside the originals") << true;
}

void TestRealConversions::longNamesAreConverted()
{
    QFETCH(bool, besideOriginals);
    // Names of the longest the file system takes, once in ASCII and once in three-byte
    // characters: their PDF names just fit, the temporary names the converter writes to not.
    QString ascii;
    // The phrase is repeated until there are at least 245 characters, then cut to exactly 245.
    while (ascii.size() < 245)
        ascii += QStringLiteral("A long title of a book that goes on and on ");
    ascii.truncate(245);
    const QString syllables = QStringLiteral("長い書名の本");
    QString wide;
    // 82 characters cycle through the six in syllables. At three bytes each in UTF-8 that is 246
    // bytes, as the check below confirms.
    for (int i = 0; i < 82; ++i)
        wide += syllables[i % syllables.size()];
    // Byte counts: 245 + 5 = 250 for the ASCII name and 246 + 5 = 251 for the wide one. Their PDF
    // names come to 249 and 250 bytes.
    QCOMPARE((ascii + QStringLiteral(".azw3")).toUtf8().size(), 250);
    QCOMPARE((wide + QStringLiteral(".azw3")).toUtf8().size(), 251);

    TestEnvironment test;
    test.settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("2"));
    auto form = test.showWindow();
    QVERIFY(form);
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString out = test.workFolder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    // The two names differ, so the two PDFs in one folder need no "(2)" suffix.
    const QString asciiBook = copyFile(m_alpha, books + QLatin1Char('/') + ascii + ".azw3");
    const QString wideBook = copyFile(m_gamma, books + QLatin1Char('/') + wide + ".azw3");
    QVERIFY(!asciiBook.isEmpty() && !wideBook.isEmpty());
    form->bookList->Append(asciiBook);
    form->bookList->Append(wideBook);
    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    // Clicking the radio button checks it; the check that follows makes sure the row's option is
    // the one in effect.
    if (besideOriginals)
        QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    QCOMPARE(form->besideOriginalOption->isChecked(), besideOriginals);

    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 600000);

    QCOMPARE(test.dialogs.texts(), QStringList{DoneMessage});
    // The PDFs are in the books folder when saved beside the originals, and in the output folder
    // otherwise.
    const QString pdfs = besideOriginals ? books : out;
    QVERIFY(PdfText(pdfs + QLatin1Char('/') + ascii + ".pdf").contains(AlphaText));
    QVERIFY(PdfText(pdfs + QLatin1Char('/') + wide + ".pdf").contains(GammaText));
    QStringList expected{ascii + ".pdf", wide + ".pdf"};
    if (besideOriginals)
        expected += {ascii + ".azw3", wide + ".azw3"};
    // Sorted so that the comparison matches filesIn, which lists names sorted.
    expected.sort();
    QCOMPARE(filesIn(pdfs), expected);
    // The other folder must not receive PDFs: it is empty when saving beside the originals, and
    // holds only the books otherwise.
    if (besideOriginals)
        QVERIFY(filesIn(out).isEmpty());
    else
        QCOMPARE(filesIn(books), (QStringList{ascii + ".azw3", wide + ".azw3"}));
    QVERIFY2(entriesBelow(test.tempFolder()).isEmpty(),
             qPrintable(entriesBelow(test.tempFolder()).join(", ")));
}

void TestRealConversions::aFullFileSystemCostsNoEarlierPdf()
{
    // Only root may mount, so the case is skipped for other users.
    if (::geteuid() != 0)
        QSKIP("Mounting a small file system takes root.");
    TestEnvironment test;
    const QString small = test.workFolder() + QStringLiteral("/small");
    // Declared after the environment, so it is unmounted before the environment's folder goes.
    const SmallFileSystem fileSystem(small, QStringLiteral("64k"));
    if (!fileSystem.mounted())
        QSKIP(qPrintable(QStringLiteral("No tmpfs could be mounted here: ") + fileSystem.output()));
    // The folder's root path is the folder itself only if the tmpfs is mounted there. Without it,
    // writes would reach the work folder's file system, which is not full.
    QCOMPARE(QStorageInfo(small).rootPath(), small);
    // The earlier PDF has the name the book's PDF would get, so its bytes show whether a failed
    // write replaced it.
    writeFile(small + QStringLiteral("/big.pdf"), EarlierPdf);
    QCOMPARE(readFile(small + QStringLiteral("/big.pdf")), EarlierPdf);
    // The book's PDF runs to some hundred kilobytes: far more than is left.
    QVERIFY(QStorageInfo(small).bytesAvailable() < 64 * 1024);

    auto form = test.showWindow();
    QVERIFY(form);
    const QString book = copyFile(m_long, test.workFolder() + QStringLiteral("/books/big.azw3"));
    QVERIFY(!book.isEmpty());
    form->bookList->Append(book);
    form->outputFolderEdit->setText(small + QLatin1Char('/'));
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 600000);

    // The book is reported as a full disk, then with the converter's own complaint.
    QCOMPARE(test.dialogs.messages.size(), 1);
    const QString text = test.dialogs.messages[0].text;
    // The report, even though it begins with "Done.", names the one book that failed, between a
    // fixed head and tail.
    const QString head =
        QStringLiteral("Done.\r\n\r\nThese files:\r\n\r\n") + book + QStringLiteral(" Error: ");
    const QString tail = QStringLiteral("\r\n\r\nwere not converted.");
    QVERIFY2(text.startsWith(head) && text.endsWith(tail), qPrintable(text));
    // The reason is what lies between head and tail. For a 200-character text with a 60-character
    // head and a 30-character tail, it is the 110 characters from position 60.
    const QString reason = text.mid(head.size(), text.size() - head.size() - tail.size());
    // The app's own sentence for a full disk comes first, then the converter's message in
    // parentheses.
    QVERIFY2(reason.startsWith(FailureSentence(FailureKind::NoSpace) + " ("), qPrintable(reason));
    // The system's text for a full device must be part of the converter's message.
    QVERIFY2(reason.contains(QLatin1String("No space left on device")), qPrintable(reason));
    // The converter's multi-line output is reduced to a single line of the report.
    QVERIFY2(!reason.contains(QLatin1Char('\n')), qPrintable(reason));
    // The earlier PDF is as it was, and the converter's partial output is gone.
    QCOMPARE(readFile(small + QStringLiteral("/big.pdf")), EarlierPdf);
    // Only the earlier file remains, with no partial or renamed output beside it.
    QCOMPARE(filesIn(small), QStringList{"big.pdf"});
    QVERIFY2(entriesBelow(test.tempFolder()).isEmpty(),
             qPrintable(entriesBelow(test.tempFolder()).join(", ")));
}

void TestRealConversions::pageSizeComesFromTheSettingOrTheLocale_data()
{
    // An empty string means no paper size is stored, so the locale decides.
    QTest::addColumn<QString>("setting");   // empty: none stored
    QTest::addColumn<bool>("letterLocale"); // else the C locale, whose paper is A4
    QTest::addColumn<QString>("converterName");
    // The expected page size in points, at 72 points per inch.
    QTest::addColumn<QSizeF>("points");
    // The converter's own default is Letter: only the A4 of the C locale shows it was overruled.
    QTest::newRow("C locale") << QString() << false << "a4" << QSizeF(595.28, 841.89);
    QTest::newRow("letter setting over the locale")
        << "letter" << false << "letter" << QSizeF(612, 792);
    QTest::newRow("A5 setting") << "A5" << false << "a5" << QSizeF(419.53, 595.28);
    QTest::newRow("Letter locale") << QString() << true << "letter" << QSizeF(612, 792);
}

void TestRealConversions::pageSizeComesFromTheSettingOrTheLocale()
{
    QFETCH(QString, setting);
    QFETCH(bool, letterLocale);
    QFETCH(QString, converterName);
    QFETCH(QSizeF, points);
    // This row needs the locale built in initTestCase; without it the case is skipped with
    // localedef's output.
    if (letterLocale && m_letterLocales.isEmpty())
        QSKIP(qPrintable(QStringLiteral("No Letter locale could be made: ") + m_localedefOutput));
    // The run reads the locale's paper as it starts.
    const ScopedLocaleEnvironment locale(letterLocale ? LetterLocaleName : QStringLiteral("C"),
                                         letterLocale ? m_letterLocales : QString());

    TestEnvironment test;
    // A paper size is stored only for rows that name one, so the other rows fall back to the
    // locale.
    if (!setting.isEmpty())
        test.settings().write(SettingKey::PaperSize, setting);
    // A converter process of its own shows what it is told on its command line; a converter that
    // stays loaded is told the same through its pipe, as the staying converter's tests show.
    test.settings().writeSwitch(SettingKey::OneProcessPerBook, true);
    auto form = test.showWindow();
    QVERIFY(form);
    const QString book = copyFile(m_alpha, test.workFolder() + QStringLiteral("/page.azw3"));
    QVERIFY(!book.isEmpty());
    form->bookList->Append(book);
    // Saving beside the book puts the PDF at page.pdf in the work folder, which is read below.
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);

    // The converter is told the size by name.
    QTRY_VERIFY_WITH_TIMEOUT(form->conversion()->converterProcessId() > 0, 120000);
    const qint64 converter = form->conversion()->converterProcessId();
    // Also stops waiting once the run has finished, so the check below fails at once, with the
    // arguments printed, instead of after the full minute.
    QTRY_VERIFY_WITH_TIMEOUT(commandLineOf(converter).contains(QStringLiteral("--paper-size")) ||
                                 finished.count() > 0,
                             60000);
    const QStringList arguments = commandLineOf(converter);
    QVERIFY2(arguments.contains(QStringLiteral("--paper-size")), qPrintable(arguments.join(' ')));
    // The name must come right after the option. If the option were the last argument, value()
    // would give an empty string and the comparison would fail.
    QCOMPARE(arguments.value(arguments.indexOf(QStringLiteral("--paper-size")) + 1), converterName);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 600000);

    QCOMPARE(test.dialogs.texts(), QStringList{DoneMessage});
    // The size is read from the PDF itself, so a converter that ignored the option would be caught
    // here.
    const std::optional<QSizeF> size = PdfPageSize(test.workFolder() + QStringLiteral("/page.pdf"));
    QVERIFY(size);
    // Allows a point of rounding. For example, A4 read as 595 by 842 still matches 595.28 by
    // 841.89.
    const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
    QVERIFY2(near(size->width(), points.width()) && near(size->height(), points.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(size->width()).arg(size->height())));
    QVERIFY(entriesBelow(test.tempFolder()).isEmpty());
}

void TestRealConversions::theOptionsDialogLaysOutThePdf()
{
    // The book is made in the shared cache folder, then copied into this case's work folder like
    // the others.
    const QStringList chapters{"Chapter 1: The Mill", "Chapter 2: The Weir", "Chapter 3: The Ford"};
    const QString book =
        MakeChapterBook(m_cache.path(), QStringLiteral("river"), chapters,
                        QStringLiteral("The slow river carried the leaves past the mill and "
                                       "turned the wheel again and again until dusk."),
                        25);
    QVERIFY(!book.isEmpty());
    TestEnvironment test;
    auto form = test.showWindow();
    QVERIFY(form);
    const QString copy = copyFile(book, test.workFolder() + QStringLiteral("/river.azw3"));
    QVERIFY(!copy.isEmpty());
    form->bookList->Append(copy);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    // The same path is rewritten by each conversion, so its size and pages are read before the
    // next one starts.
    const QString pdf = test.workFolder() + QStringLiteral("/river.pdf");

    // Chooses the preset in the dialog, as a user does, and converts with it.
    const auto convertWith = [&](LayoutPreset preset) -> std::optional<PdfPages> {
        QTest::mouseClick(form->optionsButton, Qt::LeftButton);
        auto *dialog = form->findChild<OptionsDialog *>();
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return std::nullopt;
        // The entry is picked in the open list by its row. This relies on the combo box listing
        // the presets in the order of AllLayoutPresets.
        dialog->presetBox->showPopup();
        QAbstractItemView *view = dialog->presetBox->view();
        const QModelIndex entry =
            view->model()->index(static_cast<int>(AllLayoutPresets().indexOf(preset)), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
        // Waits until the popup has closed, which shows the click chose an entry.
        if (!QTest::qWaitFor([&] { return !view->isVisible(); }))
            return std::nullopt;
        QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        // The dialog is looked up again; once it has gone, the chosen layout has been applied.
        if (!QTest::qWaitFor([&] { return !form->findChild<OptionsDialog *>(); }))
            return std::nullopt;
        // The spy is made before Start is pressed, so the finished signal cannot be missed. Each
        // run gets up to five minutes.
        QSignalSpy finished(form->conversion(), &ConversionRun::finished);
        QTest::mouseClick(form->startButton, Qt::LeftButton);
        if (!finished.wait(300000))
            return std::nullopt;
        return PdfPages{PdfPageTexts(pdf)};
    };

    // The e-reader layout must split the book into more than two pages.
    const std::optional<PdfPages> reader = convertWith(LayoutPreset::EReader);
    QVERIFY(reader && reader->texts.size() > 2);
    const std::optional<QSizeF> readerSize = PdfPageSize(pdf);
    QVERIFY(readerSize);
    // Millimetres to points: 90 × 72 / 25.4 ≈ 255.1 and 122 × 72 / 25.4 ≈ 345.8, each with a point
    // of tolerance.
    QVERIFY2(
        std::abs(readerSize->width() - 90 * 72 / 25.4) <= 1 &&
            std::abs(readerSize->height() - 122 * 72 / 25.4) <= 1,
        qPrintable(QStringLiteral("%1 x %2").arg(readerSize->width()).arg(readerSize->height())));
    // The e-reader layout has no page numbers at the foot and no chapter list on its last page.
    QVERIFY(!reader->numberedAtTheFoot());
    QVERIFY(!reader->lastPageListsChapters(chapters));

    const std::optional<PdfPages> print = convertWith(LayoutPreset::PrintLetter);
    QVERIFY(print && print->texts.size() > 2);
    const std::optional<QSizeF> printSize = PdfPageSize(pdf);
    QVERIFY(printSize);
    // The Letter print layout gives pages of 612 by 792 points.
    QVERIFY(std::abs(printSize->width() - 612) <= 1 && std::abs(printSize->height() - 792) <= 1);
    // A Letter page must hold more than three times as many words as the fullest e-reader page;
    // both counts are printed on failure.
    QVERIFY2(reader->mostWordsOnAPage() * 3 < print->mostWordsOnAPage(),
             qPrintable(QStringLiteral("%1 against %2 words")
                            .arg(reader->mostWordsOnAPage())
                            .arg(print->mostWordsOnAPage())));
    // The print layout has page numbers at the foot and ends with a page listing the chapters. On
    // failure the page texts are printed, separated by form feeds.
    QVERIFY2(print->numberedAtTheFoot(), qPrintable(print->texts.join(QLatin1Char('\f'))));
    QVERIFY2(print->lastPageListsChapters(chapters), qPrintable(print->texts.last()));
    // One "Done." for each of the two runs.
    QCOMPARE(test.dialogs.texts(), QStringList({DoneMessage, DoneMessage}));
}

QTEST_MAIN(TestRealConversions)
#include "test_real_conversions.moc"
