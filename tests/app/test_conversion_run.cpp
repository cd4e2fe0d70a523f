/*
 * Drives the whole "Start Converting" run end to end through the real window, with real converter
 * runs on books made once in initTestCase. Each case builds a TestEnvironment, shows the window,
 * fills the book list and output folder, clicks Start and waits for ConversionRun::finished. The
 * dialogs it raises are recorded in test.dialogs rather than shown, so cases compare their text,
 * title and icon. Cases then check the PDFs, the progress bar's values and captions, the busy
 * pointer, and that the temporary folder is left empty. init and cleanup clear the converter
 * override that some cases set, so no case sees another's converter.
 */
#include "app/CaptionedProgressBar.h"
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "convert/book/FailureKind.h"
#include "support/BarRecorder.h"
#include "support/FileFixture.h"
#include "support/RealConverter.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>

// The whole "Start Converting" run through the real window and the real converter, on books the
// test makes with the converter itself.
class TestConversionRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void refusals_data();
    void refusals();
    void mixedBatch();
    void allConvertedSaysDoneAndIgnoresPlantedFiles();
    void missingConverterIsNamedInTheReport();
    void closingTheWindowStopsTheRun_data();
    void closingTheWindowStopsTheRun();

private:
    // Holds the books made once for all cases; it and its files are removed when the test object
    // is destroyed.
    QTemporaryDir m_cache;
    QString m_alpha; // AZW3
    QString m_beta;  // MOBI, named .azw
};

namespace
{

// The texts put into the books and later searched for in the PDFs, showing that the content
// survived conversion.
const QString AlphaText = QStringLiteral("The lighthouse keeper counted seventeen gulls.");
const QString BetaText = QStringLiteral("Orchard ladders lean against the stone wall.");

// True when the wanted items occur in seen in the same order, with anything allowed between them:
// wanted {a, c} in seen {a, b, c} is true, wanted {c, a} is false, and an empty wanted is always
// true.
bool isSubsequence(const QStringList &wanted, const QStringList &seen)
{
    qsizetype at = 0;
    for (const QString &item : seen) {
        if (at < wanted.size() && item == wanted[at])
            ++at;
    }
    return at == wanted.size();
}

} // namespace

void TestConversionRun::initTestCase()
{
    QVERIFY(m_cache.isValid());
    // Made once for the whole run of this test: every case below copies them.
    m_alpha =
        MakeBook(m_cache.path(), QStringLiteral("alpha"), {AlphaText}, QStringLiteral("azw3"));
    const QString mobi =
        MakeBook(m_cache.path(), QStringLiteral("beta"), {BetaText}, QStringLiteral("mobi"));
    // An empty path from MakeBook means the converter could not make the book, and every case
    // depends on these two books.
    QVERIFY(!m_alpha.isEmpty() && !mobi.isEmpty());
    m_beta = m_cache.filePath(QStringLiteral("beta.azw"));
    // The MOBI book is given an .azw name so a case covers a MOBI file that does not carry its own
    // extension.
    QVERIFY(QFile::rename(mobi, m_beta));
}

void TestConversionRun::init()
{
    // Clears the variable that names the converter to run; cases that set it with qputenv would
    // otherwise leak it into later cases.
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
}

void TestConversionRun::cleanup()
{
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
}

void TestConversionRun::refusals_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("folderText"); // relative to the work folder
    QTest::addColumn<QString>("expected");
    // The empty list is refused first, whatever the folder.
    QTest::newRow("empty list, missing folder") << false << "missing/"
                                                << "No files added.";
    QTest::newRow("empty list, good folder") << false << ""
                                             << "No files added.";
    QTest::newRow("missing folder") << true << "missing/"
                                    << "Folder does not exist. Please select another folder.";
    // A folder text naming an existing file is refused with the same text as a missing folder.
    QTest::newRow("folder text names a file")
        << true << "book.azw3"
        << "Folder does not exist. Please select another folder.";
}

void TestConversionRun::refusals()
{
    QFETCH(bool, withFile);
    QFETCH(QString, folderText);
    QFETCH(QString, expected);
    TestEnvironment test;
    auto form = test.showWindow();
    QVERIFY(form);
    // The book is copied even when it is not added, so the "book.azw3" folder text names a real
    // file.
    const QString book = copyFile(m_alpha, test.workFolder() + QStringLiteral("/book.azw3"));
    if (withFile)
        form->bookList->Append(book);
    form->outputFolderEdit->setText(test.workFolder() + QLatin1Char('/') + folderText);
    // A refused start still emits finished exactly once.
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);

    QTest::mouseClick(form->startButton, Qt::LeftButton);

    QCOMPARE(finished.count(), 1);
    QVERIFY(!form->conversion()->ConversionBusy());
    QCOMPARE(test.dialogs.messages.size(), 1);
    QCOMPARE(test.dialogs.messages[0].text, expected);
    QCOMPARE(test.dialogs.messages[0].title, form->appTitle());
    // Refusals show a plain message with the window's title and no icon.
    QCOMPARE(test.dialogs.messages[0].icon, Dialogs::Icon::None);
    QVERIFY(!form->pointer().isBusy());
    // After a refusal the bar is back at its resting caption and value, and the list is left as it
    // was.
    QCOMPARE(form->progressBar->caption(), QStringLiteral("Progress Bar"));
    QCOMPARE(form->progressBar->value(), 0);
    QVERIFY(entriesBelow(test.tempFolder()).isEmpty());
    QCOMPARE(form->bookList->Count(), withFile ? 1 : 0);
}

