/*
 * Checks the PDF page layout rules through free functions. PresetLayout and DefaultPdfLayout build
 * layouts, and ConverterLayoutOptions turns a layout into the converter's command-line options.
 * MatchingPreset and ProblemsOf judge a layout against the locale's paper, while ReadPdfLayout and
 * WritePdfLayout carry it through the settings store. Each _data function fills rows that the slot
 * of the same name fetches. The locale's paper is passed in as an optional size, so A4, Letter and
 * an unreadable locale can all be tried on any machine, and each store case works in a fresh
 * TestEnvironment of its own.
 */
#include "base/SettingsStore.h"
#include "convert/layout/PdfLayout.h"
#include "support/TestEnvironment.h"

#include <QtTest>

// The PDF's layout: its presets, what the store gives back, what is refused and what the
// converter is told.
class TestPdfLayout : public QObject
{
    Q_OBJECT
private slots:
    void converterOptions_data();
    void converterOptions();
    void presetsAreTheirOwnMatch();
    void anyChangeMakesTheLayoutCustom();
    void defaultFollowsTheLocale_data();
    void defaultFollowsTheLocale();
    void problems_data();
    void problems();
    void readFromTheStore_data();
    void readFromTheStore();
    void writtenLayoutReadsBack_data();
    void writtenLayoutReadsBack();
    void presetCommandNames();
};

namespace
{

using OptionalPaper = std::optional<PaperMillimetres>;
// The locale papers the rows are judged against; Unreadable, left empty, is the case where no
// paper size is known, and the converter then falls back to its own size.
const OptionalPaper LocaleA4 = PaperMillimetres{210, 297};
const OptionalPaper LocaleLetter = PaperMillimetres{216, 279};
const OptionalPaper Unreadable;

// The options every layout has for its margins, in points, and the converter's own body margins
// at zero.
QStringList margins(const QString &top, const QString &bottom, const QString &left,
                    const QString &right)
{
    return {"--pdf-page-margin-top",  top,  "--pdf-page-margin-bottom", bottom,
            "--pdf-page-margin-left", left, "--pdf-page-margin-right",  right,
            "--margin-top",           "0",  "--margin-bottom",          "0",
            "--margin-left",          "0",  "--margin-right",           "0"};
}

// Converter type sizes are in pixels. The expected values equal the layout's points times 4/3,
// rounded: 6 pt gives 8 and 36 pt gives 48. The monospace size is about four fifths of that,
// rounded: 16 gives 13 and 48 gives 38.
QStringList type(const QString &pixels, const QString &monoPixels)
{
    return {"--pdf-default-font-size", pixels, "--pdf-mono-font-size", monoPixels};
}

// Most rows start from this preset and change one field, so their expected options differ from the
// print list only where that field shows.
PdfLayout printA4()
{
    return PresetLayout(LayoutPreset::PrintA4);
}

} // namespace

// What QCOMPARE shows of a layout that differs.
char *toString(const PdfLayout &layout)
{
    // QCOMPARE finds this overload to print two differing layouts; QTest::toString hands back a
    // new[] array that QTest deletes after printing, and the arguments fill the placeholders in
    // order.
    return QTest::toString(
        QStringLiteral("%1 %2x%3 margins %4/%5/%6/%7 %8pt hyphenate %9 numbers %10 contents %11")
            .arg(layout.paper)
            .arg(layout.pageWidthMm)
            .arg(layout.pageHeightMm)
            .arg(layout.marginTopMm)
            .arg(layout.marginBottomMm)
            .arg(layout.marginLeftMm)
            .arg(layout.marginRightMm)
            .arg(layout.fontSizePoints)
            .arg(layout.hyphenate)
            .arg(layout.pageNumbers)
            .arg(layout.contentsPage));
}

// QFETCH, addColumn and QVariant need these declarations to carry optional papers, layouts and
// presets in data rows.
Q_DECLARE_METATYPE(OptionalPaper)
Q_DECLARE_METATYPE(PdfLayout)
Q_DECLARE_METATYPE(LayoutPreset)

