#include "convert/book/ConversionJob.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/book/ConverterDeployment.h"
#include "convert/book/ConverterLog.h"
#include "convert/book/ConverterPool.h"
#include "convert/book/Reasons.h"
#include "convert/ebook/BookHeader.h"
#include "convert/output/OutputLocation.h"
#include "convert/output/RunLeftovers.h"
#include "convert/progress/TimeInWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

std::chrono::seconds StallLimitFor(std::chrono::seconds base, qint64 textBytes)
{
    if (base.count() <= 0)
        return std::chrono::seconds(0);
    return base + std::chrono::seconds(std::max<qint64>(0, textBytes) *
                                       StallSecondsPerMegabyteOfText / 1000000);
}

void ConversionOutcome::setReason(const Reason &why)
{
    reason = why.text;
    englishReason = why.english;
    kind = why.text.isEmpty() ? FailureKind::None : why.kind;
    explanation = why.sentence.isEmpty() ? FailureSentence(kind) : why.sentence;
}

QString ConversionOutcome::explainedReason() const
{
    if (explanation.isEmpty() || reason.isEmpty())
        return explanation + reason;
    return QCoreApplication::translate("ConversionOutcome", "%1 (%2)").arg(explanation, reason);
}

QString ConversionOutcome::errorDetail() const
{
    const QString explained = explainedReason();
    return explained.isEmpty()
               ? QString()
               : QLatin1Char(' ') +
                     QCoreApplication::translate("ConversionOutcome", "Error: %1").arg(explained);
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
    m_temporaryName.clear();
    m_converterOutput.clear();
    m_folder = std::make_shared<const FolderHandle>();
    m_inputLink.clear();
    m_ending = Ending::None;
    m_clock.start();
    m_runStart = task.runStart.count() != 0 ? task.runStart : FileClockNow();
    m_nextOutputPath = task.nextOutputPath;
    m_steps.step(166, [&] {
        // Absolute, so the converter never mistakes a name for an option or for a bare extension.
        const QString output = QFileInfo(task.outputPath).absoluteFilePath();
        const QString folder = FolderOf(output, QLatin1Char('/'));
        m_folder = task.outputFolder && task.outputFolder->isOpen()
                       ? task.outputFolder
                       : std::make_shared<const FolderHandle>(FolderHandle::open(folder));
        const int nameMax = NameMaxFor(folder);
        struct stat taken;
        do {
            m_temporaryOutput = TemporaryOutputPath(output, TemporaryPdfTag(), nameMax);
            m_temporaryName = FileNameOf(m_temporaryOutput, QLatin1Char('/'));
        } while (::fstatat(folderDescriptor(), temporaryInFolder().constData(), &taken,
                           AT_SYMLINK_NOFOLLOW) == 0);
        // The converter writes into the folder as it is held, never through a link put in its
        // path's way meanwhile.
        const QString held = m_folder->heldPath();
        m_converterOutput =
            held.isEmpty() ? m_temporaryOutput : held + QLatin1Char('/') + m_temporaryName;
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
        command.arguments += {input, m_converterOutput};
        command.arguments += task.options;
    });
    m_steps.step(172, [&] {
        command.logPath = task.logPath;
        command.scratchFolder = task.scratchFolder;
        command.niceness = task.niceness;
    });
    // The book as the converter is about to read it, for the PDF's record.
    m_origin = OriginOf(task.inputPath);
    m_layoutKey = LayoutKeyOf(task.options);
    m_book = FingerprintOf(task.inputPath);
    m_command = command;
    m_request.input = command.arguments.value(converter.leadingArguments.size());
    m_request.output = m_converterOutput;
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
        removeTemporaryOutput();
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
    if (m_ending != Ending::None || (!m_staying && !m_runner.isRunning()))
        return;
    m_ending = Ending::Stopped;
    terminateConverter();
}

