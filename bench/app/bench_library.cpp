// A library of many small books through the program, as a user with a large library meets it,
// with a stand-in converter that writes a tiny PDF at once:
//  - the folder dropped on the window's list: how long until every book is listed, and how
//    responsive the window stays meanwhile (the longest wait of a repaint and of a click);
//  - a run of every book at a set number of converters at once, through the window and through
//    the command line: every book's outcome, the program's memory growth per book and its own CPU
//    time per book (the program alone, its converters not counted);
//  - the final message and the command line's summary when every book fails: how long the
//    message takes to open, and the summary's last line.
//
//     bench_library [books=10000] [atOnce=16]

#include "app/BookStates.h"
#include "app/ConversionReport.h"
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/QtDialogs.h"
#include "base/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// The converter: a whole tiny PDF at once, or nothing at all and a failure.
const QByteArray GoodConverter = "#!/bin/sh\nprintf '%%PDF-1.4\\n%%%%EOF\\n' > \"$2\"\n";
const QByteArray FailingConverter = "#!/bin/sh\necho 'ValueError: not a book'\nexit 1\n";

void writeExecutable(const QString &path, const QByteArray &script)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(script);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The process's own CPU time, all its threads, its children not counted.
double ownCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A line of /proc/<pid>/status in kilobytes ("VmRSS", "VmHWM"); 0 when it cannot be read.
qint64 statusKilobytes(qint64 pid, const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The own CPU time of another process so far (utime + stime of /proc/<pid>/stat), in seconds.
double processCpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ::sysconf(_SC_CLK_TCK);
}

// Watches the event loop while something runs on it: the longest gap between the ticks of a
// 5 ms timer, the longest time a posted click takes to be answered and a requested repaint of the
// list to be painted.
class Responsiveness : public QObject
{
public:
    explicit Responsiveness(QWidget *list) : m_list(list)
    {
        m_probe.resize(40, 20);
        m_probe.show();
        connect(&m_probe, &QPushButton::clicked, this, [this] {
            m_longestClick = std::max(m_longestClick, m_sinceClick.elapsed());
            m_clickPending = false;
        });
        m_list->installEventFilter(this);
        m_list->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))
            ->installEventFilter(this);
        connect(&m_tick, &QTimer::timeout, this, [this] { tick(); });
        m_tick.start(5);
        m_sinceTick.start();
    }

    qint64 longestGap() const { return m_longestGap; }
    qint64 longestClick() const { return m_longestClick; }
    qint64 longestRepaint() const { return m_longestRepaint; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_repaintPending) {
            m_longestRepaint = std::max(m_longestRepaint, m_sinceRepaint.elapsed());
            m_repaintPending = false;
        }
        return false;
    }

private:
    void tick()
    {
        m_longestGap = std::max(m_longestGap, m_sinceTick.restart());
        if (!m_clickPending) {
            m_clickPending = true;
            m_sinceClick.start();
            const QPointF at(10, 10);
            QApplication::postEvent(
                &m_probe, new QMouseEvent(QEvent::MouseButtonPress, at, at, m_probe.mapToGlobal(at),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QApplication::postEvent(&m_probe,
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, at,
                                                    m_probe.mapToGlobal(at), Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
        }
        if (!m_repaintPending) {
            m_repaintPending = true;
            m_sinceRepaint.start();
            m_list->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"))->update();
        }
    }

    QWidget *m_list;
    QPushButton m_probe;
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    QElapsedTimer m_sinceClick;
    QElapsedTimer m_sinceRepaint;
    bool m_clickPending = false;
    bool m_repaintPending = false;
    qint64 m_longestGap = 0;
    qint64 m_longestClick = 0;
    qint64 m_longestRepaint = 0;
};

bool dropFolder(InputList *list, const QString &folder)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder)});
    QWidget *viewport = list->viewport();
    const QPoint where = viewport->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enter);
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

