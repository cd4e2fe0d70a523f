/*
 * Runs a batch of conversions. start makes a working folder and writes the converter archive, and
 * deploy unpacks it on a worker thread. engineUnpacked then hands over to scheduleMore, which
 * starts books, each as a ConversionJob, up to conversionsAtOnce at a time. finishBook records
 * each outcome and schedules more until finishRun emits the summary. A path given more than once
 * is converted once, and its outcome is copied to the later entries. Handlers of the emitted
 * signals may stop, abandon or restart the run, so after each emit or guarded step the code
 * compares m_generation with the value it took and returns when they differ.
 */
#include "convert/BatchRun.h"

#include "base/FilePaths.h"
#include "convert/BookText.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace
{

// Two spellings of one file from the same folder, such as "x/../b.azw3" and "b.azw3", get the same
// key.
QString inputKey(const QString &input)
{
    return QDir::cleanPath(QFileInfo(input).absoluteFilePath());
}

} // namespace

int RunSummary::convertedCount() const
{
    return static_cast<int>(std::count_if(outcomes.begin(), outcomes.end(),
                                          [](const ConversionOutcome &o) { return o.converted; }));
}

// A base of zero or less gives 0 whatever the size, and a negative size counts as 0. Otherwise the
// base grows by StallSecondsPerMegabyteOfText for each 1,000,000 bytes of text, cut to whole
// seconds by integer division; a 2,500,000-byte text adds 2.5 times that rate.
std::chrono::seconds StallLimitFor(std::chrono::seconds base, qint64 textBytes)
{
    if (base.count() <= 0)
        return std::chrono::seconds(0);
    return base + std::chrono::seconds(std::max<qint64>(0, textBytes) *
                                       StallSecondsPerMegabyteOfText / 1000000);
}

BatchRun::BatchRun(QObject *parent)
    : QObject(parent),
      m_report([this](int line, const QString &description) { emit stepFailed(line, description); })
{
}

BatchRun::~BatchRun()
{
    // A run still going when the object is destroyed is abandoned, so its jobs and working folder
    // go with it.
    abandon();
}

QList<qint64> BatchRun::converterProcessIds() const
{
    QList<qint64> ids;
    for (const ConversionJob *job : m_running) {
        // Jobs with no positive process id are left out.
        if (job->converterProcessId() > 0)
            ids.append(job->converterProcessId());
    }
    return ids;
}

void BatchRun::start(const QStringList &inputs, OutputRule outputRule, const RunSettings &settings)
{
    // A start while a run is under way is ignored.
    if (m_state != State::Idle)
        return;
    // Taken so that each later step can tell whether a handler of preparing, or of a failed-step
    // report, ended or replaced this run.
    const quint64 generation = ++m_generation;
    m_state = State::Preparing;
    m_inputs = inputs;
    m_outputRule = std::move(outputRule);
    m_settings = settings;
    // 0 or a negative value becomes 1; with 0 the loop in scheduleMore would start no book.
    m_settings.conversionsAtOnce = std::max(1, settings.conversionsAtOnce);
    m_notPrepared.clear();
    // Older PDFs are earlier conversions; newer ones are another run's, and stay.
    m_runStart = FileClockNow();
    m_names = OutputNames(inputs);
    // One outcome and one finished flag per entry, indexed by position minus 1.
    m_outcomes = QList<ConversionOutcome>(inputs.size());
    m_finished = QList<bool>(inputs.size(), false);
    m_next = 0;
    m_scheduling = false;
    m_firstOf.clear();
    m_followers.clear();
    // Reset first, so a failed MakeWorkingFolder leaves the root empty.
    m_folder = WorkingFolder();

    // Failing to prepare the converter is reported once; every book then carries the reason.
    GuardedSteps steps([this](int line, const QString &description) {
        m_report(line, description);
        m_notPrepared = description;
    });
    steps.step(112, [&] { m_folder = MakeWorkingFolder(m_settings.tempFolder); });
    if (generation != m_generation)
        return;
    // engineUnpacked is called directly here with no unpack pending, so it goes straight to
    // scheduling.
    if (m_folder.root.isEmpty()) {
        // Without a working folder there is nowhere to unpack to.
        engineUnpacked();
        return;
    }
    emit preparing();
    if (generation != m_generation)
        return;
    QByteArray archive = m_settings.engineArchive;
    // An archive supplied in the settings is used as it is; only without one is the archive
    // loaded.
    if (archive.isEmpty())
        steps.step(122, [&] { archive = LoadEngineArchive(); });
    if (generation != m_generation)
        return;
    // The folder is new, so the archive is always written from the program's own bytes.
    steps.step(126, [&] { SaveBytesToFile(archive, m_folder.archivePath()); });
    if (generation != m_generation)
        return;
    // The bytes are dropped once written, so the run does not keep them.
    m_settings.engineArchive = QByteArray();
    deploy();
}

