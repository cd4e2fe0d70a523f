#include "convert/run/BatchRun.h"

#include "base/FilePaths.h"
#include "convert/ebook/BookText.h"
#include "convert/output/PdfRecord.h"
#include "convert/output/RunLeftovers.h"
#include "convert/run/MachineLoad.h"
#include "convert/run/RenderWidth.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

BatchRun::BatchRun(QObject *parent)
    : QObject(parent),
      m_report([this](int line, const QString &description) { emit stepFailed(line, description); })
{
    m_tick.setTimerType(Qt::PreciseTimer);
    m_tick.setInterval(ConverterStagger);
    connect(&m_tick, &QTimer::timeout, this, &BatchRun::tick);
    connect(&m_unpacking, &ToolSetUnpacking::finished, this, &BatchRun::toolSetUnpacked);
    connect(&m_pool, &ConverterPool::allEnded, this, [this] {
        if (m_finishWhenPoolEnds && m_state != State::Idle)
            finishRun();
    });
    connect(&m_pool, &ConverterPool::fellBack, this, [this](const QString &why) {
        m_admission.allowPerCore(MostConvertersPerCoreFor(false));
        emit notice(TranslateWording(
            "BatchRun",
            QT_TRANSLATE_NOOP("BatchRun", "The converter cannot stay loaded between books (%1); "
                                          "each book runs a converter of its own."),
            SameInEveryLanguage(why)));
    });
}

BatchRun::~BatchRun()
{
    abandon();
}

QList<qint64> BatchRun::converterProcessIds() const
{
    QList<qint64> ids;
    for (const ConversionJob *job : m_running) {
        if (job->converterProcessId() > 0)
            ids.append(job->converterProcessId());
    }
    // Converters that wait for their next book run too.
    for (const qint64 id : m_pool.processIds()) {
        if (!ids.contains(id))
            ids.append(id);
    }
    return ids;
}

void BatchRun::start(const QStringList &inputs, OutputRule outputRule, const RunSettings &settings)
{
    start(BooksOfFiles(inputs), std::move(outputRule), settings);
}

void BatchRun::start(const QList<ListedBook> &books, OutputRule outputRule,
                     const RunSettings &settings)
{
    if (m_state != State::Idle)
        return;
    const quint64 generation = ++m_generation;
    m_state = State::Preparing;
    const int count = static_cast<int>(books.size());
    m_plan = std::make_shared<BookPlan>(books, std::move(outputRule), settings.keepFolderTree,
                                        settings.pdfNaming, m_report,
                                        [this, generation] { return generation == m_generation; });
    const std::shared_ptr<BookPlan> plan = m_plan;
    m_settings = settings;
    m_settings.conversionsAtOnce =
        std::min<int>(std::max(0, settings.conversionsAtOnce), std::max<int>(1, count));
    m_notPrepared = Wording();
    // Older PDFs are earlier conversions; newer ones are another run's, and stay.
    m_runStart = FileClockNow();
    m_outcomes = QList<ConversionOutcome>(count);
    m_finished = QList<bool>(count, false);
    m_followers.clear();
    m_folder = WorkingFolder();
    // Working folders of runs that were killed go, whether or not this run needs one.
    RemoveDeadRunsWorkingFolders(m_settings.tempFolder);
    // Books whose PDF is up to date need no converter: they are known before anything starts.
    QList<bool> upToDate(count, false);
    if (m_settings.skipUpToDate && count > 0) {
        plan->nameUpTo(count - 1);
        if (generation != m_generation)
            return;
        const QByteArray layoutKey = LayoutKeyOf(m_settings.converterOptions);
        for (int i = 0; i < count; ++i)
            upToDate[i] =
                plan->isRepeat(i) ? upToDate[plan->firstOf(i)] : plan->isUpToDate(i, layoutKey);
    }
    planSchedule(upToDate);
    m_idleCores.reset();
    m_cpuPressure.reset();
    m_finishWhenPoolEnds = false;
    m_sinceStart.invalidate();
    m_mostAtOnce = 0;
    m_next = 0;
    m_scheduling = false;

    for (int i = 0; i < count; ++i) {
        if (!upToDate[i])
            continue;
        ConversionOutcome outcome = outcomeOf(i);
        outcome.outputPath = plan->givenPath(i);
        outcome.converted = true;
        outcome.skipped = true;
        if (!recordOutcome(i, outcome))
            return;
    }
    if (m_order.isEmpty()) {
        // Nothing to convert: no converter is unpacked, and the run ends from the event loop as
        // every run does.
        m_state = State::Converting;
        QTimer::singleShot(0, this, [this, generation] {
            if (generation == m_generation)
                scheduleMore();
        });
        return;
    }
    prepareToolSet(generation);
}

