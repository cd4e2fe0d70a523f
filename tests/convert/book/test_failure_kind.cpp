/*
 * Checks how a book that was not converted gets a failure kind and an explanation. ReadBookHeader
 * reads a file written into the shared scratch folder and returns a verdict, title and authors.
 * ExplainConverterFailure joins the converter's error line with that verdict into a FailureKind
 * and an optional sentence of its own. ConversionOutcome keeps the reason and joins sentence and
 * reason into the text people see. The last test runs BatchRun from start to finish with a
 * converter script that fails on purpose.
 */
#include "convert/book/FailureKind.h"
#include "convert/ebook/BookHeader.h"
#include "convert/run/BatchRun.h"
#include "support/BookFixture.h"
#include "support/StandInConverter.h"

#include <QTemporaryDir>
#include <QtTest>

// Why a book was not converted, as a kind for scripts and a sentence for people: what the book's
// own header shows, what the converter's error line names, and how the two are shown together.
Q_DECLARE_METATYPE(BookHeader::Verdict)
Q_DECLARE_METATYPE(FailureKind)

class TestFailureKind : public QObject
{
    Q_OBJECT
private slots:
    // Stops the whole test case at once if the scratch folder could not be made, since every
    // data-driven test writes its books there through file().
    void initTestCase();
    void theHeaderTellsWhatAFileIs_data();
    void theHeaderTellsWhatAFileIs();
    void theHeaderNamesTheBook_data();
    void theHeaderNamesTheBook();
    void aConverterFailureIsExplained_data();
    void aConverterFailureIsExplained();
    void kindsHaveStableIdentifiersAndSentences();
    void theSentenceComesBeforeTheReason();
    void aRunExplainsEachFailure();

private:
    // Writes the bytes under the given name inside m_dir through writeBookFile and returns the
    // path that call gives back; rows that pass the same name all use the same path.
    QString file(const QString &name, const QByteArray &bytes);
    // One scratch folder for the whole test object, so files from earlier rows stay there until
    // the object is destroyed.
    QTemporaryDir m_dir;
};

namespace
{

// The fixture's encryption field set to 2; used as a Protected row in the header table and as the
// locked input of the batch run.
QByteArray protectedBook()
{
    BookFixture book;
    book.encryption = 2;
    return BookBytes(book);
}

// A book whose download stopped half-way: its later records lie past the end of the file.
QByteArray cutOffBook()
{
    // 3000 bytes of text make the book long enough that dropping its last 1500 bytes still leaves
    // the header and record table whole.
    BookFixture book;
    book.text = QByteArray(3000, 'x');
    const QByteArray whole = BookBytes(book);
    return whole.left(whole.size() - 1500);
}

} // namespace

void TestFailureKind::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

QString TestFailureKind::file(const QString &name, const QByteArray &bytes)
{
    return writeBookFile(m_dir.filePath(name), bytes);
}

