#pragma once

#include "unzip/ZipArchive.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class TargetFolder;

// How much a message matters; Progress passes on those up to the component's MessageLevel.
enum class MessageKind : int {
    Problem = 0, // failures, refusals: always reported
    Entry = 1,   // one line for each entry processed or skipped
    Summary = 2, // the archive's name and the totals
};

// Answers of the OverwritePrompt event. They keep the numbers of the Info-ZIP replace query, so
// the start value 100 means "do not replace". Any other value is taken as Skip.
namespace OverwriteAnswer
{
enum : int {
    Skip = 100,
    Overwrite = 102,
    OverwriteAll = 103, // this file and every later one of the same Unzip call, without asking
    SkipAll = 104,      // this file and every later one of the same Unzip call, without asking
};
}

struct ExtractOptions {
    bool useFolderNames = false;
    bool overwriteExisting = false;
    bool promptToOverwrite = false;
    bool extractOnlyNewer = false;
    bool testOnly = false;
    bool spaceToUnderScore = false;
    bool convertCRToCRLF = false;
};

// What an extraction asks of whoever started it. The base class gives the answers of a caller
// that attached no event handlers; cUnzip overrides them with its events.
class ExtractionEvents
{
public:
    virtual ~ExtractionEvents() = default;
    // Raised once for each entry before it is processed; true stops the extraction.
    virtual bool cancel(const QString &entryName);
    virtual int overwrite(const QString &path);
    // A password to try, or nothing when the caller refused to give one.
    virtual std::optional<QByteArray> password();
    virtual void message(MessageKind kind, const Wording &text);
};

enum class EntryResult { Done, Skipped, Failed, Cancelled };

// An entry chosen for extraction, with its listing data read once up front.
struct PlannedEntry {
    std::uint64_t index = 0;
    ZipEntryInfo info;
};

// Where an entry is written, relative to the target folder and "/" separated, under the folder and
// space options; nothing when its name is absolute or climbs out of the target.
std::optional<QString> OutputPathOf(const ZipEntryInfo &info, const ExtractOptions &options);

// Extracts (or tests) entries of one archive into one target folder, one entry at a time, each
// streamed through a fixed-size buffer. One extractor serves one thread.
class ZipExtractor
{
public:
    ZipExtractor(ZipArchive &archive, TargetFolder *target, const ExtractOptions &options,
                 ExtractionEvents &events);

    EntryResult process(const PlannedEntry &entry);

private:
    enum class Attempt { Ok, NeedPassword, WrongPassword, Failed };
    struct Destination {
        int dirFd = -1;
        QByteArray folder; // relative, "/" separated
        QByteArray name;
        QString shown; // the relative path as messages show it
        bool replace = false;
    };

    EntryResult processFolder(const ZipEntryInfo &info, const QString &relPath);
    EntryResult processFile(const PlannedEntry &entry, const QString &relPath);
    std::optional<EntryResult> chooseDestination(const ZipEntryInfo &info, const QString &relPath,
                                                 Destination &dest);
    bool answerSaysOverwrite(const QString &shown);
    Attempt attempt(const PlannedEntry &entry, const QByteArray &password, const Destination *dest,
                    Wording *error);
    Attempt copyData(ZipEntryReader &reader, const ZipEntryInfo &info, class OutputFile *out,
                     Wording *error);
    Attempt writeLink(ZipEntryReader &reader, const Destination &dest, Wording *error);
    void problem(const Wording &text) { m_events.message(MessageKind::Problem, text); }

    ZipArchive &m_archive;
    TargetFolder *m_target; // null when only testing
    ExtractOptions m_options;
    ExtractionEvents &m_events;
    QByteArray m_password; // the last one that opened an entry in this call
    enum class Sticky { None, OverwriteAll, SkipAll } m_sticky = Sticky::None;
    std::vector<char> m_buffer;
    QByteArray m_converted;
};
