#pragma once

#include "base/GuardedSteps.h"
#include "base/Wording.h"
#include "convert/ChildProcessRunner.h"
#include "convert/ConverterProgress.h"
#include "convert/OutputPlacement.h"
#include "convert/StayingConverter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>

class ConverterPool;
class StayingConverter;

// Everything one conversion needs to know.
struct ConversionTask {
    int position = 0; // in the run, 1-based
    QString inputPath;
    QString outputPath;
    // The converter, unpacked before the run's first book starts.
    QString converterPath;
    // The converter's log and its scratch folder: each conversion has its own.
    QString logPath;
    QString scratchFolder;
    // Options the converter is given before the two paths (the page size, say).
    QStringList options;
    // A converter that shows no progress for this long is ended; zero waits for ever.
    std::chrono::seconds stallLimit{0};
    int niceness = 0;
    // A file at the output path last changed before this moment is an earlier conversion, which
    // the PDF replaces; a newer one (another run's PDF) is kept and the PDF takes the next name.
    // Zero: the moment the conversion starts.
    FileTime runStart{0};
    // The next name to try then, empty when none is left. Unset: "name (2).pdf", "name (3).pdf",
    // ... beside the output.
    std::function<QString()> nextOutputPath;
    // Converters that stay loaded, one lent for this book; none: a converter process of its own.
    ConverterPool *pool = nullptr;
    // How many of its HTML files a staying converter prints to PDF at once.
    int renderWidth = 1;
};

// Why a book was not converted, in words for people (in their language) and for scripts (our
// own reasons in English whatever the language; the converter's line is the same in both).
using Reason = Wording;

// How one conversion ended.
struct ConversionOutcome {
    int position = 0;
    QString inputPath;
    QString outputPath;
    bool converted = false;
    // Converted earlier: its PDF was up to date, so the converter was not run (converted is true).
    bool skipped = false;
    // Why it was not converted, in the user's language: the converter's own error line, or ours;
    // may be empty.
    QString reason;
    // The reason as scripts read it (the --json lines); empty when it reads as `reason` does.
    QString englishReason;
    double seconds = 0;

    void setReason(const Reason &why)
    {
        reason = why.text;
        englishReason = why.english;
    }
    QString reasonForScripts() const { return englishReason.isEmpty() ? reason : englishReason; }

    // " Error: " and the reason, as the final message lists it; empty without a reason.
    QString errorDetail() const;
};

// Reasons of ours, for books the converter could not explain.
Reason StoppedDuringReason();
Reason StoppedBeforeReason();
Reason StalledReason(std::chrono::seconds silence);
// The converter's tool set could not be made ready (`why`: what failed, in both wordings).
Reason NotPreparedReason(const Wording &why);
Reason NotStartedReason(const QString &why);
// The converter's tool set, unpacked into `folder` as the run began, is no longer there.
Reason ToolSetRemovedReason(const QString &folder);
Reason NameTooLongReason(const QString &outputPath, int nameMax);
// The book named does not exist.
Reason NoSuchFileReason();
// The book named is a folder, a named pipe, a device or a socket: nothing is read from it.
Reason NotRegularFileReason();
// The book named is a file with nothing in it.
Reason EmptyFileReason();
// The book named is a file this user may not read (`error`: the system's number).
Reason UnreadableFileReason(int error);
// The folder its PDF goes into takes no new file (`error`: the system's number).
Reason FolderNotWritableReason(const QString &folder, int error);
// The file system of the folder its PDF goes into refuses the PDF's name (`outputPath`).
Reason NameRefusedReason(const QString &outputPath);
// The sub-folder of the output folder that its PDF keeps could not be made or gone into
// (`error`: the system's number; ELOOP and ENOTDIR say a link or a file is in the way).
Reason KeptFolderReason(const QString &folder, int error);
// The name of a book, or of a folder (ending in "/") that might hold books, is not valid UTF-8:
// `shownPath` as ShownName writes it.
Reason NameNotUtf8Reason(const QString &shownPath);
// A folder that might hold books cannot be read by this user (`error`: the system's number).
Reason UnreadableFolderReason(int error);

// Whether the file is a whole PDF: not empty, starting with "%PDF-" and with "%%EOF" in its last
// kilobyte. A converter that dies while writing leaves a file that fails this.
bool IsCompletePdf(const QString &path);

// Whether the PDF at `pdfPath` is up to date for the book at `bookPath`: a complete PDF whose
// last modification is not older than the book's.
bool PdfIsUpToDate(const QString &pdfPath, const QString &bookPath);

// Converts one book into its PDF and reports the outcome. The converter writes to a temporary
// name and the result takes the output's name (see PlaceOutput) only when the converter ended
// normally with status 0 and left a complete PDF, so a failure never costs an earlier PDF. The
// outcome names the file written. Steps that fail are reported under their statement number.
class ConversionJob : public QObject
{
    Q_OBJECT
public:
    explicit ConversionJob(StepFailureReport report, QObject *parent = nullptr);

    void start(const ConversionTask &task);
    // Ends the converter and everything it started (politely, then by force after a short grace);
    // finished() follows with the stopped reason.
    void stop();
    // Ends the converter and everything it started at once; finished() is not emitted.
    void abandon();
    qint64 converterProcessId() const;

    // How long a converter is given to end after the polite request.
    static constexpr std::chrono::milliseconds Grace{3000};

    // How often the converter's log and files are looked at.
    static constexpr int WatchMilliseconds = 1000;

signals:
    void started();
    // The converter's own percentage, as its log says.
    void progress(int percent);
    void finished(const ConversionOutcome &outcome);

private:
    void converterEnded(const ChildResult &result);
    // Hands the book to a staying converter of the pool.
    void startStaying();
    void stayingEnded(const ChildResult &result);
    // The pool's converter cannot be driven: the book runs a converter process of its own.
    void startOwnProcess();
    void releaseStaying();
    void watchForProgress();
    Reason failureReason(const ChildResult &result);
    // Removes what the converter left under the temporary name; why it is still there (the
    // system's number), or 0.
    int removeLeftovers();

    GuardedSteps m_steps;
    ChildProcessRunner m_runner;
    ChildCommand m_command;
    // The staying converter lent for the book, and the book as it was handed to it.
    QPointer<StayingConverter> m_staying;
    StayingRequest m_request;
    // A staying converter that crashed is blamed on the book only when a fresh one crashes too.
    bool m_retried = false;
    ConversionTask m_task;
    QString m_temporaryOutput;
    // The link the converter reads a book without an extension through; empty for other books.
    QString m_inputLink;
    FileTime m_runStart{0};
    std::function<QString()> m_nextOutputPath;
    QElapsedTimer m_clock;
    // Progress is what the converter writes: its log, its scratch files and its output.
    QTimer m_watch;
    ConverterProgressReader m_progress;
    QByteArray m_lastActivity;
    QElapsedTimer m_sinceActivity;
    enum class Ending { None, Stopped, Stalled } m_ending = Ending::None;
};
