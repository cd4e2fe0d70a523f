/*
 * Tests the folder routines, name checks and tree walk through their plain functions, with no
 * window, using QtTest. Each test builds its own sub-folder under one shared temporary folder, so
 * tests do not see each other's files. Data-driven tests pair a `_data` slot that adds rows with a
 * slot that fetches one row per run. Tests that need a fixture on disk build it on the first row
 * behind an exists check and reuse it for later rows. Permission cases change modes with chmod and
 * either skip under root or switch to an ordinary user around the call.
 */
#include "app/InputActions.h"
#include "base/FilePaths.h"
#include "inputs/FolderScan.h"
#include "inputs/TreeScan.h"
#include "support/FileFixture.h"
#include "support/TreeFixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The folder routines and the tree walk, without a window.
class TestFolderScan : public QObject
{
    Q_OBJECT
private slots:
    // Each `_data` slot fills a table for the slot of the same name, which QtTest then runs once
    // per row, with QFETCH reading that row's columns.
    void wildcardMatches_data();
    void wildcardMatches();
    void unsafeNames_data();
    void unsafeNames();
    void unsafeRawNames_data();
    void unsafeRawNames();
    void shownNames_data();
    void shownNames();
    void attributeWords_data();
    void attributeWords();
    void readOnlyFileHasAttributeOne();
    void fileCanBeOpened_data();
    void fileCanBeOpened();
    void namesInPeopleOrder_data();
    void namesInPeopleOrder();
    void listFilesTakesMatchingFilesInNameOrder();
    void treeScanGoesInNameOrderLevelByLevel();
    void listFilesOfEmptyOrMissingFolder();
    void subFoldersBreadthFirst();
    void subFoldersWithoutRecursion();
    void subFoldersSkipLinksAndPassOverUnreadableNames();
    void vanishedFoldersAreDroppedAndSiblingsGoOn();
    void unreadableFoldersAreDroppedAndPassedOver();
    void otherFailuresAreReportedAndTheFolderStays();
    void cancelledScanLeavesTheListAlone();
    void treeScanSkipsTildeAndDotFilesAndNormalises();
    void treeScanSkipsOnlyPlainWritableDotFiles();
    void treeScanPassesOverUnreadableNamesAloud();
    void dropExpansionKeepsDropOrder();
    void bookPathsTakeBooksOfFoldersAndSetMissingApart();
    void fileDialogPaths_data();
    void fileDialogPaths();

private:
    // One temporary folder for the whole test object; QTemporaryDir removes it when the object
    // goes, and every test works in a sub-folder of its own name beneath it.
    QTemporaryDir m_root;
    QString root() const { return m_root.path(); }
};

// Rows show the matching rules. Case is ignored. "?" stands for zero or one character, so
// "book.azw" and "book.azw3" match "*.azw?" but "book.azw34" does not. The whole name must match,
// so "book.azw3.bak" fails. "*.*" also takes names with no dot and dot-files. ";" separates
// alternatives, and empty ones are ignored. A pattern with no wildcard is a case-blind exact
// compare.
void TestFolderScan::wildcardMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("azw") << "*.azw?"
                         << "book.azw" << true;
    QTest::newRow("azw3") << "*.azw?"
                          << "book.azw3" << true;
    QTest::newRow("upper AZW4") << "*.azw?"
                                << "BOOK.AZW4" << true;
    QTest::newRow("spaces") << "*.azw?"
                            << "My Book 2.azw3" << true;
    QTest::newRow("epub") << "*.azw?"
                          << "book.epub" << false;
    QTest::newRow("two more") << "*.azw?"
                              << "book.azw34" << false;
    QTest::newRow("later extension") << "*.azw?"
                                     << "book.azw3.bak" << false;
    QTest::newRow("no dot") << "*.azw?"
                            << "azw3" << false;
    QTest::newRow("non-ASCII case") << "*.azw?" << QString::fromUtf8("Äpfel.AZW") << true;
    QTest::newRow("all with dot") << "*.*"
                                  << "a.b.c" << true;
    QTest::newRow("all without dot") << "*.*"
                                     << "README" << true;
    QTest::newRow("all dot-file") << "*.*"
                                  << ".hidden" << true;
    QTest::newRow("dialog filter") << "*.azw*"
                                   << "x.AZW3" << true;
    // The books of Add All: the one container under its four names.
    for (const char *book : {"a.azw", "a.azw3", "Free Book.mobi", "OLD.PRC", "b.Mobi"})
        QTest::newRow(qPrintable(QStringLiteral("books: ") + book)) << BookPattern << book << true;
    // Near misses must fail: another extension, a book extension followed by more text, "prc" with
    // no dot, or "mobi" before the dot.
    for (const char *other : {"a.epub", "a.pdf", "a.mobi.part", "palm.pdb", "prc", "mobi.txt"})
        QTest::newRow(qPrintable(QStringLiteral("not books: ") + other))
            << BookPattern << other << false;
    // ";*.txt;" still matches "a.txt", because the empty alternatives on either side add nothing.
    // ";;" holds only empty ones and matches nothing.
    QTest::newRow("empty alternatives") << ";*.txt;"
                                        << "a.txt" << true;
    QTest::newRow("only separators") << ";;"
                                     << "a" << false;
    QTest::newRow("exact") << "notes.txt"
                           << "NOTES.TXT" << true;
    QTest::newRow("exact differs") << "notes.txt"
                                   << "notes.txt2" << false;
}

