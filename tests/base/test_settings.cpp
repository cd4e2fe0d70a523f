#include "base/RuntimeError.h"
#include "base/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void readBoolean_data();
    void readBoolean();
    void readBooleanRefusesOtherText();
    void valuesLiveInTheGroupAndSurviveReopening();
    void aDamagedFileIsWrittenAnew_data();
    void aDamagedFileIsWrittenAnew();
    void aFolderInPlaceOfTheFileIsAFailure();
};

void TestSettings::readBoolean_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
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
    for (const char *text : {"", "yes", "Tru", "maybe"}) {
        try {
            SettingsStore::readBoolean(QString::fromLatin1(text));
            QFAIL(text);
        } catch (const RuntimeError &error) {
            QCOMPARE(error.number(), int(RuntimeError::TypeMismatch));
        }
    }
}

void TestSettings::valuesLiveInTheGroupAndSurviveReopening()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    {
        SettingsStore store(file);
        QCOMPARE(store.read("Text1", "fallback"), QStringLiteral("fallback"));
        store.write("Text1", "/home/u/Out/");
        store.write("Option1", "True");
    }
    SettingsStore reopened(file);
    QCOMPARE(reopened.read("Text1", "x"), QStringLiteral("/home/u/Out/"));
    QCOMPARE(reopened.read("Option1", "1"), QStringLiteral("True"));
    QSettings raw(file, QSettings::IniFormat);
    QCOMPARE(raw.value("Quiremill/Text1").toString(), QStringLiteral("/home/u/Out/"));
}

void TestSettings::aDamagedFileIsWrittenAnew_data()
{
    QTest::addColumn<QByteArray>("damaged");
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
        SettingsStore store(file);
        store.write("Text1", "/home/u/Out/");
        store.write("Option1", "True");
    }
    SettingsStore reopened(file);
    QCOMPARE(reopened.read("Text1", "x"), QStringLiteral("/home/u/Out/"));
    QCOMPARE(reopened.read("Option1", "x"), QStringLiteral("True"));
}

void TestSettings::aFolderInPlaceOfTheFileIsAFailure()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    QVERIFY(QDir().mkpath(file));
    SettingsStore store(file);
    try {
        store.write("Text1", "/home/u/Out/");
        QFAIL("the value was taken for saved");
    } catch (const RuntimeError &error) {
        QCOMPARE(error.number(), int(RuntimeError::PathFileAccessError));
        QVERIFY2(error.description().contains(file), qPrintable(error.description()));
    }
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
