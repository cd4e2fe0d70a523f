#include "convert/ConversionJob.h"
#include "convert/ConversionReport.h"

#include <QtTest>

class TestConversionParts : public QObject
{
    Q_OBJECT
private slots:
    void finalMessageText_data();
    void finalMessageText();
    void processingCaption();
    void temporaryOutputPath_data();
    void temporaryOutputPath();
    void pathArgument_data();
    void pathArgument();
};

void TestConversionParts::finalMessageText_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("details");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every input converted") << QStringList() << QStringList() << "Done.";
    QTest::newRow("one failure with its error line")
        << QStringList{"/b/bad.azw3"} << QStringList{" Error: MobiError: Unknown book type"}
        << "Done.\r\n\r\nThese files:\r\n\r\n/b/bad.azw3 Error: MobiError: Unknown book type"
           "\r\n\r\nwere not converted.";
    QTest::newRow("two failures, one without a log line")
        << QStringList{"/b/one.azw", "/b/two.azw3"} << QStringList{"", " Error: x"}
        << "Done.\r\n\r\nThese files:\r\n\r\n/b/one.azw\r\n/b/two.azw3 Error: x\r\n\r\nwere not "
           "converted.";
}

void TestConversionParts::finalMessageText()
{
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, details);
    QFETCH(QString, expected);
    QString list;
    for (qsizetype i = 0; i < inputs.size(); ++i)
        list += NotConvertedEntry(inputs[i], details[i]);
    QCOMPARE(FinalMessageText(list), expected);
}

void TestConversionParts::processingCaption()
{
    QCOMPARE(ProcessingCaption(QStringLiteral("/home/u/Books/My Book.azw3")),
             QStringLiteral("Processing: My Book.azw3"));
}

void TestConversionParts::temporaryOutputPath_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hidden, same folder, still .pdf") << "/out/My.Title.pdf"
                                                     << "/out/.My.Title.quiremill-abc123.pdf";
    QTest::newRow("leading dash") << "/out/-x.pdf"
                                  << "/out/.-x.quiremill-abc123.pdf";
    QTest::newRow("root folder") << "/a.pdf"
                                 << "/.a.quiremill-abc123.pdf";
}

void TestConversionParts::temporaryOutputPath()
{
    QFETCH(QString, output);
    QFETCH(QString, expected);
    QCOMPARE(TemporaryOutputPath(output, QStringLiteral("abc123")), expected);
}

void TestConversionParts::pathArgument_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute") << "/b/-x.azw3"
                              << "/b/-x.azw3";
    QTest::newRow("relative with a dash") << "-x.azw3"
                                          << "./-x.azw3";
    QTest::newRow("relative") << "x.azw3"
                              << "x.azw3";
}

void TestConversionParts::pathArgument()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(PathArgument(path), expected);
}

QTEST_GUILESS_MAIN(TestConversionParts)
#include "test_conversion_parts.moc"