void TestFolderScan::wildcardMatches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(WildcardMatches(pattern, name), matches);
}

// The QString overload flags only unpaired surrogates. Control characters, C1 characters, DEL, the
// replacement character, "?" and the empty string all pass, as the comment below says.
void TestFolderScan::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unsafe");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("plain") << "Plain Folder" << false;
    QTest::newRow("accents") << QString::fromUtf8("Café Öl ünïcödé") << false;
    QTest::newRow("emoji") << QString::fromUtf8("Books 😀") << false;
    QTest::newRow("no-break space 160") << QString(QChar(160)) << false;
    // Legal in names here, so scanned like any other.
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("newline") << "a\nb" << false;
    QTest::newRow("delete 127") << QString(QChar(127)) << false;
    QTest::newRow("C1 133") << QString(QChar(133)) << false;
    QTest::newRow("C1 159") << QString(QChar(159)) << false;
    QTest::newRow("question mark") << "Who Moved My Cheese?" << false;
    QTest::newRow("replacement char") << QString(QChar(QChar::ReplacementCharacter)) << false;
    // No file name can hold it.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << true;
    QTest::newRow("lone low surrogate") << "a" + QString(QChar(0xDC00)) << true;
}

void TestFolderScan::unsafeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, unsafe);
    QCOMPARE(HasUnsafeChars(name), unsafe);
}

// The byte overload flags any name that is not valid UTF-8: a stray high byte, an overlong form, a
// sequence cut short, or an encoded surrogate. A validly encoded C1 character and a plain control
// byte pass.
void TestFolderScan::unsafeRawNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("unsafe");
    QTest::newRow("ascii") << QByteArray("books") << false;
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << false;
    QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << true;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << true;
    QTest::newRow("cut short") << QByteArray("a\xe2\x82") << true;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << true;
    QTest::newRow("C1 in utf-8") << QByteArray("\xc2\x85") << false;
    QTest::newRow("control") << QByteArray("a\x01") << false;
    QTest::newRow("question mark") << QByteArray("what?") << false;
}

// ShownName decodes valid UTF-8 as it stands and writes each byte it cannot decode as "\x" plus
// two upper-case hex digits. Decoding picks up again after a bad byte, so "\xff" followed by a
// valid two-byte letter shows as one escape and then that letter.
void TestFolderScan::shownNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("utf-8 as it is")
        << QByteArray("caf\xc3\xa9?.azw3") << QString::fromUtf8("café?.azw3");
    QTest::newRow("latin-1 byte") << QByteArray("caf\xe9.azw3") << "caf\\xE9.azw3";
    QTest::newRow("cut short at the end") << QByteArray("a\xe2\x82") << "a\\xE2\\x82";
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf"
                                                  "b")
                                    << "a\\xC0\\xAFb";
    QTest::newRow("valid after invalid")
        << QByteArray("\xff\xc3\xa9") << QString::fromUtf8("\\xFFé");
}

void TestFolderScan::shownNames()
{
    QFETCH(QByteArray, name);
    // QTEST compares the result with this row's "shown" column.
    QTEST(ShownName(name), "shown");
}

