/*
 * Tests the parts of one book's conversion, mostly in temporary folders. The pure helpers are
 * checked with tables of rows: the hidden temporary name, the PDF names handed out in a run,
 * file-time comparison and the test for a whole PDF. Placing the finished PDF and replacing an
 * earlier one are checked against folders built to a plan. Whole ConversionJob runs use small
 * shell scripts given as the converter, which write whole, partial or no PDFs and exit as each row
 * asks. Reasons are checked both in German for people and in English for scripts.
 */
#include "base/Translations.h"
#include "convert/book/ConversionJob.h"
#include "convert/output/OutputLocation.h"
#include "convert/output/OutputPlacement.h"
#include "support/FileFixture.h"
#include "support/LocaleFixture.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>
#include <optional>
#include <sys/stat.h>

// One book's conversion, from the name its PDF is written under to the outcome, with stand-in
// converters that succeed or fail on cue.
Q_DECLARE_METATYPE(FailureKind)

class TestConversionParts : public QObject
{
    Q_OBJECT
private slots:
    void temporaryOutputPath_data();
    void temporaryOutputPath();
    void outputNames_data();
    void outputNames();
    void outputNamesNeverGiveAnInputsPath_data();
    void outputNamesNeverGiveAnInputsPath();
    void changedBefore_data();
    void changedBefore();
    void placeOutput_data();
    void placeOutput();
    void replaceTakesOnlyTheFileThatWasLookedAt_data();
    void replaceTakesOnlyTheFileThatWasLookedAt();
    void completePdf_data();
    void completePdf();
    void jobHandsTheConverterAbsolutePaths_data();
    void jobHandsTheConverterAbsolutePaths();
    void onlyACompletePdfFromANormalEndCounts_data();
    void onlyACompletePdfFromANormalEndCounts();
    void ourReasonsInTheLanguageAndInEnglishForScripts_data();
    void ourReasonsInTheLanguageAndInEnglishForScripts();
    void aFolderThatKeepsTheTemporaryFileIsLeftAsItIs();
    void theSystemsWordsInAReasonAreEnglishForScripts();
};

using ReasonMaker = Reason (*)();
// Rows hold a function that builds the Reason, not the Reason itself, so that
// ourReasonsInTheLanguageAndInEnglishForScripts can build it after installing German translations;
// the metatype lets a QTest column hold the pointer.
Q_DECLARE_METATYPE(ReasonMaker)

namespace
{

// A minimal PDF: the %PDF- header first and %%EOF with a line end last. completePdf treats it as
// whole, and its first 30 bytes as cut short.
const QByteArray WholePdf = "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";

// Builds the long names that length limits need; zero or fewer times gives an empty string.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// A stand-in converter: a shell script that is given the input and the output as $1 and $2, with
// a whole PDF to copy at $WHOLE_PDF.
QString writeConverter(const QString &path, const QString &body)
{
    // The whole PDF sits beside the script under the script's path plus ".pdf". Its path is set in
    // single quotes as WHOLE_PDF, so that script bodies can copy it with cat.
    const QString whole = writeFile(path + QStringLiteral(".pdf"), WholePdf);
    writeFile(path, (QStringLiteral("#!/bin/sh\nWHOLE_PDF='%1'\n").arg(whole) + body).toUtf8());
    // This sets every permission at once: owner read and execute, with no write. The job can run
    // the script but cannot change it.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

// Starts the job and spins the event loop in 20 ms steps until finished delivers an outcome or 20
// seconds pass. On timeout it returns an empty optional, which every caller rejects with QVERIFY.
// Each failed-step report is appended as its number, a space and its description; the callers
// expect none.
std::optional<ConversionOutcome> runJob(const ConversionTask &task, QStringList *failedSteps)
{
    ConversionJob job([failedSteps](int line, const QString &description) {
        failedSteps->append(QString::number(line) + QLatin1Char(' ') + description);
    });
    std::optional<ConversionOutcome> outcome;
    QObject::connect(&job, &ConversionJob::finished,
                     [&](const ConversionOutcome &ended) { outcome = ended; });
    job.start(task);
    // qWait runs the event loop, so the job's queued signals and process events are delivered
    // while the loop waits.
    const QDeadlineTimer deadline(20000);
    while (!outcome && !deadline.hasExpired())
        QTest::qWait(20);
    return outcome;
}

} // namespace

// The fixed part of a temporary name is the leading dot plus ".quiremill-abc123.pdf", which makes
// 22 bytes. For 245 n and ".pdf" the stem is cut to 255 − 22 = 233 bytes. For 書, 3 bytes each, 233
// / 3 leaves 77 whole characters, or 231 bytes.
void TestConversionParts::temporaryOutputPath_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("nameMax");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hidden, same folder, still .pdf")
        << "/out/My.Title.pdf" << 255 << "/out/.My.Title.quiremill-abc123.pdf";
    // The leading dot means a temporary name never starts with "-", whatever the book is called.
    QTest::newRow("leading dash") << "/out/-x.pdf" << 255 << "/out/.-x.quiremill-abc123.pdf";
    QTest::newRow("root folder") << "/a.pdf" << 255 << "/.a.quiremill-abc123.pdf";
    // 245 characters and ".pdf": the name fits, the longer temporary name is cut to 255 bytes.
    QTest::newRow("long name shortened") << "/out/" + repeated("n", 245) + ".pdf" << 255
                                         << "/out/." + repeated("n", 233) + ".quiremill-abc123.pdf";
    // Three bytes a character: whole characters only.
    QTest::newRow("long CJK name shortened")
        << "/out/" + repeated("書", 82) + ".pdf" << 255
        << "/out/." + repeated("書", 77) + ".quiremill-abc123.pdf";
    // At 22 bytes the form with a stem would need 22 bytes plus at least one character, so the
    // stem is dropped and the name is the 21-byte ".quiremill-abc123.pdf", without a doubled dot.
    // At 21 the same name still fits exactly.
    QTest::newRow("room for the dot alone")
        << "/out/abcdef.pdf" << 22 << "/out/.quiremill-abc123.pdf";
    QTest::newRow("no room for the book's name")
        << "/out/abcdef.pdf" << 21 << "/out/.quiremill-abc123.pdf";
}

