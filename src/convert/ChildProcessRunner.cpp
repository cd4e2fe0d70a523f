#include "convert/ChildProcessRunner.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{

// How often the guard looks at the program and at the converter's group.
constexpr int GuardPollMilliseconds = 200;

// A watch that sees the program end: a pidfd (readable once the program has ended, even while it
// waits to be reaped), else its process id.
struct ProgramWatch {
    pid_t program = 0;
    int pidfd = -1;

    bool programGone() const
    {
        if (pidfd >= 0) {
            pollfd ended = {pidfd, POLLIN, 0};
            return ::poll(&ended, 1, 0) > 0;
        }
        return ::kill(program, 0) != 0 && errno == ESRCH;
    }
};

// The guard: a process of its own beside the converter's group that kills the whole group (the
// converter and every helper it started, which the kernel's parent-death signal does not reach)
// as soon as the program is gone, however it ended, and goes once the group is empty. It stands
// in a group of its own, so stopping the converter and waiting for its group never wait for it,
// and keeps no file of the program open. Made with the bare system call between the program's
// fork and exec (where the C library's fork may not run), it uses only bare system calls too.
[[noreturn]] void guardGroup(pid_t group, ProgramWatch watch)
{
    if (watch.pidfd > 3)
        ::close_range(3, static_cast<unsigned>(watch.pidfd - 1), 0);
    ::close_range(static_cast<unsigned>(std::max(3, watch.pidfd + 1)), ~0U, 0);
    ::setpgid(0, 0);
    for (;;) {
        if (watch.programGone()) {
            ::kill(-group, SIGKILL);
            ::_exit(0);
        }
        if (::kill(-group, 0) != 0 && errno == ESRCH)
            ::_exit(0);
        if (watch.pidfd >= 0) {
            pollfd ended = {watch.pidfd, POLLIN, 0};
            ::poll(&ended, 1, GuardPollMilliseconds);
        } else {
            const timespec pause = {0, GuardPollMilliseconds * 1000000L};
            ::nanosleep(&pause, nullptr);
        }
    }
}

// In the child between fork and exec: makes it the leader of a session (and so of a process
// group) of its own, lowers its priority, has it end with the program, and starts its guard.
void prepareChild(int niceness)
{
    ::setsid();
    if (niceness > 0)
        ::setpriority(PRIO_PROCESS, 0, niceness);
    ProgramWatch watch;
    watch.program = ::getppid();
#ifdef SYS_pidfd_open
    watch.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, watch.program, 0));
#endif
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const pid_t group = ::getpid();
    const long guard = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (guard == 0)
        guardGroup(group, watch);
    if (watch.pidfd >= 0)
        ::close(watch.pidfd);
    // The program ended before its death could be signalled.
    if (::getppid() != watch.program)
        ::_exit(127);
}

// What a line of /proc/<pid>/stat tells: whether the process belongs to `group` and has not
// ended.
bool runsInGroup(const QByteArray &statLine, qint64 group)
{
    // pid (name) state ppid pgrp ...; the name may hold spaces and parentheses.
    const QList<QByteArray> fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z";
}

} // namespace

bool ProcessGroupMayRun(qint64 group, const QString &procFolder)
{
    if (group <= 0)
        return false;
    // Only the kernel's word that no process of the group is left counts as gone.
    if (::kill(static_cast<pid_t>(-group), 0) != 0 && errno == ESRCH)
        return false;
    // Something is left; it may only be waiting to be reaped by someone else (it has ended and
    // holds nothing any more). Whatever cannot be looked at counts as running.
    const QByteArray folder = QFile::encodeName(procFolder);
    DIR *processes = ::opendir(folder.constData());
    if (processes == nullptr)
        return true;
    bool mayRun = false;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(processes);
        if (entry == nullptr) {
            // The listing broke off: what was not seen may run.
            mayRun = errno != 0;
            break;
        }
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        const QByteArray statPath = folder + '/' + entry->d_name + "/stat";
        const int stat = ::open(statPath.constData(), O_RDONLY | O_CLOEXEC);
        if (stat < 0) {
            // A process that ended since the folder was listed is simply gone.
            if (errno == ENOENT || errno == ESRCH)
                continue;
            mayRun = true;
            break;
        }
        char buffer[4096];
        const ssize_t length = ::read(stat, buffer, sizeof buffer);
        const int readError = errno;
        ::close(stat);
        if (length < 0 && readError == ESRCH)
            continue;
        if (length <= 0 || runsInGroup(QByteArray(buffer, length), group)) {
            mayRun = true;
            break;
        }
    }
    ::closedir(processes);
    return mayRun;
}

int StartFailureResult(int errorNumber)
{
    return StartFailureBase + errorNumber;
}

int ChildResult::code() const
{
    switch (kind) {
    case Kind::Exited:
        return exitCode;
    case Kind::Crashed:
        return -1;
    case Kind::FailedToStart:
        break;
    }
    return StartFailureResult(exitCode);
}

