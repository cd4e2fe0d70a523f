#include "support/ProgramProcess.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The program started without "convert", as a shell or a file manager starts the window: Qt's own
// options are Qt's, an option the program does not know is refused before any window opens, and
// books whose names begin with "-" are still given after "--" or as ./-name.
class TestWindowArguments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void unknownOptionsAreRefused_data();
    void unknownOptionsAreRefused();
    void helpAndVersionAnswerAnywhere_data();
    void helpAndVersionAnswerAnywhere();
    void pathsOpenTheWindow_data();
    void pathsOpenTheWindow();

private:
    std::unique_ptr<ProgramProcess> m_program;
    std::unique_ptr<QTemporaryDir> m_work;
};

void TestWindowArguments::init()
{
    m_program = std::make_unique<ProgramProcess>();
    // No display here: the window draws off the screen.
    m_program->environment.insert("QT_QPA_PLATFORM", "offscreen");
    m_work = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid());
    // A runtime folder of its own (private, as QTemporaryDir makes it), so that Qt has nothing to
    // say of a missing one.
    m_program->environment.insert("XDG_RUNTIME_DIR", m_work->path());
    writeFile(m_work->path() + "/-dash.azw3");
}

void TestWindowArguments::unknownOptionsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("alone") << QStringList{"--frobnicate"} << "--frobnicate";
    QTest::newRow("after a book") << QStringList{"book.azw3", "-x"} << "-x";
    QTest::newRow("a book's name taken for an option") << QStringList{"-dash.azw3"} << "-dash.azw3";
    QTest::newRow("Qt's own options before it")
        << QStringList{"-platform", "offscreen", "-style", "Fusion", "--frobnicate=1"}
        << "--frobnicate=1";
    QTest::newRow("the first of several, before --")
        << QStringList{"--one", "--two", "--", "--three"} << "--one";
}

void TestWindowArguments::unknownOptionsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const ProgramProcess::Result result = m_program->run(arguments, m_work->path(), 20000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 2);
    QCOMPARE(QString::fromUtf8(result.err), "quiremill: unknown option " + named +
                                                "\nTry 'quiremill --help' for more information.\n");
    QCOMPARE(result.out, QByteArray());
}

void TestWindowArguments::helpAndVersionAnswerAnywhere_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("asked"); // answered as the program given only this answers it
    QTest::newRow("help after a book") << QStringList{"book.azw3", "--help"} << "--help";
    QTest::newRow("version after Qt's options")
        << QStringList{"-style", "Fusion", "--version"} << "--version";
}

void TestWindowArguments::helpAndVersionAnswerAnywhere()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, asked);
    const ProgramProcess::Result alone = m_program->run({asked}, m_work->path(), 20000);
    QCOMPARE(alone.exitCode, 0);
    QVERIFY(!alone.out.isEmpty());
    const ProgramProcess::Result result = m_program->run(arguments, m_work->path(), 20000);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, alone.out);
}

void TestWindowArguments::pathsOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("missing"); // below the working folder
    QTest::newRow("after --") << QStringList{"--", "-gone.azw3"} << "-gone.azw3";
    QTest::newRow("an option's name after --") << QStringList{"--", "--help"} << "--help";
    QTest::newRow("as ./-name") << QStringList{"./-gone.azw3"} << "-gone.azw3";
    QTest::newRow("a dash alone") << QStringList{"-"} << "-";
    QTest::newRow("after Qt's own options")
        << QStringList{"-style", "Fusion", "-platform", "offscreen", "gone.azw3"} << "gone.azw3";
}

void TestWindowArguments::pathsOpenTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, missing);
    // A path that names nothing is said on standard error as the window lists the others.
    const std::unique_ptr<QProcess> window = m_program->start(arguments, m_work->path());
    QVERIFY(window->waitForStarted());
    const QByteArray expected =
        QFile::encodeName("quiremill: no such file: " + m_work->path() + '/' + missing + '\n');
    QByteArray err;
    QDeadlineTimer deadline(20000);
    while (!err.contains(expected) && window->state() == QProcess::Running &&
           !deadline.hasExpired()) {
        window->waitForReadyRead(100);
        err += window->readAllStandardError();
    }
    QVERIFY2(err.contains(expected), err.constData());
    QCOMPARE(window->state(), QProcess::Running);
    QVERIFY(!err.contains("unknown option"));
    window->terminate();
    QVERIFY(window->waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestWindowArguments)
#include "test_window_arguments.moc"
