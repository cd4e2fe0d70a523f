#include "support/FileFixture.h"
#include "support/ProgramProcess.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

// How `quiremill convert` puts a finished PDF in place, seen from outside: on a file system that
// keeps no extended attributes, and down to the system calls that make it survive a power cut.
class TestConvertPlacement : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void withoutExtendedAttributesTheTimesDecide();
    void theNewPdfIsOnDiskBeforeItTakesTheOldOnesPlace();

private:
    QString work() const { return m_work->path(); }

    std::unique_ptr<StandInConverter> m_converter;
    std::unique_ptr<ProgramProcess> m_program;
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace
{

QString quoted(const QString &path)
{
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

// The "converted" and "skipped" of each JSON line, as "converted", "skipped" or "failed".
QStringList outcomesOf(const QByteArray &out)
{
    QStringList outcomes;
    for (const QByteArray &line : out.split('\n')) {
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        if (object.isEmpty())
            continue;
        outcomes.append(!object.value("converted").toBool() ? "failed"
                        : object.value("skipped").toBool()  ? "skipped"
                                                            : "converted");
    }
    return outcomes;
}

} // namespace

void TestConvertPlacement::init()
{
    QVERIFY2(QFileInfo(ProgramProcess::program()).isExecutable(),
             qPrintable(ProgramProcess::program()));
    m_converter = std::make_unique<StandInConverter>();
    m_program = std::make_unique<ProgramProcess>();
    m_program->environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), m_converter->path());
    m_work = std::make_unique<QTemporaryDir>();
}

// A memory card, say: the output folder keeps no extended attributes (ramfs, mounted in a user
// and mount namespace of the test's own). The times decide what is up to date, the book's
// status-change time among them, and a PDF stands for the moment its book was read.
void TestConvertPlacement::withoutExtendedAttributesTheTimesDecide()
{
    const QString book =
        StandInConverter::writeBook(work() + "/books/Emma.azw3", "pdf", 0, "first edition",
                                    // Changed while its converter runs, once.
                                    "grep -q '^# edited' \"$1\" || echo '# edited' >> \"$1\"");
    const QString edition =
        StandInConverter::writeBook(work() + "/new/Emma.azw3", "pdf", 0, "second edition");
    const timespec longAgo[2] = {{946684800, 0}, {946684800, 0}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(edition).constData(), longAgo, 0) == 0);
    QDir().mkpath(work() + "/card");
    const QString convert = quoted(ProgramProcess::program()) +
                            " convert --output card --skip-up-to-date --json books/Emma.azw3";
    const QString script =
        "mount -t ramfs none card || exit 77\n"
        // A record cannot be kept there.
        "python3 -c \"import os; open('card/x','w'); os.setxattr('card/x','user.a',b'1')\" "
        "2>/dev/null && exit 78\nrm -f card/x\n" +
        convert + " > 1.jsonl\n" + convert + " > 2.jsonl\n" + convert + " > 3.jsonl\n" +
        "cp -p new/Emma.azw3 books/Emma.azw3\n" + convert + " > 4.jsonl\n" + convert +
        " > 5.jsonl\ncp card/Emma.pdf Emma.pdf\nls -A card > listing\n";
    const ProgramProcess::Result result =
        m_program->runCommand("unshare", {"-rm", "sh", "-c", script}, work());
    QVERIFY(result.finished);
    if (result.exitCode != 0 && !QFileInfo::exists(work() + "/1.jsonl"))
        QSKIP(qPrintable("no mount namespace of our own here: " + result.err));
    QCOMPARE(result.exitCode, 0);
    QStringList outcomes;
    for (int run = 1; run <= 5; ++run)
        outcomes += outcomesOf(readFile(work() + QStringLiteral("/%1.jsonl").arg(run)));
    // Changed during the first conversion: converted again. Then up to date. Then a new edition
    // with an older time: converted again, and up to date afterwards.
    QCOMPARE(outcomes, QStringList({"converted", "converted", "skipped", "converted", "skipped"}));
    QVERIFY(readFile(work() + "/Emma.pdf").contains("second edition"));
    QCOMPARE(readFile(work() + "/listing"), QByteArray("Emma.pdf\n"));
    Q_UNUSED(book);
}

