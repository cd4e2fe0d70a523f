#include "app/BookStates.h"
#include "app/CaptionedProgressBar.h"
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "base/SettingsStore.h"
#include "base/TerminationSignals.h"
#include "convert/book/FailureKind.h"
#include "support/BarRecorder.h"
#include "support/BookFixture.h"
#include "support/FileFixture.h"
#include "support/ListGestures.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"
#include "support/ZipFixture.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

// The window's run with a stand-in converter: several books at once, what the bar and caption
// show, stopping, and a run that keeps to the books it started with whatever happens to the list.
class TestWindowRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void severalAtOnceShowTheBatch();
    void captionsKeepANameOnTheBarsLine_data();
    void captionsKeepANameOnTheBarsLine();
    void timeLeftOnlyOnceThereIsEnoughToGoOn();
    void oneBigBookMovesTheBarSteadily();
    void stopAsksAndNoLetsTheRunGoOn();
    void stopWithYesEndsTheRunAndANewOneWorks_data();
    void stopWithYesEndsTheRunAndANewOneWorks();
    void reorderingDuringARunChangesOnlyTheList_data();
    void reorderingDuringARunChangesOnlyTheList();
    void scansEndingMidRunLeaveTheRunBusy();
    void aRunThatCannotBePreparedIsShownOnce_data();
    void aRunThatCannotBePreparedIsShownOnce();
    void aConverterThatCannotStartSaysWhy();
    void aNamedPipeIsNoBook();
    void closingAsABookFinishesEndsEverything();
    void closingMidRunLeavesNothing_data();
    void closingMidRunLeavesNothing();

    void pdfsAreNamedAsTheOptionsSay();

private:
    // A new window over `environment`, set to put each PDF beside its book.
    void makeForm(const AppEnvironment &environment);
    void start();
    bool waitForEnd(int seconds = 60);
    QStringList books(const QStringList &descriptions); // "name:result:sleep:text"

    std::unique_ptr<TestEnvironment> m_test;
    std::unique_ptr<StandInConverter> m_converter;
    std::unique_ptr<Form1> m_form;
    std::unique_ptr<QSignalSpy> m_finished;
};

namespace
{

bool nonDecreasing(const QList<int> &values)
{
    return std::is_sorted(values.begin(), values.end());
}

} // namespace

