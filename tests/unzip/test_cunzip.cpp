/*
 * Tests the cUnzip component: its start values, the Directory listing and its 1-based subscripts,
 * and every Unzip option, event, password rule and safety rule. Each test function runs in a fresh
 * temporary folder and builds its archive with the libzip fixtures. It then sets properties, calls
 * Unzip or Directory, and compares the files on disk and the events recorded. Handlers are
 * connected directly and answer through reference arguments (cancel, response, password), which is
 * how the component receives a test's answers. Problems() is checked against Progress for the
 * English and local wording of the same problem.
 */
#include "base/RuntimeError.h"
#include "support/LocaleFixture.h"
#include "support/TestEnvironment.h"
#include "support/ZipFixture.h"
#include "unzip/cUnzip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <zip.h>

namespace
{

// Gives the CRC-32 that ZIP entries store, computed bit by bit, so the listing's FileCRC can be
// checked against the data. 0u - (crc & 1u) is all ones when the low bit is set and zero
// otherwise, so the constant is applied only on those steps. The final complement matches the
// all-ones start value.
quint32 Crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char c : data) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The Cancel and Progress events of a component, recorded.
struct EventLog {
    QStringList cancels;
    QStringList messages;
};

// Both handlers are direct connections, so they run on the emitting thread inside the Unzip or
// Directory call. A QCOMPARE inside a lambda records its failure and returns from the lambda only;
// the test function carries on but is marked failed.
void RecordEvents(cUnzip &unzip, EventLog &log)
{
    QObject::connect(
        &unzip, &cUnzip::Cancel, &unzip,
        [&log](const QString &name, bool &) { log.cancels.append(name); }, Qt::DirectConnection);
    QObject::connect(
        &unzip, &cUnzip::Progress, &unzip,
        [&log](int count, const QString &text) {
            // Every Progress event in these tests must carry a count of 1.
            QCOMPARE(count, 1);
            log.messages.append(text);
        },
        Qt::DirectConnection);
}

void SetFileTime(const QString &path, std::time_t when)
{
    // Sets both the access time and the modification time to `when`.
    const struct utimbuf times {
        when, when
    };
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// The line is 42 bytes long, repeated 200 times for 8400 bytes that compress well.
const QByteArray kLong = QByteArray("all work and no play makes a dull archive\n").repeated(200);
// The explicit length of 8 keeps the bytes after the embedded zero, which building from a plain C
// string would cut off.
const QByteArray kBinary("\x7f"
                         "ELF\0\n\n\r",
                         8);

} // namespace

