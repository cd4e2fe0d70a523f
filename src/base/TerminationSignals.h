#pragma once

#include <QList>
#include <QObject>

#include <atomic>

class QSocketNotifier;

// Turns signals that ask the program to end into a Qt signal on the event loop: the handler only
// writes the signal's number into a pipe (all it may safely do), and the loop reads it from there.
// Work done before the loop runs (a folder scan, say) can watch cancelled() instead, which the
// handler sets at once. A signal that was ignored when the program started (as under nohup, or
// SIGINT for a background job of a script) stays ignored. One object at a time; destroying it
// restores the handling it found.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    // The signals the command line answers: SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE.
    static QList<int> commandLineSignals();
    // The signals the window answers with a close: SIGINT, SIGTERM and SIGHUP.
    static QList<int> windowSignals();

    explicit TerminationSignals(const QList<int> &signalNumbers, QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Notes which signals are ignored as the program starts, before anything of its own could
    // change that; called first thing in main(). Without it, "ignored at start" is read when the
    // object is made.
    static void noteStartingDispositions();
    // Whether the signal was ignored when the program started.
    static bool ignoredAtStart(int signalNumber);

    // Set as soon as one of the signals has come.
    static const std::atomic<bool> *cancelled();
    // The first signal that came, or 0.
    static int received();

signals:
    void arrived(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    QList<int> m_handled;
};