void TestConversionParts::temporaryOutputPath()
{
    QFETCH(QString, output);
    QFETCH(int, nameMax);
    QFETCH(QString, expected);
    const QString temporary = TemporaryOutputPath(output, QStringLiteral("abc123"), nameMax);
    QCOMPARE(temporary, expected);
    // The limit is on bytes of the last path part in UTF-8, not on characters, which is why the
    // CJK row is cut sooner.
    QVERIFY(FileNameOf(temporary, QLatin1Char('/')).toUtf8().size() <= nameMax);
}

// The n rows: 251 n and ".pdf" make exactly 255 bytes. The second copy needs " (2)", 4 more bytes,
// so 247 n are kept. 252 n and ".pdf" make 256 bytes, so no name is given and the result is empty.
void TestConversionParts::outputNames_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("nameMax");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("different names")
        << QStringList{"/o/a.pdf", "/o/b.pdf"} << 255 << QStringList{"/o/a.pdf", "/o/b.pdf"};
    QTest::newRow("the same name three times")
        << QStringList{"/o/book.pdf", "/o/book.pdf", "/o/book.pdf"} << 255
        << QStringList{"/o/book.pdf", "/o/book (2).pdf", "/o/book (3).pdf"};
    // "book (2).pdf" is already taken, so the third request skips number 2 and is given number 3,
    // while the plain name is still free for the second.
    QTest::newRow("a numbered name already given")
        << QStringList{"/o/book (2).pdf", "/o/book.pdf", "/o/book.pdf"} << 255
        << QStringList{"/o/book (2).pdf", "/o/book.pdf", "/o/book (3).pdf"};
    QTest::newRow("paths compared after cleaning")
        << QStringList{"/o/x/../book.pdf", "/o//book.pdf"} << 255
        << QStringList{"/o/book.pdf", "/o/book (2).pdf"};
    QTest::newRow("same name in other folders") << QStringList{"/o/book.pdf", "/p/book.pdf"} << 255
                                                << QStringList{"/o/book.pdf", "/p/book.pdf"};
    QTest::newRow("numbered name shortened to fit")
        << QStringList{"/o/" + repeated("n", 251) + ".pdf", "/o/" + repeated("n", 251) + ".pdf"}
        << 255
        << QStringList{"/o/" + repeated("n", 251) + ".pdf",
                       "/o/" + repeated("n", 247) + " (2).pdf"};
    QTest::newRow("a name that cannot fit")
        << QStringList{"/o/" + repeated("n", 252) + ".pdf"} << 255 << QStringList{""};
    // FAT, exFAT, network shares and case-folding folders hold these as one file.
    QTest::newRow("names that differ in case")
        << QStringList{"/o/Book.pdf", "/o/book.pdf", "/o/BOOK.pdf"} << 255
        << QStringList{"/o/Book.pdf", "/o/book (2).pdf", "/o/BOOK (3).pdf"};
    QTest::newRow("composed and decomposed accents")
        << QStringList{QString::fromUtf8("/o/Caf\u00e9.pdf"),
                       QString::fromUtf8("/o/cafe\u0301.pdf")}
        << 255
        << QStringList{QString::fromUtf8("/o/Caf\u00e9.pdf"),
                       QString::fromUtf8("/o/cafe\u0301 (2).pdf")};
    QTest::newRow("a numbered name taken in another case")
        << QStringList{"/o/book.pdf", "/o/BOOK (2).pdf", "/o/Book.pdf"} << 255
        << QStringList{"/o/book.pdf", "/o/BOOK (2).pdf", "/o/Book (3).pdf"};
}

