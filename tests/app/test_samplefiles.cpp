/*
 * Tests the sample-book feature: scrambling and unscrambling text with a cycling key, the
 * scrambled sample list's round trip through the settings store, and the main form's start-up and
 * button behaviour. Most tests build a TestEnvironment, write fake sample files beside the program
 * with makeSamples, and construct Form1, whose construction stores the list on first start. They
 * then click the samples button and check the book list and the scripted dialogs' recorded
 * messages and opened URLs. The stored list is always read back from the settings file, as a later
 * start would see it. The last test checks the real books shipped in the built program folder.
 */
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/SampleFiles.h"
#include "base/RuntimeError.h"
#include "inputs/FolderScan.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QtEndian>
#include <QtTest>

namespace
{

// Builds a string with one character per given code, so rows can name exact codes, including
// control and high ones.
QString codes(std::initializer_list<int> values)
{
    QString text;
    for (int value : values)
        text.append(QChar(value));
    return text;
}

// Every character code from first to last, stepping by step.
QString codeRun(int first, int last, int step = 1)
{
    QString text;
    // The loop direction follows the sign of step, so codeRun(255, 1, -1) counts down from 255 to
    // 1 inclusive.
    for (int value = first; step > 0 ? value <= last : value >= last; value += step)
        text.append(QChar(value));
    return text;
}

// The list is taken by value, so sorting leaves the caller's list in its original order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// The sample list as a later start would find it: read from the store's file afresh.
QString storedSnapshot(TestEnvironment &test)
{
    // A missing key reads as "(missing)" rather than empty, so a test can tell a value written
    // empty from one never written.
    return test.storedValue(SettingKey::Snapshot, QStringLiteral("(missing)"));
}

QStringList storedEntries(TestEnvironment &test)
{
    // Unscrambles the stored snapshot and splits it into one path per sample.
    return SampleEntries(SampleListFromSnapshot(storedSnapshot(test)));
}

QStringList makeSamples(TestEnvironment &test, const QStringList &names)
{
    QStringList paths;
    // Every sample gets the same small content; the paths come back in the order the names were
    // given.
    for (const QString &name : names)
        paths.append(writeFile(test.programFolder() + "/Samples/" + name, "BOOKMOBI sample"));
    return paths;
}

QStringList listedPaths(const Form1 &form)
{
    return form.bookList->paths();
}

// Dialogs whose desktop hand-off fails, to see the error box of the button.
class FailingDesktop : public ScriptedDialogs
{
public:
    // Throws instead of opening anything, so the error reaches the samples button's handler and
    // comes out as an error box.
    void openOnDesktop(const QUrl &) override
    {
        throw RuntimeError(RuntimeError::FileNotFound, QStringLiteral("File not found"));
    }
};

} // namespace

class TestSampleFiles : public QObject
{
    Q_OBJECT
private slots:
    void scrambleTable_data();
    void scrambleTable();
    void everyCodeFrom1To255ComesBackAtEveryKeyPosition();
    void storeKeepsEveryScrambledCode_data();
    void storeKeepsEveryScrambledCode();
    void sampleListSurvivesTheStore_data();
    void sampleListSurvivesTheStore();
    void listIsJoinedAndSplitAtBars();

    void firstStartStoresTheList();
    void storedListIsNotRebuilt();
    void pressingTwiceAddsEachSampleOnceAndAsksTwice();
    void deletedSampleIsSkippedSilently();
    void emptyOrMissingFolderIsListedAgainNextStart_data();
    void emptyOrMissingFolderIsListedAgainNextStart();
    void answerDecidesWhetherTheFolderOpens_data();
    void answerDecidesWhetherTheFolderOpens();
    void neverStoredListAddsNothingButAsks();
    void failureInTheButtonReportsLine100();
    void unwritableStoreReportsLine108AtStart();

    void shippedBooksStandBesideTheProgram();
};

