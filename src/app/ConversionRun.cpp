/*
 * Runs one conversion batch from the window's button. start() checks the list and output folder,
 * takes a snapshot of the inputs, reads the settings, picks one-book-at-a-time or batch display,
 * and hands the books to BatchRun. The engine's signals then drive the bar: in serial runs with
 * the book's position and name, otherwise through a BatchEstimate that is also redrawn every
 * second. Step failures and the final message go into a queue that is drained from the event loop
 * and held back while the stop question is open. Showing the final message calls endRun(), which
 * clears the busy flag and emits finished(); abandon() cuts the run short without any message.
 */
#include "app/ConversionRun.h"

#include "app/BookStateTracker.h"
#include "app/CaptionedProgressBar.h"
#include "app/ConversionReport.h"
#include "app/Dialogs.h"
#include "app/InputList.h"
#include "app/WaitDisplay.h"
#include "app/WindowPointer.h"
#include "base/GuardedSteps.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "convert/ebook/BookText.h"
#include "convert/progress/TimeInWords.h"
#include "convert/run/ConverterCount.h"
#include "convert/settings/ConversionSettings.h"

#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

ConversionRun::ConversionRun(const ConversionControls &controls, QObject *parent)
    : QObject(parent), m_controls(controls), m_wait(new WaitDisplay(controls.bar, this)),
      m_states(new BookStateTracker(*controls.list, m_engine, this))
{
    // Only start() starts this timer, and only for batch runs, so the time left keeps moving
    // between engine signals.
    m_refresh.setInterval(1000);
    connect(&m_refresh, &QTimer::timeout, this, &ConversionRun::showParallelProgress);
    connect(&m_engine, &BatchRun::preparing, this, &ConversionRun::preparing);
    connect(&m_engine, &BatchRun::stepFailed, this, &ConversionRun::reportStep);
    connect(&m_engine, &BatchRun::bookStarted, this, &ConversionRun::bookStarted);
    connect(&m_engine, &BatchRun::bookProgress, this, &ConversionRun::bookProgress);
    connect(&m_engine, &BatchRun::bookFinished, this, &ConversionRun::bookFinished);
    connect(&m_engine, &BatchRun::finished, this, &ConversionRun::engineFinished);
    // Said where a desktop session keeps what its programs write.
    connect(&m_engine, &BatchRun::notice, this, [](const Wording &text) {
        // Each notice becomes one line on standard error, in the local 8-bit encoding.
        std::fputs((text.text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    });
}

ConversionRun::~ConversionRun()
{
    // A run still busy at destruction is ended through abandon(), which also frees the pointer and
    // drops any queued messages.
    abandon();
}

qint64 ConversionRun::converterProcessId() const
{
    // With several converters running, only the first id is given; 0 when none runs.
    const QList<qint64> ids = m_engine.converterProcessIds();
    return ids.isEmpty() ? 0 : ids.first();
}

void ConversionRun::start()
{
    // 100: a press during a run never starts a second one; it offers to stop the run instead.
    if (m_busy) {
        askToStop();
        return;
    }
    // Busy is set before the checks, so each refusal below has to call endRun() to clear it and
    // emit finished().
    setBusy(true); // 102
    GuardedSteps steps = errorBoxSteps();
    InputList &list = *m_controls.list;
    const auto show = [this](const QString &text) {
        m_controls.dialogs->showMessage(m_controls.owner, m_controls.appTitle(), text,
                                        Dialogs::Icon::None);
    };

    if (steps.test(104, [&] { return list.Count() == 0; })) {
        steps.step(222, [&] { show(NoFilesMessage()); });
        endRun();
        return;
    }
    if (steps.test(106, [&] { return !OutputFolderUsable(m_controls.outputChoice()); })) {
        steps.step(220, [&] { show(FolderMissingMessage()); });
        endRun();
        return;
    }
    // The pointer stays busy until engineFinished() or abandon() releases it.
    steps.step(108, [&] { m_controls.pointer->holdBusy(this); });
    // The books are taken now, once: what is added or moved in the list from here on counts for
    // the next run only.
    m_inputs.clear();
    // Engine positions are 1-based indexes into this snapshot, so m_inputs[position - 1] names the
    // book.
    QList<ListedBook> books;
    steps.step(142, [&] {
        books = list.books();
        m_inputs = list.paths();
    });
    m_states->runStarted(static_cast<int>(m_inputs.size()));

    const ConversionSettings settings = ReadConversionSettings(*m_controls.settings);
    m_serial = settings.conversionsAtOnce == 1;
    RunSettings run = RunSettingsFor(settings);
    run.tempFolder = m_controls.tempFolder;
    run.toolSetArchive = m_controls.toolSetArchive;
    // Counters from a previous run are cleared so that a second run starts from zero.
    m_converting.clear();
    m_done = 0;
    m_shownProgress = 0;
    m_estimate.reset();
    if (!m_serial) {
        QList<qint64> sizes;
        for (const QString &input : m_inputs)
            sizes.append(BookWorkSize(input));
        m_estimate.emplace(
            sizes,
            ConversionsAtOnceFor(settings.conversionsAtOnce, m_inputs, CurrentMachineResources(),
                                 MostConvertersPerCoreFor(!settings.oneProcessPerBook)),
            ReadRememberedRate(*m_controls.settings));
        m_estimate->setStartOrder(StartOrder(sizes, settings.conversionsAtOnce));
        // The clock starts just before the engine does, so seconds() measures the run itself.
        m_clock.start();
        m_refresh.start();
    }
    m_engine.start(books, m_controls.outputChoice, run);
}

void ConversionRun::askToStop()
{
    // Returns quietly when no run is under way, the engine is already stopping, or the question is
    // already open.
    if (!m_busy || !m_engine.isRunning() || m_engine.isStopping() || m_asking)
        return;
    m_asking = true;
    const bool stop = m_controls.dialogs->askYesNo(m_controls.owner, m_controls.appTitle(),
                                                   StopQuestion(), Dialogs::Default::No);
    m_asking = false;
    // Checked again because the run may have ended or begun stopping while the question was open.
    if (stop && m_engine.isRunning() && !m_engine.isStopping()) {
        m_wait->stop();
        m_controls.bar->setCaption(StoppingCaption());
        m_engine.stop();
    }
    // What the run wanted to show while the question was open comes now.
    if (!m_messages.isEmpty())
        QTimer::singleShot(0, this, &ConversionRun::showQueued);
}

void ConversionRun::preparing()
{
    laterSteps().step(120, [&] { m_controls.bar->setCaption(PreparingCaption()); });
}

void ConversionRun::bookStarted(int position)
{
    // In batch runs the estimate is indexed from 0, hence position - 1.
    if (!m_serial) {
        m_converting.append(position);
        m_estimate->bookStarted(position - 1, seconds());
        showParallelProgress();
        return;
    }
    GuardedSteps steps = laterSteps();
    CaptionedProgressBar &bar = *m_controls.bar;
    const int count = static_cast<int>(m_inputs.size());
    steps.step(146, [&] { m_controls.pointer->holdBusy(this); });
    // The bar shows the share of books reached at each start: book 3 of 8 gives 37.5, which is
    // shown as 38.
    steps.step(148, [&] { bar.setProgress(static_cast<double>(position) / count * 100); });
    steps.step(152, [&] { bar.setCaption(ProcessingCaption(m_inputs[position - 1])); });
    m_wait->start(count);
}

void ConversionRun::bookProgress(int position, int percent)
{
    // Serial runs have no estimate, so their per-book percentages are dropped.
    if (m_estimate)
        m_estimate->bookPercent(position - 1, percent);
}

void ConversionRun::bookFinished(const ConversionOutcome &outcome)
{
    // Serial runs keep no count or estimate; the bar moves on the next start.
    if (m_serial) {
        m_wait->stop();
        return;
    }
    m_converting.removeOne(outcome.position);
    ++m_done;
    // A book up to date was not converted now: it teaches the estimate nothing.
    m_estimate->bookFinished(outcome.position - 1, seconds(),
                             outcome.converted && !outcome.skipped);
    showParallelProgress();
}

double ConversionRun::seconds() const
{
    return m_clock.elapsed() / 1000.0;
}

void ConversionRun::showParallelProgress()
{
    // While stopping, nothing is redrawn, so the stopping caption stays on the bar.
    if (!m_estimate || !m_engine.isRunning() || m_engine.isStopping())
        return;
    CaptionedProgressBar &bar = *m_controls.bar;
    const int total = static_cast<int>(m_inputs.size());
    // The work done, rounded down so the bar shows 100 only once every book is done; it never
    // moves back.
    const double now = seconds();
    // A done fraction of 0.427 shows 42; if a later estimate gives 0.41, max() keeps 42.
    m_shownProgress = std::max(m_shownProgress,
                               static_cast<int>(std::floor(100 * m_estimate->doneFraction(now))));
    bar.setProgress(m_shownProgress);
    const std::optional<double> left = m_estimate->secondsLeft(now);
    QList<int> converting = m_converting;
    // Sorted so that the names appear in list order, whatever order the books started in.
    std::sort(converting.begin(), converting.end());
    QStringList names;
    for (const int position : converting)
        names.append(CaptionBookName(m_inputs[position - 1]));
    // The lambda lets ParallelCaption measure its text against the bar's current width.
    bar.setCaption(ParallelCaption(m_done, total, names, left ? TimeLeftInWords(*left) : QString(),
                                   [&bar](const QString &text) { return bar.captionFits(text); }));
}

void ConversionRun::engineFinished(const RunSummary &summary)
{
    m_wait->stop();
    m_refresh.stop();
    // A failed write is swallowed.
    if (m_estimate) {
        // What this run learned of the machine's speed makes the next run's estimate better.
        if (const std::optional<RememberedRate> rate = m_estimate->rememberedRate()) {
            try {
                WriteRememberedRate(*m_controls.settings, *rate);
            } catch (const RuntimeError &) {
                // Only the next estimate is the poorer for it.
            }
        }
        m_estimate.reset();
    }
    // convertedCount() includes the up-to-date books: 12 with 3 up to date reports 9 converted and
    // 3 up to date.
    emit runEnded(summary.convertedCount() - summary.upToDateCount(), summary.upToDateCount(),
                  summary.notConvertedCount(), summary.stopped);
    GuardedSteps steps = laterSteps();
    steps.step(208, [&] { m_controls.pointer->releaseBusy(this); });
    steps.step(210, [&] { m_controls.bar->setProgress(0); });
    steps.step(212, [&] { m_controls.bar->setCaption(RestingBarCaption()); });
    QString text;
    steps.step(216, [&] { text = FinalMessageText(NotConvertedList(summary), summary.stopped); });
    // The final message waits in the queue behind any step errors, and endRun() comes only after
    // it has been shown, so finished() always follows it.
    showLater([this, text] {
        errorBoxSteps().step(218, [&] {
            m_controls.dialogs->showMessage(m_controls.owner, m_controls.appTitle(), text,
                                            Dialogs::Icon::None);
        });
        endRun();
    });
}

void ConversionRun::endRun()
{
    setBusy(false); // 224
    emit finished();
}

void ConversionRun::setBusy(bool busy)
{
    // Repeated calls with the same value emit nothing.
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

void ConversionRun::reportStep(int line, const QString &description)
{
    showLater([this, line, description] { errorBoxSteps().report(line, description); });
}

GuardedSteps ConversionRun::errorBoxSteps() const
{
    return ErrorBoxSteps(*m_controls.dialogs, m_controls.owner, ConversionLocation);
}

GuardedSteps ConversionRun::laterSteps()
{
    return GuardedSteps(
        [this](int line, const QString &description) { reportStep(line, description); });
}

void ConversionRun::showLater(std::function<void()> show)
{
    m_messages.append(std::move(show));
    // Only the move from an empty queue to one entry schedules a drain; later entries are picked
    // up by that pending call. When it is blocked by the open question, askToStop() schedules it
    // again.
    if (m_messages.size() == 1)
        QTimer::singleShot(0, this, &ConversionRun::showQueued);
}

void ConversionRun::showQueued()
{
    // Guards against re-entry while a message shown here runs its own event loop.
    if (m_showing || m_asking)
        return;
    m_showing = true;
    while (!m_messages.isEmpty()) {
        // Taken off the queue before it is shown, so messages added meanwhile are seen by the
        // loop.
        const std::function<void()> show = m_messages.takeFirst();
        show();
    }
    m_showing = false;
}

void ConversionRun::abandon()
{
    // Queued messages are dropped even when no run is busy.
    m_messages.clear();
    if (!m_busy)
        return;
    // Everything the run started is stopped here without emitting finished().
    m_engine.abandon();
    m_wait->stop();
    m_refresh.stop();
    m_estimate.reset();
    m_controls.pointer->releaseBusy(this);
    setBusy(false);
}