void BatchRun::deploy()
{
    // Unpacking a full tool set takes a while: it runs on a worker thread. Should the run be
    // abandoned meanwhile, the worker removes the working folder itself once it is done.
    m_abandoned = std::make_shared<std::atomic_bool>(false);
    // The flag and the folder are copied into the worker, so that stop or abandon can clear
    // m_unpack and m_folder and still have the worker delete the folder.
    const auto abandoned = m_abandoned;
    const WorkingFolder folder = m_folder;
    m_unpack = std::make_unique<QFutureWatcher<UnpackOutcome>>();
    connect(m_unpack.get(), &QFutureWatcherBase::finished, this, &BatchRun::engineUnpacked);
    m_unpack->setFuture(QtConcurrent::run([folder, abandoned] {
        const UnpackOutcome outcome = UnpackEngine(folder.archivePath(), folder.engineFolder());
        // Checked only after unpacking, so the folder is removed once the worker no longer uses
        // it.
        if (abandoned->load())
            DeleteFolderTree(folder.root);
        return outcome;
    }));
}

void BatchRun::engineUnpacked()
{
    const quint64 generation = m_generation;
    GuardedSteps steps(m_report);
    // No unpack is pending when start came here without a working folder.
    if (m_unpack) {
        const UnpackOutcome outcome = m_unpack->result();
        m_unpack.reset();
        if (outcome.failedStep != 0) {
            // A failed unpack still lets the run go on: every book then ends with this failure as
            // its reason.
            m_notPrepared = outcome.failure;
            steps.report(outcome.failedStep, outcome.failure);
            if (generation != m_generation)
                return;
        }
        // The archive is deleted whether or not unpacking succeeded.
        steps.step(140, [&] { DeleteFileIfPresent(m_folder.archivePath()); });
        if (generation != m_generation)
            return;
    }
    // Only a run still preparing moves on to converting; any other state is kept.
    if (m_state == State::Preparing)
        m_state = State::Converting;
    scheduleMore();
}

void BatchRun::scheduleMore()
{
    // m_scheduling blocks re-entry. startBook can finish a book at once (a repeat, no converter, a
    // name too long), and finishBook then calls back here; the outer loop carries on instead.
    if (m_scheduling || m_state == State::Idle || m_state == State::Preparing)
        return;
    const quint64 generation = m_generation;
    m_scheduling = true;
    while (generation == m_generation && m_state == State::Converting &&
           m_running.size() < m_settings.conversionsAtOnce && m_next < m_inputs.size())
        startBook(m_next++);
    // On a changed generation m_scheduling is left as it is, since the next start and finishRun
    // reset it.
    if (generation != m_generation)
        return;
    m_scheduling = false;
    // With no converter left running every book started has its outcome: a repeated book waits
    // only on one that is running.
    if (m_running.isEmpty() && m_next >= m_inputs.size())
        finishRun();
}