class TestCUnzip : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and before each of its data rows, so every run starts with an
    // empty folder.
    void init();

    void freshComponentHasStartValues();
    void unnamedArchiveGivesFalseWithoutEvents();
    void listingDescribesEntries();
    void listingAppendsUntilZipFileIsSet();
    void subscriptOutOfRange_data();
    void subscriptOutOfRange();
    void selection_data();
    void selection();
    void caseSensitiveFileNames_data();
    void caseSensitiveFileNames();
    void programCaseUnpacksEverything_data();
    void programCaseUnpacksEverything();
    void useFolderNamesFalseFlattens();
    void entriesOfOneNameComeOutAsInASerialRun_data();
    void entriesOfOneNameComeOutAsInASerialRun();
    void overwrite_data();
    void overwrite();
    void extractOnlyNewer_data();
    void extractOnlyNewer();
    void testZipWritesNothing_data();
    void testZipWritesNothing();
    void spaceToUnderScore();
    void convertCRToCRLF_data();
    void convertCRToCRLF();
    void messageLevel_data();
    void messageLevel();
    void cancelIsRaisedOncePerEntry_data();
    void cancelIsRaisedOncePerEntry();
    void passwords_data();
    void passwords();
    void refusedPasswordIsAskedAgainByTheNextUnzip();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void linksNeverLeadOutside();
    void runBitsAreRestored_data();
    void runBitsAreRestored();
    void damagedArchives_data();
    void damagedArchives();
    void problemsInBothWordings_data();
    void problemsInBothWordings();
    void versionIsLibzips();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString makeZip(const std::vector<FixtureEntry> &entries, const QString &name = "t.zip");

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCUnzip::init()
{
    // Replacing the pointer removes the previous folder together with everything in it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestCUnzip::makeZip(const std::vector<FixtureEntry> &entries, const QString &name)
{
    const QString zipPath = path(name);
    const QString problem = WriteZip(zipPath, entries);
    // A fixture that cannot be written stops the whole run with qFatal, instead of failing only
    // the current test.
    if (!problem.isEmpty())
        qFatal("fixture: %s", qPrintable(problem));
    return zipPath;
}

void TestCUnzip::freshComponentHasStartValues()
{
    const cUnzip unzip;
    QCOMPARE(unzip.ExtractOnlyNewer(), false);
    QCOMPARE(unzip.SpaceToUnderScore(), false);
    QCOMPARE(unzip.PromptToOverwrite(), false);
    QCOMPARE(unzip.MessageLevel(), 0);
    QCOMPARE(unzip.TestZip(), false);
    QCOMPARE(unzip.UseFolderNames(), false);
    QCOMPARE(unzip.OverwriteExisting(), false);
    QCOMPARE(unzip.ConvertCRToCRLF(), false);
    QCOMPARE(unzip.CaseSensitiveFileNames(), false);
    QCOMPARE(unzip.ZipFile(), QString());
    QCOMPARE(unzip.UnzipFolder(), QString());
    QCOMPARE(unzip.FileCount(), 0);
}

void TestCUnzip::unnamedArchiveGivesFalseWithoutEvents()
{
    cUnzip unzip;
    EventLog log;
    RecordEvents(unzip, log);
    unzip.setUnzipFolder(path("out"));
    // With no ZipFile set, Unzip returns false without raising any event and without making the
    // output folder.
    QCOMPARE(unzip.Unzip(), false);
    QVERIFY(log.cancels.isEmpty());
    QVERIFY(log.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(path("out")));
}

void TestCUnzip::listingDescribesEntries()
{
    const QDateTime stamp(QDate(2021, 8, 31), QTime(10, 15, 42));
    FixtureEntry deep = FileEntry("a/b/c.txt", kLong);
    // FileDate drops the seconds, so the stamp of 10:15:42 set here is listed as 10:15 below.
    deep.mtime = stamp.toSecsSinceEpoch();
    FixtureEntry secret = FileEntry("top.txt", "secret");
    secret.encryption = ZIP_EM_TRAD_PKWARE; // AES (AE-2) entries store no CRC
    secret.password = "pw";
    const QString zipPath = makeZip(
        {FolderEntry("a/"), FolderEntry("a/b/"), deep, secret, FileEntry("a/d.bin", "xyz")});

    cUnzip unzip;
    unzip.setZipFile(zipPath);
    unzip.Directory();
    // Of the five entries, the two folders are not listed. Positions are 1-based in archive order:
    // c.txt is 1, top.txt 2 and d.bin 3.
    QCOMPARE(unzip.FileCount(), 3); // the two folder entries are not listed

    QCOMPARE(unzip.Filename(1), QStringLiteral("c.txt"));
    QCOMPARE(unzip.FileDirectory(1), QStringLiteral("a/b"));
    QCOMPARE(unzip.FileSize(1), kLong.size());
    // The 8400 bytes must pack into fewer than 840, and the ratio must be at least 90.
    QVERIFY(unzip.FilePackedSize(1) > 0 && unzip.FilePackedSize(1) < kLong.size() / 10);
    QVERIFY(unzip.FileCompressionRatio(1) >= 90);
    QCOMPARE(unzip.FileCompressionMethod(1), QStringLiteral("Deflate"));
    QCOMPARE(unzip.FileDate(1), QDateTime(QDate(2021, 8, 31), QTime(10, 15)));
    QCOMPARE(unzip.FileCRC(1), Crc32(kLong));
    QCOMPARE(unzip.FileEncrypted(1), false);
    QCOMPARE(unzip.FileSelected(1), true);

    QCOMPARE(unzip.Filename(2), QStringLiteral("top.txt"));
    QCOMPARE(unzip.FileDirectory(2), QString());
    QCOMPARE(unzip.FileEncrypted(2), true);
    // Traditional encryption still lets the listing report the entry's CRC.
    QCOMPARE(unzip.FileCRC(2), Crc32("secret"));

    QCOMPARE(unzip.Filename(3), QStringLiteral("d.bin"));
    QCOMPARE(unzip.FileDirectory(3), QStringLiteral("a"));
    QCOMPARE(unzip.FileSize(3), 3);
}

void TestCUnzip::listingAppendsUntilZipFileIsSet()
{
    const QString zipPath = makeZip({FileEntry("x.txt", "x"), FileEntry("y/z.txt", "z")});
    cUnzip unzip;
    unzip.setZipFile(zipPath);
    unzip.Directory();
    unzip.Directory();
    // Each Directory call appends to the listing. Two calls on two entries give 4, and position 3
    // is x.txt again, the first entry of the second listing.
    QCOMPARE(unzip.FileCount(), 4);
    QCOMPARE(unzip.Filename(3), QStringLiteral("x.txt"));
    unzip.setZipFile(zipPath); // the same path still empties the listing
    QCOMPARE(unzip.FileCount(), 0);
}

void TestCUnzip::subscriptOutOfRange_data()
{
    using Read = std::function<void(cUnzip &, int)>;
    QTest::addColumn<Read>("read");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("index");
    const QList<QPair<const char *, Read>> reads{
        {"Filename", [](cUnzip &u, int i) { u.Filename(i); }},
        {"FileDirectory", [](cUnzip &u, int i) { u.FileDirectory(i); }},
        {"FileSize", [](cUnzip &u, int i) { u.FileSize(i); }},
        {"FilePackedSize", [](cUnzip &u, int i) { u.FilePackedSize(i); }},
        {"FileCompressionRatio", [](cUnzip &u, int i) { u.FileCompressionRatio(i); }},
        {"FileDate", [](cUnzip &u, int i) { u.FileDate(i); }},
        {"FileCRC", [](cUnzip &u, int i) { u.FileCRC(i); }},
        {"FileCompressionMethod", [](cUnzip &u, int i) { u.FileCompressionMethod(i); }},
        {"FileEncrypted", [](cUnzip &u, int i) { u.FileEncrypted(i); }},
        {"FileSelected", [](cUnzip &u, int i) { u.FileSelected(i); }},
        {"setFileSelected", [](cUnzip &u, int i) { u.setFileSelected(i, false); }},
    };
    for (const auto &[name, read] : reads) {
        // With the two entries listed, 0, 3 and -1 all fall outside 1..2. Unlisted, even 1 is
        // outside, because the listing is still empty.
        QTest::addRow("%s(0)", name) << read << true << 0;
        QTest::addRow("%s(count+1)", name) << read << true << 3;
        QTest::addRow("%s(-1)", name) << read << true << -1;
        QTest::addRow("%s(1) unlisted", name) << read << false << 1;
    }
}

void TestCUnzip::subscriptOutOfRange()
{
    QFETCH(std::function<void(cUnzip &, int)>, read);
    QFETCH(bool, listed);
    QFETCH(int, index);
    cUnzip unzip;
    unzip.setZipFile(makeZip({FileEntry("a.txt", "a"), FileEntry("b.txt", "b")}));
    if (listed)
        unzip.Directory();
    // The read must throw RuntimeError; if it returns normally, the QFAIL line fails the test.
    try {
        read(unzip, index);
        QFAIL("no error raised");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), 9);
        QCOMPARE(error.description(), QStringLiteral("Subscript out of range"));
        QVERIFY(error.source().endsWith(QLatin1String(".VBUnzip")));
    }
    // An out-of-range read leaves the listing intact, so a valid position still gives its name.
    if (listed) // the valid positions still answer
        QCOMPARE(unzip.Filename(2), QStringLiteral("b.txt"));
}

