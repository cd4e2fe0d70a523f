#include "base/FolderHandle.h"
#include "convert/output/RunLeftovers.h"
#include "support/EndedRun.h"
#include "support/FileFixture.h"
#include "support/TestEnvironment.h"
#include "support/TreeFixture.h"

#include <QProcess>
#include <QtTest>
#include <fcntl.h>
#include <unistd.h>

// How a run tells the leftovers of killed runs from those of runs still going on, and from
// anything else: the identity in the names, and whether its run is alive.
class TestRunLeftovers : public QObject
{
    Q_OBJECT
private slots:
    void identityTagsRoundTrip();
    void namesOfOursAndLookAlikes_data();
    void namesOfOursAndLookAlikes();
    void liveness();
    void onlyDeadRunsFilesGo();
    void aLockedRunIsAliveWhateverItsNameSays_data();
    void aLockedRunIsAliveWhateverItsNameSays();
};

namespace
{

// Sweeps the folder as a run does, through the folder held open.
int removeDeadRunsTemporaryPdfsIn(const QString &folder)
{
    return RemoveDeadRunsTemporaryPdfs(FolderHandle::open(folder).descriptor());
}

RunIdentity withMachine(RunIdentity identity, const QString &machine)
{
    identity.machine = machine == identity.machine ? QStringLiteral("00c0ffee") : machine;
    return identity;
}

} // namespace

void TestRunLeftovers::identityTagsRoundTrip()
{
    const RunIdentity self = ThisRunIdentity();
    QCOMPARE(self.processId, QCoreApplication::applicationPid());
    QVERIFY(self.startTicks > 0);
    QCOMPARE(self.boot.size(), 8);
    QCOMPARE(self.machine.size(), 8);
    QCOMPARE(IdentityFromTag(IdentityTag(self)), std::optional<RunIdentity>(self));
    for (const char *junk : {"", "abc123", "12-34-abcdefgh-01234567", "-1-2-01234567-01234567",
                             "1-2-0123456-01234567", "1-2-01234567-01234567-x"})
        QVERIFY2(!IdentityFromTag(QString::fromLatin1(junk)), junk);
}

void TestRunLeftovers::namesOfOursAndLookAlikes_data()
{
    const QString tag = IdentityTag(ThisRunIdentity());
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("temporaryPdf");
    QTest::addColumn<bool>("workingFolder");
    QTest::newRow("a temporary PDF") << ".Emma.quiremill-" + tag + "-abc123.pdf" << true << false;
    QTest::newRow("one whose book's name was cut away")
        << ".quiremill-" + tag + "-abc123.pdf" << true << false;
    QTest::newRow("a book's name with dots")
        << ".A.B.quiremill-" + tag + "-0z9y8x.pdf" << true << false;
    QTest::newRow("a working folder") << "quiremill-" + tag + "-Ab3dE9" << false << true;
    QTest::newRow("not hidden") << "Emma.quiremill-" + tag + "-abc123.pdf" << false << false;
    QTest::newRow("no identity") << ".Emma.quiremill-abc12345.pdf" << false << false;
    QTest::newRow("something after it")
        << ".Emma.quiremill-" + tag + "-abc123.pdf.part" << false << false;
    QTest::newRow("a working folder without identity") << "quiremill-Ab3dE9" << false << false;
    QTest::newRow("a PDF as a working folder")
        << "quiremill-" + tag + "-abc123.pdf" << false << false;
}

void TestRunLeftovers::namesOfOursAndLookAlikes()
{
    QFETCH(QString, name);
    QFETCH(bool, temporaryPdf);
    QFETCH(bool, workingFolder);
    QCOMPARE(TemporaryPdfIdentity(name).has_value(), temporaryPdf);
    QCOMPARE(WorkingFolderIdentity(name).has_value(), workingFolder);
    if (temporaryPdf)
        QCOMPARE(*TemporaryPdfIdentity(name), ThisRunIdentity());
}

void TestRunLeftovers::liveness()
{
    const RunIdentity self = ThisRunIdentity();
    QCOMPARE(LivenessOf(self), RunLiveness::Alive);
    // A live process of this machine, as it started; and as if its id had been used again.
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(sleeper.waitForStarted());
    RunIdentity running = self;
    running.processId = sleeper.processId();
    const QByteArray stat =
        readFile(QStringLiteral("/proc/%1/stat").arg(running.processId)).trimmed();
    running.startTicks = stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(19).toULongLong();
    QCOMPARE(LivenessOf(running), RunLiveness::Alive);
    RunIdentity reused = running;
    reused.startTicks += 1;
    QCOMPARE(LivenessOf(reused), RunLiveness::Dead);
    // This process in an earlier boot; a process that has ended.
    RunIdentity earlierBoot = self;
    earlierBoot.boot = self.boot == "00000001" ? "00000002" : "00000001";
    QCOMPARE(LivenessOf(earlierBoot), RunLiveness::Dead);
    QCOMPARE(LivenessOf(EndedRunIdentity()), RunLiveness::Dead);
    // Another machine's runs are never judged, whatever their process or boot.
    QCOMPARE(LivenessOf(withMachine(EndedRunIdentity(), "0badcafe")), RunLiveness::Unknown);
    QCOMPARE(LivenessOf(withMachine(earlierBoot, "0badcafe")), RunLiveness::Unknown);
    sleeper.kill();
    sleeper.waitForFinished();
}

