/*
 * Implements the cUnzip component on top of libzip. Directory appends the archive's file entries
 * to a 1-based listing. Unzip turns the selection into an include list and hands it to extract,
 * which opens the archive and plans the included entries. It then opens the target folder unless
 * only testing, and runs the plan either on helper threads or serially through a ZipExtractor. The
 * extractor's questions reach the signals through EventBridge, and every message passes through
 * report, which records problems and filters Progress by MessageLevel. Out-of-memory and internal
 * libzip failures become RuntimeError; other failures are reported and make the call return false.
 */
#include "unzip/cUnzip.h"

#include "base/RuntimeError.h"
#include "base/Translations.h"
#include "unzip/ParallelExtraction.h"
#include "unzip/TargetFolder.h"
#include "unzip/UnzipNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <new>
#include <utility>
#include <zip.h>

using namespace unzipnames;

namespace
{

constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;
// Passwords longer than this many UTF-8 bytes are cut to it in EventBridge::password.
constexpr qsizetype kMaxPasswordBytes = 254;

[[noreturn]] void ThrowOutOfMemory()
{
    throw RuntimeError(
        kOutOfMemory,
        TranslateWording("RuntimeError", QT_TRANSLATE_NOOP("RuntimeError", "Out of memory")),
        unzipdetail::ErrorSource());
}

} // namespace

namespace unzipdetail
{

// With an application object this is the executable's complete base name, e.g. "/opt/conv.bin"
// gives "conv.VBUnzip"; without one it falls back to applicationName.
QString ErrorSource()
{
    const QString name = QCoreApplication::instance()
                             ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                             : QCoreApplication::applicationName();
    return name + QLatin1String(".VBUnzip");
}

// Every other code returns, so the caller goes on to report it as a problem with the archive.
void ThrowIfLibraryFailure(int zipErrorCode)
{
    if (zipErrorCode == ZIP_ER_MEMORY)
        ThrowOutOfMemory();
    if (zipErrorCode == ZIP_ER_INTERNAL)
        throw RuntimeError(
            kInternalError,
            TranslateWording("RuntimeError", QT_TRANSLATE_NOOP("RuntimeError", "Internal error")),
            ErrorSource());
}

int CompressionRatio(std::uint64_t size, std::uint64_t packedSize)
{
    if (size == 0)
        return 0;
    // Rounds half away from zero: size 3, packed 2 gives 33.33 and then 33; size 3, packed 4 gives
    // -33.33, then -33.83, then -33, so an entry that grew shows a negative ratio.
    const double saved = 100.0 * (static_cast<double>(size) - static_cast<double>(packedSize)) /
                         static_cast<double>(size);
    return static_cast<int>(saved < 0 ? saved - 0.5 : saved + 0.5);
}

} // namespace unzipdetail

// Turns the extraction's questions into the component's events.
class cUnzip::EventBridge : public ExtractionEvents
{
public:
    explicit EventBridge(cUnzip &owner) : m_owner(owner) {}

    bool cancel(const QString &entryName) override
    {
        // Starts false, so with no handler connected the extraction goes on.
        bool bCancel = false;
        emit m_owner.Cancel(ToBackslashes(entryName), bCancel);
        return bCancel;
    }
    int overwrite(const QString &path) override
    {
        // Starts at Skip, so an unconnected or silent handler leaves the existing file in place.
        int eResponse = OverwriteAnswer::Skip;
        emit m_owner.OverwritePrompt(ToBackslashes(path), eResponse);
        return eResponse;
    }
    std::optional<QByteArray> password() override
    {
        // The bridge lives for one extract call, so a refusal lasts only until the next Unzip.
        if (m_passwordRefused)
            return std::nullopt;
        QString sPassword;
        bool bCancel = false;
        emit m_owner.PasswordRequest(sPassword, bCancel);
        // A password of spaces only is trimmed to empty and so counts as a refusal.
        sPassword = TrimSpaces(sPassword);
        if (sPassword.isEmpty() || bCancel) {
            m_passwordRefused = true; // asking again in this call would only repeat the refusal
            return std::nullopt;
        }
        return sPassword.toUtf8().left(kMaxPasswordBytes);
    }
    void message(MessageKind kind, const Wording &text) override { m_owner.report(kind, text); }

private:
    cUnzip &m_owner;
    bool m_passwordRefused = false;
};

cUnzip::cUnzip(QObject *parent) : QObject(parent) {}

void cUnzip::setZipFile(const QString &sFile)
{
    m_zipFile = sFile;
    // Listing positions describe the old archive, so they must not survive a change of file.
    m_listing.clear();
}

