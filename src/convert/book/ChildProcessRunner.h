#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>

class QProcess;

// The result of a child that could not be started: the error number plus the object-error base.
constexpr int StartFailureBase = -2147221504;
int StartFailureResult(int errorNumber);

// One command to run: the program and its arguments (no shell in between), the file that takes
// both its standard output and its standard error (none: both are discarded), the folder for its
// scratch files (none: the child's own choice) and how much lower than ours its CPU priority is.
struct ChildCommand {
    QString program;
    QStringList arguments;
    QString logPath;
    QString scratchFolder;
    int niceness = 0;
    // Talks with the program: the child's standard input and output are pipes (write() and
    // outputReady()), and logPath takes its standard error alone.
    bool pipes = false;
};

// How a child ended.
struct ChildResult {
    enum class Kind { Exited, Crashed, FailedToStart };
    Kind kind = Kind::Exited;
    int exitCode = 0;
    // Why the start failed, in words.
    QString startError;

    bool exitedWith(int code) const { return kind == Kind::Exited && exitCode == code; }
    // As one number: the exit code, -1 for a crash, a StartFailureResult for a failed start.
    int code() const;
};

// Whether any process of the process group `group`, or of the session it leads (a helper may
// have made a group of its own there), may still run: false only when everything left of them
// has ended and merely waits to be reaped (as `procFolder`, the kernel's process folder, shows),
// or when that cannot be looked at and the kernel says the group is empty. What cannot be looked
// at counts as running.
bool ProcessGroupMayRun(qint64 group, const QString &procFolder = QStringLiteral("/proc"));

// Reaps what this program inherited of the converters' sessions and has ended: as a container's
// first process (pid 1) or a subreaper the program becomes the parent of the guards and helpers
// whose parents ended. Only children that lead no session and are in a session other than the
// program's are reaped; a child the program started itself is never one of them, so those it
// waits for itself stay its own. The number reaped. The runner calls it as its children end.
int ReapInheritedProcesses();

// Runs one child process and reports when it has ended, without blocking the caller's thread.
// The child starts a session of its own, so ending it ends every process it started as well, those
// in process groups of their own included.
// The child ends when this program dies, however it ends (its parent-death signal), and a small
// guard process in its group then kills everything the child started, so no converter or helper
// of one outlives the program.
class ChildProcessRunner : public QObject
{
    Q_OBJECT
public:
    explicit ChildProcessRunner(QObject *parent = nullptr);
    ~ChildProcessRunner() override;

    // Starts the child and returns at once; finished() follows exactly once, never before this
    // has returned.
    void RunAndWait(const ChildCommand &command);
    bool isRunning() const { return m_process != nullptr || m_pendingResult; }
    // The child's process id while it runs, else 0.
    qint64 processId() const;
    // With pipes: sends to the child's standard input; what it wrote to its standard output so
    // far; and ends its input, as at the end of a file.
    bool write(const QByteArray &data);
    QByteArray readOutput();
    void closeInput();

    // Asks the child and everything it started to end (SIGTERM to its process group) and kills
    // whatever is left after `grace`; finished() follows once every process of the group is gone.
    void terminate(std::chrono::milliseconds grace);
    // Kills the child and everything it started, at once; finished() is not emitted.
    void abandon();

signals:
    void started();
    // With pipes: the child wrote to its standard output.
    void outputReady();
    void finished(const ChildResult &result);

private:
    void processEnded(const ChildResult &result);
    void killGroup();
    void emitFinished();
    void releaseProcess();

    QProcess *m_process = nullptr;
    qint64 m_group = 0;
    bool m_terminating = false;
    bool m_pendingResult = false;
    ChildResult m_result;
    // Kills what is left of a terminated group once its grace is over.
    QTimer m_graceTimer;
    // Watches for the last member of a terminated group to go.
    QTimer m_groupWatch;
};
