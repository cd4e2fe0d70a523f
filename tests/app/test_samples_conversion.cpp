// A new user's first try, end to end: the shipped sample books, the real converter, real PDFs.

#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/SampleFiles.h"
#include "support/RealConverter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestSamplesConversion : public QObject
{
    Q_OBJECT
private slots:
    void samplesConvertOnAFreshStart();
};

void TestSamplesConversion::samplesConvertOnAFreshStart()
{
    // The build folder comes from the environment; the test stops at once, printing that folder,
    // when there is no Samples folder in it.
    const QString binFolder = qEnvironmentVariable("QUIREMILL_BIN_DIR");
    QVERIFY2(QFileInfo::exists(binFolder + "/Samples"), qPrintable(binFolder));
    // The program's converter and the PDF reader are installed by scripts/setup-deps.
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("ebook-convert")).isEmpty());
    QVERIFY(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());

    TestEnvironment test;
    // Text1 is the stored output folder text; pointing it at the work folder, with its trailing
    // slash, makes the PDFs land where the test lists them below.
    test.settings().write(QStringLiteral("Text1"), test.workFolder() + "/");
    AppEnvironment environment = test.environment();
    environment.programFolder = binFolder; // the books the build put beside the program
    Form1 form(environment);

    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    // The samples button alone fills the list: exactly three books, one for each PDF checked
    // below.
    QCOMPARE(form.bookList->Count(), 3);

    // The spy is attached before the click so that a run that finishes quickly is still caught;
    // the wait allows ten minutes for the real converter.
    QSignalSpy finished(form.conversion(), &ConversionRun::finished);
    QTest::mouseClick(form.startButton, Qt::LeftButton);
    QVERIFY(finished.wait(600000));

    // The sample question, then "Done." alone: nothing failed.
    QCOMPARE(test.dialogs.texts(), QStringList({SampleFolderQuestion(), QStringLiteral("Done.")}));
    QCOMPARE(test.dialogs.messages.last().title, form.appTitle());

    // Sorted by name, the PDFs line up index by index with openingLines, so each book's first
    // sentence is looked for in its own PDF; a miss prints the file name and its first 300
    // characters.
    const QStringList pdfs = QDir(test.workFolder()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(pdfs, QStringList({"Aesop - Fables.pdf", "Christina Rossetti - Poems.pdf",
                                "Emily Dickinson - Poems.pdf"}));
    const QStringList openingLines = {
        "A famished Fox saw some clusters of ripe black grapes",
        "Remember me when I am gone away, Gone far away into the silent land;",
        "Success is counted sweetest By those who ne'er succeed."};
    for (int i = 0; i < pdfs.size(); ++i) {
        const QString text = PdfText(test.workFolder() + "/" + pdfs.at(i));
        QVERIFY2(text.contains(openingLines.at(i)), qPrintable(pdfs.at(i) + ": " + text.left(300)));
    }
}

QTEST_MAIN(TestSamplesConversion)
#include "test_samples_conversion.moc"
