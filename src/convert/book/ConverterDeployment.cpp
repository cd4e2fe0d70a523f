/*
 * Deploys the converter's tool set. The zipped tool set is loaded from a Qt resource, an
 * owner-only working folder is made under the temporary path and locked, and the archive is
 * unpacked there on a worker thread. InvocationOf reads a script's "#!" line so the tool can be
 * run through its interpreter. ToolSetUnpacking runs UnpackToolSet in the background: take hands
 * over its outcome and clears the job, while abandon drops the job and leaves the worker to delete
 * the folder once unpacking ends.
 */
#include "convert/book/ConverterDeployment.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "convert/output/RunLeftovers.h"
#include "unzip/cUnzip.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

// Registers the resource; called at global scope, as Q_INIT_RESOURCE requires.
static void initToolSetResource()
{
    Q_INIT_RESOURCE(quiremill_toolset);
}

// Splits the "#!" line into the interpreter (its first blank-free word) and one trimmed argument.
// For example, "#!/usr/bin/env python3 -u" gives the program "/usr/bin/env" and the leading
// arguments "python3 -u" and toolPath. Whenever the file can't be read or has no such line, the
// tool itself is the program and there are no leading arguments.
ToolInvocation InvocationOf(const QString &toolPath)
{
    const ToolInvocation itself{toolPath, {}};
    QFile tool(toolPath);
    if (!OpenRegularFileForReading(tool))
        return itself;
    // The kernel reads no more than this of the first line.
    constexpr qint64 FirstLineMost = 256;
    QByteArray line = tool.read(FirstLineMost);
    if (!line.startsWith("#!"))
        return itself;
    line = line.mid(2);
    if (const qsizetype end = line.indexOf('\n'); end >= 0)
        line.truncate(end);
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    qsizetype interpreterEnd = start;
    while (interpreterEnd < line.size() && !isBlank(line[interpreterEnd]))
        ++interpreterEnd;
    // A "#!" followed only by blanks names no interpreter.
    if (interpreterEnd == start)
        return itself;
    ToolInvocation invocation{QFile::decodeName(line.mid(start, interpreterEnd - start)), {}};
    // What follows the interpreter is one argument, blanks inside it kept.
    QByteArray argument = line.mid(interpreterEnd);
    while (!argument.isEmpty() && isBlank(argument.front()))
        argument.remove(0, 1);
    while (!argument.isEmpty() && isBlank(argument.back()))
        argument.chop(1);
    if (!argument.isEmpty())
        invocation.leadingArguments.append(QFile::decodeName(argument));
    // The script's own path comes last so the interpreter runs it; callers append their arguments
    // after it.
    invocation.leadingArguments.append(toolPath);
    return invocation;
}

WorkingFolder MakeWorkingFolder(const QString &tempValue)
{
    // Its name says whose it is, so that once this run is over for good (killed, say), a later
    // run can tell it from the folder of a run still going on (see RunLeftovers.h).
    QByteArray pattern =
        QFile::encodeName(tempValue + QStringLiteral("/quiremill-") +
                          IdentityTag(ThisRunIdentity()) + QStringLiteral("-XXXXXX"));
    // mkdtemp makes the folder with owner-only permissions under a name no one could guess.
    if (!::mkdtemp(pattern.data())) {
        // errno is saved before any other call can change it. Only EACCES and EPERM count as
        // permission errors; every other error is reported as a missing path.
        const int error = errno;
        throw RuntimeError(error == EACCES || error == EPERM ? RuntimeError::PermissionDenied
                                                             : RuntimeError::PathNotFound,
                           TranslateWording("ConverterDeployment",
                                            QT_TRANSLATE_NOOP("ConverterDeployment",
                                                              "Cannot make a working folder in "
                                                              "%1: %2"),
                                            tempValue, SystemWording(error)));
    }
    return WorkingFolder{QFile::decodeName(pattern)};
}

