#include "app/BookStates.h"
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "base/SettingsStore.h"
#include "support/FileFixture.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A library in the window: a folder of author folders added with the folder button, converted
// into the same tree, then converted again with only what is new; with a stand-in converter.
class TestLibraryWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aFolderKeepsItsTreeAndUpToDateBooksShowAsSuch();

private:
    // Clicks "Start Converting" and waits for the run's end and its final message; the counts
    // runEnded gave.
    QList<QVariant> convert();

    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<StandInConverter> m_converter;
    std::unique_ptr<Form1> m_form;
};

void TestLibraryWindow::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
    qputenv("TEMP", QFile::encodeName(m_test->tempFolder()));
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("2"));
    m_test->settings().write(SettingKey::KeepFolderTree, QStringLiteral("True"));
    m_test->settings().write(SettingKey::SkipUpToDate, QStringLiteral("True"));
    m_form = std::make_unique<Form1>(m_test->environment());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestLibraryWindow::cleanup()
{
    m_form.reset();
    m_converter.reset();
    m_test.reset();
}

QList<QVariant> TestLibraryWindow::convert()
{
    QSignalSpy ended(m_form->conversion(), &ConversionRun::runEnded);
    QSignalSpy finished(m_form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(m_form->startButton, Qt::LeftButton);
    if (!finished.wait(60000) || ended.isEmpty())
        return {};
    return ended.first();
}

void TestLibraryWindow::aFolderKeepsItsTreeAndUpToDateBooksShowAsSuch()
{
    const QString books = m_test->workFolder() + "/Library";
    const QString out = m_test->workFolder() + "/out";
    QDir().mkpath(out);
    for (const char *name :
         {"Austen/Volume 10.azw3", "Austen/Volume 2.azw3", "Bronte/Notes.azw3", "Intro.azw3"})
        StandInConverter::writeBook(books + "/" + name);
    m_form->outputFolderEdit->setText(out + "/");
    m_form->intoFolderOption->click();

    m_test->dialogs.folderAnswers.enqueue(books);
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QTRY_VERIFY(!m_form->pointer().isBusy());
    InputList *list = m_form->bookList;
    QCOMPARE(list->paths(),
             QStringList({books + "/Intro.azw3", books + "/Austen/Volume 2.azw3",
                          books + "/Austen/Volume 10.azw3", books + "/Bronte/Notes.azw3"}));
    const QStringList pdfs{out + "/Intro.pdf", out + "/Austen/Volume 2.pdf",
                           out + "/Austen/Volume 10.pdf", out + "/Bronte/Notes.pdf"};
    QCOMPARE(convert(), (QList<QVariant>{4, 0, 0, false}));
    for (int row = 0; row < pdfs.size(); ++row) {
        QCOMPARE(EntryStatus(list->topLevelItem(row)),
                 (BookStatus{BookState::Converted, pdfs[row]}));
        QVERIFY(IsCompletePdf(pdfs[row]));
    }
    QCOMPARE(m_test->dialogs.texts().last(), QStringLiteral("Done."));

    // Again: every book is up to date, shown with its PDF, and no converter runs.
    QVERIFY(waitUntilEarlier(pdfs));
    QCOMPARE(convert(), (QList<QVariant>{0, 4, 0, false}));
    QCOMPARE(m_converter->started().size(), 4);
    for (int row = 0; row < pdfs.size(); ++row) {
        QTreeWidgetItem *entry = list->topLevelItem(row);
        QCOMPARE(EntryStatus(entry), (BookStatus{BookState::UpToDate, pdfs[row]}));
        QCOMPARE(entry->toolTip(0), "Up to date: " + pdfs[row]);
    }
    QCOMPARE(m_test->dialogs.texts().last(), QStringLiteral("Done."));
    QVERIFY(!m_form->conversion()->ConversionBusy());
}

QTEST_MAIN(TestLibraryWindow)
#include "test_library_window.moc"
