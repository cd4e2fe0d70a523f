#include "convert/ConversionRun.h"

#include "app/CaptionedProgressBar.h"
#include "app/InputList.h"
#include "app/WindowPointer.h"
#include "base/Dialogs.h"
#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "convert/ConversionReport.h"

#include <QtConcurrent/QtConcurrentRun>

ConversionRun::ConversionRun(const ConversionControls &controls, QObject *parent)
    : QObject(parent), m_controls(controls)
{
}

ConversionRun::~ConversionRun()
{
    abandon();
}

qint64 ConversionRun::converterProcessId() const
{
    return m_job ? m_job->converterProcessId() : 0;
}

void ConversionRun::start()
{
    if (m_busy) // 100
        return;
    m_busy = true; // 102
    m_steps.emplace(*m_controls.dialogs, m_controls.owner, ConversionLocation);
    GuardedSteps &steps = *m_steps;
    InputList &list = *m_controls.list;
    const auto show = [this](const QString &text) {
        m_controls.dialogs->showMessage(m_controls.owner, m_controls.appTitle(), text,
                                        Dialogs::Icon::None);
    };

    if (steps.test(104, [&] { return list.Count() == 0; })) {
        steps.step(222, [&] { show(NoFilesMessage); });
        endRun();
        return;
    }
    if (steps.test(106, [&] { return !OutputFolderUsable(m_controls.outputChoice()); })) {
        steps.step(220, [&] { show(FolderMissingMessage); });
        endRun();
        return;
    }
    steps.step(108, [&] { m_controls.pointer->showBusy(); });
    // The loop bound is taken now: files added from here on, even while the converter is being
    // unpacked, wait for the next run.
    m_lastPosition = 0;
    steps.step(142, [&] { m_lastPosition = list.Count(); });
    steps.step(110, [&] { m_notConvertedList.clear(); });
    m_folder = WorkingFolder();
    steps.step(112, [&] { m_folder = MakeWorkingFolder(m_controls.tempFolder); });
    steps.step(116, [&] { DeleteFileIfPresent(m_folder.logPath()); });
    deploy();
}

void ConversionRun::deploy()
{
    GuardedSteps &steps = *m_steps;
    if (m_folder.root.isEmpty()) {
        // Without a working folder there is nowhere to unpack to; every input then fails.
        engineUnpacked();
        return;
    }
    steps.step(120, [&] { m_controls.bar->setCaption(PreparingCaption); });
    QByteArray archive;
    steps.step(122, [&] { archive = LoadEngineArchive(); });
    // The folder is new, so the archive is always written from the program's own bytes.
    steps.step(126, [&] { SaveBytesToFile(archive, m_folder.archivePath()); });
    archive = QByteArray();

    // Unpacking a full tool set takes a while: it runs on a worker thread. Should the run be
    // abandoned meanwhile, the worker removes the working folder itself once it is done.
    m_abandoned = std::make_shared<std::atomic_bool>(false);
    const auto abandoned = m_abandoned;
    const WorkingFolder folder = m_folder;
    m_unpack = std::make_unique<QFutureWatcher<UnpackOutcome>>();
    connect(m_unpack.get(), &QFutureWatcherBase::finished, this, &ConversionRun::engineUnpacked);
    m_unpack->setFuture(QtConcurrent::run([folder, abandoned] {
        const UnpackOutcome outcome = UnpackEngine(folder.archivePath(), folder.engineFolder());
        if (abandoned->load())
            DeleteFolderTree(folder.root);
        return outcome;
    }));
}

void ConversionRun::engineUnpacked()
{
    GuardedSteps &steps = *m_steps;
    if (m_unpack) {
        const UnpackOutcome outcome = m_unpack->result();
        m_unpack.reset();
        if (outcome.failedStep != 0)
            steps.report(outcome.failedStep, outcome.failure);
    }
    steps.step(140, [&] { DeleteFileIfPresent(m_folder.archivePath()); });
    m_position = 0;
    nextFile();
}

void ConversionRun::nextFile()
{
    GuardedSteps &steps = *m_steps;
    InputList &list = *m_controls.list;
    CaptionedProgressBar &bar = *m_controls.bar;
    m_job.reset();
    if (++m_position > m_lastPosition) {
        finishRun();
        return;
    }
    // A folder scan that ended meanwhile may have reset the pointer.
    steps.step(146, [&] { m_controls.pointer->showBusy(); });
    steps.step(148, [&] {
        const int count = list.Count();
        if (count == 0)
            throw RuntimeError(11, QStringLiteral("Division by zero"));
        bar.setProgress(static_cast<double>(m_position) / count * 100);
    });
    QString input;
    if (!steps.step(150, [&] { input = list.Text(m_position); })) {
        // The entry is gone (the list shrank during the run): there is nothing to convert.
        QMetaObject::invokeMethod(this, &ConversionRun::nextFile, Qt::QueuedConnection);
        return;
    }
    steps.step(152, [&] { bar.setCaption(ProcessingCaption(input)); });

    ConversionTask task;
    task.position = m_position;
    task.inputPath = input;
    // The output choice is read afresh for every file, so a change during the run counts.
    steps.step(156, [&] { task.outputPath = OutputPathFor(input, m_controls.outputChoice()); });
    task.converterPath = m_folder.converterPath();
    task.logPath = m_folder.logPath();
    // The converter's scratch files go with the working folder, even when it is stopped.
    task.scratchFolder = m_folder.root;

    m_job = std::make_unique<ConversionJob>(steps);
    connect(m_job.get(), &ConversionJob::finished, this, &ConversionRun::fileConverted);
    m_job->start(task, WaitDisplay{&bar, bar.caption(), bar.value(), list.Count()});
}

void ConversionRun::fileConverted(const ConversionOutcome &outcome)
{
    if (!outcome.converted)
        m_steps->step(196, [&] {
            m_notConvertedList += NotConvertedEntry(outcome.inputPath, outcome.errorDetail);
        });
    // 202: the next file starts from the event loop, once this job has wound down.
    QMetaObject::invokeMethod(this, &ConversionRun::nextFile, Qt::QueuedConnection);
}

void ConversionRun::finishRun()
{
    GuardedSteps &steps = *m_steps;
    steps.step(206, [&] { removeWorkingFolder(); });
    steps.step(208, [&] { m_controls.pointer->showDefault(); });
    steps.step(210, [&] { m_controls.bar->setProgress(0); });
    steps.step(212, [&] { m_controls.bar->setCaption(RestingBarCaption); });
    steps.step(218, [&] {
        m_controls.dialogs->showMessage(m_controls.owner, m_controls.appTitle(),
                                        FinalMessageText(m_notConvertedList), Dialogs::Icon::None);
    });
    endRun();
}

void ConversionRun::endRun()
{
    m_busy = false; // 224
    emit finished();
}

void ConversionRun::abandon()
{
    if (!m_busy)
        return;
    if (m_job) {
        m_job->disconnect(this);
        m_job->abandon();
        m_job.reset();
    }
    if (m_unpack) {
        m_abandoned->store(true);
        m_unpack->disconnect(this);
        m_unpack.reset();
    }
    removeWorkingFolder();
    m_busy = false;
}

void ConversionRun::removeWorkingFolder()
{
    if (m_folder.root.isEmpty())
        return;
    DeleteFolderTree(m_folder.root);
    m_folder = WorkingFolder();
}
