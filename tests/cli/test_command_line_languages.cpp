#include "base/Translations.h"
#include "cli/ConvertProgress.h"
#include "support/LocaleFixture.h"
#include "support/ProgramProcess.h"
#include "support/StandInConverter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// "quiremill convert" in the user's language, as the environment sets it: its help, progress
// lines and summary translated, its JSON lines the same in every language for the scripts that
// read them.
class TestCommandLineLanguages : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void helpInGerman();
    void helpNamesItsOwnPlaceholders_data();
    void helpNamesItsOwnPlaceholders();
    void helpFitsATerminal_data();
    void helpFitsATerminal();
    void valueErrorsReadRightInEveryLanguage_data();
    void valueErrorsReadRightInEveryLanguage();
    void summaryInGerman_data();
    void summaryInGerman();
    void jsonLinesAreTheSameInEveryLanguage();
    void linesKeepEachPathIntactInEveryLanguage();
    void aMissingConverterIsToldInTheLanguage();
    void aConverterThatCannotBePreparedIsToldInTheLanguage();

private:
    // The program's environment with the language variables set as given ("": unset).
    void setLanguage(const QString &lang, const QString &language = QString(),
                     const QString &lcAll = QString(), const QString &lcMessages = QString());
    // Valid only after init has made m_work; every book path a test writes or passes starts here.
    QString work() const { return m_work->path(); }

    std::unique_ptr<StandInConverter> m_converter;
    // Its environment map lasts across the runs of one test, so a variable set there stays until
    // setLanguage or the test changes it, or until init replaces the whole object.
    std::unique_ptr<ProgramProcess> m_program;
    // QTemporaryDir removes the folder and its contents when the next init replaces it or the test
    // object goes away.
    std::unique_ptr<QTemporaryDir> m_work;
};

namespace
{

// Output is read as UTF-8, so comparisons with translated strings work on characters rather than
// bytes. Those strings hold accented letters, Arabic, Japanese and Chinese, and typographic
// quotes.
QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// The JSON lines of a run by their input, without the time each book took.
QMap<QString, QJsonObject> jsonByInput(const QByteArray &out)
{
    // Keying by input lets two runs compare equal whatever order their lines came in.
    QMap<QString, QJsonObject> lines;
    for (const QByteArray &line : out.split('\n')) {
        // A trailing newline leaves an empty last piece after the split, and any blank line is
        // passed over in the same way.
        if (line.isEmpty())
            continue;
        // A line that is not a JSON object gives an empty object, which has no "input" and so
        // lands under the empty key.
        QJsonObject object = QJsonDocument::fromJson(line).object();
        // The time differs from run to run, so leaving it in would stop the same book's objects
        // from ever comparing equal across languages.
        object.remove(QStringLiteral("seconds"));
        // A second line for the same input replaces the first in the map.
        lines.insert(object.value(QStringLiteral("input")).toString(), object);
    }
    return lines;
}

// The placeholders a help text introduces: the words in capitals of its usage lines and the
// value names of its options ("PATH", "DIR", "SECONDS").
QSet<QString> placeholdersOf(const QString &help)
{
    // Whole words of capitals only, so "OPTION" in "[OPTION]..." counts, but the capital that
    // starts "Aufruf" does not: no word boundary falls between "A" and "u".
    static const QRegularExpression capitals(QStringLiteral("\\b[[:upper:]]+\\b"));
    // Matches an option line: two spaces, a lower-case option, one space and its value name. It
    // captures the value name, e.g. "ORDNER" from "  --output ORDNER ...".
    static const QRegularExpression optionValue(QStringLiteral("^  --[a-z-]+ ([[:upper:]]+)"));
    QSet<QString> names;
    const QStringList lines = help.split(QLatin1Char('\n'));
    // Only the first two lines are usage lines. In the German help they give OPTION and PFAD from
    // the first line and DATEI and ORDNER from the second.
    for (const QString &line : lines.mid(0, 2)) {
        for (const QRegularExpressionMatch &match : capitals.globalMatch(line))
            names.insert(match.captured());
    }
    // Every line is tried, but only lines shaped like an option with a value match; switches
    // without a value add nothing.
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = optionValue.match(line);
        if (match.hasMatch())
            names.insert(match.captured(1));
    }
    return names;
}

} // namespace

