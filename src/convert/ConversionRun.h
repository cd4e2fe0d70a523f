#pragma once

#include "base/GuardedSteps.h"
#include "convert/ConversionJob.h"
#include "convert/ConverterDeployment.h"
#include "convert/OutputLocation.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CaptionedProgressBar;
class Dialogs;
class InputList;
class QWidget;
class WindowPointer;

// What a conversion run works with: the window's list, bar and pointer, its output choice and
// title, the dialogs and the temporary folder. The window passes its own; tests and benchmarks
// may pass bare widgets.
struct ConversionControls {
    Dialogs *dialogs = nullptr;
    QWidget *owner = nullptr;
    InputList *list = nullptr;
    CaptionedProgressBar *bar = nullptr;
    WindowPointer *pointer = nullptr;
    std::function<OutputChoice()> outputChoice;
    std::function<QString()> appTitle;
    QString tempFolder;
};

inline const QString ConversionLocation =
    QStringLiteral("in Vellumio2021/08/31.Form1.PushButton2_Click ");

// The "Start Converting" run: unpacks the converter into a private working folder, converts every
// listed input into its PDF one after the other, and ends with one message naming the inputs that
// were not converted. It never blocks the thread it runs on: the window stays responsive, and
// the run goes on from the event loop as each step completes.
class ConversionRun : public QObject
{
    Q_OBJECT
public:
    explicit ConversionRun(const ConversionControls &controls, QObject *parent = nullptr);
    ~ConversionRun() override;

    // The click of "Start Converting"; does nothing while a run is in progress.
    void start();
    bool ConversionBusy() const { return m_busy; }
    // Ends a run at once, with the converter and everything it started, and removes the working
    // folder. No message is shown and finished() is not emitted.
    void abandon();

    // While a run is in progress: its private working folder, and the converter's process id
    // while one is running (else 0).
    QString workingFolder() const { return m_folder.root; }
    qint64 converterProcessId() const;

signals:
    // The run is over: refused with its message, or done and its final message shown.
    void finished();

private:
    void deploy();
    void engineUnpacked();
    void nextFile();
    void fileConverted(const ConversionOutcome &outcome);
    void finishRun();
    void endRun();
    void removeWorkingFolder();

    ConversionControls m_controls;
    bool m_busy = false;
    std::optional<GuardedSteps> m_steps;
    WorkingFolder m_folder;
    QString m_notConvertedList;
    int m_position = 0;
    int m_lastPosition = 0;
    std::unique_ptr<ConversionJob> m_job;
    std::unique_ptr<QFutureWatcher<UnpackOutcome>> m_unpack;
    // Shared with an unpack still running on a worker thread when the run is abandoned, so that
    // the worker removes what it wrote once it is done.
    std::shared_ptr<std::atomic_bool> m_abandoned;
};
