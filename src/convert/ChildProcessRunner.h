#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class CaptionedProgressBar;
class QProcess;

// The bar's caption while a child has been running for `tick` ticks of 100 ms: the text itself
// until tick 50, then the text, ", " when it is not empty, "Please wait.. " and the ticks past 50.
QString WaitCaption(const QString &text, int tick);

// The caption the bar goes back to when the child has ended.
QString RestingCaption(const QString &text);

// The creeping bar: from tick 50 on, every 150 ticks the bar moves on by a step of a tenth of one
// file's share (or, without a count, a tenth of what is left), stopping short of the next file's
// start. Whole numbers round to the nearest, halves to even. No value when nothing moves at this
// tick; never more than 100, and a count of 0 never moves the bar.
std::optional<double> CreepValue(int tick, std::optional<int> startValue, std::optional<int> count);

// The result of a child that could not be started: the error number plus the object-error base.
constexpr int StartFailureBase = -2147221504;
int StartFailureResult(int errorNumber);

// One command to run: the program and its arguments (no shell in between), the file that takes
// both its standard output and its standard error (none: both are discarded), and the folder for
// its scratch files (none: the child's own choice).
struct ChildCommand {
    QString program;
    QStringList arguments;
    QString logPath;
    QString scratchFolder;
};

// What the wait shows on a progress bar; no bar, no animation.
struct WaitDisplay {
    CaptionedProgressBar *bar = nullptr;
    QString text;
    std::optional<int> startValue;
    std::optional<int> count;
};

// Runs one child process and reports when it has ended, without blocking the caller's thread:
// a 100 ms tick drives the waiting caption and the creeping bar in the meantime. The child starts
// a session of its own, so abandoning it ends every process it started as well.
class ChildProcessRunner : public QObject
{
    Q_OBJECT
public:
    explicit ChildProcessRunner(QObject *parent = nullptr);
    ~ChildProcessRunner() override;

    // Starts the child and returns at once; finished() follows exactly once.
    void RunAndWait(const ChildCommand &command, const WaitDisplay &display);
    bool isRunning() const { return m_process != nullptr; }
    // The child's process id while it runs, else 0.
    qint64 processId() const;
    // Ends the child and everything it started, at once; finished() is not emitted.
    void abandon();

    static constexpr int TickMilliseconds = 100;

signals:
    // The child's exit code, -1 when it crashed, or a StartFailureResult.
    void finished(int result);

private:
    void tick();
    void processEnded(int result);
    void releaseProcess();

    QProcess *m_process = nullptr;
    // Runs only while a child with a bar to show runs.
    QTimer m_timer;
    WaitDisplay m_display;
    int m_tick = 0;
};
