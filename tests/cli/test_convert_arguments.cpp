/*
 * Checks ParseConvertArguments, which turns convert's arguments and a current folder into a
 * ConvertArguments: an action, absolute paths, the values given and an error text. It also checks
 * PlanFor, which lays those over the window's ConversionSettings, the stored OutputChoice and the
 * locale's paper to make a ConvertPlan. PlanProblem then judges a plan's output folder on disk,
 * and ConvertHelpText is matched against the options the parser takes. Paths resolve against
 * "/work/here" as text; the folder need not exist. Each row builds its settings by hand, so every
 * input the plan depends on is stated.
 */
#include "cli/ConvertArguments.h"
#include "convert/settings/ConversionSettings.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// Declared so that QFETCH and QTEST columns can hold these types.
Q_DECLARE_METATYPE(ConvertArguments::Action)
Q_DECLARE_METATYPE(PdfLayout)
Q_DECLARE_METATYPE(PdfNaming)

// The arguments of "quiremill convert" and how the window's settings fill in what they leave out.
class TestConvertArguments : public QObject
{
    Q_OBJECT
private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void helpAndVersion_data();
    void helpAndVersion();
    void helpListsEveryOption();
    void plan_data();
    void plan();
    void switchesOverTheSettings_data();
    void switchesOverTheSettings();
    void namingOverTheSettings_data();
    void namingOverTheSettings();
    void outputFolderMustExist();
    void layout_data();
    void layout();
};

namespace
{

using Action = ConvertArguments::Action;

// The current folder for every parse and plan. Relative paths join it, e.g. "../out" becomes
// "/work/out".
const QString Here = QStringLiteral("/work/here");
// Stands for a count that was not given; it lies outside the accepted range of 0 or more, so it
// never clashes with a real value.
constexpr int Unset = -1;

// Lets an optional count be compared through a plain int column.
int orUnset(const std::optional<int> &value)
{
    return value.value_or(Unset);
}

// The converter's --paper-size in the options, or an empty text.
QString paperOption(const QStringList &options)
{
    // Finds the option and takes the element after it; value gives an empty string if the option
    // is the last element.
    const qsizetype at = options.indexOf(QStringLiteral("--paper-size"));
    return at < 0 ? QString() : options.value(at + 1);
}

} // namespace

void TestConvertArguments::accepted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<bool>("beside");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<int>("stallTimeout");
    QTest::addColumn<QString>("paperSize"); // empty: not given
    QTest::addColumn<bool>("json");

    // Relative paths join the current folder and are cleaned: "sub/../b/" loses its ".." and
    // trailing slash, and "." becomes the folder itself.
    QTest::newRow("paths only, made absolute and cleaned")
        << QStringList{"a.azw3", "sub/../b/", "/abs//c.azw3", "."}
        << QStringList{"/work/here/a.azw3", "/work/here/b", "/abs/c.azw3", "/work/here"} << ""
        << false << Unset << Unset << "" << false;
    // The paper size is trimmed and lower-cased, so " A4 " becomes "a4"; a stall time-out of 0 is
    // accepted.
    QTest::newRow("every option")
        << QStringList{"--output", "../out",       "--jobs", "3",      "--stall-timeout",
                       "0",        "--paper-size", " A4 ",   "--json", "x.azw"}
        << QStringList{"/work/here/x.azw"} << "/work/out" << false << 3 << 0 << "a4" << true;
    // Options may follow the paths and may take their values after =.
    QTest::newRow("options after the paths, with =")
        << QStringList{"x.azw", "--beside", "--jobs=0", "--paper-size=LETTER"}
        << QStringList{"/work/here/x.azw"} << "" << true << 0 << Unset << "letter" << false;
    QTest::newRow("auto paper in any case")
        << QStringList{"--paper-size", "Auto", "x"} << QStringList{"/work/here/x"} << "" << false
        << Unset << Unset << "auto" << false;
    // After --, words starting with a dash are paths and are made absolute like the others.
    QTest::newRow("-- ends the options") << QStringList{"--json", "--", "--beside", "-x.azw3"}
                                         << QStringList{"/work/here/--beside", "/work/here/-x.azw3"}
                                         << "" << false << Unset << Unset << "" << true;
    QTest::newRow("a large stall time-out")
        << QStringList{"--stall-timeout", "86400", "x"} << QStringList{"/work/here/x"} << ""
        << false << Unset << 86400 << "" << false;
    // 2147483647 is the largest int, and leading zeros do not count towards the limit.
    QTest::newRow("the largest counts, one with leading zeros")
        << QStringList{"--jobs", "2147483647", "--stall-timeout", "0002147483647", "x"}
        << QStringList{"/work/here/x"} << "" << false << 2147483647 << 2147483647 << "" << false;
}