void TestCommandLineLanguages::init()
{
    // Stops at once, naming the expected path, when the program is not built there; without this
    // check every later run would fail less clearly.
    QVERIFY2(QFileInfo(ProgramProcess::program()).isExecutable(),
             qPrintable(ProgramProcess::program()));
    m_converter = std::make_unique<StandInConverter>();
    m_program = std::make_unique<ProgramProcess>();
    m_program->environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), m_converter->path());
    // A new folder for each test, so books written by one test never show up in another.
    m_work = std::make_unique<QTemporaryDir>();
}

// An empty value removes the variable rather than setting it empty, so the program sees it as
// unset. The "nothing set" row relies on this.
void TestCommandLineLanguages::setLanguage(const QString &lang, const QString &language,
                                           const QString &lcAll, const QString &lcMessages)
{
    const QList<std::pair<QString, QString>> variables{
        {"LANG", lang}, {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}};
    // All four variables are handled on every call, so one left over from an earlier call in the
    // same test is cleared unless it is given again.
    for (const auto &[name, value] : variables) {
        if (value.isEmpty())
            m_program->environment.remove(name);
        else
            m_program->environment.insert(name, value);
    }
}

void TestCommandLineLanguages::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("usage"); // how the help begins, before "quiremill convert"
    QTest::newRow("LANG German") << "de_DE.UTF-8"
                                 << ""
                                 << ""
                                 << ""
                                 << "Aufruf: ";
    QTest::newRow("LANG French") << "fr_FR.UTF-8"
                                 << ""
                                 << ""
                                 << ""
                                 << "Utilisation : ";
    QTest::newRow("LANG Spanish") << "es_ES.UTF-8"
                                  << ""
                                  << ""
                                  << ""
                                  << "Uso: ";
    // Austrian German gets the German help, while zh_TW further down does not get the Chinese one.
    QTest::newRow("LANG German, Austria") << "de_AT.UTF-8"
                                          << ""
                                          << ""
                                          << ""
                                          << "Aufruf: ";
    QTest::newRow("LANG English") << "en_US.UTF-8"
                                  << ""
                                  << ""
                                  << ""
                                  << "Usage: ";
    // The C locale gives the untranslated English help.
    QTest::newRow("LANG C") << "C"
                            << ""
                            << ""
                            << ""
                            << "Usage: ";
    // With all four variables removed, the help falls back to English.
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "Usage: ";
    QTest::newRow("LANG without a translation") << "sv_SE.UTF-8"
                                                << ""
                                                << ""
                                                << ""
                                                << "Usage: ";
    // LC_ALL outranks LANG here, so French wins over German.
    QTest::newRow("LC_ALL before LANG") << "de_DE.UTF-8"
                                        << ""
                                        << "fr_FR.UTF-8"
                                        << ""
                                        << "Utilisation : ";
    // LC_MESSAGES also outranks LANG, so Spanish wins over German.
    QTest::newRow("LC_MESSAGES before LANG") << "de_DE.UTF-8"
                                             << ""
                                             << ""
                                             << "es_ES.UTF-8"
                                             << "Uso: ";
    // LANGUAGE is a colon-separated list. Its first entry, sv, has no translation, so the next
    // one, German, is used rather than falling back to English.
    QTest::newRow("LANGUAGE: the first translated language") << "sv_SE.UTF-8"
                                                             << "sv:de:fr"
                                                             << ""
                                                             << ""
                                                             << "Aufruf: ";
    QTest::newRow("LANGUAGE before LANG") << "de_DE.UTF-8"
                                          << "es:de"
                                          << ""
                                          << ""
                                          << "Uso: ";
    // English early in the list stops the search before German, even though LANG is German.
    QTest::newRow("LANGUAGE preferring English") << "de_DE.UTF-8"
                                                 << "en:de"
                                                 << ""
                                                 << ""
                                                 << "Usage: ";
    QTest::newRow("LANG Japanese") << "ja_JP.UTF-8"
                                   << ""
                                   << ""
                                   << ""
                                   << "使い方: ";
    QTest::newRow("LANG Chinese") << "zh_CN.UTF-8"
                                  << ""
                                  << ""
                                  << ""
                                  << "用法：";
    // zh_TW does not borrow the zh_CN translation; it gets English.
    QTest::newRow("LANG Chinese, Taiwan: English") << "zh_TW.UTF-8"
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "Usage: ";
    QTest::newRow("LANG Arabic") << "ar_EG.UTF-8"
                                 << ""
                                 << ""
                                 << ""
                                 << "الاستخدام: ";
    // Through LANGUAGE, zh_TW and zh_HK are passed over and Japanese, the third entry, is taken.
    QTest::newRow("LANGUAGE: past a script we lack") << "zh_TW.UTF-8"
                                                     << "zh_TW:zh_HK:ja"
                                                     << ""
                                                     << ""
                                                     << "使い方: ";
}

