/*
 * Checks SettingsStore, which keeps text values under one group of an INI file. The tests cover
 * how stored text is read as a switch, a number or a count, and that written values reach the file
 * and survive a new store opened on the same path. They also check that a damaged file is
 * replaced, and that a failed save throws a RuntimeError naming the path and the system's reason.
 * Each file test makes its own QTemporaryDir, and a store is closed by leaving its scope before
 * the file is reopened or read raw.
 */
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "support/FileFixture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <unistd.h>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readBoolean_data();
    void readBoolean();
    void readBooleanRefusesOtherText();
    void typedReads_data();
    void typedReads();
    void valuesLiveInTheGroupAndSurviveReopening();
    void aDamagedFileIsWrittenAnew_data();
    void aDamagedFileIsWrittenAnew();
    void aFileThatCannotBeWrittenIsAFailureThatSaysWhy_data();
    void aFileThatCannotBeWrittenIsAFailureThatSaysWhy();
};

void TestSettings::readBoolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Rows show that case does not matter for the words and that any number other than zero reads
    // as true, negative and fractional ones included; booleanText() must turn each result back
    // into the capitalised word.
    QTest::newRow("True") << "True" << true;
    QTest::newRow("false any case") << "fALSE" << false;
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("minus one") << "-1" << true;
    QTest::newRow("decimal") << "0.5" << true;
}

void TestSettings::readBoolean()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(SettingsStore::readBoolean(text), expected);
    QCOMPARE(SettingsStore::booleanText(expected), expected ? "True" : "False");
}

void TestSettings::readBooleanRefusesOtherText()
{
    // Empty text, another word and a cut-short word are all refused with TypeMismatch rather than
    // given a default; QFAIL is reached only if no exception was thrown.
    for (const char *text : {"", "yes", "Tru", "maybe"}) {
        try {
            SettingsStore::readBoolean(QString::fromLatin1(text));
            QFAIL(text);
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), int(RuntimeError::TypeMismatch));
        }
    }
}

void TestSettings::typedReads_data()
{
    // "-": no value stored. Switches are read with true for a missing value and false for text
    // that is not one, which switchValue() refuses; counts with 7 as their fallback.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("switchRead");
    QTest::addColumn<bool>("switchThrows");
    QTest::addColumn<double>("number"); // NaN: none
    QTest::addColumn<int>("count");
    // NaN marks the rows where readNumber() must give no value, since the double column cannot
    // hold an empty optional.
    const double none = std::nan("");
    QTest::newRow("missing") << "-" << true << false << none << 7;
    QTest::newRow("True") << "True" << true << false << none << 7;
    QTest::newRow("false, spaced") << " false " << false << false << none << 7;
    // Spaces around the text are ignored, and counts take only whole numbers that are not
    // negative, so 2.5 and -3 fall back to 7 while 0 and 12 are read as they stand.
    QTest::newRow("zero") << "0" << false << false << 0.0 << 0;
    QTest::newRow("whole number") << " 12 " << true << false << 12.0 << 12;
    QTest::newRow("fraction") << "2.5" << true << false << 2.5 << 7;
    QTest::newRow("negative") << "-3" << true << false << -3.0 << 7;
    // Infinity is refused as a number and as a count, yet reads as true for a switch.
    QTest::newRow("not finite: a number all the same for a switch")
        << "inf" << true << false << none << 7;
    QTest::newRow("words") << "yes" << false << true << none << 7;
    QTest::newRow("empty") << "" << false << true << none << 7;
}

void TestSettings::typedReads()
{
    QFETCH(QString, stored);
    QFETCH(bool, switchRead);
    QFETCH(bool, switchThrows);
    QFETCH(double, number);
    QFETCH(int, count);
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("store.ini"));
    // Leaving the key unwritten exercises the fallback of each read.
    if (stored != "-")
        store.write("Key", stored);
    QCOMPARE(store.readSwitch("Key", true, false), switchRead);
    const std::optional<double> read = store.readNumber("Key");
    // The value is compared only when present, since NaN never compares equal to anything.
    QCOMPARE(read.has_value(), !std::isnan(number));
    if (read)
        QCOMPARE(*read, number);
    QCOMPARE(store.readCount("Key", 7), count);
    // switchValue() differs from readSwitch() in throwing, rather than falling back, for text that
    // is neither a switch word nor a number.
    if (switchThrows)
        QVERIFY_THROWS_EXCEPTION(RuntimeError, store.switchValue("Key", true));
    else
        QCOMPARE(store.switchValue("Key", true), switchRead);
}