void TestConvertArguments::accepted()
{
    QFETCH(QStringList, arguments);
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    // On failure the parser's error text is printed to show why.
    QVERIFY2(parsed.action == Action::Convert, qPrintable(parsed.error));
    QTEST(parsed.paths, "paths");
    QTEST(parsed.outputFolder, "outputFolder");
    QTEST(parsed.beside, "beside");
    QTEST(orUnset(parsed.jobs), "jobs");
    QTEST(orUnset(parsed.stallTimeoutSeconds), "stallTimeout");
    // A paper size not given compares as empty, which matches the "" rows.
    QTEST(parsed.paperSize.value_or(QString()), "paperSize");
    QTEST(parsed.json, "json");
}

void TestConvertArguments::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The start of the first line, which says what is wrong; then what a later line holds.
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("thenLists");

    // Each row's third column is empty unless the error has a second line.
    QTest::newRow("unknown option") << QStringList{"--fast", "x"} << "unknown option --fast"
                                    << "";
    QTest::newRow("unknown short option") << QStringList{"-q", "x"} << "unknown option -q"
                                          << "";
    // Read as letters run together, "-dash.azw3" would be refused for its "d".
    QTest::newRow("book name beginning with a dash")
        << QStringList{"-dash.azw3"} << "unknown option -dash.azw3"
        << "a PATH that begins with - is given as ./-dash.azw3";
    // An option that needs a value fails as the last argument.
    QTest::newRow("value missing at the end")
        << QStringList{"x", "--jobs"} << "missing value after '--jobs'"
        << "";
    QTest::newRow("jobs not a number") << QStringList{"--jobs", "many", "x"}
                                       << "--jobs needs a whole number of 0 or more, not 'many'"
                                       << "";
    // A negative number gets the same message as something that is not a number at all.
    QTest::newRow("jobs negative")
        << QStringList{"--jobs", "-2", "x"} << "--jobs needs a whole number of 0 or more, not '-2'"
        << "";
    QTest::newRow("stall time-out with a fraction")
        << QStringList{"--stall-timeout", "1.5", "x"}
        << "--stall-timeout needs a whole number of 0 or more, not '1.5'"
        << "";
    // Digits of a number only too large say so, and what the largest is.
    QTest::newRow("stall time-out too large")
        << QStringList{"--stall-timeout", "99999999999", "x"}
        << "--stall-timeout takes at most 2147483647; '99999999999' is too large"
        << "";
    QTest::newRow("jobs too large") << QStringList{"--jobs=99999999999", "x"}
                                    << "--jobs takes at most 2147483647; '99999999999' is too large"
                                    << "";
    // 2147483648 is the first number over the int limit, so it is caught as too large rather than
    // as not a number.
    QTest::newRow("jobs one past the largest")
        << QStringList{"--jobs", "2147483648", "x"}
        << "--jobs takes at most 2147483647; '2147483648' is too large"
        << "";
    // A digit character from outside ASCII is not read as a number.
    QTest::newRow("jobs in other digits")
        << QStringList{"--jobs", "\u0663", "x"}
        << "--jobs needs a whole number of 0 or more, not '\u0663'"
        << "";
    // The second line lists every accepted size in its order, with auto last.
    QTest::newRow("unknown paper size")
        << QStringList{"--paper-size", "a7", "x"} << "unknown paper size 'a7'"
        << "accepted paper sizes: a0, a1, a2, a3, a4, a5, a6, b0, b1, b2, b3, b4, b5, b6, legal, "
           "letter, auto";
    QTest::newRow("unknown preset")
        << QStringList{"--preset", "kindle", "x"} << "unknown preset 'kindle'"
        << "accepted presets: print-a4, print-letter, tablet, e-reader";
    // The type size runs from 6 to 36 points; 5 falls below.
    QTest::newRow("type too small") << QStringList{"--font-size", "5", "x"}
                                    << "--font-size needs a whole number of points from 6 to 36, "
                                       "not '5'"
                                    << "";
    // Only the start of the message is given; 12.5 fails as not a whole number.
    QTest::newRow("type in fractions")
        << QStringList{"--font-size=12.5", "x"} << "--font-size needs a whole number of points"
        << "";
    QTest::newRow("negative margins") << QStringList{"--margins", "-1", "x"}
                                      << "--margins needs a number of millimetres of 0 or more, "
                                         "not '-1'"
                                      << "";
    // Exponent notation is not accepted as millimetres.
    QTest::newRow("margin in another notation")
        << QStringList{"--margin-left", "1e1", "x"}
        << "--margin-left needs a number of millimetres of 0 or more, not '1e1'"
        << "";
    // A comma is not read as a decimal separator; only a dot is.
    QTest::newRow("margin with a decimal comma") << QStringList{"--margin-bottom", "2,5", "x"}
                                                 << "--margin-bottom needs a number of millimetres"
                                                 << "";
    // Page sides run from 50 to 1500 mm; 40 is under.
    QTest::newRow("page too narrow")
        << QStringList{"--page-width", "40", "--page-height", "100", "x"}
        << "--page-width needs a number of millimetres from 50 to 1500, not '40'"
        << "";
    // 1500.1 is over by only a fraction, so the bound is checked against the decimal value.
    QTest::newRow("page too high")
        << QStringList{"--page-width", "100", "--page-height", "1500.1", "x"}
        << "--page-height needs a number of millimetres from 50 to 1500, not '1500.1'"
        << "";
    QTest::newRow("width without height")
        << QStringList{"--page-width", "100", "x"} << "give --page-width and --page-height together"
        << "";
    QTest::newRow("paper and page size")
        << QStringList{"--paper-size", "a4", "--page-width", "100", "--page-height", "100", "x"}
        << "give --paper-size or --page-width and --page-height, not both"
        << "";
    // The clash is found even with a path between the two switches.
    QTest::newRow("a switch and its opposite")
        << QStringList{"--no-page-numbers", "x", "--page-numbers"}
        << "give --page-numbers or --no-page-numbers, not both"
        << "";
    QTest::newRow("output and beside") << QStringList{"--output", "/o", "--beside", "x"}
                                       << "give --output DIR or --beside, not both"
                                       << "";
    // The same clash as the row before, in the other order and with --output written with =.
    QTest::newRow("beside and output")
        << QStringList{"--beside", "x", "--output=/o"} << "give --output DIR or --beside, not both"
        << "";
    QTest::newRow("empty output") << QStringList{"--output=", "x"} << "--output needs a folder"
                                  << "";
    // Options without any path are refused just as an empty argument list is.
    QTest::newRow("no path") << QStringList{"--json"} << "no PATH given"
                             << "";
    QTest::newRow("nothing at all") << QStringList{} << "no PATH given"
                                    << "";
    // One empty path among others refuses the whole call.
    QTest::newRow("empty path") << QStringList{"a", ""} << "an empty PATH names no book"
                                << "";
    QTest::newRow("keep folders both ways")
        << QStringList{"--keep-folders", "x", "--no-keep-folders"}
        << "give --keep-folders or --no-keep-folders, not both"
        << "";
    QTest::newRow("a naming there is not")
        << QStringList{"--name-by", "author", "x"}
        << "--name-by takes file, title or author-title, not 'author'"
        << "";
    QTest::newRow("skip up to date both ways")
        << QStringList{"--no-skip-up-to-date", "--skip-up-to-date", "x"}
        << "give --skip-up-to-date or --no-skip-up-to-date, not both"
        << "";
}

