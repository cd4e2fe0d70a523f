/*
 * Tests the log helpers. DetectByteOrderMark picks an encoding from up to four leading bytes and
 * the total size. DecodeTextLines uses that encoding to decode a whole log and split it into
 * lines, and ReadTextFileLines applies the same rules to a file, throwing RuntimeError when the
 * file is missing. ErrorLineFrom picks the line to report from those lines. Local helpers encode
 * one QString as UTF-16 or UTF-32 in either byte order, so the rows can compare the same text
 * across encodings.
 */
#include "base/RuntimeError.h"
#include "convert/book/ConverterLog.h"

#include <QTemporaryDir>
#include <QtTest>

// Lets the enum serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(ByteOrderMark)

class TestConverterLog : public QObject
{
    Q_OBJECT
private slots:
    void detectByteOrderMark_data();
    void detectByteOrderMark();
    void decodeTextLines_data();
    void decodeTextLines();
    void readsFilesThroughTheSameRules();
    void missingFileIsAnError();
    void errorLineFrom_data();
    void errorLineFrom();
};

void TestConverterLog::detectByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ByteOrderMark>("expected");
    const auto row = [](const char *name, const QByteArray &bytes, ByteOrderMark mark) {
        QTest::newRow(name) << bytes << mark;
    };
    using M = ByteOrderMark;
    // The lengths are explicit because the embedded zero bytes would otherwise end the
    // constructor's C string early.
    row("utf-32 le", QByteArray("\xFF\xFE\x00\x00x", 5), M::Utf32LittleEndian);
    row("utf-32 le, exactly four bytes", QByteArray("\xFF\xFE\x00\x00", 4), M::Utf32LittleEndian);
    row("utf-32 be", QByteArray("\x00\x00\xFE\xFFx", 5), M::Utf32BigEndian);
    row("utf-8", QByteArray("\xEF\xBB\xBFhi"), M::Utf8);
    row("utf-8 mark alone", QByteArray("\xEF\xBB\xBF"), M::Utf8);
    row("utf-16 le", QByteArray("\xFF\xFEh\x00", 4), M::Utf16LittleEndian);
    // Two bytes are enough for the two-byte marks.
    row("utf-16 le, two bytes", QByteArray("\xFF\xFE"), M::Utf16LittleEndian);
    // Three bytes are too few for the four-byte mark, so FF FE 00 is UTF-16.
    row("ff fe 00 is utf-16", QByteArray("\xFF\xFE\x00", 3), M::Utf16LittleEndian);
    row("utf-16 be", QByteArray("\xFE\xFF\x00h", 4), M::Utf16BigEndian);
    // 00 00 FE without a fourth FF byte matches no mark.
    row("00 00 fe is no mark", QByteArray("\x00\x00\xFE", 3), M::None);
    row("ef bb without bf", QByteArray("\xEF\xBBx"), M::None);
    row("one byte ff", QByteArray("\xFF"), M::None);
    row("plain text", QByteArray("Error: x"), M::None);
    row("empty", QByteArray(), M::None);
}

void TestConverterLog::detectByteOrderMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ByteOrderMark, expected);
    // Only the first four bytes are passed, with the full size beside them; the size tells the
    // three-byte FF FE 00 case (UTF-16) apart from a full four-byte mark.
    QCOMPARE(DetectByteOrderMark(bytes.left(4), bytes.size()), expected);
}