const cUnzip::Entry &cUnzip::at(int lIndex) const
{
    // Positions run from 1 to FileCount(); 0, negatives and FileCount()+1 all throw.
    if (lIndex < 1 || lIndex > FileCount())
        throw RuntimeError(
            RuntimeError::SubscriptOutOfRange,
            TranslateWording("RuntimeError",
                             QT_TRANSLATE_NOOP("RuntimeError", "Subscript out of range")),
            unzipdetail::ErrorSource());
    return m_listing[static_cast<std::size_t>(lIndex - 1)];
}

cUnzip::Entry &cUnzip::at(int lIndex)
{
    // Reuses the const overload's bounds check; the cast is sound because *this is non-const here.
    return const_cast<Entry &>(std::as_const(*this).at(lIndex));
}

QString cUnzip::Filename(int lIndex) const
{
    return at(lIndex).fileName;
}
QString cUnzip::FileDirectory(int lIndex) const
{
    return at(lIndex).folder;
}
qint64 cUnzip::FileSize(int lIndex) const
{
    return at(lIndex).size;
}
qint64 cUnzip::FilePackedSize(int lIndex) const
{
    return at(lIndex).packedSize;
}
int cUnzip::FileCompressionRatio(int lIndex) const
{
    const Entry &entry = at(lIndex);
    return unzipdetail::CompressionRatio(static_cast<std::uint64_t>(entry.size),
                                         static_cast<std::uint64_t>(entry.packedSize));
}
QDateTime cUnzip::FileDate(int lIndex) const
{
    return at(lIndex).date;
}
quint32 cUnzip::FileCRC(int lIndex) const
{
    return at(lIndex).crc;
}
QString cUnzip::FileCompressionMethod(int lIndex) const
{
    return at(lIndex).method;
}
bool cUnzip::FileEncrypted(int lIndex) const
{
    return at(lIndex).encrypted;
}
bool cUnzip::FileSelected(int lIndex) const
{
    return at(lIndex).selected;
}

void cUnzip::setFileSelected(int lIndex, bool bState)
{
    // The flag only takes effect through includeList at the next Unzip.
    at(lIndex).selected = bState;
}

void cUnzip::report(MessageKind kind, const Wording &text)
{
    // Problems are recorded whatever the level; Progress gets only kinds up to the level, with
    // negative levels treated as 0. At level 1, Problem and Entry lines are emitted but Summary
    // lines are not.
    if (kind == MessageKind::Problem)
        m_problems.append({ToBackslashes(text.text), ToBackslashes(text.english)});
    if (static_cast<int>(kind) <= std::max(0, m_messageLevel))
        emit Progress(1, ToBackslashes(text.text));
}

bool cUnzip::openArchive(ZipArchive &archive)
{
    if (archive.open(m_zipFile))
        return true;
    // A memory or internal failure throws here, before any problem is recorded.
    unzipdetail::ThrowIfLibraryFailure(archive.failure().code);
    report(MessageKind::Problem,
           TranslateWording("cUnzip",
                            QT_TRANSLATE_NOOP("cUnzip", "error: cannot open archive %1: %2"),
                            m_zipFile, archive.failure().text));
    return false;
}

std::optional<ZipEntryInfo> cUnzip::readEntry(ZipArchive &archive, std::uint64_t index)
{
    std::optional<ZipEntryInfo> info = archive.entry(index);
    if (!info) {
        unzipdetail::ThrowIfLibraryFailure(archive.failure().code);
        report(MessageKind::Problem,
               TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "error: entry %1: %2"),
                                QString::number(index), archive.failure().text));
    }
    return info;
}

void cUnzip::Directory()
{
    // Only the problems are reset; the listing keeps its earlier entries and grows.
    m_problems.clear();
    try {
        ZipArchive archive;
        if (!openArchive(archive))
            return;
        const std::uint64_t count = archive.entryCount();
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::optional<ZipEntryInfo> info = readEntry(archive, i);
            if (!info)
                continue;
            const EntryName split = SplitEntryName(info->name);
            // A name with no file part is a folder entry and gets no listing position.
            if (split.fileName.isEmpty())
                continue; // a folder entry
            Entry entry;
            entry.fileName = split.fileName;
            entry.folder = split.folder;
            entry.size = static_cast<qint64>(info->size);
            entry.packedSize = static_cast<qint64>(info->packedSize);
            const QDateTime stamp = QDateTime::fromSecsSinceEpoch(info->mtime);
            // fromSecsSinceEpoch gives local time, and seconds are dropped so the date matches a
            // listing to the minute.
            entry.date = QDateTime(stamp.date(), QTime(stamp.time().hour(), stamp.time().minute()));
            entry.crc = info->crc;
            entry.method = CompressionMethodName(info->method);
            entry.encrypted = info->encrypted;
            m_listing.push_back(std::move(entry));
        }
    } catch (const std::bad_alloc &) {
        // Any allocation failure during listing surfaces as the component's out-of-memory
        // RuntimeError rather than std::bad_alloc.
        ThrowOutOfMemory();
    }
}

