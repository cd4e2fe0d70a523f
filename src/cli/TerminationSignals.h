#pragma once

#include <QObject>

#include <atomic>

class QSocketNotifier;

// Turns SIGINT, SIGTERM, SIGHUP and SIGPIPE into a Qt signal on the event loop: the handler only
// writes the signal's number into a pipe (all it may safely do), and the loop reads it from there.
// Work done before the loop runs (a folder scan, say) can watch cancelled() instead, which the
// handler sets at once. One object at a time; destroying it restores the default handling.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    // Set as soon as one of the signals has come.
    static const std::atomic<bool> *cancelled();
    // The first signal that came, or 0.
    static int received();

signals:
    void arrived(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
