#include "convert/book/ConversionJob.h"
#include "convert/book/FailureKind.h"
#include "convert/output/RunLeftovers.h"
#include "support/FileFixture.h"
#include "support/ProgramProcess.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"
#include "support/TreeFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// "quiremill convert" as a user runs it: the built program in a process of its own, with no
// display, its own settings and temporary folder, and a stand-in converter.
class TestConvertCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void exitStatus_data();
    void exitStatus();
    void jsonLinesMatchThePdfsOnDisk();
    void helpListsEveryOptionAndTheDocumentsDoToo();
    void versionAndHelpWithoutTheCommandWord();
    void signalEndsTheRunAndLeavesNothingRunning_data();
    void signalEndsTheRunAndLeavesNothingRunning();
    void readerGoneEndsTheRunInOrder();
    void killedRunLeavesNothingRunning();
    void convertsWithATemporaryFolderMountedNoexec();
    void onlyRegularFilesAreReadAsBooks_data();
    void onlyRegularFilesAreReadAsBooks();
    void lostResultsEndTheRun_data();
    void lostResultsEndTheRun();
    void aPausingReaderOfANonBlockingPipeGetsEveryLine();
    void signalsIgnoredAtStartStayIgnored_data();
    void signalsIgnoredAtStartStayIgnored();
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void settingsAreTheDefaults();
    void optionsOverrideTheSettings();
    void besideTheBooksFromTheSettings();
    void gnuParallelRunsMergeIntoOneLinePerBook();
    void gnuParallelRecipeBringsEveryPdfBack();
    void slurmRecipeKeepsBooksOfTheSameName();
    void namesThatCannotBeReadAreReported();
    void foldersThatMayNotBeReadAreReported();
    void namesGivenThatAreNotUtf8AreReported();
    void namesWithLineBreaksTakeOneLineEach();
    void aLibraryKeepsItsTreeAndOnlyWhatIsNewIsConverted();
    void theLeftoversOfAKilledRunGoWithTheNextRun();
    void aRunStillGoingOnKeepsItsFiles();
    void aRunWithAnotherClockOrBootKeepsItsFiles_data();
    void aRunWithAnotherClockOrBootKeepsItsFiles();
    void asAContainersFirstProcessNothingStaysAZombie();

private:
    // Puts `quiremill` (the built program) and the given stand-ins of other commands first on the
    // PATH the program's world runs with.
    void onPath(const QMap<QString, QByteArray> &scripts = {});
    // A book for the stand-in that also records the converter's arguments beside itself and
    // runs `extra`, shell commands, before the stand-in goes on.
    QString book(const QString &path, const QString &result = QStringLiteral("pdf"),
                 double sleepSeconds = 0, const QString &extra = QString());
    QString work() const { return m_work->path(); }

    std::unique_ptr<StandInConverter> m_converter;
    std::unique_ptr<ProgramProcess> m_program;
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace
{

// The JSON lines of a run, each parsed; a line that is not a JSON object fails the test.
QList<QJsonObject> jsonLines(const QByteArray &out)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning() << "not a JSON object:" << line;
            return {};
        }
        objects.append(document.object());
    }
    return objects;
}

// The objects by their input path.
QMap<QString, QJsonObject> byInput(const QList<QJsonObject> &objects)
{
    QMap<QString, QJsonObject> map;
    for (const QJsonObject &object : objects)
        map.insert(object.value("input").toString(), object);
    return map;
}

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// The code block of the README that begins with `firstLine`, as the reader would copy it.
QString readmeBlock(const QString &firstLine)
{
    const QString readme = text(readFile(QUIREMILL_SOURCE_DIR "/README.md"));
    const qsizetype start = readme.indexOf(QLatin1Char('\n') + firstLine);
    const qsizetype end = readme.indexOf(QStringLiteral("\n```"), start);
    return start < 0 || end < 0 ? QString() : readme.mid(start + 1, end - start);
}

// ssh to any host, as a machine of its own: the command runs in a shell in $HOME, which here is
// the private home of the program's world, with SHELL set as sshd sets it for a login (parallel's
// remote side runs each job with $SHELL, and the environment of a test run may have none). rsync
// reaches the "host" the same way.
const QByteArray LocalSsh = R"(#!/bin/sh
export SHELL=/bin/sh
while [ $# -gt 0 ]; do
    case "$1" in
    -l|-p|-o|-i|-F|-S|-c|-e|-J) shift 2 ;;
    -*) shift ;;
    *) shift; break ;;
    esac
done
[ "$1" = "--" ] && shift
cd "$HOME" && exec sh -c "$*"
)";

} // namespace

QString TestConvertCommand::book(const QString &path, const QString &result, double sleepSeconds,
                                 const QString &extra)
{
    const QString recordArguments = QStringLiteral("printf '%s\\n' \"$@\" > '%1.args'").arg(path);
    return StandInConverter::writeBook(path, result, sleepSeconds,
                                       "text of " + QFileInfo(path).completeBaseName(),
                                       recordArguments + '\n' + extra);
}

void TestConvertCommand::init()
{
    QVERIFY2(QFileInfo(ProgramProcess::program()).isExecutable(),
             qPrintable(ProgramProcess::program()));
    m_converter = std::make_unique<StandInConverter>();
    m_program = std::make_unique<ProgramProcess>();
    m_program->environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), m_converter->path());
    m_work = std::make_unique<QTemporaryDir>();
}

void TestConvertCommand::exitStatus_data()
{
    QTest::addColumn<QStringList>("books"); // "name:result" under books/
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("jsonLines");
    QTest::addColumn<QString>("stderrHas");

    const QStringList good{"one.azw3:pdf", "sub/two.azw:pdf"};
    QTest::newRow("every book converted")
        << good << QStringList{"--output", "out", "--json", "books"} << 0 << 2
        << "2 of 2 books converted";
    QTest::newRow("one not converted")
        << QStringList{"one.azw3:pdf", "bad.azw3:fail"}
        << QStringList{"--output", "out", "--json", "books"} << 1 << 2
        << "not converted: %1/books/bad.azw3: " + NoBookSentence() +
               " (ValueError: this is not a book)";
    QTest::newRow("half a PDF is not converted")
        << QStringList{"half.azw3:half"} << QStringList{"--beside", "--json", "books"} << 1 << 1
        << "0 of 1 book converted, 1 not converted";
    QTest::newRow("a missing path among books")
        << good << QStringList{"--output", "out", "--json", "books", "gone.azw3"} << 1 << 3
        << "not converted: %1/gone.azw3: " + FailureSentence(FailureKind::NotFound) +
               " (no such file)";
    QTest::newRow("only missing paths: nothing to convert")
        << good << QStringList{"--output", "out", "--json", "gone.azw3", "lost"} << 2 << 0
        << "quiremill: no such file: %1/gone.azw3\nquiremill: no such file: %1/lost\n"
           "quiremill: nothing to convert\n";
    QTest::newRow("a folder without books: nothing to convert")
        << QStringList{"notes.txt:pdf"} << QStringList{"--output", "out", "books"} << 2 << 0
        << "quiremill: nothing to convert: no *.azw*, *.mobi or *.prc books in the folders given";
    QTest::newRow("a file is taken whatever its name")
        << QStringList{"notes.txt:pdf"} << QStringList{"--output", "out", "books/notes.txt"} << 0
        << 0 << "converted: %1/books/notes.txt -> %1/out/notes.pdf";
    QTest::newRow("output folder missing")
        << good << QStringList{"--output", "nowhere", "books"} << 2 << 0
        << "quiremill: the output folder does not exist: %1/nowhere\n";
    QTest::newRow("unknown paper size")
        << good << QStringList{"--paper-size", "A7", "--beside", "books"} << 2 << 0
        << "quiremill: unknown paper size 'A7'\naccepted paper sizes: a0, a1, a2, a3, a4, a5, "
           "a6, b0, b1, b2, b3, b4, b5, b6, legal, letter, auto\n";
    QTest::newRow("options that together leave no room")
        << good << QStringList{"--beside", "--page-width", "60", "--page-height", "80", "books"}
        << 2 << 0
        << "quiremill: --page-width 60 --page-height 80: The left and right margins must leave "
           "at least 20 mm of the page's 60 mm width for the text.\n"
           "Try 'quiremill convert --help' for more information.\n";
    QTest::newRow("output and beside")
        << good << QStringList{"--output", "out", "--beside", "books"} << 2 << 0
        << "quiremill: give --output DIR or --beside, not both\n"
           "Try 'quiremill convert --help' for more information.\n";
    QTest::newRow("no path") << good << QStringList{"--beside"} << 2 << 0
                             << "quiremill: no PATH given";
    QTest::newRow("unknown option") << good << QStringList{"--beside", "--quick", "books"} << 2 << 0
                                    << "quiremill: unknown option --quick\n";
}