void ConversionJob::terminateConverter()
{
    if (m_staying)
        m_staying->terminate(Grace);
    else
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
    const QByteArray activity = activityOf(m_task, m_converterOutput);
    if (activity != m_lastActivity) {
        m_lastActivity = activity;
        m_sinceActivity.start();
        return;
    }
    if (m_sinceActivity.hasExpired(std::chrono::milliseconds(m_task.stallLimit).count())) {
        m_ending = Ending::Stalled;
        m_watch.stop();
        terminateConverter();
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
            return result.exitedWith(0) && IsCompletePdf(m_converterOutput);
        })) {
        const QString wanted = QFileInfo(m_task.outputPath).absoluteFilePath();
        Placement placed;
        // Recorded and on disk before it takes the place of an earlier PDF.
        const int pdf = ::openat(folderDescriptor(), temporaryInFolder().constData(),
                                 O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (pdf < 0) {
            placed.error = errno;
        } else {
            BookFingerprint unread;
            unread.readAt = m_runStart;
            placed.error = SealPdf(pdf, m_origin, m_book.value_or(unread), m_layoutKey);
            ::close(pdf);
        }
        if (placed.error == 0 && m_folder->isOpen()) {
            placed = PlaceOutput(m_folder->descriptor(), m_temporaryName, wanted, m_runStart,
                                 m_origin, m_nextOutputPath);
            // The new name on disk too, as a safe-save does.
            if (!placed.path.isEmpty())
                ::fsync(m_folder->descriptor());
        } else if (placed.error == 0) {
            placed = PlaceOutput(m_temporaryOutput, wanted, m_runStart, m_nextOutputPath,
                                 MoveForms::OneStep, m_origin);
        }
        outcome.converted = !placed.path.isEmpty();
        if (outcome.converted && placed.path != wanted)
            outcome.outputPath = placed.path;
        if (!outcome.converted)
            why = OurReason(
                placed.noNameLeft ? FailureKind::OutputNotWritable
                                  : OutputFailureKind(placed.error),
                QT_TRANSLATE_NOOP("ConversionJob", "the PDF could not be saved as %1: %2"),
                m_task.outputPath,
                placed.noNameLeft
                    ? TranslateWording("ConversionJob",
                                       QT_TRANSLATE_NOOP("ConversionJob", "no free name for it "
                                                                          "is left"))
                    : SystemWording(placed.error));
    } else {
        why = failureReason(result);
    }
    m_steps.step(198, [&] { DeleteFileIfPresent(m_task.logPath); });
    if (const int failure = removeLeftovers()) {
        const Reason leftover = OurReason(
            OutputFailureKind(failure),
            QT_TRANSLATE_NOOP("ConversionJob", "its temporary file %1 could not be removed: %2"),
            m_temporaryOutput, SystemWording(failure));
        // The first trouble names the kind.
        if (why.text.isEmpty())
            why = leftover;
        else
            why = Reason(JoinedWordings({why, leftover}, QStringLiteral("; ")), why.kind,
                         why.sentence);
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
    if (const std::optional<Reason> launcher = LauncherReason(reason))
        return *launcher;
    // The converter's own words (the same for people and scripts), or what went wrong as far as
    // we can see when it said nothing about it; its line and the book's own header tell the kind.
    const FailureExplanation explained =
        ExplainConverterFailure(reason, ReadBookHeader(m_task.inputPath));
    Reason why;
    if (!reason.isEmpty())
        why = Reason(reason, reason);
    else if (result.kind == ChildResult::Kind::Crashed)
        why = OurReason(explained.kind,
                        QT_TRANSLATE_NOOP("ConversionJob", "the converter ended abnormally"));
    else if (result.exitCode != 0)
        why =
            OurReason(explained.kind,
                      QT_TRANSLATE_NOOP("ConversionJob", "the converter ended with exit status %1"),
                      QString::number(result.exitCode));
    else if (!FileExists(m_converterOutput))
        why = OurReason(explained.kind,
                        QT_TRANSLATE_NOOP("ConversionJob", "the converter wrote no PDF"));
    else
        why = OurReason(explained.kind, QT_TRANSLATE_NOOP("ConversionJob",
                                                          "the converter wrote an incomplete PDF"));
    why.kind = explained.kind;
    why.sentence = explained.sentence;
    return why;
}

int ConversionJob::removeLeftovers()
{
    // A converter that failed or was stopped half-way may have left a partial file. The folder is
    // the user's: when it no longer lets the file go, it stays as the user made it.
    if (!m_inputLink.isEmpty())
        DeleteFileIfPresent(m_inputLink);
    return removeTemporaryOutput();
}

int ConversionJob::removeTemporaryOutput()
{
    if (m_temporaryName.isEmpty() || !m_folder || !m_folder->isOpen())
        return TryDeleteFile(m_temporaryOutput);
    const QByteArray name = QFile::encodeName(m_temporaryName);
    struct stat info;
    if (::fstatat(m_folder->descriptor(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    return ::unlinkat(m_folder->descriptor(), name.constData(), 0) == 0 || errno == ENOENT ? 0
                                                                                           : errno;
}

int ConversionJob::folderDescriptor() const
{
    return m_folder && m_folder->isOpen() ? m_folder->descriptor() : AT_FDCWD;
}

QByteArray ConversionJob::temporaryInFolder() const
{
    return QFile::encodeName(m_folder && m_folder->isOpen() ? m_temporaryName : m_temporaryOutput);
}