int countState(InputList *list, BookState state)
{
    int count = 0;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        count += EntryStatus(list->topLevelItem(i)).state == state ? 1 : 0;
    return count;
}

struct CommandLineRun {
    int exitCode = -1;
    int jsonLines = 0;
    QString lastLine;
    double seconds = 0;
    double ownCpu = 0;
    qint64 startKilobytes = 0;
    qint64 peakKilobytes = 0;
};

CommandLineRun runCommandLine(const QString &program, const QStringList &arguments,
                              const QProcessEnvironment &environment)
{
    CommandLineRun result;
    QProcess process;
    process.setProcessEnvironment(environment);
    QByteArray out;
    QObject::connect(&process, &QProcess::readyReadStandardOutput,
                     [&] { out += process.readAllStandardOutput(); });
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForStarted();
    const qint64 pid = process.processId();
    // The program's own CPU and memory, looked at until it ends: the last look before its end
    // stands for all of it.
    while (!process.waitForFinished(20)) {
        out += process.readAllStandardOutput();
        const double cpu = processCpuSeconds(pid);
        if (cpu >= 0)
            result.ownCpu = cpu;
        const qint64 peak = statusKilobytes(pid, "VmHWM");
        if (peak > 0)
            result.peakKilobytes = peak;
        // The first look once the program has started up stands for its size before the run.
        if (result.startKilobytes == 0 && clock.elapsed() >= 100)
            result.startKilobytes = statusKilobytes(pid, "VmRSS");
    }
    out += process.readAllStandardOutput();
    result.seconds = clock.elapsed() / 1000.0;
    result.exitCode = process.exitCode();
    result.jsonLines = static_cast<int>(out.count('\n'));
    const QStringList err =
        QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    result.lastLine = err.value(err.size() - 1);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    const int books = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int atOnce = argc > 2 ? std::max(1, std::atoi(argv[2])) : 16;

    QTemporaryDir work;
    const QString library = work.filePath(QStringLiteral("Library"));
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(library);
    QDir().mkpath(out);
    for (int i = 1; i <= books; ++i) {
        QFile book(library + QStringLiteral("/Book %1.azw3").arg(i));
        if (!book.open(QIODevice::WriteOnly) || book.write("a small book\n") < 0) {
            std::fprintf(stderr, "cannot write the books\n");
            return 2;
        }
    }
    const QString converter = work.filePath(QStringLiteral("ebook-convert"));
    writeExecutable(converter, GoodConverter);
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(converter));
    std::printf("%d books, %d converters at once\n\n", books, atOnce);

    // The window: the folder dropped on the list.
    TestEnvironment environment;
    environment.settings().write(SettingKey::ConversionsAtOnce, QString::number(atOnce));
    std::unique_ptr<Form1> form = environment.showWindow();
    if (!form)
        return 2;
    InputList *list = form->bookList;
    {
        Responsiveness watch(list);
        QElapsedTimer clock;
        clock.start();
        QSignalSpy expanded(list, &InputList::dropExpanded);
        if (!dropFolder(list, library) || !expanded.wait(600000))
            return 2;
        const qint64 listed = clock.elapsed();
        QTest::qWait(100);
        std::printf(
            "window, listing %d dropped books: %lld ms; longest wait of the event loop %lld "
            "ms, of a click %lld ms, of a repaint %lld ms (%s)\n",
            list->Count(), listed, watch.longestGap(), watch.longestClick(), watch.longestRepaint(),
            std::max({watch.longestGap(), watch.longestClick(), watch.longestRepaint()}) <= 200
                ? "within 0.2 s"
                : "OVER 0.2 s");
    }

    // The window: a run of every book.
    form->outputFolderEdit->setText(out + QLatin1Char('/'));
    form->intoFolderOption->click();
    {
        Responsiveness watch(list);
        const qint64 residentBefore = statusKilobytes(::getpid(), "VmRSS");
        const double cpuBefore = ownCpuSeconds();
        QSignalSpy finished(form->conversion(), &ConversionRun::finished);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(form->startButton, Qt::LeftButton);
        if (!finished.wait(3600000))
            return 2;
        const double seconds = clock.elapsed() / 1000.0;
        const double cpu = ownCpuSeconds() - cpuBefore;
        const qint64 peak = statusKilobytes(::getpid(), "VmHWM");
        std::printf("window, run: %d converted of %d in %.1f s; own CPU %.2f s, %.2f ms a book; "
                    "memory %lld KB before, peak %lld KB, %.2f KB a book; longest wait of a click "
                    "%lld ms, of a repaint %lld ms; final message \"%s\"\n",
                    countState(list, BookState::Converted), list->Count(), seconds, cpu,
                    cpu * 1000 / books, residentBefore, peak, double(peak - residentBefore) / books,
                    watch.longestClick(), watch.longestRepaint(),
                    qPrintable(environment.dialogs.texts().value(0).left(40)));
    }

    // The command line: the same books, into a fresh folder.
    const QString cliOut = work.filePath(QStringLiteral("cli-out"));
    QDir().mkpath(cliOut);
    QProcessEnvironment cliEnvironment = QProcessEnvironment::systemEnvironment();
    cliEnvironment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), converter);
    cliEnvironment.insert(QStringLiteral("TEMP"), environment.tempFolder());
    cliEnvironment.insert(QStringLiteral("HOME"), work.path());
    cliEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), work.filePath(QStringLiteral("cfg")));
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quiremill");
    const QStringList arguments{
        QStringLiteral("convert"), QStringLiteral("--output"), cliOut, QStringLiteral("--jobs"),
        QString::number(atOnce),   QStringLiteral("--json"),   library};
    const CommandLineRun cli = runCommandLine(program, arguments, cliEnvironment);
    std::printf("command line, run: exit %d, %d JSON lines in %.1f s; own CPU %.2f s, %.2f ms a "
                "book; memory at start %lld KB, peak %lld KB, %.2f KB a book; last line \"%s\"\n",
                cli.exitCode, cli.jsonLines, cli.seconds, cli.ownCpu, cli.ownCpu * 1000 / books,
                cli.startKilobytes, cli.peakKilobytes,
                double(cli.peakKilobytes - cli.startKilobytes) / books, qPrintable(cli.lastLine));
    // Again: every book up to date.
    const CommandLineRun again = runCommandLine(
        program, arguments + QStringList{QStringLiteral("--skip-up-to-date")}, cliEnvironment);
    std::printf("command line, again with --skip-up-to-date: exit %d in %.1f s; own CPU %.2f s; "
                "last line \"%s\"\n",
                again.exitCode, again.seconds, again.ownCpu, qPrintable(again.lastLine));

    // Every book failing: the final message of the window and the command line's summary.
    writeExecutable(converter, FailingConverter);
    const CommandLineRun failing = runCommandLine(program, arguments, cliEnvironment);
    std::printf("command line, every book failing: exit %d, %d JSON lines in %.1f s; last line "
                "\"%s\"\n",
                failing.exitCode, failing.jsonLines, failing.seconds, qPrintable(failing.lastLine));
    {
        QSignalSpy finished(form->conversion(), &ConversionRun::finished);
        QTest::mouseClick(form->startButton, Qt::LeftButton);
        if (!finished.wait(3600000))
            return 2;
        const QString text = environment.dialogs.texts().value(1);
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<QDialog> message =
            CreateMessageDialog(form.get(), QStringLiteral("Quiremill"), text, Dialogs::Icon::None);
        message->show();
        const bool shown = QTest::qWaitForWindowExposed(message.get());
        const qint64 opened = shown ? clock.elapsed() : -1;
        std::printf("window, every book failing: %d not converted; the final message of %lld lines "
                    "opens in %lld ms\n",
                    countState(list, BookState::NotConverted), text.count(QLatin1Char('\n')),
                    opened);
    }
    return 0;
}
