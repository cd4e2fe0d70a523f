/*
 * Turns one planned entry at a time into a folder, file or symbolic link below the target; in test
 * mode it only reads the entry so libzip checks its data. process() checks for cancellation and
 * maps the name through OutputPathOf. A file then passes chooseDestination, which applies the
 * existing-file options, and enters a password loop around attempt(). attempt() opens the entry
 * afresh and sends its data to copyData() or writeLink(). State carried between entries is the
 * last accepted password, a sticky overwrite answer, the read buffers and the TargetFolder's
 * folder cache. ExtractionEvents' base answers never cancel, skip existing files, give no password
 * and drop messages.
 */
#include "unzip/ZipExtractor.h"

#include "unzip/LineEnds.h"
#include "unzip/TargetFolder.h"
#include "unzip/UnzipNames.h"

#include <QCoreApplication>
#include <QFile>
#include <zip.h>

namespace
{

constexpr std::size_t kBufferSize = 256 * 1024;
constexpr int kMaxPasswordRequests = 3; // for one entry, as an interactive unzip allows
constexpr qsizetype kMaxLinkTarget = 4096;

} // namespace

bool ExtractionEvents::cancel(const QString &)
{
    return false;
}
int ExtractionEvents::overwrite(const QString &)
{
    return OverwriteAnswer::Skip;
}
std::optional<QByteArray> ExtractionEvents::password()
{
    return std::nullopt;
}
void ExtractionEvents::message(MessageKind, const Wording &) {}

// Example: "a/b c/d.txt" becomes "d.txt" without folder names, or "a/b_c/d.txt" with folder names
// and spaces replaced. The safety check always runs on the stored name first.
std::optional<QString> OutputPathOf(const ZipEntryInfo &info, const ExtractOptions &options)
{
    std::optional<QString> relPath = unzipnames::SafeRelativePath(info.name);
    if (!relPath)
        return std::nullopt;
    if (!options.useFolderNames)
        *relPath = relPath->section(QLatin1Char('/'), -1);
    if (options.spaceToUnderScore)
        relPath->replace(QLatin1Char(' '), QLatin1Char('_'));
    return relPath;
}

ZipExtractor::ZipExtractor(ZipArchive &archive, TargetFolder *target, const ExtractOptions &options,
                           ExtractionEvents &events)
    : m_archive(archive), m_target(target), m_options(options), m_events(events),
      m_buffer(kBufferSize)
{
}

EntryResult ZipExtractor::process(const PlannedEntry &entry)
{
    const ZipEntryInfo &info = entry.info;
    // Asked once per entry, before anything is written.
    if (m_events.cancel(info.name))
        return EntryResult::Cancelled;
    const std::optional<QString> relPath = OutputPathOf(info, m_options);
    if (!relPath) {
        problem(TranslateWording("cUnzip",
                                 QT_TRANSLATE_NOOP("cUnzip", "refused: %1: the name is absolute or "
                                                             "climbs out of the target folder"),
                                 info.name));
        return EntryResult::Failed;
    }
    // Files are handled before the flattening check, so a flattened file lands in the target
    // itself.
    if (!info.isFolder)
        return processFile(entry, *relPath);
    if (!m_options.useFolderNames)
        return EntryResult::Skipped; // flattened: folders are not made
    return processFolder(info, *relPath);
}

EntryResult ZipExtractor::processFolder(const ZipEntryInfo &info, const QString &relPath)
{
    if (m_options.testOnly)
        return EntryResult::Skipped;
    Wording error;
    if (!m_target->makeFolder(QFile::encodeName(relPath), info.unixMode, &error)) {
        problem(TranslateWording("cUnzip",
                                 QT_TRANSLATE_NOOP("cUnzip", "error: cannot create folder %1: %2"),
                                 relPath, error));
        return EntryResult::Failed;
    }
    m_events.message(
        MessageKind::Entry,
        TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "   creating: %1/"), relPath));
    return EntryResult::Done;
}