void TestFailureKind::theHeaderTellsWhatAFileIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BookHeader::Verdict>("verdict");
    BookFixture plain;
    plain.type = "TEXtREAd";
    // A plain PalmDOC book keeps its reading position where a MOBI book keeps its encryption.
    plain.readingPosition = 0x00020001;
    BookFixture oldDrm;
    oldDrm.encryption = 1;
    // A copy of the default fixture's bytes with one big-endian 32-bit value overwritten in place,
    // so the file keeps its size and only the record order is wrong.
    QByteArray outOfOrder = BookBytes(BookFixture());
    // The second record's offset before the first one's.
    qToBigEndian<quint32>(80, outOfOrder.data() + 78 + 8);

    // The rows cover every verdict except Unreadable, which only the explanation table uses.
    QTest::newRow("a MOBI book") << BookBytes(BookFixture()) << BookHeader::Verdict::Book;
    QTest::newRow("a plain PalmDOC book") << BookBytes(plain) << BookHeader::Verdict::Book;
    QTest::newRow("encryption 2") << protectedBook() << BookHeader::Verdict::Protected;
    QTest::newRow("encryption 1") << BookBytes(oldDrm) << BookHeader::Verdict::Protected;
    // Both rows for the newer container pad their fixed leading bytes with 200 zero bytes, so the
    // file is longer than those leading bytes alone.
    QTest::newRow("the newer container")
        << QByteArray("CONT\x02\x00\x12\x00", 8) + QByteArray(200, '\0')
        << BookHeader::Verdict::Kfx;
    QTest::newRow("the newer container, encrypted") << QByteArray("\xea"
                                                                  "DRMION\xee") +
                                                           QByteArray(200, '\0')
                                                    << BookHeader::Verdict::Kfx;
    // A zero-length file is Empty, while a one-byte file is NotABook: the two are told apart.
    QTest::newRow("empty") << QByteArray() << BookHeader::Verdict::Empty;
    QTest::newRow("one byte") << QByteArray("x") << BookHeader::Verdict::NotABook;
    QTest::newRow("text") << QByteArray("Chapter one\n").repeated(20)
                          << BookHeader::Verdict::NotABook;
    // A file that starts like a ZIP archive must count as NotABook, not as a damaged book.
    QTest::newRow("a ZIP (an EPUB renamed)")
        << QByteArray("PK\x03\x04", 4) + QByteArray(200, 'e') << BookHeader::Verdict::NotABook;
    QTest::newRow("cut off") << cutOffBook() << BookHeader::Verdict::Damaged;
    // Prefixes of 82 and 70 bytes cut the default book inside its record table and inside its
    // header; both must be Damaged, not NotABook.
    QTest::newRow("cut off in its record table")
        << BookBytes(BookFixture()).left(82) << BookHeader::Verdict::Damaged;
    QTest::newRow("cut off in its header")
        << BookBytes(BookFixture()).left(70) << BookHeader::Verdict::Damaged;
    QTest::newRow("records out of order") << outOfOrder << BookHeader::Verdict::Damaged;
}

void TestFailureKind::theHeaderTellsWhatAFileIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BookHeader::Verdict, verdict);
    // Every row uses the same .azw3 name, so only the bytes can change the verdict; a text file
    // with that name is still NotABook.
    QCOMPARE(ReadBookHeader(file(QStringLiteral("book.azw3"), bytes)).verdict, verdict);
}

void TestFailureKind::theHeaderNamesTheBook_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("authors");
    // This fixture has both an EXTH title and a full name; the expected title is the EXTH one, so
    // that one comes first.
    BookFixture both;
    both.exthTitle = QStringLiteral("Either/Or: A Fragment of Life");
    both.fullName = QStringLiteral("Either-Or");
    both.authors = {QStringLiteral("Søren Kierkegaard"), QStringLiteral("Victor Eremita")};
    BookFixture fullNameOnly;
    fullNameOnly.fullName = QStringLiteral("Der grüne Heinrich");
    // Copies fullNameOnly, so it keeps the same non-ASCII full name, and sets encoding 1252; the
    // name must come back unchanged either way.
    BookFixture windows = fullNameOnly;
    windows.encoding = 1252;
    windows.authors = {QStringLiteral("Gottfried Keller")};
    BookFixture none;
    BookFixture rightToLeft;
    rightToLeft.exthTitle = QStringLiteral("ألف ليلة وليلة");
    BookFixture plain;
    plain.type = "TEXtREAd";

    QTest::newRow("EXTH title over the full name")
        << BookBytes(both) << both.exthTitle << both.authors;
    QTest::newRow("the full name alone")
        << BookBytes(fullNameOnly) << fullNameOnly.fullName << QStringList();
    QTest::newRow("Windows Latin")
        << BookBytes(windows) << windows.fullName << QStringList{"Gottfried Keller"};
    QTest::newRow("right-to-left")
        << BookBytes(rightToLeft) << rightToLeft.exthTitle << QStringList();
    // A book without any names gives an empty QString and an empty list, not an error.
    QTest::newRow("no names") << BookBytes(none) << QString() << QStringList();
    QTest::newRow("a plain PalmDOC book") << BookBytes(plain) << QString() << QStringList();
}

