/*
 * Exercises ChildProcessRunner, which starts a command through RunAndWait and reports once through
 * its finished signal with a ChildResult of kind Exited, Crashed or FailedToStart. Most tests run
 * shell or Python scripts that write process ids into a file, wait for that file with waitForPids,
 * then call terminate or abandon. They check with processGone that the child and its helpers end,
 * that terminate reports exactly once and that abandon reports nothing. Other tests check
 * ProcessGroupMayRun against real and fake proc folders, and ReapInheritedProcesses while the test
 * is a subreaper. Counts of open descriptors guard against leaked handles.
 */
#include "convert/book/ChildProcessRunner.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>

#include <csignal>
#include <limits>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

class TestProcessRunner : public QObject
{
    Q_OBJECT
private slots:
    void reportsExitCodeAndLogsBothStreams();
    void reportsHowTheCommandEnded_data();
    void reportsHowTheCommandEnded();
    void startFailureIsReportedOnlyAfterTheCall();
    void abandonAfterAFailedStartReportsNothing();
    void childRunsAtALowerPriority();
    void terminateEndsTheGroupEvenWhenTheSignalIsIgnored_data();
    void terminateEndsTheGroupEvenWhenTheSignalIsIgnored();
    void abandonEndsEveryProcessOfTheChild_data();
    void abandonEndsEveryProcessOfTheChild();
    void groupCheck_data();
    void groupCheck();
    void lingeringHelpersLeaveNoHandleOpen();
    void helpersInGroupsOfTheirOwnEndWithTheChild_data();
    void helpersInGroupsOfTheirOwnEndWithTheChild();
    void whatTheProgramInheritsIsReaped();
};