void TestConvertArguments::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QFETCH(QString, thenLists);
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    QCOMPARE(parsed.action, Action::UsageError);
    const QStringList lines = parsed.error.split(QLatin1Char('\n'));
    // Only the start of the first line is matched, so the sentence may go on after it.
    QVERIFY2(lines.first().startsWith(says), qPrintable(parsed.error));
    // There is one further line exactly when thenLists is not empty.
    QCOMPARE(lines.size(), thenLists.isEmpty() ? 1 : 2);
    if (!thenLists.isEmpty())
        QCOMPARE(lines.last(), thenLists);
}

void TestConvertArguments::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::newRow("help") << QStringList{"--help"} << Action::Help;
    // --help wins over the paths and options before it, even over an option that takes a value.
    QTest::newRow("help with paths and options")
        << QStringList{"x", "--jobs", "2", "--help"} << Action::Help;
    QTest::newRow("version") << QStringList{"--version"} << Action::Version;
    // --help wins even when --version comes first.
    QTest::newRow("help before version") << QStringList{"--version", "--help"} << Action::Help;
}

void TestConvertArguments::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QTEST(ParseConvertArguments(arguments, Here).action, "action");
}

void TestConvertArguments::helpListsEveryOption()
{
    // Each option the parser takes must be in the help: an option the help leaves out is refused
    // as unknown, so checking one against the other finds either mistake.
    const QString help = ConvertHelpText();
    const QStringList withValue{
        "--output",      "--jobs",         "--stall-timeout", "--paper-size", "--preset",
        "--page-width",  "--page-height",  "--margins",       "--margin-top", "--margin-bottom",
        "--margin-left", "--margin-right", "--font-size",     "--name-by"};
    const QStringList switches{"--beside",
                               "--json",
                               "--hyphenate",
                               "--no-hyphenate",
                               "--page-numbers",
                               "--no-page-numbers",
                               "--contents-page",
                               "--no-contents-page",
                               "--keep-folders",
                               "--no-keep-folders",
                               "--skip-up-to-date",
                               "--no-skip-up-to-date",
                               "--one-process-per-book",
                               "--help",
                               "--version"};
    for (const QString &option : withValue) {
        QVERIFY2(help.contains(QStringLiteral("\n  ") + option + QLatin1Char(' ')),
                 qPrintable(option));
        // "1" may be refused for some options, e.g. --font-size below 6, and the check still
        // passes, since only an unknown-option error counts.
        const ConvertArguments parsed = ParseConvertArguments({option, "1", "x"}, Here);
        QVERIFY2(!parsed.error.startsWith(QLatin1String("unknown option")), qPrintable(option));
    }
    for (const QString &option : switches) {
        QVERIFY2(help.contains(QStringLiteral("\n  ") + option + QLatin1Char(' ')),
                 qPrintable(option));
        // A switch with one path must parse without any usage error.
        QVERIFY(ParseConvertArguments({option, "x"}, Here).action != Action::UsageError);
    }
    // And nothing else is listed as an option.
    int listed = 0;
    // Every line starting with two spaces and "--" counts as listed, and the total must be the 29
    // known options: 14 with values and 15 switches.
    for (const QString &line : help.split(QLatin1Char('\n')))
        listed += line.startsWith(QLatin1String("  --"));
    QCOMPARE(listed, withValue.size() + switches.size());
    // The English help begins with the convert usage, the line the translations in the other test
    // replace.
    QVERIFY(help.startsWith(QLatin1String("Usage: quiremill convert [OPTION]... PATH...\n")));
}