static QByteArray utf16le(const QString &text)
{
    // Copies each UTF-16 code unit's two bytes as they lie in memory, two bytes per unit of
    // size().
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

static QByteArray utf16be(const QString &text)
{
    QByteArray bytes = utf16le(text);
    // Swaps each byte pair; the i + 1 guard leaves an odd trailing byte alone.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        std::swap(bytes[i], bytes[i + 1]);
    return bytes;
}

static QByteArray utf32(const QString &text, bool littleEndian)
{
    QByteArray bytes;
    // toUcs4 yields whole code points, so a surrogate pair becomes one four-byte unit.
    for (char32_t c : text.toUcs4()) {
        for (int i = 0; i < 4; ++i) {
            // The shift picks the byte order; for U+00E8 little-endian gives E8 00 00 00 and
            // big-endian gives 00 00 00 E8.
            const int shift = littleEndian ? 8 * i : 8 * (3 - i);
            bytes.append(static_cast<char>((c >> shift) & 0xFF));
        }
    }
    return bytes;
}

void TestConverterLog::decodeTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");
    const QString text = QStringLiteral("première\r\nError: ünïcode");
    // Empty input yields one empty line, not an empty list.
    QTest::newRow("empty file") << QByteArray() << QStringList{QString()};
    QTest::newRow("plain, CR LF and LF")
        << QByteArray("one\r\ntwo\nthree") << QStringList{"one", "two", "three"};
    QTest::newRow("plain, final line end adds nothing")
        << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("plain, empty lines inside kept")
        << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
    QTest::newRow("plain is utf-8") << text.toUtf8() << QStringList{"première", "Error: ünïcode"};
    QTest::newRow("utf-8 mark is stripped")
        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << QStringList{"première", "Error: ünïcode"};
    // After a UTF-8 mark only CR LF ends a line, so the lone LF stays inside "a\nb", unlike in
    // unmarked text.
    QTest::newRow("utf-8 splits at CR LF only") << QByteArray("\xEF\xBB\xBF"
                                                              "a\nb\r\nc")
                                                << QStringList{"a\nb", "c"};
    QTest::newRow("utf-8 final CR LF leaves an empty line") << QByteArray("\xEF\xBB\xBF"
                                                                          "a\r\n")
                                                            << QStringList{"a", ""};
    QTest::newRow("utf-8 mark alone") << QByteArray("\xEF\xBB\xBF") << QStringList{QString()};
    // Here the final CR LF adds no empty line, unlike the UTF-8 row with a mark.
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE") + utf16le(text + "\r\n")
                               << QStringList{"première", "Error: ünïcode"};
    QTest::newRow("utf-16 le mark alone") << QByteArray("\xFF\xFE") << QStringList{QString()};
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF") + utf16be(text)
                               << QStringList{"première", "Error: ünïcode"};
    QTest::newRow("utf-32 le") << QByteArray("\xFF\xFE\x00\x00", 4) + utf32(text, true)
                               << QStringList{"première", "Error: ünïcode"};
    QTest::newRow("utf-32 be") << QByteArray("\x00\x00\xFE\xFF", 4) + utf32(text, false)
                               << QStringList{"première", "Error: ünïcode"};
}

void TestConverterLog::decodeTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    QCOMPARE(DecodeTextLines(bytes), expected);
}

void TestConverterLog::readsFilesThroughTheSameRules()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.txt"));
    const QByteArray bytes = QByteArray("\xFF\xFE") + utf16le(QStringLiteral("x\r\nError: y\r\n"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QCOMPARE(ReadTextFileLines(path), (QStringList{"x", "Error: y"}));

    // Truncating the file to zero length must give one empty line, the same as the empty-bytes
    // row.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    QCOMPARE(ReadTextFileLines(path), QStringList{QString()});
}

void TestConverterLog::missingFileIsAnError()
{
    QTemporaryDir dir;
    // A missing file throws instead of returning an empty list.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, ReadTextFileLines(dir.filePath("absent.txt")));
}

void TestConverterLog::errorLineFrom_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no error line") << QStringList{"Converting", "done"} << QString();
    QTest::newRow("one line, trimmed")
        << QStringList{"a", "  ValueError: bad  "} << "ValueError: bad";
    // The last line containing the word is chosen, whatever its case, even inside a longer word.
    QTest::newRow("the last of several")
        << QStringList{"Error one", "mid", "ERROR two", "tail"} << "ERROR two";
    QTest::newRow("inside a longer word")
        << QStringList{"x", "MobiErrors happen"} << "MobiErrors happen";
    QTest::newRow("empty log") << QStringList{QString()} << QString();
    // A page renderer's line with an :ERROR: tag is reported only when no other error line exists;
    // a line that merely starts with a bracket, such as "[book] Error: cover", still counts as the
    // converter's.
    const QString brokenPipe =
        "[9575:9575:0100/000000.966873:ERROR:zygote_linux.cc(650)] write: Broken pipe (32)";
    QTest::newRow("the page renderer's line after the converter's")
        << QStringList{"TypeError: ord() expected a character", brokenPipe}
        << "TypeError: ord() expected a character";
    QTest::newRow("only the page renderer's")
        << QStringList{"Converting", brokenPipe} << brokenPipe;
    QTest::newRow("a converter line that only looks alike")
        << QStringList{"Error: x", "[book] Error: cover"} << "[book] Error: cover";
}

void TestConverterLog::errorLineFrom()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(ErrorLineFrom(lines), expected);
}

QTEST_GUILESS_MAIN(TestConverterLog)
#include "test_converter_log.moc"