namespace
{

// The first argument of the first emission; callers must first have seen one emission through wait
// or count.
ChildResult resultOf(const QSignalSpy &finished)
{
    return finished.at(0).at(0).value<ChildResult>();
}

// One pid per line, blank lines skipped; a file that is missing or cannot be opened gives an empty
// list, which waitForPids takes as not written yet.
QList<qint64> pidsIn(const QString &file)
{
    QList<qint64> pids;
    QFile pidFile(file);
    if (pidFile.open(QIODevice::ReadOnly)) {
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
    // qWait keeps the event loop running while it waits, while msleep blocks the thread so no
    // queued signal is handled.
    const auto pause = [startNoticed](int ms) {
        if (startNoticed)
            QTest::qWait(ms);
        else
            QThread::msleep(ms);
    };
    // Looks every 20 ms for at most 5 seconds, then pauses settleMs more so whatever the script
    // starts after writing is running too; returns false if the file is still empty.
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
    // The third field names the log that gets both streams, and the fourth is the folder the child
    // sees as TMPDIR.
    runner.RunAndWait(
        {QStringLiteral("/bin/sh"),
         {QStringLiteral("-c"), QStringLiteral("echo out; echo \"err $TMPDIR\" >&2; exit 3")},
         log,
         dir.path()});
    // RunAndWait has already returned while the child still runs; the result comes only through
    // finished.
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

void TestProcessRunner::reportsHowTheCommandEnded_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("kind"); // ChildResult::Kind
    QTest::addColumn<int>("code");
    QTest::newRow("exit status 0") << "exit 0" << int(ChildResult::Kind::Exited) << 0;
    QTest::newRow("exit status 77") << "exit 77" << int(ChildResult::Kind::Exited) << 77;
    // Death by any signal, SIGTERM included, is Crashed with code -1; only a normal exit is Exited
    // with its status.
    QTest::newRow("a crash") << "kill -SEGV $$" << int(ChildResult::Kind::Crashed) << -1;
    QTest::newRow("ended by a request to end")
        << "kill -TERM $$" << int(ChildResult::Kind::Crashed) << -1;
}

void TestProcessRunner::reportsHowTheCommandEnded()
{
    QFETCH(QString, script);
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    runner.RunAndWait({QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, {}, {}});
    QVERIFY(finished.wait(10000));
    QTEST(int(resultOf(finished).kind), "kind");
    QTEST(resultOf(finished).code(), "code");
}

void TestProcessRunner::startFailureIsReportedOnlyAfterTheCall()
{
    QTemporaryDir dir;
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    // A program that does not exist: the failure still comes through finished, but only once the
    // event loop runs after the call has returned.
    runner.RunAndWait({dir.filePath(QStringLiteral("missing")), {}, QString(), QString()});
    // Never before RunAndWait has returned.
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(5000));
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
    // abandon, called before the event loop hands over the start failure, cancels that report:
    // even 200 ms later nothing has come.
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
    // The shell writes the background sleep's pid and waits; a TERM ends both quickly.
    const QString endsWhenAsked = QStringLiteral("sleep 60 & echo $! > \"$1\"; wait");
    QTest::newRow("ends when asked") << endsWhenAsked << true << true;
    // Same script, but waitForPids blocks with msleep, so terminate comes before the runner's
    // event loop has seen the child start.
    QTest::newRow("ends when asked, asked before its start is noticed")
        << endsWhenAsked << true << false;
    // The leader ignores TERM, so the runner must wait out the grace and still end the group
    // afterwards.
    QTest::newRow("leader ignores the request")
        << "trap '' TERM; echo $$ > \"$1\"; while :; do sleep 0.1; done" << false << true;
    // The subshell ignores TERM and appends its own pid, taken as the $PPID of a throwaway sh
    // because $$ in a subshell still gives the outer shell's pid.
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
    // The runner's own child joins the list, so the leader is checked as well as its helpers.
    group.append(runner.processId());

    QElapsedTimer clock;
    clock.start();
    // With a 1500 ms grace, fast rows must finish within 1000 ms, and slow ones no sooner than
    // 1400 ms, the grace less 100 ms of slack.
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
    // Waits 200 ms more to show that finished does not come a second time once the group is gone.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
}

static bool processAlive(qint64 pid)
{
    // Signal 0 only checks that the pid exists, so a zombie not yet reaped still counts as alive
    // here.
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
    QVERIFY(grandchild > 0 && child > 0);
    QVERIFY(processAlive(grandchild));

    // After abandon, isRunning is false at once; the child and its grandchild must still go, and
    // finished must never fire.
    runner.abandon();
    QVERIFY(!runner.isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(processGone(grandchild), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(child), 5000);
    QTest::qWait(200);
    QCOMPARE(finished.count(), 0);
}

namespace
{

// A process group whose only process has ended and is not reaped: a zombie of this test.
struct ZombieGroup {
    pid_t pid = 0;
    // Both child and parent call setpgid, so the new group exists whichever of them runs first.
    // waitid with WNOWAIT waits for the exit but leaves the child unreaped, so its pid and group
    // stay taken as a zombie until the destructor's waitpid.
    ZombieGroup()
    {
        pid = ::fork();
        if (pid == 0) {
            ::setpgid(0, 0);
            ::_exit(0);
        }
        ::setpgid(pid, pid);
        // Ended, not yet reaped.
        siginfo_t info{};
        ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    }
    ~ZombieGroup() { ::waitpid(pid, nullptr, 0); }
};

int openHandles()
{
    // Counts the entries of /proc/self/fd; comparing before and after a call shows whether it left
    // a descriptor open.
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size());
}

} // namespace

void TestProcessRunner::groupCheck_data()
{
    QTest::addColumn<QString>("group");      // "running", "zombie" or "none"
    QTest::addColumn<QString>("procFolder"); // "real", "missing" or "unreadable entry"
    QTest::addColumn<bool>("mayRun");
    // With a readable /proc, only a running group may run: a group whose only process is a zombie,
    // and an unused id, both give false. With no folder, the zombie's id gives true while the
    // unused id gives false.
    QTest::newRow("a running group") << "running"
                                     << "real" << true;
    QTest::newRow("a group left only to be reaped") << "zombie"
                                                    << "real" << false;
    QTest::newRow("no such group") << "none"
                                   << "real" << false;
    QTest::newRow("no such group, nowhere to look") << "none"
                                                    << "missing" << false;
    QTest::newRow("nowhere to look counts as running") << "zombie"
                                                       << "missing" << true;
    QTest::newRow("an entry that cannot be read counts as running") << "zombie"
                                                                    << "unreadable entry" << true;
}

void TestProcessRunner::groupCheck()
{
    QFETCH(QString, group);
    QFETCH(QString, procFolder);
    ZombieGroup zombie;
    qint64 id = 0;
    if (group == "running")
        id = ::getpgrp();
    else if (group == "zombie")
        id = zombie.pid;
    else
        id = std::numeric_limits<pid_t>::max() - 7; // no process has such an id
    QTemporaryDir dir;
    QString folder = QStringLiteral("/proc");
    if (procFolder == "missing") {
        folder = dir.filePath(QStringLiteral("nothing"));
    } else if (procFolder == "unreadable entry") {
        // A process entry whose status is a folder: reading it fails.
        folder = dir.path();
        // Entry 42 gets a folder named stat, so reading that entry's stat fails and the answer
        // falls back to true.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("42/stat"))));
    }
    const int handles = openHandles();
    // The descriptor count stays the same, so each path through the check, the failed read
    // included, closes what it opens.
    QTEST(ProcessGroupMayRun(id, folder), "mayRun");
    QCOMPARE(openHandles(), handles);
}

// Eight rounds; the helper traps TERM and sleeps 0.4 s before it exits, so terminate has to keep
// checking for it within its 5 second grace.
void TestProcessRunner::lingeringHelpersLeaveNoHandleOpen()
{
    // Each stop waits for a helper that takes a while to go, looking again and again.
    const int handles = openHandles();
    for (int round = 0; round < 8; ++round) {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(QStringLiteral("pids"));
        ChildProcessRunner runner;
        QSignalSpy finished(&runner, &ChildProcessRunner::finished);
        runner.RunAndWait(
            {QStringLiteral("/bin/sh"),
             {QStringLiteral("-c"),
              QStringLiteral("(trap 'sleep 0.4; exit' TERM; while :; do sleep 0.05; done) & "
                             "echo $! > \"$1\"; wait"),
              QStringLiteral("sh"), pidFile},
             QString(),
             QString()});
        QVERIFY(waitForPids(pidFile, true, 200));
        runner.terminate(std::chrono::milliseconds(5000));
        QVERIFY(finished.wait(10000));
        // Checked at once, with no retry: finished came only after the helper was gone.
        QVERIFY(processGone(pidsIn(pidFile).first()));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openHandles(), handles);
}

void TestProcessRunner::helpersInGroupsOfTheirOwnEndWithTheChild_data()
{
    QTest::addColumn<QString>("end"); // how the child's run ends
    QTest::newRow("the child ends by itself") << "exit";
    QTest::newRow("the child is asked to end") << "terminate";
    QTest::newRow("the child is abandoned") << "abandon";
}

// A helper that puts itself into a process group of its own, in the child's session, goes with
// the child however its run ends.
void TestProcessRunner::helpersInGroupsOfTheirOwnEndWithTheChild()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("helper"));
    ChildProcessRunner runner;
    QSignalSpy finished(&runner, &ChildProcessRunner::finished);
    // Popen with process_group=0 puts the sleep helper in a group of its own; argv[1] is the pid
    // file and argv[2] the way the run ends, and with "exit" the script leaves while the helper
    // still runs.
    const QString script =
        QStringLiteral("import subprocess, sys, time\n"
                       "helper = subprocess.Popen(['sleep', '300'], process_group=0)\n"
                       "open(sys.argv[1], 'w').write(str(helper.pid) + '\\n')\n"
                       "if sys.argv[2] != 'exit': time.sleep(300)\n");
    runner.RunAndWait({QStringLiteral("python3"),
                       {QStringLiteral("-c"), script, pidFile, end},
                       QString(),
                       QString()});
    QVERIFY(waitForPids(pidFile, true, 200));
    const qint64 helper = pidsIn(pidFile).first();
    // The helper's group id equals its own pid, so ending just the child's group would miss it.
    QCOMPARE(::getpgid(static_cast<pid_t>(helper)), static_cast<pid_t>(helper));
    if (end == "terminate")
        runner.terminate(std::chrono::milliseconds(2000));
    else if (end == "abandon")
        runner.abandon();
    // abandon reports nothing, so only the exit and terminate rows wait for finished.
    if (end != "abandon")
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(processGone(helper), 5000);
}