void TestWindowRun::init()
{
    m_test = std::make_unique<TestEnvironment>();
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
    makeForm(m_test->environment());
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestWindowRun::makeForm(const AppEnvironment &environment)
{
    m_finished.reset();
    m_form = std::make_unique<Form1>(environment);
    m_finished = std::make_unique<QSignalSpy>(m_form->conversion(), &ConversionRun::finished);
    // Each PDF beside its book.
    QTest::mouseClick(m_form->besideOriginalOption, Qt::LeftButton);
}

void TestWindowRun::cleanup()
{
    m_finished.reset();
    m_form.reset();
    m_converter.reset();
    m_test.reset();
}

QStringList TestWindowRun::books(const QStringList &descriptions)
{
    QStringList paths;
    for (const QString &description : descriptions) {
        const QStringList parts = description.split(QLatin1Char(':'));
        const QString path = m_test->workFolder() + QStringLiteral("/books/") + parts[0];
        if (parts.value(1) == QLatin1String("trickle"))
            writeFile(path,
                      QStringLiteral("RESULT=trickle TRICKLE=%1\n").arg(parts.value(2)).toUtf8());
        else
            StandInConverter::writeBook(path, parts.value(1, QStringLiteral("pdf")),
                                        parts.value(2, QStringLiteral("0")).toDouble(),
                                        parts.value(3));
        paths.append(path);
        m_form->bookList->Append(path);
    }
    return paths;
}

void TestWindowRun::start()
{
    QTest::mouseClick(m_form->startButton, Qt::LeftButton);
}

bool TestWindowRun::waitForEnd(int seconds)
{
    const QDeadlineTimer deadline(seconds * 1000);
    while (m_finished->isEmpty() && !deadline.hasExpired())
        QTest::qWait(20);
    return !m_finished->isEmpty();
}

void TestWindowRun::severalAtOnceShowTheBatch()
{
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("3"));
    const QStringList inputs = books({"a.azw3:pdf:1.5", "b.azw3:fail:1", "c.azw3:fail:0",
                                      "d.azw3:pdf:1", "e.azw3:pdf:0.5", "f.azw3:pdf:1"});
    BarRecorder recorder(m_form->progressBar);
    start();
    QVERIFY(m_form->pointer().isBusy());
    QCOMPARE(m_form->startButton->text(), QStringLiteral("Stop Converting"));
    QCOMPARE(m_form->startButton->accessibleName(), QStringLiteral("Stop Converting"));
    // The button reads "Start Converting" again as soon as the conversion is over, even before
    // its message has been shown.
    QSignalSpy ended(m_form->conversion(), &ConversionRun::runEnded);
    QVERIFY(ended.wait(60000));
    QCOMPARE(m_form->startButton->text(), QStringLiteral("Start Converting"));
    QVERIFY(waitForEnd());

    QVERIFY(m_converter->mostAtOnce() <= 3);
    // Failures in list order, though the third failed first, with the usual wording.
    QCOMPARE(m_test->dialogs.texts(),
             QStringList{"Done.\r\n\r\nThese files:\r\n\r\n" + inputs[1] +
                         " Error: " + NoBookSentence() + " (ValueError: this is not a book)\r\n" +
                         inputs[2] + " Error: " + NoBookSentence() +
                         " (ValueError: this is not a book)\r\n\r\nwere not converted."});
    // The bar never moves back, and shows 100 only once every book is done, then rests at 0.
    QVERIFY2(recorder.values.size() >= 3, qPrintable(QString::number(recorder.values.size())));
    QCOMPARE(recorder.values.last(), 0);
    const QList<int> during = recorder.values.mid(0, recorder.values.size() - 1);
    QVERIFY2(nonDecreasing(during), qPrintable(QString::number(during.size())));
    QVERIFY(during.count(100) <= 1);
    // The caption names how many are done of how many and what is being converted.
    QVERIFY2(std::any_of(recorder.captions.begin(), recorder.captions.end(),
                         [](const QString &caption) {
                             return caption.startsWith(QStringLiteral("0 of 6 done: a.azw3"));
                         }),
             qPrintable(recorder.captions.join(" | ")));
    for (const QString &caption : recorder.captions)
        QVERIFY2(m_form->progressBar->captionFits(caption), qPrintable(caption));
    QCOMPARE(m_form->progressBar->caption(), QStringLiteral("Progress Bar"));
    QVERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->startButton->text(), QStringLiteral("Start Converting"));
    // What the run learned of the machine's speed is kept for the next run's estimate.
    QVERIFY(!m_test->storedValue(SettingKey::ConversionRate, QString()).isEmpty());
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

// The run's two shapes: the classic one converter at a time, and several at once.
static void converterCounts()
{
    QTest::addColumn<QString>("atOnce");
    QTest::newRow("one at a time") << "1";
    QTest::newRow("several at once") << "2";
}

void TestWindowRun::captionsKeepANameOnTheBarsLine_data()
{
    converterCounts();
}

// The bar has one line: a line break in a book's name is written as the command line writes it.
void TestWindowRun::captionsKeepANameOnTheBarsLine()
{
    QFETCH(QString, atOnce);
    m_test->settings().write(SettingKey::ConversionsAtOnce, atOnce);
    books({"two\nlines.azw3:pdf:1", "b.azw3:pdf:1"});
    BarRecorder recorder(m_form->progressBar);
    start();
    QVERIFY(waitForEnd());
    QVERIFY2(std::any_of(recorder.captions.begin(), recorder.captions.end(),
                         [](const QString &caption) {
                             return caption.contains(QStringLiteral("two\\nlines.azw3"));
                         }),
             qPrintable(recorder.captions.join(" | ")));
    for (const QString &caption : recorder.captions)
        QVERIFY2(!caption.contains(QLatin1Char('\n')), qPrintable(caption));
}

void TestWindowRun::timeLeftOnlyOnceThereIsEnoughToGoOn()
{
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("2"));
    books({"a.azw3:pdf:2", "b.azw3:trickle:14", "c.azw3:pdf:3", "d.azw3:pdf:3", "e.azw3:pdf:3"});
    QElapsedTimer clock;
    QList<qint64> shownAt;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (m_form->progressBar->caption().contains(QStringLiteral(" left")))
            shownAt.append(clock.elapsed());
    });
    clock.start();
    sampler.start(50);
    start();
    QVERIFY(waitForEnd());
    sampler.stop();
    // Never in the first ten seconds, then once a book has been converted in this run.
    QVERIFY(!shownAt.isEmpty());
    QVERIFY2(shownAt.first() >= 10000, qPrintable(QString::number(shownAt.first())));
}