void TestConvertArguments::plan_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("settingAtOnce");
    QTest::addColumn<int>("settingStall");
    QTest::addColumn<QString>("settingPaper");
    QTest::addColumn<bool>("storedBeside");
    QTest::addColumn<QString>("storedFolder");
    QTest::addColumn<bool>("localeIsA4"); // else the locale's paper is unknown
    // Expected:
    QTest::addColumn<bool>("beside");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<int>("atOnce");
    QTest::addColumn<int>("stall");
    QTest::addColumn<QString>("paper");

    // Nothing given, so everything comes from the settings; the stored "/pdfs/" loses its trailing
    // slash.
    QTest::newRow("all from the settings")
        << QStringList{"x"} << 4 << 30 << "letter" << false << "/pdfs/" << true << false << "/pdfs"
        << true << 4 << 30 << "letter";
    // A stored relative folder resolves against the current folder. An empty paper setting with an
    // A4 locale gives a4.
    QTest::newRow("stored relative folder from the current folder")
        << QStringList{"x"} << 0 << 600 << "" << false << "pdfs" << true << false
        << "/work/here/pdfs" << true << 0 << 600 << "a4";
    // Stored beside with no locale paper leaves out --paper-size altogether.
    QTest::newRow("stored beside") << QStringList{"x"} << 0 << 600 << "" << true << "" << false
                                   << true << "" << true << 0 << 600 << "";
    // Any output argument outranks the stored choice and clears fromSettings.
    QTest::newRow("--output over stored beside")
        << QStringList{"--output", "o", "x"} << 0 << 600 << "" << true << "" << false << false
        << "/work/here/o" << false << 0 << 600 << "";
    QTest::newRow("--beside over the stored folder")
        << QStringList{"--beside", "x"} << 0 << 600 << "" << false << "/pdfs" << false << true << ""
        << false << 0 << 600 << "";
    // 0 from the arguments outranks 4 and 30, so 0 counts as given and not as unset.
    QTest::newRow("numbers over the settings, 0 included")
        << QStringList{"--jobs", "0", "--stall-timeout", "0", "x"} << 4 << 30 << "" << true << ""
        << false << true << "" << true << 0 << 0 << "";
    QTest::newRow("paper over the setting")
        << QStringList{"--paper-size", "b5", "x"} << 0 << 600 << "letter" << true << "" << true
        << true << "" << true << 0 << 600 << "b5";
    // auto takes the locale's A4 over the letter setting.
    QTest::newRow("auto over the setting takes the locale's")
        << QStringList{"--paper-size", "auto", "x"} << 0 << 600 << "letter" << true << "" << true
        << true << "" << true << 0 << 600 << "a4";
    QTest::newRow("auto with no locale paper leaves the converter's default")
        << QStringList{"--paper-size", "auto", "x"} << 0 << 600 << "letter" << true << "" << false
        << true << "" << true << 0 << 600 << "";
    // A paper the settings do not know falls back to the locale's a4.
    QTest::newRow("an unknown setting is the locale's, as in the window")
        << QStringList{"x"} << 0 << 600 << "A9" << true << "" << true << true << "" << true << 0
        << 600 << "a4";
}