void BatchRun::planSchedule(const QList<bool> &upToDate)
{
    const int count = static_cast<int>(upToDate.size());
    // One at a time needs neither the books' sizes nor the machine's readings.
    QList<qint64> work(count, 0);
    m_memory = QList<qint64>(count, 0);
    m_machine.reset();
    MachineResources machine;
    if (m_settings.conversionsAtOnce != 1) {
        for (int i = 0; i < count; ++i) {
            if (upToDate[i])
                continue;
            // A repeat is read as its first, so that it never starts before it.
            const BookFacts facts = ReadBookFacts(m_plan->input(m_plan->firstOf(i)));
            work[i] = facts.textBytes.value_or(facts.fileBytes);
            m_memory[i] = ConverterMemoryFor(facts);
        }
        if (m_settings.conversionsAtOnce == 0) {
            m_machine =
                m_settings.machine ? m_settings.machine : std::make_shared<ProcMachineReadings>();
            machine = ResourcesOf(*m_machine);
        }
    }
    m_admission = ConverterAdmission(m_settings.conversionsAtOnce, machine,
                                     MostConvertersPerCoreFor(m_settings.stayingConverters));
    const MachineReadings *readings = m_machine ? m_machine.get() : m_settings.machine.get();
    m_cores = readings ? readings->cores() : UsableCoresBelow();
    m_order = StartOrder(work, m_settings.conversionsAtOnce);
    m_order.removeIf([&upToDate](int index) { return upToDate[index]; });
}

void BatchRun::prepareToolSet(quint64 generation)
{
    // Failing to prepare the converter is reported once; every book then carries the reason. The
    // first failure is the cause: the steps after it only fail again because of it (a tool set
    // cut short by a full disk, say, is then no archive).
    GuardedSteps steps([this](int line, const Wording &description) {
        m_report(line, description.text);
        if (m_notPrepared.text.isEmpty())
            m_notPrepared = description;
    });
    steps.step(112,
               [&] { m_folder = MakeLockedWorkingFolder(m_settings.tempFolder, m_folderLock); });
    if (generation != m_generation)
        return;
    if (m_folder.root.isEmpty()) {
        // Without a working folder there is nowhere to unpack to.
        toolSetUnpacked();
        return;
    }
    emit preparing();
    if (generation != m_generation)
        return;
    QByteArray archive = m_settings.toolSetArchive;
    if (archive.isEmpty())
        steps.step(122, [&] { archive = LoadToolSetArchive(); });
    if (generation != m_generation)
        return;
    // The folder is new, so the archive is always written from the program's own bytes.
    steps.step(126, [&] { SaveBytesToFile(archive, m_folder.archivePath()); });
    if (generation != m_generation)
        return;
    m_settings.toolSetArchive = QByteArray();
    m_unpacking.start(m_folder);
}

void BatchRun::toolSetUnpacked()
{
    const quint64 generation = m_generation;
    GuardedSteps steps(m_report);
    if (const std::optional<UnpackOutcome> outcome = m_unpacking.take()) {
        if (outcome->failedStep != 0) {
            if (m_notPrepared.text.isEmpty())
                m_notPrepared = outcome->failure;
            steps.report(outcome->failedStep, outcome->failure);
            if (generation != m_generation)
                return;
        }
        steps.step(140, [&] { DeleteFileIfPresent(m_folder.archivePath()); });
        if (generation != m_generation)
            return;
    }
    if (m_state == State::Preparing)
        m_state = State::Converting;
    // A tool set without the glue (one of the tests', say) has no converter that stays.
    m_pool.begin(
        m_folder.converterPath(), m_folder.root, m_settings.niceness,
        m_settings.stayingConverters && !m_folder.root.isEmpty() &&
            QFileInfo::exists(m_folder.engineFolder() + QStringLiteral("/stay_loaded.py")));
    scheduleMore();
}

