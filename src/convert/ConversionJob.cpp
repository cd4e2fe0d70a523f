#include "convert/ConversionJob.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/ConverterDeployment.h"
#include "convert/ConverterLog.h"
#include "convert/ConverterPool.h"
#include "convert/OutputLocation.h"
#include "convert/RunLeftovers.h"
#include "convert/TimeInWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace
{

// A fingerprint of what the converter has written so far: sizes and times of its log, its
// output and every file in its scratch folder. Any change counts as progress.
QByteArray activityOf(const ConversionTask &task, const QString &temporaryOutput)
{
    QByteArray stamp;
    const auto add = [&stamp](const QFileInfo &info) {
        stamp += QByteArray::number(info.size()) + ':' +
                 QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ';';
    };
    add(QFileInfo(task.logPath));
    add(QFileInfo(temporaryOutput));
    if (!task.scratchFolder.isEmpty()) {
        QDirIterator it(task.scratchFolder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            add(it.fileInfo());
        }
    }
    return stamp;
}

// A reason of ours, marked with QT_TRANSLATE_NOOP("ConversionJob", ...), in both wordings; each
// argument fills its place in both (an argument that itself has words passes both of its own).
template <typename... Arguments> Reason ourReason(const char *source, const Arguments &...arguments)
{
    return TranslateWording("ConversionJob", source, arguments...);
}

// The launcher's own complaints (engine/ebook-convert writes them in English) in the user's
// language; nothing for any other line.
std::optional<Reason> launcherReason(const QString &line)
{
    const char *notInstalled = QT_TRANSLATE_NOOP(
        "ConversionJob",
        "Quiremill error: the e-book converter ebook-convert is not installed (Debian package "
        "calibre)");
    if (line == TranslateText("ConversionJob", notInstalled, TextLanguage::English))
        return ourReason(notInstalled);
    const char *namesNothing = QT_TRANSLATE_NOOP(
        "ConversionJob",
        "Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: %1");
    const QString english = TranslateText("ConversionJob", namesNothing, TextLanguage::English);
    const QString before = english.left(english.indexOf(QStringLiteral("%1")));
    if (line.startsWith(before))
        return ourReason(namesNothing, line.mid(before.size()));
    return std::nullopt;
}

} // namespace

QString ConversionOutcome::errorDetail() const
{
    return reason.isEmpty()
               ? QString()
               : QLatin1Char(' ') +
                     QCoreApplication::translate("ConversionOutcome", "Error: %1").arg(reason);
}

Reason StoppedDuringReason()
{
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob", "the run was stopped during its conversion"));
}

Reason StoppedBeforeReason()
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the run was stopped before it started"));
}

Reason StalledReason(std::chrono::seconds silence)
{
    const int seconds = static_cast<int>(silence.count());
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob", "the converter stopped responding (no progress for %1)"),
        Reason{DurationInWords(seconds), DurationInWords(seconds, TextLanguage::English)});
}

Reason NotPreparedReason(const Wording &why)
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the converter could not be prepared: %1"),
                     why);
}

Reason NotStartedReason(const QString &why)
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the converter could not be started: %1"),
                     why);
}

Reason ToolSetRemovedReason(const QString &folder)
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob",
                                       "the converter's tool set was removed during the run: %1"),
                     QDir::cleanPath(folder));
}

Reason NameTooLongReason(const QString &outputPath, int nameMax)
{
    return ourReason(
        QT_TRANSLATE_NOOP(
            "ConversionJob",
            "the name of its PDF is too long for its folder (%1 bytes, at most %2): %3"),
        QString::number(FileNameOf(outputPath, QLatin1Char('/')).toUtf8().size()),
        QString::number(nameMax), outputPath);
}

Reason NoSuchFileReason()
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "no such file"));
}

Reason NotRegularFileReason()
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "not a regular file"));
}

Reason EmptyFileReason()
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the file is empty"));
}

Reason UnreadableFileReason(int error)
{
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the file cannot be read: %1"),
                     SystemWording(error));
}

Reason FolderNotWritableReason(const QString &folder, int error)
{
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob", "the folder for its PDF cannot be written to: %1: %2"),
        folder, SystemWording(error));
}