void TestConvertArguments::plan()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, settingAtOnce);
    QFETCH(int, settingStall);
    QFETCH(QString, settingPaper);
    QFETCH(bool, storedBeside);
    QFETCH(QString, storedFolder);
    QFETCH(bool, localeIsA4);
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    QVERIFY2(parsed.action == Action::Convert, qPrintable(parsed.error));
    // A4 is 210 by 297 mm; nullopt stands for a locale whose paper is unknown.
    const std::optional<PaperMillimetres> locale =
        localeIsA4 ? std::optional<PaperMillimetres>(PaperMillimetres{210, 297}) : std::nullopt;
    ConversionSettings settings;
    settings.conversionsAtOnce = settingAtOnce;
    settings.stallTimeoutSeconds = settingStall;
    // The layout starts as the default for that locale, and the row's paper setting is put over
    // it.
    settings.layout = DefaultPdfLayout(locale);
    settings.layout.paper = settingPaper;
    // The first two fields are each other's opposite here, so the stored choice is a folder or
    // beside, never both.
    const OutputChoice stored{!storedBeside, storedBeside, storedFolder};

    const ConvertPlan plan = PlanFor(parsed, settings, stored, Here, locale);
    QTEST(plan.output.besideOriginal, "beside");
    // Beside and into a folder exclude each other in every plan.
    QCOMPARE(plan.output.intoFolder, !plan.output.besideOriginal);
    QTEST(plan.output.folderText, "folder");
    QTEST(plan.outputFromSettings, "fromSettings");
    QTEST(plan.choices.conversionsAtOnce, "atOnce");
    QTEST(plan.choices.stallTimeoutSeconds, "stall");
    QTEST(paperOption(plan.choices.converterOptions()), "paper");
    // No row here gives a layout that fails its checks.
    QCOMPARE(plan.layoutError, QString());
}