void TestCommandLineLanguages::languageFollowsTheEnvironment()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    setLanguage(lang, language, lcAll, lcMessages);
    // Plain --help, without the convert word, must also begin with the convert usage in the chosen
    // language.
    const ProgramProcess::Result help = m_program->run({"--help"});
    QCOMPARE(help.exitCode, 0);
    QFETCH(QString, usage);
    // Only the prefix is compared, because the usage word and its punctuation vary: French puts a
    // space before its colon, and the Chinese colon is full-width with no space after it.
    QVERIFY2(text(help.out).startsWith(usage + "quiremill convert"), help.out.constData());
}

void TestCommandLineLanguages::helpInGerman()
{
    setLanguage(QStringLiteral("de_DE.UTF-8"));
    const ProgramProcess::Result help = m_program->run({"convert", "--help"});
    QCOMPARE(help.exitCode, 0);
    // The help goes only to standard output; anything on standard error fails the test and is
    // printed.
    QVERIFY2(help.err.isEmpty(), help.err.constData());
    const QString usage = text(help.out);
    // The value names in the usage are translated (PFAD, DATEI, ORDNER), while OPTION stays as it
    // is in English.
    QVERIFY(usage.startsWith("Aufruf: quiremill convert [OPTION]... PFAD...\n"
                             "        quiremill [DATEI|ORDNER]...\n"));
    // The options keep their names and their column; the value names and the rest are German.
    QVERIFY2(usage.contains("\n  --output ORDNER           jede PDF-Datei in den vorhandenen "
                            "ORDNER legen\n"
                            "  --beside                  jede PDF-Datei neben ihr Buch legen\n"),
             qPrintable(usage));
    // The description starts in the same column as --output's: "  --stall-timeout SEKUNDEN" is 26
    // characters, and two spaces make 28, like "  --output ORDNER" (17) plus 11 spaces.
    QVERIFY(usage.contains("\n  --stall-timeout SEKUNDEN  Konverter beenden, der so lange"));
    QVERIFY(usage.contains("\nSiehe quiremill(1).\n"));

    // A usage error says what is wrong and where to look, in German.
    const ProgramProcess::Result wrong = m_program->run({"convert", "--jobs", "viele", "x"});
    // Exit status 2 marks a usage error, apart from the 1 that later tests expect when books fail.
    QCOMPARE(wrong.exitCode, 2);
    // The whole of standard error is compared: the complaint with German quotation marks, then the
    // hint towards --help.
    QCOMPARE(text(wrong.err), "quiremill: --jobs braucht eine ganze Zahl ab 0, nicht „viele“\n"
                              "„quiremill convert --help“ liefert weitere Informationen.\n");
}

void TestCommandLineLanguages::helpNamesItsOwnPlaceholders_data()
{
    QTest::addColumn<QString>("lang");
    // One row per translated language, named after it; the .UTF-8 suffix makes each one a locale
    // name.
    for (const QString &language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language + ".UTF-8";
}

void TestCommandLineLanguages::helpNamesItsOwnPlaceholders()
{
    // An option's description names the values as the usage line and the option column of the
    // same language do, never by the English names those do not show.
    setLanguage(QStringLiteral("C"));
    const ProgramProcess::Result english = m_program->run({"convert", "--help"});
    QCOMPARE(english.exitCode, 0);
    const QSet<QString> englishNames = placeholdersOf(text(english.out));
    // Both names must be present in the English help, or the subtraction below could come out
    // empty and the test pass without checking anything.
    QVERIFY(englishNames.contains(QStringLiteral("PATH")));
    QVERIFY(englishNames.contains(QStringLiteral("DIR")));

    QFETCH(QString, lang);
    setLanguage(lang);
    const ProgramProcess::Result help = m_program->run({"convert", "--help"});
    QCOMPARE(help.exitCode, 0);
    const QString translated = text(help.out);
    const QSet<QString> ownNames = placeholdersOf(translated);
    // Names the English help introduces that this language's help does not. If German shows PFAD
    // in place of PATH, then PATH must not appear anywhere in the German help as a word.
    for (const QString &name : englishNames - ownNames) {
        // The names are runs of capitals only, so they need no escaping, and the word boundaries
        // keep e.g. DIR from matching inside a longer word.
        const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(name));
        QVERIFY2(!translated.contains(word),
                 qPrintable(name + QStringLiteral(" is not a name of this help:\n") + translated));
    }
}