Reason NameRefusedReason(const QString &outputPath)
{
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob",
                          "the file system of its folder does not allow the name of its PDF: %1"),
        outputPath);
}

Reason KeptFolderReason(const QString &folder, int error)
{
    if (error == ELOOP || error == ENOTDIR)
        return ourReason(
            QT_TRANSLATE_NOOP("ConversionJob",
                              "the folder for its PDF is a symbolic link or not a folder: %1"),
            folder);
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob", "the folder for its PDF could not be made: %1: %2"),
        folder, SystemWording(error));
}

Reason NameNotUtf8Reason(const QString &shownPath)
{
    return shownPath.endsWith(QLatin1Char('/'))
               ? ourReason(QT_TRANSLATE_NOOP("ConversionJob",
                                             "folder name not valid UTF-8, not searched for books"))
               : ourReason(QT_TRANSLATE_NOOP("ConversionJob", "name not valid UTF-8"));
}

Reason UnreadableFolderReason(int error)
{
    return ourReason(
        QT_TRANSLATE_NOOP("ConversionJob", "the folder cannot be read, not searched for books: %1"),
        SystemWording(error));
}

bool IsCompletePdf(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file) || file.size() < 5)
        return false;
    if (file.read(5) != "%PDF-")
        return false;
    const qint64 tail = qMin<qint64>(1024, file.size());
    return file.seek(file.size() - tail) && file.read(tail).contains("%%EOF");
}

bool PdfIsUpToDate(const QString &pdfPath, const QString &bookPath)
{
    struct stat pdf;
    struct stat book;
    if (::stat(QFile::encodeName(pdfPath).constData(), &pdf) != 0 ||
        ::stat(QFile::encodeName(bookPath).constData(), &book) != 0 || !S_ISREG(pdf.st_mode))
        return false;
    const auto older = [](const timespec &one, const timespec &other) {
        return one.tv_sec != other.tv_sec ? one.tv_sec < other.tv_sec : one.tv_nsec < other.tv_nsec;
    };
    return !older(pdf.st_mtim, book.st_mtim) && IsCompletePdf(pdfPath);
}

ConversionJob::ConversionJob(StepFailureReport report, QObject *parent)
    : QObject(parent), m_steps(std::move(report))
{
    connect(&m_runner, &ChildProcessRunner::started, this, &ConversionJob::started);
    connect(&m_runner, &ChildProcessRunner::finished, this, &ConversionJob::converterEnded);
    m_watch.setInterval(WatchMilliseconds);
    connect(&m_watch, &QTimer::timeout, this, &ConversionJob::watchForProgress);
}

void ConversionJob::start(const ConversionTask &task)
{
    m_task = task;
    m_temporaryOutput.clear();
    m_inputLink.clear();
    m_ending = Ending::None;
    m_clock.start();
    m_runStart = task.runStart.count() != 0 ? task.runStart : FileClockNow();
    m_nextOutputPath = task.nextOutputPath;
    m_steps.step(166, [&] {
        // Absolute, so the converter never mistakes a name for an option or for a bare extension.
        const QString output = QFileInfo(task.outputPath).absoluteFilePath();
        const int nameMax = NameMaxFor(FolderOf(output, QLatin1Char('/')));
        do {
            m_temporaryOutput = TemporaryOutputPath(output, TemporaryPdfTag(), nameMax);
        } while (QFileInfo::exists(m_temporaryOutput));
        if (!m_nextOutputPath) {
            const auto names = std::make_shared<OutputNames>(QStringList{task.inputPath});
            names->take(output, nameMax);
            m_nextOutputPath = [names, output, nameMax] { return names->take(output, nameMax); };
        }
    });
    ChildCommand command;
    ToolInvocation converter;
    m_steps.step(168, [&] {
        // The launcher is a script in the working folder: run through its interpreter, it needs
        // no right to execute files there.
        converter = InvocationOf(task.converterPath);
        command.program = converter.program;
    });
    m_steps.step(170, [&] {
        // The input is made absolute too: no name that starts with "-" reaches the converter.
        QString input = QFileInfo(task.inputPath).absoluteFilePath();
        // The converter picks how to read a book by its extension and refuses a name without
        // one: such a book is given as what this program converts, under a link that says so.
        if (QFileInfo(input).suffix().isEmpty() && !task.scratchFolder.isEmpty()) {
            const QString link = task.scratchFolder + QStringLiteral("/book.azw3");
            DeleteFileIfPresent(link);
            if (QFile::link(input, link)) {
                m_inputLink = link;
                input = link;
            }
        }
        command.arguments = converter.leadingArguments;
        command.arguments += {input, m_temporaryOutput};
        command.arguments += task.options;
    });
    m_steps.step(172, [&] {
        command.logPath = task.logPath;
        command.scratchFolder = task.scratchFolder;
        command.niceness = task.niceness;
    });
    m_command = command;
    m_request.input = command.arguments.value(converter.leadingArguments.size());
    m_request.output = m_temporaryOutput;
    m_request.options = task.options;
    m_request.logPath = task.logPath;
    m_request.scratchFolder = task.scratchFolder;
    m_request.renderWidth = task.renderWidth;
    m_retried = false;
    if (task.pool && task.pool->enabled())
        startStaying();
    else
        startOwnProcess();
    m_progress.reset();
    m_lastActivity.clear();
    m_sinceActivity.start();
    m_watch.start();
}