void TestConvertArguments::switchesOverTheSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("settingKeep");
    QTest::addColumn<bool>("settingSkip");
    QTest::addColumn<bool>("settingPerBook");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("skip");
    QTest::addColumn<bool>("perBook");
    QTest::newRow("off in the settings, not given")
        << QStringList{"x"} << false << false << false << false << false << false;
    QTest::newRow("on in the settings, not given")
        << QStringList{"x"} << true << true << true << true << true << true;
    QTest::newRow("given over settings that are off")
        << QStringList{"--keep-folders", "--skip-up-to-date", "--one-process-per-book", "x"}
        << false << false << false << true << true << true;
    // --one-process-per-book has no "no-" form among the switches, so this row keeps it off in the
    // settings.
    QTest::newRow("the no- forms over settings that are on")
        << QStringList{"--no-keep-folders", "--no-skip-up-to-date", "x"} << true << true << false
        << false << false << false;
    // Keep, on in the settings, is turned off; skip, off, is turned on; and one process per book,
    // on, stays on.
    QTest::newRow("one of each") << QStringList{"--no-keep-folders", "x", "--skip-up-to-date"}
                                 << true << false << true << false << true << true;
}

void TestConvertArguments::switchesOverTheSettings()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, settingKeep);
    QFETCH(bool, settingSkip);
    QFETCH(bool, settingPerBook);
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    QVERIFY2(parsed.action == Action::Convert, qPrintable(parsed.error));
    ConversionSettings settings;
    settings.keepFolderTree = settingKeep;
    settings.skipUpToDate = settingSkip;
    settings.oneProcessPerBook = settingPerBook;
    // A stored folder; with no output argument given, the plan keeps it.
    const OutputChoice stored{true, false, QStringLiteral("/pdfs")};
    const ConvertPlan plan = PlanFor(parsed, settings, stored, Here, std::nullopt);
    QTEST(plan.choices.keepFolderTree, "keep");
    QTEST(plan.choices.skipUpToDate, "skip");
    QTEST(plan.choices.oneProcessPerBook, "perBook");
    QCOMPARE(plan.output.folderText, QStringLiteral("/pdfs"));
}

void TestConvertArguments::namingOverTheSettings_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<PdfNaming>("setting");
    QTest::addColumn<PdfNaming>("naming");
    QTest::newRow("the setting") << QStringList{"x"} << PdfNaming::AuthorTitle
                                 << PdfNaming::AuthorTitle;
    QTest::newRow("title over the file")
        << QStringList{"--name-by", "title", "x"} << PdfNaming::File << PdfNaming::Title;
    // The naming ignores case and may be given with =.
    QTest::newRow("author and title, in any case")
        << QStringList{"--name-by=Author-Title", "x"} << PdfNaming::File << PdfNaming::AuthorTitle;
    QTest::newRow("the file over a title setting")
        << QStringList{"x", "--name-by", "file"} << PdfNaming::Title << PdfNaming::File;
}

