#pragma once

#include "convert/ChildProcessRunner.h"

#include <QObject>
#include <QString>

class GuardedSteps;

// Everything one conversion needs to know.
struct ConversionTask {
    int position = 0; // in the input list, 1-based
    QString inputPath;
    QString outputPath;
    QString converterPath;
    QString logPath;
    QString scratchFolder;
};

// How one conversion ended.
struct ConversionOutcome {
    int position = 0;
    QString inputPath;
    bool converted = false;
    QString errorDetail; // " Error: ..." from the converter's log, or empty
};

// The name the converter writes to before the result replaces the file at `outputPath`: hidden,
// in the same folder (so the final rename never crosses file systems), still ending in ".pdf"
// since the converter picks the format from it.
QString TemporaryOutputPath(const QString &outputPath, const QString &tag);

// Converts one input into its PDF and reports the outcome. The converter writes to a temporary
// name and the result replaces the output only when the conversion succeeded, so a failure never
// costs an earlier PDF. Steps that fail show the run's error box under their statement number.
class ConversionJob : public QObject
{
    Q_OBJECT
public:
    ConversionJob(GuardedSteps &steps, QObject *parent = nullptr);

    void start(const ConversionTask &task, const WaitDisplay &display);
    // Ends the converter and everything it started; finished() is not emitted.
    void abandon();
    qint64 converterProcessId() const { return m_runner.processId(); }

signals:
    void finished(const ConversionOutcome &outcome);

private:
    void converterEnded();
    void removeLeftovers();

    GuardedSteps &m_steps;
    ChildProcessRunner m_runner;
    ConversionTask m_task;
    QString m_temporaryOutput;
};