void TestFailureKind::theHeaderNamesTheBook()
{
    QFETCH(QByteArray, bytes);
    const BookHeader header = ReadBookHeader(file(QStringLiteral("named.azw3"), bytes));
    // Each row, including the plain PalmDOC book without names, must still read as Book before its
    // names are compared.
    QCOMPARE(header.verdict, BookHeader::Verdict::Book);
    QTEST(header.title, "title");
    QTEST(header.authors, "authors");
}

void TestFailureKind::aConverterFailureIsExplained_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<BookHeader::Verdict>("verdict");
    QTest::addColumn<FailureKind>("kind");
    QTest::addColumn<QString>("sentence");
    using V = BookHeader::Verdict;
    const QString kfx = QStringLiteral(
        "calibre.ebooks.mobi.reader.mobi6.KFXError: This is a KFX book. It cannot be processed.");
    // A DRMError line gives Protected with an empty sentence; in the batch run below such an
    // outcome then shows FailureSentence(Protected).
    QTest::newRow("DRMError") << "calibre.ebooks.DRMError: Kurzanleitung" << V::Book
                              << FailureKind::Protected << QString();
    // An encrypted header decides the kind whatever the converter's line says.
    QTest::newRow("encrypted header, any line")
        << "ValueError: something" << V::Protected << FailureKind::Protected << QString();
    QTest::newRow("KFXError") << kfx << V::Book << FailureKind::UnsupportedFormat << KfxSentence();
    QTest::newRow("the newer container, unknown type")
        << "calibre.ebooks.mobi.MobiError: Unknown book type: b'\\x00\\x00'" << V::Kfx
        << FailureKind::UnsupportedFormat << KfxSentence();
    // The same "Unknown book type" message splits by header: Kfx gives UnsupportedFormat with
    // KfxSentence, NotABook gives NotAnEbook with NoBookSentence, and Book gives NotAnEbook with
    // no sentence of its own.
    QTest::newRow("no book, unknown type")
        << "calibre.ebooks.mobi.MobiError: Unknown book type: b'AT ALL.\\n'" << V::NotABook
        << FailureKind::NotAnEbook << NoBookSentence();
    QTest::newRow("no book, struct.error")
        << "struct.error: unpack requires a buffer of 2 bytes" << V::NotABook
        << FailureKind::NotAnEbook << NoBookSentence();
    // A Damaged header also gives NotAnEbook; only the sentence, DamagedBookSentence rather than
    // NoBookSentence, tells a damaged book from a file that is no book.
    QTest::newRow("cut off") << "TypeError: ord() expected a character" << V::Damaged
                             << FailureKind::NotAnEbook << DamagedBookSentence();
    QTest::newRow("unknown type of a book the header reads")
        << "calibre.ebooks.mobi.MobiError: Unknown book type: b'XXXX'" << V::Book
        << FailureKind::NotAnEbook << QString();
    // Lines naming errno 28 or 122 give NoSpace, and the next row shows this wins even over a
    // Protected header.
    QTest::newRow("disk full") << "OSError: [Errno 28] No space left on device: '/tmp/x'" << V::Book
                               << FailureKind::NoSpace << QString();
    QTest::newRow("disk full beats the header")
        << "IOError: [Errno 122] Disk quota exceeded" << V::Protected << FailureKind::NoSpace
        << QString();
    QTest::newRow("anything else") << "ValueError: the converter's own trouble" << V::Book
                                   << FailureKind::ConverterFailed << QString();
    // An empty line falls through to ConverterFailed, also when the header says Unreadable.
    QTest::newRow("no line at all")
        << QString() << V::Book << FailureKind::ConverterFailed << QString();
    QTest::newRow("a book gone meanwhile")
        << QString() << V::Unreadable << FailureKind::ConverterFailed << QString();
}