void TestConversionRun::mixedBatch()
{
    TestEnvironment test;
    // One conversion at a time, so the files run in list order and the progress steps below are
    // predictable.
    test.settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("1"));
    auto form = test.showWindow();
    QVERIFY(form);
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString out = test.workFolder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));

    const QString alpha = copyFile(m_alpha, books + QStringLiteral("/alpha.azw3"));
    const QString beta = copyFile(m_beta, books + QStringLiteral("/beta.azw"));
    // A base name with a leading dash, quotes, a dollar sign, a semicolon and non-ASCII letters;
    // its PDF must still appear beside it.
    const QString oddBase = QStringLiteral("-it's a \"quoted\" $HOME; Ünïcode bök");
    const QString odd = copyFile(m_alpha, books + QLatin1Char('/') + oddBase + ".azw3");
    // A truncated book, whose name already has a PDF that must survive the failure.
    const QString corrupt =
        writeFile(books + QStringLiteral("/corrupt.azw3"), readFile(m_alpha).left(600));
    writeFile(books + QStringLiteral("/corrupt.pdf"), "keep me");
    const QString text =
        writeFile(books + QStringLiteral("/notabook.azw"), "This is only a text file.\n");
    // Added during the run, so it must not be converted by it.
    const QString extra = copyFile(m_alpha, books + QStringLiteral("/extra.azw3"));
    QVERIFY(!alpha.isEmpty() && !beta.isEmpty() && !odd.isEmpty() && !extra.isEmpty());

    for (const QString &input : {alpha, beta, odd, corrupt, text})
        form->bookList->Append(input);
    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    // A fresh environment starts with the output-folder option chosen.
    QVERIFY(form->intoFolderOption->isChecked());

    BarRecorder recorder(form->progressBar);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // The click returns while the run goes on; busy state and pointer change at once.
    QVERIFY(form->conversion()->ConversionBusy());
    QVERIFY(form->pointer().isBusy());

    // While the run goes on the window answers: a second press only offers to stop (No lets the
    // run go on), Delete and "Clear List" are refused, and a file added now waits for the next
    // run.
    QCOMPARE(form->startButton->text(), QStringLiteral("Stop Converting"));
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QCOMPARE(test.dialogs.messages.size(), 1);
    QVERIFY(test.dialogs.messages[0].question);
    QCOMPARE(test.dialogs.messages[0].text,
             QStringLiteral("Stop converting? Books already converted keep their PDFs."));
    QCOMPARE(test.dialogs.messages[0].defaultAnswer, Dialogs::Default::No);
    QVERIFY(form->conversion()->ConversionBusy());
    form->bookList->setCurrentItem(form->bookList->topLevelItem(0));
    QTest::keyClick(form->bookList, Qt::Key_Delete);
    QTest::mouseClick(form->clearListButton, Qt::LeftButton);
    // Still five: neither Delete nor "Clear List" removed anything during the run.
    QCOMPARE(form->bookList->Count(), 5);
    form->bookList->Append(extra);

    // Once the first file is under way, later files go beside their originals.
    QTRY_COMPARE_WITH_TIMEOUT(form->progressBar->caption(),
                              QStringLiteral("Processing: alpha.azw3"), 30000);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    QVERIFY(form->besideOriginalOption->isChecked());

    // Five real conversions may take minutes, hence the long timeout.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 300000);
    QVERIFY(!form->conversion()->ConversionBusy());

    // The final message names exactly the two failures, each in plain words, then with the
    // converter's own line.
    QTemporaryDir scratch;
    // Runs the converter directly on the same failing files in a scratch folder, to get the exact
    // line the report must quote.
    const QString corruptLine = ConvertersOwnErrorLine(corrupt, scratch.path());
    const QString textLine = ConvertersOwnErrorLine(text, scratch.path());
    QVERIFY(corruptLine.contains(QLatin1String("error"), Qt::CaseInsensitive));
    QVERIFY(textLine.contains(QLatin1String("error"), Qt::CaseInsensitive));
    QCOMPARE(test.dialogs.messages.size(), 2);
    QCOMPARE(test.dialogs.messages[1].title, form->appTitle());
    QCOMPARE(test.dialogs.messages[1].icon, Dialogs::Icon::None);
    // Each failure appears as its path, " Error: ", the plain sentence for its kind of failure
    // and, in parentheses, the converter's own line, in list order.
    QCOMPARE(test.dialogs.messages[1].text,
             "Done.\r\n\r\nThese files:\r\n\r\n" + corrupt + " Error: " + DamagedBookSentence() +
                 " (" + corruptLine + ")\r\n" + text + " Error: " + NoBookSentence() + " (" +
                 textLine + ")\r\n\r\nwere not converted.");

    // The books' text made it into their PDFs, the first in the chosen folder, the rest beside.
    QVERIFY(PdfText(out + QStringLiteral("/alpha.pdf")).contains(AlphaText));
    QVERIFY(PdfText(books + QStringLiteral("/beta.pdf")).contains(BetaText));
    QVERIFY(
        PdfText(books + QLatin1Char('/') + oddBase + QStringLiteral(".pdf")).contains(AlphaText));
    // Only alpha.pdf went into the chosen folder: the option change took effect for every later
    // book.
    QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"alpha.pdf"});
    // The failed conversion did not overwrite the PDF that already had the damaged book's name.
    QCOMPARE(readFile(books + QStringLiteral("/corrupt.pdf")), QByteArray("keep me"));
    QVERIFY(!QFile::exists(books + QStringLiteral("/notabook.pdf")));
    QVERIFY(!QFile::exists(books + QStringLiteral("/extra.pdf")));
    QVERIFY(!QFile::exists(out + QStringLiteral("/extra.pdf")));
    QVERIFY(temporaryOutputsIn(books).isEmpty());

    // Progress: each file's position among the five the run took, its caption, then the bar at
    // rest.
    QCOMPARE(recorder.values, (QList<int>{20, 40, 60, 80, 100, 0}));
    // Other captions may appear between these, so only their order is checked; on failure every
    // caption seen is printed.
    QVERIFY2(isSubsequence({"Processing: alpha.azw3", "Processing: beta.azw",
                            "Processing: " + oddBase + ".azw3", "Processing: corrupt.azw3",
                            "Processing: notabook.azw"},
                           recorder.captions),
             qPrintable(recorder.captions.join(" | ")));
    QCOMPARE(form->progressBar->caption(), QStringLiteral("Progress Bar"));
    QCOMPARE(form->progressBar->value(), 0);
    QVERIFY(!form->pointer().isBusy());
    QCOMPARE(form->startButton->text(), QStringLiteral("Start Converting"));
    QCOMPARE(form->startButton->accessibleName(), QStringLiteral("Start Converting"));
    // The run removes no entries: all six, including the book added during the run, stay in the
    // list.
    QCOMPARE(form->bookList->paths(), (QStringList{alpha, beta, odd, corrupt, text, extra}));
    QVERIFY2(entriesBelow(test.tempFolder()).isEmpty(),
             qPrintable(entriesBelow(test.tempFolder()).join(", ")));
}

