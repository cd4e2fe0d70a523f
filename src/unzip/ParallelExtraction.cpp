/*
 * Splits a planned extraction across threads. Each thread pulls the next entry from a shared
 * atomic counter, so every entry is handled by one thread, in no fixed order. The calling thread
 * uses the caller's archive and target, while each helper opens its own. A failed entry sets a
 * shared flag, and the first exception from any thread is kept and rethrown on the calling thread
 * once all helpers have joined. CanExtractInParallel checks beforehand that no two entries write
 * the same file and that no file stands where some entry needs a folder.
 */
#include "unzip/ParallelExtraction.h"

#include "unzip/TargetFolder.h"

#include <QSet>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace
{

class Shared
{
public:
    explicit Shared(const std::vector<PlannedEntry> &plan) : m_plan(plan) {}

    const PlannedEntry *next()
    {
        // fetch_add hands each index out once; once past the end, every caller gets nullptr.
        const std::size_t index = m_next.fetch_add(1, std::memory_order_relaxed);
        return index < m_plan.size() ? &m_plan[index] : nullptr;
    }
    void fail() { m_failed.store(true, std::memory_order_relaxed); }
    bool failed() const { return m_failed.load(); }
    void keep(std::exception_ptr error)
    {
        const std::lock_guard lock(m_mutex);
        // Only the first exception is kept. Later ones still mark the run as failed.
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
    // Held by reference, so the plan must outlive this object; in ExtractInParallel it does.
    const std::vector<PlannedEntry> &m_plan;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_failed{false};
    std::mutex m_mutex;
    std::exception_ptr m_error;
};

void work(Shared &shared, ZipArchive &archive, TargetFolder *target, const ExtractOptions &options)
{
    try {
        ExtractionEvents defaults;
        ZipExtractor extractor(archive, target, options, defaults);
        // A failed entry does not stop the loop. Every remaining entry is still pulled and
        // processed by some thread.
        while (const PlannedEntry *entry = shared.next()) {
            if (extractor.process(*entry) == EntryResult::Failed)
                shared.fail();
        }
    } catch (...) {
        shared.keep(std::current_exception());
    }
}

// A helper thread opens the archive and the target folder anew: libzip handles and the target's
// folder cache must not be shared between threads.
void help(Shared &shared, const QString &archivePath, const QString &targetFolder,
          const ExtractOptions &options)
{
    try {
        ZipArchive archive;
        TargetFolder target;
        Wording error;
        // A helper that cannot open its own handles just marks failure; its share of the entries
        // falls to the threads still pulling.
        if (!archive.open(archivePath) ||
            (!options.testOnly && !target.open(targetFolder, &error))) {
            shared.fail();
            return;
        }
        work(shared, archive, options.testOnly ? nullptr : &target, options);
    } catch (...) {
        shared.keep(std::current_exception());
    }
}

} // namespace

bool ExtractInParallel(ZipArchive &archive, TargetFolder *target,
                       const std::vector<PlannedEntry> &plan, const ExtractOptions &options,
                       int threads)
{
    Shared shared(plan);
    // Helpers get paths rather than handles, since they must open their own.
    const QString targetFolder = target ? target->path() : QString();
    std::vector<std::thread> helpers;
    // Starts threads-1 helpers, so a value of 1 or less leaves the calling thread to do
    // everything.
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(help, std::ref(shared), archive.path(), targetFolder,
                                 std::cref(options));
        } catch (const std::system_error &) {
            break; // no thread to spare: the workers already started do the rest
        }
    }
    work(shared, archive, target, options); // the calling thread works with the caller's handles
    // All helpers are joined before rethrowing, so the shared state and options outlive every
    // thread using them.
    for (std::thread &helper : helpers)
        helper.join();
    // A kept exception takes precedence over the boolean result.
    shared.rethrow();
    return !shared.failed();
}

bool CanExtractInParallel(const std::vector<PlannedEntry> &plan, const ExtractOptions &options)
{
    if (options.testOnly)
        return true; // nothing is written
    QSet<QString> files;
    QSet<QString> folders; // every folder some entry makes or writes into
    for (const PlannedEntry &entry : plan) {
        const std::optional<QString> path = OutputPathOf(entry.info, options);
        if (!path)
            continue; // refused, whichever thread meets it
        if (!entry.info.isFolder) {
            // Two entries writing the same output file force a sequential run.
            if (files.contains(*path))
                return false;
            files.insert(*path);
        } else if (options.useFolderNames) {
            folders.insert(*path);
        }
        // Every ancestor of the path counts as a needed folder: "a/b/c.txt" adds "a" and "a/b".
        for (qsizetype slash = path->indexOf(QLatin1Char('/')); slash >= 0;
             slash = path->indexOf(QLatin1Char('/'), slash + 1))
            folders.insert(path->left(slash));
    }
    for (const QString &file : std::as_const(files)) {
        // A file that is also a needed folder would race, for example file "a" beside "a/b.txt".
        if (folders.contains(file))
            return false;
    }
    return true;
}