void TestPdfLayout::converterOptions_data()
{
    QTest::addColumn<PdfLayout>("layout");
    QTest::addColumn<OptionalPaper>("locale");
    QTest::addColumn<QStringList>("expected");

    // Options shared by both print presets. The 20 mm top and bottom margins become 56.69 points
    // and the 25 mm sides 70.87 (mm × 72 / 25.4, to two decimals), with 16-pixel type, page
    // numbers and a contents page. A4 and Letter therefore differ only in paper.
    const QStringList print = margins("56.69", "56.69", "70.87", "70.87") + type("16", "13") +
                              QStringList{"--pdf-page-numbers", "--pdf-add-toc"};
    // A named paper wins over the locale: the A4 preset under a Letter locale still sends a4.
    QTest::newRow("print A4") << printA4() << LocaleLetter
                              << QStringList{"--paper-size", "a4"} + print;
    QTest::newRow("print Letter") << PresetLayout(LayoutPreset::PrintLetter) << LocaleA4
                                  << QStringList{"--paper-size", "letter"} + print;
    // The default layout leaves the paper to the locale, whose size becomes the paper name sent to
    // the converter.
    QTest::newRow("default in an A4 locale")
        << DefaultPdfLayout(LocaleA4) << LocaleA4 << QStringList{"--paper-size", "a4"} + print;
    QTest::newRow("default in a Letter locale") << DefaultPdfLayout(LocaleLetter) << LocaleLetter
                                                << QStringList{"--paper-size", "letter"} + print;
    // With no readable locale paper, no paper option is sent at all.
    QTest::newRow("default with no locale paper: the converter's own size")
        << DefaultPdfLayout(Unreadable) << Unreadable << print;
    // Presets with their own page send --custom-size in millimetres. The e-reader's 4 mm margins
    // are 11.34 points, and it hyphenates but adds neither page numbers nor a contents page.
    QTest::newRow("e-reader") << PresetLayout(LayoutPreset::EReader) << LocaleA4
                              << QStringList{"--custom-size", "90x122", "--unit", "millimeter"} +
                                     margins("11.34", "11.34", "11.34", "11.34") +
                                     type("19", "15") + QStringList{"--pdf-hyphenate"};
    // The tablet's 10 mm margins are 28.35 points, and it has no hyphenation, page numbers or
    // contents page.
    QTest::newRow("tablet") << PresetLayout(LayoutPreset::Tablet) << LocaleA4
                            << QStringList{"--custom-size", "150x200", "--unit", "millimeter"} +
                                   margins("28.35", "28.35", "28.35", "28.35") + type("17", "14");

    // A custom page keeps one decimal per side, so 200.26 mm is sent as 200.3. Margins of 12.5 mm
    // and 25.4 mm become 35.43 and exactly 72 points, while zero stays 0. Six-point type is 8 and
    // 6 pixels, and the contents page is still on from the preset.
    PdfLayout own = printA4();
    own.paper = CustomPaper;
    own.pageWidthMm = 123.4;
    own.pageHeightMm = 200.26;
    own.marginTopMm = 0;
    own.marginBottomMm = 12.5;
    own.marginLeftMm = 25.4;
    own.marginRightMm = 0;
    own.fontSizePoints = 6;
    own.pageNumbers = false;
    own.hyphenate = true;
    QTest::newRow("a page of one's own, margins of 0 and an inch")
        << own << LocaleA4
        << QStringList{"--custom-size", "123.4x200.3", "--unit", "millimeter"} +
               margins("0", "35.43", "72", "0") + type("8", "6") +
               QStringList{"--pdf-hyphenate", "--pdf-add-toc"};

    // Hundredths of a point, from which each margin's hundredths of a millimetre come back.
    PdfLayout hundredths = printA4();
    // Worked through: 12.25 mm is 34.724 pt, sent as 34.72, and 34.72 × 25.4 / 72 is 12.249, which
    // rounds back to 12.25. Likewise 0.05 mm is sent as 0.14.
    hundredths.marginTopMm = 12.25;
    hundredths.marginBottomMm = 10.01;
    hundredths.marginLeftMm = 0.05;
    hundredths.marginRightMm = 7.75;
    QTest::newRow("margins to the hundredth of a millimetre")
        << hundredths << LocaleA4
        << QStringList{"--paper-size", "a4"} + margins("34.72", "28.37", "0.14", "21.97") +
               type("16", "13") + QStringList{"--pdf-page-numbers", "--pdf-add-toc"};

    // Legal is passed through as a paper name. 36 points is the top of the type range, sent as 48
    // and 38 pixels. The 15.3 mm bottom margin, 43.37 pt, is as the row's name says just enough
    // for page numbers at that size.
    PdfLayout legal = printA4();
    legal.paper = "legal";
    legal.fontSizePoints = 36;
    legal.marginBottomMm = 15.3;
    QTest::newRow("largest type, with just the room for page numbers")
        << legal << LocaleA4
        << QStringList{"--paper-size", "legal"} + margins("56.69", "43.37", "70.87", "70.87") +
               type("48", "38") + QStringList{"--pdf-page-numbers", "--pdf-add-toc"};

    // Values a hand-edited store or a careless caller might give: the defaults go instead.
    const QStringList defaults = QStringList{"--paper-size", "a4"} + print;
    // Each bad row expects the whole A4 default output, not the bad layout with one field
    // corrected.
    PdfLayout negative = printA4();
    negative.marginLeftMm = -1;
    QTest::newRow("negative margin") << negative << LocaleA4 << defaults;
    PdfLayout hugeType = printA4();
    // 37 points is one past the 36-point limit.
    hugeType.fontSizePoints = 37;
    QTest::newRow("type too large") << hugeType << LocaleA4 << defaults;
    PdfLayout tiny = printA4();
    tiny.paper = CustomPaper;
    // 49.9 mm is under the 50 mm smallest side, though the height is in range.
    tiny.pageWidthMm = 49.9;
    tiny.pageHeightMm = 100;
    QTest::newRow("page too small") << tiny << LocaleA4 << defaults;
    PdfLayout notANumber = printA4();
    // NaN compares false with every bound, yet the row still expects it refused.
    notANumber.marginTopMm = std::nan("");
    QTest::newRow("margin not a number") << notANumber << LocaleA4 << defaults;
    PdfLayout crowded = printA4();
    // 100 + 90.1 mm of side margins leave 19.9 mm of A4's 210 mm width, under the 20 mm the text
    // needs.
    crowded.marginLeftMm = 100;
    crowded.marginRightMm = 90.1;
    QTest::newRow("margins leave less than 20 mm") << crowded << LocaleA4 << defaults;
    PdfLayout noRoomForNumbers = printA4();
    // A 5 mm bottom margin is too little room for page numbers under 12-point type.
    noRoomForNumbers.marginBottomMm = 5;
    QTest::newRow("page numbers without room") << noRoomForNumbers << LocaleA4 << defaults;
}

