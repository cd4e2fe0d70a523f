/*
 * Tests ChildProcessRunner. RunAndWait starts a command given as program, arguments, log path and
 * scratch folder, and the runner later emits finished once with a ChildResult. terminate and
 * abandon must end every process the child started. Shell scripts write the process ids they start
 * into a file, which pidsIn reads and waitForPids polls. Other tests show that a failed start is
 * reported only after the call returns, that abandon suppresses any report, and that the child
 * runs at the niceness asked for.
 */
#include "convert/ChildProcessRunner.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>

#include <csignal>

class TestProcessRunner : public QObject
{
    Q_OBJECT
private slots:
    void reportsExitCodeAndLogsBothStreams();
    void startFailureIsReportedOnlyAfterTheCall();
    void abandonAfterAFailedStartReportsNothing();
    void childRunsAtALowerPriority();
    void terminateEndsTheGroupEvenWhenTheSignalIsIgnored_data();
    void terminateEndsTheGroupEvenWhenTheSignalIsIgnored();
    void abandonEndsEveryProcessOfTheChild_data();
    void abandonEndsEveryProcessOfTheChild();
};

namespace
{

ChildResult resultOf(const QSignalSpy &finished)
{
    // Gives the first argument of the first emission recorded by the spy. Callers check the count
    // or wait on the spy before using it.
    return finished.at(0).at(0).value<ChildResult>();
}

QList<qint64> pidsIn(const QString &file)
{
    QList<qint64> pids;
    QFile pidFile(file);
    if (pidFile.open(QIODevice::ReadOnly)) {
        // A missing file gives an empty list, and blank lines are skipped.
        for (const QByteArray &line : pidFile.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                pids.append(line.trimmed().toLongLong());
        }
    }
    return pids;
}

// Waits until the child has written its pids into `file`, then `settleMs` more. With
// `startNoticed` the event loop runs meanwhile, so the runner hears that its child started;
// without, it does not, as with a front end busy elsewhere.
bool waitForPids(const QString &file, bool startNoticed, int settleMs)
{
    // Without startNoticed, msleep blocks the thread, so no queued events reach the runner
    // meanwhile.
    const auto pause = [startNoticed](int ms) {
        if (startNoticed)
            QTest::qWait(ms);
        else
            QThread::msleep(ms);
    };
    // Polls every 20 ms for at most 5 seconds. The result is false if no pid has appeared even
    // after the settle time.
    QDeadlineTimer deadline(5000);
    while (pidsIn(file).isEmpty() && !deadline.hasExpired())
        pause(20);
    pause(settleMs);
    return !pidsIn(file).isEmpty();
}

} // namespace

void TestProcessRunner::reportsExitCodeAndLogsBothStreams()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("debug.txt"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    // The fields are, in order: the program, its arguments, the log file, and the scratch folder,
    // which the child receives as TMPDIR. The script writes to both streams and exits with 3.
    runner.RunAndWait(
        {QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo out; echo \"err $TMPDIR\" >&2; exit 3")},
         log,
         dir.path()});
    // The runner counts as running straight after the call, before any event has been handled.
    QVERIFY(runner.isRunning());
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(resultOf(finished).code(), 3);
    QVERIFY(resultOf(finished).kind == ChildResult::Kind::Exited);
    QVERIFY(!runner.isRunning());
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Both streams, and the scratch folder handed over as TMPDIR.
    QCOMPARE(file.readAll(), "out\nerr " + QFile::encodeName(dir.path()) + "\n");
}

void TestProcessRunner::startFailureIsReportedOnlyAfterTheCall()
{
    QTemporaryDir dir;
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait({dir.filePath(QStringLiteral("missing")), {}, QString(), QString()});
    // Never before RunAndWait has returned.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(5000));
    // A failed start is reported through the code that StartFailureResult gives for 53, with kind
    // FailedToStart and a non-empty description.
    QCOMPARE(resultOf(finished).code(), StartFailureResult(53));
    QVERIFY(resultOf(finished).kind == ChildResult::Kind::FailedToStart);
    QVERIFY(!resultOf(finished).startError.isEmpty());
    QVERIFY(!runner.isRunning());
}

void TestProcessRunner::abandonAfterAFailedStartReportsNothing()
{
    QTemporaryDir dir;
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait({dir.filePath(QStringLiteral("missing")), {}, QString(), QString()});
    // abandon is called while the failure report is still pending, and it must cancel that report.
    runner.abandon();
    QVERIFY(!runner.isRunning());
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
    // The process object of the failed start is gone too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(runner.findChildren<QObject *>().isEmpty());
}