void TestCommandLineLanguages::helpFitsATerminal_data()
{
    QTest::addColumn<QString>("lang");
    // C adds the English help as a row beside every translated language.
    QTest::newRow("English") << "C";
    for (const QString &language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language + ".UTF-8";
}

void TestCommandLineLanguages::helpFitsATerminal()
{
    // A line wider than the usual 80 columns breaks wherever the terminal ends it, and an option's
    // description then runs on under the option names. Japanese and Chinese take two columns a
    // character and have no spaces to break at.
    QFETCH(QString, lang);
    setLanguage(lang);
    const ProgramProcess::Result help = m_program->run({"convert", "--help"});
    QCOMPARE(help.exitCode, 0);
    const QStringList lines = text(help.out).split(QLatin1Char('\n'));
    // The descriptions' column: where the text after "--output DIR" starts.
    static const QRegularExpression optionColumn(QStringLiteral("^  --output \\S+ +"));
    qsizetype column = 0;
    // A line that does not match has a captured length of 0, so the maximum is the --output line's
    // column.
    for (const QString &line : lines)
        column = std::max(column, optionColumn.match(line).capturedLength());
    // A column of 0 means no --output line was found, and the check on further lines below would
    // then test nothing.
    QVERIFY(column > 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Width is counted by TerminalColumns rather than by characters, which the two-column
        // scripts named above need.
        QVERIFY2(TerminalColumns(lines[i]) <= 80, qPrintable(lines[i]));
        // A description's further lines start in its column.
        if (lines[i].startsWith(QLatin1String("   ")) && i > 0 &&
            lines[i - 1].startsWith(QLatin1String("  ")))
            QVERIFY2(lines[i].indexOf(QRegularExpression("\\S")) == column, qPrintable(lines[i]));
    }
}

void TestCommandLineLanguages::valueErrorsReadRightInEveryLanguage_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    // Each case either puts the option last so that its value is missing, or gives a switch that
    // takes no value a value with =.
    QTest::newRow("English, missing")
        << "C" << QStringList{"x", "--output"} << "missing value after '--output'";
    QTest::newRow("English, unexpected")
        << "C" << QStringList{"--beside=x", "x"} << "unexpected value after '--beside'";
    // A German sentence keeps the capital of its noun.
    QTest::newRow("German, missing")
        << "de_DE.UTF-8" << QStringList{"x", "--output"} << "nach „--output“ fehlt der Wert";
    QTest::newRow("German, unexpected")
        << "de_DE.UTF-8" << QStringList{"--beside=x", "x"} << "unerwarteter Wert nach „--beside“";
    // French sets its guillemets apart with spaces, while the Spanish row below sets them close;
    // each row holds its language's own quoting.
    QTest::newRow("French, unexpected")
        << "fr_FR.UTF-8" << QStringList{"--json=1", "x"} << "valeur inattendue après « --json »";
    QTest::newRow("Spanish, missing")
        << "es_ES.UTF-8" << QStringList{"x", "--jobs"} << "falta un valor tras «--jobs»";
}

void TestCommandLineLanguages::valueErrorsReadRightInEveryLanguage()
{
    QFETCH(QString, lang);
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    setLanguage(lang);
    const ProgramProcess::Result wrong = m_program->run(QStringList{"convert"} + arguments);
    QCOMPARE(wrong.exitCode, 2);
    // Only the first line of standard error is compared. Any line after it, such as the hint
    // towards --help, is not checked here.
    QCOMPARE(text(wrong.err).section(QLatin1Char('\n'), 0, 0), "quiremill: " + says);
}

