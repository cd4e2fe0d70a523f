#pragma once

#include "convert/book/ChildProcessRunner.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <optional>

// One book for a staying converter.
struct StayingRequest {
    QString input;
    QString output;
    QStringList options;
    // Where everything the converter says about the book goes, and its scratch folder.
    QString logPath;
    QString scratchFolder;
    // How many of the book's HTML files the converter prints to PDF at once.
    int renderWidth = 1;
};

// A request as the line the converter's glue reads (toolset/stay_loaded.py): one JSON object.
QByteArray RequestLine(const StayingRequest &request);

// What a line the glue wrote says.
struct GlueAnswer {
    enum class Kind { Ready, Cannot, Done, Unknown };
    Kind kind = Kind::Unknown;
    // Done: the book's status, as the converter's own command would have ended.
    int status = 0;
    // Cannot: why.
    QString why;
};
GlueAnswer ParseGlueAnswer(const QByteArray &line);

// The memory a process holds now (its resident set, from /proc/<pid>/status), in bytes; 0 when
// it cannot be read.
qint64 ResidentMemoryOf(qint64 processId);

// One converter that stays loaded: the launcher started with --stay-loaded, which runs the
// converter's glue with the converter's own interpreter. It converts one book at a time, each
// handed to it through a pipe, and its process group holds everything it starts, so that ending
// it ends all of that.
class StayingConverter : public QObject
{
    Q_OBJECT
public:
    explicit StayingConverter(QObject *parent = nullptr);
    ~StayingConverter() override;

    // Starts the converter through `launcherPath` (run as InvocationOf says), its temporary files
    // in `scratchFolder` until a book gives it its own.
    void start(const QString &launcherPath, const QString &scratchFolder, int niceness);
    // Hands it a book; bookEnded() follows. A book handed to it while it still loads waits.
    void convert(const StayingRequest &request);

    bool hasEnded() const { return m_state == State::Ended; }
    bool isConverting() const { return m_state == State::Converting || m_pending.has_value(); }
    int booksConverted() const { return m_books; }
    qint64 processId() const { return m_runner.processId(); }

    // Ends it and everything it started (politely, then by force after `grace`); a book in hand
    // ends as crashed.
    void terminate(std::chrono::milliseconds grace);
    // Kills it and everything it started at once; nothing more is reported.
    void abandon();
    // Ends its input, so that it ends by itself, as the converter would after a book, with
    // everything it started; ended all the same after `grace`. For one that waits for a book.
    void retire(std::chrono::milliseconds grace);

signals:
    // The converter cannot be driven this way (`why`, in English, as the glue or launcher said);
    // it has ended, and a book handed to it was not started.
    void cannotDrive(const QString &why);
    // The book handed to it is done: `result` exited with the converter's status, or crashed when
    // the converter ended during the book.
    void bookEnded(const ChildResult &result);
    // The process and everything it started are gone.
    void ended();

private:
    enum class State { Loading, Ready, Converting, Ended };

    void readAnswers();
    void processEnded(const ChildResult &result);
    void send(const StayingRequest &request);

    ChildProcessRunner m_runner;
    State m_state = State::Ended;
    QByteArray m_partialLine;
    std::optional<StayingRequest> m_pending;
    int m_books = 0;
    bool m_terminating = false;
    bool m_retiring = false;
    QTimer m_retireTimer;
};