void TestConvertArguments::namingOverTheSettings()
{
    QFETCH(QStringList, arguments);
    QFETCH(PdfNaming, setting);
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    QVERIFY2(parsed.action == Action::Convert, qPrintable(parsed.error));
    ConversionSettings settings;
    settings.pdfNaming = setting;
    // The naming comes out the same whether the stored output is a folder or beside.
    for (const OutputChoice &stored :
         {OutputChoice{true, false, QStringLiteral("/pdfs")}, OutputChoice{false, true, {}}}) {
        const ConvertPlan plan = PlanFor(parsed, settings, stored, Here, std::nullopt);
        QTEST(plan.choices.pdfNaming, "naming");
    }
    // --output and --beside take the naming too.
    for (const QString &where : {QStringLiteral("--beside"), QStringLiteral("--output=/o")}) {
        // Appending puts the place option after the path, which the parser accepts.
        const ConvertArguments placed = ParseConvertArguments(arguments + QStringList{where}, Here);
        // A default stored choice; the place option given on the command line outranks it anyway.
        QTEST(PlanFor(placed, settings, OutputChoice{}, Here, std::nullopt).choices.pdfNaming,
              "naming");
    }
}

void TestConvertArguments::outputFolderMustExist()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing"));
    // Only the plan's output is filled in; the rest keeps its defaults.
    ConvertPlan plan;
    plan.output = OutputChoice{true, false, dir.path()};
    // An existing folder gives no problem, shown as an empty text.
    QCOMPARE(PlanProblem(plan), QString());
    plan.output.folderText = missing;
    QCOMPARE(PlanProblem(plan), QStringLiteral("the output folder does not exist: ") + missing);
    // Coming from the settings, the message names the settings and points to --beside as a way
    // out.
    plan.outputFromSettings = true;
    QVERIFY(PlanProblem(plan).startsWith(
        QStringLiteral("the output folder of the settings does not exist: ") + missing));
    QVERIFY(PlanProblem(plan).contains(QLatin1String("--beside")));
    // A file there is no folder, and is not called missing: "--output book.pdf" is a likely slip.
    const QString file = writeFile(dir.filePath(QStringLiteral("book.pdf")));
    plan.output.folderText = file;
    QVERIFY(PlanProblem(plan).startsWith(
        QStringLiteral("the output folder of the settings is not a folder: ") + file));
    plan.outputFromSettings = false;
    QCOMPARE(PlanProblem(plan), QStringLiteral("the output folder is not a folder: ") + file);
    // Beside the books needs no folder.
    plan.output = OutputChoice{false, true, missing};
    QCOMPARE(PlanProblem(plan), QString());
}

