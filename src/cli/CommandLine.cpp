#include "cli/CommandLine.h"

#include "base/FilePaths.h"
#include "base/SettingsStore.h"
#include "base/TerminationSignals.h"
#include "cli/ConvertArguments.h"
#include "cli/ConvertProgress.h"
#include "cli/StandardOutput.h"
#include "convert/run/BatchRun.h"
#include "convert/settings/ConversionSettings.h"
#include "inputs/TreeScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace
{

const QString ConvertCommand = QStringLiteral("convert");
const QString HelpOption = QStringLiteral("--help");
const QString VersionOption = QStringLiteral("--version");

void writeTo(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void errorLine(const QString &line)
{
    writeTo(stderr, (QStringLiteral("quiremill: ") + line + QLatin1Char('\n')).toUtf8());
}

int usageFailure(const QString &error)
{
    // The first line says what is wrong; any further line (the accepted values) follows as it is.
    const qsizetype end = error.indexOf(QLatin1Char('\n'));
    errorLine(error.left(end));
    if (end >= 0)
        writeTo(stderr, error.mid(end + 1).toUtf8() + '\n');
    writeTo(stderr, QCoreApplication::translate(
                        "CommandLine", "Try 'quiremill convert --help' for more information.")
                            .toUtf8() +
                        '\n');
    return 2;
}

// The exit status of a run whose results could not be written to standard output.
constexpr int ResultsNotWritten = 3;

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// Writes the help or the version; a failure is said on standard error and ends with its status.
int writeAnswer(const QByteArray &bytes)
{
    if (const int error = WriteToStandardOutput(bytes)) {
        errorLine(QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                      .arg(errorText(error)));
        return ResultsNotWritten;
    }
    return 0;
}

// Why the scan passed over a path: its name is not valid UTF-8, or the folder may not be read.
Reason PassedOverReason(const PassedOver &passed)
{
    return passed.error == 0 ? NameNotUtf8Reason(passed.shownPath)
                             : UnreadableFolderReason(passed.error);
}

int terminalWidth()
{
    winsize size{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

// One run of "convert" on the event loop: hands the books to the engine, tells what it reports,
// and ends the loop with the exit status. A termination signal abandons the run at once (every
// converter ended, the working folder and unfinished PDFs removed, finished PDFs kept).
class ConvertSession : public QObject
{
public:
    ConvertSession(const ConvertPlan &plan, ProgressDisplay &display)
        : m_plan(plan), m_display(display)
    {
        connect(&m_engine, &BatchRun::preparing, this, [this] { m_display.preparing(); });
        connect(&m_engine, &BatchRun::stepFailed, this, [this](int line, const QString &text) {
            m_display.message(StepFailedLine(line, PrintableInLine(text)));
        });
        connect(&m_engine, &BatchRun::notice, this,
                [this](const Wording &text) { m_display.message(PrintableInLine(text.text)); });
        connect(&m_engine, &BatchRun::bookStarted, this,
                [this](int position) { m_display.bookStarted(m_books.value(position - 1)); });
        connect(&m_engine, &BatchRun::bookFinished, this,
                [this](const ConversionOutcome &outcome) { bookFinished(outcome); });
        connect(&m_engine, &BatchRun::finished, this, &ConvertSession::engineFinished);
    }

    // Starts the run; the loop ends with its exit status. Paths that name nothing and what the
    // scan passed over count as books not converted.
    void start(const QList<ListedBook> &books, const QStringList &missing,
               const QList<PassedOver> &passedOver, TerminationSignals &ending)
    {
        connect(&ending, &TerminationSignals::arrived, this, &ConvertSession::terminated);
        m_books.clear();
        m_books.reserve(books.size());
        for (const ListedBook &book : books)
            m_books.append(book.path);
        m_total = static_cast<int>(books.size() + missing.size() + passedOver.size());
        m_clock.start();
        m_display.begin(m_total);
        for (const QString &path : missing)
            notConverted(path, NoSuchFileReason());
        for (const PassedOver &passed : passedOver)
            notConverted(passed.shownPath, PassedOverReason(passed), passed.error == 0);
        if (m_ended)
            return;
        RunSettings run = RunSettingsFor(m_plan.choices);
        run.tempFolder = TempValue();
        const OutputChoice output = m_plan.output;
        m_engine.start(
            books, [output] { return output; }, run);
    }

private:
    // `shown`: the path is a name already shown with its bytes escaped (one that is not UTF-8).
    void notConverted(const QString &path, const Reason &reason, bool shown = false)
    {
        ConversionOutcome outcome;
        outcome.inputPath = path;
        outcome.setReason(reason);
        bookFinished(outcome, shown);
    }

    void bookFinished(const ConversionOutcome &outcome, bool inputShown = false)
    {
        if (m_ended)
            return;
        if (outcome.skipped)
            ++m_upToDate;
        else if (outcome.converted)
            ++m_converted;
        if (m_plan.json) {
            // Both on one terminal: the JSON line must not land in the middle of the live line.
            if (m_jsonOnTerminal)
                m_display.clearLine();
            if (const int error = WriteToStandardOutput(JsonLine(outcome))) {
                resultsLost(error);
                return;
            }
        }
        m_display.bookFinished(outcome, inputShown);
    }

    // A script that misses a result may take a book for converted, or for not: the run ends as
    // when the reader goes away.
    void resultsLost(int error)
    {
        if (error == EPIPE && TerminationSignals::received() == SIGPIPE) {
            terminated(SIGPIPE);
            return;
        }
        m_engine.abandon();
        m_display.end(ResultsLostLine(errorText(error), m_converted + m_upToDate, m_total));
        exitWith(ResultsNotWritten);
    }

    void engineFinished(const RunSummary &)
    {
        m_display.end(SummaryLine(m_converted, m_upToDate, m_total, m_clock.elapsed() / 1000.0));
        exitWith(m_converted + m_upToDate == m_total ? 0 : 1);
    }

    void terminated(int signalNumber)
    {
        if (m_ended)
            return;
        m_engine.abandon();
        m_display.end(StoppedLine(signalNumber, m_converted + m_upToDate, m_total));
        exitWith(128 + signalNumber);
    }

    // Queued, so that a run that ends before the loop has started still ends it.
    void exitWith(int status)
    {
        m_ended = true;
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [status] { QCoreApplication::exit(status); });
    }

    ConvertPlan m_plan;
    ProgressDisplay &m_display;
    BatchRun m_engine;
    QStringList m_books;
    QElapsedTimer m_clock;
    int m_total = 0;
    int m_converted = 0;
    int m_upToDate = 0;
    bool m_ended = false;
    const bool m_jsonOnTerminal = ::isatty(STDOUT_FILENO) == 1;
};

int runConvert(const QStringList &arguments, const QStringList &unrepresentable = {})
{
    const QString currentFolder = QDir::currentPath();
    const ConvertArguments parsed = ParseConvertArguments(arguments, currentFolder);
    switch (parsed.action) {
    case ConvertArguments::Action::Help:
        return writeAnswer(ConvertHelpText().toUtf8());
    case ConvertArguments::Action::Version:
        return writeAnswer("quiremill " + QCoreApplication::applicationVersion().toUtf8() + '\n');
    case ConvertArguments::Action::UsageError:
        return usageFailure(parsed.error);
    case ConvertArguments::Action::Convert:
        break;
    }

    const SettingsStore settings;
    const ConvertPlan plan = PlanFor(parsed, ReadConversionSettings(settings),
                                     ReadOutputChoice(settings), currentFolder, LocalePaperSize());
    if (!plan.layoutError.isEmpty())
        return usageFailure(plan.layoutError);
    if (const QString problem = PlanProblem(plan); !problem.isEmpty()) {
        errorLine(problem);
        return 2;
    }

    // From here on a signal ends the run in order; during the scan it only cuts the scan short.
    TerminationSignals ending(TerminationSignals::commandLineSignals());
    QList<ListedBook> books;
    QStringList missing;
    QList<PassedOver> passedOver;
    ExpandBookPaths(
        parsed.paths,
        [&books](const QString &path, const QString &addedFolder) {
            books.append(ListedBook{path, addedFolder});
        },
        [&missing](const QString &path) { missing.append(path); },
        [](int, const QString &description) { errorLine(PrintableInLine(description)); },
        TerminationSignals::cancelled(),
        [&passedOver](const PassedOver &passed) { passedOver.append(passed); });
    // A book named by bytes that are not UTF-8 cannot be found by its name as text, whether or not
    // it exists: its name is the reason, as for such a name in a folder.
    for (const QString &name : unrepresentable) {
        const QString path = AbsolutePathFrom(name, currentFolder);
        if (missing.removeAll(path) > 0)
            passedOver.append({path});
    }
    if (const int signalNumber = TerminationSignals::received()) {
        writeTo(stderr,
                StoppedLine(signalNumber, 0, static_cast<int>(books.size())).toUtf8() + '\n');
        return 128 + signalNumber;
    }
    if (books.isEmpty()) {
        for (const QString &path : std::as_const(missing))
            errorLine(NoSuchFileReason().text + QStringLiteral(": ") + PrintableInLine(path));
        for (const PassedOver &passed : std::as_const(passedOver))
            errorLine(PassedOverReason(passed).text + QStringLiteral(": ") +
                      PrintableInLine(passed.shownPath, passed.error != 0));
        errorLine(missing.isEmpty() && passedOver.isEmpty()
                      ? QCoreApplication::translate(
                            "CommandLine", "nothing to convert: no *.azw*, *.mobi or *.prc "
                                           "books in the folders given")
                      : QCoreApplication::translate("CommandLine", "nothing to convert"));
        return 2;
    }

    ProgressDisplay display([](const QByteArray &bytes) { writeTo(stderr, bytes); },
                            ::isatty(STDERR_FILENO) == 1, terminalWidth);
    ConvertSession session(plan, display);
    session.start(books, missing, passedOver, ending);
    return QCoreApplication::exec();
}

} // namespace

bool IsCommandLineCall(const QString &firstArgument)
{
    return firstArgument == ConvertCommand || firstArgument == HelpOption ||
           firstArgument == VersionOption;
}

QStringList ArgumentsAsText(const QList<QByteArray> &rawArguments, QStringList &unrepresentable)
{
    QStringList texts;
    for (const QByteArray &raw : rawArguments) {
        if (!HasUnsafeChars(raw)) {
            texts.append(QString::fromUtf8(raw));
            continue;
        }
        texts.append(ShownName(raw));
        unrepresentable.append(texts.last());
    }
    return texts;
}

int RunCommandLine(const QStringList &arguments, const QStringList &unrepresentable)
{
    const QString first = arguments.value(0);
    if (first == ConvertCommand)
        return runConvert(arguments.mid(1), unrepresentable);
    // "quiremill --help" and "quiremill --version" answer as "quiremill convert" would.
    if (first == HelpOption || first == VersionOption)
        return runConvert({first});
    return usageFailure(
        QCoreApplication::translate("CommandLine", "unknown command '%1'").arg(first));
}

WindowArguments ParseWindowArguments(const QStringList &arguments)
{
    WindowArguments result;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (optionsEnded || argument == QLatin1String("-") ||
            !argument.startsWith(QLatin1Char('-'))) {
            result.paths.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == HelpOption || argument == VersionOption) {
            if (result.answer.isEmpty())
                result.answer = argument;
        } else if (result.unknownOption.isEmpty()) {
            result.unknownOption = argument;
        }
    }
    return result;
}

int RefuseWindowOption(const QString &option)
{
    // Worded as "quiremill convert" words it.
    errorLine(QCoreApplication::translate("ConvertArguments", "unknown option %1").arg(option));
    writeTo(stderr, QCoreApplication::translate("CommandLine",
                                                "Try 'quiremill --help' for more information.")
                            .toUtf8() +
                        '\n');
    return 2;
}