QStringList cUnzip::includeList() const
{
    QStringList names;
    for (const Entry &entry : m_listing) {
        if (entry.selected)
            names.append(ArchiveNameOf(entry.folder, entry.fileName));
    }
    // With nothing listed both counts are 0, so the list is empty then too.
    if (names.size() == FileCount())
        names.clear(); // every entry: ask for the whole archive
    return names;
}

bool cUnzip::handlersAttached() const
{
    // Any connected handler forces the serial path, because only the serial extractor raises
    // events.
    return isSignalConnected(QMetaMethod::fromSignal(&cUnzip::Cancel)) ||
           isSignalConnected(QMetaMethod::fromSignal(&cUnzip::OverwritePrompt)) ||
           isSignalConnected(QMetaMethod::fromSignal(&cUnzip::PasswordRequest)) ||
           isSignalConnected(QMetaMethod::fromSignal(&cUnzip::Progress));
}

bool cUnzip::Unzip()
{
    m_problems.clear();
    // No archive name returns false without a Progress message.
    if (m_zipFile.isEmpty())
        return false;
    try {
        return extract(includeList());
    } catch (const std::bad_alloc &) {
        ThrowOutOfMemory();
    }
}

bool cUnzip::extract(const QStringList &include)
{
    ZipArchive archive;
    if (!openArchive(archive))
        return false;
    report(MessageKind::Summary,
           TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "Archive:  %1"), m_zipFile));

    // A read failure or a failed or cancelled entry clears this; skipped entries leave it true.
    bool ok = true;
    std::vector<PlannedEntry> plan;
    const std::uint64_t count = archive.entryCount();
    for (std::uint64_t i = 0; i < count; ++i) {
        std::optional<ZipEntryInfo> info = readEntry(archive, i);
        if (!info) {
            ok = false;
            continue;
        }
        if (IsIncluded(info->name, include, m_caseSensitive))
            plan.push_back({i, std::move(*info)});
    }

    std::unique_ptr<TargetFolder> target;
    // When testing, target stays null and nothing is created on disk.
    if (!m_options.testOnly) {
        target = std::make_unique<TargetFolder>();
        Wording error;
        if (!target->open(m_unzipFolder, &error)) {
            report(MessageKind::Problem,
                   TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "error: %1"), error));
            return false;
        }
    }

    if (m_threadCount > 1 && plan.size() > 1 && !handlersAttached() &&
        CanExtractInParallel(plan, m_options)) {
        // The call comes before "&& ok" so earlier read failures do not stop the parallel run.
        ok = ExtractInParallel(archive, target.get(), plan, m_options, m_threadCount) && ok;
    } else {
        // Built for each call, so the password refusal and the sticky overwrite answers reset
        // between calls.
        EventBridge events(*this);
        ZipExtractor extractor(archive, target.get(), m_options, events);
        for (const PlannedEntry &entry : plan) {
            const EntryResult result = extractor.process(entry);
            // A cancel stops the remaining entries and is reported as a problem naming the entry
            // not processed.
            if (result == EntryResult::Cancelled) {
                report(MessageKind::Problem,
                       TranslateWording("cUnzip",
                                        QT_TRANSLATE_NOOP("cUnzip", "cancelled before %1"),
                                        entry.info.name));
                ok = false;
                break;
            }
            if (result == EntryResult::Failed)
                ok = false;
        }
    }
    // Counts every planned entry, whether it was done, skipped or never reached.
    const int processed = static_cast<int>(plan.size());
    const char *summary =
        ok ? QT_TRANSLATE_N_NOOP("cUnzip", "%n entries processed")
           : QT_TRANSLATE_N_NOOP("cUnzip", "%n entries processed, some of them failed");
    // Both wordings of the summary, the translated one and the English one, are built from the
    // same plural form and count.
    report(MessageKind::Summary,
           Wording{TranslateCount("cUnzip", summary, processed),
                   TranslateCount("cUnzip", summary, processed, TextLanguage::English)});
    return ok;
}

void cUnzip::GetVersion(int &lMajor, int &lMinor, int &lRevision, QDateTime &dDate,
                        QString &sExtraInfo) const
{
    Q_UNUSED(dDate);
    // For "1.7" the optional third group is empty, so lRevision becomes 0; any text after the
    // numbers goes to sExtraInfo.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)\\.(\\d+)(?:\\.(\\d+))?(.*)$"));
    const QRegularExpressionMatch match = pattern.match(LibzipVersionText());
    lMajor = match.captured(1).toInt();
    lMinor = match.captured(2).toInt();
    lRevision = match.captured(3).toInt();
    // sExtraInfo is always exactly 10 characters: cut to 10, or padded with spaces when shorter.
    sExtraInfo = match.captured(4).left(10).leftJustified(10, QLatin1Char(' '));
}
