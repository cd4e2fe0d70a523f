// Converts the same batch of small books through the program's conversion run and through a
// plain shell loop over the converter, in alternating rounds, and prints both times and their
// ratio. The converter dominates the wall time; what differs is the program's own share: the
// unpacking, the waiting, the log and the final rename.
//
//     bench_conversion [rounds=3] [books=8]

#include "app/CaptionedProgressBar.h"
#include "app/InputList.h"
#include "app/WindowPointer.h"
#include "convert/ConversionRun.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace
{

QProcessEnvironment converterEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (::geteuid() == 0 && !environment.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                           QStringLiteral("--no-sandbox"));
    return environment;
}

bool runConverter(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(converterEnvironment());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ebook-convert"), arguments);
    return process.waitForFinished(300000) && process.exitCode() == 0;
}

QStringList makeBooks(const QString &folder, int count)
{
    QStringList books;
    for (int i = 1; i <= count; ++i) {
        const QString html = QStringLiteral("%1/book%2.html").arg(folder).arg(i);
        QFile file(html);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        QTextStream out(&file);
        out << "<html><head><title>Book " << i << "</title></head><body><h1>Book " << i << "</h1>";
        for (int p = 0; p < 20; ++p)
            out << "<p>Paragraph " << p << " of book " << i
                << ": the ferry crossed the grey bay at dawn.</p>";
        out << "</body></html>";
        file.close();
        const QString book = QStringLiteral("%1/book%2.azw3").arg(folder).arg(i);
        if (!runConverter({html, book}))
            return {};
        books.append(book);
    }
    return books;
}

int countPdfs(const QString &folder)
{
    return static_cast<int>(QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
}

// The program's run, as "Start Converting" drives it, without showing the window.
qint64 timeProgramRun(const QStringList &books, const QString &outFolder, const QString &temp)
{
    ScriptedDialogs dialogs;
    QWidget owner;
    InputList list(&owner);
    CaptionedProgressBar bar(&owner);
    WindowPointer pointer(&owner);
    for (const QString &book : books)
        list.Append(book);
    ConversionControls controls;
    controls.dialogs = &dialogs;
    controls.owner = &owner;
    controls.list = &list;
    controls.bar = &bar;
    controls.pointer = &pointer;
    controls.outputChoice = [outFolder] { return OutputChoice{true, false, outFolder + "/"}; };
    controls.appTitle = [] { return QStringLiteral("Quiremill"); };
    controls.tempFolder = temp;
    ConversionRun run(controls);
    QEventLoop loop;
    QObject::connect(&run, &ConversionRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    run.start();
    loop.exec();
    const qint64 elapsed = timer.elapsed();
    if (dialogs.texts() != QStringList{QStringLiteral("Done.")}) {
        std::fprintf(stderr, "program run did not convert everything: %s\n",
                     qPrintable(dialogs.texts().join(QLatin1Char('|'))));
        return -1;
    }
    return elapsed;
}

// The converter called directly, once per book, from a shell loop.
qint64 timeShellLoop(const QStringList &books, const QString &outFolder)
{
    QProcess shell;
    shell.setProcessEnvironment(converterEnvironment());
    const QString script =
        QStringLiteral("out=$1; shift; for f in \"$@\"; do b=${f##*/}; "
                       "ebook-convert \"$f\" \"$out/${b%.*}.pdf\" >/dev/null 2>&1 || exit 1; done");
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), script, QStringLiteral("sh"), outFolder} + books);
    if (!shell.waitForFinished(900000) || shell.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int bookCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 8;

    QTemporaryDir work;
    const QString booksFolder = work.filePath(QStringLiteral("books"));
    const QString temp = work.filePath(QStringLiteral("temp"));
    QDir().mkpath(booksFolder);
    QDir().mkpath(temp);
    std::printf("Making %d small books...\n", bookCount);
    std::fflush(stdout);
    const QStringList books = makeBooks(booksFolder, bookCount);
    if (books.size() != bookCount) {
        std::fprintf(stderr, "could not make the books (is ebook-convert installed?)\n");
        return 1;
    }
    // One untimed conversion so both sides start with warm caches.
    runConverter({books.first(), work.filePath(QStringLiteral("warm.pdf"))});

    qint64 programTotal = 0;
    qint64 shellTotal = 0;
    std::printf("%-7s %12s %12s %8s\n", "round", "program ms", "shell ms", "ratio");
    for (int round = 1; round <= rounds; ++round) {
        const QString programOut = work.filePath(QStringLiteral("program%1").arg(round));
        const QString shellOut = work.filePath(QStringLiteral("shell%1").arg(round));
        QDir().mkpath(programOut);
        QDir().mkpath(shellOut);
        // Alternate which side goes first, so neither always runs on a warmer machine.
        qint64 program = 0;
        qint64 shell = 0;
        if (round % 2) {
            program = timeProgramRun(books, programOut, temp);
            shell = timeShellLoop(books, shellOut);
        } else {
            shell = timeShellLoop(books, shellOut);
            program = timeProgramRun(books, programOut, temp);
        }
        if (program < 0 || shell < 0 || countPdfs(programOut) != bookCount ||
            countPdfs(shellOut) != bookCount) {
            std::fprintf(stderr, "round %d failed\n", round);
            return 1;
        }
        programTotal += program;
        shellTotal += shell;
        std::printf("%-7d %12lld %12lld %8.3f\n", round, static_cast<long long>(program),
                    static_cast<long long>(shell), double(program) / double(shell));
        std::fflush(stdout);
    }
    std::printf("%-7s %12lld %12lld %8.3f\n", "total", static_cast<long long>(programTotal),
                static_cast<long long>(shellTotal), double(programTotal) / double(shellTotal));
    std::printf("books per round: %d; program overhead: %+.1f%% (target at most +5%%)\n", bookCount,
                100.0 * (double(programTotal) / double(shellTotal) - 1.0));
    const bool leftovers =
        !QDir(temp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
    std::printf("temporary folder empty afterwards: %s\n", leftovers ? "no" : "yes");
    return 0;
}