void TestPdfLayout::converterOptions()
{
    QFETCH(PdfLayout, layout);
    QFETCH(OptionalPaper, locale);
    QTEST(ConverterLayoutOptions(layout, locale), "expected");
}

void TestPdfLayout::presetsAreTheirOwnMatch()
{
    // Every preset must match itself and show no problems under every kind of locale.
    for (const OptionalPaper &locale : {LocaleA4, LocaleLetter, Unreadable}) {
        for (const LayoutPreset preset : AllLayoutPresets()) {
            const PdfLayout layout = PresetLayout(preset);
            QCOMPARE(MatchingPreset(layout, locale), std::optional(preset));
            QVERIFY2(ProblemsOf(layout, locale).isEmpty(), qPrintable(PresetTitle(preset)));
        }
    }
    // The same page typed by hand is still the preset.
    PdfLayout typed = printA4();
    // Matching goes by page size, not paper name, so a custom 210 × 297 mm page is PrintA4 even
    // with no locale paper.
    typed.paper = CustomPaper;
    typed.pageWidthMm = 210;
    typed.pageHeightMm = 297;
    QCOMPARE(MatchingPreset(typed, Unreadable), std::optional(LayoutPreset::PrintA4));
    PdfLayout letter = PresetLayout(LayoutPreset::PrintLetter);
    // AutoPaper hands the page size to the locale.
    letter.paper = AutoPaper;
    QCOMPARE(MatchingPreset(letter, LocaleLetter), std::optional(LayoutPreset::PrintLetter));
    // With no paper in the locale the converter makes Letter.
    QCOMPARE(MatchingPreset(letter, Unreadable), std::optional(LayoutPreset::PrintLetter));
    // In an A4 locale the automatic page is A4, and since the print presets share everything else
    // the match is the A4 preset.
    QCOMPARE(MatchingPreset(letter, LocaleA4), std::optional(LayoutPreset::PrintA4));
}

