/*
 * Data-driven Qt Test checks for the unzip component's pure helpers. They cover turning archive
 * entry names into local folder and file parts and back, cleaning unsafe relative paths and link
 * targets, matching names against an include list, trimming, streaming LF/CR to CRLF conversion,
 * spotting text, compression ratio and method names, mapping libzip error codes to RuntimeError,
 * and deciding whether a plan can be extracted in parallel. Each check is a pair of slots: the
 * `_data` slot declares columns and named rows, and the test slot, which QtTest runs once per row,
 * reads them with QFETCH using the same names and types.
 */
#include "base/RuntimeError.h"
#include "unzip/LineEnds.h"
#include "unzip/ParallelExtraction.h"
#include "unzip/UnzipNames.h"
#include "unzip/cUnzip.h"

#include <QCoreApplication>
#include <QTest>
#include <zip.h>

using namespace unzipnames;

// The pure name and text rules of the unzip component.
class TestUnzipNames : public QObject
{
    Q_OBJECT
private slots:
    // Each `_data` slot must keep its name as the test slot's name plus `_data`, or QtTest will
    // not pair them.
    void toBackslashes_data();
    void toBackslashes();
    void splitEntryName_data();
    void splitEntryName();
    void archiveNameOf_data();
    void archiveNameOf();
    void safeRelativePath_data();
    void safeRelativePath();
    void linkStaysInside_data();
    void linkStaysInside();
    void isIncluded_data();
    void isIncluded();
    void trimSpaces_data();
    void trimSpaces();
    void crLfConversion_data();
    void crLfConversion();
    void looksLikeText_data();
    void looksLikeText();
    void compressionRatio_data();
    void compressionRatio();
    void compressionMethodName_data();
    void compressionMethodName();
    void libraryFailures_data();
    void libraryFailures();
    void errorSourceIsExecutableName();
    void parallelOnlyWithoutClashes_data();
    void parallelOnlyWithoutClashes();
};

// With a backslash separator every forward slash becomes a backslash and existing backslashes
// stay, so "a/b/c.txt" gives "a\b\c.txt". With '/' the text comes back unchanged.
void TestUnzipNames::toBackslashes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows nested") << "a/b/c.txt" << QChar('\\') << "a\\b\\c.txt";
    QTest::newRow("windows leading slash") << "/usr/x: bad" << QChar('\\') << "\\usr\\x: bad";
    QTest::newRow("windows keeps backslash") << "a\\b" << QChar('\\') << "a\\b";
    QTest::newRow("posix is identity") << "/a/b/" << QChar('/') << "/a/b/";
    QTest::newRow("empty") << "" << QChar('\\') << "";
}

// QFETCH must use the exact name and type given to addColumn, or the row fails.
void TestUnzipNames::toBackslashes()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(ToBackslashes(text, separator), expected);
}

// The split happens at the last '/'. The folder part takes the target separator and the file part
// is what follows, so "a/b/" gives folder "a\b" and an empty file name. A leading slash leaves no
// folder, and with '/' a backslash is not a split point.
void TestUnzipNames::splitEntryName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("windows nested") << "a/b/c.txt" << QChar('\\') << "a\\b"
                                    << "c.txt";
    QTest::newRow("posix nested") << "a/b/c.txt" << QChar('/') << "a/b"
                                  << "c.txt";
    QTest::newRow("top level") << "top.txt" << QChar('\\') << ""
                               << "top.txt";
    QTest::newRow("folder entry") << "a/b/" << QChar('\\') << "a\\b"
                                  << "";
    QTest::newRow("posix keeps backslash in name") << "a\\b.txt" << QChar('/') << ""
                                                   << "a\\b.txt";
    QTest::newRow("leading slash") << "/x" << QChar('/') << ""
                                   << "x";
}

void TestUnzipNames::splitEntryName()
{
    QFETCH(QString, name);
    QFETCH(QChar, separator);
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    const EntryName split = SplitEntryName(name, separator);
    QCOMPARE(split.folder, folder);
    QCOMPARE(split.fileName, fileName);
}

