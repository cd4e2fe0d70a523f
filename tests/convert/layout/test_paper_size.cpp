/*
 * Tests how the converter's paper-size name is chosen: a named setting wins when it is in the
 * converter's table, otherwise the locale's paper size is matched against that table within a
 * millimetre, and an empty result means no match. Further tests check that the table equals the
 * choices the installed converter lists in its help, that each entry matches only itself, and that
 * LocalePaperSize reads the C locale, a compiled Letter locale and a missing locale.
 * ScopedLocaleEnvironment sets the locale for one scope.
 */
#include "convert/layout/PaperSize.h"
#include "support/LocaleFixture.h"
#include "support/RealConverter.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Runs data-table tests of the name choice and normalising, and tests against a real converter and
// real locales.
class TestPaperSize : public QObject
{
    Q_OBJECT
private slots:
    void paperSizeNameFor_data();
    void paperSizeNameFor();
    void converterPaperSizeName_data();
    void converterPaperSizeName();
    void namesAreTheConvertersChoices();
    void everyNamedSizeMatchesOnlyItself();
    void localePaperSizeOfTheCLocale();
    void localePaperSizeOfALetterLocale();
    void localePaperSizeOfAMissingLocale();
};

namespace
{

// The paper sizes glibc's locales give, in whole millimetres.
const PaperMillimetres LocaleA4{210, 297};
const PaperMillimetres LocaleLetter{216, 279};
const PaperMillimetres LocaleA5{148, 210};
const PaperMillimetres LocaleLegal{216, 356};

} // namespace

using OptionalPaper = std::optional<PaperMillimetres>;
// Lets optional paper sizes, including an empty one for an unreadable locale, be a test-data
// column.
Q_DECLARE_METATYPE(OptionalPaper)

void TestPaperSize::paperSizeNameFor_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<OptionalPaper>("localePaper");
    QTest::addColumn<QString>("expected");

    // A null string, tested apart from the empty "" rows.
    const QString missing;
    const OptionalPaper unreadable;
    QTest::newRow("missing, A4 locale") << missing << OptionalPaper(LocaleA4) << "a4";
    QTest::newRow("missing, Letter locale") << missing << OptionalPaper(LocaleLetter) << "letter";
    QTest::newRow("missing, A5 locale") << missing << OptionalPaper(LocaleA5) << "a5";
    QTest::newRow("missing, Legal locale") << missing << OptionalPaper(LocaleLegal) << "legal";
    QTest::newRow("missing, ISO B5 locale")
        << missing << OptionalPaper(PaperMillimetres{176, 250}) << "b5";
    // 200 by 300 is within a millimetre of no entry, so no name comes back.
    QTest::newRow("missing, odd locale paper")
        << missing << OptionalPaper(PaperMillimetres{200, 300}) << "";
    QTest::newRow("missing, unreadable locale") << missing << unreadable << "";
    QTest::newRow("empty, Letter locale") << "" << OptionalPaper(LocaleLetter) << "letter";
    QTest::newRow("auto, Letter locale") << "auto" << OptionalPaper(LocaleLetter) << "letter";
    QTest::newRow("AUTO, A4 locale") << "AUTO" << OptionalPaper(LocaleA4) << "a4";
    QTest::newRow("auto, unreadable locale") << "auto" << unreadable << "";
    QTest::newRow("A5 beats the locale") << "A5" << OptionalPaper(LocaleLetter) << "a5";
    QTest::newRow("letter beats the locale") << "letter" << OptionalPaper(LocaleA4) << "letter";
    QTest::newRow("named without a locale") << "LEGAL" << unreadable << "legal";
    QTest::newRow("named with blanks") << " Letter \t" << OptionalPaper(LocaleA4) << "letter";
    // A name outside the table counts as auto, so the locale decides; "tabloid" below likewise
    // falls back to the locale's A4.
    QTest::newRow("junk counts as auto") << "a44" << OptionalPaper(LocaleLetter) << "letter";
    QTest::newRow("junk, unreadable locale") << "a44" << unreadable << "";
    QTest::newRow("size the converter lacks") << "tabloid" << OptionalPaper(LocaleA4) << "a4";
    // Matching allows a millimetre either way on each side, and no more.
    QTest::newRow("a millimetre over A4")
        << missing << OptionalPaper(PaperMillimetres{211, 298}) << "a4";
    QTest::newRow("a millimetre under A4")
        << missing << OptionalPaper(PaperMillimetres{209, 296}) << "a4";
    // 211.5 is 1.5 millimetres off 210, past the allowance, so nothing matches.
    QTest::newRow("beyond a millimetre of A4")
        << missing << OptionalPaper(PaperMillimetres{211.5, 297}) << "";
    // Width and height are matched as given, so a landscape size matches no entry.
    QTest::newRow("A4 turned on its side")
        << missing << OptionalPaper(PaperMillimetres{297, 210}) << "";
}

void TestPaperSize::paperSizeNameFor()
{
    QFETCH(QString, setting);
    QFETCH(OptionalPaper, localePaper);
    QFETCH(QString, expected);
    QCOMPARE(PaperSizeNameFor(setting, localePaper), expected);
}

