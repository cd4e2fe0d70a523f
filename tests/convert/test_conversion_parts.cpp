#include "base/GuardedSteps.h"
#include "convert/ConversionJob.h"
#include "convert/ConversionReport.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QtTest>

#include <optional>

class TestConversionParts : public QObject
{
    Q_OBJECT
private slots:
    void finalMessageText_data();
    void finalMessageText();
    void processingCaption();
    void temporaryOutputPath_data();
    void temporaryOutputPath();
    void jobHandsTheConverterAbsolutePaths_data();
    void jobHandsTheConverterAbsolutePaths();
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

void TestConversionParts::jobHandsTheConverterAbsolutePaths_data()
{
    QTest::addColumn<QString>("converterBody"); // after it has recorded its arguments
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("errorDetail");
    QTest::addColumn<QByteArray>("pdfAfterwards");
    QTest::newRow("converted") << "echo converted > \"$2\"\n"
                               << true << "" << QByteArray("converted\n");
    QTest::newRow("failed, the earlier PDF stays")
        << "echo 'ValueError: not a book'\nexit 1\n"
        << false << " Error: ValueError: not a book" << QByteArray("earlier");
}

// Input and output named relative to the current folder and starting with "-": the converter is
// handed absolute paths, so it can never read either as an option.
void TestConversionParts::jobHandsTheConverterAbsolutePaths()
{
    QFETCH(QString, converterBody);
    QFETCH(bool, converted);
    QFETCH(QString, errorDetail);
    QFETCH(QByteArray, pdfAfterwards);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = QDir(dir.path()).canonicalPath();
    struct CurrentFolder {
        const QString previous = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(previous); }
    } restoreCurrentFolder;
    QVERIFY(QDir::setCurrent(folder));

    const QString recorded = folder + QStringLiteral("/arguments");
    const QString converter = writeFile(
        folder + QStringLiteral("/converter"),
        (QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(recorded) + converterBody)
            .toUtf8());
    QVERIFY(QFile(converter).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    writeFile(folder + QStringLiteral("/-book.azw3"));
    writeFile(folder + QStringLiteral("/-out/-book.pdf"), "earlier");

    ScriptedDialogs dialogs;
    GuardedSteps steps(dialogs, nullptr, QStringLiteral("in a test "));
    ConversionJob job(steps);
    std::optional<ConversionOutcome> outcome;
    connect(&job, &ConversionJob::finished, this,
            [&](const ConversionOutcome &ended) { outcome = ended; });
    const QString log = folder + QStringLiteral("/debug.txt");
    job.start({7, QStringLiteral("-book.azw3"), QStringLiteral("-out/-book.pdf"), converter, log,
               QString()},
              WaitDisplay{});
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 10000);

    QFile file(recorded);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QCOMPARE(arguments.size(), 3); // two lines and the empty rest after the last line end
    QCOMPARE(arguments[0], folder + QStringLiteral("/-book.azw3"));
    QVERIFY2(arguments[1].startsWith(folder + QStringLiteral("/-out/.-book.quiremill-")) &&
                 arguments[1].endsWith(QStringLiteral(".pdf")),
             qPrintable(arguments[1]));

    QCOMPARE(outcome->position, 7);
    QCOMPARE(outcome->inputPath, QStringLiteral("-book.azw3"));
    QCOMPARE(outcome->converted, converted);
    QCOMPARE(outcome->errorDetail, errorDetail);
    QFile pdf(folder + QStringLiteral("/-out/-book.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QCOMPARE(pdf.readAll(), pdfAfterwards);
    // Nothing is left behind: neither the converter's own name nor its log.
    QCOMPARE(QDir(folder + QStringLiteral("/-out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"-book.pdf"});
    QVERIFY(!QFile::exists(log));
    QVERIFY(dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(TestConversionParts)
#include "test_conversion_parts.moc"
