#include "convert/book/ChildProcessRunner.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"

#include <QCoreApplication>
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
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// How often the guard looks at the program and at the converter's group.
constexpr int GuardPollMilliseconds = 50;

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

    // Waits until the program ends, a signal comes or `milliseconds` pass (-1: no limit; without
    // a pidfd never more than a moment).
    void wait(int milliseconds) const
    {
        if (pidfd >= 0) {
            pollfd ended = {pidfd, POLLIN, 0};
            ::poll(&ended, 1, milliseconds);
            return;
        }
        const timespec pause = {0, GuardPollMilliseconds * 1000000L};
        ::nanosleep(&pause, nullptr);
    }
};

// What the kernel tells of a process in /proc/<pid>/stat.
struct ProcessStat {
    long pid = 0;
    char state = '?';
    long parent = 0;
    long group = 0;
    long session = 0;
};

// Reads the process's stat in `folder` (an open /proc); false when it cannot be read, with errno
// saying why. Bare system calls only.
bool readProcessStat(int folder, const char *name, ProcessStat *stat)
{
    char path[64];
    char *end = path;
    for (const char *c = name; *c != '\0' && end < path + 40; ++c)
        *end++ = *c;
    for (const char *c = "/stat"; *c != '\0'; ++c)
        *end++ = *c;
    *end = '\0';
    const int file = ::openat(folder, path, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char line[1024];
    const ssize_t read = ::read(file, line, sizeof line - 1);
    const int readError = errno;
    ::close(file);
    if (read <= 0) {
        errno = read < 0 ? readError : EIO;
        return false;
    }
    // pid (name) state ppid pgrp session ...; the name may hold spaces and parentheses.
    const char *field = nullptr;
    for (const char *c = line; c < line + read; ++c) {
        if (*c == ')')
            field = c;
    }
    if (field == nullptr || field + 2 >= line + read) {
        errno = EIO;
        return false;
    }
    stat->state = field[2];
    field += 3;
    long *const numbers[] = {&stat->parent, &stat->group, &stat->session};
    for (long *number : numbers) {
        while (field < line + read && *field == ' ')
            ++field;
        *number = 0;
        for (; field < line + read && *field >= '0' && *field <= '9'; ++field)
            *number = *number * 10 + (*field - '0');
    }
    return true;
}

// Calls `visit` with the stat of every process /proc lists, until it returns false. A process
// whose stat cannot be read is given with state '?' unless it is simply gone. False when /proc
// could not be listed in full. Bare system calls only.
template <typename Visit> bool forEachProcess(Visit visit)
{
    const int folder = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    bool complete = true;
    alignas(dirent64) char entries[4096];
    for (bool going = true; going;) {
        const long length = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
        if (length <= 0) {
            complete = length == 0;
            break;
        }
        for (long offset = 0; offset < length && going;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(entries + offset);
            offset += entry->d_reclen;
            long pid = 0;
            const char *digit = entry->d_name;
            for (; *digit >= '0' && *digit <= '9'; ++digit)
                pid = pid * 10 + (*digit - '0');
            if (*digit != '\0' || pid == 0)
                continue;
            ProcessStat stat;
            if (!readProcessStat(folder, entry->d_name, &stat)) {
                if (errno == ENOENT || errno == ESRCH)
                    continue;
                stat = ProcessStat();
            }
            stat.pid = pid;
            going = visit(stat);
        }
    }
    ::close(folder);
    return complete;
}

// Whether a process of the session `session` other than `self` has not ended, as /proc shows;
// what cannot be looked at counts as running. Bare system calls only.
bool othersRunInSession(pid_t session, pid_t self)
{
    bool running = false;
    const bool complete = forEachProcess([&](const ProcessStat &stat) {
        if (stat.pid == self)
            return true;
        running = stat.state == '?' || (stat.session == session && stat.state != 'Z');
        return !running;
    });
    return running || !complete;
}

// Sends `signalNumber` to every process of the session `session` but `self`: those that put
// themselves into a process group of their own as well. Each is held by a pidfd while its
// session is checked, so that an id used again meanwhile is never signalled. Bare system calls
// only.
void signalSession(pid_t session, int signalNumber, pid_t self)
{
    if (session <= 0)
        return;
    // Opened for the first process to check, and kept for the others.
    int proc = -1;
    forEachProcess([&](const ProcessStat &stat) {
        if (stat.session != session || stat.pid == self || stat.state == 'Z')
            return true;
        const long pidfd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(stat.pid), 0);
        if (pidfd < 0) {
            if (errno == ENOSYS)
                ::kill(static_cast<pid_t>(stat.pid), signalNumber);
            return true;
        }
        char name[24];
        char *end = name + sizeof name - 1;
        *end = '\0';
        for (long rest = stat.pid; rest > 0 && end > name; rest /= 10)
            *--end = char('0' + rest % 10);
        if (proc < 0)
            proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ProcessStat again;
        if (proc >= 0 && readProcessStat(proc, end, &again) && again.session == session)
            ::syscall(SYS_pidfd_send_signal, static_cast<int>(pidfd), signalNumber, nullptr, 0);
        ::close(static_cast<int>(pidfd));
        return true;
    });
    if (proc >= 0)
        ::close(proc);
}