ConversionOutcome BatchRun::failedOutcome(int index, const Reason &reason) const
{
    ConversionOutcome outcome;
    // Positions count from 1.
    outcome.position = index + 1;
    outcome.inputPath = m_inputs[index];
    outcome.setReason(reason);
    return outcome;
}

void BatchRun::startBook(int index)
{
    const quint64 generation = m_generation;
    const QString input = m_inputs[index];
    // Emitted for every entry, repeats and books that fail at once included.
    emit bookStarted(index + 1);
    if (generation != m_generation)
        return;

    const QString key = inputKey(input);
    // A repeat of a finished book takes a copy of its outcome now. A repeat of a running book is
    // queued as a follower and settled in finishBook.
    if (const auto first = m_firstOf.constFind(key); first != m_firstOf.constEnd()) {
        // The same book again: it is converted once, and this entry shares that outcome.
        if (m_finished[*first]) {
            ConversionOutcome shared = m_outcomes[*first];
            shared.position = index + 1;
            shared.inputPath = input;
            finishBook(index, shared);
        } else {
            m_followers.insert(*first, index);
        }
        return;
    }
    m_firstOf.insert(key, index);

    // Once preparation has failed, no converter is started.
    if (!m_notPrepared.isEmpty()) {
        finishBook(index, failedOutcome(index, NotPreparedReason(m_notPrepared)));
        return;
    }

    GuardedSteps steps(m_report);
    // The output choice is read afresh for every book, so a change during the run counts.
    QString output;
    // m_outputRule is called for each book.
    steps.step(156, [&] { output = OutputPathFor(input, m_outputRule()); });
    if (generation != m_generation)
        return;
    const int nameMax =
        NameMaxFor(FolderOf(QFileInfo(output).absoluteFilePath(), QLatin1Char('/')));
    // An empty answer from m_names ends the book with NameTooLongReason and the path it would have
    // had.
    const QString given = m_names.take(output, nameMax);
    if (given.isEmpty()) {
        ConversionOutcome outcome = failedOutcome(index, NameTooLongReason(output, nameMax));
        outcome.outputPath = output;
        finishBook(index, outcome);
        return;
    }

    ConversionTask task;
    task.position = index + 1;
    task.inputPath = input;
    task.outputPath = given;
    task.converterPath = m_folder.converterPath();
    task.logPath = m_folder.logPath(index + 1);
    task.scratchFolder = m_folder.scratchFolder(index + 1);
    // --paper-size is passed only when a size is set.
    if (!m_settings.paperSize.isEmpty())
        task.options = {QStringLiteral("--paper-size"), m_settings.paperSize};
    task.stallLimit = StallLimitFor(m_settings.stallTimeout, BookWorkSize(input));
    task.niceness = m_settings.niceness;
    task.runStart = m_runStart;
    // The job can ask for a further output name from the same pool, with the same limit.
    task.nextOutputPath = [this, output, nameMax] { return m_names.take(output, nameMax); };
    QDir().mkpath(task.scratchFolder);

    auto *job = new ConversionJob(m_report, this);
    // Keyed by entry index, which jobEnded gets back as position minus 1.
    m_running.insert(index, job);
    connect(job, &ConversionJob::finished, this,
            [this, job](const ConversionOutcome &outcome) { jobEnded(job, outcome); });
    connect(job, &ConversionJob::progress, this,
            [this, index](int percent) { emit bookProgress(index + 1, percent); });
    job->start(task);
}

void BatchRun::jobEnded(ConversionJob *job, const ConversionOutcome &outcome)
{
    m_running.remove(outcome.position - 1);
    // Disconnected so the job sends nothing more here, and deleted later because it is the sender
    // of the signal being handled.
    job->disconnect(this);
    job->deleteLater();
    // The book's own folder goes at once: a long run keeps no logs or scratch files of books done.
    DeleteFolderTree(m_folder.bookFolder(outcome.position));
    finishBook(outcome.position - 1, outcome);
}