void TestWindowRun::oneBigBookMovesTheBarSteadily()
{
    // Automatic: the display of the whole batch, even for a single book.
    books({"big.azw3:trickle:8"});
    BarRecorder recorder(m_form->progressBar);
    start();
    QVERIFY(waitForEnd());
    const QList<int> during = recorder.values.mid(0, recorder.values.size() - 1);
    QVERIFY(nonDecreasing(during));
    // It moved on its own while the book converted, not in one jump at its end.
    QVERIFY2(std::count_if(during.begin(), during.end(), [](int v) { return v > 0 && v < 100; }) >=
                 3,
             qPrintable(QString::number(during.size())));
    QCOMPARE(m_test->dialogs.texts(), QStringList{"Done."});
}

void TestWindowRun::stopAsksAndNoLetsTheRunGoOn()
{
    books({"a.azw3:pdf:1.5", "b.azw3:pdf:0"});
    start();
    QTRY_VERIFY_WITH_TIMEOUT(m_form->conversion()->converterProcessId() > 0, 20000);
    // The button and Escape both ask; No is the default and lets the run go on untouched.
    start();
    // Escape reaches the question wherever the focus is.
    m_form->bookList->setFocus();
    QTest::keyClick(m_form->bookList, Qt::Key_Escape);
    QCOMPARE(m_test->dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Message &question : m_test->dialogs.messages) {
        QVERIFY(question.question);
        QCOMPARE(question.text,
                 QStringLiteral("Stop converting? Books already converted keep their PDFs."));
        QCOMPARE(question.defaultAnswer, Dialogs::Default::No);
        QCOMPARE(question.title, m_form->appTitle());
    }
    QVERIFY(waitForEnd());
    QCOMPARE(m_test->dialogs.messages.last().text, QStringLiteral("Done."));
    QCOMPARE(m_converter->started().size(), 2);
}

void TestWindowRun::stopWithYesEndsTheRunAndANewOneWorks_data()
{
    converterCounts();
}

void TestWindowRun::stopWithYesEndsTheRunAndANewOneWorks()
{
    QFETCH(QString, atOnce);
    m_test->settings().write(SettingKey::ConversionsAtOnce, atOnce);
    // Several at once start the largest books first: the texts keep that order the list's.
    const QStringList inputs =
        books({"done.azw3:pdf:0:" + QString(30, 'x'), "hangs.azw3:hang:0:" + QString(20, 'x'),
               "stubborn.azw3:stubborn:0:" + QString(10, 'x'), "never.azw3"});
    writeFile(m_test->workFolder() + QStringLiteral("/books/hangs.pdf"), "earlier");
    start();
    // The first book converted, the next one (or two) running.
    QTRY_VERIFY_WITH_TIMEOUT(m_converter->started().size() == (atOnce == "1" ? 2 : 3), 20000);
    QTest::qWait(500);
    const QString folder = m_form->conversion()->workingFolder();
    m_test->dialogs.yesNoAnswers.enqueue(true);
    start();
    QVERIFY(waitForEnd(20));
    const QString stopped = " Error: " + FailureSentence(FailureKind::Stopped) +
                            " (the run was stopped during its conversion)";
    const QString before = " Error: " + FailureSentence(FailureKind::Stopped) +
                           " (the run was stopped before it started)";
    const QString expected =
        atOnce == "1"
            ? "Stopped.\r\n\r\nThese files:\r\n\r\n" + inputs[1] + stopped + "\r\n" + inputs[2] +
                  before + "\r\n" + inputs[3] + before + "\r\n\r\nwere not converted."
            : "Stopped.\r\n\r\nThese files:\r\n\r\n" + inputs[1] + stopped + "\r\n" + inputs[2] +
                  stopped + "\r\n" + inputs[3] + before + "\r\n\r\nwere not converted.";
    QCOMPARE(m_test->dialogs.messages.size(), 2);
    QCOMPARE(m_test->dialogs.messages[1].text, expected);
    for (const qint64 pid : m_converter->processIds())
        QVERIFY2(processGone(pid), qPrintable(QString::number(pid)));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
    const QString booksFolder = m_test->workFolder() + QStringLiteral("/books");
    QCOMPARE(QDir(booksFolder).entryList({"*.pdf", ".*.pdf"}, QDir::Files | QDir::Hidden),
             (QStringList{"done.pdf", "hangs.pdf"}));
    QCOMPARE(m_form->progressBar->caption(), QStringLiteral("Progress Bar"));
    QCOMPARE(m_form->progressBar->value(), 0);
    QVERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->startButton->text(), QStringLiteral("Start Converting"));

    // Nothing of the stopped run goes on, and a new run starts normally.
    const int startedBefore = static_cast<int>(m_converter->started().size());
    QTest::qWait(500);
    QCOMPARE(m_converter->started().size(), startedBefore);
    m_form->bookList->clear();
    books({"again.azw3"});
    m_finished->clear();
    start();
    QVERIFY(waitForEnd());
    QCOMPARE(m_test->dialogs.messages.last().text, QStringLiteral("Done."));
}

