#include "base/RuntimeError.h"
#include "convert/book/ConverterDeployment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The deployed tool set: the program's own archive unpacked as a run unpacks it, and its launcher
// run against a stand-in converter that reports what it was given.
class TestConverterDeployment : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void archiveUnpacksToARunnableLauncher();
    void workingFoldersArePrivateAndFresh();
    void workingFolderFailureIsAnError();
    void noRootMeansNoPaths();
    void launcherRunsTheConverter_data();
    void launcherRunsTheConverter();
    void launcherSaysWhenNoConverterIsInstalled();
    void launcherFindsTheInstalledConverter();
    void scriptsRunThroughTheirInterpreter_data();
    void scriptsRunThroughTheirInterpreter();

private:
    // Starts the unpacked launcher and merges standard error into standard output, so messages
    // keep the order they were printed in. On a 30 second timeout it returns the "(did not
    // finish)" text and leaves *exitCode untouched; exitCode may be null when the caller needs
    // only the output.
    QString runLauncher(const QStringList &arguments, const QProcessEnvironment &environment,
                        int *exitCode = nullptr);

    // Holds every file the tests make; QTemporaryDir removes it with the test object.
    QTemporaryDir m_dir;
    // Folder the archive is unpacked into; the launcher is its ebook-convert file.
    QString m_engine;
    QString m_fakeFolder;
};

void TestConverterDeployment::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString archive = m_dir.filePath(QStringLiteral("calibre.zip"));
    const QByteArray bytes = LoadToolSetArchive();
    // Checks for the ZIP header signature before writing, so a bad load fails here rather than
    // inside the unpack.
    QVERIFY(bytes.startsWith("PK\x03\x04"));
    QFile file(archive);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    m_engine = m_dir.filePath(QStringLiteral("calibre"));
    const UnpackOutcome outcome = UnpackToolSet(archive, m_engine);
    QVERIFY(outcome.unpacked);
    // An unpack reported as done must also report 0 as its failed step.
    QCOMPARE(outcome.failedStep, 0);

    // A stand-in converter that prints the sandbox flag and each argument on a line of its own.
    m_fakeFolder = m_dir.filePath(QStringLiteral("fake"));
    QVERIFY(QDir().mkpath(m_fakeFolder));
    QFile fake(m_fakeFolder + QStringLiteral("/ebook-convert"));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // ${VAR-(unset)} prints "(unset)" only when the variable is absent, not when it is empty, so
    // the rows can tell the two apart. A bare "for argument" walks the positional parameters one
    // by one, so empty arguments also get their own line.
    fake.write("#!/bin/sh\n"
               "echo \"flags=${QTWEBENGINE_CHROMIUM_FLAGS-(unset)}\"\n"
               "for argument; do echo \"arg=$argument\"; done\n");
    fake.close();
    QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
}