void TestRunLeftovers::onlyDeadRunsFilesGo()
{
    TestEnvironment test;
    const QString folder = test.workFolder() + "/out";
    const QString dead = IdentityTag(EndedRunIdentity());
    const QString alive = IdentityTag(ThisRunIdentity());
    const QString elsewhere = IdentityTag(withMachine(EndedRunIdentity(), "0badcafe"));
    const QString gone = writeFile(folder + "/.Emma.quiremill-" + dead + "-abc123.pdf", "half");
    const QString goneToo = writeFile(folder + "/.quiremill-" + dead + "-def456.pdf", "half");
    const QStringList stay{
        writeFile(folder + "/.Emma.quiremill-" + alive + "-abc123.pdf", "being written"),
        writeFile(folder + "/.Emma.quiremill-" + elsewhere + "-abc123.pdf", "another machine's"),
        writeFile(folder + "/.Emma.quiremill-abc12345.pdf", "a look-alike"),
        writeFile(folder + "/Emma.pdf", "a PDF")};
    // A link and a folder named as a dead run's temporary PDF are not what we leave.
    const QString target = writeFile(test.workFolder() + "/precious.pdf", "precious");
    makeLink(target, folder + "/.Link.quiremill-" + dead + "-abc123.pdf");
    makeFolder(folder + "/.Folder.quiremill-" + dead + "-abc123.pdf");

    QCOMPARE(removeDeadRunsTemporaryPdfsIn(folder), 2);
    QVERIFY(!QFileInfo::exists(gone) && !QFileInfo::exists(goneToo));
    for (const QString &path : stay)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo(folder + "/.Link.quiremill-" + dead + "-abc123.pdf").isSymLink());
    QCOMPARE(readFile(target), QByteArray("precious"));
    QVERIFY(QFileInfo(folder + "/.Folder.quiremill-" + dead + "-abc123.pdf").isDir());

    const QString temp = test.workFolder() + "/temp";
    makeFolder(temp + "/quiremill-" + dead + "-Ab3dE9/calibre");
    writeFile(temp + "/quiremill-" + dead + "-Ab3dE9/book-1/debug.txt", "log");
    makeFolder(temp + "/quiremill-" + alive + "-Xy12Zw");
    makeFolder(temp + "/quiremill-" + elsewhere + "-Xy12Zw");
    makeFolder(temp + "/quiremill-Ab3dE9");
    writeFile(temp + "/quiremill-" + dead + "-Fi1eXx", "a file, not a folder");
    QCOMPARE(RemoveDeadRunsWorkingFolders(temp), 1);
    QStringList left = QDir(temp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    QStringList expected{"quiremill-" + alive + "-Xy12Zw", "quiremill-" + elsewhere + "-Xy12Zw",
                         "quiremill-Ab3dE9", "quiremill-" + dead + "-Fi1eXx"};
    expected.sort();
    QCOMPARE(left, expected);
}

void TestRunLeftovers::aLockedRunIsAliveWhateverItsNameSays_data()
{
    QTest::addColumn<QString>("run"); // what its name tells of it, as seen from here
    // A run in a time namespace counts its process's start from another clock; a run on a
    // machine cloned from this one (same host name and machine id) names another boot.
    QTest::newRow("another start time (a time namespace)") << "time namespace";
    QTest::newRow("another boot (a cloned machine)") << "cloned machine";
}

// A run whose name looks dead but that holds its locks keeps its temporary PDFs, its holder and
// its working folder; once its locks are gone, they go.
void TestRunLeftovers::aLockedRunIsAliveWhateverItsNameSays()
{
    QFETCH(QString, run);
    RunIdentity identity = ThisRunIdentity();
    if (run == "time namespace")
        identity.startTicks += 1000000;
    else
        identity.boot = identity.boot == "00000001" ? "00000002" : "00000001";
    QCOMPARE(LivenessOf(identity), RunLiveness::Dead);
    const QString tag = IdentityTag(identity);

    TestEnvironment test;
    const QString folder = test.workFolder() + "/out";
    makeFolder(folder);
    const QString holderName = ".quiremill-" + tag + "-abc123.pdf";
    const QString temporary = writeFile(folder + "/.Emma.quiremill-" + tag + "-def456.pdf", "half");
    const int folderDescriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folderDescriptor >= 0);
    RunLock holder = HoldLockedFile(folderDescriptor, holderName);
    ::close(folderDescriptor);
    QVERIFY(holder.held());
    const QString temp = test.workFolder() + "/temp";
    const QString working = temp + "/quiremill-" + tag + "-Ab3dE9";
    makeFolder(working + "/calibre");
    RunLock workingLock = LockRunFolder(working);
    QVERIFY(workingLock.held());

    QCOMPARE(removeDeadRunsTemporaryPdfsIn(folder), 0);
    QCOMPARE(RemoveDeadRunsWorkingFolders(temp), 0);
    QVERIFY(QFileInfo::exists(temporary) && QFileInfo::exists(folder + "/" + holderName));
    QVERIFY(QFileInfo::exists(working + "/calibre"));

    // The run ends without a word, as when it is killed: its locks go with it.
    holder.release();
    workingLock.release();
    QCOMPARE(removeDeadRunsTemporaryPdfsIn(folder), 2);
    QCOMPARE(RemoveDeadRunsWorkingFolders(temp), 1);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!QFileInfo::exists(working));
}

QTEST_GUILESS_MAIN(TestRunLeftovers)
#include "test_run_leftovers.moc"
