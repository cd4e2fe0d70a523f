#include "app/Form1.h"
#include "app/InputList.h"
#include "base/SettingsStore.h"
#include "convert/settings/ConversionSettings.h"
#include "inputs/FolderScanJob.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

// The window as "quiremill FILE|FOLDER..." or a file manager starts it: the books it was given
// are listed; and the command line's save option is the one the window would start with.
class TestStartupPaths : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void givenFilesAndFoldersAreListed();
    void noPathsListNothing();
    void namesNotUtf8AreSaidOnceListed();
    void storedSaveOptionIsTheWindows_data();
    void storedSaveOptionIsTheWindows();

private:
    QString m_startFolder = QDir::currentPath();
};

void TestStartupPaths::cleanup()
{
    QDir::setCurrent(m_startFolder);
}

void TestStartupPaths::givenFilesAndFoldersAreListed()
{
    TestEnvironment test;
    const QString work = test.workFolder();
    for (const char *name :
         {"/books/a.azw3", "/books/notes.txt", "/books/sub/b.azw", "/books/~$temp.azw3",
          "/loose.AZW3", "/other/c.azw3", "/books/Volume 10.azw3", "/books/Volume 2.azw3"})
        writeFile(work + name);
    Form1 form(test.environment());
    // Relative paths are taken from the current folder, as a shell gives them.
    QVERIFY(QDir::setCurrent(work + "/books"));
    FolderScanJob *job = form.listPaths({".", work + "/loose.AZW3", "gone.azw3", "../other/"});
    QVERIFY(job);
    QSignalSpy finished(job, &FolderScanJob::finished);
    QVERIFY(form.pointer().isBusy());
    QVERIFY(finished.wait(10000));
    // A folder gives its books only (as "Add All AZW File(s) In Folder" does), by name with
    // numbers by value, and remembers where they came from; a path that names nothing is left
    // out.
    QCOMPARE(form.bookList->books(),
             (QList<ListedBook>{{work + "/books/a.azw3", work + "/books"},
                                {work + "/books/Volume 2.azw3", work + "/books"},
                                {work + "/books/Volume 10.azw3", work + "/books"},
                                {work + "/books/sub/b.azw", work + "/books"},
                                {work + "/loose.AZW3", QString()},
                                {work + "/other/c.azw3", work + "/other"}}));
    QVERIFY(!form.pointer().isBusy());
    QVERIFY(test.dialogs.messages.isEmpty());
}

void TestStartupPaths::noPathsListNothing()
{
    TestEnvironment test;
    Form1 form(test.environment());
    QCOMPARE(form.listPaths({}), nullptr);
    QCOMPARE(form.bookList->Count(), 0);
    QVERIFY(!form.pointer().isBusy());
}

// A name given by bytes that are not UTF-8 reaches the window shown with them as \xHH: it cannot
// be listed, and the window says so as it does for such a name in a folder, not on standard error
// as a file that does not exist.
void TestStartupPaths::namesNotUtf8AreSaidOnceListed()
{
    TestEnvironment test;
    const QString work = test.workFolder();
    const QString book = writeFile(work + "/a.azw3");
    QVERIFY(QDir::setCurrent(work));
    Form1 form(test.environment());
    FolderScanJob *job = form.listPaths({"a.azw3", "caf\\xE9.azw3"}, {"caf\\xE9.azw3"});
    QVERIFY(job);
    QSignalSpy finished(job, &FolderScanJob::finished);
    QVERIFY(finished.wait(10000));
    QCOMPARE(form.bookList->paths(), QStringList{book});
    QTRY_COMPARE(test.dialogs.messages.size(), 1);
    QCOMPARE(test.dialogs.messages.first().text,
             "These files:\r\n\r\n" + work +
                 "/caf\\xE9.azw3\r\n\r\nwere not added: their names are not valid UTF-8.");
}

void TestStartupPaths::storedSaveOptionIsTheWindows_data()
{
    // intoFolderOption, besideOriginalOption and outputFolderEdit as stored; "-" for not stored.
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("beside the original") << QStringList{"False", "True", "/pdfs/"};
    QTest::newRow("numbers") << QStringList{"0", "-1", "/pdfs/"};
    QTest::newRow("one folder") << QStringList{"True", "False", "/pdfs/"};
    QTest::newRow("both set: the first wins") << QStringList{"True", "True", "/pdfs/"};
    QTest::newRow("only the second stored") << QStringList{"-", "True", "/pdfs/"};
    QTest::newRow("neither falls back to the folder") << QStringList{"False", "False", "/pdfs/"};
    QTest::newRow("unreadable second option") << QStringList{"True", "maybe", "/pdfs/"};
    QTest::newRow("unreadable first option") << QStringList{"perhaps", "False", "/pdfs/"};
    QTest::newRow("unreadable first option, second set")
        << QStringList{"perhaps", "True", "/pdfs/"};
    QTest::newRow("nothing stored: the desktop folder") << QStringList{"-", "-", "-"};
}

void TestStartupPaths::storedSaveOptionIsTheWindows()
{
    QFETCH(QStringList, stored);
    TestEnvironment test;
    const QStringList keys{SettingKey::Option1, SettingKey::Option2, SettingKey::Text1};
    for (int i = 0; i < keys.size(); ++i) {
        if (stored[i] != "-")
            test.settings().write(keys[i], stored[i]);
    }
    // Read before the window starts: it writes its choice back.
    const OutputChoice read = ReadOutputChoice(test.settings());
    Form1 form(test.environment());
    const OutputChoice window = form.outputChoice();
    QCOMPARE(read.besideOriginal, window.besideOriginal);
    QCOMPARE(read.intoFolder, window.intoFolder);
    if (window.intoFolder)
        QCOMPARE(read.folderText, window.folderText);
}

QTEST_MAIN(TestStartupPaths)
#include "test_startup_paths.moc"