void TestSampleFiles::scrambleTable_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("scrambled");
    // Scrambling adds the key character's code and wraps anything above 255 by subtracting 255:
    // 200 + 100 = 300, and 300 - 255 = 45.
    QTest::newRow("200 with key 100 gives 45") << codes({200}) << codes({100}) << codes({45});
    QTest::newRow("sum of 255 stays") << codes({147}) << "l" << codes({255});
    // 148 + 108 ('l') = 256, which wraps to 1, so no scrambled code becomes 0; the row above, 147
    // + 108 = 255, is not wrapped.
    QTest::newRow("sum of 256 wraps to 1") << codes({148}) << "l" << codes({1});
    // 255 + 108 = 363, and 363 - 255 = 108, so a plain code of 255 acts like no shift at all.
    QTest::newRow("255 with l wraps to 108") << codes({255}) << "l" << codes({108});
    // l a r k s p u r, then l again for the ninth character.
    QTest::newRow("nine characters reuse the first key character")
        << "AAAAAAAAA" << SampleListKey << codes({173, 162, 179, 172, 180, 177, 182, 179, 173});
    // Characters pair with the key from its first character: 97 + 120 = 217 and 98 + 121 = 219;
    // 'z' goes unused.
    QTest::newRow("key cycles from its start") << "ab"
                                               << "xyz" << codes({97 + 120, 98 + 121});
    // Five 'a's against "ab" alternate 97 + 97 = 194 and 97 + 98 = 195, ending on the key's first
    // character.
    QTest::newRow("short key cycles twice") << "aaaaa"
                                            << "ab" << codes({194, 195, 194, 195, 194});
    QTest::newRow("path") << "/s" << SampleListKey << codes({47 + 108, 115 + 97});
    // Empty text scrambles to empty text.
    QTest::newRow("empty text") << "" << SampleListKey << "";
}

void TestSampleFiles::scrambleTable()
{
    QFETCH(QString, plain);
    QFETCH(QString, key);
    QFETCH(QString, scrambled);
    // Each row is checked in both directions, so unscrambling must exactly undo scrambling for
    // every row.
    QCOMPARE(ScrambleText(plain, key), scrambled);
    QCOMPARE(UnscrambleText(scrambled, key), plain);
}

void TestSampleFiles::everyCodeFrom1To255ComesBackAtEveryKeyPosition()
{
    // Each code meets each of the key's eight characters: 255 codes, shifted by one per pass.
    QString plain;
    for (int pass = 0; pass < 8; ++pass)
        plain += codeRun(1, 255) + QChar(1 + pass);
    const QString scrambled = ScrambleText(plain, SampleListKey);
    QCOMPARE(scrambled.size(), plain.size());
    // No scrambled code may fall outside 1 to 255; a failing code is printed.
    for (QChar c : scrambled)
        QVERIFY2(c.unicode() >= 1 && c.unicode() <= 255, qPrintable(QString::number(c.unicode())));
    QCOMPARE(UnscrambleText(scrambled, SampleListKey), plain);
    // A character without a single-byte code is taken as "?".
    QCOMPARE(ScrambleText(QStringLiteral("\u20ac"), "l"), codes({'?' + 108}));
}

void TestSampleFiles::storeKeepsEveryScrambledCode_data()
{
    QTest::addColumn<QString>("value");
    // The store must give back raw codes unchanged, including control and high codes and text a
    // settings file format could alter: a leading '@', edge blanks, commas, quotes and brackets.
    QTest::newRow("codes 1 to 255") << codeRun(1, 255);
    QTest::newRow("codes 255 down to 1") << codeRun(255, 1, -1);
    QTest::newRow("leading at sign") << "@ByteArray(x)";
    QTest::newRow("leading and trailing blanks") << "  a b  ";
    QTest::newRow("commas") << "a,b,c";
    QTest::newRow("quotes and backslashes") << "\"a\\b\";=[x]";
    QTest::newRow("control codes alone") << codeRun(1, 31);
    QTest::newRow("high codes alone") << codeRun(128, 255);
}

void TestSampleFiles::storeKeepsEveryScrambledCode()
{
    QFETCH(QString, value);
    TestEnvironment test;
    // Written through the environment's store, then read back from the file afresh.
    test.settings().write(SettingKey::Snapshot, value);
    QCOMPARE(storedSnapshot(test), value);
}