// The names are relative to a fresh temporary folder. Link targets are written as given, so the
// system resolves them from the link's own folder: "alias -> d" names the folder d beside it.
void TestConversionParts::outputNamesNeverGiveAnInputsPath_data()
{
    // Files made first ("name" a file, "name -> target" a link, "name => target" a second name
    // for the same file), then the run's inputs, then the PDF paths asked for in turn.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("a PDF converted beside itself")
        << QStringList{"d/doc.pdf"} << QStringList{"d/doc.pdf"} << QStringList{"d/doc.pdf"}
        << QStringList{"d/doc (2).pdf"};
    QTest::newRow("a PDF given beside a book of its name")
        << QStringList{"d/Fables.pdf", "d/Fables.azw3"}
        << QStringList{"d/Fables.pdf", "d/Fables.azw3"}
        << QStringList{"d/Fables.pdf", "d/Fables.pdf"}
        << QStringList{"d/Fables (2).pdf", "d/Fables (3).pdf"};
    QTest::newRow("a PDF named in another case")
        << QStringList{"d/Fables.PDF", "d/Fables.azw3"}
        << QStringList{"d/Fables.PDF", "d/Fables.azw3"} << QStringList{"d/Fables.pdf"}
        << QStringList{"d/Fables (2).pdf"};
    QTest::newRow("the folder spelt another way")
        << QStringList{"d/doc.pdf", "alias -> d"} << QStringList{"alias/doc.pdf"}
        << QStringList{"d/doc.pdf"} << QStringList{"d/doc (2).pdf"};
    QTest::newRow("a second name of an input")
        << QStringList{"d/book.pdf", "out/book.pdf => d/book.pdf"} << QStringList{"d/book.pdf"}
        << QStringList{"out/book.pdf"} << QStringList{"out/book (2).pdf"};
    QTest::newRow("an input given as a link")
        << QStringList{"d/real.pdf", "d/link.pdf -> real.pdf"} << QStringList{"d/link.pdf"}
        << QStringList{"d/real.pdf", "d/link.pdf"}
        << QStringList{"d/real (2).pdf", "d/link (2).pdf"};
    // A PDF that is not among the inputs is given its own name back, since that is the one an
    // earlier conversion may be replaced at.
    QTest::newRow("a PDF that is no input is an earlier conversion")
        << QStringList{"d/book.azw3", "d/book.pdf"} << QStringList{"d/book.azw3"}
        << QStringList{"d/book.pdf"} << QStringList{"d/book.pdf"};
}

// A book's PDF never lands on a file of the run's own inputs: not the same path, nor another name
// the file system has for the same file.
void TestConversionParts::outputNamesNeverGiveAnInputsPath()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, asked);
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    for (const QString &file : files) {
        // Each entry is split on both markers; a plain file name contains neither, so both lists
        // then hold just that name.
        const QStringList link = file.split(QStringLiteral(" -> "));
        const QStringList second = file.split(QStringLiteral(" => "));
        QDir().mkpath(QFileInfo(root + link[0]).absolutePath());
        if (link.size() == 2)
            QVERIFY(::symlink(QFile::encodeName(link[1]).constData(),
                              QFile::encodeName(root + link[0]).constData()) == 0);
        else if (second.size() == 2)
            QVERIFY(::link(QFile::encodeName(root + second[1]).constData(),
                           QFile::encodeName(root + second[0]).constData()) == 0);
        else
            writeFile(root + file);
    }
    QStringList absoluteInputs;
    for (const QString &input : inputs)
        absoluteInputs.append(root + input);
    // The inputs are given as absolute paths. Rows show matches found through case, symbolic links
    // and second names of one file, and not only through equal paths.
    OutputNames names(absoluteInputs);
    QStringList given;
    for (const QString &path : asked)
        given.append(names.take(root + path, 255).mid(root.size()));
    QTEST(given, "given");
}

// Each row compares a file time against a moment, both in nanoseconds. A time that lands on a
// coarse step, such as a hundredth or an even second, is not read as before a moment within that
// same step.
void TestConversionParts::changedBefore_data()
{
    QTest::addColumn<qint64>("fileTime"); // nanoseconds
    QTest::addColumn<qint64>("moment");
    QTest::addColumn<bool>("before");
    const qint64 second = 1000000000;
    // With full nanoseconds, one nanosecond earlier already counts as before.
    QTest::newRow("nanoseconds, earlier")
        << 100 * second + 123456789 << 100 * second + 123456790 << true;
    QTest::newRow("nanoseconds, same")
        << 100 * second + 123456789 << 100 * second + 123456789 << false;
    QTest::newRow("nanoseconds, later")
        << 100 * second + 123456790 << 100 * second + 123456789 << false;
    // A file system that keeps hundredths: a file made later in the same hundredth shows its start.
    QTest::newRow("hundredths, same hundredth")
        << 100 * second + 120000000 << 100 * second + 123456789 << false;
    // 100.11 s lies in an earlier hundredth than 100.123456789 s, so it counts as before.
    QTest::newRow("hundredths, earlier")
        << 100 * second + 110000000 << 100 * second + 123456789 << true;
    // FAT keeps even seconds: a file made within the two seconds of the moment is not before it.
    QTest::newRow("even seconds, same two seconds")
        << 100 * second << 101 * second + 900000000 << false;
    // 98 s is one whole two-second step before 100 s, and the moment is one nanosecond past 100 s,
    // so the file counts as before.
    QTest::newRow("even seconds, earlier") << 98 * second << 100 * second + 1 << true;
    QTest::newRow("whole second, later") << 101 * second << 100 * second + 500000000 << false;
}

void TestConversionParts::changedBefore()
{
    QFETCH(qint64, fileTime);
    QFETCH(qint64, moment);
    QTEST(ChangedBefore(FileTime(fileTime), FileTime(moment)), "before");
}

