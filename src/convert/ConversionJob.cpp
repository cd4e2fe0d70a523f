#include "convert/ConversionJob.h"

#include "base/FilePaths.h"
#include "base/GuardedSteps.h"
#include "convert/ConverterLog.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace
{

QString randomTag()
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QString tag;
    for (int i = 0; i < 8; ++i)
        tag += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
    return tag;
}

// Replaces `target` by `source` in one step; the error text, or empty on success.
QString replaceFile(const QString &source, const QString &target)
{
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) ==
        0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString TemporaryOutputPath(const QString &outputPath, const QString &tag)
{
    const QString folder = FolderOf(outputPath, QLatin1Char('/'));
    const QString base = StripExtension(FileNameOf(outputPath, QLatin1Char('/')));
    return folder + QLatin1Char('.') + base + QStringLiteral(".quiremill-") + tag +
           QStringLiteral(".pdf");
}

ConversionJob::ConversionJob(GuardedSteps &steps, QObject *parent) : QObject(parent), m_steps(steps)
{
    connect(&m_runner, &ChildProcessRunner::finished, this, &ConversionJob::converterEnded);
}

void ConversionJob::start(const ConversionTask &task, const WaitDisplay &display)
{
    m_task = task;
    m_temporaryOutput.clear();
    m_steps.step(166, [&] {
        // Absolute, so the converter never mistakes a name for an option or for a bare extension.
        const QString output = QFileInfo(task.outputPath).absoluteFilePath();
        do {
            m_temporaryOutput = TemporaryOutputPath(output, randomTag());
        } while (QFileInfo::exists(m_temporaryOutput));
    });
    ChildCommand command;
    m_steps.step(168, [&] { command.program = task.converterPath; });
    m_steps.step(170, [&] {
        // The input is made absolute too: no name that starts with "-" reaches the converter.
        command.arguments = {QFileInfo(task.inputPath).absoluteFilePath(), m_temporaryOutput};
    });
    m_steps.step(172, [&] {
        command.logPath = task.logPath;
        command.scratchFolder = task.scratchFolder;
    });
    m_steps.step(178, [&] { m_runner.RunAndWait(command, display); });
}

void ConversionJob::abandon()
{
    m_runner.abandon();
    removeLeftovers();
}

void ConversionJob::converterEnded()
{
    ConversionOutcome outcome{m_task.position, m_task.inputPath, false, QString()};
    if (m_steps.test(180, [&] { return FileExists(m_temporaryOutput); })) {
        const QString failure = replaceFile(m_temporaryOutput, m_task.outputPath);
        outcome.converted = failure.isEmpty();
        if (!outcome.converted)
            outcome.errorDetail = QStringLiteral(" Error: the PDF could not be saved as %1: %2")
                                      .arg(m_task.outputPath, failure);
    } else {
        QStringList lines;
        if (!m_steps.test(184, [&] { return !FileExists(m_task.logPath); })) {
            m_steps.step(186, [&] { lines = ReadTextFileLines(m_task.logPath); });
            m_steps.step(188, [&] { outcome.errorDetail = ErrorDetailFrom(lines); });
        }
    }
    m_steps.step(198, [&] { DeleteFileIfPresent(m_task.logPath); });
    removeLeftovers();
    emit finished(outcome);
}

void ConversionJob::removeLeftovers()
{
    // A converter that failed or was stopped half-way may have left a partial file.
    DeleteFileIfPresent(m_temporaryOutput);
}