void ConversionJob::startOwnProcess()
{
    m_steps.step(178, [&] { m_runner.RunAndWait(m_command); });
}

void ConversionJob::startStaying()
{
    m_staying = m_task.pool->take();
    connect(m_staying, &StayingConverter::bookEnded, this, &ConversionJob::stayingEnded);
    connect(m_staying, &StayingConverter::cannotDrive, this, [this](const QString &why) {
        releaseStaying();
        m_task.pool->fallBack(why);
        if (m_ending != Ending::None) {
            converterEnded(ChildResult{ChildResult::Kind::Crashed, 0, QString()});
            return;
        }
        startOwnProcess();
    });
    m_staying->convert(m_request);
}

void ConversionJob::stayingEnded(const ChildResult &result)
{
    releaseStaying();
    // A converter that dies during a book may have been hurt by an earlier one: the book is tried
    // once more in a fresh converter, from the start, before its failure counts.
    if (result.kind == ChildResult::Kind::Crashed && m_ending == Ending::None && !m_retried &&
        m_task.pool && m_task.pool->enabled()) {
        m_retried = true;
        TryDeleteFile(m_temporaryOutput);
        QFile(m_task.logPath).resize(0);
        m_progress.reset();
        startStaying();
        return;
    }
    converterEnded(result);
}

void ConversionJob::releaseStaying()
{
    if (!m_staying)
        return;
    StayingConverter *converter = m_staying;
    m_staying = nullptr;
    converter->disconnect(this);
    if (m_task.pool)
        m_task.pool->giveBack(converter);
}

qint64 ConversionJob::converterProcessId() const
{
    return m_staying ? m_staying->processId() : m_runner.processId();
}

void ConversionJob::stop()
{
    if (m_ending != Ending::None)
        return;
    if (m_staying) {
        m_ending = Ending::Stopped;
        m_staying->terminate(Grace);
        return;
    }
    if (!m_runner.isRunning())
        return;
    m_ending = Ending::Stopped;
    m_runner.terminate(Grace);
}

void ConversionJob::abandon()
{
    m_watch.stop();
    if (m_staying) {
        StayingConverter *converter = m_staying;
        m_staying = nullptr;
        converter->disconnect(this);
        converter->abandon();
    }
    m_runner.abandon();
    removeLeftovers();
}

void ConversionJob::watchForProgress()
{
    if (m_ending != Ending::None)
        return;
    if (m_progress.readAppended(m_task.logPath) && m_progress.percent())
        emit progress(*m_progress.percent());
    if (m_task.stallLimit.count() <= 0)
        return;
    const QByteArray activity = activityOf(m_task, m_temporaryOutput);
    if (activity != m_lastActivity) {
        m_lastActivity = activity;
        m_sinceActivity.start();
        return;
    }
    if (m_sinceActivity.hasExpired(std::chrono::milliseconds(m_task.stallLimit).count())) {
        m_ending = Ending::Stalled;
        m_watch.stop();
        if (m_staying)
            m_staying->terminate(Grace);
        else
            m_runner.terminate(Grace);
    }
}