void TestConvertCommand::exitStatus()
{
    QFETCH(QStringList, books);
    QFETCH(QStringList, arguments);
    QFETCH(QString, stderrHas);
    for (const QString &entry : books) {
        const QStringList parts = entry.split(':');
        book(work() + "/books/" + parts[0], parts[1]);
    }
    QDir(work()).mkpath("out");
    const ProgramProcess::Result result =
        m_program->run(QStringList{"convert"} + arguments, work());
    QVERIFY(result.finished);
    QTEST(result.exitCode, "status");
    QVERIFY2(text(result.err).contains(QString(stderrHas).replace("%1", work())),
             result.err.constData());
    const QList<QJsonObject> lines = jsonLines(result.out);
    QTEST(int(lines.size()), "jsonLines");
    QCOMPARE(result.out.count('\n'), lines.size()); // nothing but JSON on standard output
    // Whatever the outcome, no working folder is left behind.
    QCOMPARE(entriesBelow(m_program->tempFolder()), QStringList());
}

void TestConvertCommand::jsonLinesMatchThePdfsOnDisk()
{
    const QStringList books{
        book(work() + "/books/alpha.azw3"),
        book(work() + "/books/deep/beta.azw", "pdf", 0.3),
        book(work() + "/books/broken.azw3", "fail"),
        book(work() + "/books/half.azw3", "half"),
        book(work() + "/other/alpha.azw3"), // the same name: a PDF of its own
    };
    QDir(work()).mkpath("out");
    const ProgramProcess::Result result = m_program->run(
        {"convert", "--json", "--jobs", "2", "--output", "out", "books", "other/alpha.azw3"},
        work());
    QCOMPARE(result.exitCode, 1);
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QStringList sortedBooks = books;
    sortedBooks.sort();
    QCOMPARE(lines.keys(), sortedBooks);

    QStringList outputs;
    for (const QJsonObject &line : lines) {
        const QString input = line.value("input").toString();
        const QString output = line.value("output").toString();
        const bool converted = line.value("converted").toBool();
        QVERIFY(line.value("seconds").isDouble());
        QVERIFY(line.value("seconds").toDouble() >= 0);
        QVERIFY2(output.startsWith(work() + "/out/"), qPrintable(output));
        if (converted) {
            QCOMPARE(line.value("reason").toString(), QString());
            QVERIFY(IsCompletePdf(output));
            // The PDF is the one made from this book, not from another of the same name.
            QVERIFY(readFile(output).contains("text of " +
                                              QFileInfo(input).completeBaseName().toUtf8()));
            outputs.append(output);
        } else {
            QVERIFY(!line.value("reason").toString().isEmpty());
            QVERIFY2(!QFileInfo::exists(output), qPrintable(output));
        }
    }
    QCOMPARE(lines.value(work() + "/books/broken.azw3").value("reason").toString(),
             QStringLiteral("ValueError: this is not a book"));
    QCOMPARE(lines.value(work() + "/books/half.azw3").value("converted").toBool(), false);
    // Exactly the converted books' PDFs are in the folder, and nothing half-made.
    outputs.sort();
    QStringList onDisk = entriesBelow(work() + "/out");
    onDisk.sort();
    QCOMPARE(onDisk, outputs);
    QCOMPARE(outputs.size(), 3);
    QVERIFY(outputs.contains(work() + "/out/alpha (2).pdf"));
}

void TestConvertCommand::helpListsEveryOptionAndTheDocumentsDoToo()
{
    const ProgramProcess::Result help = m_program->run({"convert", "--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.err.isEmpty());
    const QString usage = text(help.out);
    QStringList options;
    for (const QString &line : usage.split('\n')) {
        if (line.startsWith(QLatin1String("  --")))
            options.append(line.mid(2).section(' ', 0, 0));
    }
    QCOMPARE(options, QStringList({"--output",
                                   "--beside",
                                   "--jobs",
                                   "--stall-timeout",
                                   "--paper-size",
                                   "--preset",
                                   "--page-width",
                                   "--page-height",
                                   "--margins",
                                   "--margin-top",
                                   "--margin-bottom",
                                   "--margin-left",
                                   "--margin-right",
                                   "--font-size",
                                   "--hyphenate",
                                   "--no-hyphenate",
                                   "--page-numbers",
                                   "--no-page-numbers",
                                   "--contents-page",
                                   "--no-contents-page",
                                   "--keep-folders",
                                   "--no-keep-folders",
                                   "--skip-up-to-date",
                                   "--no-skip-up-to-date",
                                   "--name-by",
                                   "--one-process-per-book",
                                   "--json",
                                   "--help",
                                   "--version"}));
    // Every option the program takes is in the manual page and in the README.
    const QString manual = text(readFile(QUIREMILL_SOURCE_DIR "/docs/quiremill.1"));
    const QString readme = text(readFile(QUIREMILL_SOURCE_DIR "/README.md"));
    QVERIFY(!manual.isEmpty() && !readme.isEmpty());
    for (const QString &option : std::as_const(options)) {
        QString roff = option;
        roff.replace('-', "\\-");
        QVERIFY2(manual.contains(roff), qPrintable(option));
        if (option != "--help" && option != "--version")
            QVERIFY2(readme.contains('`' + option), qPrintable(option));
    }
}

void TestConvertCommand::versionAndHelpWithoutTheCommandWord()
{
    const ProgramProcess::Result version = m_program->run({"--version"});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(
        QRegularExpression("^quiremill \\d+\\.\\d+\\.\\d+\n$").match(text(version.out)).hasMatch());
    const ProgramProcess::Result help = m_program->run({"--help"});
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.out, m_program->run({"convert", "--help"}).out);
}

void TestConvertCommand::signalEndsTheRunAndLeavesNothingRunning_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << int(SIGTERM) << "SIGTERM";
    QTest::newRow("SIGINT") << int(SIGINT) << "SIGINT";
    QTest::newRow("SIGHUP") << int(SIGHUP) << "SIGHUP";
}