void TestConversionRun::allConvertedSaysDoneAndIgnoresPlantedFiles()
{
    TestEnvironment test;
    test.settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("1"));
    auto form = test.showWindow();
    QVERIFY(form);
    // Someone else's files in the shared temporary folder are neither run nor touched.
    const QString marker = test.workFolder() + QStringLiteral("/planted-ran");
    // Files planted in the shared temporary folder; the script creates the marker file only if it
    // is ever executed.
    const QString plantedZip = writeFile(test.tempFolder() + "/calibre.zip", "not an archive");
    const QString plantedConverter =
        writeFile(test.tempFolder() + "/calibre/ebook-convert",
                  QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    QFile(plantedConverter)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Snapshot of the planted entries, compared after the run to show none were added, removed or
    // changed.
    const QStringList planted = entriesBelow(test.tempFolder());

    const QString book = copyFile(m_beta, test.workFolder() + QStringLiteral("/one.azw"));
    form->bookList->Append(book);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    BarRecorder recorder(form->progressBar);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 120000);

    QCOMPARE(test.dialogs.texts(), QStringList{"Done."});
    QVERIFY(PdfText(test.workFolder() + QStringLiteral("/one.pdf")).contains(BetaText));
    // A single book gives 100 when it finishes, then 0 at rest.
    QCOMPARE(recorder.values, (QList<int>{100, 0}));
    QVERIFY(!QFile::exists(marker));
    QCOMPARE(entriesBelow(test.tempFolder()), planted);
    QCOMPARE(readFile(plantedZip), QByteArray("not an archive"));
}