// These rows expect the inverse of the split. Folder separators go back to '/' and the parts are
// joined with '/'. With no folder, the file name is returned untouched, backslashes included.
void TestUnzipNames::archiveNameOf_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("windows nested") << "a\\b"
                                    << "c.txt" << QChar('\\') << "a/b/c.txt";
    QTest::newRow("posix nested") << "a/b"
                                  << "c.txt" << QChar('/') << "a/b/c.txt";
    QTest::newRow("no folder") << ""
                               << "top.txt" << QChar('\\') << "top.txt";
    QTest::newRow("no folder keeps name unchanged") << ""
                                                    << "x\\y" << QChar('\\') << "x\\y";
}

void TestUnzipNames::archiveNameOf()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(ArchiveNameOf(folder, fileName, separator), expected);
    // Listing and include list must agree: splitting the result gives the parts back.
    if (!folder.isEmpty()) {
        const EntryName split = SplitEntryName(expected, separator);
        QCOMPARE(split.folder, folder);
        QCOMPARE(split.fileName, fileName);
    }
}

// Rows expect "." parts, empty parts and a trailing slash to be dropped, and ".." to remove the
// part before it, so "a/../b" gives "b". A name is refused if it is absolute, if it climbs above
// the top at any step (as in "a/../../evil.txt"), or if it folds to nothing. Backslashes are
// ordinary name characters here.
void TestUnzipNames::safeRelativePath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "a/b/c.txt" << true << "a/b/c.txt";
    QTest::newRow("folder entry") << "a/b/" << true << "a/b";
    QTest::newRow("dot parts") << "./a/./b" << true << "a/b";
    QTest::newRow("double slash") << "a//b" << true << "a/b";
    QTest::newRow("dotdot inside") << "a/../b" << true << "b";
    QTest::newRow("dots in names") << "a/..b/c.." << true << "a/..b/c..";
    QTest::newRow("absolute") << "/etc/passwd" << false << "";
    QTest::newRow("climbs out") << "../evil.txt" << false << "";
    QTest::newRow("climbs out later") << "a/../../evil.txt" << false << "";
    QTest::newRow("only dotdot") << ".." << false << "";
    QTest::newRow("folds to nothing") << "a/.." << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("backslashes are a plain name on posix") << "..\\x" << true << "..\\x";
}

// The path is compared only for accepted rows, since dereferencing an empty optional is undefined;
// refused rows carry an empty path.
void TestUnzipNames::safeRelativePath()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    const std::optional<QString> result = SafeRelativePath(name);
    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(*result, path);
}

// The target is resolved from the link's folder: "sub" plus "../b.txt" lands on "b.txt", and "sub"
// plus ".." reaches the top itself, which still counts as inside. "../../x" from "sub" climbs out,
// and absolute and empty targets are rejected.
void TestUnzipNames::linkStaysInside_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("inside");
    QTest::newRow("sibling") << ""
                             << "b.txt" << true;
    QTest::newRow("up from sub") << "sub"
                                 << "../b.txt" << true;
    QTest::newRow("target itself") << "sub"
                                   << ".." << true;
    QTest::newRow("out of top") << ""
                                << "../x" << false;
    QTest::newRow("out from sub") << "sub"
                                  << "../../x" << false;
    QTest::newRow("absolute") << "sub"
                              << "/etc" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestUnzipNames::linkStaysInside()
{
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QFETCH(bool, inside);
    QCOMPARE(LinkStaysInside(folder, target), inside);
}

void TestUnzipNames::isIncluded_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("included");
    const QStringList list{"a/b.txt", "Top.TXT"};
    QTest::newRow("empty list takes all") << "x" << QStringList() << true << true;
    QTest::newRow("exact") << "a/b.txt" << list << true << true;
    QTest::newRow("other") << "a/c.txt" << list << false << false;
    QTest::newRow("case differs, sensitive") << "top.txt" << list << true << false;
    QTest::newRow("case differs, insensitive") << "top.txt" << list << false << true;
    QTest::newRow("no wildcards") << "a/b.txt" << QStringList{"a/*"} << true << false;
}

void TestUnzipNames::isIncluded()
{
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, included);
    QCOMPARE(IsIncluded(name, list, caseSensitive), included);
}

// Only space characters are stripped from the ends; a tab survives, unlike QString::trimmed, which
// strips all whitespace.
void TestUnzipNames::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("spaces") << "  pw  "
                            << "pw";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("inner kept") << " a b "
                                << "a b";
    QTest::newRow("tab kept") << "\tpw "
                              << "\tpw";
}

void TestUnzipNames::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimSpaces(text), expected);
}