void TestFailureKind::aConverterFailureIsExplained()
{
    QFETCH(QString, line);
    QFETCH(BookHeader::Verdict, verdict);
    // Only the verdict is set and title and authors stay empty, so the explanation can rest on
    // nothing but the verdict and the line.
    BookHeader header;
    header.verdict = verdict;
    const FailureExplanation explained = ExplainConverterFailure(line, header);
    QTEST(explained.kind, "kind");
    QTEST(explained.sentence, "sentence");
}

void TestFailureKind::kindsHaveStableIdentifiersAndSentences()
{
    // Scripts match these words: they never change.
    const QList<std::pair<FailureKind, QString>> ids{
        {FailureKind::Protected, "protected"},
        {FailureKind::UnsupportedFormat, "unsupported-format"},
        {FailureKind::NotAnEbook, "not-an-ebook"},
        {FailureKind::Empty, "empty"},
        {FailureKind::NotFound, "not-found"},
        {FailureKind::Unreadable, "unreadable"},
        {FailureKind::Stalled, "stalled"},
        {FailureKind::Stopped, "stopped"},
        {FailureKind::NoSpace, "no-space"},
        {FailureKind::OutputNotWritable, "output-not-writable"},
        {FailureKind::ConverterMissing, "converter-missing"},
        {FailureKind::ConverterFailed, "converter-failed"},
    };
    // Gathers every sentence: if two kinds shared one, the set would end up smaller than the
    // twelve entries of ids.
    QSet<QString> sentences;
    for (const auto &[kind, id] : ids) {
        QCOMPARE(FailureKindId(kind), id);
        // Reading an id back gives the same kind, so the id and the kind convert both ways.
        QCOMPARE(FailureKindFromId(id), std::optional<FailureKind>(kind));
        const QString sentence = FailureSentence(kind);
        QVERIFY2(sentence.endsWith(QLatin1Char('.')), qPrintable(id));
        sentences.insert(sentence);
    }
    QCOMPARE(sentences.size(), ids.size());
    // None has neither an id nor a sentence.
    QCOMPARE(FailureKindId(FailureKind::None), QString());
    QCOMPARE(FailureSentence(FailureKind::None), QString());
    // Ids are matched case-sensitively: "Protected" with a capital letter is unknown.
    QCOMPARE(FailureKindFromId("Protected"), std::nullopt);
}

void TestFailureKind::theSentenceComesBeforeTheReason()
{
    // setReason sets kind and explanation from the reason. For EmptyFileReason, explainedReason is
    // the Empty sentence, a space and the reason in brackets; errorDetail puts " Error: " in front
    // of that.
    ConversionOutcome outcome;
    outcome.setReason(EmptyFileReason());
    QCOMPARE(outcome.kind, FailureKind::Empty);
    QCOMPARE(outcome.explainedReason(),
             "The file is empty. Download or copy the book again. (the file is empty)");
    QCOMPARE(outcome.errorDetail(),
             " Error: The file is empty. Download or copy the book again. (the file is empty)");
    // Scripts keep reading the reason alone.
    QCOMPARE(outcome.reasonForScripts(), "the file is empty");

    // A reason with a sentence of its own shows that one.
    outcome.setReason(NameNotUtf8Reason(QStringLiteral("/b/\\xFF.azw3")));
    QCOMPARE(outcome.kind, FailureKind::Unreadable);
    QCOMPARE(outcome.explanation, NameNotUtf8Sentence());
    QCOMPARE(outcome.explainedReason(), NameNotUtf8Sentence() + " (name not valid UTF-8)");

    // Without words there is no failure to explain.
    outcome.setReason(Reason());
    QCOMPARE(outcome.kind, FailureKind::None);
    QCOMPARE(outcome.explainedReason(), QString());
    QCOMPARE(outcome.errorDetail(), QString());

    // An outcome made without a reason of ours shows its words as they are.
    ConversionOutcome plain;
    plain.reason = QStringLiteral("ValueError: x");
    QCOMPARE(plain.explainedReason(), "ValueError: x");
}

