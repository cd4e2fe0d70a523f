#include "app/CaptionedProgressBar.h"
#include "convert/ChildProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using OptionalInt = std::optional<int>;
using OptionalDouble = std::optional<double>;
Q_DECLARE_METATYPE(OptionalInt)
Q_DECLARE_METATYPE(OptionalDouble)

class TestProcessRunner : public QObject
{
    Q_OBJECT
private slots:
    void waitCaption_data();
    void waitCaption();
    void creepValue_data();
    void creepValue();
    void restingCaptionAndStartFailure();

    void reportsExitCodeAndLogsBothStreams();
    void startFailureLeavesTheBarAlone();
    void longChildShowsTheWaitCountThenTheText();
    void abandonEndsEveryProcessOfTheChild();
};

void TestProcessRunner::waitCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before tick 50 the text alone")
        << "Processing: a.azw3" << 49 << "Processing: a.azw3";
    QTest::newRow("tick 50 starts the count at 0")
        << "Processing: a.azw3" << 50 << "Processing: a.azw3, Please wait.. 0";
    QTest::newRow("tick 173") << "Processing: a.azw3" << 173
                              << "Processing: a.azw3, Please wait.. 123";
    QTest::newRow("no text, no comma") << "" << 51 << "Please wait.. 1";
    QTest::newRow("no text before 50") << "" << 1 << "";
}

void TestProcessRunner::waitCaption()
{
    QFETCH(QString, text);
    QFETCH(int, tick);
    QFETCH(QString, expected);
    QCOMPARE(WaitCaption(text, tick), expected);
}

void TestProcessRunner::creepValue_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<OptionalInt>("start");
    QTest::addColumn<OptionalInt>("count");
    QTest::addColumn<OptionalDouble>("expected");
    const OptionalDouble none;
    // The first of four files: step nearest(2.5) = 2, limit nearest(25 + 25 - 2) = 48.
    QTest::newRow("4 files, tick 49: nothing yet")
        << 49 << OptionalInt(25) << OptionalInt(4) << none;
    QTest::newRow("4 files, tick 50")
        << 50 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(25);
    QTest::newRow("4 files, tick 51: between creeps")
        << 51 << OptionalInt(25) << OptionalInt(4) << none;
    QTest::newRow("4 files, tick 200")
        << 200 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(27);
    QTest::newRow("4 files, tick 350")
        << 350 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(29);
    QTest::newRow("4 files, 11th creep")
        << 50 + 11 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(47);
    QTest::newRow("4 files, stops at the limit")
        << 50 + 12 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(48);
    QTest::newRow("4 files, stays at the limit")
        << 50 + 40 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(48);
    // 100 / 20 / 10 = 0.5 rounds to the even 0: the bar does not creep.
    QTest::newRow("20 files do not creep")
        << 50 + 5 * 150 << OptionalInt(5) << OptionalInt(20) << OptionalDouble(5);
    // 100 / 6 / 10 = 1.67 gives 2; the limit nearest(16.67 + 50 - 2) = 65.
    QTest::newRow("6 files") << 200 << OptionalInt(50) << OptionalInt(6) << OptionalDouble(52);
    QTest::newRow("6 files at the limit")
        << 50 + 30 * 150 << OptionalInt(50) << OptionalInt(6) << OptionalDouble(65);
    // The last of two files starts at 100; its limit would be 145: the bar is held at 100.
    QTest::newRow("held at 100") << 50 + 150 << OptionalInt(100) << OptionalInt(2)
                                 << OptionalDouble(100);
    QTest::newRow("last of ten, held at 100")
        << 50 + 3 * 150 << OptionalInt(100) << OptionalInt(10) << OptionalDouble(100);
    // Without a count the step is a tenth of what is left: nearest(7.5) = 8, limit 92.
    QTest::newRow("no count") << 200 << OptionalInt(25) << OptionalInt() << OptionalDouble(33);
    QTest::newRow("no count, limit")
        << 50 + 20 * 150 << OptionalInt(25) << OptionalInt() << OptionalDouble(92);
    // nearest(4.5) = 4 (half to even), so the limit is 96.
    QTest::newRow("no count, half to even")
        << 50 + 150 << OptionalInt(55) << OptionalInt() << OptionalDouble(59);
    QTest::newRow("no start value") << 200 << OptionalInt() << OptionalInt(4) << none;
    QTest::newRow("count 0 does not creep") << 50 << OptionalInt(25) << OptionalInt(0) << none;
}