void BatchRun::finishBook(int index, const ConversionOutcome &outcome)
{
    const quint64 generation = m_generation;
    m_outcomes[index] = outcome;
    m_finished[index] = true;
    emit bookFinished(outcome);
    if (generation != m_generation)
        return;
    // Followers are taken out before their signals go, so each gets exactly one outcome, with its
    // own position and path.
    const QList<int> followers = m_followers.values(index);
    m_followers.remove(index);
    for (const int follower : followers) {
        ConversionOutcome shared = outcome;
        shared.position = follower + 1;
        shared.inputPath = m_inputs[follower];
        m_outcomes[follower] = shared;
        m_finished[follower] = true;
        emit bookFinished(shared);
        if (generation != m_generation)
            return;
    }
    scheduleMore();
}

void BatchRun::stop()
{
    // Ignored when idle or already stopping.
    if (m_state == State::Idle || m_state == State::Stopping)
        return;
    const quint64 generation = m_generation;
    const bool wasPreparing = m_state == State::Preparing;
    m_state = State::Stopping;
    // While unpacking, the worker is told to delete the folder, and m_folder is cleared so
    // finishRun does not delete it under the worker.
    if (wasPreparing && m_unpack) {
        m_abandoned->store(true);
        m_unpack->disconnect(this);
        m_unpack.reset();
        // The worker removes the folder once it is done with it.
        m_folder = WorkingFolder();
    }
    // Books not yet started are not converted; every running converter is asked to end.
    while (m_next < m_inputs.size()) {
        const int index = m_next++;
        // An entry already finished keeps its outcome.
        if (m_finished[index])
            continue;
        m_outcomes[index] = failedOutcome(index, StoppedBeforeReason());
        m_finished[index] = true;
        emit bookFinished(m_outcomes[index]);
        if (generation != m_generation)
            return;
    }
    // Iterates over a copy, so jobEnded changing m_running during the loop does not disturb it.
    for (ConversionJob *job : QList<ConversionJob *>(m_running.values()))
        job->stop();
    // With no converter running no finished signal will come, so the end is queued. Otherwise the
    // last jobEnded reaches scheduleMore, which finishes the run.
    if (m_running.isEmpty()) {
        // Reported from the event loop, like every other end of a run.
        QTimer::singleShot(0, this, [this, generation] {
            // Does nothing if the run ended or another began meanwhile.
            if (generation == m_generation && m_state == State::Stopping)
                finishRun();
        });
    }
}

void BatchRun::finishRun()
{
    if (m_state == State::Idle)
        return;
    const quint64 generation = m_generation;
    GuardedSteps(m_report).step(206, [&] { removeWorkingFolder(); });
    if (generation != m_generation)
        return;
    RunSummary summary;
    summary.outcomes = m_outcomes;
    summary.stopped = m_state == State::Stopping;
    // The state and generation change before finished is emitted, so a handler may start a new run
    // at once.
    m_state = State::Idle;
    m_scheduling = false;
    ++m_generation;
    emit finished(summary);
}

void BatchRun::abandon()
{
    // Abandoning emits nothing: no outcomes and no finished signal.
    if (m_state == State::Idle)
        return;
    ++m_generation;
    m_state = State::Idle;
    for (ConversionJob *job : QList<ConversionJob *>(m_running.values())) {
        // Each job is disconnected first, so its end reports nothing.
        job->disconnect(this);
        job->abandon();
        job->deleteLater();
    }
    m_running.clear();
    if (m_unpack) {
        m_abandoned->store(true);
        m_unpack->disconnect(this);
        m_unpack.reset();
        m_folder = WorkingFolder();
    }
    m_scheduling = false;
    removeWorkingFolder();
}

void BatchRun::removeWorkingFolder()
{
    // Nothing to delete when no folder was made, or when the unpacking worker removes it.
    if (m_folder.root.isEmpty())
        return;
    DeleteFolderTree(m_folder.root);
    m_folder = WorkingFolder();
}