void TestPaperSize::converterPaperSizeName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Names are lower-cased and trimmed, then must equal a whole table entry; a prefix, extra
    // characters, an inner blank or "auto" give an empty string.
    QTest::newRow("lower case") << "b6"
                                << "b6";
    QTest::newRow("upper case") << "A4"
                                << "a4";
    QTest::newRow("mixed case") << "LeTTer"
                                << "letter";
    QTest::newRow("blanks around") << "  legal\n"
                                   << "legal";
    QTest::newRow("a prefix only") << "a"
                                   << "";
    QTest::newRow("longer than a name") << "a44"
                                        << "";
    QTest::newRow("blank inside") << "a 4"
                                  << "";
    QTest::newRow("auto is no size") << "auto"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPaperSize::converterPaperSizeName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ConverterPaperSizeName(text), expected);
}

// The table must follow the installed converter: a name it lacks would make it refuse every book.
void TestPaperSize::namesAreTheConvertersChoices()
{
    // The C locale keeps the help text untranslated, so "Choices are" can be found.
    const ScopedLocaleEnvironment untranslated(QStringLiteral("C"));
    const ConverterResult help = RunConverter(
        {QStringLiteral("book.azw3"), QStringLiteral("book.pdf"), QStringLiteral("--help")});
    QVERIFY2(help.finished && help.exitCode == 0, qPrintable(help.output));

    const qsizetype option = help.output.indexOf(QStringLiteral("--paper-size="));
    QVERIFY2(option >= 0, qPrintable(help.output));
    const qsizetype paragraphEnd = help.output.indexOf(QStringLiteral("\n\n"), option);
    // The paragraph runs from the option to the next blank line; simplified() joins the help's
    // line wraps so the regex sees one list.
    const QString paragraph = help.output.mid(option, paragraphEnd - option).simplified();
    const QRegularExpressionMatch choices =
        QRegularExpression(QStringLiteral("Choices are ([a-z0-9, ]+)")).match(paragraph);
    QVERIFY2(choices.hasMatch(), qPrintable(paragraph));
    // The list is compared in order as well as content.
    QCOMPARE(ConverterPaperSizeNames(), choices.captured(1).trimmed().split(QStringLiteral(", ")));
}

// Two entries within a millimetre of each other would make the locale's choice ambiguous.
void TestPaperSize::everyNamedSizeMatchesOnlyItself()
{
    for (const QString &name : ConverterPaperSizeNames()) {
        const OptionalPaper size = ConverterPaperSize(name);
        QVERIFY2(size.has_value(), qPrintable(name));
        // Every entry is portrait, the orientation the locale sizes are matched in.
        QVERIFY2(size->width < size->height, qPrintable(name));
        // An entry that matched its own size as another name would mean two entries within a
        // millimetre of each other.
        QCOMPARE(ConverterPaperSizeMatching(*size), name);
    }
    // Lookup takes only the lower-case table name, so "A4" gives no size.
    QVERIFY(!ConverterPaperSize(QStringLiteral("A4")).has_value());
}

void TestPaperSize::localePaperSizeOfTheCLocale()
{
    const ScopedLocaleEnvironment cLocale(QStringLiteral("C"));
    const OptionalPaper paper = LocalePaperSize();
    QVERIFY(paper.has_value());
    // The C locale's paper is A4, 210 by 297 millimetres.
    QCOMPARE(paper->width, 210.0);
    QCOMPARE(paper->height, 297.0);
}

void TestPaperSize::localePaperSizeOfALetterLocale()
{
    if (!LocaledefAvailable())
        QSKIP("localedef is not installed");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString localedefOutput;
    // Compiles a Letter-paper locale into the temporary folder; on failure localedef's output
    // explains why.
    const QString localePath = MakeLetterLocale(folder.path(), &localedefOutput);
    QVERIFY2(!localePath.isEmpty(), qPrintable(localedefOutput));

    {
        const ScopedLocaleEnvironment letter(LetterLocaleName, localePath);
        const OptionalPaper paper = LocalePaperSize();
        QVERIFY(paper.has_value());
        QCOMPARE(paper->width, 216.0);
        QCOMPARE(paper->height, 279.0);
        // 216 by 279 matches the letter entry.
        QCOMPARE(PaperSizeNameFor(QString(), paper), QStringLiteral("letter"));
    }
    // Each call reads the environment afresh.
    const ScopedLocaleEnvironment cLocale(QStringLiteral("C"), localePath);
    QCOMPARE(PaperSizeNameFor(QString(), LocalePaperSize()), QStringLiteral("a4"));
}

void TestPaperSize::localePaperSizeOfAMissingLocale()
{
    QTemporaryDir emptyLocalePath;
    QVERIFY(emptyLocalePath.isValid());
    // An empty locale folder makes the locale unreadable, so there is no paper size and auto
    // resolves to no name.
    const ScopedLocaleEnvironment missing(QStringLiteral("xx_XX.UTF-8"), emptyLocalePath.path());
    QVERIFY(!LocalePaperSize().has_value());
    QCOMPARE(PaperSizeNameFor(QStringLiteral("auto"), LocalePaperSize()), QString());
}

QTEST_GUILESS_MAIN(TestPaperSize)
#include "test_paper_size.moc"
