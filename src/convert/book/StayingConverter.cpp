/*
 * Drives one converter process that stays loaded across books, exchanging single lines with it
 * over its pipes. start launches the launcher with --stay-loaded and sets the state to Loading.
 * The glue then answers "ready", and each convert sends one JSON request line, making the state
 * Converting until a "done <status>" line produces bookEnded. A request made during Loading waits
 * in m_pending and is sent when "ready" arrives. processEnded turns the end of the process into
 * cannotDrive, a crashed bookEnded or just ended, depending on the state and on whether retire or
 * terminate ended it.
 */
#include "convert/book/StayingConverter.h"

#include "base/FilePaths.h"
#include "convert/book/ConverterDeployment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray RequestLine(const StayingRequest &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("input"), request.input);
    object.insert(QStringLiteral("output"), request.output);
    object.insert(QStringLiteral("options"), QJsonArray::fromStringList(request.options));
    object.insert(QStringLiteral("log"), request.logPath);
    object.insert(QStringLiteral("scratch"), request.scratchFolder);
    // A width of zero or below is sent as 1, so the glue always prints at least one file at a
    // time.
    object.insert(QStringLiteral("width"), std::max(1, request.renderWidth));
    // Compact JSON escapes every line break inside a string: the request stays one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Trimming drops the line break and any "\r". "cannot" alone gives an empty why, and "cannot X"
// gives "X" because mid(7) skips "cannot ". "done 3" gives status 3, while "done x" fails toInt
// and stays Unknown.
GlueAnswer ParseGlueAnswer(const QByteArray &line)
{
    GlueAnswer answer;
    const QByteArray text = line.trimmed();
    if (text == "ready") {
        answer.kind = GlueAnswer::Kind::Ready;
    } else if (text == "cannot" || text.startsWith("cannot ")) {
        answer.kind = GlueAnswer::Kind::Cannot;
        answer.why = QString::fromUtf8(text.mid(7));
    } else if (text.startsWith("done ")) {
        bool ok = false;
        answer.status = text.mid(5).toInt(&ok);
        if (ok)
            answer.kind = GlueAnswer::Kind::Done;
    }
    return answer;
}

