/*
 * Checks how an output PDF's path is built from a book's path and the user's choice between a
 * folder and the original's own folder. It also checks whether a chosen folder can be used, and
 * how folder text gets a trailing separator. The separator is passed in, so Windows and POSIX
 * paths are both tried on any platform.
 */
#include "convert/output/OutputLocation.h"

#include <QTemporaryDir>
#include <QtTest>

class TestOutputLocation : public QObject
{
    Q_OBJECT
private slots:
    void outputPathFor_data();
    void outputPathFor();
    void folderUsable();
    void folderTextFor();
};

void TestOutputLocation::outputPathFor_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("intoFolder");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // The folder may or may not end with a separator. Only the last suffix is replaced, so
    // "My.Title" keeps its inner dot.
    QTest::newRow("win folder with separator") << "\\" << true << R"(D:\Out\)"
                                               << R"(C:\Books\My.Title.azw3)"
                                               << R"(D:\Out\My.Title.pdf)";
    QTest::newRow("win folder without separator") << "\\" << true << R"(D:\Out)"
                                                  << R"(C:\Books\My.Title.azw3)"
                                                  << R"(D:\Out\My.Title.pdf)";
    QTest::newRow("win beside the original") << "\\" << false << R"(D:\Out)"
                                             << R"(C:\Books\My.Title.azw3)"
                                             << R"(C:\Books\My.Title.pdf)";
    // Beside the original, the folder text is ignored and the network share prefix is kept.
    QTest::newRow("win network share beside") << "\\" << false << ""
                                              << R"(\\srv\share\a.azw)"
                                              << R"(\\srv\share\a.pdf)";
    QTest::newRow("posix folder") << "/" << true << "/home/u/Out/"
                                  << "/b/My.Title.azw3"
                                  << "/home/u/Out/My.Title.pdf";
    QTest::newRow("posix beside") << "/" << false << "/x"
                                  << "/b/c/book.azw"
                                  << "/b/c/book.pdf";
    // A name that is only a dot and a suffix has no extension to replace, so ".pdf" is appended.
    QTest::newRow("dot name keeps it") << "/" << false << ""
                                       << "/b/.azw3"
                                       << "/b/.azw3.pdf";
    // An upper-case suffix is replaced by a lower-case .pdf.
    QTest::newRow("upper case extension") << "/" << true << "/o"
                                          << "/b/BOOK.AZW3"
                                          << "/o/BOOK.pdf";
}

void TestOutputLocation::outputPathFor()
{
    QFETCH(QString, separator);
    QFETCH(bool, intoFolder);
    QFETCH(QString, folder);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The two choice flags are always opposite here, and only the separator's first character is
    // used.
    const OutputChoice choice{intoFolder, !intoFolder, folder};
    QCOMPARE(OutputPathFor(input, choice, separator.at(0)), expected);
}

void TestOutputLocation::folderUsable()
{
    // The file is created so that a path to a regular file can be shown to be refused as a folder.
    QTemporaryDir dir;
    QFile file(dir.filePath("file.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(OutputFolderUsable({true, false, dir.path()}));
    QVERIFY(OutputFolderUsable({true, false, dir.path() + "/"}));
    QVERIFY(!OutputFolderUsable({true, false, dir.filePath("missing")}));
    QVERIFY(!OutputFolderUsable({true, false, dir.filePath("file.txt")}));
    // Empty folder text is refused.
    QVERIFY(!OutputFolderUsable({true, false, QString()}));
    // Beside the original the folder text does not matter.
    QVERIFY(OutputFolderUsable({false, true, dir.filePath("missing")}));
}

void TestOutputLocation::folderTextFor()
{
    // A separator is added only when the text doesn't already end with one, so roots stay as they
    // are.
    QCOMPARE(FolderTextFor("/home/u/Out", QLatin1Char('/')), QStringLiteral("/home/u/Out/"));
    QCOMPARE(FolderTextFor("/", QLatin1Char('/')), QStringLiteral("/"));
    QCOMPARE(FolderTextFor(R"(C:\)", QLatin1Char('\\')), QStringLiteral(R"(C:\)"));
    QCOMPARE(FolderTextFor(R"(D:\Out)", QLatin1Char('\\')), QStringLiteral(R"(D:\Out\)"));
}

QTEST_GUILESS_MAIN(TestOutputLocation)
#include "test_output_location.moc"
