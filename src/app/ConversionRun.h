#pragma once

#include "base/GuardedSteps.h"
#include "convert/output/OutputLocation.h"
#include "convert/progress/TimeEstimate.h"
#include "convert/run/BatchRun.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class BookStateTracker;
class CaptionedProgressBar;
class Dialogs;
class InputList;
class QWidget;
class SettingsStore;
class WaitDisplay;
class WindowPointer;

// What the window's run works with: the window's list, bar and pointer, its output choice and
// title, the dialogs, the settings and the temporary folder.
struct ConversionControls {
    Dialogs *dialogs = nullptr;
    QWidget *owner = nullptr;
    InputList *list = nullptr;
    CaptionedProgressBar *bar = nullptr;
    WindowPointer *pointer = nullptr;
    SettingsStore *settings = nullptr;
    std::function<OutputChoice()> outputChoice;
    std::function<QString()> appTitle;
    QString tempFolder;
    QByteArray toolSetArchive;
};

inline const QString ConversionLocation =
    QStringLiteral("in Vellumio2021/08/31.Form1.PushButton2_Click ");

// "Start Converting" as the window shows it: takes the listed books, hands them to the
// conversion engine, and shows what the engine reports on the bar, its caption and the pointer,
// with error boxes numbered by statement and one final message naming the books that were not
// converted. With exactly one converter at a time (the setting "ConversionsAtOnce" = 1) the bar
// and caption go one book after the other; otherwise they show the batch as a whole.
class ConversionRun : public QObject
{
    Q_OBJECT
public:
    explicit ConversionRun(const ConversionControls &controls, QObject *parent = nullptr);
    ~ConversionRun() override;

    // The click of "Start Converting"; while a run is in progress it offers to stop it instead.
    void start();
    // Asks whether to stop the run in progress, and stops it on Yes.
    void askToStop();
    bool ConversionBusy() const { return m_busy; }
    // Ends a run at once, with every converter and everything they started, and removes the
    // working folder. No message is shown and finished() is not emitted.
    void abandon();

    BatchRun &engine() { return m_engine; }
    // While a run is in progress: its private working folder, and a converter's process id while
    // one runs (else 0).
    QString workingFolder() const { return m_engine.workingFolder(); }
    qint64 converterProcessId() const;

signals:
    // A run began or ended: the button reads "Stop Converting" in between.
    void busyChanged(bool busy);
    // The conversion itself is over (before its final message): how many books were converted,
    // how many were left as they were because their PDF was up to date, how many were not
    // converted, and whether it was stopped.
    void runEnded(int converted, int upToDate, int notConverted, bool stopped);
    // The run is over: refused with its message, or done and its final message shown.
    void finished();

private:
    void preparing();
    void bookStarted(int position);
    void bookProgress(int position, int percent);
    void bookFinished(const ConversionOutcome &outcome);
    void engineFinished(const RunSummary &summary);
    void showParallelProgress();
    double seconds() const;
    void endRun();
    void setBusy(bool busy);
    // Shows a message of the run from the event loop, one after the other, so that no engine
    // signal ever waits on a dialog; a run that is abandoned shows nothing more.
    void showLater(std::function<void()> show);
    void showQueued();
    void reportStep(int line, const QString &description);
    // Steps whose failures show the error box at once (the press of the button), and steps of
    // the running conversion whose failures wait their turn in the message queue.
    GuardedSteps errorBoxSteps() const;
    GuardedSteps laterSteps();

    ConversionControls m_controls;
    BatchRun m_engine;
    WaitDisplay *m_wait = nullptr;
    BookStateTracker *m_states = nullptr;
    bool m_busy = false;
    bool m_serial = true;
    bool m_asking = false;
    QStringList m_inputs;
    QList<int> m_converting;
    int m_done = 0;
    int m_shownProgress = 0;
    // Several at once: the batch's work done and the time left, from the books' sizes and the
    // rate learned so far, refreshed every second.
    std::optional<BatchEstimate> m_estimate;
    QElapsedTimer m_clock;
    QTimer m_refresh;
    QList<std::function<void()>> m_messages;
    bool m_showing = false;
};