void TestFolderScan::unsafeRawNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, unsafe);
    QCOMPARE(HasUnsafeChars(name), unsafe);
}

// The expected words add up from the rows themselves. A folder is 16 and a file 32. A leading dot
// adds 2 (18, 34). A link adds 1024 to its target's word (1040, 1056). A dangling link is 1024
// alone. A path that is not there gives -1.
void TestFolderScan::attributeWords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("word");
    QTest::newRow("folder") << "folder" << 16;
    QTest::newRow("dot folder") << ".folder" << 18;
    QTest::newRow("file") << "file" << 32;
    QTest::newRow("dot-file") << ".file" << 34;
    QTest::newRow("link to file") << "link-file" << 1056;
    QTest::newRow("link to folder") << "link-folder" << 1040;
    QTest::newRow("dangling link") << "link-gone" << 1024;
    QTest::newRow("missing") << "missing" << -1;
}

// The fixture is built on every row; makeFolder and writeFile are called again each time, while
// the links are guarded below.
void TestFolderScan::attributeWords()
{
    QFETCH(QString, kind);
    QFETCH(int, word);
    const QString base = root() + "/attributes";
    makeFolder(base + "/folder");
    makeFolder(base + "/.folder");
    writeFile(base + "/file");
    writeFile(base + "/.file");
    // The links are made only on the first row; later rows find "link-file" and reuse them.
    if (!QFileInfo::exists(base + "/link-file")) {
        makeLink(base + "/file", base + "/link-file");
        makeLink(base + "/folder", base + "/link-folder");
        makeLink(base + "/nothing", base + "/link-gone");
    }
    QCOMPARE(AttributeWord(base + "/" + kind), word);
    // word > 0 leaves out "missing". "link-folder" also contains "folder", so a trailing slash
    // after a link to a folder must still give 1040, not the target's 16.
    if (kind.contains("folder") && word > 0)
        QCOMPARE(AttributeWord(base + "/" + kind + "/"), word);
}

// A read-only dot-file must add 1 to the 34 of a dot-file, giving 35. Under root the test is
// skipped.
void TestFolderScan::readOnlyFileHasAttributeOne()
{
    if (runningAsRoot())
        QSKIP("every file is writable for root");
    const QString path = writeFile(root() + "/readonly/.locked");
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);
    QCOMPARE(AttributeWord(path), 35);
}

// Only something that resolves to a regular file counts, directly or through a link. A mode-0 file
// still counts, so presence is what is judged, not read permission. Folders, fifos, missing paths,
// dangling links and an empty path do not count.
void TestFolderScan::fileCanBeOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("file") << "book.azw3" << true;
    QTest::newRow("unreadable mode still present") << "locked.azw3" << true;
    QTest::newRow("question mark and tab") << "what?\tnow.azw3" << true;
    QTest::newRow("folder") << "sub" << false;
    QTest::newRow("missing") << "gone.azw3" << false;
    QTest::newRow("link to file") << "link.azw3" << true;
    QTest::newRow("dangling link") << "dangling.azw3" << false;
    QTest::newRow("fifo") << "pipe.azw3" << false;
    QTest::newRow("empty path") << "" << false;
}

void TestFolderScan::fileCanBeOpened()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    const QString base = root() + "/opens";
    if (!QFileInfo::exists(base)) {
        writeFile(base + "/book.azw3");
        writeFile(base + "/locked.azw3");
        writeFile(base + "/what?\tnow.azw3");
        ::chmod(QFile::encodeName(base + "/locked.azw3").constData(), 0);
        makeFolder(base + "/sub");
        makeLink(base + "/book.azw3", base + "/link.azw3");
        makeLink(base + "/gone.azw3", base + "/dangling.azw3");
        QVERIFY(::mkfifo(QFile::encodeName(base + "/pipe.azw3").constData(), 0644) == 0);
    }
    // The empty row passes a null QString rather than the bare folder path, so that case tests an
    // empty argument.
    QCOMPARE(FileCanBeOpened(name.isEmpty() ? QString() : base + "/" + name), opens);
}