QByteArray LoadToolSetArchive()
{
    initToolSetResource();
    QFile resource(QStringLiteral(":/CUSTOM/101"));
    if (!resource.open(QIODevice::ReadOnly))
        throw RuntimeError(
            326, TranslateWording("RuntimeError",
                                  QT_TRANSLATE_NOOP("RuntimeError",
                                                    "Resource with identifier '101' not found")));
    return resource.readAll();
}

UnpackOutcome UnpackToolSet(const QString &archivePath, const QString &engineFolder)
{
    UnpackOutcome outcome;
    // step holds the last statement reached, so both a false return and an exception report where
    // the unpacking failed. Unzip itself counts under 138.
    int step = 130;
    try {
        auto unzip = std::make_unique<cUnzip>();
        step = 132;
        unzip->setZipFile(archivePath);
        step = 134;
        unzip->setUseFolderNames(true);
        step = 136;
        unzip->setUnzipFolder(engineFolder);
        step = 138;
        // One thread, which tells every problem it meets.
        unzip->setThreadCount(1);
        outcome.unpacked = unzip->Unzip();
        if (!outcome.unpacked) {
            outcome.failedStep = step;
            const QList<Wording> problems = unzip->Problems();
            // Without any listed problem, a general wording stands in for them.
            outcome.failure =
                problems.isEmpty()
                    ? TranslateWording("ConverterDeployment",
                                       QT_TRANSLATE_NOOP("ConverterDeployment",
                                                         "the tool set could not be unpacked"))
                    : JoinedWordings(problems, QStringLiteral("; "));
        }
    } catch (const RuntimeError &error) {
        outcome.failedStep = step;
        outcome.failure = error.wordedDescription();
    } catch (const std::exception &error) {
        outcome.failedStep = step;
        outcome.failure = SameInEveryLanguage(QString::fromLocal8Bit(error.what()));
    }
    return outcome;
}

WorkingFolder MakeLockedWorkingFolder(const QString &tempValue, RunLock &lock)
{
    WorkingFolder folder;
    // Stops at the first try that holds the lock, or whose folder still exists. A folder gone
    // before it could be locked gets a fresh one. After three tries the last folder is returned
    // with the lock unheld, so callers must check lock.held().
    for (int attempt = 0; attempt < 3; ++attempt) {
        folder = MakeWorkingFolder(tempValue);
        lock = LockRunFolder(folder.root);
        if (lock.held() || QFileInfo::exists(folder.root))
            break;
    }
    return folder;
}

void ToolSetUnpacking::start(const WorkingFolder &folder)
{
    // Each start gets its own flag, shared with the worker, so abandon reaches the task already
    // running.
    m_abandoned = std::make_shared<std::atomic_bool>(false);
    m_watcher = std::make_unique<QFutureWatcher<UnpackOutcome>>();
    connect(m_watcher.get(), &QFutureWatcherBase::finished, this, &ToolSetUnpacking::finished);
    m_watcher->setFuture(QtConcurrent::run([folder, abandoned = m_abandoned] {
        const UnpackOutcome outcome = UnpackToolSet(folder.archivePath(), folder.engineFolder());
        // The flag is read only after unpacking ends, so an abandoned job removes its own folder
        // tree.
        if (abandoned->load())
            DeleteFolderTree(folder.root);
        return outcome;
    }));
}

std::optional<UnpackOutcome> ToolSetUnpacking::take()
{
    if (!m_watcher)
        return std::nullopt;
    // result() waits for the worker if it has not finished. Resetting the watcher makes a second
    // take return nullopt.
    const UnpackOutcome outcome = m_watcher->result();
    m_watcher.reset();
    return outcome;
}

bool ToolSetUnpacking::abandon()
{
    if (!m_watcher)
        return false;
    m_abandoned->store(true);
    // Disconnected first, so finished() never reaches this object; the worker keeps running and
    // cleans up on its own.
    m_watcher->disconnect(this);
    m_watcher.reset();
    return true;
}