void TestSampleFiles::sampleListSurvivesTheStore_data()
{
    QTest::addColumn<QString>("list");
    // Sample paths are joined by '|'.
    QTest::newRow("plain") << "/opt/quiremill/Samples/a.azw3|/opt/quiremill/Samples/b.azw";
    QTest::newRow("accented letters")
        << QStringLiteral("/home/zoë/Quiremill/Samples/Émile – Thérèse.azw3|/x/Samples/Ærø.azw");
    QTest::newRow("other scripts") << QStringLiteral(
        "/opt/Samples/日本語の本.azw3|/opt/Samples/Кни́га.azw|/opt/Samples/📚.azw3");
    QTest::newRow("empty") << "";
}

void TestSampleFiles::sampleListSurvivesTheStore()
{
    QFETCH(QString, list);
    TestEnvironment test;
    const QString snapshot = SnapshotFromSampleList(list);
    test.settings().write(SettingKey::Snapshot, snapshot);
    const QString read = storedSnapshot(test);
    QCOMPARE(read, snapshot);
    QCOMPARE(SampleListFromSnapshot(read), list);
    // The store never sees the list in the clear.
    if (!list.isEmpty())
        QVERIFY(!read.contains(QStringLiteral("Samples")));
}

void TestSampleFiles::listIsJoinedAndSplitAtBars()
{
    // Plain ASCII lists are kept exactly as the character-wise scrambling gives them.
    const QString list = SampleListFor("/p", {"a.azw3", "b c.azw"});
    // SampleListFor puts the folder plus "/Samples/" before each name and joins them with '|';
    // blanks in names are kept.
    QCOMPARE(list, QStringLiteral("/p/Samples/a.azw3|/p/Samples/b c.azw"));
    QCOMPARE(SnapshotFromSampleList(list), ScrambleText(list, SampleListKey));
    QCOMPARE(SampleEntries(list), QStringList({"/p/Samples/a.azw3", "/p/Samples/b c.azw"}));
    // No names give a null string, and splitting an empty list gives no entries, not one empty
    // entry.
    QCOMPARE(SampleListFor("/p", {}), QString());
    QCOMPARE(SampleEntries(QString()), QStringList());
}

void TestSampleFiles::firstStartStoresTheList()
{
    TestEnvironment test;
    const QStringList paths =
        makeSamples(test, {"Poems.azw3", "Fables.azw", QStringLiteral("Thérèse Raquin.azw3")});
    Form1 form(test.environment());
    // Compared sorted, because the folder's listing order need not match makeSamples' order; the
    // next check pins the exact order.
    QCOMPARE(sorted(storedEntries(test)), sorted(paths));
    // Stored in the order the folder lists its files.
    QCOMPARE(storedEntries(test),
             SampleEntries(SampleListFor(test.programFolder(),
                                         ListFiles(test.programFolder() + "/Samples", "*.*"))));
    // Start-up only stores the list: it adds no books and shows no message.
    QCOMPARE(form.bookList->Count(), 0);
    QVERIFY(test.dialogs.messages.isEmpty());
}

void TestSampleFiles::storedListIsNotRebuilt()
{
    TestEnvironment test;
    const QStringList first = makeSamples(test, {"a.azw3"});
    {
        // The inner scope destroys the first form before the second is built, as a program restart
        // would.
        Form1 form(test.environment());
    }
    const QString snapshot = storedSnapshot(test);
    makeSamples(test, {"b.azw3"});
    Form1 again(test.environment());
    // A later start finds a stored value and leaves it unchanged, so b.azw3 never joins the list.
    QCOMPARE(storedSnapshot(test), snapshot);
    QCOMPARE(storedEntries(test), first);
}

void TestSampleFiles::pressingTwiceAddsEachSampleOnceAndAsksTwice()
{
    TestEnvironment test;
    makeSamples(test, {"a.azw3", "b.azw", "c.azw3"});
    Form1 form(test.environment());
    const QStringList remembered = storedEntries(test);
    // A sample the user had already added stays where it is and is not added again.
    form.bookList->Append(remembered.at(1));

    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    // The pre-added entry keeps first place; the others follow in stored order, with the duplicate
    // skipped.
    const QStringList expected = {remembered.at(1), remembered.at(0), remembered.at(2)};
    QCOMPARE(listedPaths(form), expected);

    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    // The second click finds every sample already listed and adds nothing, but it still asks the
    // question.
    QCOMPARE(listedPaths(form), expected);

    // No answer is queued, and nothing is opened, so without an answer the folder stays closed.
    QCOMPARE(test.dialogs.messages.size(), 2);
    for (const ScriptedDialogs::Message &message : test.dialogs.messages) {
        QVERIFY(message.question);
        QCOMPARE(message.title, form.appTitle());
        QCOMPARE(message.text, SampleFolderQuestion());
    }
    QCOMPARE(SampleFolderQuestion(),
             QStringLiteral("Would you like this software to open the folder where these sample "
                            "files are stored (so that you can view them before working with "
                            "them)?"));
    QVERIFY(test.dialogs.opened.isEmpty());
}

