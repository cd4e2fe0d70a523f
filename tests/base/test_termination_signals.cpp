/*
 * Checks TerminationSignals, which delivers signals that end the program as its arrived signal
 * through the event loop, for both its command-line and its window set of signals. Starting
 * dispositions are recorded with noteStartingDispositions() before an instance is made. The
 * instance then reports each listed signal that was not ignored at that point, keeps its number in
 * received() and sets the cancelled() flag. On destruction it puts back the dispositions it found.
 */
#include "base/TerminationSignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

// Signals that ask the program to end reach it through the event loop, except those that whoever
// started the program chose to ignore.
class TestTerminationSignals : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void signalArrivesUnlessIgnoredAtStart_data();
    void signalArrivesUnlessIgnoredAtStart();
};

namespace
{

// Reads a signal's current handler without changing it, since sigaction is given no new action.
void (*dispositionOf(int signalNumber))(int)
{
    struct sigaction current = {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

} // namespace

void TestTerminationSignals::cleanup()
{
    // Each row changes the dispositions of the process, so every handled signal goes back to the
    // default before the next row.
    for (const int signalNumber : TerminationSignals::commandLineSignals())
        ::signal(signalNumber, SIG_DFL);
}

void TestTerminationSignals::signalArrivesUnlessIgnoredAtStart_data()
{
    QTest::addColumn<QList<int>>("handled");
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("ignoredAtStart");
    const QList<int> commandLine = TerminationSignals::commandLineSignals();
    const QList<int> window = TerminationSignals::windowSignals();
    // The command-line set adds SIGQUIT and SIGPIPE to the three the window set has; each signal
    // gets one row started normally and one started ignored.
    for (const auto &[name, signalNumber] : {std::pair{"SIGINT", SIGINT},
                                             {"SIGTERM", SIGTERM},
                                             {"SIGHUP", SIGHUP},
                                             {"SIGQUIT", SIGQUIT},
                                             {"SIGPIPE", SIGPIPE}}) {
        QTest::addRow("command line, %s", name) << commandLine << signalNumber << false;
        QTest::addRow("command line, %s ignored at start", name)
            << commandLine << signalNumber << true;
    }
    for (const auto &[name, signalNumber] :
         {std::pair{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}}) {
        QTest::addRow("window, %s", name) << window << signalNumber << false;
        QTest::addRow("window, %s ignored at start", name) << window << signalNumber << true;
    }
}

void TestTerminationSignals::signalArrivesUnlessIgnoredAtStart()
{
    QFETCH(QList<int>, handled);
    QFETCH(int, signalNumber);
    QFETCH(bool, ignoredAtStart);
    QVERIFY(handled.contains(signalNumber));
    // As nohup or a script's background job start the program.
    ::signal(signalNumber, ignoredAtStart ? SIG_IGN : SIG_DFL);
    TerminationSignals::noteStartingDispositions();
    // Whatever happens to the handling after the start does not count.
    ::signal(signalNumber, SIG_DFL);
    QCOMPARE(TerminationSignals::ignoredAtStart(signalNumber), ignoredAtStart);
    {
        TerminationSignals ending(handled);
        QSignalSpy arrived(&ending, &TerminationSignals::arrived);
        if (ignoredAtStart)
            ::signal(signalNumber, SIG_IGN); // the state the program was started in
        ::raise(signalNumber);
        // An ignored signal must neither end the process nor reach the instance; 200 ms of event
        // processing gives a queued arrival time to show up.
        if (ignoredAtStart) {
            QTest::qWait(200);
            QCOMPARE(arrived.count(), 0);
            QCOMPARE(TerminationSignals::received(), 0);
            QVERIFY(!TerminationSignals::cancelled()->load());
        } else {
            // Otherwise the spy waits up to two seconds for the event loop to deliver the signal's
            // number.
            QVERIFY(arrived.wait(2000));
            QCOMPARE(arrived.at(0).at(0).toInt(), signalNumber);
            QCOMPARE(TerminationSignals::received(), signalNumber);
            QVERIFY(TerminationSignals::cancelled()->load());
        }
    }
    // Its end restores the handling it found.
    QVERIFY(dispositionOf(signalNumber) == (ignoredAtStart ? SIG_IGN : SIG_DFL));
    // Destroying the instance also clears the received number back to zero.
    QCOMPARE(TerminationSignals::received(), 0);
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