void TestCUnzip::selection_data()
{
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QList<int>>("deselect");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"a.txt", "sub/b.txt", "sub/deep/c.txt"};
    // Without a listing, every entry comes out.
    QTest::newRow("no listing") << false << QList<int>() << all;
    QTest::newRow("all selected") << true << QList<int>() << all;
    // Deselecting all three still unpacks everything, the same as no listing at all.
    QTest::newRow("none selected") << true << QList<int>{1, 2, 3} << all;
    QTest::newRow("second deselected")
        << true << QList<int>{2} << QStringList{"a.txt", "sub/deep/c.txt"};
    QTest::newRow("only the nested one")
        << true << QList<int>{1, 2} << QStringList{"sub/deep/c.txt"};
}

void TestCUnzip::selection()
{
    QFETCH(bool, listed);
    QFETCH(QList<int>, deselect);
    QFETCH(QStringList, expected);
    cUnzip unzip;
    unzip.setZipFile(makeZip(
        {FileEntry("a.txt", "a"), FileEntry("sub/b.txt", "b"), FileEntry("sub/deep/c.txt", "c")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    if (listed)
        unzip.Directory();
    // Positions are 1-based. The unlisted row deselects nothing, because setFileSelected needs a
    // listing or it raises error 9.
    for (int index : deselect)
        unzip.setFileSelected(index, false);
    QVERIFY(unzip.Unzip());
    QCOMPARE(TreeOf(path("out")), expected);
    // value_or("missing") lets one comparison cover both the written case and the left-out case.
    QCOMPARE(ReadFile(path("out/sub/deep/c.txt")).value_or("missing"),
             expected.contains("sub/deep/c.txt") ? QByteArray("c") : QByteArray("missing"));
}

void TestCUnzip::caseSensitiveFileNames_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sensitive") << true << QStringList{"a.txt", "z.txt"};
    // With case compared, only A.TXT stays out. Without it, the row expects all three files
    // despite the deselection. TreeOf's sort puts "A.TXT" before "a.txt", because upper-case
    // letters sort first.
    QTest::newRow("insensitive") << false << QStringList{"A.TXT", "a.txt", "z.txt"};
}

void TestCUnzip::caseSensitiveFileNames()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QStringList, expected);
    cUnzip unzip;
    unzip.setZipFile(makeZip(
        {FileEntry("a.txt", "lower"), FileEntry("A.TXT", "upper"), FileEntry("z.txt", "z")}));
    unzip.setUnzipFolder(path("out"));
    unzip.setCaseSensitiveFileNames(caseSensitive);
    unzip.Directory();
    // Position 2 is A.TXT in archive order.
    unzip.setFileSelected(2, false); // A.TXT
    QVERIFY(unzip.Unzip());
    QCOMPARE(TreeOf(path("out")), expected);
}

void TestCUnzip::programCaseUnpacksEverything_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("serial") << 1;
    QTest::newRow("two threads") << 2;
}

void TestCUnzip::programCaseUnpacksEverything()
{
    QFETCH(int, threads);
    std::vector<FixtureEntry> entries{FolderEntry("bin/"), FolderEntry("empty/")};
    QStringList expected;
    // Sixty files are spread over part0..part6 by i % 7. File i holds the first i*97 bytes of
    // kLong followed by its own name, so the contents range from the name alone (i = 0) up to 5723
    // bytes plus the name (i = 59), and no two are alike.
    for (int i = 0; i < 60; ++i) {
        const QByteArray name = QByteArray("lib/part%1/file%2.dat")
                                    .replace("%1", QByteArray::number(i % 7))
                                    .replace("%2", QByteArray::number(i));
        entries.push_back(FileEntry(name, kLong.left(i * 97) + name));
        expected.append(QString::fromUtf8(name));
    }
    // The executable entry checks that its 0755 mode survives unpacking, with one thread or with
    // two.
    entries.push_back(FileEntry("bin/ebook-convert", "#!/bin/sh\nexit 0\n"));
    entries.back().unixMode = S_IFREG | 0755;
    expected.append("bin/ebook-convert");
    expected.sort();

    cUnzip unzip;
    unzip.setZipFile(makeZip(entries));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("engine"));
    unzip.setThreadCount(threads);
    QVERIFY(unzip.Unzip());
    QCOMPARE(TreeOf(path("engine")), expected);
    // TreeOf lists files only, so the empty folder entry is checked as a folder on its own.
    QVERIFY(QFileInfo(path("engine/empty")).isDir());
    for (const FixtureEntry &entry : entries) {
        // Folder entries have no data to compare.
        if (!entry.name.endsWith('/'))
            QCOMPARE(ReadFile(path("engine/" + QString::fromUtf8(entry.name))).value_or("?"),
                     entry.data);
    }
    QVERIFY(QFileInfo(path("engine/bin/ebook-convert")).isExecutable());
}

void TestCUnzip::useFolderNamesFalseFlattens()
{
    cUnzip unzip;
    unzip.setZipFile(
        makeZip({FolderEntry("a/"), FileEntry("a/b/c.txt", "c"), FileEntry("d.txt", "d")}));
    unzip.setUnzipFolder(path("out"));
    QVERIFY(unzip.Unzip());
    // Without folder names, every file lands directly in the target, and folder entries make no
    // folder there.
    QCOMPARE(TreeOf(path("out")), (QStringList{"c.txt", "d.txt"}));
    QVERIFY(!QFileInfo::exists(path("out/a")));
}

