#pragma once

#include "base/FolderHandle.h"
#include "base/GuardedSteps.h"
#include "convert/book/ChildProcessRunner.h"
#include "convert/book/ConverterProgress.h"
#include "convert/book/FailureKind.h"
#include "convert/book/Reasons.h"
#include "convert/book/StayingConverter.h"
#include "convert/output/OutputPlacement.h"
#include "convert/output/PdfRecord.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ConverterPool;

// How long a converter may show no progress before it is ended: the base time-out, plus an
// allowance for a book with `textBytes` of text. While the converter renders the pages it writes
// nothing at all, and that silence grows with the text: a book of 1,015 pages in 500 chapters
// (2.4 MB of text) went quiet for 322 s alone and for up to 1,262 s on a machine loaded twelve
// times over. 800 s per megabyte of text leaves such a book a margin of twice its worst silence
// over the base alone, while a hung converter of a small book is still caught after the base.
std::chrono::seconds StallLimitFor(std::chrono::seconds base, qint64 textBytes);
constexpr int StallSecondsPerMegabyteOfText = 800;

// Everything one conversion needs to know.
struct ConversionTask {
    int position = 0; // in the run, 1-based
    QString inputPath;
    QString outputPath;
    // The folder of outputPath, held open by the run: the PDF is written, named and cleaned up
    // in it as it was opened, whatever its path names meanwhile. Unset: opened as the job starts.
    std::shared_ptr<const FolderHandle> outputFolder;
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
    // What kind of failure it was, and the sentence that says so in the user's language; None
    // and empty for a book converted.
    FailureKind kind = FailureKind::None;
    QString explanation;
    double seconds = 0;

    // Takes the reason's words, and its kind and sentence when it has words at all.
    void setReason(const Reason &why);
    QString reasonForScripts() const { return englishReason.isEmpty() ? reason : englishReason; }

    // The sentence first, then the reason in brackets ("The file is empty. ... (the file is
    // empty)"): how the window and the command line show why a book was not converted. The reason
    // alone without a sentence, the sentence alone without a reason.
    QString explainedReason() const;
    // " Error: " and the explained reason, as the final message lists it; empty without either.
    QString errorDetail() const;
};

// Converts one book into its PDF and reports the outcome. The book is read as the job starts, for
// the record the PDF gets (PdfRecord.h). The converter writes to a temporary name in the PDF's
// folder as it is held, and the result takes the output's name (see PlaceOutput) only when the
// converter ended normally with status 0 and left a complete PDF, and only once it is recorded and
// on disk, so a failure or a power cut never costs an earlier PDF. The outcome names the file
// written. Steps that fail are reported under their statement number.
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
    // Ends the book's converter, the staying one lent for it or its own process.
    void terminateConverter();
    void watchForProgress();
    Reason failureReason(const ChildResult &result);
    // Removes what the converter left under the temporary name, and the link it read the book
    // through; why the temporary file is still there (the system's number), or 0.
    int removeLeftovers();
    // Removes the temporary file in the output's folder as it is held; the same number.
    int removeTemporaryOutput();

    // The output's folder as it is open, the descriptor the system calls take.
    int folderDescriptor() const;
    // The temporary PDF as the system calls on that descriptor take it: its name in the folder
    // held open, else its path.
    QByteArray temporaryInFolder() const;

    GuardedSteps m_steps;
    ChildProcessRunner m_runner;
    ChildCommand m_command;
    // The staying converter lent for the book, and the book as it was handed to it.
    QPointer<StayingConverter> m_staying;
    StayingRequest m_request;
    // A staying converter that crashed is blamed on the book only when a fresh one crashes too.
    bool m_retried = false;
    ConversionTask m_task;
    std::shared_ptr<const FolderHandle> m_folder;
    // The temporary PDF: its path as people read it, its name in the folder, and the path the
    // converter is given, which reaches it through the folder as it is held.
    QString m_temporaryOutput;
    QString m_temporaryName;
    QString m_converterOutput;
    // The book as it was read when the job started, its origin and the layout's key.
    std::optional<BookFingerprint> m_book;
    QByteArray m_origin;
    QByteArray m_layoutKey;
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