void TestConvertCommand::signalEndsTheRunAndLeavesNothingRunning()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, name);
    const QString quick = book(work() + "/books/quick.azw3");
    book(work() + "/books/slow1.azw3", "hang");
    book(work() + "/books/slow2.azw3", "hang");
    const std::unique_ptr<QProcess> process =
        m_program->start({"convert", "--beside", "--json", "--jobs", "3", "books"}, work());
    QVERIFY(process->waitForStarted());
    QByteArray out;
    // The quick book is done and the two others are converting.
    QTRY_VERIFY_WITH_TIMEOUT((out += process->readAllStandardOutput()).contains("quick.azw3") &&
                                 m_converter->started().size() == 3,
                             20000);
    QTRY_VERIFY(m_converter->processIds().size() >= 5); // three converters, two sleeps
    QVERIFY(!entriesBelow(m_program->tempFolder()).isEmpty());

    ::kill(static_cast<pid_t>(process->processId()), signalNumber);
    QVERIFY(process->waitForFinished(15000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 128 + signalNumber);
    QVERIFY(text(process->readAllStandardError())
                .contains(QStringLiteral("stopped by %1: 1 of 3 books converted").arg(name)));

    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QCOMPARE(entriesBelow(m_program->tempFolder()), QStringList());
    // The finished PDF stays; nothing of the others does.
    QVERIFY(IsCompletePdf(work() + "/books/quick.pdf"));
    QStringList pdfs =
        QDir(work() + "/books").entryList({"*.pdf", "*.quiremill-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(pdfs, QStringList{"quick.pdf"});
    QCOMPARE(jsonLines(out).size(), 1);
}

void TestConvertCommand::readerGoneEndsTheRunInOrder()
{
    // "quiremill convert --json ... | true": the first JSON line meets a closed pipe, once the
    // slow book has started.
    const QString marker = work() + "/slow-started";
    book(work() + "/books/quick.azw3", "pdf", 0,
         QStringLiteral("i=0; while [ ! -e '%1' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); "
                        "done")
             .arg(marker));
    book(work() + "/books/slow.azw3", "hang", 0, QStringLiteral("touch '%1'").arg(marker));
    const ProgramProcess::Result result = m_program->runCommand(
        "bash",
        {"-c",
         "\"$0\" convert --beside --json --jobs 2 books | true; echo \"${PIPESTATUS[0]}\" > status",
         ProgramProcess::program()},
        work());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(work() + "/status"), QByteArray("141\n"));
    QVERIFY2(text(result.err).contains("stopped by SIGPIPE: 1 of 2 books converted"),
             result.err.constData());
    QCOMPARE(m_converter->started().size(), 2);
    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QCOMPARE(entriesBelow(m_program->tempFolder()), QStringList());
    QVERIFY(IsCompletePdf(work() + "/books/quick.pdf"));
    QVERIFY(!QFileInfo::exists(work() + "/books/slow.pdf"));
}

void TestConvertCommand::killedRunLeavesNothingRunning()
{
    // Killed outright, the program handles nothing: what it started must end all the same, the
    // helpers its converters started and those that ignore a request to end included.
    book(work() + "/books/late.azw3", "pdf", 4);
    book(work() + "/books/hung.azw3", "hang");
    book(work() + "/books/stubborn.azw3", "stubborn");
    const std::unique_ptr<QProcess> process =
        m_program->start({"convert", "--beside", "--json", "--jobs", "3", "books"}, work());
    QVERIFY(process->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_converter->started().size() == 3, 20000);
    QTRY_VERIFY(m_converter->processIds().size() >= 5); // three converters, a sleep, a helper
    const QList<qint64> family = processFamily(process->processId());
    QVERIFY2(family.size() >= 8, qPrintable(QString::number(family.size())));

    ::kill(static_cast<pid_t>(process->processId()), SIGKILL);
    QVERIFY(process->waitForFinished(5000));
    QCOMPARE(process->exitStatus(), QProcess::CrashExit);
    for (const qint64 pid : family + m_converter->processIds())
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), 5000);
    // Past the moment the late book's PDF would have been written: none appears, nor any
    // temporary file.
    QTest::qWait(5000);
    const QStringList left = filesButHoldersIn(work() + "/books");
    QVERIFY2(left.filter(QRegularExpression("\\.pdf$|\\.quiremill-")).isEmpty(),
             qPrintable(left.join(' ')));
}

void TestConvertCommand::convertsWithATemporaryFolderMountedNoexec()
{
    // The temporary folder mounted noexec, as hardened systems mount /tmp, in a mount namespace
    // of the run's own; the script first makes sure nothing there can be run directly.
    const QString mountNoexec = QStringLiteral(
        "mount -t tmpfs -o noexec tmpfs \"$1\" && printf '#!/bin/sh\\n' > \"$1/probe\" && "
        "chmod +x \"$1/probe\" && ! \"$1/probe\" 2>/dev/null && rm \"$1/probe\"");
    QTemporaryDir probe;
    if (QProcess::execute("unshare", {"-m", "sh", "-c", mountNoexec, "sh", probe.path()}) != 0)
        QSKIP("no noexec folder can be mounted here");
    const QString good = book(work() + "/books/a.azw3");
    const ProgramProcess::Result result = m_program->runCommand(
        "unshare",
        {"-m", "sh", "-c", mountNoexec + " && exec \"$0\" convert --beside --json books",
         ProgramProcess::program(), m_program->tempFolder()},
        work());
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> lines = jsonLines(result.out);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].value("converted").toBool(), result.err.constData());
    QVERIFY(IsCompletePdf(work() + "/books/a.pdf"));
    QCOMPARE(m_converter->started(), QStringList{good});
}

void TestConvertCommand::onlyRegularFilesAreReadAsBooks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("jobs");
    QTest::newRow("a named pipe, one at a time") << "pipe"
                                                 << "1";
    // The automatic count reads every book's header before the first starts.
    QTest::newRow("a named pipe, automatic count") << "pipe"
                                                   << "0";
    QTest::newRow("a device") << "device"
                              << "0";
    QTest::newRow("a socket") << "socket"
                              << "0";
}