void TestConvertArguments::layout_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<PdfLayout>("expected");
    QTest::addColumn<QString>("error");

    const std::optional<PaperMillimetres> a4{PaperMillimetres{210, 297}};
    // The same layout that layout() stores: A4 defaults, with type 10 and hyphenation on.
    PdfLayout stored = DefaultPdfLayout(a4);
    stored.fontSizePoints = 10;
    stored.hyphenate = true;
    QTest::newRow("the settings") << QStringList{"x"} << stored << "";
    // A preset replaces the stored layout whole, so type 10 and hyphenation on are not kept. Its
    // name ignores case.
    QTest::newRow("a preset in place of the settings")
        << QStringList{"--preset", "E-Reader", "x"} << PresetLayout(LayoutPreset::EReader) << "";
    PdfLayout tablet = PresetLayout(LayoutPreset::Tablet);
    tablet.fontSizePoints = 16;
    tablet.contentsPage = true;
    // Values given outrank the preset whatever their position: --font-size before --preset still
    // wins.
    QTest::newRow("a preset with values over it")
        << QStringList{"--font-size", "16", "--preset=tablet", "--contents-page", "x"} << tablet
        << "";
    PdfLayout margins = stored;
    margins.marginTopMm = 5;
    margins.marginBottomMm = margins.marginLeftMm = margins.marginRightMm = 10.5;
    // --margins sets all four, and --margin-top still sets the top although it comes first.
    QTest::newRow("one margin over all four, in any order")
        << QStringList{"--margin-top", "5", "--margins", "10.5", "x"} << margins << "";
    PdfLayout hundredths = stored;
    hundredths.marginTopMm = hundredths.marginBottomMm = hundredths.marginRightMm = 12.25;
    hundredths.marginLeftMm = 0.05;
    // Decimal millimetres are kept as typed: 12.25 and 0.05.
    QTest::newRow("hundredths of a millimetre, as typed")
        << QStringList{"--margins", "12.25", "--margin-left", "0.05", "x"} << hundredths << "";
    PdfLayout page = stored;
    // Width and height given together make the paper CustomPaper.
    page.paper = CustomPaper;
    page.pageWidthMm = 100;
    page.pageHeightMm = 150.5;
    page.pageNumbers = false;
    page.contentsPage = false;
    page.hyphenate = false;
    QTest::newRow("a page of one's own and switches off")
        << QStringList{"--page-width",      "100",
                       "--page-height",     "150.5",
                       "--no-page-numbers", "--no-contents-page",
                       "--no-hyphenate",    "x"}
        << page << "";
    // A named paper replaces the preset's page size.
    PdfLayout a5 = PresetLayout(LayoutPreset::EReader);
    a5.paper = QStringLiteral("a5");
    QTest::newRow("a named paper over the preset's page")
        << QStringList{"--preset", "e-reader", "--paper-size", "A5", "x"} << a5 << "";

    PdfLayout numbered = PresetLayout(LayoutPreset::EReader);
    numbered.pageNumbers = true;
    // The plan still holds the layout; the error names the options that led to it and the 6 mm the
    // page numbers need.
    QTest::newRow("page numbers without room for them")
        << QStringList{"--preset", "e-reader", "--page-numbers", "x"} << numbered
        << "--preset e-reader --page-numbers: Page numbers need a bottom margin of at least 6 mm "
           "with this type size.";
    PdfLayout crowded = stored;
    crowded.paper = QStringLiteral("a6");
    crowded.marginTopMm = crowded.marginBottomMm = crowded.marginLeftMm = crowded.marginRightMm =
        45;
    // A6 is 105 mm wide, and margins of 45 + 45 leave 15 mm, under the 20 mm minimum. The error
    // lists --paper-size first although it was given second.
    QTest::newRow("margins too wide for the paper")
        << QStringList{"--margins", "45", "--paper-size", "a6", "x"} << crowded
        << "--paper-size a6 --margins 45: The left and right margins must leave at least 20 mm "
           "of the page's 105 mm width for the text.";
}

void TestConvertArguments::layout()
{
    QFETCH(QStringList, arguments);
    QFETCH(PdfLayout, expected);
    QFETCH(QString, error);
    const std::optional<PaperMillimetres> a4{PaperMillimetres{210, 297}};
    const ConvertArguments parsed = ParseConvertArguments(arguments, Here);
    QVERIFY2(parsed.action == Action::Convert, qPrintable(parsed.error));
    ConversionSettings settings;
    settings.layout = DefaultPdfLayout(a4);
    settings.layout.fontSizePoints = 10;
    settings.layout.hyphenate = true;
    // Stored output beside; the A4 locale goes both into the default layout and into the plan.
    const ConvertPlan plan =
        PlanFor(parsed, settings, OutputChoice{false, true, QString()}, Here, a4);
    QVERIFY(plan.choices.layout == expected);
    // A refused layout still reaches the plan, so the error text is checked after the layout
    // itself.
    QCOMPARE(plan.layoutError, error);
    // What the converter is told is the layout's own.
    QCOMPARE(plan.choices.converterOptions(), ConverterLayoutOptions(expected, a4));
}

// Runs the tests with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestConvertArguments)
#include "test_convert_arguments.moc"