void TestConverterDeployment::archiveUnpacksToARunnableLauncher()
{
    const QFileInfo launcher(m_engine + QStringLiteral("/ebook-convert"));
    QVERIFY(launcher.isFile());
    QVERIFY(launcher.isExecutable());
    QFile file(launcher.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The launcher is a shell script, so its first line must name /bin/sh.
    QVERIFY(file.readLine().startsWith("#!/bin/sh"));
}

void TestConverterDeployment::workingFoldersArePrivateAndFresh()
{
    const WorkingFolder first = MakeWorkingFolder(m_dir.path());
    const WorkingFolder second = MakeWorkingFolder(m_dir.path());
    // Two calls on the same parent must give different roots, so runs never share a folder.
    QVERIFY(first.root != second.root);
    for (const WorkingFolder &folder : {first, second}) {
        // Each root is a direct child of the given parent.
        QCOMPARE(QFileInfo(folder.root).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(folder.root).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        // Only the permission bits are compared: owner read, write and execute, nothing for group
        // or others.
        QCOMPARE(info.st_mode & 0777, 0700u);
        QCOMPARE(folder.archivePath(), folder.root + "/calibre.zip");
        QCOMPARE(folder.converterPath(), folder.root + "/calibre/ebook-convert");
        // Per-book paths are numbered by the book index; book 3 gives book-3/debug.txt and
        // book-3/tmp.
        QCOMPARE(folder.logPath(3), folder.root + "/book-3/debug.txt");
        QCOMPARE(folder.scratchFolder(3), folder.root + "/book-3/tmp");
    }
}

void TestConverterDeployment::workingFolderFailureIsAnError()
{
    // A parent that does not exist throws RuntimeError instead of yielding a folder without a
    // root.
    QVERIFY_THROWS_EXCEPTION(RuntimeError, MakeWorkingFolder(m_dir.filePath("no/such/folder")));
}

void TestConverterDeployment::noRootMeansNoPaths()
{
    // A default WorkingFolder has no root, and every path it gives is empty rather than a
    // root-less path such as "/calibre.zip".
    const WorkingFolder none;
    QVERIFY(none.archivePath().isEmpty());
    QVERIFY(none.engineFolder().isEmpty());
    QVERIFY(none.converterPath().isEmpty());
    QVERIFY(none.bookFolder(1).isEmpty());
    QVERIFY(none.logPath(1).isEmpty());
    QVERIFY(none.scratchFolder(1).isEmpty());
}

QString TestConverterDeployment::runLauncher(const QStringList &arguments,
                                             const QProcessEnvironment &environment, int *exitCode)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(m_engine + QStringLiteral("/ebook-convert"), arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("(did not finish)");
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll());
}

void TestConverterDeployment::launcherRunsTheConverter_data()
{
    // "(unset)" is needed because an empty string is itself a value under test: an empty flag
    // counts as set.
    QTest::addColumn<QString>("presetFlags"); // "(unset)" for none
    QTest::addColumn<bool>("namedByVariable");
    QTest::addColumn<QString>("expectedFlags");
    // With no preset flag the expected value depends on the user: run as root, the launcher adds
    // --no-sandbox; otherwise the variable stays unset.
    const QString rootFlags =
        ::geteuid() == 0 ? QStringLiteral("--no-sandbox") : QStringLiteral("(unset)");
    QTest::newRow("found on PATH past the launcher") << "(unset)" << false << rootFlags;
    QTest::newRow("a flag already set stays") << "--foo" << false << "--foo";
    QTest::newRow("an empty flag counts as set") << "" << false << "";
    QTest::newRow("named by QUIREMILL_EBOOK_CONVERT") << "(unset)" << true << rootFlags;
}

void TestConverterDeployment::launcherRunsTheConverter()
{
    QFETCH(QString, presetFlags);
    QFETCH(bool, namedByVariable);
    QFETCH(QString, expectedFlags);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables are cleared first, so values in the host environment cannot reach any row.
    environment.remove(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"));
    environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    if (presetFlags != QLatin1String("(unset)"))
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), presetFlags);
    if (namedByVariable) {
        environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"),
                           m_fakeFolder + QStringLiteral("/ebook-convert"));
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    } else {
        // The launcher's own folder comes first: it must pass over itself.
        environment.insert(QStringLiteral("PATH"),
                           m_engine + ":" + m_fakeFolder + QStringLiteral(":/usr/bin:/bin"));
    }
    const QStringList arguments{QStringLiteral("/b/My Book $HOME; \"x\" 'y'.azw3"),
                                QStringLiteral("-o"), QStringLiteral("/out/ünï*.pdf"), QString()};
    int exitCode = -1;
    const QString output = runLauncher(arguments, environment, &exitCode);
    QCOMPARE(exitCode, 0);
    QStringList expected{QStringLiteral("flags=") + expectedFlags};
    for (const QString &argument : arguments)
        expected.append(QStringLiteral("arg=") + argument);
    // The expected output is the flags line and then one "arg=" line per argument, each ending in
    // a newline; the empty argument gives a bare "arg=".
    QCOMPARE(output, expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void TestConverterDeployment::launcherSaysWhenNoConverterIsInstalled()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This variable names a file that does not exist, so the launcher has no converter to run.
    environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), m_dir.filePath("absent"));
    int exitCode = 0;
    const QString output =
        runLauncher({QStringLiteral("a.azw3"), QStringLiteral("a.pdf")}, environment, &exitCode);
    QVERIFY(exitCode != 0);
    // SkipEmptyParts keeps the final newline from counting as a second line, so exactly one
    // message line is required.
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(QLatin1String("error"), Qt::CaseInsensitive), qPrintable(output));
    QVERIFY(lines[0].contains(QLatin1String("converter")));
}