void TestCommandLineLanguages::summaryInGerman_data()
{
    QTest::addColumn<QStringList>("books"); // "name:result"
    QTest::addColumn<QStringList>("lines"); // the lines of the plain display, the last a pattern
    QTest::addColumn<int>("status");
    // The part after the colon is the kind handed to StandInConverter::writeBook; "missing" writes
    // no file at all.
    QTest::newRow("one book") << QStringList{"eins.azw3:pdf"}
                              << QStringList{"konvertiert: <work>/eins.azw3 -> <work>/eins.pdf",
                                             "1 von 1 Buch konvertiert in \\d+ Sekunden?"}
                              << 0;
    // The missing book comes first, ahead of the books in argument order. The summary's "Buch" or
    // "Büchern" follows the count, and "Sekunden?" takes one second or several. A book not
    // converted makes the status 1.
    QTest::newRow("three books, one not converted and one missing")
        << QStringList{"eins.azw3:pdf", "zwei.azw3:half", "drei.azw3:pdf", "fehlt.azw3:missing"}
        << QStringList{"nicht konvertiert: <work>/fehlt.azw3: Unter diesem Pfad gibt es keine "
                       "Datei: Sie wurde vielleicht verschoben, umbenannt oder gelöscht. (Datei "
                       "nicht gefunden)",
                       "konvertiert: <work>/eins.azw3 -> <work>/eins.pdf",
                       "nicht konvertiert: <work>/zwei.azw3: Diese Datei ist kein Buch im Format "
                       "AZW, AZW3 oder MOBI: Vielleicht ist es eine andere Art von Datei unter dem "
                       "Namen eines Buchs. (der Konverter endete mit dem Rückgabewert 1)",
                       "konvertiert: <work>/drei.azw3 -> <work>/drei.pdf",
                       "2 von 4 Büchern konvertiert, 2 nicht konvertiert, in \\d+ Sekunden?"}
        << 1;
}

void TestCommandLineLanguages::summaryInGerman()
{
    QFETCH(QStringList, books);
    QFETCH(QStringList, lines);
    // The shell stand-in cannot stay loaded, which the run would say first.
    QStringList arguments{"convert", "--beside", "--jobs", "1", "--one-process-per-book"};
    for (const QString &entry : books) {
        // section splits at the first colon, e.g. "zwei.azw3:half" gives the name "zwei.azw3" and
        // the kind "half".
        const QString path = work() + '/' + entry.section(':', 0, 0);
        if (entry.section(':', 1) != QLatin1String("missing"))
            StandInConverter::writeBook(path, entry.section(':', 1));
        arguments << path;
    }
    setLanguage(QStringLiteral("de_DE.UTF-8"));
    const ProgramProcess::Result run = m_program->run(arguments);
    QTEST(run.exitCode, "status");
    // The temporary path is replaced by <work>, so the expected lines do not depend on where the
    // folder was made.
    QStringList shown = text(run.err).replace(work(), "<work>").split('\n');
    QCOMPARE(shown.takeLast(), QString()); // every line ends
    // The line counts must agree before the summary is taken off both lists.
    QCOMPARE(shown.size(), lines.size());
    const QString summary = shown.takeLast();
    // The summary is matched as an anchored pattern because its seconds vary; every other line is
    // compared exactly.
    QVERIFY2(QRegularExpression('^' + lines.takeLast() + '$').match(summary).hasMatch(),
             qPrintable(summary));
    QCOMPARE(shown, lines);
}

