#pragma once

#include "inputs/TreeScan.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// Runs a folder walk on a worker thread so the window stays responsive, and hands what it finds
// to the thread that started it in batches, in the order found. Destroying the job (for instance
// with the window) cancels the walk; nothing arrives afterwards.
class FolderScanJob : public QObject
{
    Q_OBJECT
public:
    using Work =
        std::function<void(const FoundBook &found, const ScanFailureReport &report,
                           const std::atomic<bool> *cancelled, const PassedOverPath &passedOver)>;

    FolderScanJob(Work work, QObject *parent);
    ~FolderScanJob() override;

    // Starts the walk; the job deletes itself after finished().
    void start();
    void cancel();

signals:
    void found(const QList<ListedBook> &books);
    void failed(int line, const QString &description);
    // The paths the walk had to pass over (see PassedOver), all at once just before
    // finished(); not emitted when there were none.
    void passedOver(const QList<PassedOver> &passed);
    void finished();

private:
    friend class ScanRelay;
    void deliverFinished();

    Work m_work;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    bool m_started = false;
};