void BatchRun::scheduleMore()
{
    if (m_scheduling || m_state == State::Idle || m_state == State::Preparing)
        return;
    const quint64 generation = m_generation;
    m_scheduling = true;
    while (generation == m_generation && m_state == State::Converting && m_next < m_order.size() &&
           mayStartNext())
        startBook(m_order[m_next++]);
    if (generation != m_generation)
        return;
    m_scheduling = false;
    // No book is left for a converter that waits for one.
    if (m_next >= m_order.size())
        m_pool.endWaiting();
    // With no converter left running every book started has its outcome: a repeated book waits
    // only on one that is running.
    if (m_running.isEmpty() && m_next >= m_order.size()) {
        finishRun();
        return;
    }
    // The automatic count looks again a moment later, whether or not a book ends meanwhile.
    if (m_admission.automatic() && m_state == State::Converting && m_next < m_order.size()) {
        if (!m_tick.isActive())
            m_tick.start();
    } else {
        m_tick.stop();
    }
}

bool BatchRun::mayStartNext()
{
    const int running = static_cast<int>(m_running.size());
    if (!m_admission.automatic() || running == 0)
        return m_admission.cpuAdmits(running, m_idleCores, m_cpuPressure);
    // Converters started in one instant compute together and wait together: they start apart.
    if (m_sinceStart.isValid() && m_sinceStart.elapsed() < ConverterStagger.count() * 9 / 10)
        return false;
    if (!m_admission.cpuAdmits(running, m_idleCores, m_cpuPressure))
        return false;
    qint64 runningBytes = 0;
    for (auto job = m_running.keyBegin(); job != m_running.keyEnd(); ++job)
        runningBytes += m_memory[*job];
    return m_admission.memoryAdmits(running, runningBytes, m_memory[m_order[m_next]],
                                    m_machine->availableMemory(), m_machine->memoryLimitRoom());
}

void BatchRun::tick()
{
    if (m_machine) {
        m_idleCores = m_machine->idleCores();
        m_cpuPressure = m_machine->cpuPressure();
    }
    scheduleMore();
}

ConversionOutcome BatchRun::outcomeOf(int index) const
{
    ConversionOutcome outcome;
    outcome.position = index + 1;
    outcome.inputPath = m_plan->input(index);
    return outcome;
}

ConversionOutcome BatchRun::failedOutcome(int index, const Reason &reason) const
{
    ConversionOutcome outcome = outcomeOf(index);
    outcome.setReason(reason);
    return outcome;
}

bool BatchRun::recordOutcome(int index, const ConversionOutcome &outcome)
{
    const quint64 generation = m_generation;
    m_outcomes[index] = outcome;
    m_finished[index] = true;
    emit bookFinished(outcome);
    return generation == m_generation;
}

void BatchRun::startBook(int index)
{
    const quint64 generation = m_generation;
    const std::shared_ptr<BookPlan> plan = m_plan;
    const QString input = plan->input(index);
    emit bookStarted(index + 1);
    if (generation != m_generation)
        return;

    if (const int first = plan->firstOf(index); first != index) {
        // The same book again: it is converted once, and this entry shares that outcome.
        if (m_finished[first]) {
            ConversionOutcome shared = m_outcomes[first];
            shared.position = index + 1;
            shared.inputPath = input;
            finishBook(index, shared);
        } else {
            m_followers.insert(first, index);
        }
        return;
    }

    std::shared_ptr<const FolderHandle> outputFolder;
    const std::optional<BookPlan::Refusal> refusal =
        plan->checkBeforeStart(index, m_notPrepared, &outputFolder);
    if (generation != m_generation)
        return;
    if (refusal) {
        ConversionOutcome outcome = failedOutcome(index, refusal->reason);
        outcome.outputPath = refusal->outputPath;
        finishBook(index, outcome);
        return;
    }
    const QString given = plan->givenPath(index);

    ConversionTask task;
    task.position = index + 1;
    task.inputPath = input;
    task.outputPath = given;
    task.outputFolder = outputFolder;
    task.converterPath = m_folder.converterPath();
    task.logPath = m_folder.logPath(index + 1);
    task.scratchFolder = m_folder.scratchFolder(index + 1);
    task.options = m_settings.converterOptions;
    task.stallLimit = StallLimitFor(m_settings.stallTimeout, BookWorkSize(input));
    task.niceness = m_settings.niceness;
    task.runStart = m_runStart;
    task.nextOutputPath = [plan, output = plan->requestedPath(index),
                           nameMax = plan->nameMax(index)] {
        return plan->takeName(output, nameMax);
    };
    task.pool = &m_pool;
    task.renderWidth = RenderWidthFor(m_cores, static_cast<int>(m_running.size()) + 1);
    // Only inside the working folder as it was made (owner-only, a name no one could guess): one
    // removed meanwhile is not made again, and the book then fails for the removed tool set.
    if (QDir().mkdir(QFileInfo(task.logPath).path()))
        QDir().mkdir(task.scratchFolder);

    auto *job = new ConversionJob(m_report, this);
    m_running.insert(index, job);
    connect(job, &ConversionJob::finished, this,
            [this, job](const ConversionOutcome &outcome) { jobEnded(job, outcome); });
    connect(job, &ConversionJob::progress, this,
            [this, index](int percent) { emit bookProgress(index + 1, percent); });
    job->start(task);
    if (generation != m_generation || !m_running.contains(index))
        return;
    m_mostAtOnce = std::max(m_mostAtOnce, static_cast<int>(m_running.size()));
    if (m_machine) {
        // The next look at the CPU covers only the time since this converter started.
        m_sinceStart.restart();
        m_machine->idleCores();
        m_machine->cpuPressure();
        m_idleCores.reset();
        m_cpuPressure.reset();
        m_tick.start();
    }
}