void TestProcessRunner::childRunsAtALowerPriority()
{
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("nice"));
    // Field 19 of /proc/self/stat is the nice value of the process reading it. Here that is cut,
    // which inherits the niceness from the shell the runner starts.
    ChildCommand command{QStringLiteral("/bin/sh"),
                         {QStringLiteral("-c"), QStringLiteral("cut -d' ' -f19 /proc/self/stat")},
                         log,
                         QString()};
    command.niceness = 10;
    runner.RunAndWait(command);
    QVERIFY(finished.wait(10000));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().trimmed().toInt(), 10);
}

void TestProcessRunner::terminateEndsTheGroupEvenWhenTheSignalIsIgnored_data()
{
    QTest::addColumn<QString>("script");    // writes the pids to end into "$1"
    QTest::addColumn<bool>("fast");         // gone well before the grace is over
    QTest::addColumn<bool>("startNoticed"); // the event loop has seen the child start
    // With "sh" as $0, the pid file path becomes $1 inside the script. This row's script puts
    // sleep in the background, records its pid and waits.
    const QString endsWhenAsked = QStringLiteral("sleep 60 & echo $! > \"$1\"; wait");
    QTest::newRow("ends when asked") << endsWhenAsked << true << true;
    QTest::newRow("ends when asked, asked before its start is noticed")
        << endsWhenAsked << true << false;
    // The leader ignores SIGTERM, so the runner must wait out the grace period and then end the
    // process another way.
    QTest::newRow("leader ignores the request")
        << "trap '' TERM; echo $$ > \"$1\"; while :; do sleep 0.1; done" << false << true;
    // The inner sh reports its parent, the subshell that ignores SIGTERM, so the recorded pid is
    // the helper's. The leader itself does not ignore the signal.
    QTest::newRow("helper ignores the request")
        << "(trap '' TERM; echo $(sh -c 'echo $PPID') >> \"$1\"; while :; do sleep 0.1; done) &"
           " sleep 0.3; wait"
        << false << true;
}

void TestProcessRunner::terminateEndsTheGroupEvenWhenTheSignalIsIgnored()
{
    QFETCH(QString, script);
    QFETCH(bool, fast);
    QFETCH(bool, startNoticed);
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pids"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait({QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), script, QStringLiteral("sh"), pidFile},
                       QString(),
                       QString()});
    QVERIFY(waitForPids(pidFile, startNoticed, 400));
    QList<qint64> group = pidsIn(pidFile);
    // The child itself is added to the recorded pids, so the list covers the whole group.
    group.append(runner.processId());

    QElapsedTimer clock;
    clock.start();
    runner.terminate(std::chrono::milliseconds(1500));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    if (fast)
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    else
        QVERIFY2(clock.elapsed() >= 1400, qPrintable(QString::number(clock.elapsed())));
    // Reported only once every process of the group is gone.
    for (const qint64 pid : group)
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), 2000);
    // A short wait shows that no second finished follows the first.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
}

static bool processAlive(qint64 pid)
{
    // Signal 0 sends nothing: kill only checks whether a process with that pid exists and can be
    // signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0;
}

void TestProcessRunner::abandonEndsEveryProcessOfTheChild_data()
{
    QTest::addColumn<bool>("startNoticed"); // the event loop has seen the child start
    QTest::newRow("start noticed") << true;
    QTest::newRow("start not yet noticed") << false;
}

void TestProcessRunner::abandonEndsEveryProcessOfTheChild()
{
    QFETCH(bool, startNoticed);
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("grandchild"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    // The child starts a grandchild of its own and waits for it.
    runner.RunAndWait({QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("sleep 60 & echo $! > \"$1\"; wait"),
                        QStringLiteral("sh"), pidFile},
                       QString(),
                       QString()});
    QVERIFY(waitForPids(pidFile, startNoticed, 200));
    const qint64 grandchild = pidsIn(pidFile).first();
    const qint64 child = runner.processId();
    // Both pids must be known, including when the runner has not yet handled its start event.
    QVERIFY(grandchild > 0 && child > 0);
    QVERIFY(processAlive(grandchild));

    // abandon must stop the child and its grandchild at once, and finished must never be emitted
    // afterwards.
    runner.abandon();
    QVERIFY(!runner.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(grandchild), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
}

QTEST_MAIN(TestProcessRunner)
#include "test_process_runner.moc"