// Only wakes the guard.
extern "C" void onConverterGone(int) {}

// The guard: a small process in the converter's session and group, its child, that kills the
// whole session (the converter and every helper it started, which the kernel's parent-death
// signal does not reach, those in process groups of their own too) as soon as the program is
// gone, however it ended. Once the converter has gone it leaves as soon as nothing else of the
// session runs, so waiting for the session never waits for it long; a request to end the group
// is not for it. It keeps no file of the program open. Made with the
// bare system call between the program's fork and exec (where the C library's fork may not run),
// it uses only bare system calls too.
[[noreturn]] void guardGroup(pid_t converter, ProgramWatch watch)
{
    if (watch.pidfd > 3)
        ::close_range(3, static_cast<unsigned>(watch.pidfd - 1), 0);
    ::close_range(static_cast<unsigned>(std::max(3, watch.pidfd + 1)), ~0U, 0);
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
        ::signal(signalNumber, SIG_IGN);
    struct sigaction wake = {};
    wake.sa_handler = onConverterGone;
    sigemptyset(&wake.sa_mask);
    ::sigaction(SIGUSR1, &wake, nullptr);
    sigset_t woken;
    sigemptyset(&woken);
    sigaddset(&woken, SIGUSR1);
    ::sigprocmask(SIG_UNBLOCK, &woken, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGUSR1);
    const pid_t self = static_cast<pid_t>(::syscall(SYS_getpid));
    for (;;) {
        if (watch.programGone()) {
            ::kill(-converter, SIGKILL);
            signalSession(converter, SIGKILL, self);
            ::_exit(0);
        }
        const bool converterGone = ::getppid() != converter;
        if (converterGone && !othersRunInSession(converter, self))
            ::_exit(0);
        watch.wait(converterGone ? GuardPollMilliseconds : -1);
    }
}

// In the child between fork and exec: makes it the leader of a session (and so of a process
// group) of its own, lowers its priority, has it end with the program (the kernel's parent-death
// signal), and starts its guard.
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
    const pid_t converter = ::getpid();
    const long guard = ::syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (guard == 0)
        guardGroup(converter, watch);
    if (watch.pidfd >= 0)
        ::close(watch.pidfd);
    // The program ended before its death could be signalled.
    if (::getppid() != watch.program)
        ::_exit(127);
}