void BatchRun::jobEnded(ConversionJob *job, const ConversionOutcome &outcome)
{
    m_running.remove(outcome.position - 1);
    m_plan->releaseFolderOf(outcome.position - 1);
    job->disconnect(this);
    job->deleteLater();
    // The book's own folder goes at once: a long run keeps no logs or scratch files of books done.
    DeleteFolderTree(m_folder.bookFolder(outcome.position));
    finishBook(outcome.position - 1, outcome);
}

void BatchRun::finishBook(int index, const ConversionOutcome &outcome)
{
    if (!recordOutcome(index, outcome))
        return;
    const QList<int> followers = m_followers.values(index);
    m_followers.remove(index);
    for (const int follower : followers) {
        ConversionOutcome shared = outcome;
        shared.position = follower + 1;
        shared.inputPath = m_plan->input(follower);
        if (!recordOutcome(follower, shared))
            return;
    }
    scheduleMore();
}

void BatchRun::stop()
{
    if (m_state == State::Idle || m_state == State::Stopping)
        return;
    const quint64 generation = m_generation;
    const bool wasPreparing = m_state == State::Preparing;
    m_state = State::Stopping;
    // The worker removes the folder once it is done with it.
    if (wasPreparing && m_unpacking.abandon())
        m_folder = WorkingFolder();
    m_tick.stop();
    m_pool.endWaiting();
    // Books not yet started are not converted, reported in the inputs' order; every running
    // converter is asked to end.
    QList<int> notStarted = m_order.mid(m_next);
    m_next = static_cast<int>(m_order.size());
    std::sort(notStarted.begin(), notStarted.end());
    for (const int index : notStarted) {
        if (m_finished[index])
            continue;
        m_outcomes[index] = failedOutcome(index, StoppedBeforeReason());
        m_finished[index] = true;
        emit bookFinished(m_outcomes[index]);
        if (generation != m_generation)
            return;
    }
    for (ConversionJob *job : QList<ConversionJob *>(m_running.values()))
        job->stop();
    if (m_running.isEmpty()) {
        // Reported from the event loop, like every other end of a run.
        QTimer::singleShot(0, this, [this, generation] {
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
    // Converters that stay loaded end as the converter does after its book, taking their
    // helpers with them, before the run is over.
    m_pool.endWaiting();
    if (m_pool.anyRunning()) {
        m_finishWhenPoolEnds = true;
        return;
    }
    m_finishWhenPoolEnds = false;
    GuardedSteps(m_report).step(206, [&] { removeWorkingFolder(); });
    if (generation != m_generation)
        return;
    m_plan->releaseFolders();
    RunSummary summary;
    summary.outcomes = m_outcomes;
    summary.stopped = m_state == State::Stopping;
    m_state = State::Idle;
    m_scheduling = false;
    m_tick.stop();
    ++m_generation;
    emit finished(summary);
}

void BatchRun::abandon()
{
    if (m_state == State::Idle)
        return;
    ++m_generation;
    m_state = State::Idle;
    m_tick.stop();
    for (ConversionJob *job : QList<ConversionJob *>(m_running.values())) {
        job->disconnect(this);
        job->abandon();
        job->deleteLater();
    }
    m_running.clear();
    m_pool.abandonAll();
    m_finishWhenPoolEnds = false;
    if (m_unpacking.abandon())
        m_folder = WorkingFolder();
    m_scheduling = false;
    removeWorkingFolder();
    m_plan->releaseFolders();
}

void BatchRun::removeWorkingFolder()
{
    if (!m_folder.root.isEmpty())
        DeleteFolderTree(m_folder.root);
    m_folder = WorkingFolder();
    m_folderLock.release();
}