void TestCommandLineLanguages::jsonLinesAreTheSameInEveryLanguage()
{
    // The books are good (written with the default kind), bad (written as "fail"), half (written
    // as "half") and gone, which is never written.
    const QStringList arguments{
        "convert",
        "--json",
        "--beside",
        StandInConverter::writeBook(work() + "/good.azw3"),
        StandInConverter::writeBook(work() + "/bad.azw3", "fail"),
        StandInConverter::writeBook(work() + "/half.azw3", "half"),
        work() + "/gone.azw3",
    };
    QMap<QString, QMap<QString, QJsonObject>> byLanguage;
    QMap<QString, QString> errors;
    // C.UTF-8 is the reference that every translated locale is compared with.
    QStringList langs{"C.UTF-8"};
    for (const QString &language : TranslatedLanguages())
        langs << language + ".UTF-8";
    // Seven counts C and at least six translations, so a short language list cannot let the
    // comparison pass with too few languages.
    QVERIFY(langs.size() >= 7);
    for (const QString &lang : std::as_const(langs)) {
        setLanguage(lang);
        const ProgramProcess::Result run = m_program->run(arguments);
        // Exit status 1 here, since three of the four books are not converted.
        QCOMPARE(run.exitCode, 1);
        byLanguage.insert(lang, jsonByInput(run.out));
        errors.insert(lang, text(run.err));
    }
    const QMap<QString, QJsonObject> english = byLanguage.value("C.UTF-8");
    // One object per input, since each of the four inputs is a separate key.
    QCOMPARE(english.size(), 4);
    // Our reasons in English, the converter's own line as it wrote it.
    const auto reason = [&](const QString &name) {
        return english.value(work() + '/' + name).value("reason").toString();
    };
    QCOMPARE(reason("good.azw3"), QString());
    // The converter's own line stays as the reason for bad.azw3, while half.azw3 gets the
    // program's sentence about the exit status.
    QCOMPARE(reason("bad.azw3"), QStringLiteral("ValueError: this is not a book"));
    QCOMPARE(reason("half.azw3"), QStringLiteral("the converter ended with exit status 1"));
    QCOMPARE(reason("gone.azw3"), QStringLiteral("no such file"));
    // And the kinds in their stable words.
    const auto kind = [&](const QString &name) {
        return english.value(work() + '/' + name).value("kind").toString();
    };
    QCOMPARE(kind("bad.azw3"), QStringLiteral("not-an-ebook"));
    QCOMPARE(kind("gone.azw3"), QStringLiteral("not-found"));
    // Every language, C included, must give objects equal to the English ones in every field
    // except the time removed earlier.
    for (auto language = byLanguage.cbegin(); language != byLanguage.cend(); ++language) {
        QCOMPARE(language.value(), english);
        // While the lines for people are in the language.
        if (language.key() != QLatin1String("C.UTF-8"))
            QVERIFY2(!errors.value(language.key()).contains("not converted"),
                     qPrintable(errors.value(language.key())));
    }
}

// A path stands in the lines for people as it is, whatever the language and its direction: the
// same characters, apart from the words, with nothing of the terminal's bidirectional controls.
void TestCommandLineLanguages::linesKeepEachPathIntactInEveryLanguage()
{
    // The space in the name shows whether a path is kept whole at the space.
    const QString good = StandInConverter::writeBook(work() + "/good book.azw3");
    // Written with the kind "half", so this book is not converted and its path appears in a
    // failure line.
    const QString bad = StandInConverter::writeBook(work() + "/bad.azw3", "half");
    // Never written here: the PDF path appears only in the line of the good book that was
    // converted.
    const QString pdf = work() + "/good book.pdf";
    static const QRegularExpression controls(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}"
                                                            "\\x{2066}-\\x{2069}]"));
    for (const QString &language : TranslatedLanguages()) {
        setLanguage(language + ".UTF-8");
        const ProgramProcess::Result run = m_program->run({"convert", "--beside", good, bad});
        QCOMPARE(run.exitCode, 1);
        const QString err = text(run.err);
        QVERIFY2(!err.contains(controls), qPrintable(language + ": " + err));
        // Each path whole: after a space or a punctuation mark ("：" in Chinese), before a space,
        // the colon before the reason or the line's end.
        const QStringList lines = err.split('\n');
        const auto lineWith = [&](const QString &path) {
            for (const QString &line : lines) {
                // A result of 0 or less skips lines without the path, and also a path at the very
                // start, which has no character before it to check.
                const qsizetype at = line.indexOf(path);
                if (at <= 0)
                    continue;
                const QChar before = line.at(at - 1);
                // mid gives an empty string at the end of the line, which counts as a proper end
                // below.
                const QString after = line.mid(at + path.size(), 1);
                // In a line like "konvertiert: <work>/good book.azw3 -> ...", a space stands
                // before the path and a space after it, so it passes.
                if ((before.isSpace() || before.isPunct()) &&
                    (after.isEmpty() || after == QLatin1String(" ") || after == QLatin1String(":")))
                    return true;
            }
            return false;
        };
        // All three paths must each be found whole in at least one line, in every translated
        // language.
        for (const QString &path : {good, pdf, bad})
            QVERIFY2(lineWith(path), qPrintable(language + ": " + path + " in\n" + err));
    }
}

