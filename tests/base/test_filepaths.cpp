/*
 * Tests the path helpers: collapsing separator runs, splitting a path into name, folder and stem,
 * existence checks, saving bytes without overwriting, deleting folder trees and single files, and
 * picking the temporary folder from the environment. Each test builds its files inside its own
 * QTemporaryDir, which removes them when the test returns. The data-driven tests pair a _data
 * function that adds named rows with a test that fetches those columns by name. The permission
 * tests change modes or owners and set them back before any comparison can fail, so the temporary
 * folder can still be removed.
 */
#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

// One private slot per test; QtTest runs them in declaration order, each _data function feeding
// the slot named like it.
class TestFilePaths : public QObject
{
    Q_OBJECT
private slots:
    void normalizePath_data();
    void normalizePath();
    void pathParts_data();
    void pathParts();
    void existenceTests();
    void saveBytesNeverOverwrites();
    void deleteFolderTreeRemovesEverything();
    void deleteFolderTreeNeverFollowsLinks();
    void deleteFileIfPresentLeavesFolders();
    void deletingNeverOpensUpAFolder();
    void tempValue();
};

// The rows show the rules: on Windows a leading run becomes exactly two separators, so "\Books"
// grows to "\\Books" and four shrink to two; a POSIX leading run becomes one root. Inside a path,
// two separators become one, while a run of three or four keeps two.
void TestFilePaths::normalizePath_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // One backslash; the raw string literals below spare each path its doubled escapes.
    const QString bs = QStringLiteral("\\");
    QTest::newRow("win doubled inside") << bs << R"(C:\\Books\a.azw3)"
                                        << R"(C:\Books\a.azw3)";
    QTest::newRow("win network keeps prefix") << bs << R"(\\server\\share\a.azw3)"
                                              << R"(\\server\share\a.azw3)";
    QTest::newRow("win long lead shrinks to two") << bs << R"(\\\\server\share)"
                                                  << R"(\\server\share)";
    QTest::newRow("win single lead grows to two") << bs << R"(\Books)"
                                                  << R"(\\Books)";
    QTest::newRow("win only separators") << bs << R"(\\\\\)"
                                         << R"(\\)";
    QTest::newRow("win unchanged") << bs << R"(C:\Books\a.azw3)"
                                   << R"(C:\Books\a.azw3)";
    QTest::newRow("win run of three keeps two") << bs << R"(C:\a\\\b)"
                                                << R"(C:\a\\b)";
    QTest::newRow("win run of four keeps two") << bs << R"(C:\a\\\\b)"
                                               << R"(C:\a\\b)";
    QTest::newRow("empty") << bs << ""
                           << "";
    QTest::newRow("posix doubled inside") << "/"
                                          << "/home/u//Books/a.azw3"
                                          << "/home/u/Books/a.azw3";
    QTest::newRow("posix leading run is one root") << "/"
                                                   << "///srv//a.azw3"
                                                   << "/srv/a.azw3";
    QTest::newRow("posix run of three keeps two") << "/"
                                                  << "/a///b"
                                                  << "/a//b";
    QTest::newRow("posix only separators") << "/"
                                           << "////"
                                           << "/";
    QTest::newRow("posix relative") << "/"
                                    << "books//a"
                                    << "books/a";
}

void TestFilePaths::normalizePath()
{
    QFETCH(QString, separator);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    // Only the column's first character is passed, so every row must give a separator of exactly
    // one character.
    QCOMPARE(NormalizePath(path, separator.at(0)), expected);
}

// Each folder keeps its trailing separator, so folder plus name gives the path back, as "/b/" +
// "my.book.azw" does.
void TestFilePaths::pathParts_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("stripped");
    QTest::newRow("win path") << "\\"
                              << R"(C:\Books\a.azw3)"
                              << "a.azw3"
                              << R"(C:\Books\)"
                              << "a";
    QTest::newRow("bare name") << "\\"
                               << "a.azw3"
                               << "a.azw3"
                               << ""
                               << "a";
    QTest::newRow("posix path") << "/"
                                << "/b/my.book.azw"
                                << "my.book.azw"
                                << "/b/"
                                << "my.book";
    QTest::newRow("no extension") << "/"
                                  << "/b/book"
                                  << "book"
                                  << "/b/"
                                  << "book";
    // A name that is only a dot and an extension keeps it whole, so the stem is never empty for
    // such a name.
    QTest::newRow("dot and extension stays") << "/"
                                             << "/b/.azw3"
                                             << ".azw3"
                                             << "/b/"
                                             << ".azw3";
    QTest::newRow("trailing separator") << "/"
                                        << "/b/"
                                        << ""
                                        << "/b/"
                                        << "";
}