// Sorting compares numbers by value, ignores case and accents, and follows the default locale. On
// a case-only tie the upper-case name comes first, whichever order the names came in.
void TestFolderScan::namesInPeopleOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers by their value")
        << "C" << QStringList{"Volume 10", "Volume 2", "Volume 1", "Volume 9b"}
        << QStringList{"Volume 1", "Volume 2", "Volume 9b", "Volume 10"};
    QTest::newRow("case ignored") << "C" << QStringList{"beta", "Alpha", "gamma", "BETA 2"}
                                  << QStringList{"Alpha", "beta", "BETA 2", "gamma"};
    QTest::newRow("accents sort with their letter")
        << "en_GB" << QStringList{"Zoe", "Eve", "Émile"} << QStringList{"Émile", "Eve", "Zoe"};
    QTest::newRow("a tie of case has one order, whatever came first (1)")
        << "C" << QStringList{"book", "Book"} << QStringList{"Book", "book"};
    QTest::newRow("a tie of case has one order, whatever came first (2)")
        << "C" << QStringList{"Book", "book"} << QStringList{"Book", "book"};
    // The locale decides: German sorts "Ö" as "O", Swedish after "Z".
    QTest::newRow("German") << "de_DE" << QStringList{"Zebra", "Öl", "Ost"}
                            << QStringList{"Öl", "Ost", "Zebra"};
    QTest::newRow("Swedish") << "sv_SE" << QStringList{"Zebra", "Öl", "Ost"}
                             << QStringList{"Ost", "Zebra", "Öl"};
}

void TestFolderScan::namesInPeopleOrder()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    // The default locale is saved and put back before QTEST, because a failing QTEST returns from
    // the slot and would otherwise leave the row's locale set for later tests.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    SortNamesForPeople(names);
    QLocale::setDefault(before);
    QTEST(names, "sorted");
}

void TestFolderScan::treeScanGoesInNameOrderLevelByLevel()
{
    // Whatever order the disk lists them in, a folder's books come by name (numbers by value),
    // then its sub-folders' books, the sub-folders in the same order.
    const QString a = root() + "/ordered";
    for (const char *name :
         {"/Volume 10.azw3", "/Volume 2.azw3", "/volume 1.azw3", "/Part 10/c.azw3",
          "/Part 9/b.azw3", "/Part 9/a.azw3", "/part 1/z.azw3"})
        writeFile(a + name);
    QStringList found;
    // Cutting off the folder prefix with mid(a.size()) leaves paths like "/Part 9/a.azw3", so the
    // expected list is written relative to the folder.
    ScanFolderTree(a, "*.azw?", [&](const QString &path) { found << path.mid(a.size()); });
    QCOMPARE(found,
             QStringList({"/volume 1.azw3", "/Volume 2.azw3", "/Volume 10.azw3", "/part 1/z.azw3",
                          "/Part 9/a.azw3", "/Part 9/b.azw3", "/Part 10/c.azw3"}));
}

// Unlike the tree walk, ListFiles keeps dot-files and "~$" names. It keeps a link to a file and
// drops a folder whose name matches, a dangling link and a name that is not UTF-8.
void TestFolderScan::listFilesTakesMatchingFilesInNameOrder()
{
    const QString base = root() + "/list";
    for (const char *name : {"book.azw", "book.azw3", "BOOK.AZW4", "book.epub", "book.azw34",
                             ".dot.azw3", "~$x.azw3", "with space.azw3", "what?.azw"})
        writeFile(base + "/" + name);
    makeFolder(base + "/folder.azw3");
    makeLink(base + "/book.azw", base + "/link.azw");
    makeLink(base + "/nowhere", base + "/dangling.azw");
    // A name that is not valid UTF-8 can't be handed on as text.
    const QByteArray badName = QFile::encodeName(base) + "/bad\xff.azw3";
    FILE *raw = std::fopen(badName.constData(), "w");
    QVERIFY(raw != nullptr);
    std::fclose(raw);

    const QStringList wanted{"book.azw", "book.azw3", "BOOK.AZW4",       ".dot.azw3",
                             "~$x.azw3", "link.azw",  "with space.azw3", "what?.azw"};
    // The expected names go through SortNamesForPeople too, so the test checks that ListFiles
    // returns that order without spelling it out.
    QStringList expected = wanted;
    SortNamesForPeople(expected);
    QCOMPARE(ListFiles(base, "*.azw?"), expected);
    // A trailing slash on the folder must give the same list.
    QCOMPARE(ListFiles(base + "/", "*.azw?"), expected);

    // With "*.*" only membership is checked, so both lists get a plain sort before the compare.
    QStringList all = ListFiles(base, "*.*");
    ::unlink(badName.constData()); // Qt could not remove it with the folder
    all.sort();
    QStringList allExpected = wanted + QStringList{"book.epub", "book.azw34"};
    allExpected.sort();
    QCOMPARE(all, allExpected);
}

