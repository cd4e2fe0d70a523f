#include "convert/ChildProcessRunner.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"

#include <QFile>
#include <QProcess>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Whether any process of the group still runs. A process that has ended but waits to be reaped
// by someone else counts as gone: it holds nothing any more.
bool groupAlive(qint64 group)
{
    if (group <= 0)
        return false;
    DIR *processes = ::opendir("/proc/self") ? ::opendir("/proc") : nullptr;
    if (processes == nullptr)
        return ::kill(static_cast<pid_t>(-group), 0) == 0 || errno == EPERM;
    bool alive = false;
    while (const dirent *entry = ::readdir(processes)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QLatin1String(entry->d_name)));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid pgrp ...; the name may hold spaces and parentheses.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z") {
            alive = true;
            break;
        }
    }
    ::closedir(processes);
    return alive;
}

} // namespace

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
        if (!groupAlive(m_group))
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
    m_process->setChildProcessModifier([niceness] {
        ::setsid();
        if (niceness > 0)
            ::setpriority(PRIO_PROCESS, 0, niceness);
    });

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
    if (m_terminating && groupAlive(m_group)) {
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
