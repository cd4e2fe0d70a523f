/*
 * Runs the job's work function on a thread of the global pool and carries its results back through
 * a ScanRelay created on the starting thread. The worker collects found books into batches and
 * posts each batch to the relay as a queued call. A failure is posted only after the pending
 * batch, and passed-over paths are kept until the end. The last queued call emits passedOver, then
 * finished through deliverFinished, which deletes the job, and then deletes the relay. Cancelling
 * sets an atomic flag shared with the worker and handed to the work function, and the relay's
 * QPointer keeps queued messages from reaching a destroyed job.
 */
#include "inputs/FolderScanJob.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QThreadPool>

#include <exception>

// Lives on the starting thread until the worker's last message has been handled, so the worker
// always posts to a live object even when the job itself is already gone.
class ScanRelay : public QObject
{
public:
    // The QPointer becomes null when the job is destroyed, so every queued call checks it before
    // emitting.
    explicit ScanRelay(FolderScanJob *job) : job(job) {}
    QPointer<FolderScanJob> job;
};

namespace
{

// A batch is flushed at 512 books, or when 40 ms have passed since the last flush. This is checked
// only as a book is added, so a first book arriving after 50 ms goes out alone.
constexpr qsizetype BatchSize = 512;
constexpr qint64 BatchMilliseconds = 40;

} // namespace

FolderScanJob::FolderScanJob(Work work, QObject *parent)
    : QObject(parent), m_work(std::move(work)),
      m_cancelled(std::make_shared<std::atomic<bool>>(false))
{
}

FolderScanJob::~FolderScanJob()
{
    // The flag is held by a shared_ptr the worker also owns, so setting it here stays valid after
    // the job is gone.
    cancel();
}

void FolderScanJob::cancel()
{
    m_cancelled->store(true);
}

void FolderScanJob::start()
{
    // A second start is ignored, so the work never runs twice for one job.
    if (m_started)
        return;
    m_started = true;
    // The relay has no parent and belongs to this thread. Its queued calls run in this thread's
    // event loop, and only the final call frees it.
    auto *relay = new ScanRelay(this);
    // The task captures the flag and a copy of the work rather than this, so the worker never
    // touches the job object directly.
    QThreadPool::globalInstance()->start([relay, cancelled = m_cancelled, work = m_work] {
        QList<ListedBook> batch;
        QElapsedTimer sinceFlush;
        sinceFlush.start();
        const auto flush = [&] {
            if (batch.isEmpty())
                return;
            QMetaObject::invokeMethod(
                relay,
                [relay, books = std::move(batch)] {
                    if (relay->job)
                        emit relay->job->found(books);
                },
                Qt::QueuedConnection);
            // Resets the moved-from list to a known empty one.
            batch = QList<ListedBook>();
            sinceFlush.restart();
        };
        const FoundBook found = [&](const QString &path, const QString &addedFolder) {
            batch.append(ListedBook{path, addedFolder});
            if (batch.size() >= BatchSize || sinceFlush.elapsed() >= BatchMilliseconds)
                flush();
        };
        const ScanFailureReport report = [&](int line, const QString &description) {
            // A queued call to the same receiver from one thread is delivered in posting order, so
            // flushing first keeps found before failed.
            flush(); // what was found before the failure comes first
            QMetaObject::invokeMethod(
                relay,
                [relay, line, description] {
                    if (relay->job)
                        emit relay->job->failed(line, description);
                },
                Qt::QueuedConnection);
        };
        QList<PassedOver> passedOver;
        const PassedOverPath passOver = [&](const PassedOver &passed) {
            passedOver.append(passed);
        };
        try {
            work(found, report, cancelled.get(), passOver);
        } catch (const std::exception &error) {
            // An exception escaping the work becomes an ordinary failure report with step number
            // 100.
            report(100, QString::fromLocal8Bit(error.what()));
        }
        flush();
        QMetaObject::invokeMethod(
            relay,
            [relay, passedOver = std::move(passedOver)] {
                if (relay->job && !passedOver.isEmpty())
                    emit relay->job->passedOver(passedOver);
                if (relay->job)
                    relay->job->deliverFinished();
                // Deleted after the last message whether or not the job still exists.
                relay->deleteLater();
            },
            Qt::QueuedConnection);
    });
}

void FolderScanJob::deliverFinished()
{
    emit finished();
    // deleteLater rather than delete, so receivers of finished can still use the job while the
    // signal runs.
    deleteLater();
}
