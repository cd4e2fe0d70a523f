#include "convert/ChildProcessRunner.h"

#include "app/CaptionedProgressBar.h"
#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "convert/ConversionReport.h"

#include <QProcess>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <unistd.h>

namespace
{

constexpr int TicksBeforeWaitCount = 50;
constexpr int TicksPerCreep = 150;

// The whole number nearest to x; a half goes to the even neighbour.
double nearestEven(double x)
{
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

} // namespace

QString WaitCaption(const QString &text, int tick)
{
    if (tick < TicksBeforeWaitCount)
        return text;
    QString caption = text;
    if (!text.isEmpty())
        caption += QStringLiteral(", ");
    return caption + QStringLiteral("Please wait.. ") +
           QString::number(tick - TicksBeforeWaitCount);
}

QString RestingCaption(const QString &text)
{
    return text.isEmpty() ? RestingBarCaption : text;
}

std::optional<double> CreepValue(int tick, std::optional<int> startValue, std::optional<int> count)
{
    const int n = tick - TicksBeforeWaitCount;
    if (n < 0 || n % TicksPerCreep != 0 || !startValue)
        return std::nullopt;
    const double start = *startValue;
    double step = 0;
    double limit = 0;
    if (count) {
        if (*count <= 0)
            return std::nullopt;
        const double share = 100.0 / *count;
        step = nearestEven(share / 10);
        limit = nearestEven(share + start - step);
    } else {
        step = nearestEven((100 - start) / 10);
        limit = 100 - step;
    }
    const double candidate = static_cast<double>(n) / TicksPerCreep * step + start;
    return std::min(candidate >= limit ? limit : candidate, 100.0);
}

int StartFailureResult(int errorNumber)
{
    return StartFailureBase + errorNumber;
}

ChildProcessRunner::ChildProcessRunner(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(TickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &ChildProcessRunner::tick);
}

ChildProcessRunner::~ChildProcessRunner()
{
    abandon();
}

void ChildProcessRunner::RunAndWait(const ChildCommand &command, const WaitDisplay &display)
{
    abandon();
    m_display = display;
    m_tick = 0;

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
    // it starts, so abandon() can end them all together.
    m_process->setChildProcessModifier([] { ::setsid(); });

    QProcess *process = m_process;
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        processEnded(status == QProcess::NormalExit ? exitCode : -1);
    });
    connect(process, &QProcess::errorOccurred, this, [this, command](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        const int number = FileExists(command.program) ? RuntimeError::PermissionDenied
                                                       : RuntimeError::FileNotFound;
        // The bar keeps its caption: nothing ran. Reported from the event loop so the caller
        // never sees finished() before RunAndWait has returned.
        releaseProcess();
        QTimer::singleShot(0, this, [this, number] { emit finished(StartFailureResult(number)); });
    });

    if (m_display.bar)
        m_timer.start();
    process->start();
}

qint64 ChildProcessRunner::processId() const
{
    return m_process ? m_process->processId() : 0;
}

void ChildProcessRunner::tick()
{
    ++m_tick;
    if (m_tick < TicksBeforeWaitCount)
        return;
    m_display.bar->setCaption(WaitCaption(m_display.text, m_tick));
    if (const std::optional<double> value =
            CreepValue(m_tick, m_display.startValue, m_display.count))
        m_display.bar->setProgress(*value);
}

void ChildProcessRunner::processEnded(int result)
{
    releaseProcess();
    if (m_display.bar)
        m_display.bar->setCaption(RestingCaption(m_display.text));
    emit finished(result);
}

void ChildProcessRunner::abandon()
{
    if (m_process) {
        const qint64 pid = m_process->processId();
        if (pid > 0) {
            ::kill(static_cast<pid_t>(-pid), SIGKILL);
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
    releaseProcess();
}

void ChildProcessRunner::releaseProcess()
{
    m_timer.stop();
    if (m_process) {
        QProcess *process = m_process;
        m_process = nullptr;
        process->disconnect(this);
        if (process->state() == QProcess::NotRunning) {
            process->deleteLater();
        } else {
            // Killed, it ends at once and is reaped when its end is noticed; until then the
            // process object outlives this runner rather than wait for it.
            process->setParent(nullptr);
            connect(process, &QProcess::finished, process, &QObject::deleteLater);
            process->kill();
        }
    }
}