// Each case gives an empty list: no matching file (a folder named like a book does not count), a
// folder that is not there, and a file given in place of a folder.
void TestFolderScan::listFilesOfEmptyOrMissingFolder()
{
    const QString base = root() + "/nomatch";
    writeFile(base + "/notes.txt");
    makeFolder(base + "/book.azw3");
    QCOMPARE(ListFiles(base, "*.azw?"), QStringList());
    QCOMPARE(ListFiles(base + "/missing", "*.*"), QStringList());
    QCOMPARE(ListFiles(base + "/notes.txt", "*.*"), QStringList());
}

// GetSubDirectories2016 appends to the list it is given. Each level is listed before the next, by
// name within a level, each entry ending in "/". Dot-folders are included: ".hidden" sorts before
// "B".
void TestFolderScan::subFoldersBreadthFirst()
{
    const QString a = root() + "/bfs/A";
    makeFolder(a + "/B/D/E");
    makeFolder(a + "/C/F");
    makeFolder(a + "/.hidden");
    QStringList folders{a + "/"};
    GetSubDirectories2016(folders, true);

    QCOMPARE(folders, QStringList({a + "/", a + "/.hidden/", a + "/B/", a + "/C/", a + "/B/D/",
                                   a + "/C/F/", a + "/B/D/E/"}));
}

// With recursion off, only direct children are added, so B/D is left out.
void TestFolderScan::subFoldersWithoutRecursion()
{
    const QString a = root() + "/flat/A";
    makeFolder(a + "/B/D");
    makeFolder(a + "/C");
    QStringList folders{a + "/"};
    GetSubDirectories2016(folders, false);
    QCOMPARE(folders, QStringList({a + "/", a + "/B/", a + "/C/"}));
}

// Links to folders are neither listed nor followed, so the loop back to A cannot repeat the walk.
// Names with a tab or "?" are kept.
void TestFolderScan::subFoldersSkipLinksAndPassOverUnreadableNames()
{
    const QString a = root() + "/links/A";
    makeFolder(a + "/B");
    makeLink(a, a + "/B/loop"); // a loop back to the top
    makeLink(a + "/B", a + "/shortcut");
    // Legal names here, whatever the characters; one that is not UTF-8 cannot be taken.
    makeFolder(a + "/B/tab\there");
    makeFolder(a + "/B/Who Moved My Cheese?");
    RawNames raw;
    raw.folder(QFile::encodeName(a) + "/B/caf\xe9");
    QStringList folders{a + "/"};
    QStringList passedOver;
    GetSubDirectories2016(folders, true, {}, nullptr,
                          [&](const PassedOver &passed) { passedOver << passed.shownPath; });
    QCOMPARE(folders, QStringList({a + "/", a + "/B/", a + "/B/tab\there/",
                                   a + "/B/Who Moved My Cheese?/"}));
    // The folder whose name is not UTF-8 is left out of the list and reported once, with its name
    // escaped and a trailing slash.
    QCOMPARE(passedOver, QStringList{a + "/B/caf\\xE9/"});
}

// Start entries that are missing, or that are a file, are removed from the list without a report.
// The two real folders keep their order, and their children are appended after them.
void TestFolderScan::vanishedFoldersAreDroppedAndSiblingsGoOn()
{
    const QString base = root() + "/vanished";
    makeFolder(base + "/A/A1");
    makeFolder(base + "/C/C1");
    writeFile(base + "/file");
    QStringList reports;
    QStringList folders{base + "/A/", base + "/missing/", base + "/file/", base + "/C/"};
    GetSubDirectories2016(folders, true, [&](int line, const QString &text) {
        reports << QString::number(line) + text;
    });
    QCOMPARE(folders, QStringList({base + "/A/", base + "/C/", base + "/A/A1/", base + "/C/C1/"}));
    QCOMPARE(reports, QStringList());
}