void TestPdfLayout::anyChangeMakesTheLayoutCustom()
{
    // The changes are as small as a tenth of a millimetre on the height or a margin, so matching
    // allows no tolerance that large.
    const QList<std::function<void(PdfLayout &)>> changes = {
        [](PdfLayout &l) { l.paper = QStringLiteral("a5"); },
        [](PdfLayout &l) {
            l.paper = CustomPaper;
            l.pageWidthMm = 210;
            l.pageHeightMm = 296.9;
        },
        [](PdfLayout &l) { l.marginTopMm += 0.1; },
        [](PdfLayout &l) { l.marginBottomMm += 1; },
        [](PdfLayout &l) { l.marginLeftMm -= 1; },
        [](PdfLayout &l) { l.marginRightMm = 0; },
        [](PdfLayout &l) { l.fontSizePoints += 1; },
        [](PdfLayout &l) { l.hyphenate = !l.hyphenate; },
        [](PdfLayout &l) { l.pageNumbers = !l.pageNumbers; },
        [](PdfLayout &l) { l.contentsPage = !l.contentsPage; },
    };
    // Every change goes onto a fresh copy of each preset, and a failure names the preset and the
    // change's index.
    for (const LayoutPreset preset : AllLayoutPresets()) {
        for (qsizetype i = 0; i < changes.size(); ++i) {
            PdfLayout layout = PresetLayout(preset);
            changes[i](layout);
            QVERIFY2(!MatchingPreset(layout, LocaleA4),
                     qPrintable(QStringLiteral("%1, change %2").arg(PresetTitle(preset)).arg(i)));
        }
    }
}

void TestPdfLayout::defaultFollowsTheLocale_data()
{
    QTest::addColumn<OptionalPaper>("locale");
    QTest::addColumn<LayoutPreset>("expected");
    QTest::newRow("A4") << LocaleA4 << LayoutPreset::PrintA4;
    QTest::newRow("Letter") << LocaleLetter << LayoutPreset::PrintLetter;
    // A Legal locale gets the Letter preset, A5 gets A4, and an unreadable locale falls back to
    // A4.
    QTest::newRow("Legal") << OptionalPaper(PaperMillimetres{216, 356})
                           << LayoutPreset::PrintLetter;
    QTest::newRow("A5") << OptionalPaper(PaperMillimetres{148, 210}) << LayoutPreset::PrintA4;
    QTest::newRow("unreadable") << Unreadable << LayoutPreset::PrintA4;
}