void TestSampleFiles::deletedSampleIsSkippedSilently()
{
    TestEnvironment test;
    const QStringList paths = makeSamples(test, {"a.azw3", "b.azw", "c.azw3"});
    Form1 form(test.environment());
    // The file is removed after the list was stored, so the stored list names a missing file.
    QVERIFY(QFile::remove(paths.at(1)));
    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    QCOMPARE(sorted(listedPaths(form)), QStringList({paths.at(0), paths.at(2)}));
    // The question is the only message: the missing file causes no error box.
    QCOMPARE(test.dialogs.texts(), QStringList({SampleFolderQuestion()}));
}

void TestSampleFiles::emptyOrMissingFolderIsListedAgainNextStart_data()
{
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("subFolderFile");
    QTest::newRow("missing folder") << false << "";
    QTest::newRow("empty folder") << true << "";
    // A book inside a sub-folder does not count, so the folder is treated as empty.
    QTest::newRow("only a sub-folder") << true << "inner/book.azw3";
}

void TestSampleFiles::emptyOrMissingFolderIsListedAgainNextStart()
{
    QFETCH(bool, makeFolder);
    QFETCH(QString, subFolderFile);
    TestEnvironment test;
    const QString samples = test.programFolder() + "/Samples";
    if (makeFolder)
        QVERIFY(QDir().mkpath(samples));
    if (!subFolderFile.isEmpty())
        writeFile(samples + "/" + subFolderFile);
    {
        Form1 form(test.environment());
        // Stored as an empty string, unlike the "(missing)" default.
        QCOMPARE(storedSnapshot(test), QString()); // written, and written empty
        QTest::mouseClick(form.samplesButton, Qt::LeftButton);
        QCOMPARE(form.bookList->Count(), 0);
        QCOMPARE(test.dialogs.texts(), QStringList({SampleFolderQuestion()}));
    }
    // Because the stored value is empty, the next start builds the list again, unlike
    // storedListIsNotRebuilt.
    const QStringList later = makeSamples(test, {"late.azw3"});
    Form1 next(test.environment());
    QCOMPARE(storedEntries(test), later);
    QTest::mouseClick(next.samplesButton, Qt::LeftButton);
    QCOMPARE(listedPaths(next), later);
}

void TestSampleFiles::answerDecidesWhetherTheFolderOpens_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestSampleFiles::answerDecidesWhetherTheFolderOpens()
{
    QFETCH(bool, answer);
    TestEnvironment test;
    makeSamples(test, {"a.azw3"});
    Form1 form(test.environment());
    // The queued answer is taken by the folder question after the click.
    test.dialogs.yesNoAnswers.enqueue(answer);
    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    QCOMPARE(form.bookList->Count(), 1);
    const QList<QUrl> expected =
        answer ? QList<QUrl>{QUrl::fromLocalFile(test.programFolder() + "/Samples/")}
               : QList<QUrl>{};
    QCOMPARE(test.dialogs.opened, expected);
    if (answer)
        QVERIFY(test.dialogs.opened.first().isLocalFile());
}

void TestSampleFiles::neverStoredListAddsNothingButAsks()
{
    // Without a stored list the button reads "False", which names no file.
    TestEnvironment test;
    makeSamples(test, {"a.azw3"});
    InputList list;
    const AppEnvironment environment = test.environment();
    // Called without building Form1, so no snapshot was ever written for it to read.
    LoadSampleFiles(list, environment, nullptr, QStringLiteral("Title"));
    QCOMPARE(list.Count(), 0);
    QCOMPARE(test.dialogs.messages.size(), 1);
    QCOMPARE(test.dialogs.messages.first().title, QStringLiteral("Title"));
}