// A folder this user may not read is left out and the scan goes on with its siblings, but the
// books it may hold are not lost without a word: it is passed over with the system's reason. A
// folder that vanished took nothing with it and is not.
void TestFolderScan::unreadableFoldersAreDroppedAndPassedOver()
{
    const QString base = root() + "/locked";
    makeFolder(base + "/A/inside");
    makeFolder(base + "/B/B1");
    makeFolder(base + "/C/inside");
    // The root folder is opened to 0755 so the ordinary user the scan runs as can get into it.
    QVERIFY(::chmod(QFile::encodeName(root()).constData(), 0755) == 0);
    for (const char *name : {"/A", "/C"})
        QVERIFY(::chmod(QFile::encodeName(base + name).constData(), 0) == 0);
    QStringList reports;
    QList<PassedOver> passedOver;
    QStringList folders{base + "/", base + "/missing/"};
    {
        // The block limits the ordinary-user object to the scan, so the modes are restored
        // afterwards by the test's own user.
        const ActingAsOrdinaryUser ordinary;
        QVERIFY(ordinary.acting());
        GetSubDirectories2016(
            folders, true,
            [&](int line, const QString &text) { reports << QString::number(line) + text; },
            nullptr, [&](const PassedOver &passed) { passedOver << passed; });
    }
    // A and C go back to 0755 so they can be read again when the temporary folder is removed.
    for (const char *name : {"/A", "/C"})
        ::chmod(QFile::encodeName(base + name).constData(), 0755);
    QCOMPARE(folders, QStringList({base + "/", base + "/B/", base + "/B/B1/"}));
    QCOMPARE(reports, QStringList());
    // Each unreadable folder is passed over with its path, trailing slash included, and EACCES.
    // The missing start folder is dropped without a word, and the reports stay empty.
    QCOMPARE(passedOver, (QList<PassedOver>{{base + "/A/", EACCES}, {base + "/C/", EACCES}}));
}

// A 300-character name is longer than common file systems allow, so listing it fails with
// ENAMETOOLONG. Unlike a vanished folder, it stays in the list and is reported, and the scan goes
// on to the next entry.
void TestFolderScan::otherFailuresAreReportedAndTheFolderStays()
{
    const QString base = root() + "/toolong";
    makeFolder(base + "/next");
    const QString tooLong = base + "/" + QString(300, QLatin1Char('n')) + "/";
    QList<int> lines;
    QStringList texts;
    QStringList folders{tooLong, base + "/"};
    GetSubDirectories2016(folders, true, [&](int line, const QString &text) {
        lines << line;
        texts << text;
    });
    QCOMPARE(folders, QStringList({tooLong, base + "/", base + "/next/"}));
    // Exactly one report is expected, and its first argument must be 102.
    QCOMPARE(lines, QList<int>{102});
    // The report text must hold the path without its trailing slash, plus the system's message for
    // the error.
    QVERIFY2(texts.first().contains(tooLong.chopped(1)), qPrintable(texts.first()));
    QVERIFY(texts.first().contains(QString::fromLocal8Bit(std::strerror(ENAMETOOLONG))));
}

// The flag is already set before either call, so both must return without touching the list or
// calling back.
void TestFolderScan::cancelledScanLeavesTheListAlone()
{
    const QString a = root() + "/cancel/A";
    writeFile(a + "/top.azw3");
    writeFile(a + "/B/inside.azw3");
    const std::atomic<bool> cancelled{true};
    QStringList folders{a + "/"};
    GetSubDirectories2016(folders, true, {}, &cancelled);
    QCOMPARE(folders, QStringList{a + "/"});
    QStringList found;
    ScanFolderTree(
        a, "*.*", [&](const QString &path) { found << path; }, {}, &cancelled);
    QCOMPARE(found, QStringList());
}