EntryResult ZipExtractor::processFile(const PlannedEntry &entry, const QString &relPath)
{
    const ZipEntryInfo &info = entry.info;
    Destination dest;
    if (!m_options.testOnly) {
        if (const std::optional<EntryResult> early = chooseDestination(info, relPath, dest))
            return *early;
    }
    // The last accepted password is tried first, so once one encrypted entry has needed a prompt,
    // later entries with the same password need none.
    QByteArray password = m_password;
    for (int requests = 0;; ++requests) {
        Wording error;
        const Attempt result =
            attempt(entry, password, m_options.testOnly ? nullptr : &dest, &error);
        if (result == Attempt::Ok) {
            // Kept only after a success, so a wrong answer never replaces a password that worked.
            if (!password.isEmpty())
                m_password = password;
            m_events.message(
                MessageKind::Entry,
                m_options.testOnly
                    ? TranslateWording(
                          "cUnzip", QT_TRANSLATE_NOOP("cUnzip", "    testing: %1   OK"), info.name)
                    : TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", " extracting: %1"),
                                       relPath));
            return EntryResult::Done;
        }
        if (result == Attempt::Failed) {
            problem(TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "error: %1: %2"),
                                     info.name, error));
            return EntryResult::Failed;
        }
        // requests counts the answers already given. It is 0, 1 and 2 on the first three failures,
        // which each ask, and 3 on the fourth, which gives up, so three answers are tried.
        const std::optional<QByteArray> answer =
            requests < kMaxPasswordRequests ? m_events.password() : std::nullopt;
        if (!answer) {
            problem(TranslateWording(
                "cUnzip", QT_TRANSLATE_NOOP("cUnzip", "skipping: %1: %2"), info.name,
                result == Attempt::NeedPassword
                    ? TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "no password given"))
                    : TranslateWording("cUnzip",
                                       QT_TRANSLATE_NOOP("cUnzip", "incorrect password"))));
            return EntryResult::Failed;
        }
        password = *answer;
    }
}

std::optional<EntryResult>
ZipExtractor::chooseDestination(const ZipEntryInfo &info, const QString &relPath, Destination &dest)
{
    const QByteArray encoded = QFile::encodeName(relPath);
    // Example: "a/b/c.txt" gives folder "a/b" and name "c.txt". "c.txt" has no slash, so folder is
    // "" (the target) and mid(0) keeps the whole name.
    const qsizetype slash = encoded.lastIndexOf('/');
    dest.folder = slash < 0 ? QByteArray() : encoded.left(slash);
    dest.name = encoded.mid(slash + 1);
    // The folder is made here even when the entry is skipped later. The descriptor belongs to the
    // TargetFolder and stays valid until its next folder() call for another path.
    dest.dirFd = m_target->folder(dest.folder);
    if (dest.dirFd < 0) {
        problem(TranslateWording("cUnzip",
                                 QT_TRANSLATE_NOOP("cUnzip", "error: cannot create folder %1: %2"),
                                 QFile::decodeName(dest.folder), SystemWording(errno)));
        return EntryResult::Failed;
    }
    const TargetFolder::Existing existing = TargetFolder::lookup(dest.dirFd, dest.name);
    if (!existing.exists)
        return std::nullopt;
    // A folder is never replaced by a file or a link.
    if (existing.isFolder) {
        problem(TranslateWording(
            "cUnzip", QT_TRANSLATE_NOOP("cUnzip", "error: %1: a folder of that name exists"),
            relPath));
        return EntryResult::Failed;
    }
    // lookup reads a link's own time, not its target's.
    if (m_options.extractOnlyNewer && existing.mtime >= info.mtime) {
        m_events.message(
            MessageKind::Entry,
            TranslateWording(
                "cUnzip",
                QT_TRANSLATE_NOOP("cUnzip", "   skipping: %1: existing file is not older"),
                relPath));
        return EntryResult::Skipped;
    }
    // overwriteExisting means yes. Otherwise a prompt decides, or, without one, extractOnlyNewer
    // decides, and its newer check has already passed here. Example: extractOnlyNewer alone with
    // an older file replaces it, while no option at all skips.
    const bool replace =
        m_options.overwriteExisting ||
        (m_options.promptToOverwrite ? answerSaysOverwrite(info.name) : m_options.extractOnlyNewer);
    if (!replace) {
        m_events.message(
            MessageKind::Entry,
            TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "   skipping: %1: file exists"),
                             relPath));
        return EntryResult::Skipped;
    }
    dest.replace = true;
    return std::nullopt;
}

bool ZipExtractor::answerSaysOverwrite(const QString &shown)
{
    // A sticky answer from an earlier OverwriteAll or SkipAll is reused without asking.
    if (m_sticky != Sticky::None)
        return m_sticky == Sticky::OverwriteAll;
    switch (m_events.overwrite(shown)) {
    case OverwriteAnswer::Overwrite:
        return true;
    case OverwriteAnswer::OverwriteAll:
        m_sticky = Sticky::OverwriteAll;
        return true;
    case OverwriteAnswer::SkipAll:
        m_sticky = Sticky::SkipAll;
        return false;
    // Skip, and any other number the handler returns, means no.
    default:
        return false;
    }
}