void TestCUnzip::entriesOfOneNameComeOutAsInASerialRun_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("overwriteExisting");
    QTest::addColumn<QByteArray>("winner"); // the entry whose data the file holds
    for (const int threads : {1, 2}) {
        // The 120 entries run from d0/same.txt to d119/same.txt. Without overwriting, the first
        // one ("0") stays; with it, the last one ("119") wins.
        QTest::addRow("%d thread(s), first kept", threads) << threads << false << QByteArray("0");
        QTest::addRow("%d thread(s), last overwrites", threads)
            << threads << true << QByteArray("119");
    }
}

// Flattened, every entry lands on the same file: the archive's order decides, as in a serial run.
void TestCUnzip::entriesOfOneNameComeOutAsInASerialRun()
{
    QFETCH(int, threads);
    QFETCH(bool, overwriteExisting);
    QFETCH(QByteArray, winner);
    std::vector<FixtureEntry> entries;
    // Each entry's data ends in its own index, so the tail of the single file shows which entry
    // was written last.
    for (int i = 0; i < 120; ++i)
        entries.push_back(
            FileEntry("d" + QByteArray::number(i) + "/same.txt", kLong + QByteArray::number(i)));
    cUnzip unzip;
    unzip.setZipFile(makeZip(entries));
    unzip.setUnzipFolder(path("out"));
    unzip.setOverwriteExisting(overwriteExisting);
    unzip.setThreadCount(threads);
    QVERIFY(unzip.Unzip()); // a file kept by the rules is no failure
    QCOMPARE(TreeOf(path("out")), QStringList{"same.txt"});
    const QByteArray written = ReadFile(path("out/same.txt")).value_or("?");
    QVERIFY(written.startsWith(kLong));
    // The bytes after kLong are the index of the winning entry.
    QCOMPARE(written.mid(kLong.size()), winner);
}

void TestCUnzip::overwrite_data()
{
    QTest::addColumn<bool>("overwriteExisting");
    QTest::addColumn<bool>("promptToOverwrite");
    // The answers as the rows use them: 100 skips and is also the start value, 102 overwrites, 103
    // overwrites all, 104 skips all, and any other number skips.
    QTest::addColumn<int>("answer"); // -1: no handler attached
    QTest::addColumn<int>("prompts");
    QTest::addColumn<QByteArray>("content"); // of both existing files afterwards
    // The handler is attached with answer 102, but it is never asked, because prompting is off.
    QTest::newRow("neither option keeps files") << false << false << 102 << 0 << QByteArray("old");
    QTest::newRow("overwrite existing") << true << false << 100 << 0 << QByteArray("new");
    // With OverwriteExisting set, the files are replaced without a single prompt.
    QTest::newRow("overwrite wins over prompt") << true << true << 100 << 0 << QByteArray("new");
    QTest::newRow("prompt, no handler: default skip")
        << false << true << -1 << 0 << QByteArray("old");
    QTest::newRow("prompt, 100 skip") << false << true << 100 << 2 << QByteArray("old");
    QTest::newRow("prompt, 102 overwrite") << false << true << 102 << 2 << QByteArray("new");
    // An "all" answer ends the asking after the first of the two existing files, so it counts one
    // prompt.
    QTest::newRow("prompt, 103 overwrite all") << false << true << 103 << 1 << QByteArray("new");
    QTest::newRow("prompt, 104 skip all") << false << true << 104 << 1 << QByteArray("old");
    QTest::newRow("prompt, unknown answer skips") << false << true << 7 << 2 << QByteArray("old");
}

