#pragma once

#include "unzip/ZipExtractor.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Lists and unpacks a ZIP archive (through libzip) into a folder.
//
//     cUnzip unzip;
//     unzip.setZipFile(archivePath);
//     unzip.setUseFolderNames(true);
//     unzip.setUnzipFolder(folder);
//     bool ok = unzip.Unzip(); // true when every chosen entry was extracted
//
// Events are Qt signals emitted synchronously on the thread that called Unzip or Directory.
// Their in/out parameters are references that the component reads back once the handlers have
// run, so handlers must be connected with Qt::DirectConnection (a queued call cannot answer).
// The component touches no widgets and may run on a worker thread; a handler that shows a dialog
// must then hand the question to the UI thread itself. A handler must not start another Unzip or
// Directory on the same component.
//
// Listing positions are 1 to FileCount(); any other index throws RuntimeError 9. A failure of
// libzip itself (out of memory, an internal error) throws RuntimeError with the source text
// "<executable>.VBUnzip". A missing or damaged archive is no exception: Unzip returns false and
// Progress tells why.
class cUnzip : public QObject
{
    Q_OBJECT
public:
    explicit cUnzip(QObject *parent = nullptr);

    bool ExtractOnlyNewer() const { return m_options.extractOnlyNewer; }
    void setExtractOnlyNewer(bool bState) { m_options.extractOnlyNewer = bState; }
    bool SpaceToUnderScore() const { return m_options.spaceToUnderScore; }
    void setSpaceToUnderScore(bool bState) { m_options.spaceToUnderScore = bState; }
    bool PromptToOverwrite() const { return m_options.promptToOverwrite; }
    void setPromptToOverwrite(bool bState) { m_options.promptToOverwrite = bState; }
    // 0: problems only; 1: also one line per entry; 2: also the archive name and the totals.
    int MessageLevel() const { return m_messageLevel; }
    void setMessageLevel(int level) { m_messageLevel = level; }
    // Verify every entry's data and CRC without writing anything.
    bool TestZip() const { return m_options.testOnly; }
    void setTestZip(bool bState) { m_options.testOnly = bState; }
    // Keep the entries' folders; false puts every file straight into UnzipFolder.
    bool UseFolderNames() const { return m_options.useFolderNames; }
    void setUseFolderNames(bool bState) { m_options.useFolderNames = bState; }
    bool OverwriteExisting() const { return m_options.overwriteExisting; }
    void setOverwriteExisting(bool bState) { m_options.overwriteExisting = bState; }
    // Write the line ends of text entries as CR LF.
    bool ConvertCRToCRLF() const { return m_options.convertCRToCRLF; }
    void setConvertCRToCRLF(bool bState) { m_options.convertCRToCRLF = bState; }
    // How the names of selected entries are matched against the archive.
    bool CaseSensitiveFileNames() const { return m_caseSensitive; }
    void setCaseSensitiveFileNames(bool bState) { m_caseSensitive = bState; }

    QString ZipFile() const { return m_zipFile; }
    void setZipFile(const QString &sFile); // always empties the listing
    QString UnzipFolder() const { return m_unzipFolder; }
    void setUnzipFolder(const QString &sFolder) { m_unzipFolder = sFolder; }

    // Worker threads for an extraction no event handler can observe (1 = always serial).
    int ThreadCount() const { return m_threadCount; }
    void setThreadCount(int count) { m_threadCount = count < 1 ? 1 : count; }

    // The problems the last Unzip or Directory call met, as Progress told them, in both wordings
    // (for scripts, which read them in English). The helper threads of an extraction no event
    // handler can observe tell none.
    QList<Wording> Problems() const { return m_problems; }

    int FileCount() const { return static_cast<int>(m_listing.size()); }
    QString Filename(int lIndex) const;
    QString FileDirectory(int lIndex) const;
    qint64 FileSize(int lIndex) const;          // unpacked size
    qint64 FilePackedSize(int lIndex) const;    // size inside the archive
    int FileCompressionRatio(int lIndex) const; // percent saved, as a listing shows it
    QDateTime FileDate(int lIndex) const;       // local time, to the minute
    quint32 FileCRC(int lIndex) const;
    QString FileCompressionMethod(int lIndex) const;
    bool FileEncrypted(int lIndex) const;
    bool FileSelected(int lIndex) const;
    void setFileSelected(int lIndex, bool bState);

    // Appends the archive's entries (folders excluded) to the listing.
    void Directory();
    // Extracts the selected entries, or the whole archive when all or none are selected or
    // nothing was listed. True when every one of them was extracted (or tested) without fault;
    // an entry left in place by the overwrite rules is no fault.
    bool Unzip();
    // libzip's version; dDate is left untouched (libzip has no release date).
    void GetVersion(int &lMajor, int &lMinor, int &lRevision, QDateTime &dDate,
                    QString &sExtraInfo) const;

signals:
    void Cancel(const QString &sMsg, bool &bCancel);
    // eResponse starts as OverwriteAnswer::Skip (100); see OverwriteAnswer for the others.
    void OverwritePrompt(const QString &sFile, int &eResponse);
    // An empty (or spaces only) password or bCancel refuses: no further request in this call.
    void PasswordRequest(QString &sPassword, bool &bCancel);
    void Progress(int lCount, const QString &sMsg);

private:
    struct Entry {
        QString fileName;
        QString folder;
        qint64 size = 0;
        qint64 packedSize = 0;
        QDateTime date;
        quint32 crc = 0;
        QString method;
        bool encrypted = false;
        bool selected = true;
    };
    class EventBridge;

    const Entry &at(int lIndex) const;
    Entry &at(int lIndex);
    bool openArchive(ZipArchive &archive);
    std::optional<ZipEntryInfo> readEntry(ZipArchive &archive, std::uint64_t index);
    QStringList includeList() const;
    bool handlersAttached() const;
    bool extract(const QStringList &include);
    void report(MessageKind kind, const Wording &text);

    ExtractOptions m_options;
    int m_messageLevel = 0;
    bool m_caseSensitive = false;
    int m_threadCount = 2;
    QString m_zipFile;
    QString m_unzipFolder;
    std::vector<Entry> m_listing;
    QList<Wording> m_problems;
};

namespace unzipdetail
{
// The source text of errors raised by the component: the program's executable name + ".VBUnzip".
QString ErrorSource();
// Throws the RuntimeError for a libzip failure that is not about the archive's content (out of
// memory, internal error); returns for every other code.
void ThrowIfLibraryFailure(int zipErrorCode);
// Percent saved by packing, rounded, as listings show it (0 for an empty entry).
int CompressionRatio(std::uint64_t size, std::uint64_t packedSize);
} // namespace unzipdetail