void TestConvertCommand::onlyRegularFilesAreReadAsBooks()
{
    QFETCH(QString, kind);
    QFETCH(QString, jobs);
    const QString good = book(work() + "/books/good.azw3");
    const QString special = work() + "/books/special.azw3";
    const QByteArray specialName = QFile::encodeName(special);
    int socketHandle = -1;
    if (kind == "pipe") {
        QCOMPARE(::mkfifo(specialName.constData(), 0600), 0);
    } else if (kind == "device") {
        QVERIFY(QFile::link("/dev/zero", special));
    } else {
        socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(specialName.size() < qsizetype(sizeof address.sun_path));
        std::copy(specialName.begin(), specialName.end(), address.sun_path);
        QCOMPARE(::bind(socketHandle, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    }
    QDir(work()).mkpath("out");
    const ProgramProcess::Result result = m_program->run(
        {"convert", "--output", "out", "--json", "--jobs", jobs, special, good}, work(), 30000);
    if (socketHandle >= 0)
        ::close(socketHandle);
    QVERIFY2(result.finished, "the run waited on the special file");
    QCOMPARE(result.exitCode, 1);
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[special].value("converted").toBool(), false);
    QCOMPARE(lines[special].value("reason").toString(), "not a regular file");
    QVERIFY(lines[good].value("converted").toBool());
    QCOMPARE(lines[special].value("kind").toString(), "not-an-ebook");
    QVERIFY(text(result.err)
                .contains("not converted: " + special + ": " + NotAFileSentence() +
                          " (not a regular file)"));
    QCOMPARE(m_converter->started(), QStringList{good});
}

void TestConvertCommand::lostResultsEndTheRun_data()
{
    QTest::addColumn<QString>("command"); // "$0" is the program
    QTest::addColumn<QString>("error");
    QTest::newRow("a full disk") << "\"$0\" convert --beside --json --jobs 2 books > /dev/full"
                                 << "No space left on device";
    QTest::newRow("standard output closed") << "\"$0\" convert --beside --json --jobs 2 books >&-"
                                            << "Bad file descriptor";
    QTest::newRow("the reader gone, SIGPIPE ignored")
        << "trap '' PIPE; \"$0\" convert --beside --json --jobs 2 books | true"
        << "Broken pipe";
}

void TestConvertCommand::lostResultsEndTheRun()
{
    QFETCH(QString, command);
    QFETCH(QString, error);
    // The quick book's line is lost once the slow book has started.
    const QString marker = work() + "/slow-started";
    book(work() + "/books/quick.azw3", "pdf", 0,
         QStringLiteral("i=0; while [ ! -e '%1' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); "
                        "done")
             .arg(marker));
    book(work() + "/books/slow.azw3", "hang", 0, QStringLiteral("touch '%1'").arg(marker));
    const ProgramProcess::Result result = m_program->runCommand(
        "bash", {"-c", command + "; echo \"${PIPESTATUS[0]}\" > status", ProgramProcess::program()},
        work());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(work() + "/status"), QByteArray("3\n"));
    QVERIFY2(text(result.err)
                 .contains(
                     QStringLiteral("stopped, standard output cannot be written (%1): 1 of 2 books "
                                    "converted\n")
                         .arg(error)),
             result.err.constData());
    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QCOMPARE(entriesBelow(m_program->tempFolder()), QStringList());
    QVERIFY(IsCompletePdf(work() + "/books/quick.pdf"));
    QVERIFY(!QFileInfo::exists(work() + "/books/slow.pdf"));

    // The help and the version, too, tell when they cannot be written.
    for (const QString &answer : {QStringLiteral("--help"), QStringLiteral("--version")}) {
        const ProgramProcess::Result lost = m_program->runCommand(
            "bash", {"-c", "\"$0\" " + answer + " > /dev/full", ProgramProcess::program()}, work());
        QCOMPARE(lost.exitCode, 3);
        QCOMPARE(text(lost.err),
                 "quiremill: cannot write to standard output: No space left on device\n");
    }
}

void TestConvertCommand::aPausingReaderOfANonBlockingPipeGetsEveryLine()
{
    // A parent (as Node.js does) hands over a non-blocking pipe, already full, and reads it only
    // a while later: the program waits for it and writes every line.
    book(work() + "/books/a.azw3");
    book(work() + "/books/b.azw3");
    const QString parent = QStringLiteral(
        "import fcntl, os, subprocess, sys, time\n"
        "r, w = os.pipe()\n"
        "fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)\n"
        "filled = 0\n"
        "try:\n"
        "    while True:\n"
        "        filled += os.write(w, b\"#\" * 4096)\n"
        "except BlockingIOError:\n"
        "    pass\n"
        "child = subprocess.Popen(sys.argv[1:], stdout=w)\n"
        "os.close(w)\n"
        "time.sleep(2)\n"
        "data = b\"\"\n"
        "while True:\n"
        "    chunk = os.read(r, 65536)\n"
        "    if not chunk:\n"
        "        break\n"
        "    data += chunk\n"
        "sys.stdout.buffer.write(data[filled:])\n"
        "sys.exit(child.wait())\n");
    const ProgramProcess::Result result =
        m_program->runCommand("python3",
                              {"-c", parent, ProgramProcess::program(), "convert", "--beside",
                               "--json", "--jobs", "2", "books"},
                              work());
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.keys(), QStringList({work() + "/books/a.azw3", work() + "/books/b.azw3"}));
    for (const QJsonObject &line : lines)
        QVERIFY(line.value("converted").toBool());
}

void TestConvertCommand::signalsIgnoredAtStartStayIgnored_data()
{
    QTest::addColumn<QString>("start"); // how a script starts the program: "$@" is the command
    QTest::addColumn<QString>("signalNames");
    // nohup ignores SIGHUP; a script's background job runs with SIGINT and SIGQUIT ignored.
    QTest::newRow("under nohup") << "nohup \"$@\" 2>err &"
                                 << "HUP";
    QTest::newRow("a background job of a script") << "\"$@\" 2>err &"
                                                  << "INT QUIT";
}

void TestConvertCommand::signalsIgnoredAtStartStayIgnored()
{
    QFETCH(QString, start);
    QFETCH(QString, signalNames);
    const QString marker = work() + "/converting";
    book(work() + "/books/slow.azw3", "pdf", 1.5, QStringLiteral("touch '%1'").arg(marker));
    const QString script =
        QStringLiteral("run() { %1 }; run \"$0\" convert --beside --json books > out; pid=$!; "
                       "while [ ! -e '%2' ]; do sleep 0.05; done; "
                       "for s in %3; do kill -s $s $pid; done; wait $pid; echo $? > status")
            .arg(start, marker, signalNames);
    const ProgramProcess::Result result =
        m_program->runCommand("bash", {"-c", script, ProgramProcess::program()}, work());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(readFile(work() + "/status"), QByteArray("0\n"));
    QVERIFY2(text(readFile(work() + "/err")).contains("1 of 1 book converted"),
             readFile(work() + "/err").constData());
    QCOMPARE(jsonLines(readFile(work() + "/out")).size(), 1);
    QVERIFY(IsCompletePdf(work() + "/books/slow.pdf"));
}

void TestConvertCommand::runsWithoutADisplay_data()
{
    QTest::addColumn<QString>("platform"); // empty: unset
    QTest::newRow("no platform named") << "";
    // Were a window system asked for, this one would fail without an X server.
    QTest::newRow("X named, no X server") << "xcb";
}

void TestConvertCommand::runsWithoutADisplay()
{
    QFETCH(QString, platform);
    if (!platform.isEmpty())
        m_program->environment.insert("QT_QPA_PLATFORM", platform);
    QVERIFY(!m_program->environment.contains("DISPLAY"));
    QVERIFY(!m_program->environment.contains("WAYLAND_DISPLAY"));
    m_program->environment.remove("XDG_RUNTIME_DIR");
    book(work() + "/a.azw3");
    const ProgramProcess::Result result = m_program->run({"convert", "--beside", "a.azw3"}, work());
    QCOMPARE(result.exitCode, 0);
    QVERIFY(IsCompletePdf(work() + "/a.pdf"));
    QVERIFY2(!result.err.contains("qt."), result.err.constData());
}

void TestConvertCommand::settingsAreTheDefaults()
{
    const QString pdfs = work() + "/pdfs";
    QDir().mkpath(pdfs);
    m_program->writeSetting("Option1", "True");
    m_program->writeSetting("Option2", "False");
    m_program->writeSetting("Text1", pdfs + "/");
    m_program->writeSetting("ConversionsAtOnce", "2");
    m_program->writeSetting("StallTimeoutSeconds", "1");
    m_program->writeSetting("PaperSize", "A5");
    // The silent book first: it holds one converter while the others pass through the second.
    const QString silent = book(work() + "/books/silent.azw3", "hang");
    QStringList books;
    for (const char *name : {"a", "b", "c", "d"})
        books.append(book(work() + "/books/" + name + ".azw3", "pdf", 0.4));

    const ProgramProcess::Result result =
        m_program->run({"convert", "--json", "books/silent.azw3", "books/a.azw3", "books/b.azw3",
                        "books/c.azw3", "books/d.azw3"},
                       work());
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(m_converter->mostAtOnce(), 2);
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.size(), 5);
    // The stall time-out of the settings ended the converter that showed no progress.
    QVERIFY2(lines.value(silent).value("reason").toString().contains("stopped responding"),
             result.out.constData());
    for (const QString &path : std::as_const(books)) {
        QVERIFY(IsCompletePdf(pdfs + "/" + QFileInfo(path).completeBaseName() + ".pdf"));
        const QStringList arguments = text(readFile(path + ".args")).split('\n');
        QVERIFY2(arguments.join(' ').contains("--paper-size a5"), qPrintable(arguments.join(' ')));
    }
}