// What a line of /proc/<pid>/stat tells: whether the process belongs to `group`, or to the
// session of that id, and has not ended.
bool runsInGroup(const QByteArray &statLine, qint64 group)
{
    // pid (name) state ppid pgrp session ...; the name may hold spaces and parentheses.
    const QList<QByteArray> fields = statLine.mid(statLine.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 3 &&
           (fields[2].toLongLong() == group || fields[3].toLongLong() == group) && fields[0] != "Z";
}

bool mayReapOrphans()
{
    int subreaper = 0;
    return ::getpid() == 1 ||
           (::prctl(PR_GET_CHILD_SUBREAPER, &subreaper, 0, 0, 0) == 0 && subreaper != 0);
}

// As a container's first process or a subreaper, the program inherits the converters' guards and
// helpers once their parents end: they are reaped as soon as they end, which is at the latest
// when their session is killed, a moment after the converter has ended.
void reapInheritedSoon()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr || !mayReapOrphans())
        return;
    for (const int milliseconds : {20, 250, 1000, 5000})
        QTimer::singleShot(milliseconds, application, [] { ReapInheritedProcesses(); });
}

} // namespace

int ReapInheritedProcesses()
{
    const long self = ::getpid();
    const long ownSession = ::getsid(0);
    QList<pid_t> ended;
    forEachProcess([&](const ProcessStat &stat) {
        // A child the program started itself is in its session, or leads one of its own.
        if (stat.parent == self && stat.state == 'Z' && stat.pid != stat.session &&
            stat.session != ownSession)
            ended.append(static_cast<pid_t>(stat.pid));
        return true;
    });
    int reaped = 0;
    for (const pid_t pid : std::as_const(ended))
        reaped += ::waitpid(pid, nullptr, WNOHANG) == pid ? 1 : 0;
    return reaped;
}

bool ProcessGroupMayRun(qint64 group, const QString &procFolder)
{
    if (group <= 0)
        return false;
    // Something may be left, if only waiting to be reaped by someone else (it has ended and
    // holds nothing any more); a helper in a group of its own escapes the kernel's count of the
    // group. Whatever cannot be looked at counts as running, unless the kernel knows of nothing
    // left in the group.
    const QByteArray folder = QFile::encodeName(procFolder);
    DIR *processes = ::opendir(folder.constData());
    if (processes == nullptr)
        return !(::kill(static_cast<pid_t>(-group), 0) != 0 && errno == ESRCH);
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
    if (!command.scratchFolder.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), command.scratchFolder);
        m_process->setProcessEnvironment(environment);
    }
    const QString logPath = command.logPath.isEmpty() ? QProcess::nullDevice() : command.logPath;
    if (command.pipes) {
        m_process->setStandardErrorFile(logPath);
        connect(m_process, &QProcess::readyReadStandardOutput, this,
                &ChildProcessRunner::outputReady);
    } else {
        m_process->setStandardInputFile(QProcess::nullDevice());
        // Both streams into one file: failures are explained on standard error.
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(logPath);
    }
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

bool ChildProcessRunner::write(const QByteArray &data)
{
    return m_process != nullptr && m_process->write(data) == data.size();
}

QByteArray ChildProcessRunner::readOutput()
{
    return m_process ? m_process->readAllStandardOutput() : QByteArray();
}

void ChildProcessRunner::closeInput()
{
    if (m_process)
        m_process->closeWriteChannel();
}

void ChildProcessRunner::terminate(std::chrono::milliseconds grace)
{
    if (m_process == nullptr || m_terminating)
        return;
    m_terminating = true;
    // Until the child has made its session there is no group yet, and nothing of its own to end.
    if (m_group <= 0 || ::kill(static_cast<pid_t>(-m_group), SIGTERM) != 0)
        m_process->terminate();
    // Helpers that made process groups of their own are still of the session.
    signalSession(static_cast<pid_t>(m_group), SIGTERM, 0);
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
    if (m_group > 0) {
        ::kill(static_cast<pid_t>(-m_group), SIGKILL);
        signalSession(static_cast<pid_t>(m_group), SIGKILL, 0);
    }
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
    reapInheritedSoon();
    emit finished(m_result);
}

void ChildProcessRunner::abandon()
{
    if (m_process != nullptr)
        reapInheritedSoon();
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
