#pragma once

#include "convert/book/ConversionJob.h"
#include "convert/book/ConverterDeployment.h"
#include "convert/book/ConverterPool.h"
#include "convert/output/OutputLocation.h"
#include "convert/output/RunLeftovers.h"
#include "convert/run/BookPlan.h"
#include "convert/run/ConverterCount.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MachineReadings;

// How a run converts, fixed when it starts.
struct RunSettings {
    // Converters at most at once; 0 lets the machine's memory and CPU decide (ConverterAdmission).
    int conversionsAtOnce = 1;
    // A converter that shows no progress for this long (plus an allowance for the size of its
    // book) is ended; zero waits for ever.
    std::chrono::seconds stallTimeout{0};
    // What every converter is given after its two paths: the page, the type and so on.
    QStringList converterOptions;
    // Where the private working folder is made.
    QString tempFolder;
    // The tool set to unpack; empty for the one compiled into the program.
    QByteArray toolSetArchive;
    // Books from an added folder keep their place below it when the output goes into a folder.
    bool keepFolderTree = false;
    // What each PDF is named after.
    PdfNaming pdfNaming = PdfNaming::File;
    // Books whose PDF is already at the path they get, complete and not older than the book, are
    // not converted again but reported as converted and skipped, before any converter starts.
    // Every book is then named as the run starts, with the output choice of that moment.
    bool skipUpToDate = false;
    // How much lower than ours the converters' CPU priority is.
    int niceness = 10;
    // Converters stay loaded and convert book after book; false starts a converter process for
    // each book.
    bool stayingConverters = true;
    // What the automatic count reads of the machine; empty for this machine's /proc.
    std::shared_ptr<MachineReadings> machine;
};

// What a run came to: one outcome per input, in the inputs' order.
struct RunSummary {
    QList<ConversionOutcome> outcomes;
    bool stopped = false;

    // Books with a PDF, those left as they were because it was up to date included.
    int convertedCount() const
    {
        return static_cast<int>(
            std::count_if(outcomes.begin(), outcomes.end(),
                          [](const ConversionOutcome &o) { return o.converted; }));
    }
    int upToDateCount() const
    {
        return static_cast<int>(
            std::count_if(outcomes.begin(), outcomes.end(),
                          [](const ConversionOutcome &o) { return o.skipped; }));
    }
    int notConvertedCount() const { return static_cast<int>(outcomes.size()) - convertedCount(); }
};

// One conversion run: unpacks the converter into a private working folder, converts every book it
// was given into its PDF with up to the set number of converters at once, and removes the working
// folder at the end. It knows no window: it reports through its signals, all emitted on the thread
// that owns it, and never blocks that thread.
class BatchRun : public QObject
{
    Q_OBJECT
public:
    explicit BatchRun(QObject *parent = nullptr);
    ~BatchRun() override;

    // Converts `inputs`, exactly these and each once. They start in StartOrder(), and are reported
    // in this order; their PDFs are named in this order too. An input that repeats an earlier
    // one's path is converted once and shares its outcome.
    // A book with an added folder keeps its place below it when the output choice says so.
    void start(const QList<ListedBook> &books, OutputRule outputRule, const RunSettings &settings);
    void start(const QStringList &inputs, OutputRule outputRule, const RunSettings &settings);
    // Ends every running converter (politely, then by force), fails the books not yet started,
    // removes the working folder and reports finished() with stopped set. Finished PDFs stay.
    void stop();
    // Ends everything at once, removes the working folder and reports nothing more.
    void abandon();

    bool isRunning() const { return m_state != State::Idle; }
    bool isStopping() const { return m_state == State::Stopping; }
    // While a run is in progress: its private working folder, and the running converters.
    QString workingFolder() const { return m_folder.root; }
    QList<qint64> converterProcessIds() const;
    // The most converters that ran at once so far in this run, or in the last one.
    int mostAtOnce() const { return m_mostAtOnce; }

signals:
    // The converter's tool set is being unpacked.
    void preparing();
    // A numbered statement failed; the run goes on.
    void stepFailed(int line, const QString &description);
    // A book (1-based position among the inputs) is being converted.
    void bookStarted(int position);
    // The converter of a running book says how far it is, in percent.
    void bookProgress(int position, int percent);
    void bookFinished(const ConversionOutcome &outcome);
    void finished(const RunSummary &summary);
    // Something the user should know about the run as a whole, said once (the converter cannot
    // stay loaded, say); the front ends write it to standard error.
    void notice(const Wording &text);

private:
    enum class State { Idle, Preparing, Converting, Stopping };

    // The order the books start in and what the automatic count reads to admit them.
    void planSchedule(const QList<bool> &upToDate);
    // Makes the working folder and sets its tool set unpacking; toolSetUnpacked() follows.
    void prepareToolSet(quint64 generation);
    void toolSetUnpacked();
    void scheduleMore();
    bool mayStartNext();
    void tick();
    void startBook(int index);
    void jobEnded(ConversionJob *job, const ConversionOutcome &outcome);
    void finishBook(int index, const ConversionOutcome &outcome);
    void finishRun();
    void removeWorkingFolder();
    // The outcome of the book at `index` with nothing yet told of it.
    ConversionOutcome outcomeOf(int index) const;
    ConversionOutcome failedOutcome(int index, const Reason &reason) const;
    // Keeps the book's outcome and tells it; false when what was told to ended or restarted the
    // run meanwhile.
    bool recordOutcome(int index, const ConversionOutcome &outcome);

    // Where failed statements go: out through stepFailed().
    const StepFailureReport m_report;
    State m_state = State::Idle;
    // Tells a run apart from the ones before it, so nothing of an ended run goes on.
    quint64 m_generation = 0;
    // What each book becomes; shared with the calls into it, which a report may outlive.
    std::shared_ptr<BookPlan> m_plan;
    RunSettings m_settings;
    WorkingFolder m_folder;
    // The lock on the working folder that shows other runs this one is alive.
    RunLock m_folderLock;
    // Why the converter could not be prepared; empty when it was.
    Wording m_notPrepared;
    FileTime m_runStart{0};
    QList<ConversionOutcome> m_outcomes;
    QList<bool> m_finished;
    // The inputs' indexes in the order they start, and the next of them to start.
    QList<int> m_order;
    int m_next = 0;
    // The automatic count: each book's memory estimate, the rule, the machine it reads, the
    // latest reading of idle CPU, and the clock since the last start.
    QList<qint64> m_memory;
    ConverterAdmission m_admission;
    std::shared_ptr<MachineReadings> m_machine;
    std::optional<double> m_idleCores;
    std::optional<double> m_cpuPressure;
    QElapsedTimer m_sinceStart;
    QTimer m_tick;
    int m_mostAtOnce = 0;
    bool m_scheduling = false;
    QMap<int, ConversionJob *> m_running;
    ConverterPool m_pool;
    // The run is over but for converters of the pool that are still ending.
    bool m_finishWhenPoolEnds = false;
    // The machine's cores, which the converters' render widths share.
    int m_cores = 1;
    // The repeats of a running book, waiting for its outcome, by its index.
    QMultiHash<int, int> m_followers;
    ToolSetUnpacking m_unpacking;
};