void TestWindowRun::reorderingDuringARunChangesOnlyTheList_data()
{
    converterCounts();
}

// Dragging the last entry to the top while the first converts: the run still converts each
// book it started with once, in the order they had.
void TestWindowRun::reorderingDuringARunChangesOnlyTheList()
{
    QFETCH(QString, atOnce);
    m_test->settings().write(SettingKey::ConversionsAtOnce, atOnce);
    const QStringList inputs = books({"a.azw3:pdf:1.5", "b.azw3:pdf:0.5", "c.azw3:pdf:0.5"});
    start();
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->started().isEmpty(), 20000);
    DragThroughRows(*m_form->bookList, {2, 1, 0});
    QCOMPARE(m_form->bookList->paths(), (QStringList{inputs[2], inputs[0], inputs[1]}));
    QVERIFY(waitForEnd());
    // Each once; one at a time also in their first order (at once, they start together).
    QStringList started = m_converter->started();
    if (atOnce != "1")
        started.sort();
    QCOMPARE(started, inputs);
    QCOMPARE(m_test->dialogs.texts(), QStringList{"Done."});
}

void TestWindowRun::scansEndingMidRunLeaveTheRunBusy()
{
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("1"));
    const QStringList inputs = books({"a.azw3:pdf:2", "b.azw3:pdf:1"});
    const QString more = m_test->workFolder() + QStringLiteral("/more");
    const QString dropped = StandInConverter::writeBook(more + QStringLiteral("/d.azw3"));
    const QString inFolder = StandInConverter::writeBook(more + QStringLiteral("/sub/e.azw3"));
    start();
    QTRY_VERIFY_WITH_TIMEOUT(!m_converter->started().isEmpty(), 20000);
    // "Add All" on a folder, then a book dropped from the file manager, both finish mid-run.
    // The drop waits for the folder's scan so that the list's order is known.
    m_test->dialogs.folderAnswers.enqueue(more + QStringLiteral("/sub"));
    QTest::mouseClick(m_form->addFolderButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->bookList->Count(), 3, 10000);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dropped)});
    QWidget *viewport = m_form->bookList->viewport();
    const QPoint where = viewport->rect().center();
    QDragEnterEvent enter(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &enter);
    QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &drop);
    QTRY_COMPARE_WITH_TIMEOUT(m_form->bookList->Count(), 4, 10000);
    QVERIFY(m_converter->started().size() == 1);
    // Delete and "Clear List" stay refused for the whole run.
    QVERIFY(m_form->pointer().isBusy());
    m_form->bookList->setCurrentItem(m_form->bookList->topLevelItem(0));
    QTest::keyClick(m_form->bookList, Qt::Key_Delete);
    QTest::mouseClick(m_form->clearListButton, Qt::LeftButton);
    QCOMPARE(m_form->bookList->Count(), 4);
    QVERIFY(waitForEnd());
    // The books added meanwhile wait for the next run.
    QCOMPARE(m_converter->started(), inputs);
    QCOMPARE(m_test->dialogs.texts(), QStringList{"Done."});
    QVERIFY(!QFile::exists(more + QStringLiteral("/d.pdf")));
    QVERIFY(!QFile::exists(more + QStringLiteral("/sub/e.pdf")));
    QCOMPARE(m_form->bookList->paths(), (QStringList{inputs[0], inputs[1], inFolder, dropped}));
    QVERIFY(!m_form->pointer().isBusy());
}