void TestConversionRun::missingConverterIsNamedInTheReport()
{
    // The launcher's own complaint (on standard error) reaches the final message.
    const QString absent = QStringLiteral("/nonexistent/ebook-convert");
    // Set before the window is made, pointing at a converter path that does not exist.
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(absent));
    TestEnvironment test;
    auto form = test.showWindow();
    QVERIFY(form);
    const QString book = copyFile(m_alpha, test.workFolder() + QStringLiteral("/a.azw3"));
    form->bookList->Append(book);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);

    // The run still opens with "Done." although nothing converted; the launcher's complaint
    // follows the missing-converter sentence in parentheses.
    QCOMPARE(test.dialogs.texts(),
             QStringList{"Done.\r\n\r\nThese files:\r\n\r\n" + book +
                         " Error: " + FailureSentence(FailureKind::ConverterMissing) +
                         " (Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable "
                         "e-book converter: " +
                         absent + ")\r\n\r\nwere not converted."});
    QVERIFY(entriesBelow(test.tempFolder()).isEmpty());
}

void TestConversionRun::closingTheWindowStopsTheRun_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("closed") << true;
    // As when the program is ended without its window being closed first.
    QTest::newRow("destroyed without closing") << false;
}

void TestConversionRun::closingTheWindowStopsTheRun()
{
    QFETCH(bool, closed);
    TestEnvironment test;
    // A stand-in converter that writes part of its output, starts helpers of its own and never
    // ends by itself.
    const QString helpers = test.workFolder() + QStringLiteral("/helpers");
    // The script writes "partial" to its second argument's path, starts two background sleeps
    // whose process ids it appends to the helpers file, and waits for them, so it does not end by
    // itself for about a minute.
    const QString stub =
        writeFile(test.workFolder() + QStringLiteral("/stub/ebook-convert"),
                  QStringLiteral("#!/bin/sh\necho partial > \"$2\"\n"
                                 "sleep 60 & echo $! >> '%1'\nsleep 60 & echo $! >> '%1'\nwait\n")
                      .arg(helpers)
                      .toUtf8());
    // Read and execute only, so the script itself cannot be changed while it runs.
    QVERIFY(QFile(stub).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(stub));
    auto form = test.showWindow();
    QVERIFY(form);
    const QString book = copyFile(m_alpha, test.workFolder() + QStringLiteral("/a.azw3"));
    // An earlier PDF under the same name, which stopping the run must leave untouched.
    writeFile(test.workFolder() + QStringLiteral("/a.pdf"), "earlier result");
    form->bookList->Append(book);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);

    // A nonzero process id means a converter process has started for the book.
    QTRY_VERIFY_WITH_TIMEOUT(form->conversion()->converterProcessId() > 0, 30000);
    const QString workingFolder = form->conversion()->workingFolder();
    QVERIFY(QFileInfo(workingFolder).isDir());
    // Two lines in the helpers file mean both background sleeps have started.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(helpers).count('\n'), 2, 20000);
    // Read once the stand-in runs: a converter that is no Python program is first tried as one
    // that stays loaded, which ends at once, and then runs for its book alone.
    const qint64 converter = form->conversion()->converterProcessId();
    // The half-written PDF, and the run's holder of its folder.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryOutputsIn(test.workFolder()).size(), 2, 20000);
    // The converter and its helpers; each must be alive before the close, so their later absence
    // is owed to the stop.
    QList<qint64> group{converter};
    for (const QByteArray &pid : readFile(helpers).split('\n')) {
        if (!pid.isEmpty())
            group.append(pid.toLongLong());
    }
    for (qint64 pid : group)
        QVERIFY(!processGone(pid));

    if (closed) {
        // close() must return true, and the run is no longer busy once it does.
        QVERIFY(form->close());
        QVERIFY(!form->conversion()->ConversionBusy());
    } else {
        // Destroys the window without any close event, as when the program ends directly.
        form.reset();
    }

    for (qint64 pid : group)
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), 5000);
    // The run's working folder is removed.
    QVERIFY(!QFileInfo::exists(workingFolder));
    QTRY_VERIFY_WITH_TIMEOUT(entriesBelow(test.tempFolder()).isEmpty(), 5000);
    // A short extra wait, so a late finished signal or message would still be caught by the checks
    // below.
    QTest::qWait(300);
    // A run stopped by closing emits no finished and shows no final message.
    QCOMPARE(finished.count(), 0);
    QVERIFY(test.dialogs.messages.isEmpty());
    // The half-written output is gone and the earlier PDF untouched.
    QVERIFY(temporaryOutputsIn(test.workFolder()).isEmpty());
    QCOMPARE(readFile(test.workFolder() + QStringLiteral("/a.pdf")), QByteArray("earlier result"));
}

QTEST_MAIN(TestConversionRun)
#include "test_conversion_run.moc"