void TestPdfLayout::defaultFollowsTheLocale()
{
    QFETCH(OptionalPaper, locale);
    QFETCH(LayoutPreset, expected);
    // The default is the chosen print preset with its paper left as AutoPaper, so the default
    // keeps following the locale rather than fixing a paper name.
    QCOMPARE(DefaultPrintPreset(locale), expected);
    const PdfLayout layout = DefaultPdfLayout(locale);
    QCOMPARE(layout.paper, AutoPaper);
    PdfLayout preset = PresetLayout(expected);
    preset.paper = AutoPaper;
    QCOMPARE(layout, preset);
}

void TestPdfLayout::problems_data()
{
    QTest::addColumn<PdfLayout>("layout");
    QTest::addColumn<QList<int>>("fields"); // LayoutField values, in order
    QTest::addColumn<QString>("firstReason");

    // Fields are compared as ints because the data column holds a QList<int>.
    const auto field = [](LayoutField f) { return static_cast<int>(f); };
    // A clean layout yields no problems, and its empty reason goes unchecked.
    QTest::newRow("print A4") << printA4() << QList<int>{} << "";
    PdfLayout wide = printA4();
    wide.paper = CustomPaper;
    // A 1500 mm height passes and a 1500.1 mm width does not, so the upper bound is inclusive and
    // only one PageSize problem comes.
    wide.pageWidthMm = 1500.1;
    wide.pageHeightMm = 1500;
    QTest::newRow("page too wide") << wide << QList<int>{field(LayoutField::PageSize)}
                                   << "The page must be 50 to 1500 mm wide and high.";
    PdfLayout narrow = wide;
    narrow.pageWidthMm = 50;
    narrow.pageHeightMm = 50;
    // A 50 mm square with print margins fails both ways. 25 + 25 mm leave no width and 20 + 20
    // leave 10 mm of height, so two Margins problems come, with the width's reason first.
    QTest::newRow("smallest page, print margins")
        << narrow << QList<int>{field(LayoutField::Margins), field(LayoutField::Margins)}
        << "The left and right margins must leave at least 20 mm of the page's 50 mm width for "
           "the text.";
    PdfLayout negative = printA4();
    negative.marginRightMm = -0.1;
    QTest::newRow("negative") << negative << QList<int>{field(LayoutField::Margins)}
                              << "A margin cannot be negative.";
    PdfLayout tall = printA4();
    tall.marginTopMm = 150;
    tall.marginBottomMm = 127.1;
    // 150 + 127.1 mm leave 19.9 mm of 297. The next row's 127 leaves exactly 20, which passes, so
    // 20 mm is an inclusive least.
    QTest::newRow("top and bottom") << tall << QList<int>{field(LayoutField::Margins)}
                                    << "The top and bottom margins must leave at least 20 mm of "
                                       "the page's 297 mm height for the text.";
    PdfLayout exact = tall;
    exact.marginBottomMm = 127;
    QTest::newRow("exactly 20 mm left") << exact << QList<int>{} << "";
    PdfLayout small = printA4();
    // 5 points is under the 6-point least.
    small.fontSizePoints = 5;
    QTest::newRow("type too small") << small << QList<int>{field(LayoutField::FontSize)}
                                    << "The type size must be 6 to 36 points.";
    PdfLayout numbers = printA4();
    numbers.fontSizePoints = 14;
    // At 14 points page numbers need a 6 mm bottom margin. 5.9 mm fails, and the same margin
    // passes once page numbers are off.
    numbers.marginBottomMm = 5.9;
    QTest::newRow("page numbers need room")
        << numbers << QList<int>{field(LayoutField::Margins)}
        << "Page numbers need a bottom margin of at least 6 mm with this type size.";
    numbers.pageNumbers = false;
    QTest::newRow("without page numbers that margin is fine") << numbers << QList<int>{} << "";
}