// The launcher writes its complaint in English; people read it in their language, scripts as
// the launcher wrote it.
void TestCommandLineLanguages::aMissingConverterIsToldInTheLanguage()
{
    // A path inside a folder that does not exist, so the variable names nothing that can be run.
    const QString absent = work() + "/absent/ebook-convert";
    m_program->environment.insert(QStringLiteral("QUIREMILL_EBOOK_CONVERT"), absent);
    const QString book = StandInConverter::writeBook(work() + "/book.azw3");
    const QString english =
        "Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable e-book converter: " + absent;
    // Each language with the start of its message. Only C's includes the "Quiremill error:"
    // prefix.
    for (const auto &[lang, said] :
         {std::pair{"C.UTF-8", "Quiremill error: QUIREMILL_EBOOK_CONVERT names no runnable"},
          {"de_DE.UTF-8", "QUIREMILL_EBOOK_CONVERT nennt keinen ausführbaren"},
          {"fr_FR.UTF-8", "QUIREMILL_EBOOK_CONVERT ne désigne aucun"},
          {"es_ES.UTF-8", "QUIREMILL_EBOOK_CONVERT no indica ningún"}}) {
        setLanguage(lang);
        const ProgramProcess::Result run = m_program->run({"convert", "--json", "--beside", book});
        QCOMPARE(run.exitCode, 1);
        // The JSON reason is the complete English text, path included, in every language.
        QCOMPARE(jsonByInput(run.out).value(book).value("reason").toString(), english);
        const QString err = text(run.err);
        // The fragment must be followed by a space, so it is the start of the sentence and not all
        // of it, and the absent path must appear somewhere in standard error.
        QVERIFY2(err.contains(QString::fromUtf8(said) + ' ') && err.contains(absent),
                 qPrintable(lang + QStringLiteral(": ") + err));
    }
}

// A working folder that cannot be made (TEMP names a file): people read why in their language,
// the system's words included where the C library translates them; scripts read it in English.
void TestCommandLineLanguages::aConverterThatCannotBePreparedIsToldInTheLanguage()
{
    // writeBook makes a regular file, and TEMP pointing at it means no folder can be created
    // beneath it.
    const QString notAFolder = StandInConverter::writeBook(work() + "/not-a-folder");
    m_program->environment.insert(QStringLiteral("TEMP"), notAFolder);
    const QString book = StandInConverter::writeBook(work() + "/book.azw3");
    // German locale data of its own, so that the C library speaks German where it can.
    QTemporaryDir locales;
    // MakeLocale returns an empty path when no German locale can be made here; the test then runs
    // without LOCPATH.
    const QString localePath = MakeLocale(locales.path(), QStringLiteral("de_DE"));
    if (!localePath.isEmpty())
        m_program->environment.insert(QStringLiteral("LOCPATH"), localePath);
    // The English reason ends with the C library's text for the error as the C locale gives it.
    const QString english =
        "the converter could not be prepared: Cannot make a working folder in " + notAFolder +
        ": Not a directory";
    for (const auto &[lang, said] :
         {std::pair{"C.UTF-8",
                    "the converter could not be prepared: Cannot make a working folder in"},
          {"de_DE.UTF-8", "der Konverter konnte nicht vorbereitet werden: Arbeitsordner in"},
          {"fr_FR.UTF-8", "le convertisseur n'a pas pu être préparé\u00a0: Impossible de créer un "
                          "dossier de travail dans"},
          {"es_ES.UTF-8",
           "no se pudo preparar el conversor: No se puede crear una carpeta de trabajo en"}}) {
        setLanguage(lang);
        const ProgramProcess::Result run = m_program->run({"convert", "--json", "--beside", book});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(jsonByInput(run.out).value(book).value("reason").toString(), english);
        const QString err = text(run.err);
        // In every language the sentence is followed by a space and the TEMP path, with nothing
        // between them.
        QVERIFY2(err.contains(QString::fromUtf8(said) + ' ' + notAFolder),
                 qPrintable(lang + QStringLiteral(": ") + err));
        // Only with the German locale data does the system's English text have to be gone from the
        // German lines.
        if (!localePath.isEmpty() && lang == std::string_view("de_DE.UTF-8"))
            QVERIFY2(!err.contains("Not a directory"), qPrintable(err));
    }
    // The skip comes only after every language has been checked, so it reports the missing German
    // system text without cutting the other checks short.
    if (localePath.isEmpty())
        QSKIP("no German locale can be made here: the system's words were English throughout");
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestCommandLineLanguages)
#include "test_command_line_languages.moc"