// Each lone LF and each lone CR become CRLF, and an existing CRLF is kept. So "a\r\r\nb" turns its
// first CR into CRLF and keeps the following CRLF, giving two line ends.
void TestUnzipNames::crLfConversion_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("lf") << QByteArray("a\nb\n") << QByteArray("a\r\nb\r\n");
    QTest::newRow("crlf kept") << QByteArray("a\r\nb") << QByteArray("a\r\nb");
    QTest::newRow("lone cr") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n");
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("lf cr") << QByteArray("\n\r") << QByteArray("\r\n\r\n");
    QTest::newRow("no line end") << QByteArray("abc") << QByteArray("abc");
}

// The same text must convert alike whatever the block boundaries are.
void TestUnzipNames::crLfConversion()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    // Every block size from 1 to the whole input is tried. At size 1, "a\r\nb" feeds CR and LF in
    // separate calls, yet must yield one CRLF. Since no flush call follows, a block-ending CR must
    // already emit its CRLF, and the converter must remember it to drop an LF that opens the next
    // block.
    for (qsizetype blockSize = 1; blockSize <= input.size(); ++blockSize) {
        // A fresh converter per block size keeps any remembered CR from one pass out of the next.
        CrLfConverter converter;
        QByteArray out;
        // The final slice is shortened by qMin: for a 4-byte input in blocks of 3, the slices are
        // 3 bytes at 0 and 1 byte at 3.
        for (qsizetype at = 0; at < input.size(); at += blockSize)
            converter.convert(QByteArrayView(input).sliced(at, qMin(blockSize, input.size() - at)),
                              out);
        QVERIFY2(out == expected, qPrintable(QStringLiteral("block size %1").arg(blockSize)));
    }
}

// Tab, CR, LF and multi-byte UTF-8 sequences count as text; a NUL or another control byte marks
// the data as binary.
void TestUnzipNames::looksLikeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("text");
    QTest::newRow("ascii") << QByteArray("hello\tworld\r\n") << true;
    QTest::newRow("utf-8") << QByteArray("gr\xc3\xbc\xc3\x9f") << true;
    // The length is given explicitly because the char-pointer QByteArray constructor stops at the
    // first NUL.
    QTest::newRow("nul") << QByteArray("ab\0cd", 5) << false;
    QTest::newRow("control") << QByteArray("\x01\x02") << false;
    QTest::newRow("elf header") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0",
                                              8)
                                << false;
}

void TestUnzipNames::looksLikeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, text);
    QCOMPARE(LooksLikeText(bytes), text);
}

// The ratio is the percentage saved, rounded: 1000 packed to 250 gives 75, and 3 packed to 1 gives
// 66.67, rounded to 67. Growth gives a negative value, 10 to 12 giving -20. A zero size yields 0
// instead of dividing by zero.
void TestUnzipNames::compressionRatio_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("packed");
    QTest::addColumn<int>("ratio");
    QTest::newRow("empty") << quint64(0) << quint64(2) << 0;
    QTest::newRow("stored") << quint64(100) << quint64(100) << 0;
    QTest::newRow("quarter") << quint64(1000) << quint64(250) << 75;
    QTest::newRow("rounds") << quint64(3) << quint64(1) << 67;
    QTest::newRow("grew") << quint64(10) << quint64(12) << -20;
}

void TestUnzipNames::compressionRatio()
{
    QFETCH(quint64, size);
    QFETCH(quint64, packed);
    QFETCH(int, ratio);
    QCOMPARE(unzipdetail::CompressionRatio(size, packed), ratio);
}

// Unknown method numbers are written as "Unk:" plus a three-digit zero-padded decimal, so 77 gives
// "Unk:077".
void TestUnzipNames::compressionMethodName_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("name");
    QTest::newRow("stored") << 0 << "Stored";
    QTest::newRow("deflate") << 8 << "Deflate";
    QTest::newRow("reduce") << 3 << "Reduce2";
    QTest::newRow("bzip2") << 12 << "BZip2";
    QTest::newRow("unknown") << 77 << "Unk:077";
}

void TestUnzipNames::compressionMethodName()
{
    QFETCH(int, method);
    QFETCH(QString, name);
    QCOMPARE(CompressionMethodName(method), name);
}