// Files starting with "~$" or "." are skipped, but a dot-folder is entered. The loop link adds no
// duplicates.
void TestFolderScan::treeScanSkipsTildeAndDotFilesAndNormalises()
{
    const QString a = root() + "/tree/A";
    for (const char *name : {"/a.azw3", "/~$b.azw3", "/.c.azw3", "/notes.txt", "/B/d.AZW",
                             "/C/e.azw4", "/B/D/f.azw", "/.dotdir/g.azw3", "/C/h.epub"})
        writeFile(a + name);
    makeLink(a, a + "/B/loop");

    QStringList found;
    // The doubled and trailing slashes in the start path must not appear in reported paths.
    ScanFolderTree(root() + "//tree//A//", "*.azw?", [&](const QString &path) { found << path; });
    QCOMPARE(found, QStringList({a + "/a.azw3", a + "/.dotdir/g.azw3", a + "/B/d.AZW",
                                 a + "/C/e.azw4", a + "/B/D/f.azw"}));

    QStringList all;
    ScanFolderTree(a, "*.*", [&](const QString &path) { all << path; });
    QVERIFY(all.contains(a + "/notes.txt"));
    QVERIFY(all.contains(a + "/C/h.epub"));
    QVERIFY(!all.contains(a + "/~$b.azw3"));
    QVERIFY(!all.contains(a + "/.c.azw3"));
    // With "*.*" the walk gives a.azw3, notes.txt, d.AZW, e.azw4, f.azw, g.azw3 and h.epub, which
    // is 7.
    QCOMPARE(all.size(), 7);
}

// A dot-file is skipped only when its word is exactly 34. The dot is judged on the name as found,
// so "visible.azw3", a link to a skipped dot-file, is still taken.
void TestFolderScan::treeScanSkipsOnlyPlainWritableDotFiles()
{
    const QString a = root() + "/dots/A";
    const QString book = writeFile(a + "/book.azw3");
    writeFile(a + "/.plain.azw3");
    const QString locked = writeFile(a + "/.locked.azw3");
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0444) == 0);
    makeLink(book, a + "/.link.azw3");
    makeLink(a + "/.plain.azw3", a + "/visible.azw3");

    QStringList found;
    ScanFolderTree(a, "*.azw?", [&](const QString &path) { found << path; });
    found.sort();
    // A link (1058) and a read-only file (35) do not read 34; root may write any file.
    QStringList expected{book, a + "/.link.azw3", a + "/visible.azw3"};
    if (!runningAsRoot())
        expected << locked;
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(AttributeWord(a + "/.link.azw3"), 1058);
    QCOMPARE(AttributeWord(a + "/visible.azw3"), 1056);
}

// Every name that is legal here is scanned; a name that is not UTF-8 cannot be taken, and the
// scan says so for each such book and folder instead of leaving it out without a word.
void TestFolderScan::treeScanPassesOverUnreadableNamesAloud()
{
    const QString a = root() + "/unreadable/A";
    const QByteArray base = QFile::encodeName(a);
    const QString cheese = writeFile(a + "/Who Moved My Cheese?/cheese.azw3");
    const QString controls = writeFile(a + "/tab\tand\x7f/book.azw3");
    RawNames raw;
    raw.file(base + "/caf\xe9.azw3");
    raw.file(base + "/notes\xe9.txt"); // not a book
    raw.file(base + "/~caf\xe9.azw3"); // skipped by its name anyway
    raw.file(base + "/.caf\xe9.azw3"); // a dot-file
    raw.folder(base + "/bad\xff");
    raw.file(base + "/bad\xff/inside.azw3");

    QStringList found;
    QStringList passedOver;
    // The lambda clears both lists and sorts them, so one fixture can be checked under two
    // patterns.
    const auto collect = [&](const QString &pattern) {
        found.clear();
        passedOver.clear();
        ScanFolderTree(
            a, pattern, [&](const QString &path) { found << path; }, {}, nullptr,
            [&](const PassedOver &passed) { passedOver << passed.shownPath; });
        found.sort();
        passedOver.sort();
    };
    collect("*.azw?");
    QCOMPARE(found, QStringList({cheese, controls}));
    // Only names that match the pattern are passed over, so the ".txt" name is not reported here.
    // The "~" and dot-file names are skipped as usual, not passed over. The bad folder is reported
    // once, and its contents are never reached.
    QCOMPARE(passedOver, QStringList({a + "/bad\\xFF/", a + "/caf\\xE9.azw3"}));
    collect("*.*");
    QCOMPARE(passedOver,
             QStringList({a + "/bad\\xFF/", a + "/caf\\xE9.azw3", a + "/notes\\xE9.txt"}));
    // The command line's expansion passes over the same names.
    QStringList named;
    // Only the found path and the passed-over name are collected; the added folder and the missing
    // callback are ignored.
    ExpandBookPaths(
        {a}, [&](const QString &path, const QString &) { named << path; }, [](const QString &) {},
        {}, nullptr, [&](const PassedOver &passed) { named << passed.shownPath; });
    named.sort();
    QStringList expected{a + "/bad\\xFF/", a + "/caf\\xE9.azw3", cheese, controls};
    expected.sort();
    QCOMPARE(named, expected);
}