void TestFilePaths::pathParts()
{
    QFETCH(QString, separator);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, stripped);
    QCOMPARE(FileNameOf(path, separator.at(0)), name);
    QCOMPARE(FolderOf(path, separator.at(0)), folder);
    // The extension is stripped from the name rather than the path, so dots in folder names cannot
    // matter; only the last extension goes, "my.book.azw" giving "my.book".
    QCOMPARE(StripExtension(name), stripped);
}

// FileExists follows links: a link to a file counts, a dangling link does not, and a folder, an
// empty path or a pattern such as "*.azw3" never counts as a file.
void TestFilePaths::existenceTests()
{
    QTemporaryDir dir;
    const QString file = writeFile(dir.filePath("a.azw3"));
    QVERIFY(QFile::link(file, dir.filePath("link.azw3")));
    QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));

    QVERIFY(FileExists(file));
    QVERIFY(FileExists(dir.filePath("link.azw3")));
    QVERIFY(!FileExists(dir.filePath("dangling")));
    QVERIFY(!FileExists(dir.path()));
    QVERIFY(!FileExists(QString()));
    QVERIFY(!FileExists(dir.filePath("*.azw3")));

    QVERIFY(FolderExists(dir.path()));
    // A trailing separator still names the folder.
    QVERIFY(FolderExists(dir.path() + "/"));
    QVERIFY(!FolderExists(file));
    QVERIFY(!FolderExists(QString()));
    QVERIFY(!FolderExists(dir.filePath("missing")));
}

// An existing file keeps its old bytes untouched, and a missing parent folder raises RuntimeError
// rather than being created.
void TestFilePaths::saveBytesNeverOverwrites()
{
    QTemporaryDir dir;
    const QString existing = writeFile(dir.filePath("calibre.zip"), "old content");
    SaveBytesToFile("new", existing);
    QFile read(existing);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), QByteArray("old content"));

    const QString fresh = dir.filePath("fresh.bin");
    // The length is given because the bytes begin with a zero, which would end a plain C string at
    // once.
    SaveBytesToFile(QByteArray("\x00\x01raw", 5), fresh);
    QFile freshFile(fresh);
    QVERIFY(freshFile.open(QIODevice::ReadOnly));
    QCOMPARE(freshFile.readAll(), QByteArray("\x00\x01raw", 5));

    QVERIFY_THROWS_EXCEPTION(RuntimeError, SaveBytesToFile("x", dir.filePath("no/such/folder/f")));
}

// A read-only file in a folder the owner may not write to (0500) is removed too, and a second call
// on a missing or empty path must not throw.
void TestFilePaths::deleteFolderTreeRemovesEverything()
{
    QTemporaryDir dir;
    const QString root = dir.filePath("calibre");
    writeFile(root + "/ebook-convert");
    writeFile(root + "/.hidden");
    const QString readOnly = writeFile(root + "/lib/deep/er/readonly.so");
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner);
    // A read-only folder is emptied too.
    ::chmod(QFile::encodeName(root + "/lib/deep").constData(), 0500);

    DeleteFolderTree(root);
    QVERIFY(!QFileInfo::exists(root));
    DeleteFolderTree(root); // a missing folder is no error
    DeleteFolderTree(QString());
}