// A safe-save: the new PDF's bytes are flushed before it takes the earlier PDF's name, and the
// folder after, so that a power cut leaves the one or the other whole, never an empty file.
void TestConvertPlacement::theNewPdfIsOnDiskBeforeItTakesTheOldOnesPlace()
{
    if (QStandardPaths::findExecutable("strace").isEmpty())
        QSKIP("strace is not installed");
    StandInConverter::writeBook(work() + "/books/Emma.azw3", "pdf", 0, "Emma");
    QDir().mkpath(work() + "/out");
    const QStringList convert{ProgramProcess::program(), "convert", "--output", "out",
                              "books/Emma.azw3"};
    QCOMPARE(m_program->run(convert.mid(1), work()).exitCode, 0);
    QVERIFY(waitUntilEarlier({work() + "/out/Emma.pdf"}));
    const ProgramProcess::Result traced = m_program->runCommand(
        "strace",
        QStringList{"-f", "-qq", "-o", "trace", "-e", "trace=openat,fsync,fdatasync,renameat2"} +
            convert,
        work());
    QVERIFY(traced.finished);
    if (traced.exitCode != 0 && traced.err.contains("ptrace"))
        QSKIP(qPrintable("strace may not trace here: " + traced.err));
    QCOMPARE(traced.exitCode, 0);
    const QStringList lines = QString::fromUtf8(readFile(work() + "/trace")).split('\n');
    // "<pid> openat(<folder>, ".Emma.quiremill-....pdf", O_RDWR|...) = <file>", by the program.
    static const QRegularExpression opened(
        R"(^(\d+) +openat\((\d+), "\.Emma\.quiremill-[^"]+\.pdf", O_RDWR[^)]*\) = (\d+))");
    static const QRegularExpression moved(
        R"(^(\d+) +renameat2\((\d+), "\.Emma\.quiremill-[^"]+\.pdf", \d+, "Emma\.pdf", )");
    qsizetype open = -1;
    qsizetype move = -1;
    QString pid;
    QString file;
    QString folder;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const QRegularExpressionMatch match = opened.match(lines[i]); match.hasMatch()) {
            open = i;
            pid = match.captured(1);
            folder = match.captured(2);
            file = match.captured(3);
        } else if (const QRegularExpressionMatch match = moved.match(lines[i]);
                   match.hasMatch() && open >= 0 && move < 0) {
            move = i;
            QCOMPARE(match.captured(1), pid);
            QCOMPARE(match.captured(2), folder);
        }
    }
    QVERIFY2(open >= 0 && move > open, qPrintable(lines.join('\n')));
    // strace writes a call that another process interrupts as "fsync(11 <unfinished ...>".
    const auto flushed = [&](const QString &descriptor, qsizetype from, qsizetype to) {
        const QRegularExpression sync(
            QStringLiteral(R"(\bf(data)?sync\(%1(\)| <unfinished))").arg(descriptor));
        for (qsizetype i = from; i < to; ++i) {
            if (lines[i].startsWith(pid + ' ') && sync.match(lines[i]).hasMatch())
                return true;
        }
        return false;
    };
    QVERIFY2(flushed(file, open, move), qPrintable(lines.mid(open, move - open + 1).join('\n')));
    QVERIFY2(flushed(folder, move, lines.size()), qPrintable(lines.mid(move).join('\n')));
    QVERIFY(readFile(work() + "/out/Emma.pdf").contains("Emma"));
}

QTEST_GUILESS_MAIN(TestConvertPlacement)
#include "test_convert_placement.moc"