namespace
{

// Makes the files of a placement test: "name" a file holding "earlier name" or "newer name",
// "name/" a folder, "name -> target" a link.
void makeEntries(const QString &folder, const QStringList &entries, const QByteArray &age)
{
    // Each file holds its age and its name, as in "earlier book.pdf", so the test can later tell
    // which file is still at a name. A link's target is resolved from the folder.
    for (const QString &entry : entries) {
        const QStringList link = entry.split(QStringLiteral(" -> "));
        if (link.size() == 2)
            QVERIFY(::symlink(QFile::encodeName(link[1]).constData(),
                              QFile::encodeName(folder + link[0]).constData()) == 0);
        else if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(folder + entry));
        else
            writeFile(folder + entry, age + ' ' + entry.toUtf8());
    }
}

QStringList sortedEntries(const QString &folder)
{
    // Hidden and system entries are listed too, so that a leftover hidden temporary file or a
    // dangling link shows.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                               QDir::NoDotAndDotDot | QDir::System);
    // A sorted list gives a fixed order: ' ' sorts before '.', so "book (2).pdf" comes before
    // "book.pdf", and ".book…" comes before both.
    names.sort();
    return names;
}

} // namespace

void TestConversionParts::placeOutput_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<QStringList>("earlier"); // there before the run started
    QTest::addColumn<QStringList>("newer");   // appeared since
    QTest::addColumn<bool>("numbering");      // whether further names are offered
    QTest::addColumn<QString>("placed");      // where the PDF lands; empty: nowhere
    QTest::addColumn<QStringList>("afterwards");
    // Every row appears twice, once for each MoveForms value, with the same expectations.
    for (const MoveForms forms : {MoveForms::OneStep, MoveForms::Emulated}) {
        const QString how = forms == MoveForms::OneStep ? " (one step)" : " (emulated)";
        // Returns the QTestData so that the remaining columns can be chained. forms goes in as an
        // int because the column is an int.
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(name + how)) << int(forms);
        };
        row("a free name") << QStringList() << QStringList() << true << "book.pdf"
                           << QStringList{"book.pdf"};
        row("an earlier PDF is replaced") << QStringList{"book.pdf"} << QStringList() << true
                                          << "book.pdf" << QStringList{"book.pdf"};
        row("another run's PDF stays") << QStringList() << QStringList{"book.pdf"} << true
                                       << "book (2).pdf" << QStringList{"book (2).pdf", "book.pdf"};
        row("another run's PDF, then an earlier one")
            << QStringList{"book (2).pdf"} << QStringList{"book.pdf"} << true << "book (2).pdf"
            << QStringList{"book (2).pdf", "book.pdf"};
        row("two runs' PDFs") << QStringList() << QStringList{"book.pdf", "book (2).pdf"} << true
                              << "book (3).pdf"
                              << QStringList{"book (2).pdf", "book (3).pdf", "book.pdf"};
        row("a folder of the name") << QStringList{"book.pdf/"} << QStringList() << true
                                    << "book (2).pdf" << QStringList{"book (2).pdf", "book.pdf"};
        // The link itself is replaced by the PDF; notes.txt keeps its earlier contents, which the
        // test body checks.
        row("an earlier link is replaced, not what it names")
            << QStringList{"notes.txt", "book.pdf -> notes.txt"} << QStringList() << true
            << "book.pdf" << QStringList{"book.pdf", "notes.txt"};
        // Without a further name the PDF is placed nowhere, and its hidden temporary file stays
        // beside the newer book.pdf.
        row("no further name") << QStringList() << QStringList{"book.pdf"} << false << ""
                               << QStringList{".book.quiremill-abc.pdf", "book.pdf"};
    }
}

// The finished PDF takes its name: a free name, or one held by an earlier conversion; never one
// another run wrote since this run started. Nothing else is left.
void TestConversionParts::placeOutput()
{
    QFETCH(int, forms);
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, newer);
    QFETCH(bool, numbering);
    QFETCH(QString, placed);
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/out/");
    QDir().mkpath(folder);
    makeEntries(folder, earlier, "earlier");
    QStringList earlierPaths;
    // For a link, this takes the link's own path, the part before " -> ".
    for (const QString &entry : earlier)
        earlierPaths.append(folder + entry.split(QStringLiteral(" -> ")).first());
    // Entries made before runStart must read as changed before it. On a file system with coarse
    // times they could otherwise fall in the same step as runStart.
    QVERIFY(waitUntilEarlier(earlierPaths));
    const FileTime runStart = FileClockNow();
    makeEntries(folder, newer, "newer");
    // The finished PDF sits under the hidden temporary name, in the folder where it is to be
    // placed.
    const QString source = writeFile(folder + ".book.quiremill-abc.pdf", WholePdf);

    const QString wanted = folder + QStringLiteral("book.pdf");
    OutputNames names;
    // This run first claims book.pdf itself. The callback's later calls then yield "book (2).pdf",
    // "book (3).pdf" and so on, and PlaceOutput may ask again when a newer file holds the name it
    // was given, as in the "two runs' PDFs" row.
    names.take(wanted, 255);
    const Placement placement = PlaceOutput(
        source, wanted, runStart, [&] { return numbering ? names.take(wanted, 255) : QString(); },
        MoveForms(forms));

    // An empty expected place means no path at all, together with noNameLeft.
    QCOMPARE(placement.path, placed.isEmpty() ? QString() : folder + placed);
    QCOMPARE(placement.noNameLeft, placed.isEmpty());
    QCOMPARE(placement.error, 0);
    QTEST(sortedEntries(folder), "afterwards");
    if (!placed.isEmpty())
        QCOMPARE(readFile(folder + placed), WholePdf);
    for (const QString &entry : newer)
        QCOMPARE(readFile(folder + entry), "newer " + entry.toUtf8());
    if (earlier.contains("notes.txt"))
        QCOMPARE(readFile(folder + "notes.txt"), QByteArray("earlier notes.txt"));
}