void TestPdfLayout::problems()
{
    QFETCH(PdfLayout, layout);
    QFETCH(QList<int>, fields);
    QFETCH(QString, firstReason);
    // Problems are judged against A4 paper. Their fields are collected in order, so both count and
    // order are checked, but only the first reason's text.
    const QList<LayoutProblem> problems = ProblemsOf(layout, LocaleA4);
    QList<int> found;
    for (const LayoutProblem &problem : problems)
        found.append(static_cast<int>(problem.field));
    QCOMPARE(found, fields);
    if (!problems.isEmpty())
        QCOMPARE(problems.first().reason, firstReason);
}

void TestPdfLayout::readFromTheStore_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value
    QTest::addColumn<PdfLayout>("expected");

    // Expected layouts start from the A4 locale's default, which ReadPdfLayout must return for
    // anything absent or unusable.
    const PdfLayout defaults = DefaultPdfLayout(LocaleA4);
    QTest::newRow("nothing stored") << QStringList{} << defaults;
    PdfLayout own = defaults;
    own.paper = CustomPaper;
    own.pageWidthMm = 90.5;
    own.pageHeightMm = 122;
    own.marginTopMm = 0;
    own.marginBottomMm = 8;
    own.marginLeftMm = 3.5;
    own.marginRightMm = 4;
    own.fontSizePoints = 15;
    own.hyphenate = true;
    own.pageNumbers = true;
    own.contentsPage = false;
    // Booleans are stored as True and False.
    QTest::newRow("every value, as the window writes them")
        << QStringList{"PaperSize=custom", "PageWidthMm=90.5",  "PageHeightMm=122",
                       "MarginTopMm=0",    "MarginBottomMm=8",  "MarginLeftMm=3.5",
                       "MarginRightMm=4",  "FontSizePoints=15", "Hyphenate=True",
                       "PageNumbers=True", "ContentsPage=False"}
        << own;
    PdfLayout edited = defaults;
    edited.paper = "a5";
    edited.marginLeftMm = 10;
    edited.fontSizePoints = 11;
    edited.pageNumbers = false;
    // Values are trimmed and the paper name lower-cased, and 0 reads as false.
    QTest::newRow("edited by hand: spaces, case, numbers for booleans")
        << QStringList{"PaperSize= A5 ", "MarginLeftMm= 10 ", "FontSizePoints=11 ", "PageNumbers=0"}
        << edited;
    // Each bad key falls back on its own: an unknown paper, words, a negative or infinite margin,
    // an empty value, a fractional type size, a non-boolean. A width without custom paper changes
    // nothing.
    QTest::newRow("junk reads as the default, key by key")
        << QStringList{"PaperSize=A9",        "MarginTopMm=wide",  "MarginBottomMm=-3",
                       "MarginLeftMm=inf",    "MarginRightMm=",    "FontSizePoints=12.5",
                       "Hyphenate=sometimes", "PageNumbers=maybe", "ContentsPage=",
                       "PageWidthMm=100"}
        << defaults;
    // 37 is outside the 6 to 36 point range, so the default size stays.
    QTest::newRow("type out of range") << QStringList{"FontSizePoints=37"} << defaults;
    // A 40 mm width is under the 50 mm least, and a custom page missing its height is dropped too.
    // Either way the paper is left to the locale.
    QTest::newRow("a custom page out of range is the locale's paper")
        << QStringList{"PaperSize=custom", "PageWidthMm=40", "PageHeightMm=122"} << defaults;
    QTest::newRow("a custom page without its height is the locale's paper")
        << QStringList{"PaperSize=custom", "PageWidthMm=90"} << defaults;
    PdfLayout small = defaults;
    small.paper = CustomPaper;
    small.pageWidthMm = 60;
    small.pageHeightMm = 80;
    // 5 mm margins are kept on a 60 × 80 mm page only with page numbers off, since 5 mm is too
    // little for them at the default type.
    small.marginTopMm = small.marginBottomMm = small.marginLeftMm = small.marginRightMm = 5;
    small.pageNumbers = false;
    QTest::newRow("a small page with small margins")
        << QStringList{"PaperSize=custom", "PageWidthMm=60", "PageHeightMm=80", "MarginTopMm=5",
                       "MarginBottomMm=5", "MarginLeftMm=5", "MarginRightMm=5", "PageNumbers=False"}
        << small;
    PdfLayout crowded = defaults;
    crowded.fontSizePoints = 10;
    // 100 + 100 mm of side margins leave 10 mm of A4. The margins alone go back to the defaults,
    // and the stored type size stays.
    QTest::newRow("margins that leave no room are the default margins")
        << QStringList{"MarginLeftMm=100", "MarginRightMm=100", "FontSizePoints=10"} << crowded;
    // Default 25 mm side margins on a 60 mm page leave 10 mm of width, so the whole layout, type
    // size included, falls back.
    QTest::newRow("a page too small for even those is the default layout")
        << QStringList{"PaperSize=custom", "PageWidthMm=60", "PageHeightMm=80", "FontSizePoints=10"}
        << defaults;
}