// Dropped items keep their order, and a dropped folder is expanded in its place. Inside a folder
// every file is taken, not just books, except "~$" and dot names. A dropped dot-folder and a path
// that is not there are passed on unchanged.
void TestFolderScan::dropExpansionKeepsDropOrder()
{
    const QString base = root() + "/drop";
    const QString first = writeFile(base + "/one.txt");
    for (const char *name :
         {"/A/~$book.azw3", "/A/.hidden.azw3", "/A/notes.txt", "/B/x.azw3", "/.H/inside.azw3"})
        writeFile(base + name);
    QStringList found;
    QStringList folders;
    ExpandDroppedPaths({base + "/B", first, base + "/A/", base + "/.H", base + "/gone.azw3"},
                       [&](const QString &path, const QString &addedFolder) {
                           found << path;
                           folders << addedFolder;
                       });
    QCOMPARE(found, QStringList({base + "/B/x.azw3", first, base + "/A/notes.txt", base + "/.H",
                                 base + "/gone.azw3"}));
    // Each book of a folder remembers the folder as it was dropped, without its trailing "/".
    QCOMPARE(folders, QStringList({base + "/B", "", base + "/A", "", ""}));
}

void TestFolderScan::bookPathsTakeBooksOfFoldersAndSetMissingApart()
{
    // Unlike a drop, a folder named on the command line stands for its books only, and a folder
    // whose name starts with "." is searched as well, as the folder button would.
    const QString base = root() + "/named";
    const QString text = writeFile(base + "/notes.txt");
    for (const char *name : {"/A/~$book.azw3", "/A/notes.txt", "/A/b.AZW", "/A/e.mobi",
                             "/A/deep/c.azw3", "/A/deep/d.PRC", "/.H/inside.azw3", "/.H/skip.pdf"})
        writeFile(base + name);
    makeLink(base + "/A/b.AZW", base + "/link.azw3");
    makeLink(base + "/nowhere", base + "/dangling.azw3");
    // In argument order: A's books, top level before "deep", skipping "~$book.azw3" and the
    // non-book "notes.txt". Then the text file named directly, the books of ".H" only, and the
    // link as its own path. The missing path and the dangling link go to the missing callback.
    QStringList found;
    QStringList folders;
    QStringList missing;
    ExpandBookPaths(
        {base + "/A/", text, base + "/gone.azw3", base + "/.H", base + "/link.azw3",
         base + "/dangling.azw3"},
        [&](const QString &path, const QString &addedFolder) {
            found << path;
            folders << addedFolder;
        },
        [&](const QString &path) { missing << path; });
    QCOMPARE(found, QStringList({base + "/A/b.AZW", base + "/A/e.mobi", base + "/A/deep/c.azw3",
                                 base + "/A/deep/d.PRC", text, base + "/.H/inside.azw3",
                                 base + "/link.azw3"}));
    QCOMPARE(folders, QStringList({base + "/A", base + "/A", base + "/A", base + "/A", "",
                                   base + "/.H", ""}));
    QCOMPARE(missing, QStringList({base + "/gone.azw3", base + "/dangling.azw3"}));
}

// A single chosen path is returned as given, doubled slash and all. Several paths are normalised,
// keeping their order and any duplicates. Cancel gives an empty list.
void TestFolderScan::fileDialogPaths_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("appended");
    QTest::newRow("cancel") << QStringList() << QStringList();
    QTest::newRow("one kept as chosen")
        << QStringList{"/books//a.azw3"} << QStringList{"/books//a.azw3"};
    QTest::newRow("several normalised in order") << QStringList{"//c.azw3", "/x//a.azw3", "/b.azw"}
                                                 << QStringList{"/c.azw3", "/x/a.azw3", "/b.azw"};
    QTest::newRow("duplicates kept")
        << QStringList{"/a.azw3", "/a.azw3"} << QStringList{"/a.azw3", "/a.azw3"};
}

void TestFolderScan::fileDialogPaths()
{
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, appended);
    QCOMPARE(PathsFromFileDialog(chosen), appended);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestFolderScan)
#include "test_folder_scan.moc"
