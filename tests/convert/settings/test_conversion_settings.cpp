/*
 * Tests how conversion settings are read from and written to the settings store, how they turn
 * into the settings a run uses, and how long a converter may stay silent given a book's text
 * length. Each data slot supplies rows that its test slot fetches one at a time. Each row gets a
 * fresh TestEnvironment whose store starts empty, so a "-" in a row means the key is never
 * written. palmBook builds small Palm database files in memory; bookTextLength writes each one to
 * a temporary file and checks the text length that BookTextLength reports for it.
 */
#include "base/SettingsStore.h"
#include "convert/ebook/BookText.h"
#include "convert/run/BatchRun.h"
#include "convert/settings/ConversionSettings.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"

#include <QtEndian>
#include <QtTest>

// What a run takes from the settings: how many converters at once, how long a converter may stay
// silent.
class TestConversionSettings : public QObject
{
    Q_OBJECT
private slots:
    void readFromTheStore_data();
    void readFromTheStore();
    void switchesFromTheStore_data();
    void switchesFromTheStore();
    void writtenChoicesReadBackAndReachTheRun();
    void stallLimit_data();
    void stallLimit();
    void bookTextLength_data();
    void bookTextLength();
};

namespace
{

// A Palm database of `type` that lists `records` records, the first a text header naming the
// compression and claiming `length` bytes of text, padded with zeros to `size` bytes.
QByteArray palmBook(const QByteArray &type, quint32 length, quint16 compression = 2,
                    quint16 records = 1, int size = 0)
{
    // The header is 78 bytes, then one 8-byte list entry per record, then 2 spare bytes. With one
    // record that is 88 bytes, and the 16-byte text header follows, for 104 bytes in all. Only the
    // first entry is filled in; the others stay zero.
    QByteArray bytes(78 + 8 * records + 2, '\0');
    // The 8 bytes at offset 60 hold the database type that BookTextLength checks; the "another
    // database" row fails on these bytes.
    bytes.replace(60, 8, type);
    qToBigEndian<quint16>(records, bytes.data() + 76);
    // The first record's offset is the header's own size, so the text header starts right after
    // the record list.
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), bytes.data() + 78);
    QByteArray record(16, '\0');
    qToBigEndian<quint16>(compression, record.data());
    qToBigEndian<quint32>(length, record.data() + 4);
    bytes += record;
    // Padding only grows the file: with the default size of 0, or any size below the built length,
    // the bytes are returned as they are.
    if (bytes.size() < size)
        bytes += QByteArray(size - bytes.size(), '\0');
    return bytes;
}

} // namespace

void TestConversionSettings::readFromTheStore_data()
{
    QTest::addColumn<QString>("atOnce"); // "-" for none stored
    QTest::addColumn<QString>("stall");
    QTest::addColumn<int>("expectedAtOnce");
    QTest::addColumn<int>("expectedStall");
    // Defaults are 0 converters at once and 600 seconds of silence. The rows show how other values
    // are read: surrounding spaces are trimmed, a stored 0 for the stall is kept, and junk,
    // negative or empty text all fall back to the defaults.
    QTest::newRow("nothing stored") << "-"
                                    << "-" << 0 << 600;
    QTest::newRow("numbers") << "3"
                             << "45" << 3 << 45;
    QTest::newRow("one at a time, never time out") << "1"
                                                   << "0" << 1 << 0;
    QTest::newRow("spaces") << " 2 "
                            << " 30" << 2 << 30;
    QTest::newRow("junk reads as the default") << "many"
                                               << "soon" << 0 << 600;
    QTest::newRow("negative reads as the default") << "-3"
                                                   << "-1" << 0 << 600;
    QTest::newRow("empty") << ""
                           << "" << 0 << 600;
}

void TestConversionSettings::readFromTheStore()
{
    QFETCH(QString, atOnce);
    QFETCH(QString, stall);
    QFETCH(int, expectedAtOnce);
    QFETCH(int, expectedStall);
    TestEnvironment test;
    if (atOnce != "-")
        test.settings().write(SettingKey::ConversionsAtOnce, atOnce);
    if (stall != "-")
        test.settings().write(SettingKey::StallTimeoutSeconds, stall);
    const ConversionSettings settings = ReadConversionSettings(test.settings());
    QCOMPARE(settings.conversionsAtOnce, expectedAtOnce);
    QCOMPARE(settings.stallTimeoutSeconds, expectedStall);
}