// Memory and internal errors are expected to throw RuntimeError with a fixed number and
// description. Codes about a bad, missing or corrupt archive return without throwing, which these
// rows mark with number 0.
void TestUnzipNames::libraryFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number"); // 0: no error raised, the archive's fault
    QTest::addColumn<QString>("description");
    QTest::newRow("memory") << int(ZIP_ER_MEMORY) << 7 << "Out of memory";
    QTest::newRow("internal") << int(ZIP_ER_INTERNAL) << 51 << "Internal error";
    QTest::newRow("not a zip") << int(ZIP_ER_NOZIP) << 0 << "";
    QTest::newRow("missing") << int(ZIP_ER_NOENT) << 0 << "";
    QTest::newRow("crc") << int(ZIP_ER_CRC) << 0 << "";
}

void TestUnzipNames::libraryFailures()
{
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(QString, description);
    // A row expecting no error passes only if nothing is thrown. A thrown error must also carry
    // the same source that ErrorSource returns.
    try {
        unzipdetail::ThrowIfLibraryFailure(code);
        QCOMPARE(0, number);
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), number);
        QCOMPARE(error.description(), description);
        QCOMPARE(error.source(), unzipdetail::ErrorSource());
    }
}

// The expected source is a fixed literal that starts with this test's base name.
void TestUnzipNames::errorSourceIsExecutableName()
{
    QCOMPARE(unzipdetail::ErrorSource(), QStringLiteral("test_unzip_names.VBUnzip"));
}

// Parallel extraction is expected only when no two entries that would be written land on the same
// output name and no file name is also needed as a folder. Repeated folder entries are harmless.
// Dropping folders makes "a/x.txt" and "b/x.txt" collide, test-only runs write nothing, and
// turning spaces into underscores merges "a b.txt" with "a_b.txt". Names that would be refused as
// unsafe are left out of the check.
void TestUnzipNames::parallelOnlyWithoutClashes_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("useFolderNames");
    QTest::addColumn<bool>("spaceToUnderScore");
    QTest::addColumn<bool>("testOnly");
    QTest::addColumn<bool>("parallel");
    const QStringList sameName{"a/x.txt", "b/x.txt"};
    QTest::newRow("distinct files")
        << QStringList{"a.txt", "d/a.txt", "d/e/a.txt"} << true << false << false << true;
    QTest::newRow("folders and their files")
        << QStringList{"d/", "d/a.txt", "d/e/", "d/e/b.txt", "d/"} << true << false << false
        << true;
    QTest::newRow("one name twice")
        << QStringList{"a.txt", "b.txt", "a.txt"} << true << false << false << false;
    QTest::newRow("flattened onto one name") << sameName << false << false << false << false;
    QTest::newRow("same name, folders kept") << sameName << true << false << false << true;
    QTest::newRow("same name, only tested") << sameName << false << false << true << true;
    QTest::newRow("underscores make one name")
        << QStringList{"a b.txt", "a_b.txt"} << true << true << false << false;
    QTest::newRow("spaces kept") << QStringList{"a b.txt", "a_b.txt"} << true << false << false
                                 << true;
    QTest::newRow("file where a folder is needed")
        << QStringList{"x", "x/y.txt"} << true << false << false << false;
    QTest::newRow("folder entry of a file's name")
        << QStringList{"x/", "x"} << true << false << false << false;
    QTest::newRow("folder entry, flattened")
        << QStringList{"x/", "x"} << false << false << false << true;
    QTest::newRow("refused names are no clash")
        << QStringList{"../a", "../a", "/b"} << true << false << false << true;
}

void TestUnzipNames::parallelOnlyWithoutClashes()
{
    QFETCH(QStringList, names);
    QFETCH(bool, useFolderNames);
    QFETCH(bool, spaceToUnderScore);
    QFETCH(bool, testOnly);
    QFETCH(bool, parallel);
    std::vector<PlannedEntry> plan;
    // Each entry's index is its position in the list, and a trailing slash marks it as a folder;
    // other PlannedEntry fields keep their defaults.
    for (const QString &name : names) {
        PlannedEntry entry;
        entry.index = plan.size();
        entry.info.name = name;
        entry.info.isFolder = name.endsWith(QLatin1Char('/'));
        plan.push_back(entry);
    }
    // Only these three options vary; every other ExtractOptions field keeps its default.
    ExtractOptions options;
    options.useFolderNames = useFolderNames;
    options.spaceToUnderScore = spaceToUnderScore;
    options.testOnly = testOnly;
    QCOMPARE(CanExtractInParallel(plan, options), parallel);
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUnzipNames)
#include "test_unzip_names.moc"
