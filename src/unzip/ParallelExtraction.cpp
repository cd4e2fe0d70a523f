#include "unzip/ParallelExtraction.h"

#include "unzip/TargetFolder.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

namespace
{

class Shared
{
public:
    explicit Shared(const std::vector<PlannedEntry> &plan) : m_plan(plan) {}

    const PlannedEntry *next()
    {
        const std::size_t index = m_next.fetch_add(1, std::memory_order_relaxed);
        return index < m_plan.size() ? &m_plan[index] : nullptr;
    }
    void fail() { m_failed.store(true, std::memory_order_relaxed); }
    bool failed() const { return m_failed.load(); }
    void keep(std::exception_ptr error)
    {
        const std::lock_guard lock(m_mutex);
        if (!m_error)
            m_error = error;
        fail();
    }
    void rethrow() const
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

private:
    const std::vector<PlannedEntry> &m_plan;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_failed{false};
    std::mutex m_mutex;
    std::exception_ptr m_error;
};

void work(Shared &shared, const QString &archivePath, const QString &targetFolder,
          const ExtractOptions &options)
{
    try {
        ZipArchive archive;
        TargetFolder target;
        QString error;
        if (!archive.open(archivePath) ||
            (!options.testOnly && !target.open(targetFolder, &error))) {
            shared.fail();
            return;
        }
        ExtractionEvents defaults;
        ZipExtractor extractor(archive, options.testOnly ? nullptr : &target, options, defaults);
        while (const PlannedEntry *entry = shared.next()) {
            if (extractor.process(*entry) == EntryResult::Failed)
                shared.fail();
        }
    } catch (...) {
        shared.keep(std::current_exception());
    }
}

} // namespace

bool ExtractInParallel(const QString &archivePath, const QString &targetFolder,
                       const std::vector<PlannedEntry> &plan, const ExtractOptions &options,
                       int threads)
{
    Shared shared(plan);
    std::vector<std::thread> helpers;
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work, std::ref(shared), std::cref(archivePath),
                                 std::cref(targetFolder), std::cref(options));
        } catch (const std::system_error &) {
            break; // no thread to spare: the workers already started do the rest
        }
    }
    work(shared, archivePath, targetFolder, options); // the calling thread is one of the workers
    for (std::thread &helper : helpers)
        helper.join();
    shared.rethrow();
    return !shared.failed();
}