void TestConvertCommand::optionsOverrideTheSettings()
{
    const QString pdfs = work() + "/pdfs";
    const QString elsewhere = work() + "/elsewhere";
    QDir().mkpath(pdfs);
    QDir().mkpath(elsewhere);
    m_program->writeSetting("Text1", pdfs);
    m_program->writeSetting("ConversionsAtOnce", "3");
    m_program->writeSetting("StallTimeoutSeconds", "1");
    m_program->writeSetting("PaperSize", "a5");
    // Silent long enough that the stall time-out of the settings would end them.
    QStringList books;
    for (const char *name : {"a", "b"})
        books.append(book(work() + "/books/" + name + ".azw3", "pdf", 3));

    const ProgramProcess::Result result =
        m_program->run({"convert", "--output", "elsewhere", "--jobs", "1", "--stall-timeout", "0",
                        "--paper-size", "Letter", "books"},
                       work());
    // One at a time, none ended for its silence, each with the given paper, all elsewhere.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(m_converter->mostAtOnce(), 1);
    QCOMPARE(QDir(pdfs).entryList(QDir::Files), QStringList());
    for (const QString &path : books) {
        QVERIFY(IsCompletePdf(elsewhere + "/" + QFileInfo(path).completeBaseName() + ".pdf"));
        QVERIFY(
            text(readFile(path + ".args")).split('\n').join(' ').contains("--paper-size letter"));
    }
}

void TestConvertCommand::besideTheBooksFromTheSettings()
{
    m_program->writeSetting("Option1", "False");
    m_program->writeSetting("Option2", "True");
    m_program->writeSetting("Text1", work() + "/missing-folder");
    book(work() + "/books/a.azw3");
    const ProgramProcess::Result beside = m_program->run({"convert", "books"}, work());
    QCOMPARE(beside.exitCode, 0);
    QVERIFY(IsCompletePdf(work() + "/books/a.pdf"));

    // Saving into a folder that is gone stops before anything is converted, as in the window.
    m_program->writeSetting("Option1", "True");
    m_program->writeSetting("Option2", "False");
    const ProgramProcess::Result refused = m_program->run({"convert", "books"}, work());
    QCOMPARE(refused.exitCode, 2);
    QVERIFY(text(refused.err)
                .startsWith("quiremill: the output folder of the settings does not exist: " +
                            work() + "/missing-folder"));
    QCOMPARE(m_converter->started().size(), 1);
}

void TestConvertCommand::gnuParallelRunsMergeIntoOneLinePerBook()
{
    // As the README spreads a library: one program per book, each writing its JSON line to a file
    // of its own, the files joined with cat. Here parallel runs the jobs on this machine.
    const QStringList names{"one.azw3", "two.azw", "with space.azw3", "bad.azw3"};
    QStringList relative;
    for (const QString &name : names) {
        book(work() + "/books/" + name, name == "bad.azw3" ? "fail" : "pdf", 0.2);
        relative.append("books/" + name);
    }
    const QString command =
        QStringLiteral("'%1' convert --beside --jobs 1 --json {} > part-{#}.jsonl")
            .arg(ProgramProcess::program());
    const ProgramProcess::Result parallel = m_program->runCommand(
        "parallel", QStringList{"--will-cite", "--jobs", "3", command, ":::"} + relative, work());
    QVERIFY(parallel.finished);
    // parallel's status is the number of jobs that failed: the one book not converted.
    QCOMPARE(parallel.exitCode, 1);

    const ProgramProcess::Result merged =
        m_program->runCommand("sh", {"-c", "cat part-*.jsonl"}, work());
    QCOMPARE(merged.exitCode, 0);
    const QList<QJsonObject> objects = jsonLines(merged.out);
    QCOMPARE(objects.size(), names.size());
    const QMap<QString, QJsonObject> lines = byInput(objects);
    for (const QString &name : names) {
        const QString input = work() + "/books/" + name;
        QVERIFY2(lines.contains(input), qPrintable(input));
        const QString pdf = work() + "/books/" + QFileInfo(name).completeBaseName() + ".pdf";
        const bool good = name != "bad.azw3";
        QCOMPARE(lines.value(input).value("converted").toBool(), good);
        QCOMPARE(lines.value(input).value("output").toString(), pdf);
        QCOMPARE(IsCompletePdf(pdf), good);
    }
}