void TestCUnzip::overwrite()
{
    QFETCH(bool, overwriteExisting);
    QFETCH(bool, promptToOverwrite);
    QFETCH(int, answer);
    QFETCH(int, prompts);
    QFETCH(QByteArray, content);
    // Two existing files hold "old", one at the top and one in a folder. fresh.txt has no
    // counterpart on disk, so it is never asked about.
    for (const QString name : {"out/x.txt", "out/d/y.txt"})
        QCOMPARE(ReadFile(writeFile(path(name), "old")).value_or("?"), QByteArray("old"));
    cUnzip unzip;
    unzip.setZipFile(makeZip(
        {FileEntry("x.txt", "new"), FileEntry("d/y.txt", "new"), FileEntry("fresh.txt", "f")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    unzip.setOverwriteExisting(overwriteExisting);
    unzip.setPromptToOverwrite(promptToOverwrite);
    QStringList asked;
    if (answer >= 0) {
        connect(
            &unzip, &cUnzip::OverwritePrompt, this,
            [&](const QString &name, int &response) {
                // Each prompt starts with a response of 100.
                QCOMPARE(response, 100); // the start value
                asked.append(name);
                response = answer;
            },
            Qt::DirectConnection);
    }
    QVERIFY(unzip.Unzip()); // a file kept by the rules is no failure
    QCOMPARE(asked.size(), prompts);
    if (prompts > 0)
        QCOMPARE(asked.first(), QStringLiteral("x.txt"));
    if (prompts > 1)
        QCOMPARE(asked.at(1), QStringLiteral("d/y.txt"));
    QCOMPARE(ReadFile(path("out/x.txt")).value_or("?"), content);
    QCOMPARE(ReadFile(path("out/d/y.txt")).value_or("?"), content);
    QCOMPARE(ReadFile(path("out/fresh.txt")).value_or("?"), QByteArray("f"));
    // Exactly the three target files are present, so writing left nothing else behind.
    QCOMPARE(TreeOf(path("out")).size(), 3); // no temporary file left behind
}

void TestCUnzip::extractOnlyNewer_data()
{
    QTest::addColumn<int>("existingAge"); // seconds the existing file is older than the entry
    QTest::addColumn<QByteArray>("expected");
    // existingAge is how many seconds older the existing file is. Only a strictly older file is
    // replaced; at the same second, or when newer, it is kept.
    QTest::newRow("existing older: replaced") << 3600 << QByteArray("new");
    QTest::newRow("same time: kept") << 0 << QByteArray("old");
    QTest::newRow("existing newer: kept") << -3600 << QByteArray("old");
}

void TestCUnzip::extractOnlyNewer()
{
    QFETCH(int, existingAge);
    QFETCH(QByteArray, expected);
    const std::time_t entryTime = QDateTime(QDate(2020, 5, 5), QTime(12, 0)).toSecsSinceEpoch();
    FixtureEntry entry = FileEntry("x.txt", "new");
    entry.mtime = entryTime;
    // The existing file's time becomes entryTime - existingAge, so 3600 makes it an hour older
    // than the entry.
    SetFileTime(writeFile(path("out/x.txt"), "old"), entryTime - existingAge);

    cUnzip unzip;
    unzip.setZipFile(makeZip({entry, FileEntry("other.txt", "o")}));
    unzip.setUnzipFolder(path("out"));
    unzip.setExtractOnlyNewer(true);
    QVERIFY(unzip.Unzip());
    QCOMPARE(ReadFile(path("out/x.txt")).value_or("?"), expected);
    QCOMPARE(ReadFile(path("out/other.txt")).value_or("?"), QByteArray("o"));
    if (expected == "new")
        QCOMPARE(QFileInfo(path("out/x.txt")).lastModified().toSecsSinceEpoch(), entryTime);
}

void TestCUnzip::testZipWritesNothing_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<bool>("withHandlers");
    QTest::newRow("sound") << false << true;
    QTest::newRow("sound, no handlers") << false << false;
    QTest::newRow("bad data") << true << true;
    QTest::newRow("bad data, no handlers") << true << false;
}

void TestCUnzip::testZipWritesNothing()
{
    QFETCH(bool, damaged);
    QFETCH(bool, withHandlers);
    const QString zipPath =
        makeZip({FileEntry("a/big.txt", kLong.repeated(20)), FileEntry("b.txt", "b")});
    if (damaged) {
        QFile file(zipPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Eight 0xff bytes written at offset 60 damage the archive so that testing finds bad data.
        QVERIFY(file.seek(60));
        file.write("\xff\xff\xff\xff\xff\xff\xff\xff");
    }
    cUnzip unzip;
    EventLog log;
    if (withHandlers)
        RecordEvents(unzip, log);
    unzip.setZipFile(zipPath);
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    unzip.setTestZip(true);
    // TestZip returns whether the archive is sound and never makes the output folder, whether or
    // not handlers are attached.
    QCOMPARE(unzip.Unzip(), !damaged);
    QVERIFY(!QFileInfo::exists(path("out")));
    // Messages appear only when something is wrong.
    if (withHandlers)
        QCOMPARE(log.messages.isEmpty(), !damaged);
}

void TestCUnzip::spaceToUnderScore()
{
    cUnzip unzip;
    unzip.setZipFile(makeZip({FileEntry("my dir/a b.txt", "x"), FileEntry("plain.txt", "p")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    unzip.setSpaceToUnderScore(true);
    QVERIFY(unzip.Unzip());
    // Spaces become underscores in folder names as well as in file names.
    QCOMPARE(TreeOf(path("out")), (QStringList{"my_dir/a_b.txt", "plain.txt"}));
}

void TestCUnzip::convertCRToCRLF_data()
{
    QTest::addColumn<bool>("convert");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("off") << false << QByteArray("a\nb\r\nc\rd");
    // A lone LF and a lone CR both become CR LF, while an existing CR LF stays as it is, not
    // doubled.
    QTest::newRow("on") << true << QByteArray("a\r\nb\r\nc\r\nd");
}

void TestCUnzip::convertCRToCRLF()
{
    QFETCH(bool, convert);
    QFETCH(QByteArray, text);
    cUnzip unzip;
    unzip.setZipFile(makeZip({FileEntry("t.txt", "a\nb\r\nc\rd"), FileEntry("b.bin", kBinary)}));
    unzip.setUnzipFolder(path("out"));
    unzip.setConvertCRToCRLF(convert);
    QVERIFY(unzip.Unzip());
    QCOMPARE(ReadFile(path("out/t.txt")).value_or("?"), text);
    // Even with conversion on, the bytes of b.bin come back exactly as stored.
    QCOMPARE(ReadFile(path("out/b.bin")).value_or("?"), kBinary); // never converted
}

void TestCUnzip::messageLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("messages");
    // For a sound archive, level 0 says nothing. Level 1 gives one message per entry, the folder
    // included (3). Level 2 adds two more (5).
    QTest::newRow("0: problems only") << 0 << 0;
    QTest::newRow("1: each entry") << 1 << 3;
    QTest::newRow("2: with archive and totals") << 2 << 5;
}

void TestCUnzip::messageLevel()
{
    QFETCH(int, level);
    QFETCH(int, messages);
    cUnzip unzip;
    EventLog log;
    RecordEvents(unzip, log);
    unzip.setZipFile(
        makeZip({FolderEntry("d/"), FileEntry("d/a.txt", "a"), FileEntry("b.txt", "b")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    unzip.setMessageLevel(level);
    QVERIFY(unzip.Unzip());
    QCOMPARE(log.messages.size(), messages);
    // The entry's message names it together with its folder.
    if (level >= 1)
        QVERIFY(log.messages.filter("d/a.txt").size() == 1);
}

void TestCUnzip::cancelIsRaisedOncePerEntry_data()
{
    // cancelAt is the number of the Cancel event at which the handler answers yes.
    QTest::addColumn<int>("cancelAt"); // 0: never
    QTest::addColumn<QStringList>("raised");
    QTest::addColumn<QStringList>("written");
    // Cancel is raised once for every entry, the folder "d/" included, in archive order. "d/"
    // never appears in written, because TreeOf lists files only.
    QTest::newRow("never") << 0 << QStringList{"a.txt", "d/", "d/b.txt", "c.txt"}
                           << QStringList{"a.txt", "c.txt", "d/b.txt"};
    // Cancelling at the third event, d/b.txt, stops before that file is written: c.txt is never
    // raised and Unzip returns false.
    QTest::newRow("at the third entry")
        << 3 << QStringList{"a.txt", "d/", "d/b.txt"} << QStringList{"a.txt"};
}

void TestCUnzip::cancelIsRaisedOncePerEntry()
{
    QFETCH(int, cancelAt);
    QFETCH(QStringList, raised);
    QFETCH(QStringList, written);
    cUnzip unzip;
    unzip.setZipFile(makeZip({FileEntry("a.txt", "a"), FolderEntry("d/"), FileEntry("d/b.txt", "b"),
                              FileEntry("c.txt", "c")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    QStringList seen;
    connect(
        &unzip, &cUnzip::Cancel, this,
        [&](const QString &name, bool &cancel) {
            QCOMPARE(cancel, false);
            seen.append(name);
            // Each event arrives with cancel false, and only the cancelAt-th event sets it.
            cancel = (seen.size() == cancelAt);
        },
        Qt::DirectConnection);
    QCOMPARE(unzip.Unzip(), cancelAt == 0);
    QCOMPARE(seen, raised);
    QCOMPARE(TreeOf(path("out")), written);
}

void TestCUnzip::passwords_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QStringList>("answers"); // "!" prefix: answer with bCancel set
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("result");
    for (const auto &[label, method] : {std::pair{"traditional", int(ZIP_EM_TRAD_PKWARE)},
                                        std::pair{"aes", int(ZIP_EM_AES_256)}}) {
        QTest::addRow("%s: right", label) << method << QStringList{"s3cret"} << 1 << true;
        // Spaces around an answer are trimmed, so "  s3cret " opens the entries.
        QTest::addRow("%s: spaces around", label)
            << method << QStringList{"  s3cret "} << 1 << true;
        QTest::addRow("%s: wrong then right", label)
            << method << QStringList{"nope", "s3cret"} << 2 << true;
        // An empty answer, or one of only spaces, ends the asking after one request, and the
        // encrypted entries fail.
        QTest::addRow("%s: empty", label) << method << QStringList{""} << 1 << false;
        QTest::addRow("%s: only spaces", label) << method << QStringList{"   "} << 1 << false;
        // "!s3cret" answers with the right password but with cancel set, and that counts as
        // refused.
        QTest::addRow("%s: cancelled", label) << method << QStringList{"!s3cret"} << 1 << false;
        // Seven wrong answers are ready, but only six requests come: the asking stops after the
        // sixth.
        QTest::addRow("%s: always wrong", label)
            << method << QStringList{"a", "b", "c", "d", "e", "f", "g"} << 6 << false;
        // Without a handler, nothing is asked and both encrypted entries fail.
        QTest::addRow("%s: no handler", label) << method << QStringList() << 0 << false;
    }
}

void TestCUnzip::passwords()
{
    QFETCH(int, method);
    QFETCH(QStringList, answers);
    QFETCH(int, requests);
    QFETCH(bool, result);
    FixtureEntry one = FileEntry("one.txt", kLong);
    FixtureEntry two = FileEntry("sub/two.txt", "second secret");
    // Both entries use the same method and password, with plain.txt placed between them in the
    // archive.
    for (FixtureEntry *entry : {&one, &two}) {
        entry->encryption = method;
        entry->password = "s3cret";
    }
    cUnzip unzip;
    unzip.setZipFile(makeZip({one, FileEntry("plain.txt", "p"), two}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    int asked = 0;
    if (!answers.isEmpty()) {
        connect(
            &unzip, &cUnzip::PasswordRequest, this,
            [&](QString &password, bool &cancel) {
                QVERIFY(password.isEmpty());
                QVERIFY(!cancel);
                // value() returns an empty string once the answers run out.
                QString answer = answers.value(asked++);
                cancel = answer.startsWith('!');
                password = cancel ? answer.mid(1) : answer;
            },
            Qt::DirectConnection);
    }
    QCOMPARE(unzip.Unzip(), result);
    QCOMPARE(asked, requests); // a password that worked is used for the next entry too
    // plain.txt comes out in every row, even when the encrypted entries fail.
    QCOMPARE(ReadFile(path("out/plain.txt")).value_or("?"), QByteArray("p"));
    QCOMPARE(ReadFile(path("out/one.txt")).value_or("missing"), result ? kLong : "missing");
    QCOMPARE(ReadFile(path("out/sub/two.txt")).value_or("missing"),
             result ? QByteArray("second secret") : QByteArray("missing"));
}

void TestCUnzip::refusedPasswordIsAskedAgainByTheNextUnzip()
{
    FixtureEntry one = FileEntry("one.txt", "1");
    FixtureEntry two = FileEntry("two.txt", "2");
    for (FixtureEntry *entry : {&one, &two}) {
        entry->encryption = ZIP_EM_TRAD_PKWARE;
        entry->password = "pw";
    }
    cUnzip unzip;
    unzip.setZipFile(makeZip({one, two}));
    unzip.setUnzipFolder(path("out"));
    int asked = 0;
    connect(
        &unzip, &cUnzip::PasswordRequest, this, [&](QString &, bool &) { ++asked; },
        Qt::DirectConnection);
    QVERIFY(!unzip.Unzip());
    QCOMPARE(asked, 1);
    // A second Unzip asks again, because a refusal is not kept from one call to the next.
    QVERIFY(!unzip.Unzip());
    QCOMPARE(asked, 2);
}

void TestCUnzip::unsafeNamesAreRefused_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("withHandlers");
    QTest::newRow("serial") << 1 << true;
    QTest::newRow("two threads, no handlers") << 2 << false;
}

void TestCUnzip::unsafeNamesAreRefused()
{
    QFETCH(int, threads);
    QFETCH(bool, withHandlers);
    // The absolute name points inside the test folder, where the TreeOf check below would catch
    // it.
    const QString absolute = path("absolute.txt");
    cUnzip unzip;
    EventLog log;
    if (withHandlers)
        RecordEvents(unzip, log);
    // Four of the six names leave the target: "../evil.txt", the absolute one, "a/../../evil2.txt"
    // and "x/../../../evil3.txt". "a/../fine.txt" resolves to fine.txt inside it.
    unzip.setZipFile(
        makeZip({FileEntry("../evil.txt", "e"), FileEntry("good.txt", "g"),
                 FileEntry(QFile::encodeName(absolute), "a"), FileEntry("a/../../evil2.txt", "e"),
                 FileEntry("a/../fine.txt", "f"), FileEntry("x/../../../evil3.txt", "e")}));
    unzip.setUseFolderNames(true);
    // With the target two levels down, every escaping name would land inside m_dir, where the
    // whole-folder tree check sees it.
    unzip.setUnzipFolder(path("deep/out"));
    unzip.setThreadCount(threads);
    // The refused names make Unzip return false, even though the safe files are still written.
    QVERIFY(!unzip.Unzip());
    QCOMPARE(TreeOf(path("deep/out")), (QStringList{"fine.txt", "good.txt"}));
    QCOMPARE(TreeOf(m_dir->path()),
             (QStringList{"deep/out/fine.txt", "deep/out/good.txt", "t.zip"}));
    QVERIFY(!QFileInfo::exists(absolute));
    if (withHandlers) {
        // Four refusal messages, one for each unsafe name.
        QCOMPARE(log.messages.filter("refused").size(), 4);
        QVERIFY(log.messages.filter("../evil.txt").size() == 1);
    }
}

void TestCUnzip::linksNeverLeadOutside()
{
    QVERIFY(QDir().mkpath(path("outside")));
    QVERIFY(QDir().mkpath(path("out")));
    // A link planted in the target before the run must not be followed either.
    QVERIFY(QFile::link(path("outside"), path("out/planted")));
    // A link entry's data is its target.
    FixtureEntry inner = FileEntry("inner", "good.txt");
    inner.unixMode = S_IFLNK | 0777;
    // "sub/up" leads to "../good.txt", which resolves to out/good.txt and so stays inside.
    FixtureEntry up = FileEntry("sub/up", "../good.txt");
    up.unixMode = S_IFLNK | 0777;
    FixtureEntry escape = FileEntry("escape", "../outside");
    escape.unixMode = S_IFLNK | 0777;
    FixtureEntry absolute = FileEntry("abs", QFile::encodeName(path("outside")));
    absolute.unixMode = S_IFLNK | 0777;
    cUnzip unzip;
    EventLog log;
    RecordEvents(unzip, log);
    unzip.setZipFile(makeZip({FileEntry("good.txt", "g"), inner, up, escape, absolute,
                              FileEntry("escape/x.txt", "x"), FileEntry("planted/y.txt", "y")}));
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    QVERIFY(!unzip.Unzip());
    // symLinkTarget gives an absolute path, so inner must resolve to the good.txt in out.
    QCOMPARE(QFileInfo(path("out/inner")).symLinkTarget(), path("out/good.txt"));
    // Reading through the link gives good.txt's data.
    QCOMPARE(ReadFile(path("out/sub/up")).value_or("?"), QByteArray("g"));
    // The escaping link is not made. escape/x.txt draws no message, as the count of three shows.
    QVERIFY(!QFileInfo(path("out/escape")).isSymLink());
    QVERIFY(!QFileInfo(path("out/abs")).exists());
    // Nothing reaches the outside folder, through neither the refused links nor the planted one.
    QVERIFY(TreeOf(path("outside")).isEmpty());
    QCOMPARE(log.messages.size(), 3); // escape, abs, planted/y.txt
}

void TestCUnzip::runBitsAreRestored_data()
{
    // The Info-ZIP rows need the zip program on the PATH.
    QTest::addColumn<bool>("infoZip"); // pack with Info-ZIP zip instead of libzip
    QTest::addColumn<int>("mode");
    QTest::newRow("libzip 0755") << false << 0755;
    QTest::newRow("libzip 0700") << false << 0700;
    QTest::newRow("libzip 0644") << false << 0644;
    QTest::newRow("libzip 0600") << false << 0600;
    QTest::newRow("zip 0755") << true << 0755;
    QTest::newRow("zip 0640") << true << 0640;
}

void TestCUnzip::runBitsAreRestored()
{
    QFETCH(bool, infoZip);
    QFETCH(int, mode);
    QString zipPath;
    if (infoZip) {
        const QString script = writeFile(path("src/bin/tool"), "#!/bin/sh\necho ran\n");
        // The mode is set on disk before packing, so zip stores it with the file.
        QCOMPARE(::chmod(QFile::encodeName(script).constData(), mode), 0);
        zipPath = path("t.zip");
        QProcess zip;
        zip.setWorkingDirectory(path("src"));
        // Running from src makes every stored name begin with "bin/".
        zip.start("zip", {"-qr", zipPath, "bin"});
        QVERIFY(zip.waitForFinished());
        QCOMPARE(zip.exitCode(), 0);
    } else {
        FixtureEntry tool = FileEntry("bin/tool", "#!/bin/sh\necho ran\n");
        tool.unixMode = S_IFREG | mode;
        zipPath = makeZip({tool});
    }
    cUnzip unzip;
    unzip.setZipFile(zipPath);
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    QVERIFY(unzip.Unzip());
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path("out/bin/tool")).constData(), &st), 0);
    // Only the permission bits are compared; the file type bits are masked away.
    QCOMPARE(int(st.st_mode & 0777), mode);
    // Only modes with the owner's run bit set, 0755 and 0700, are run.
    if (mode & 0100) {
        QProcess run;
        run.start(path("out/bin/tool"), {});
        QVERIFY(run.waitForFinished());
        QCOMPARE(run.readAllStandardOutput(), QByteArray("ran\n"));
    }
}

void TestCUnzip::damagedArchives_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("withHandlers");
    for (const char *damage : {"missing", "truncated", "garbage", "empty", "bad data"}) {
        QTest::addRow("%s", damage) << QString(damage) << true;
        QTest::addRow("%s, no handlers", damage) << QString(damage) << false;
    }
}

void TestCUnzip::damagedArchives()
{
    QFETCH(QString, damage);
    QFETCH(bool, withHandlers);
    QByteArray big;
    for (int i = 0; i < 20000; ++i)
        big += QByteArray::number(i * 7919 % 10007) + ' ';
    std::vector<FixtureEntry> entries{FileEntry("a.bin", big), FileEntry("b.txt", "b"),
                                      FileEntry("c/d.txt", kLong)};
    const QString zipPath = makeZip(entries);
    QFile file(zipPath);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The bytes are read before the damage, so the original size is known.
    const QByteArray bytes = file.readAll();
    // "missing" deletes the archive, "truncated" keeps its first half, "garbage" replaces it with
    // 5000 'z' bytes, "empty" cuts it to zero length, and "bad data" overwrites six bytes a
    // quarter of the way in.
    if (damage == "missing")
        QVERIFY(file.remove());
    else if (damage == "truncated")
        QVERIFY(file.resize(bytes.size() / 2));
    else if (damage == "garbage")
        QVERIFY(file.resize(0) && file.write(QByteArray(5000, 'z')) == 5000);
    else if (damage == "empty")
        QVERIFY(file.resize(0));
    else if (damage == "bad data")
        QVERIFY(file.seek(bytes.size() / 4) && file.write("\x01\x02\x03\x04\x05\x06") == 6);
    file.close();

    cUnzip unzip;
    EventLog log;
    if (withHandlers)
        RecordEvents(unzip, log);
    unzip.setZipFile(zipPath);
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    QCOMPARE(unzip.Unzip(), false);
    if (withHandlers) {
        QVERIFY(!log.messages.isEmpty());
        // Damage to the archive itself is reported under t.zip, and damaged data under the entry
        // it hit.
        QVERIFY(log.messages.first().contains(damage == "bad data" ? "a.bin" : "t.zip"));
    }
    if (damage == "bad data") // the sound entries still come out; the bad one leaves nothing
        QCOMPARE(TreeOf(path("out")), (QStringList{"b.txt", "c/d.txt"}));
    // The result is not checked; the call only has to return.
    unzip.Directory(); // listing a damaged archive is no crash either
}

void TestCUnzip::problemsInBothWordings_data()
{
    QTest::addColumn<QString>("archive");  // "loop": a link that leads to itself
    QTest::addColumn<QString>("english");  // how the problem ends in English
    QTest::addColumn<bool>("systemWords"); // whether the system's words are in it
    QTest::newRow("not a ZIP") << "garbage"
                               << "t.zip: Not a zip archive" << false;
    QTest::newRow("the archive in a loop of links")
        << "loop"
        << "loop.zip: Read error: Too many levels of symbolic links" << true;
    // "x" is written as a file, and then "x/y" needs a folder named x.
    QTest::newRow("a file where a folder must go")
        << "file then folder"
        << "error: cannot create folder x: Not a directory" << true;
}

// Progress tells people the problems in their language; Problems() keeps them for scripts in
// English as well, the system's words included where the C library speaks German.
void TestCUnzip::problemsInBothWordings()
{
    QFETCH(QString, archive);
    QString zipPath;
    if (archive == "loop") {
        zipPath = path("loop.zip");
        // The archive path is a link to itself, so opening it fails with the system's loop error.
        QVERIFY(QFile::link(zipPath, zipPath));
    } else if (archive == "garbage") {
        zipPath = path("t.zip");
        QFile file(zipPath);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(5000, 'z')) == 5000);
    } else {
        zipPath = makeZip({FileEntry("x", "a file"), FileEntry("x/y", "needs x to be a folder")});
    }
    cUnzip unzip;
    EventLog log;
    RecordEvents(unzip, log);
    unzip.setZipFile(zipPath);
    unzip.setUseFolderNames(true);
    unzip.setUnzipFolder(path("out"));
    // The comparison below depends on german.active(), so the test holds whether or not the German
    // messages are in effect.
    const GermanSystemMessages german;
    QCOMPARE(unzip.Unzip(), false);
    const QList<Wording> problems = unzip.Problems();
    // Each row produces exactly one problem, and Progress carries exactly its local text.
    QCOMPARE(problems.size(), 1);
    QCOMPARE(log.messages, QStringList{problems[0].text});
    QFETCH(QString, english);
    QVERIFY2(problems[0].english.endsWith(english), qPrintable(problems[0].english));
    QFETCH(bool, systemWords);
    // Text and English differ only when German is active and the problem carries the system's
    // words. "not a ZIP" carries none, so its two texts are always the same.
    QCOMPARE(problems[0].text == problems[0].english, !(german.active() && systemWords));
    // The next call starts with none.
    unzip.setZipFile(makeZip({FileEntry("sound.txt", "sound")}, "sound.zip"));
    QVERIFY(unzip.Unzip());
    QVERIFY(unzip.Problems().isEmpty());
}

void TestCUnzip::versionIsLibzips()
{
    const cUnzip unzip;
    int major = -1, minor = -1, revision = -1;
    QDateTime date;
    QString extra;
    unzip.GetVersion(major, minor, revision, date, extra);
    QCOMPARE(
        QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision),
        QString::fromLatin1(zip_libzip_version()).section(QRegularExpression("[^0-9.]"), 0, 0));
    // Extra must be exactly 10 characters, and no date is given.
    QCOMPARE(extra.size(), 10);
    QVERIFY(!date.isValid());
}

// Runs without a GUI application; the direct connections mean no event loop is needed for the
// handlers.
QTEST_GUILESS_MAIN(TestCUnzip)
#include "test_cunzip.moc"