namespace
{

// The children of this process that have ended and wait to be reaped.
QList<qint64> endedChildren()
{
    QList<qint64> ended;
    // The Dirs listing also holds folders that are not processes; their stat gives at most one
    // field and is skipped.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray stat = readFile("/proc/" + entry + "/stat");
        // Skips past the last ')' and the space after it, so a command name with spaces or
        // brackets cannot shift the fields; the first field left is the state and the second the
        // parent pid.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" &&
            fields[1].toLongLong() == QCoreApplication::applicationPid())
            ended.append(entry.toLongLong());
    }
    return ended;
}

} // namespace

// As a container's first process (or a subreaper) the program inherits the guard and the helpers
// of each converter: none of them stays a zombie once it has ended.
void TestProcessRunner::whatTheProgramInheritsIsReaped()
{
    // Makes the test a subreaper so orphaned descendants are handed to it; the scope guard turns
    // this off again even when a check returns early.
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0);
    const auto notSubreaper = qScopeGuard([] { ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0); });
    for (int round = 0; round < 3; ++round) {
        ChildProcessRunner runner;
        QSignalSpy finished(&runner, &ChildProcessRunner::finished);
        // A helper whose parent leaves at once, so that it is inherited while it still runs.
        runner.RunAndWait({QStringLiteral("/bin/sh"),
                           {QStringLiteral("-c"), QStringLiteral("(sleep 60 &); sleep 0.2")},
                           QString(),
                           QString()});
        QVERIFY(finished.wait(10000));
        QVERIFY(resultOf(finished).exitedWith(0));
    }
    // Within 3 seconds, no ended child of this process may be left unreaped.
    QTRY_COMPARE_WITH_TIMEOUT(endedChildren(), QList<qint64>(), 3000);
    // Nothing of a child the program started and waits for itself is taken from it: one in the
    // program's session, and one that leads a session of its own, as a converter does.
    for (const bool ownSession : {false, true}) {
        // A child forked by the test itself and left as a zombie through WNOWAIT;
        // ReapInheritedProcesses must take none of them, so the test's own waitpid still gets exit
        // status 7.
        const pid_t child = ::fork();
        if (child == 0) {
            if (ownSession)
                ::setsid();
            ::_exit(7);
        }
        siginfo_t info{};
        QCOMPARE(::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
        QCOMPARE(ReapInheritedProcesses(), 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 7);
    }
}

QTEST_MAIN(TestProcessRunner)
#include "test_process_runner.moc"