void TestConverterDeployment::launcherFindsTheInstalledConverter()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QUIREMILL_EBOOK_CONVERT"));
    // With no override and only the launcher's folder ahead of the system folders, the launcher
    // must reach a converter installed on the host; this test depends on the host having one.
    environment.insert(QStringLiteral("PATH"), m_engine + QStringLiteral(":/usr/bin:/bin"));
    int exitCode = -1;
    const QString output = runLauncher({QStringLiteral("--version")}, environment, &exitCode);
    QCOMPARE(exitCode, 0);
    QVERIFY2(output.contains(QLatin1String("calibre")), qPrintable(output));
}

void TestConverterDeployment::scriptsRunThroughTheirInterpreter_data()
{
    // A null array means no file is written, while an empty but non-null one writes a zero-length
    // file; the last two rows rely on that difference.
    QTest::addColumn<QByteArray>("firstBytes"); // empty: no such file
    QTest::addColumn<QString>("program");       // "TOOL": the tool itself
    QTest::addColumn<QStringList>("leading");   // "TOOL" stands for the tool's path
    QTest::newRow("the launcher") << QByteArray("#!/bin/sh\n# ...\n") << "/bin/sh"
                                  << QStringList{"TOOL"};
    QTest::newRow("blanks before the interpreter")
        << QByteArray("#! \t/bin/sh\n") << "/bin/sh" << QStringList{"TOOL"};
    QTest::newRow("an argument") << QByteArray("#!/usr/bin/env python3\n") << "/usr/bin/env"
                                 << QStringList{"python3", "TOOL"};
    // Everything after the interpreter up to the line end becomes one argument, trimmed at both
    // ends; the inner double space is kept.
    QTest::newRow("the rest of the line is one argument")
        << QByteArray("#!/usr/bin/env -S  python3 -u \t\nprint()\n") << "/usr/bin/env"
        << QStringList{"-S  python3 -u", "TOOL"};
    QTest::newRow("a script without a newline")
        << QByteArray("#!/bin/sh") << "/bin/sh" << QStringList{"TOOL"};
    // A "#!" line with no interpreter after it makes the tool run directly, with no leading
    // arguments.
    QTest::newRow("no interpreter named") << QByteArray("#!  \n") << "TOOL" << QStringList();
    // The literal is split because a \x escape takes every hex digit that follows, and "E" is a
    // hex digit.
    QTest::newRow("a program") << QByteArray("\x7f"
                                             "ELF\x02\x01\x01")
                               << "TOOL" << QStringList();
    QTest::newRow("an empty file") << QByteArray("") << "TOOL" << QStringList();
    QTest::newRow("no such file") << QByteArray() << "TOOL" << QStringList();
}

void TestConverterDeployment::scriptsRunThroughTheirInterpreter()
{
    QFETCH(QByteArray, firstBytes);
    QFETCH(QString, program);
    QFETCH(QStringList, leading);
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("ebook-convert"));
    // isNull, not isEmpty, so the empty-file row still writes its file.
    if (!firstBytes.isNull()) {
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firstBytes);
    }
    const ToolInvocation invocation = InvocationOf(tool);
    // "TOOL" stands for the temporary file's path, which is only known once the test runs.
    QCOMPARE(invocation.program, program == "TOOL" ? tool : program);
    leading.replaceInStrings(QStringLiteral("TOOL"), tool);
    QCOMPARE(invocation.leadingArguments, leading);
}

QTEST_GUILESS_MAIN(TestConverterDeployment)
#include "test_converter_deployment.moc"