void TestWindowRun::aRunThatCannotBePreparedIsShownOnce_data()
{
    QTest::addColumn<QString>("unusable");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("why");
    QTest::newRow("tool set not a ZIP archive") << QStringLiteral("tool set") << 138 << QString();
    QTest::newRow("temporary folder missing") << QStringLiteral("temporary folder") << 112
                                              << QStringLiteral("Cannot make a working folder in ");
}

// One error box for what went wrong, then the run goes on and names every book with the reason.
void TestWindowRun::aRunThatCannotBePreparedIsShownOnce()
{
    QFETCH(QString, unusable);
    QFETCH(int, line);
    QFETCH(QString, why);
    AppEnvironment environment = m_test->environment();
    if (unusable == QLatin1String("tool set"))
        environment.toolSetArchive = "not a ZIP archive";
    else
        environment.tempFolder = m_test->workFolder() + QStringLiteral("/no such folder");
    makeForm(environment);
    const QStringList inputs = books({"a.azw3", "b.azw3"});
    start();
    QVERIFY(waitForEnd());
    QCOMPARE(m_test->dialogs.messages.size(), 2);
    const ScriptedDialogs::Message &box = m_test->dialogs.messages[0];
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.icon, Dialogs::Icon::Warning);
    QVERIFY2(box.text.contains(
                 QStringLiteral("\r\nin Vellumio2021/08/31.Form1.PushButton2_Click at line %1\r\r")
                     .arg(line)),
             qPrintable(box.text));
    const QString shown = box.text.left(box.text.indexOf(QStringLiteral("\r\n")));
    QVERIFY2(shown.startsWith(why), qPrintable(shown));
    const QString reason = " Error: " + FailureSentence(FailureKind::ConverterFailed) +
                           " (the converter could not be prepared: " + shown + ")";
    QCOMPARE(m_test->dialogs.messages[1].text, "Done.\r\n\r\nThese files:\r\n\r\n" + inputs[0] +
                                                   reason + "\r\n" + inputs[1] + reason +
                                                   "\r\n\r\nwere not converted.");
    QVERIFY(m_converter->started().isEmpty());
    QVERIFY(!m_form->pointer().isBusy());
    QCOMPARE(m_form->progressBar->caption(), QStringLiteral("Progress Bar"));
    QVERIFY(!QFile::exists(m_test->workFolder() + QStringLiteral("/books/a.pdf")));
}

void TestWindowRun::aConverterThatCannotStartSaysWhy()
{
    QTemporaryDir dir;
    // A program, not a script (which would run through its interpreter), without the right to run.
    FixtureEntry launcher = FileEntry("ebook-convert", "\x7f"
                                                       "ELF\x02\x01\x01");
    launcher.unixMode = 0100644u;
    QCOMPARE(WriteZip(dir.filePath(QStringLiteral("tools.zip")), {launcher}), QString());
    QFile archive(dir.filePath(QStringLiteral("tools.zip")));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    AppEnvironment environment = m_test->environment();
    environment.toolSetArchive = archive.readAll();
    makeForm(environment);
    const QStringList inputs = books({"a.azw3"});
    start();
    QVERIFY(waitForEnd());
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    const QString text = m_test->dialogs.messages[0].text;
    QVERIFY2(text.startsWith("Done.\r\n\r\nThese files:\r\n\r\n" + inputs[0] +
                             " Error: " + FailureSentence(FailureKind::ConverterMissing) +
                             " (the converter could not be started: ") &&
                 text.endsWith("Permission denied)\r\n\r\nwere not converted."),
             qPrintable(text));
}

// A named pipe in the list is never opened (that would wait for a writer for ever): it is
// reported and the run goes on, also with the automatic count, which reads every book first.
void TestWindowRun::aNamedPipeIsNoBook()
{
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("0"));
    const QString pipe = m_test->workFolder() + QStringLiteral("/books/pipe.azw3");
    QVERIFY(QDir().mkpath(m_test->workFolder() + QStringLiteral("/books")));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    m_form->bookList->Append(pipe);
    const QStringList inputs = books({"good.azw3"});
    start();
    QVERIFY(waitForEnd(30));
    QCOMPARE(m_converter->started(), inputs);
    QCOMPARE(m_test->dialogs.messages.size(), 1);
    const QString text = m_test->dialogs.messages[0].text;
    QVERIFY2(text.contains(pipe + " Error: " + NotAFileSentence() + " (not a regular file)"),
             qPrintable(text));
    QVERIFY(QFileInfo::exists(m_test->workFolder() + QStringLiteral("/books/good.pdf")));
}