void TestSampleFiles::failureInTheButtonReportsLine100()
{
    TestEnvironment test;
    FailingDesktop dialogs;
    // Answering Yes makes the button try to open the folder, which throws.
    dialogs.yesNoAnswers.enqueue(true);
    AppEnvironment environment = test.environment();
    environment.dialogs = &dialogs;
    makeSamples(test, {"a.azw3"});
    Form1 form(environment);
    QTest::mouseClick(form.samplesButton, Qt::LeftButton);
    // The sample added before the failure stays in the list.
    QCOMPARE(form.bookList->Count(), 1);
    QCOMPARE(dialogs.messages.size(), 2);
    // The error box comes second, after the question.
    const ScriptedDialogs::Message &box = dialogs.messages.at(1);
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.icon, Dialogs::Icon::Warning);
    // The report starts with the error text, then names the click handler and position, separated
    // by CR LF and followed by CR CR.
    QVERIFY2(
        box.text.startsWith(QStringLiteral(
            "File not found\r\nin Vellumio2021/08/31.Form1.PushButton7_Click at line 100\r\r")),
        qPrintable(box.text));
}

void TestSampleFiles::unwritableStoreReportsLine108AtStart()
{
    TestEnvironment test;
    makeSamples(test, {"a.azw3"});
    // A folder where the store's file should be: nothing can be saved.
    QVERIFY(QDir().mkpath(test.settingsFile()));
    // Reopened so the store now points at the blocked path.
    test.reopenSettings();
    Form1 form(test.environment());
    QStringList boxes;
    // Other boxes may appear, but exactly one must name the form-load handler and its position.
    for (const QString &text : test.dialogs.texts())
        if (text.contains(QStringLiteral("Form_Load at line 108")))
            boxes.append(text);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiremill")); // start-up went on
}

void TestSampleFiles::shippedBooksStandBesideTheProgram()
{
    // The built program folder comes from an environment variable, and the test fails if it is
    // unset.
    const QString binFolder = qEnvironmentVariable("QUIREMILL_BIN_DIR");
    QVERIFY2(!binFolder.isEmpty(), "QUIREMILL_BIN_DIR is not set");
    const QStringList names = ListFiles(binFolder + "/Samples", "*.*");
    QVERIFY2(names.size() >= 3, qPrintable(names.join(", ")));
    int kf8 = 0;
    int mobi = 0;
    for (const QString &name : names) {
        QFile book(binFolder + "/Samples/" + name);
        QVERIFY(book.open(QIODevice::ReadOnly));
        const QByteArray bytes = book.readAll();
        // Each book must be larger than 8 KiB and smaller than 200 KiB.
        QVERIFY2(bytes.size() > 8 * 1024 && bytes.size() < 200 * 1024, qPrintable(name));
        // A Palm database of type BOOK, creator MOBI, whose first record carries the MOBI header
        // and its format version: 6 for the older MOBI books (.azw), 8 for KF8 (.azw3).
        QCOMPARE(bytes.mid(60, 8), QByteArray("BOOKMOBI"));
        // Reads the big-endian 32-bit offset of the first record from the database's record list.
        const quint32 record0 = qFromBigEndian<quint32>(bytes.constData() + 78);
        // The MOBI header's identifier sits 16 bytes into the first record.
        QCOMPARE(bytes.mid(record0 + 16, 4), QByteArray("MOBI"));
        // The format version is read as a big-endian 32-bit value 36 bytes into the first record.
        const quint32 version = qFromBigEndian<quint32>(bytes.constData() + record0 + 36);
        if (name.endsWith(".azw3")) {
            QCOMPARE(version, 8u);
            ++kf8;
        } else if (name.endsWith(".azw")) {
            QCOMPARE(version, 6u);
            ++mobi;
        } else {
            // Any file that is neither .azw3 nor .azw fails the test.
            QFAIL(qPrintable("not a book: " + name));
        }
    }
    QVERIFY(kf8 >= 1);
    QVERIFY(mobi >= 1);
    // No sources folder may ship beside the books.
    QVERIFY(!QFileInfo::exists(binFolder + "/Samples/sources"));
}

QTEST_MAIN(TestSampleFiles)
#include "test_samplefiles.moc"