ChildProcessRunner::ChildProcessRunner(QObject *parent) : QObject(parent)
{
    m_graceTimer.setSingleShot(true);
    connect(&m_graceTimer, &QTimer::timeout, this, [this] {
        killGroup();
        if (m_process == nullptr)
            emitFinished();
    });
    m_groupWatch.setInterval(50);
    connect(&m_groupWatch, &QTimer::timeout, this, [this] {
        if (!ProcessGroupMayRun(m_group))
            emitFinished();
    });
}

ChildProcessRunner::~ChildProcessRunner()
{
    abandon();
}

void ChildProcessRunner::RunAndWait(const ChildCommand &command)
{
    abandon();
    m_terminating = false;
    m_result = ChildResult();

    m_process = new QProcess(this);
    m_process->setProgram(command.program);
    m_process->setArguments(command.arguments);
    m_process->setStandardInputFile(QProcess::nullDevice());
    if (!command.scratchFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), command.scratchFolder);
        m_process->setProcessEnvironment(environment);
    }
    // Both streams into one file: failures are explained on standard error.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->setStandardOutputFile(command.logPath.isEmpty() ? QProcess::nullDevice()
                                                               : command.logPath);
    // A session of its own makes the child the leader of a process group that holds everything
    // it starts, so it can be ended as a whole; a lower priority keeps the desktop responsive.
    const int niceness = command.niceness;
    m_process->setChildProcessModifier([niceness] { prepareChild(niceness); });

    QProcess *process = m_process;
    connect(process, &QProcess::started, this, &ChildProcessRunner::started);
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        ChildResult result;
        result.kind =
            status == QProcess::NormalExit ? ChildResult::Kind::Exited : ChildResult::Kind::Crashed;
        result.exitCode = exitCode;
        processEnded(result);
    });
    connect(process, &QProcess::errorOccurred, this, [this, command](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || m_process == nullptr)
            return;
        ChildResult result;
        result.kind = ChildResult::Kind::FailedToStart;
        result.exitCode = FileExists(command.program) ? RuntimeError::PermissionDenied
                                                      : RuntimeError::FileNotFound;
        result.startError = m_process->errorString();
        // Its id names nothing of ours any more.
        m_group = 0;
        releaseProcess();
        m_result = result;
        // Reported from the event loop so the caller never sees finished() before RunAndWait has
        // returned; abandon() cancels it.
        m_pendingResult = true;
        QTimer::singleShot(0, this, [this] {
            if (m_pendingResult)
                emitFinished();
        });
    });
    process->start();
    // The child makes its session before it runs anything, so its id names its group from the
    // start: a stop or a close that comes before the event loop has seen the start still reaches
    // whatever the child has begun.
    m_group = process->processId();
}

qint64 ChildProcessRunner::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void ChildProcessRunner::terminate(std::chrono::milliseconds grace)
{
    if (m_process == nullptr || m_terminating)
        return;
    m_terminating = true;
    // Until the child has made its session there is no group yet, and nothing of its own to end.
    if (m_group <= 0 || ::kill(static_cast<pid_t>(-m_group), SIGTERM) != 0)
        m_process->terminate();
    m_graceTimer.start(grace);
}

void ChildProcessRunner::processEnded(const ChildResult &result)
{
    releaseProcess();
    m_result = result;
    m_pendingResult = true;
    if (m_terminating && ProcessGroupMayRun(m_group)) {
        // The leader went but something it started lingers: wait for it, killing it when the
        // grace is over.
        m_groupWatch.start();
        return;
    }
    // Whatever the child left running goes with it.
    killGroup();
    emitFinished();
}

void ChildProcessRunner::killGroup()
{
    if (m_group > 0)
        ::kill(static_cast<pid_t>(-m_group), SIGKILL);
    if (m_process && m_process->processId() > 0)
        ::kill(static_cast<pid_t>(m_process->processId()), SIGKILL);
}

void ChildProcessRunner::emitFinished()
{
    m_graceTimer.stop();
    m_groupWatch.stop();
    if (!m_pendingResult)
        return;
    m_pendingResult = false;
    m_terminating = false;
    m_group = 0;
    emit finished(m_result);
}

void ChildProcessRunner::abandon()
{
    killGroup();
    m_pendingResult = false;
    m_terminating = false;
    m_graceTimer.stop();
    m_groupWatch.stop();
    m_group = 0;
    releaseProcess();
}

void ChildProcessRunner::releaseProcess()
{
    if (m_process == nullptr)
        return;
    QProcess *process = m_process;
    m_process = nullptr;
    process->disconnect(this);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // Killed, it ends at once and is reaped when its end is noticed; until then the process
    // object outlives this runner rather than wait for it.
    process->setParent(nullptr);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QObject::connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
    process->kill();
}