// The window closed in the very pass of the event loop in which a converter finished: the next
// book never starts and nothing more is shown.
void TestWindowRun::closingAsABookFinishesEndsEverything()
{
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("1"));
    const QStringList inputs = books({"a.azw3", "b.azw3", "c.azw3"});
    connect(&m_form->conversion()->engine(), &BatchRun::bookFinished, m_form.get(),
            [this] { m_form->close(); });
    start();
    QTRY_VERIFY_WITH_TIMEOUT(!m_form->isVisible(), 20000);
    QTest::qWait(1500);
    QCOMPARE(m_converter->started(), QStringList{inputs[0]});
    QVERIFY(m_test->dialogs.messages.isEmpty());
    QCOMPARE(m_finished->count(), 0);
    QVERIFY(!m_form->conversion()->ConversionBusy());
    QVERIFY(entriesBelow(m_test->tempFolder()).isEmpty());
}

void TestWindowRun::closingMidRunLeavesNothing_data()
{
    QTest::addColumn<int>("signalNumber"); // 0: the user closes the window
    QTest::newRow("closed by the user") << 0;
    // The session ends, the terminal that started it closes, Ctrl+C there: each a close.
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestWindowRun::closingMidRunLeavesNothing()
{
    QFETCH(int, signalNumber);
    const TerminationSignals ending(TerminationSignals::windowSignals());
    CloseWindowsOnRequestToEnd(ending);
    m_test->settings().write(SettingKey::ConversionsAtOnce, QStringLiteral("3"));
    books({"a.azw3:hang", "b.azw3:stubborn", "c.azw3:spin", "d.azw3"});
    start();
    QTRY_COMPARE_WITH_TIMEOUT(m_converter->started().size(), 3, 20000);
    QTest::qWait(500);
    if (signalNumber == 0)
        QVERIFY(m_form->close());
    else
        ::raise(signalNumber);
    QTRY_VERIFY(!m_form->isVisible());
    for (const qint64 pid : m_converter->processIds())
        QTRY_VERIFY2_WITH_TIMEOUT(processGone(pid), qPrintable(QString::number(pid)), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(entriesBelow(m_test->tempFolder()).isEmpty(), 5000);
    QTest::qWait(300);
    QCOMPARE(m_converter->started().size(), 3);
    QVERIFY(m_test->dialogs.messages.isEmpty());
    QCOMPARE(m_finished->count(), 0);
    QVERIFY(QDir(m_test->workFolder() + "/books")
                .entryList({"*.pdf", ".*.pdf"}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

// With "Name each PDF after" set to author and title, a book named by the shop's number gets its
// PDF named after the author and title its header records; a book without a title keeps its
// file's name. The converter here writes a PDF for any book.
void TestWindowRun::pdfsAreNamedAsTheOptionsSay()
{
    m_test->settings().write(SettingKey::NamePdfsBy, QStringLiteral("author-title"));
    const QString converter =
        WriteConverterScript(m_test->workFolder() + QStringLiteral("/converter"),
                             "#!/bin/sh\nprintf '%%PDF-1.4\\n%%%%EOF\\n' > \"$2\"\n");
    QVERIFY(!converter.isEmpty());
    const ConverterOverride useConverter(converter);
    const QString books = m_test->workFolder() + QStringLiteral("/books");
    BookFixture emma;
    emma.exthTitle = QStringLiteral("Emma");
    emma.authors = {QStringLiteral("Jane Austen")};
    const QString bought = writeBookFile(books + "/B00EXAMPLE_EBOK.azw", BookBytes(emma));
    const QString untitled = writeBookFile(books + "/untitled.azw3", BookBytes(BookFixture()));
    m_form->bookList->AppendAll({bought, untitled});
    start();
    QVERIFY(waitForEnd());
    QCOMPARE(m_test->dialogs.texts(), QStringList{"Done."});
    const QStringList expected{books + "/Jane Austen - Emma.pdf", books + "/untitled.pdf"};
    for (int row = 0; row < expected.size(); ++row) {
        QVERIFY2(QFileInfo::exists(expected[row]), qPrintable(expected[row]));
        QCOMPARE(EntryStatus(m_form->bookList->topLevelItem(row)).detail, expected[row]);
    }
}

QTEST_MAIN(TestWindowRun)
#include "test_window_run.moc"