void TestConvertCommand::onPath(const QMap<QString, QByteArray> &scripts)
{
    const QString bin = work() + "/bin";
    QDir().mkpath(bin);
    QVERIFY(QFile::link(ProgramProcess::program(), bin + "/quiremill"));
    for (auto it = scripts.begin(); it != scripts.end(); ++it) {
        writeFile(bin + "/" + it.key(), it.value());
        QVERIFY(QFile::setPermissions(bin + "/" + it.key(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    m_program->environment.insert("PATH", bin + ":" + m_program->environment.value("PATH"));
}

// The README's recipe for GNU parallel over ssh, as written there, with a "host" that is this
// machine under the program's private home. Books that differ only in their extension (MOBI ones
// among them) and a PDF already beside them all come through.
void TestConvertCommand::gnuParallelRecipeBringsEveryPdfBack()
{
    const QString recipe = readmeBlock("export RSYNC_OLD_ARGS=1");
    QVERIFY2(recipe.contains("parallel --sshloginfile hosts --workdir ..."), qPrintable(recipe));
    onPath({{"ssh", LocalSsh}});
    writeFile(work() + "/hosts", "elsewhere\n");
    writeFile(m_program->home() + "/.parallel/will-cite", "");
    const QString d = work() + "/books/d";
    const QByteArray publishers = "%PDF-1.4 the publisher's own";
    writeFile(d + "/Fables.pdf", publishers);
    QMap<QString, QString> books; // the PDF each book should come back as, and its text
    for (const QString name :
         {"Fables.azw", "Fables.azw3", "Fables.mobi", "with space.azw3", "older.prc"}) {
        StandInConverter::writeBook(d + "/" + name, "pdf", 0, "from " + name);
        books.insert(d + "/" + name + ".pdf", "from " + name);
    }

    const ProgramProcess::Result result = m_program->runCommand("bash", {"-c", recipe}, work());
    QVERIFY2(result.exitCode == 0, result.err.constData());
    // What parallel and rsync said, and what lies where, in case a PDF did not come back: rsync's
    // failures on the way back do not reach parallel's exit status.
    const QByteArray story =
        result.err +
        m_program->runCommand("find", {work() + "/books", m_program->home()}, work()).out;
    QCOMPARE(readFile(d + "/Fables.pdf"), publishers);
    for (auto it = books.begin(); it != books.end(); ++it) {
        if (readFile(it.key()) != StandInPdf(it.value()))
            qWarning().noquote() << story + readFile(work() + "/results.jsonl");
        QVERIFY2(readFile(it.key()) == StandInPdf(it.value()),
                 qPrintable(it.key() + " did not come back"));
    }
    const QList<QJsonObject> lines = jsonLines(readFile(work() + "/results.jsonl"));
    QCOMPARE(lines.size(), 5);
    for (const QJsonObject &line : lines)
        QVERIFY(line.value("converted").toBool());
}

// The README's Slurm recipe, its two tasks run at once as a job array would, with a book of the
// same name in each: both PDFs stay in the shared folder, and each task's JSON line names its own.
void TestConvertCommand::slurmRecipeKeepsBooksOfTheSameName()
{
    const QString script = readmeBlock("#!/bin/bash");
    QVERIFY2(script.contains("quiremill convert --output \"$PWD/pdfs\""), qPrintable(script));
    writeFile(work() + "/convert.sbatch", script.toUtf8());
    onPath();
    QDir(work()).mkpath("pdfs");
    QMap<QString, QString> texts; // book, the text its PDF holds
    for (const char *folder : {"a", "b"}) {
        const QString text = QStringLiteral("from %1").arg(folder);
        texts.insert(StandInConverter::writeBook(work() + "/books/" + folder + "/Intro.azw3", "pdf",
                                                 1, text),
                     text);
    }
    writeFile(work() + "/books.txt", texts.keys().join('\n').toUtf8() + '\n');

    const ProgramProcess::Result tasks = m_program->runCommand(
        "bash",
        {"-c", "export SLURM_ARRAY_TASK_COUNT=2 SLURM_CPUS_PER_TASK=1\n"
               "SLURM_ARRAY_TASK_ID=0 bash convert.sbatch & SLURM_ARRAY_TASK_ID=1 bash "
               "convert.sbatch & wait"},
        work());
    QVERIFY2(tasks.exitCode == 0, tasks.err.constData());
    QStringList outputs;
    for (const char *part : {"part-0.jsonl", "part-1.jsonl"}) {
        const QList<QJsonObject> lines = jsonLines(readFile(work() + "/" + part));
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].value("converted").toBool());
        const QString output = lines[0].value("output").toString();
        QCOMPARE(readFile(output), StandInPdf(texts.value(lines[0].value("input").toString())));
        outputs.append(output);
    }
    outputs.sort();
    QCOMPARE(outputs, QStringList({work() + "/pdfs/Intro (2).pdf", work() + "/pdfs/Intro.pdf"}));
    QCOMPARE(QDir(work() + "/pdfs").entryList(QDir::Files | QDir::Hidden),
             QStringList({"Intro (2).pdf", "Intro.pdf"}));
}

// A folder may hold names that are not UTF-8: such a book cannot be converted, and the run says so
// on a line of its own and ends with status 1, or 2 when nothing else was found.
void TestConvertCommand::namesThatCannotBeReadAreReported()
{
    const QString cheese = book(work() + "/books/Who Moved My Cheese?/cheese.azw3");
    RawNames raw;
    raw.file(QFile::encodeName(work()) + "/books/caf\xe9.azw3");
    QDir(work()).mkpath("out");
    const QString shown = work() + "/books/caf\\xE9.azw3";
    const ProgramProcess::Result result =
        m_program->run({"convert", "--output", "out", "--json", "books"}, work());
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(text(result.err)
                 .contains("not converted: " + shown + ": " + NameNotUtf8Sentence() +
                           " (name not valid UTF-8)\n"),
             result.err.constData());
    QVERIFY2(text(result.err).contains("1 of 2 books converted, 1 not converted"),
             result.err.constData());
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.keys(), QStringList({cheese, shown}));
    QCOMPARE(lines[shown].value("converted").toBool(), false);
    QVERIFY(IsCompletePdf(work() + "/out/cheese.pdf"));

    QVERIFY(QFile::remove(cheese));
    const ProgramProcess::Result nothing =
        m_program->run({"convert", "--output", "out", "books"}, work());
    QCOMPARE(nothing.exitCode, 2);
    QCOMPARE(text(nothing.err),
             "quiremill: name not valid UTF-8: " + shown + "\nquiremill: nothing to convert\n");
}

// A book named on the command line by bytes that are not UTF-8 (as a shell passes a name it
// completed) is told as such a name in a folder is, not as a file that does not exist.
void TestConvertCommand::namesGivenThatAreNotUtf8AreReported()
{
    const QString fine = book(work() + "/books/fine.azw3");
    RawNames raw;
    raw.file(QFile::encodeName(work()) + "/books/caf\xe9.azw3");
    QDir(work()).mkpath("out");
    const QString shown = work() + "/books/caf\\xE9.azw3";
    const QString gone = work() + "/books/gone\\xFE.azw3";
    // Only a shell hands such bytes on unchanged.
    const ProgramProcess::Result result = m_program->runCommand(
        "sh",
        {"-c",
         "exec \"$0\" convert --output out --json books/fine.azw3 "
         "\"$(printf 'books/caf\\351.azw3')\" \"$(printf 'books/gone\\376.azw3')\"",
         ProgramProcess::program()},
        work());
    QCOMPARE(result.exitCode, 1);
    for (const QString &name : {shown, gone})
        QVERIFY2(text(result.err)
                     .contains("not converted: " + name + ": " + NameNotUtf8Sentence() +
                               " (name not valid UTF-8)\n"),
                 result.err.constData());
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.keys(), QStringList({shown, fine, gone}));
    QCOMPARE(lines[shown].value("reason").toString(), "name not valid UTF-8");
    QCOMPARE(lines[shown].value("kind").toString(), "unreadable");
    QVERIFY(IsCompletePdf(work() + "/out/fine.pdf"));
}

// The books of a folder the user may not read cannot be converted: the folder counts as a book not
// converted, with the system's reason, instead of the run ending as if every book had been.
void TestConvertCommand::foldersThatMayNotBeReadAreReported()
{
    const QString open = book(work() + "/books/open.azw3");
    book(work() + "/books/private/secret.azw3");
    QDir(work()).mkpath("out");
    // The run goes as an ordinary user, whom a folder's mode stops as it never stops root.
    for (const QString &world : {work(), QFileInfo(m_program->home()).absolutePath(),
                                 QFileInfo(m_converter->path()).absolutePath()})
        QCOMPARE(QProcess::execute("chmod", {"-R", "a+rwX", world}), 0);
    const QString locked = work() + "/books/private/";
    QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0) == 0);
    const auto runAsOrdinaryUser = [this](const QStringList &arguments) {
        if (!runningAsRoot())
            return m_program->run(arguments, work());
        return m_program->runCommand("setpriv",
                                     QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                                 ProgramProcess::program()} +
                                         arguments,
                                     work());
    };
    const QString reason = "the folder cannot be read, not searched for books: Permission denied";

    const ProgramProcess::Result result =
        runAsOrdinaryUser({"convert", "--output", "out", "--json", "books"});
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(text(result.err)
                 .contains("not converted: " + locked + ": " + UnreadableFolderSentence() + " (" +
                           reason + ")\n"),
             result.err.constData());
    QVERIFY2(text(result.err).contains("1 of 2 books converted, 1 not converted"),
             result.err.constData());
    const QMap<QString, QJsonObject> lines = byInput(jsonLines(result.out));
    QCOMPARE(lines.keys(), QStringList({open, locked}));
    QCOMPARE(lines[locked].value("converted").toBool(), false);
    QCOMPARE(lines[locked].value("reason").toString(), reason);
    QCOMPARE(lines[locked].value("kind").toString(), "unreadable");
    QVERIFY(IsCompletePdf(work() + "/out/open.pdf"));

    QVERIFY(QFile::remove(open));
    const ProgramProcess::Result nothing =
        runAsOrdinaryUser({"convert", "--output", "out", "books"});
    ::chmod(QFile::encodeName(locked).constData(), 0755);
    QCOMPARE(nothing.exitCode, 2);
    QCOMPARE(text(nothing.err),
             "quiremill: " + reason + ": " + locked + "\nquiremill: nothing to convert\n");
}