void ConversionJob::converterEnded(const ChildResult &result)
{
    m_watch.stop();
    ConversionOutcome outcome;
    outcome.position = m_task.position;
    outcome.inputPath = m_task.inputPath;
    outcome.outputPath = m_task.outputPath;
    Reason why;
    if (m_ending == Ending::None && m_steps.test(180, [&] {
            return result.exitedWith(0) && IsCompletePdf(m_temporaryOutput);
        })) {
        const QString wanted = QFileInfo(m_task.outputPath).absoluteFilePath();
        const Placement placed =
            PlaceOutput(m_temporaryOutput, wanted, m_runStart, m_nextOutputPath);
        outcome.converted = !placed.path.isEmpty();
        if (outcome.converted && placed.path != wanted)
            outcome.outputPath = placed.path;
        if (!outcome.converted)
            why = ourReason(
                QT_TRANSLATE_NOOP("ConversionJob", "the PDF could not be saved as %1: %2"),
                m_task.outputPath,
                placed.noNameLeft
                    ? ourReason(QT_TRANSLATE_NOOP("ConversionJob", "no free name for it is left"))
                    : SystemWording(placed.error));
    } else {
        why = failureReason(result);
    }
    m_steps.step(198, [&] { DeleteFileIfPresent(m_task.logPath); });
    if (const int failure = removeLeftovers()) {
        const Reason leftover = ourReason(
            QT_TRANSLATE_NOOP("ConversionJob", "its temporary file %1 could not be removed: %2"),
            m_temporaryOutput, SystemWording(failure));
        why = why.text.isEmpty() ? leftover : JoinedWordings({why, leftover}, QStringLiteral("; "));
    }
    outcome.setReason(why);
    outcome.seconds = m_clock.elapsed() / 1000.0;
    emit finished(outcome);
}

Reason ConversionJob::failureReason(const ChildResult &result)
{
    switch (m_ending) {
    case Ending::Stopped:
        return StoppedDuringReason();
    case Ending::Stalled:
        return StalledReason(m_task.stallLimit);
    case Ending::None:
        break;
    }
    if (result.kind == ChildResult::Kind::FailedToStart) {
        // The system would only say that some file is missing. The tool set was there when the
        // run began: gone now, it was removed while the run went on (its temporary folder cleaned
        // up beneath it, say), and every book still waiting fails for it.
        if (!m_task.converterPath.isEmpty() && !FileExists(m_task.converterPath))
            return ToolSetRemovedReason(FolderOf(m_task.converterPath, QLatin1Char('/')));
        return NotStartedReason(result.startError);
    }
    // The folder removed or made read-only meanwhile (a memory card pulled out, say): the
    // converter would only name the hidden file it could not write there.
    if (const QString folder = FolderOf(m_temporaryOutput, QLatin1Char('/'));
        const int error = FolderWriteError(folder))
        return FolderNotWritableReason(QDir::cleanPath(folder), error);
    QString reason;
    if (!m_steps.test(184, [&] { return !FileExists(m_task.logPath); })) {
        QStringList lines;
        m_steps.step(186, [&] { lines = ReadTextFileLines(m_task.logPath); });
        m_steps.step(188, [&] { reason = ErrorLineFrom(lines); });
    }
    if (const std::optional<Reason> launcher = launcherReason(reason))
        return *launcher;
    // The converter's own words, the same for people and scripts.
    if (!reason.isEmpty())
        return Reason{reason, reason};
    // The converter said nothing about it: say what went wrong as far as we can see.
    if (result.kind == ChildResult::Kind::Crashed)
        return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the converter ended abnormally"));
    if (result.exitCode != 0)
        return ourReason(
            QT_TRANSLATE_NOOP("ConversionJob", "the converter ended with exit status %1"),
            QString::number(result.exitCode));
    if (!FileExists(m_temporaryOutput))
        return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the converter wrote no PDF"));
    return ourReason(QT_TRANSLATE_NOOP("ConversionJob", "the converter wrote an incomplete PDF"));
}

int ConversionJob::removeLeftovers()
{
    // A converter that failed or was stopped half-way may have left a partial file. The folder is
    // the user's: when it no longer lets the file go, it stays as the user made it.
    if (!m_inputLink.isEmpty())
        DeleteFileIfPresent(m_inputLink);
    return TryDeleteFile(m_temporaryOutput);
}