// "another" moves a second file onto the name after its identity was taken. "removed" deletes it.
// "nothing" leaves it.
void TestConversionParts::replaceTakesOnlyTheFileThatWasLookedAt_data()
{
    QTest::addColumn<int>("forms");
    QTest::addColumn<QString>("meanwhile"); // what happens between the look and the replace
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QByteArray>("atTheName");
    for (const MoveForms forms : {MoveForms::OneStep, MoveForms::Emulated}) {
        const QString how = forms == MoveForms::OneStep ? " (one step)" : " (emulated)";
        QTest::newRow(qPrintable("nothing" + how))
            << int(forms) << "nothing" << int(Replaced::Done) << WholePdf;
        QTest::newRow(qPrintable("another run put its PDF there" + how))
            << int(forms) << "another" << int(Replaced::NotThatFile) << QByteArray("another run's");
        QTest::newRow(qPrintable("the earlier file was removed" + how))
            << int(forms) << "removed" << int(Replaced::Done) << WholePdf;
    }
}

// The step that replaces an earlier PDF is safe against another run finishing at the same moment:
// what it looked at is what it replaces, or nothing is replaced and nothing is lost.
void TestConversionParts::replaceTakesOnlyTheFileThatWasLookedAt()
{
    QFETCH(int, forms);
    QFETCH(QString, meanwhile);
    QFETCH(int, replaced);
    QFETCH(QByteArray, atTheName);
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString target = writeFile(folder + "book.pdf", "earlier");
    const QString source = writeFile(folder + ".book.quiremill-abc.pdf", WholePdf);
    // The identity is taken before anything changes, and ReplaceIfStill gets it as what was looked
    // at.
    const std::optional<FileIdentity> looked = IdentityOf(target);
    QVERIFY(looked);
    if (meanwhile == "another") {
        // As another run finishing: its PDF moved onto the name.
        const QString theirs = writeFile(folder + ".book.quiremill-xyz.pdf", "another run's");
        // rename swaps the name onto another file in one step, so the name now belongs to a file
        // with a different identity.
        QVERIFY(::rename(QFile::encodeName(theirs).constData(),
                         QFile::encodeName(target).constData()) == 0);
    } else if (meanwhile == "removed") {
        QVERIFY(QFile::remove(target));
    }
    // Starting from −1 shows that ReplaceIfStill writes the error even when nothing fails.
    int error = -1;
    QCOMPARE(int(ReplaceIfStill(source, target, *looked, error, {}, MoveForms(forms))), replaced);
    QCOMPARE(error, 0);
    QCOMPARE(readFile(target), atTheName);
    // The PDF not placed is still where it was; nothing else is left.
    const bool done = replaced == int(Replaced::Done);
    // After a replacement only the name remains; when refused, the temporary PDF stays beside the
    // other run's file.
    const QStringList left =
        done ? QStringList{"book.pdf"} : QStringList{".book.quiremill-abc.pdf", "book.pdf"};
    QCOMPARE(sortedEntries(folder), left);
    if (!done)
        QCOMPARE(readFile(source), WholePdf);
}

// All requests go to one OutputNames in order, since each name it gives depends on those already
// given.
void TestConversionParts::outputNames()
{
    QFETCH(QStringList, asked);
    QFETCH(int, nameMax);
    QFETCH(QStringList, given);
    OutputNames names;
    QStringList actual;
    for (const QString &path : asked)
        actual.append(names.take(path, nameMax));
    QCOMPARE(actual, given);
}

// "not a PDF" has the end mark but not the header. The two padded rows show that %%EOF must sit
// near the end, though a trailing line end is allowed.
void TestConversionParts::completePdf_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    QTest::newRow("whole") << WholePdf << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut short") << WholePdf.left(30) << false;
    QTest::newRow("not a PDF") << QByteArray("hello %%EOF") << false;
    QTest::newRow("end mark far from the end") << WholePdf + QByteArray(2000, ' ') << false;
    QTest::newRow("end mark then a line end") << WholePdf + "\r\n" << true;
}

void TestConversionParts::completePdf()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QTemporaryDir dir;
    QCOMPARE(IsCompletePdf(writeFile(dir.filePath(QStringLiteral("x.pdf")), bytes)), complete);
    // A file that does not exist is never a whole PDF.
    QVERIFY(!IsCompletePdf(dir.filePath(QStringLiteral("absent.pdf"))));
}