void TestProcessRunner::creepValue()
{
    QFETCH(int, tick);
    QFETCH(OptionalInt, start);
    QFETCH(OptionalInt, count);
    QFETCH(OptionalDouble, expected);
    QCOMPARE(CreepValue(tick, start, count), expected);
}

void TestProcessRunner::restingCaptionAndStartFailure()
{
    QCOMPARE(RestingCaption(QStringLiteral("Processing: a.azw")),
             QStringLiteral("Processing: a.azw"));
    QCOMPARE(RestingCaption(QString()), QStringLiteral("Progress Bar"));
    QCOMPARE(StartFailureResult(53), -2147221504 + 53);
}

void TestProcessRunner::reportsExitCodeAndLogsBothStreams()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("debug.txt"));
    CaptionedProgressBar bar;
    bar.setCaption(QStringLiteral("Processing: a.azw3"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait(
        {QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo out; echo \"err $TMPDIR\" >&2; exit 3")},
         log,
         dir.path()},
        {&bar, bar.caption(), 25, 4});
    QVERIFY(runner.isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 3);
    QVERIFY(!runner.isRunning());
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both streams, and the scratch folder handed over as TMPDIR.
    QCOMPARE(file.readAll(), "out\nerr " + QFile::encodeName(dir.path()) + "\n");
    QCOMPARE(bar.caption(), QStringLiteral("Processing: a.azw3"));
}

void TestProcessRunner::startFailureLeavesTheBarAlone()
{
    QTemporaryDir dir;
    CaptionedProgressBar bar;
    bar.setCaption(QStringLiteral("Processing: a.azw3"));
    bar.setProgress(25);
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait({dir.filePath(QStringLiteral("missing")), {}, QString(), QString()},
                      {&bar, QString(), 25, 4});
    // Never before RunAndWait has returned.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(5000));
    QCOMPARE(finished.at(0).at(0).toInt(), StartFailureResult(53));
    QCOMPARE(bar.caption(), QStringLiteral("Processing: a.azw3"));
    QCOMPARE(bar.value(), 25);
}

void TestProcessRunner::longChildShowsTheWaitCountThenTheText()
{
    CaptionedProgressBar bar;
    bar.setProgress(25);
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait(
        {QStringLiteral("/bin/sh"), {QStringLiteral("-c"), "sleep 5.6"}, QString(), QString()},
        {&bar, QStringLiteral("Processing: long.azw3"), 25, 4});
    QStringList captions;
    const QDeadlineTimer deadline(30000);
    // The test thread samples the caption; the runner itself never blocks.
    while (finished.isEmpty()) {
        QVERIFY2(!deadline.hasExpired(), "the child never ended");
        QTest::qWait(20);
        if (captions.isEmpty() || captions.last() != bar.caption())
            captions.append(bar.caption());
    }
    QVERIFY(captions.contains(QStringLiteral("Processing: long.azw3, Please wait.. 0")));
    QVERIFY(captions.contains(QStringLiteral("Processing: long.azw3, Please wait.. 3")));
    QCOMPARE(bar.value(), 25);
    // Back to the text once the child has ended.
    QCOMPARE(bar.caption(), QStringLiteral("Processing: long.azw3"));
}

static bool processAlive(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

void TestProcessRunner::abandonEndsEveryProcessOfTheChild()
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("grandchild"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    // The child starts a grandchild of its own and waits for it.
    runner.RunAndWait({QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > \"$1\"; wait"),
                        QStringLiteral("sh"), pidFile},
                       QString(),
                       QString()},
                      {});
    QTRY_VERIFY_WITH_TIMEOUT(QFile(pidFile).size() > 0, 5000);
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 grandchild = file.readAll().trimmed().toLongLong();
    const qint64 child = runner.processId();
    QVERIFY(grandchild > 0 && child > 0);
    QVERIFY(processAlive(grandchild));

    runner.abandon();
    QVERIFY(!runner.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(grandchild), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
}

QTEST_MAIN(TestProcessRunner)
#include "test_process_runner.moc"