// A non-positive id is answered with 0 without reading /proc.
qint64 ResidentMemoryOf(qint64 processId)
{
    if (processId <= 0)
        return 0;
    const QByteArray status = ReadKernelFile(QStringLiteral("/proc/%1/status").arg(processId));
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

StayingConverter::StayingConverter(QObject *parent) : QObject(parent)
{
    connect(&m_runner, &ChildProcessRunner::outputReady, this, &StayingConverter::readAnswers);
    connect(&m_runner, &ChildProcessRunner::finished, this, &StayingConverter::processEnded);
    // When retire's grace passes and the process has still not ended, it is terminated, with 500
    // ms more before force.
    m_retireTimer.setSingleShot(true);
    connect(&m_retireTimer, &QTimer::timeout, this,
            [this] { terminate(std::chrono::milliseconds(500)); });
}

StayingConverter::~StayingConverter()
{
    abandon();
}

// Every field of the previous run is reset here, so one object can be started again after it has
// ended.
void StayingConverter::start(const QString &launcherPath, const QString &scratchFolder,
                             int niceness)
{
    const ToolInvocation launcher = InvocationOf(launcherPath);
    ChildCommand command;
    command.program = launcher.program;
    command.arguments = launcher.leadingArguments;
    command.arguments.append(QStringLiteral("--stay-loaded"));
    command.scratchFolder = scratchFolder;
    command.niceness = niceness;
    command.pipes = true;
    m_state = State::Loading;
    m_terminating = false;
    m_retiring = false;
    m_books = 0;
    m_partialLine.clear();
    m_pending.reset();
    m_runner.RunAndWait(command);
}

// Outside Ready, the request is stored in m_pending, which holds only one request. It is sent when
// "ready" arrives during Loading.
void StayingConverter::convert(const StayingRequest &request)
{
    if (m_state == State::Ready)
        send(request);
    else
        m_pending = request;
}

void StayingConverter::send(const StayingRequest &request)
{
    m_state = State::Converting;
    m_runner.write(RequestLine(request));
}

void StayingConverter::readAnswers()
{
    // Output can end partway through a line. Only complete lines are handled, and the tail stays
    // in m_partialLine for the next output.
    m_partialLine += m_runner.readOutput();
    for (qsizetype end = m_partialLine.indexOf('\n'); end >= 0; end = m_partialLine.indexOf('\n')) {
        const GlueAnswer answer = ParseGlueAnswer(m_partialLine.left(end));
        // The line is removed before it is handled, so the early returns below leave the buffer
        // consistent.
        m_partialLine.remove(0, end + 1);
        switch (answer.kind) {
        case GlueAnswer::Kind::Ready:
            // Each answer counts only in the state it belongs to: "ready" and "cannot" during
            // Loading, "done" during Converting. Any other answer is ignored.
            if (m_state != State::Loading)
                break;
            m_state = State::Ready;
            if (m_pending) {
                const StayingRequest request = *m_pending;
                m_pending.reset();
                send(request);
            }
            break;
        case GlueAnswer::Kind::Cannot:
            if (m_state != State::Loading)
                break;
            // State is Ended before the signals, so a handler that calls terminate, retire or
            // abandon finds nothing left to do.
            m_state = State::Ended;
            m_pending.reset();
            m_runner.abandon();
            emit cannotDrive(answer.why);
            emit ended();
            return;
        case GlueAnswer::Kind::Done:
            if (m_state != State::Converting)
                break;
            m_state = State::Ready;
            ++m_books;
            emit bookEnded(ChildResult{ChildResult::Kind::Exited, answer.status, QString()});
            // Lines after a done stay buffered until the next output arrives.
            return;
        case GlueAnswer::Kind::Unknown:
            break;
        }
    }
}

void StayingConverter::processEnded(const ChildResult &result)
{
    const State was = m_state;
    m_state = State::Ended;
    m_retireTimer.stop();
    // A retired converter ends quietly: only ended(), with no bookEnded and no cannotDrive.
    if (m_retiring) {
        emit ended();
        return;
    }
    // Ended by us while it still loaded, it said nothing about the converter.
    if (was == State::Loading && m_terminating && m_pending) {
        m_pending.reset();
        emit bookEnded(ChildResult{ChildResult::Kind::Crashed, 0, QString()});
    } else if (was == State::Loading) {
        m_pending.reset();
        // A start failure reports the runner's own error text. Any other end during loading
        // reports a fixed English sentence.
        if (result.kind == ChildResult::Kind::FailedToStart)
            emit cannotDrive(result.startError);
        else
            emit cannotDrive(QStringLiteral("the converter ended while it was loading"));
    } else if (was == State::Converting) {
        // Whatever ended it, it ended before it was done with the book.
        ChildResult crashed = result;
        // A normal exit status here is not the book's status, so it is reported as crashed. A kill
        // or other end keeps its own kind.
        if (crashed.kind == ChildResult::Kind::Exited)
            crashed.kind = ChildResult::Kind::Crashed;
        emit bookEnded(crashed);
    }
    emit ended();
}

void StayingConverter::terminate(std::chrono::milliseconds grace)
{
    if (m_state == State::Ended)
        return;
    // processEnded reads this flag to tell an end it caused from the converter's own end.
    m_terminating = true;
    m_runner.terminate(grace);
}

void StayingConverter::retire(std::chrono::milliseconds grace)
{
    if (m_state == State::Ended)
        return;
    // The waiting book is dropped. Closing its input lets the glue end by itself, and the timer
    // terminates it if it has not ended after `grace`.
    m_pending.reset();
    m_retiring = true;
    m_runner.closeInput();
    m_retireTimer.start(grace);
}

void StayingConverter::abandon()
{
    // The timer is stopped first, so retire's fallback terminate cannot fire later.
    m_retireTimer.stop();
    if (m_state == State::Ended && !m_runner.isRunning())
        return;
    m_state = State::Ended;
    m_pending.reset();
    m_runner.abandon();
}