void TestSettings::valuesLiveInTheGroupAndSurviveReopening()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    {
        SettingsStore store(file);
        // A key not yet written gives back the fallback passed in.
        QCOMPARE(store.read("Text1", "fallback"), QStringLiteral("fallback"));
        store.write("Text1", "/home/u/Out/");
        store.write("Option1", "True");
    }
    // The first store was destroyed at the end of the block above, so this store reads only what
    // reached the disk.
    SettingsStore reopened(file);
    QCOMPARE(reopened.read("Text1", "x"), QStringLiteral("/home/u/Out/"));
    QCOMPARE(reopened.read("Option1", "1"), QStringLiteral("True"));
    // Reading with QSettings directly shows that the key is kept inside a group rather than at the
    // top level of the file.
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value("Quiremill/Text1").toString(), QStringLiteral("/home/u/Out/"));
}

void TestSettings::aDamagedFileIsWrittenAnew_data()
{
    QTest::addColumn<QByteArray>("damaged");
    // Both rows are files QSettings cannot parse as INI: a run of NUL bytes, and a section header
    // that lacks its closing bracket.
    QTest::newRow("zeros left by a power cut") << QByteArray(300, '\0');
    QTest::newRow("a group never closed") << QByteArray("[Quiremill\nText1=/old/\n");
}

// Nothing is said: the values that could not be read take their defaults, and the new ones are
// saved.
void TestSettings::aDamagedFileIsWrittenAnew()
{
    QFETCH(QByteArray, damaged);
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    {
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly) && raw.write(damaged) == damaged.size());
    }
    {
        // Opening the damaged file must not throw, and the writes must replace its content rather
        // than be lost.
        SettingsStore store(file);
        store.write("Text1", "/home/u/Out/");
        store.write("Option1", "True");
    }
    SettingsStore reopened(file);
    QCOMPARE(reopened.read("Text1", "x"), QStringLiteral("/home/u/Out/"));
    QCOMPARE(reopened.read("Option1", "x"), QStringLiteral("True"));
}

void TestSettings::aFileThatCannotBeWrittenIsAFailureThatSaysWhy_data()
{
    QTest::addColumn<bool>("folderInPlace"); // else its folder takes no new file
    QTest::addColumn<int>("error");
    // A directory at the file's own path makes opening the file for writing fail with EISDIR.
    QTest::newRow("a folder in its place") << true << EISDIR;
    // Root, whom modes do not stop, meets a folder locked against changes.
    QTest::newRow("a folder that takes no new file")
        << false << (::geteuid() == 0 ? EPERM : EACCES);
}

void TestSettings::aFileThatCannotBeWrittenIsAFailureThatSaysWhy()
{
    QFETCH(bool, folderInPlace);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString folder = dir.filePath("config");
    const QString file = folder + "/store.ini";
    // Depending on the row, either the file path itself or only its folder is created.
    QVERIFY(QDir().mkpath(folderInPlace ? file : folder));
    // lockFolder() may fail to lock the folder; the result is kept so that the test can skip only
    // after cleaning up.
    const bool locked = folderInPlace || lockFolder(folder);
    std::optional<RuntimeError> failure;
    try {
        SettingsStore(file).write("Text1", "/home/u/Out/");
    } catch (const RuntimeError &thrown) {
        failure = thrown;
    }
    // The folder is unlocked before any check can end the test, so that QTemporaryDir can remove
    // it.
    if (!folderInPlace)
        unlockFolder(folder);
    if (!locked)
        QSKIP("No folder can be locked here.");
    QVERIFY2(failure, "the value was taken for saved");
    QCOMPARE(failure->number(), int(RuntimeError::PathFileAccessError));
    // The description joins a fixed sentence, the full path and the strerror() text for the
    // expected errno.
    QCOMPARE(failure->description(), "The settings could not be saved to " + file + ": " +
                                         QString::fromLocal8Bit(std::strerror(error)));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