void TestConversionSettings::switchesFromTheStore_data()
{
    QTest::addColumn<QString>("stored"); // "-" for none stored
    QTest::addColumn<bool>("on");
    QTest::newRow("nothing stored") << "-" << false;
    // Case and surrounding spaces are ignored, and "1" also counts as on. Any other text,
    // including "yes please", reads as off.
    QTest::newRow("True as the window writes it") << "True" << true;
    QTest::newRow("true in any case, with spaces") << " tRUE " << true;
    QTest::newRow("a number") << "1" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("junk reads as off") << "yes please" << false;
    QTest::newRow("empty") << "" << false;
}

void TestConversionSettings::switchesFromTheStore()
{
    QFETCH(QString, stored);
    QFETCH(bool, on);
    // Each switch is written alone in its own fresh store. The two comparisons then show that the
    // other switch stays off, so neither key is read for the other.
    for (const QString &key : {SettingKey::KeepFolderTree, SettingKey::SkipUpToDate}) {
        TestEnvironment test;
        if (stored != "-")
            test.settings().write(key, stored);
        const ConversionSettings settings = ReadConversionSettings(test.settings());
        QCOMPARE(settings.keepFolderTree, key == SettingKey::KeepFolderTree && on);
        QCOMPARE(settings.skipUpToDate, key == SettingKey::SkipUpToDate && on);
    }
}

void TestConversionSettings::writtenChoicesReadBackAndReachTheRun()
{
    // The defaults and the converter options depend on a paper size. A4 is given in millimetres,
    // width first.
    const std::optional<PaperMillimetres> a4{PaperMillimetres{210, 297}};
    TestEnvironment test;
    const ConversionSettings defaults = DefaultConversionSettings(a4);
    QCOMPARE(defaults.stallTimeoutSeconds, DefaultStallTimeoutSeconds);
    QCOMPARE(defaults.conversionsAtOnce, 0);
    // An empty store reads as the defaults.
    const ConversionSettings empty = ReadConversionSettings(test.settings(), a4);
    QCOMPARE(empty.stallTimeoutSeconds, defaults.stallTimeoutSeconds);
    QVERIFY(empty.layout == defaults.layout);

    ConversionSettings chosen = defaults;
    chosen.conversionsAtOnce = 3;
    chosen.stallTimeoutSeconds = 90;
    chosen.layout = PresetLayout(LayoutPreset::EReader);
    chosen.keepFolderTree = true;
    chosen.skipUpToDate = true;
    // A round trip: each non-default choice written here must come back unchanged from a fresh
    // read of the same store.
    WriteConversionSettings(test.settings(), chosen);
    const ConversionSettings reread = ReadConversionSettings(test.settings(), a4);
    QCOMPARE(reread.conversionsAtOnce, 3);
    QCOMPARE(reread.stallTimeoutSeconds, 90);
    QVERIFY(reread.layout == chosen.layout);
    QVERIFY(reread.keepFolderTree);
    QVERIFY(reread.skipUpToDate);

    // RunSettingsFor carries the choices into a run. The stall limit becomes a std::chrono
    // duration, and the layout is turned into converter arguments with the same paper size the
    // settings were read with.
    const RunSettings run = RunSettingsFor(reread);
    QCOMPARE(run.conversionsAtOnce, 3);
    QCOMPARE(run.stallTimeout.count(), 90);
    QCOMPARE(run.converterOptions, ConverterLayoutOptions(chosen.layout, a4));
    QVERIFY(run.keepFolderTree);
    QVERIFY(run.skipUpToDate);
}