void TestConversionParts::jobHandsTheConverterAbsolutePaths_data()
{
    QTest::addColumn<QString>("converterBody"); // after it has recorded its arguments
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("errorDetail");
    QTest::addColumn<QByteArray>("pdfAfterwards");
    // The failing converter prints its line on standard output; that line becomes the reason
    // inside the parentheses of the error detail.
    QTest::newRow("converted") << "cat \"$WHOLE_PDF\" > \"$2\"\n" << true << "" << WholePdf;
    QTest::newRow("failed, the earlier PDF stays")
        << "echo 'ValueError: not a book'\nexit 1\n"
        << false << " Error: " + NoBookSentence() + " (ValueError: not a book)"
        << QByteArray("earlier");
}

// Input and output named relative to the current folder and starting with "-": the converter is
// handed absolute paths, so it can never read either as an option.
void TestConversionParts::jobHandsTheConverterAbsolutePaths()
{
    QFETCH(QString, converterBody);
    QFETCH(bool, converted);
    QFETCH(QString, errorDetail);
    QFETCH(QByteArray, pdfAfterwards);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The canonical path lets recorded arguments compare equal even where the temporary folder's
    // path goes through a link.
    const QString folder = QDir(dir.path()).canonicalPath();
    // The destructor restores the working folder even when a QVERIFY returns early. It is made
    // before setCurrent, so it records the folder to restore.
    struct CurrentFolder {
        const QString previous = QDir::currentPath();
        ~CurrentFolder() { QDir::setCurrent(previous); }
    } restoreCurrentFolder;
    QVERIFY(QDir::setCurrent(folder));

    const QString recorded = folder + QStringLiteral("/arguments");
    // The converter first writes each argument on a line of its own to the recorded file, then
    // runs the row's body.
    const QString converter = writeConverter(
        folder + QStringLiteral("/converter"),
        QStringLiteral("printf '%s\\n' \"$@\" > '%1'\n").arg(recorded) + converterBody);
    writeFile(folder + QStringLiteral("/-book.azw3"));
    // An earlier conversion, which a new PDF replaces.
    QVERIFY(waitUntilEarlier({writeFile(folder + QStringLiteral("/-out/-book.pdf"), "earlier")}));

    const QString log = folder + QStringLiteral("/debug.txt");
    ConversionTask task;
    // Position 7 and the relative input path are checked to come back unchanged in the outcome.
    task.position = 7;
    // Both paths are relative and start with "-", so handed over as they are they would look like
    // options.
    task.inputPath = QStringLiteral("-book.azw3");
    task.outputPath = QStringLiteral("-out/-book.pdf");
    task.converterPath = converter;
    task.logPath = log;
    task.options = {QStringLiteral("--paper-size"), QStringLiteral("a4")};
    QStringList failedSteps;
    const std::optional<ConversionOutcome> outcome = runJob(task, &failedSteps);
    QVERIFY(outcome);

    // Four arguments are expected: the input, the output and the two option words.
    const QStringList arguments = QString::fromUtf8(readFile(recorded)).split(QLatin1Char('\n'));
    QCOMPARE(arguments.size(), 5); // four lines and the empty rest after the last line end
    QCOMPARE(arguments[0], folder + QStringLiteral("/-book.azw3"));
    // The output's folder as the job holds it open, by an absolute path of this process.
    static const QRegularExpression held(
        QStringLiteral("^/proc/%1/fd/\\d+/\\.-book\\.quiremill-[^/]+\\.pdf$")
            .arg(QCoreApplication::applicationPid()));
    // The output reaches the converter as the temporary file inside the folder that this test
    // process holds open, through /proc/<pid>/fd.
    QVERIFY2(held.match(arguments[1]).hasMatch(), qPrintable(arguments[1]));
    QCOMPARE(arguments.mid(2, 2), (QStringList{"--paper-size", "a4"}));

    QCOMPARE(outcome->position, 7);
    QCOMPARE(outcome->inputPath, QStringLiteral("-book.azw3"));
    QCOMPARE(outcome->converted, converted);
    QCOMPARE(outcome->errorDetail(), errorDetail);
    // The row decides the outcome: a new whole PDF, or the earlier "earlier" left as it was.
    QCOMPARE(readFile(folder + QStringLiteral("/-out/-book.pdf")), pdfAfterwards);
    // Nothing is left behind: neither the converter's own name nor its log.
    QCOMPARE(QDir(folder + QStringLiteral("/-out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"-book.pdf"});
    QVERIFY(!QFile::exists(log));
    QVERIFY(failedSteps.isEmpty());
}

void TestConversionParts::onlyACompletePdfFromANormalEndCounts_data()
{
    QTest::addColumn<QString>("converterBody");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<FailureKind>("kind");
    const QString half = QStringLiteral("head -c 20 \"$WHOLE_PDF\" > \"$2\"\n");
    const QString whole = QStringLiteral("cat \"$WHOLE_PDF\" > \"$2\"\n");
    // Only this row gives the converter's own stderr line as the reason, and it is the one classed
    // as NoSpace.
    QTest::newRow("half a PDF, exit 1, the converter's own line")
        << half + "echo 'OSError: [Errno 28] No space left on device' >&2\nexit 1\n"
        << "OSError: [Errno 28] No space left on device" << FailureKind::NoSpace;
    // The book here is one byte, which its header shows to be no book.
    QTest::newRow("half a PDF, exit 1, nothing said")
        << half + "exit 1\n"
        << "the converter ended with exit status 1" << FailureKind::NotAnEbook;
    QTest::newRow("a whole PDF but exit 1")
        << whole + "exit 1\n"
        << "the converter ended with exit status 1" << FailureKind::NotAnEbook;
    QTest::newRow("half a PDF, then killed")
        << half + "kill -KILL $$\n"
        << "the converter ended abnormally" << FailureKind::NotAnEbook;
    QTest::newRow("exit 0, empty file")
        << ": > \"$2\"\nexit 0\n"
        << "the converter wrote an incomplete PDF" << FailureKind::NotAnEbook;
    QTest::newRow("exit 0, half a PDF")
        << half + "exit 0\n"
        << "the converter wrote an incomplete PDF" << FailureKind::NotAnEbook;
    QTest::newRow("exit 0, nothing written")
        << "exit 0\n"
        << "the converter wrote no PDF" << FailureKind::NotAnEbook;
}

// A book counts as converted only when the converter ended normally with status 0 and left a
// whole PDF; otherwise the earlier PDF of that name stays as it was and nothing else is left.
void TestConversionParts::onlyACompletePdfFromANormalEndCounts()
{
    QFETCH(QString, converterBody);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString folder = dir.path();
    // The earlier PDF has distinct contents, so the check can show it was neither replaced nor
    // touched.
    const QString output = writeFile(folder + QStringLiteral("/out/big.pdf"), WholePdf + "earlier");
    ConversionTask task;
    task.position = 1;
    task.inputPath = writeFile(folder + QStringLiteral("/big.azw3"));
    task.outputPath = output;
    // The input is written with no contents given; each row's script sets the converter's ending.
    task.converterPath = writeConverter(folder + QStringLiteral("/converter"), converterBody);
    task.logPath = folder + QStringLiteral("/debug.txt");
    QStringList failedSteps;
    const std::optional<ConversionOutcome> outcome = runJob(task, &failedSteps);
    QVERIFY(outcome);
    QVERIFY(!outcome->converted);
    QCOMPARE(outcome->reason, reason);
    QTEST(outcome->kind, "kind");
    // The error detail joins the outcome's explanation with its reason in parentheses.
    QCOMPARE(outcome->errorDetail(), " Error: " + outcome->explanation + " (" + reason + ")");
    QCOMPARE(readFile(output), WholePdf + "earlier");
    QCOMPARE(QDir(folder + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"big.pdf"});
    QVERIFY(failedSteps.isEmpty());
}

void TestConversionParts::ourReasonsInTheLanguageAndInEnglishForScripts_data()
{
    QTest::addColumn<ReasonMaker>("reason");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("german");
    QTest::newRow("stopped") << ReasonMaker(StoppedDuringReason)
                             << "the run was stopped during its conversion"
                             << "die Konvertierung wurde währenddessen abgebrochen";
    // 3900 seconds is 3600 + 300, spoken as 1 hour 5 minutes.
    QTest::newRow("stalled, with a time in words")
        << ReasonMaker([] { return StalledReason(std::chrono::seconds(3900)); })
        << "the converter stopped responding (no progress for 1 hour 5 minutes)"
        << "der Konverter reagierte nicht mehr (kein Fortschritt seit 1 Stunde 5 Minuten)";
    // The 11 bytes are those of the last part, "%1 book.pdf". The %1 in the path is kept as it is
    // and is not filled in as an argument.
    QTest::newRow("numbers and a path, even one that looks like a place holder")
        << ReasonMaker([] { return NameTooLongReason(QStringLiteral("/out/%1 book.pdf"), 255); })
        << "the name of its PDF is too long for its folder (11 bytes, at most 255): /out/%1 "
           "book.pdf"
        << "der Name seiner PDF-Datei ist zu lang für den Ordner (11 Bytes, höchstens 255): "
           "/out/%1 book.pdf";
    QTest::newRow("no such file") << ReasonMaker(NoSuchFileReason) << "no such file"
                                  << "Datei nicht gefunden";
}

void TestConversionParts::ourReasonsInTheLanguageAndInEnglishForScripts()
{
    QFETCH(ReasonMaker, reason);
    // The reason is made while German is installed; the second install returns to the C locale
    // before the checks.
    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    ConversionOutcome outcome;
    outcome.setReason(reason());
    InstallTranslations(QLocale::c());
    // People read the reason in their language, in the list and the final message; scripts read
    // it in English.
    QTEST(outcome.reason, "german");
    QTEST(outcome.reasonForScripts(), "english");
}

// A folder the user locks while the PDF is being made is left as the user made it: the PDF is not
// saved, and the book's reason says that the temporary file could not be removed either. The
// system's words in it read English for scripts, also where the C library speaks German.
void TestConversionParts::aFolderThatKeepsTheTemporaryFileIsLeftAsItIs()
{
    const GermanSystemMessages german;
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString out = folder + QStringLiteral("/out");
    QDir().mkpath(out);
    const QString written = folder + QStringLiteral("/written");
    const QString locked = folder + QStringLiteral("/locked");
    ConversionTask task;
    task.position = 1;
    task.inputPath = writeFile(folder + QStringLiteral("/big.azw3"));
    task.outputPath = out + QStringLiteral("/big.pdf");
    // The script writes a whole PDF, marks that by creating the written file, then waits up to 400
    // × 0.05 = 20 seconds for the locked file before it exits.
    task.converterPath = writeConverter(
        folder + QStringLiteral("/converter"),
        QStringLiteral(
            "cat \"$WHOLE_PDF\" > \"$2\"\ntouch '%1'\n"
            "i=0; while [ ! -e '%2' ] && [ $i -lt 400 ]; do sleep 0.05; i=$((i+1)); done\n")
            .arg(written, locked));
    task.logPath = folder + QStringLiteral("/debug.txt");
    ConversionJob job([](int, const QString &) {});
    std::optional<ConversionOutcome> outcome;
    connect(&job, &ConversionJob::finished,
            [&](const ConversionOutcome &ended) { outcome = ended; });
    job.start(task);
    // The folder is locked only once the PDF exists and while the converter is still waiting.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(written), 20000);
    const bool lockable = lockFolder(out);
    // Creating this file lets the converter exit, so the job tries to save into the locked folder.
    writeFile(locked);
    QTRY_VERIFY_WITH_TIMEOUT(outcome.has_value(), 20000);
    // The mode and the leftover temporary files are read before unlocking, while the lock is still
    // in force.
    struct stat after;
    QVERIFY(::stat(QFile::encodeName(out).constData(), &after) == 0);
    const QStringList left = temporaryOutputsIn(out);
    unlockFolder(out);
    // The skip comes after unlockFolder, so that even a skipped run leaves the folder open for
    // QTemporaryDir to remove.
    if (!lockable)
        QSKIP("No folder can be locked here.");

    QVERIFY(!outcome->converted);
    QCOMPARE(outcome->kind, FailureKind::OutputNotWritable);
    // The one temporary file left is the PDF that could not be removed from the locked folder.
    QCOMPARE(left.size(), 1);
    const QString temporary = out + QLatin1Char('/') + left.first();
    QVERIFY2(
        outcome->reason.startsWith("the PDF could not be saved as " + task.outputPath + ": ") &&
            outcome->reason.contains("; its temporary file " + temporary +
                                     " could not be removed: "),
        qPrintable(outcome->reason));
    // 0555 is read and search for everyone, with no write.
    QCOMPARE(after.st_mode & 07777, mode_t(0555));
    // A locked folder refuses with EACCES, or with EPERM where the test is root and made it
    // immutable.
    const QRegularExpression english(
        QStringLiteral("^the PDF could not be saved as %1: (Permission denied|Operation not "
                       "permitted); its temporary file %2 could not be removed: (Permission "
                       "denied|Operation not permitted)$")
            .arg(QRegularExpression::escape(task.outputPath),
                 QRegularExpression::escape(temporary)));
    QVERIFY2(english.match(outcome->reasonForScripts()).hasMatch(),
             qPrintable(outcome->reasonForScripts()));
    // Where German system messages are active, the reason for people has no English system words.
    if (german.active())
        QVERIFY2(!outcome->reason.contains(QLatin1String("Permission denied")) &&
                     !outcome->reason.contains(QLatin1String("Operation not permitted")),
                 qPrintable(outcome->reason));
}

// main needs only the class declaration, so the slot defined below it still runs.
QTEST_GUILESS_MAIN(TestConversionParts)
// Where the C library speaks German, a reason that quotes it reads German for people and English
// for scripts, which must read the same JSON in every language.
void TestConversionParts::theSystemsWordsInAReasonAreEnglishForScripts()
{
    // Held in an optional so that German can be switched off midway with reset, before the English
    // checks.
    std::optional<GermanSystemMessages> german(std::in_place);
    if (!german->active())
        QSKIP("no German locale can be made here, or the C library has no German messages");
    // All three reasons are built while the C library speaks German.
    const QList<Reason> reasons{UnreadableFileReason(EACCES),
                                FolderNotWritableReason(QStringLiteral("/out"), EROFS),
                                KeptFolderReason(QStringLiteral("/out/Austen"), ENOSPC)};
    // The German word for EACCES is taken now, while German is still active, for comparison after
    // the reset.
    const QString germanDenied = QString::fromLocal8Bit(std::strerror(EACCES));
    german.reset();

    // No translations are installed here, so the program's own wording is English and only the
    // system's part is German; the English field has English throughout.
    QCOMPARE(reasons[0].text, "the file cannot be read: " + germanDenied);
    QCOMPARE(reasons[0].english, QStringLiteral("the file cannot be read: Permission denied"));
    QCOMPARE(reasons[1].english,
             QStringLiteral("the folder for its PDF cannot be written to: /out: Read-only file "
                            "system"));
    QCOMPARE(reasons[2].english,
             QStringLiteral("the folder for its PDF could not be made: /out/Austen: No space left "
                            "on device"));
}

#include "test_conversion_parts.moc"