void TestConvertCommand::namesWithLineBreaksTakeOneLineEach()
{
    const QString twoLines = book(work() + "/books/two\nlines.azw3");
    const QString tabbed = book(work() + "/books/tab\there.azw3", "fail");
    QDir(work()).mkpath("out");
    const ProgramProcess::Result result =
        m_program->run({"convert", "--output", "out", "--json", "books", "gone\r.azw3"}, work());
    QCOMPARE(result.exitCode, 1);
    const QStringList lines = text(result.err).split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains("converted: " + work() + "/books/two\\nlines.azw3 -> " + work() +
                            "/out/two\\nlines.pdf"),
             result.err.constData());
    QVERIFY2(lines.contains("not converted: " + work() + "/books/tab\\there.azw3: " +
                            NoBookSentence() + " (ValueError: this is not a book)"),
             result.err.constData());
    QVERIFY2(lines.contains("not converted: " + work() + "/gone\\r.azw3: " +
                            FailureSentence(FailureKind::NotFound) + " (no such file)"),
             result.err.constData());
    // The JSON lines escape as JSON does, and give the paths as they are.
    const QMap<QString, QJsonObject> objects = byInput(jsonLines(result.out));
    QCOMPARE(objects.keys(),
             QStringList({work() + "/books/tab\there.azw3", work() + "/books/two\nlines.azw3",
                          work() + "/gone\r.azw3"}));
    QCOMPARE(objects[twoLines].value("output").toString(), work() + "/out/two\nlines.pdf");
    QVERIFY(objects.contains(tabbed));

    const ProgramProcess::Result nothing =
        m_program->run({"convert", "--output", "out", "new\nline.azw3"}, work());
    QCOMPARE(nothing.exitCode, 2);
    QCOMPARE(text(nothing.err), "quiremill: no such file: " + work() +
                                    "/new\\nline.azw3\nquiremill: nothing to convert\n");
}

void TestConvertCommand::aLibraryKeepsItsTreeAndOnlyWhatIsNewIsConverted()
{
    // Author folders whose books the folder lists out of order: they come by name, numbers by
    // value, a folder's own books before its sub-folders'.
    for (const char *name : {"Austen/Volume 10.azw3", "Austen/Volume 2.azw3", "Bronte/Notes.azw3",
                             "Austen/Notes.azw3", "Overview.azw3"})
        book(work() + "/books/" + name);
    QDir().mkpath(work() + "/out");
    const QStringList arguments{"convert", "--output", "out", "--keep-folders", "--skip-up-to-date",
                                "--json",  "--jobs",   "1",   "books"};
    const ProgramProcess::Result first = m_program->run(arguments, work());
    QCOMPARE(first.exitCode, 0);
    const QList<QJsonObject> converted = jsonLines(first.out);
    QStringList inputs;
    QStringList outputs;
    for (const QJsonObject &line : converted) {
        inputs << line.value("input").toString().mid(work().size());
        outputs << line.value("output").toString().mid(work().size());
        QCOMPARE(line.value("converted").toBool(), true);
        QCOMPARE(line.value("skipped").toBool(), false);
    }
    QCOMPARE(inputs, QStringList({"/books/Overview.azw3", "/books/Austen/Notes.azw3",
                                  "/books/Austen/Volume 2.azw3", "/books/Austen/Volume 10.azw3",
                                  "/books/Bronte/Notes.azw3"}));
    QCOMPARE(outputs,
             QStringList({"/out/Overview.pdf", "/out/Austen/Notes.pdf", "/out/Austen/Volume 2.pdf",
                          "/out/Austen/Volume 10.pdf", "/out/Bronte/Notes.pdf"}));
    // Each PDF is flushed to disk as it is placed, which on a busy disk takes its time.
    QVERIFY2(QRegularExpression("5 of 5 books converted in \\d+ seconds?\n$")
                 .match(text(first.err))
                 .hasMatch(),
             first.err.constData());

    // Again: every book up to date, none converted, and the run ends at once with status 0.
    QStringList pdfs;
    for (const QString &output : std::as_const(outputs))
        pdfs << work() + output;
    QVERIFY(waitUntilEarlier(pdfs));
    const ProgramProcess::Result second = m_program->run(arguments, work());
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(m_converter->started().size(), 5);
    const QList<QJsonObject> skipped = jsonLines(second.out);
    QCOMPARE(skipped.size(), 5);
    for (qsizetype i = 0; i < skipped.size(); ++i) {
        QCOMPARE(skipped[i].value("output").toString(), work() + outputs[i]);
        QCOMPARE(skipped[i].value("converted").toBool(), true);
        QCOMPARE(skipped[i].value("skipped").toBool(), true);
    }
    QVERIFY2(text(second.err)
                 .contains("up to date: " + work() + "/books/Austen/Notes.azw3 -> " + work() +
                           "/out/Austen/Notes.pdf\n"),
             second.err.constData());
    QVERIFY2(text(second.err).endsWith("0 of 5 books converted, 5 up to date, in 0 seconds\n"),
             second.err.constData());
    QVERIFY(!text(second.err).contains("prepar"));

    // A changed book and a new one: those two are converted, and counted apart.
    StandInConverter::writeBook(work() + "/books/Bronte/Notes.azw3", "pdf", 0, "changed");
    book(work() + "/books/Bronte/Poems.azw3");
    const ProgramProcess::Result third = m_program->run(arguments, work());
    QCOMPARE(third.exitCode, 0);
    QCOMPARE(m_converter->started().mid(5), QStringList({work() + "/books/Bronte/Notes.azw3",
                                                         work() + "/books/Bronte/Poems.azw3"}));
    QVERIFY2(QRegularExpression("2 of 6 books converted, 4 up to date, in \\d+ seconds?\n$")
                 .match(text(third.err))
                 .hasMatch(),
             third.err.constData());
    QVERIFY(readFile(work() + "/out/Bronte/Notes.pdf").contains("changed"));
}

void TestConvertCommand::theLeftoversOfAKilledRunGoWithTheNextRun()
{
    const QString out = work() + "/out";
    const QString temp = m_program->tempFolder();
    QDir().mkpath(out);
    // Converters that have written half a PDF when the run is killed.
    const QString half = QStringLiteral("printf '%%PDF-1.4 half' > \"$2\"");
    book(work() + "/books/a.azw3", "hang", 0, half);
    book(work() + "/books/b.azw3", "hang", 0, half);
    // What is not ours, or not ours to judge: names that merely look like ours, and a temporary
    // PDF of a run on another machine that shares the folder.
    RunIdentity elsewhere = ThisRunIdentity();
    elsewhere.machine = elsewhere.machine == "0badcafe" ? "1badcafe" : "0badcafe";
    const QStringList notOurs{".a.quiremill-abc12345.pdf", ".b.quiremill-1-2-3-4-abcdef.pdf",
                              "a.quiremill-" + IdentityTag(elsewhere) + "-abcdef.pdf",
                              ".a.quiremill-" + IdentityTag(elsewhere) + "-abcdef.pdf"};
    for (const QString &name : notOurs)
        writeFile(out + "/" + name, "someone else's");
    QDir().mkpath(temp + "/quiremill-abc123");
    QDir().mkpath(temp + "/quiremill-" + IdentityTag(elsewhere) + "-Xy12Zw");

    const std::unique_ptr<QProcess> killed =
        m_program->start({"convert", "--output", "out", "--jobs", "2", "books"}, work());
    QVERIFY(killed->waitForStarted());
    // Its two temporary PDFs, and its holder of the folder.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryOutputsIn(out).size(), notOurs.size() + 3, 20000);
    ::kill(static_cast<pid_t>(killed->processId()), SIGKILL);
    QVERIFY(killed->waitForFinished(15000));
    // Everything it started dies with it, as in a power cut.
    for (const qint64 pid : m_converter->processIds())
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QStringList leftovers = QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(leftovers.size(), 3);

    // The next run into the folder takes away exactly what the killed run left.
    StandInConverter::writeBook(work() + "/books/a.azw3");
    StandInConverter::writeBook(work() + "/books/b.azw3");
    const ProgramProcess::Result next =
        m_program->run({"convert", "--output", "out", "--jobs", "2", "books"}, work());
    QCOMPARE(next.exitCode, 0);
    QStringList expected = notOurs;
    expected.sort();
    QStringList temporaries = temporaryOutputsIn(out);
    temporaries.sort();
    QCOMPARE(temporaries, expected);
    QVERIFY(IsCompletePdf(out + "/a.pdf") && IsCompletePdf(out + "/b.pdf"));
    leftovers = QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    leftovers.sort();
    QCOMPARE(leftovers,
             QStringList({"quiremill-" + IdentityTag(elsewhere) + "-Xy12Zw", "quiremill-abc123"}));
}