void TestConversionSettings::stallLimit_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<qint64>("textBytes");
    QTest::addColumn<int>("expected");
    // A base of 0 stays 0 whatever the text length. For a base of 600, 2,341 bytes of text add one
    // second and 2,417,012 bytes add 1,933 seconds, so the added time grows with the text. A
    // length of -1 means no text length is known, and the base is returned unchanged.
    QTest::newRow("never") << 0 << qint64(2400000) << 0;
    QTest::newRow("a small book: the base") << 600 << qint64(2341) << 601;
    QTest::newRow("1,000 pages of text") << 600 << qint64(2417012) << 600 + 1933;
    QTest::newRow("no text known") << 45 << qint64(-1) << 45;
    // MostTextIn gives the largest text length a 100-byte file may be credited with. That is too
    // little to add even one second, so a header's false claim cannot stretch the limit.
    QTest::newRow("a 100-byte book that claims 4 GB of text")
        << 600 << MostTextIn(100, 0xFFFF, 2) << 600;
}

void TestConversionSettings::stallLimit()
{
    QFETCH(int, base);
    QFETCH(qint64, textBytes);
    QFETCH(int, expected);
    QCOMPARE(StallLimitFor(std::chrono::seconds(base), textBytes).count(), expected);
}

void TestConversionSettings::bookTextLength_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("expected"); // -1: none
    // The 31 records and 30,000 bytes leave room for the claimed 123,456 bytes, so the claim is
    // taken as it stands.
    QTest::newRow("MOBI header") << palmBook("BOOKMOBI", 123456, 2, 31, 30000) << qint64(123456);
    QTest::newRow("PalmDOC header") << palmBook("TEXtREAd", 99) << qint64(99);
    // A damaged header claims 4 GB of text: no more counts than the file can hold.
    const quint32 claimsAll = 0xFFFFFFFFu;
    QTest::newRow("4 GB claimed, no compression: the file's size")
        << palmBook("BOOKMOBI", claimsAll, 1, 1, 200) << qint64(200);
    // Each damaged claim is capped by what the file could hold. Without compression the cap is 200
    // bytes; with PalmDOC it is 5 × 200 = 1,000 bytes.
    QTest::newRow("4 GB claimed, PalmDOC: five times the file's size")
        << palmBook("BOOKMOBI", claimsAll, 2, 1, 200) << qint64(1000);
    // With PalmDOC in a 100,000-byte file, two records allow only 2 × 4,096 = 8,192 bytes, which
    // is below five times the file size, so the record cap wins.
    QTest::newRow("4 GB claimed, PalmDOC, few records: 4,096 bytes a record")
        << palmBook("BOOKMOBI", claimsAll, 2, 2, 100000) << qint64(2 * 4096);
    QTest::newRow("4 GB claimed, HUFF/CDIC: 4,096 bytes a record")
        << palmBook("BOOKMOBI", claimsAll, 17480, 100, 1000) << qint64(100 * 4096);
    // The record count is overwritten to 65,535, but a 200-byte file has room for only (200 − 78)
    // / 8 = 15 list entries. That gives 15 × 4,096 = 61,440 bytes.
    QTest::newRow("4 GB claimed, 65,535 records claimed in 200 bytes")
        << palmBook("BOOKMOBI", claimsAll, 17480, 1, 200).replace(76, 2, "\xff\xff")
        << qint64((200 - 78) / 8 * 4096);
    QTest::newRow("another database") << palmBook("DATAxxxx", 99) << qint64(-1);
    // Cutting the file at 90 bytes removes the text header, which starts at byte 88 and needs 16
    // bytes.
    QTest::newRow("cut short") << palmBook("BOOKMOBI", 99).left(90) << qint64(-1);
    QTest::newRow("not a book") << QByteArray("plain text") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
    QTest::newRow("a real book, as the converter writes them")
        << readFile(QStringLiteral(QUIREMILL_SOURCE_DIR "/Samples/Aesop - Fables.azw3"))
        << qint64(12324);
}

void TestConversionSettings::bookTextLength()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, expected);
    QTemporaryDir dir;
    const std::optional<qint64> length =
        BookTextLength(writeFile(dir.filePath(QStringLiteral("book.azw3")), bytes));
    QCOMPARE(length.value_or(-1), expected);
}

QTEST_GUILESS_MAIN(TestConversionSettings)
#include "test_conversion_settings.moc"