// The engine explains what each of its ways to fail is: before the converter starts (no file,
// empty) and after it failed (its line and the book's header together), with a converter that
// fails as the real one does on these books.
void TestFailureKind::aRunExplainsEachFailure()
{
    const QString converter = WriteConverterScript(
        m_dir.filePath(QStringLiteral("converter")),
        "#!/bin/sh\n"
        "case \"$1\" in\n"
        "*locked*) echo 'calibre.ebooks.DRMError: Locked' ;;\n"
        "*notes*) echo \"calibre.ebooks.mobi.MobiError: Unknown book type: b'Notes'\" ;;\n"
        "*cut*) echo \"TypeError: ord() expected a character\" ;;\n"
        "*) echo 'Traceback (most recent call last):'; echo 'ValueError: odd' ;;\n"
        "esac\n"
        "exit 1\n");
    QVERIFY(!converter.isEmpty());
    const ConverterOverride useConverter(converter);

    const QString books = m_dir.filePath(QStringLiteral("run"));
    // Six inputs, one for each way to fail: notes.azw3 is plain text, odd.azw3 is a sound default
    // book whose header reads as Book, and missing.azw3 is never written.
    const QStringList inputs{
        writeBookFile(books + "/locked.azw3", protectedBook()),
        writeBookFile(books + "/notes.azw3", "Notes for the book\n"),
        writeBookFile(books + "/cut.azw3", cutOffBook()),
        writeBookFile(books + "/odd.azw3", BookBytes(BookFixture())),
        writeBookFile(books + "/empty.azw3", QByteArray()),
        books + "/missing.azw3",
    };
    QVERIFY(QDir().mkpath(books + "/out"));
    QVERIFY(QDir().mkpath(books + "/temp"));
    BatchRun engine;
    std::optional<RunSummary> summary;
    connect(&engine, &BatchRun::finished, this, [&](const RunSummary &done) { summary = done; });
    RunSettings settings;
    // Two conversions run at once, yet outcomes are compared by index below, so the summary lists
    // them in input order, not in the order they finish.
    settings.conversionsAtOnce = 2;
    settings.tempFolder = books + "/temp";
    OutputChoice choice;
    choice.folderText = books + "/out";
    engine.start(
        inputs, [choice] { return choice; }, settings);
    // The lambda stores the summary through a reference capture; the engine and summary both
    // outlive this wait of up to 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(summary.has_value(), 60000);

    // In input order: locked gets the Protected sentence from its DRM line, notes gets
    // NoBookSentence from its NotABook header, cut gets DamagedBookSentence, and odd gets
    // ConverterFailed. Empty and missing fail before the converter runs, with reasons of their
    // own.
    const QList<std::tuple<FailureKind, QString, QString>> expected{
        {FailureKind::Protected, FailureSentence(FailureKind::Protected),
         "calibre.ebooks.DRMError: Locked"},
        {FailureKind::NotAnEbook, NoBookSentence(),
         "calibre.ebooks.mobi.MobiError: Unknown book type: b'Notes'"},
        {FailureKind::NotAnEbook, DamagedBookSentence(), "TypeError: ord() expected a character"},
        {FailureKind::ConverterFailed, FailureSentence(FailureKind::ConverterFailed),
         "ValueError: odd"},
        {FailureKind::Empty, FailureSentence(FailureKind::Empty), "the file is empty"},
        {FailureKind::NotFound, FailureSentence(FailureKind::NotFound), "no such file"},
    };
    QCOMPARE(summary->outcomes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const ConversionOutcome &outcome = summary->outcomes[i];
        const auto &[kind, sentence, reason] = expected[i];
        QVERIFY(!outcome.converted);
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(outcome.explanation, sentence);
        // The converter's own line stays as it was, for people and scripts.
        QCOMPARE(outcome.reason, reason);
        // For each failure, the text people see is the sentence followed by the converter's or
        // engine's reason in brackets.
        QCOMPARE(outcome.explainedReason(), sentence + " (" + reason + ")");
    }
}

QTEST_GUILESS_MAIN(TestFailureKind)
#include "test_failure_kind.moc"