void TestConvertCommand::aRunStillGoingOnKeepsItsFiles()
{
    const QString out = work() + "/out";
    QDir().mkpath(out);
    book(work() + "/first/slow.azw3", "hang", 0, QStringLiteral("printf half > \"$2\""));
    book(work() + "/second/quick.azw3");
    // One run goes on in one terminal (or window) while another writes into the same folder.
    const std::unique_ptr<QProcess> first =
        m_program->start({"convert", "--output", "out", "first"}, work());
    QVERIFY(first->waitForStarted());
    // Its temporary PDF, and its holder of the folder.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryOutputsIn(out).size(), 2, 20000);
    const QStringList working =
        QDir(m_program->tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(working.size(), 1);

    const ProgramProcess::Result second =
        m_program->run({"convert", "--output", "out", "second"}, work());
    QCOMPARE(second.exitCode, 0);
    QCOMPARE(temporaryOutputsIn(out).size(), 2);
    QCOMPARE(QDir(m_program->tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), working);
    QVERIFY(IsCompletePdf(out + "/quick.pdf"));

    ::kill(static_cast<pid_t>(first->processId()), SIGTERM);
    QVERIFY(first->waitForFinished(15000));
    QCOMPARE(temporaryOutputsIn(out), QStringList());
}

void TestConvertCommand::aRunWithAnotherClockOrBootKeepsItsFiles_data()
{
    QTest::addColumn<QString>("command"); // starts "$0 convert ..." in its own world
    // A time namespace shows the run's start on a clock of its own; a machine cloned from this
    // one (same host name and machine id) names another boot.
    QTest::newRow("a time namespace")
        << "exec unshare --time --boottime 1000000 --fork --kill-child -- \"$0\" \"$@\"";
    QTest::newRow("a cloned machine")
        << "exec unshare --mount --fork --kill-child -- sh -c 'cat /proc/sys/kernel/random/uuid > "
           "boot_id && "
           "mount --bind boot_id /proc/sys/kernel/random/boot_id && exec \"$0\" \"$@\"' \"$0\" "
           "\"$@\"";
}

void TestConvertCommand::aRunWithAnotherClockOrBootKeepsItsFiles()
{
    QFETCH(QString, command);
    const ProgramProcess::Result possible =
        m_program->runCommand("bash", {"-c", command, "true"}, work());
    if (possible.exitCode != 0)
        QSKIP(qPrintable("cannot make the namespace here: " + text(possible.err)));
    const QString out = work() + "/out";
    QDir().mkpath(out);
    book(work() + "/first/slow.azw3", "hang", 0, QStringLiteral("printf half > \"$2\""));
    book(work() + "/second/quick.azw3");
    const std::unique_ptr<QProcess> first = m_program->startCommand(
        "bash", {"-c", command, ProgramProcess::program(), "convert", "--output", "out", "first"},
        work());
    QVERIFY(first->waitForStarted());
    // Its temporary PDF, and its holder of the folder.
    QTRY_COMPARE_WITH_TIMEOUT(temporaryOutputsIn(out).size(), 2, 20000);
    const QStringList temporaries = temporaryOutputsIn(out);
    const QStringList working =
        QDir(m_program->tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(working.size(), 1);

    // Another run of this machine into the same folder, with the same temporary folder, judges
    // the first by its names as dead, but finds it holding its locks.
    const ProgramProcess::Result second =
        m_program->run({"convert", "--output", "out", "second"}, work());
    QCOMPARE(second.exitCode, 0);
    QVERIFY(IsCompletePdf(out + "/quick.pdf"));
    QCOMPARE(temporaryOutputsIn(out), temporaries);
    QCOMPARE(QDir(m_program->tempFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), working);

    // The first run, asked to end, takes its files away itself.
    // The first converter started is the first run's.
    const QByteArray stat =
        readFile(QStringLiteral("/proc/%1/stat").arg(m_converter->processIds().first()));
    const qint64 program = stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
    QVERIFY(program > 1);
    ::kill(static_cast<pid_t>(program), SIGTERM);
    QVERIFY(first->waitForFinished(15000));
    QCOMPARE(temporaryOutputsIn(out), QStringList());
    QCOMPARE(entriesBelow(m_program->tempFolder()), QStringList());
}

// Run as the first process of a process-id namespace, as "docker run" without an init starts it,
// the program inherits the guard of each converter and whatever helper outlives its parent; none
// of them stays a zombie, which would use up the container's process limit book by book.
void TestConvertCommand::asAContainersFirstProcessNothingStaysAZombie()
{
    const QString start = "exec unshare --pid --fork --mount-proc -- \"$0\" \"$@\"";
    const ProgramProcess::Result possible =
        m_program->runCommand("bash", {"-c", start, "true"}, work());
    if (possible.exitCode != 0)
        QSKIP(qPrintable("cannot make the namespace here: " + text(possible.err)));
    const QString marker = work() + "/go-on";
    // Each of the first books leaves a helper behind whose parent has gone.
    for (const QString name : {"a", "b", "c"})
        book(work() + "/books/" + name + ".azw3", "pdf", 0, "(sleep 30 &)");
    book(work() + "/books/d.azw3", "pdf", 0,
         QStringLiteral("while [ ! -e '%1' ]; do sleep 0.05; done").arg(marker));
    const std::unique_ptr<QProcess> run = m_program->startCommand(
        "bash",
        {"-c", start, ProgramProcess::program(), "convert", "--beside", "--jobs", "1", "books"},
        work());
    QVERIFY(run->waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 4, 30000);
    // The children of a process, as /proc shows them from here; the namespace's first process
    // is the only child of unshare.
    const auto childrenOf = [](qint64 parent, bool zombiesOnly) {
        QList<qint64> children;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            const QByteArray line = readFile("/proc/" + entry + "/stat");
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toLongLong() == parent &&
                (!zombiesOnly || fields[0] == "Z"))
                children.append(entry.toLongLong());
        }
        return children;
    };
    const QList<qint64> first = childrenOf(run->processId(), false);
    QCOMPARE(first.size(), 1);
    const qint64 program = first.first();
    QTRY_COMPARE_WITH_TIMEOUT(childrenOf(program, true), QList<qint64>(), 5000);
    writeFile(marker);
    QVERIFY(run->waitForFinished(30000));
    QCOMPARE(run->exitCode(), 0);
    for (const QString name : {"a", "b", "c", "d"})
        QVERIFY(IsCompletePdf(work() + "/books/" + name + ".pdf"));
}

QTEST_GUILESS_MAIN(TestConvertCommand)
#include "test_convert_command.moc"