void TestPdfLayout::readFromTheStore()
{
    QFETCH(QStringList, stored);
    QFETCH(PdfLayout, expected);
    TestEnvironment test;
    // The key is the text before the first '=' and the value everything after it, so
    // "MarginRightMm=" stores an empty value.
    for (const QString &entry : stored)
        test.settings().write(entry.section('=', 0, 0), entry.section('=', 1));
    const PdfLayout layout = ReadPdfLayout(test.settings(), LocaleA4);
    QCOMPARE(layout, expected);
}

void TestPdfLayout::writtenLayoutReadsBack_data()
{
    QTest::addColumn<PdfLayout>("layout");
    for (const LayoutPreset preset : AllLayoutPresets())
        QTest::newRow(qPrintable(PresetCommandName(preset))) << PresetLayout(preset);
    PdfLayout fractions = PresetLayout(LayoutPreset::EReader);
    // Tenths of a millimetre on the page and margins must survive the round trip.
    fractions.pageWidthMm = 90.7;
    fractions.marginLeftMm = 0.1;
    fractions.marginTopMm = 12.3;
    QTest::newRow("tenths of a millimetre") << fractions;
    PdfLayout hundredths = PresetLayout(LayoutPreset::PrintA4);
    hundredths.marginTopMm = 12.25;
    hundredths.marginBottomMm = 10.01;
    hundredths.marginRightMm = 0.05;
    QTest::newRow("hundredths of a millimetre in the margins") << hundredths;
}

void TestPdfLayout::writtenLayoutReadsBack()
{
    QFETCH(PdfLayout, layout);
    TestEnvironment test;
    WritePdfLayout(test.settings(), layout);
    // Reopened so the read starts from what was stored.
    test.reopenSettings();
    // Read back under a Letter locale, an explicit paper must return unchanged. The stored margin
    // must then equal QString::number's text, which ignores the user's locale and writes a dot.
    QCOMPARE(ReadPdfLayout(test.settings(), LocaleLetter), layout);
    // The store keeps plain numbers whatever the user's language.
    QCOMPARE(test.storedValue(SettingKey::MarginTopMm, QString()),
             QString::number(layout.marginTopMm));
}

void TestPdfLayout::presetCommandNames()
{
    QStringList names;
    for (const LayoutPreset preset : AllLayoutPresets()) {
        names.append(PresetCommandName(preset));
        // Lookup ignores case, so the upper-cased name still finds its preset.
        QCOMPARE(PresetNamed(PresetCommandName(preset).toUpper()), std::optional(preset));
    }
    // Also fixes the order in which AllLayoutPresets lists them.
    QCOMPARE(names, QStringList({"print-a4", "print-letter", "tablet", "e-reader"}));
    // An unknown or empty name finds nothing.
    QVERIFY(!PresetNamed(QStringLiteral("kindle")));
    QVERIFY(!PresetNamed(QString()));
}

QTEST_GUILESS_MAIN(TestPdfLayout)
#include "test_pdf_layout.moc"