ZipExtractor::Attempt ZipExtractor::attempt(const PlannedEntry &entry, const QByteArray &password,
                                            const Destination *dest, Wording *error)
{
    // Each attempt reopens the entry, so a retry with a new password decrypts from the start.
    std::optional<ZipEntryReader> reader = m_archive.openEntry(entry.index, password);
    if (!reader) {
        const ZipFailure failure = m_archive.failure();
        if (failure.code == ZIP_ER_NOPASSWD)
            return Attempt::NeedPassword;
        if (failure.code == ZIP_ER_WRONGPASSWD)
            return Attempt::WrongPassword;
        *error = failure.text;
        return Attempt::Failed;
    }
    // Without a destination, the data is read only to reach libzip's checks at the end.
    if (!dest)
        return copyData(*reader, entry.info, nullptr, error);
    if (entry.info.isSymlink())
        return writeLink(*reader, *dest, error);
    OutputFile out;
    if (!out.create(dest->dirFd, dest->name, dest->replace, error))
        return Attempt::Failed;
    // When copying or commit fails, out's destructor discards the partial file, and any file it
    // was meant to replace stays as it was.
    const Attempt copied = copyData(*reader, entry.info, &out, error);
    if (copied != Attempt::Ok)
        return copied;
    return out.commit(entry.info.unixMode, entry.info.mtime, error) ? Attempt::Ok : Attempt::Failed;
}

ZipExtractor::Attempt ZipExtractor::copyData(ZipEntryReader &reader, const ZipEntryInfo &info,
                                             OutputFile *out, Wording *error)
{
    CrLfConverter converter;
    bool first = true;
    bool text = false;
    for (;;) {
        const std::int64_t got = reader.read(m_buffer.data(), m_buffer.size());
        if (got < 0) {
            const ZipFailure failure = reader.failure();
            // A wrong password can pass the archive's short check value; then the data
            // decrypts to noise, which the decompressor or at the end the CRC (or the AES
            // authentication code) refuses.
            const bool corruptData = failure.code == ZIP_ER_CRC || failure.code == ZIP_ER_ZLIB ||
                                     failure.code == ZIP_ER_COMPRESSED_DATA;
            // Reported as a wrong password so the loop in processFile asks again.
            if (corruptData && info.encrypted)
                return Attempt::WrongPassword;
            *error = failure.text;
            return Attempt::Failed;
        }
        if (got == 0)
            return Attempt::Ok;
        if (!out)
            continue;
        const QByteArrayView block(m_buffer.data(), static_cast<qsizetype>(got));
        if (first) {
            // Only the first block decides between text and binary, and that choice holds for the
            // whole entry, as does the converter.
            text = m_options.convertCRToCRLF && LooksLikeText(block);
            first = false;
        }
        bool written;
        if (text) {
            // m_converted is a member buffer reused for each block and emptied first.
            m_converted.clear();
            converter.convert(block, m_converted);
            written = out->write(m_converted.constData(), m_converted.size(), error);
        } else {
            written = out->write(block.data(), block.size(), error);
        }
        if (!written)
            return Attempt::Failed;
    }
}

ZipExtractor::Attempt ZipExtractor::writeLink(ZipEntryReader &reader, const Destination &dest,
                                              Wording *error)
{
    QByteArray target;
    for (;;) {
        const std::int64_t got = reader.read(m_buffer.data(), m_buffer.size());
        if (got < 0) {
            *error = reader.failure().text;
            return Attempt::Failed;
        }
        if (got == 0)
            break;
        target.append(m_buffer.data(), static_cast<qsizetype>(got));
        // The check runs after each append, so the text grows at most one buffer past the limit
        // before this fails.
        if (target.size() > kMaxLinkTarget) {
            *error =
                TranslateWording("cUnzip", QT_TRANSLATE_NOOP("cUnzip", "link target too long"));
            return Attempt::Failed;
        }
    }
    // A NUL byte would cut the text symlinkat receives. The target is judged from the link's own
    // folder, so a link in "a" with the text "../../x" is refused.
    if (target.contains('\0') ||
        !unzipnames::LinkStaysInside(QFile::decodeName(dest.folder), QFile::decodeName(target))) {
        *error = TranslateWording(
            "cUnzip",
            QT_TRANSLATE_NOOP("cUnzip", "refused: the link points outside the target folder"));
        return Attempt::Failed;
    }
    return OutputFile::createLink(dest.dirFd, dest.name, target, dest.replace, error)
               ? Attempt::Ok
               : Attempt::Failed;
}