// Links inside the tree are removed as links, their targets left in place.
void TestFilePaths::deleteFolderTreeNeverFollowsLinks()
{
    QTemporaryDir dir;
    const QString outside = writeFile(dir.filePath("outside/keep.pdf"));
    const QString root = dir.filePath("tree");
    QDir().mkpath(root);
    QVERIFY(QFile::link(dir.filePath("outside"), root + "/linked-folder"));
    QVERIFY(QFile::link(outside, root + "/linked-file"));

    DeleteFolderTree(root);
    QVERIFY(!QFileInfo::exists(root));
    QVERIFY(QFileInfo::exists(outside));

    // A link to a folder given as the tree itself is not followed either.
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("alias")));
    // Given a link itself as the root, only the link may go; the folder it points to and its file
    // stay.
    DeleteFolderTree(dir.filePath("alias"));
    QVERIFY(QFileInfo::exists(outside));
}

// A read-only file is deleted, a second call on the same path is quiet, and a folder path is left
// as a folder.
void TestFilePaths::deleteFileIfPresentLeavesFolders()
{
    QTemporaryDir dir;
    const QString file = writeFile(dir.filePath("debug.txt"));
    QFile::setPermissions(file, QFileDevice::ReadOwner);
    DeleteFileIfPresent(file);
    QVERIFY(!QFileInfo::exists(file));
    DeleteFileIfPresent(file);
    QDir().mkpath(dir.filePath("folder"));
    DeleteFileIfPresent(dir.filePath("folder"));
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
}

// A file that a folder no longer lets go stays, and the folder keeps the permissions its owner
// gave it; the attempt says why the file is still there.
void TestFilePaths::deletingNeverOpensUpAFolder()
{
    QTemporaryDir dir;
    // QTemporaryDir makes its folder for its owner only; 0755 lets the ordinary user reach "out"
    // inside it.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
    const QString folder = dir.filePath("out");
    const QString file = writeFile(folder + "/.book.quiremill-abc.pdf");
    ownedByOrdinaryUser(folder);
    ownedByOrdinaryUser(file);
    // With 0555 nobody but a privileged process may remove entries from "out", which is why the
    // deleting runs as an ordinary user below.
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);

    const int status = runAsOrdinaryUser([&] {
        DeleteFileIfPresent(file);
        // The child reports success with 0 only when the second attempt names EACCES as the reason
        // the file stayed.
        return TryDeleteFile(file) == EACCES ? 0 : 1;
    });
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(folder).constData(), &info) == 0);
    // Masking with 07777 keeps the permission bits, including setuid, setgid and sticky, and drops
    // the file-type bits, so 0555 compares exactly.
    const mode_t mode = info.st_mode & 07777;
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QCOMPARE(status, 0);
    QCOMPARE(mode, mode_t(0555));
    QVERIFY(QFileInfo::exists(file));

    // Where the folder allows it, the file goes and nothing is said.
    QCOMPARE(TryDeleteFile(file), 0);
    QVERIFY(!QFileInfo::exists(file));
    // A file that is already gone also reports 0.
    QCOMPARE(TryDeleteFile(file), 0);
}

// The order traced here: TMPDIR alone gives "/var/tmp/x"; lowercase "temp" wins over it; uppercase
// "TEMP" wins over both; with none set the result is "/tmp".
void TestFilePaths::tempValue()
{
    const QByteArray savedTemp = qgetenv("TEMP");
    const QByteArray savedTmpdir = qgetenv("TMPDIR");
    qunsetenv("TEMP");
    qputenv("TMPDIR", "/var/tmp/x");
    QCOMPARE(TempValue(), QStringLiteral("/var/tmp/x"));
    qputenv("temp", "/lower/case");
    QCOMPARE(TempValue(), QStringLiteral("/lower/case"));
    qputenv("TEMP", "/upper");
    QCOMPARE(TempValue(), QStringLiteral("/upper"));
    qunsetenv("temp");
    qunsetenv("TEMP");
    qunsetenv("TMPDIR");
    QCOMPARE(TempValue(), QStringLiteral("/tmp"));
    // qgetenv gives a null array for an unset variable, so only variables that were set are put
    // back; one set to an empty value is restored as well.
    if (!savedTemp.isNull())
        qputenv("TEMP", savedTemp);
    if (!savedTmpdir.isNull())
        qputenv("TMPDIR", savedTmpdir);
}

// The tests need no windows, so they run under a QCoreApplication; the moc include supplies the
// Q_OBJECT code for the class defined in this file.
QTEST_GUILESS_MAIN(TestFilePaths)
#include "test_filepaths.moc"
