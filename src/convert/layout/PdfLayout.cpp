/*
 * Builds, checks, stores and turns into ebook-convert arguments the layout of the PDF pages. Each
 * preset has a command name and a title in PresetEntries, and PresetLayout gives its values.
 * DefaultPdfLayout takes the print preset that suits the locale's paper but keeps AutoPaper, so
 * the page keeps following the locale. ProblemsOf is the single check. ReadPdfLayout uses it to
 * fall back first to the default margins and then to the default layout. ConverterLayoutOptions
 * uses it to swap a faulty layout for the default before building any argument. PageSizeOf turns
 * the paper into millimetres through PaperSize, which is why the locale's paper is passed down to
 * every function here.
 */
#include "convert/layout/PdfLayout.h"

#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "base/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace
{

// 72 points to the inch over 25.4 mm gives about 2.835 points per millimetre.
constexpr double PointsPerMillimetre = 72.0 / 25.4;
// The converter takes its type size in CSS pixels, 96 to the inch.
constexpr double PixelsPerPoint = 96.0 / 72.0;
// Its monospaced type is four fifths of the running text's (16 to 20 pixels by default).
constexpr double MonospacedShare = 0.8;
// Sizes that differ by less are the same page: a named size and the same typed by hand.
constexpr double SameSizeMm = 0.05;

// `title` holds the untranslated source text, which PresetTitle translates each time it is shown.
struct PresetEntry {
    LayoutPreset preset;
    QLatin1String commandName;
    const char *title;
};

// AllLayoutPresets and MatchingPreset follow this order, so on a tie the earlier preset wins.
const PresetEntry PresetEntries[] = {
    {LayoutPreset::PrintA4, QLatin1String("print-a4"),
     QT_TRANSLATE_NOOP("PdfLayout", "Print (A4)")},
    {LayoutPreset::PrintLetter, QLatin1String("print-letter"),
     QT_TRANSLATE_NOOP("PdfLayout", "Print (Letter)")},
    {LayoutPreset::Tablet, QLatin1String("tablet"), QT_TRANSLATE_NOOP("PdfLayout", "Tablet")},
    {LayoutPreset::EReader, QLatin1String("e-reader"),
     QT_TRANSLATE_NOOP("PdfLayout", "E-reader (6 inch)")},
};

// A value with no entry gets the first entry, PrintA4's, so every caller always receives a name
// and a title.
const PresetEntry &entryOf(LayoutPreset preset)
{
    for (const PresetEntry &entry : PresetEntries) {
        if (entry.preset == preset)
            return entry;
    }
    return PresetEntries[0];
}

// The layout is taken by value and comes back changed, so a call reads layout =
// withMargins(layout, ...).
PdfLayout withMargins(PdfLayout layout, double top, double bottom, double left, double right)
{
    layout.marginTopMm = top;
    layout.marginBottomMm = bottom;
    layout.marginLeftMm = left;
    layout.marginRightMm = right;
    return layout;
}

// Both sides must differ by strictly less than 0.05 mm, and no rotation is tried, so 297 × 210 is
// not the same page as 210 × 297.
bool sameSize(const PaperMillimetres &a, const PaperMillimetres &b)
{
    return std::abs(a.width - b.width) < SameSizeMm && std::abs(a.height - b.height) < SameSizeMm;
}

// The range includes both ends, and a NaN side fails both comparisons, so it counts as out of
// range.
bool pageInRange(double side)
{
    return side >= MinimumPageSideMm && side <= MaximumPageSideMm;
}

// The number as the converter reads it, never in the user's locale.
QString plain(double value, int decimals)
{
    // 20.5 with 2 decimals becomes "20.50" and then "20.5", and 20.0 becomes "20".
    QString text = QString::number(value, 'f', decimals);
    // Zeros are trimmed only after a dot, so "150" written with no decimals keeps its zeros.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

QList<LayoutPreset> AllLayoutPresets()
{
    QList<LayoutPreset> presets;
    for (const PresetEntry &entry : PresetEntries)
        presets.append(entry.preset);
    return presets;
}

// Any field a case leaves unset keeps PdfLayout's default: neither print preset hyphenates, and
// neither screen preset has page numbers or a contents page.
PdfLayout PresetLayout(LayoutPreset preset)
{
    PdfLayout layout;
    switch (preset) {
    case LayoutPreset::PrintA4:
    case LayoutPreset::PrintLetter:
        layout.paper =
            preset == LayoutPreset::PrintA4 ? QStringLiteral("a4") : QStringLiteral("letter");
        layout = withMargins(layout, 20, 20, 25, 25);
        layout.fontSizePoints = 12;
        layout.pageNumbers = true;
        layout.contentsPage = true;
        break;
    case LayoutPreset::Tablet:
        // The screen presets name no paper; their pages are custom sizes.
        layout.paper = CustomPaper;
        layout.pageWidthMm = 150;
        layout.pageHeightMm = 200;
        layout = withMargins(layout, 10, 10, 10, 10);
        layout.fontSizePoints = 13;
        break;
    case LayoutPreset::EReader:
        layout.paper = CustomPaper;
        layout.pageWidthMm = 90;
        layout.pageHeightMm = 122;
        layout = withMargins(layout, 4, 4, 4, 4);
        layout.fontSizePoints = 14;
        layout.hyphenate = true;
        break;
    }
    return layout;
}

QString PresetTitle(LayoutPreset preset)
{
    return TranslateText("PdfLayout", entryOf(preset).title);
}

QString PresetCommandName(LayoutPreset preset)
{
    return entryOf(preset).commandName;
}

std::optional<LayoutPreset> PresetNamed(const QString &name)
{
    for (const PresetEntry &entry : PresetEntries) {
        if (name.trimmed().compare(entry.commandName, Qt::CaseInsensitive) == 0)
            return entry.preset;
    }
    return std::nullopt;
}

// Passing AutoPaper lets the locale alone decide. With no locale paper, or one that matches no
// named size, the name is empty and the result is A4.
LayoutPreset DefaultPrintPreset(const std::optional<PaperMillimetres> &localePaper)
{
    const QString name = PaperSizeNameFor(AutoPaper, localePaper);
    return name == QLatin1String("letter") || name == QLatin1String("legal")
               ? LayoutPreset::PrintLetter
               : LayoutPreset::PrintA4;
}

PdfLayout DefaultPdfLayout(const std::optional<PaperMillimetres> &localePaper)
{
    PdfLayout layout = PresetLayout(DefaultPrintPreset(localePaper));
    // The preset's values stay, but the paper goes back to AutoPaper, so a change of locale
    // changes the page. MatchingPreset still finds the preset because it compares pages by the
    // size they give.
    layout.paper = AutoPaper;
    return layout;
}

PaperMillimetres PageSizeOf(const PdfLayout &layout,
                            const std::optional<PaperMillimetres> &localePaper)
{
    // The custom sides come back as they are, without a range check.
    if (layout.paper == CustomPaper)
        return PaperMillimetres{layout.pageWidthMm, layout.pageHeightMm};
    QString name = PaperSizeNameFor(layout.paper, localePaper);
    // An empty name means no --paper-size, so the converter uses its own default, Letter. The
    // value_or size is Letter's row of the table.
    if (name.isEmpty())
        name = QStringLiteral("letter");
    return ConverterPaperSize(name).value_or(PaperMillimetres{215.9, 279.4});
}

std::optional<LayoutPreset> MatchingPreset(const PdfLayout &layout,
                                           const std::optional<PaperMillimetres> &localePaper)
{
    // Comparing resolved sizes lets "auto" on an A4 locale match PrintA4, whose paper is "a4".
    const PaperMillimetres page = PageSizeOf(layout, localePaper);
    for (const LayoutPreset preset : AllLayoutPresets()) {
        PdfLayout candidate = PresetLayout(preset);
        if (!sameSize(page, PageSizeOf(candidate, localePaper)))
            continue;
        // The page matched by its size; the rest must be the same.
        candidate.paper = layout.paper;
        candidate.pageWidthMm = layout.pageWidthMm;
        candidate.pageHeightMm = layout.pageHeightMm;
        if (candidate == layout)
            return preset;
    }
    return std::nullopt;
}

// At 12 points: 12 × 1.2 = 14.4 points, divided by about 2.835 gives 5.08 mm, and rounding up to
// the tenth gives 5.1 mm.
double PageNumberMarginMm(int fontSizePoints)
{
    // Rounded up to the tenth of a millimetre the window shows.
    return std::ceil(fontSizePoints * PageNumberLines / PointsPerMillimetre * 10) / 10;
}

// Every check runs, so one layout can have several problems, listed page first, then margins, then
// type.
QList<LayoutProblem> ProblemsOf(const PdfLayout &layout,
                                const std::optional<PaperMillimetres> &localePaper)
{
    QList<LayoutProblem> problems;
    if (layout.paper == CustomPaper &&
        (!pageInRange(layout.pageWidthMm) || !pageInRange(layout.pageHeightMm))) {
        problems.append(
            {LayoutField::PageSize,
             QCoreApplication::translate("PdfLayout", "The page must be %1 to %2 mm wide and high.")
                 .arg(ShownMillimetres(MinimumPageSideMm), ShownMillimetres(MaximumPageSideMm))});
    }
    // A custom page out of range is still used as typed for the margin checks, so its problems and
    // theirs can appear together.
    const PaperMillimetres page = PageSizeOf(layout, localePaper);
    const double margins[] = {layout.marginTopMm, layout.marginBottomMm, layout.marginLeftMm,
                              layout.marginRightMm};
    // !(margin >= 0) catches a NaN as well as a negative margin. When either is found, the
    // text-area checks are skipped, since their sums would mean nothing.
    if (std::any_of(std::begin(margins), std::end(margins),
                    [](double margin) { return !(margin >= 0); })) {
        problems.append({LayoutField::Margins,
                         QCoreApplication::translate("PdfLayout", "A margin cannot be negative.")});
    } else {
        // On A4 with the print preset's 25 mm side margins, 210 − 25 − 25 leaves 160 mm, well over
        // the minimum.
        if (page.width - layout.marginLeftMm - layout.marginRightMm < MinimumTextAreaMm)
            problems.append(
                {LayoutField::Margins,
                 QCoreApplication::translate(
                     "PdfLayout", "The left and right margins must leave at least %1 mm of the "
                                  "page's %2 mm width for the text.")
                     .arg(ShownMillimetres(MinimumTextAreaMm), ShownMillimetres(page.width))});
        if (page.height - layout.marginTopMm - layout.marginBottomMm < MinimumTextAreaMm)
            problems.append(
                {LayoutField::Margins,
                 QCoreApplication::translate(
                     "PdfLayout", "The top and bottom margins must leave at least %1 mm of the "
                                  "page's %2 mm height for the text.")
                     .arg(ShownMillimetres(MinimumTextAreaMm), ShownMillimetres(page.height))});
    }
    // The page-number check comes only after a valid type size, because the margin it needs is
    // worked out from that size.
    const bool fontInRange = layout.fontSizePoints >= MinimumFontSizePoints &&
                             layout.fontSizePoints <= MaximumFontSizePoints;
    if (!fontInRange)
        problems.append(
            {LayoutField::FontSize,
             QCoreApplication::translate("PdfLayout", "The type size must be %1 to %2 points.")
                 .arg(MinimumFontSizePoints)
                 .arg(MaximumFontSizePoints)});
    else if (layout.pageNumbers &&
             layout.marginBottomMm < PageNumberMarginMm(layout.fontSizePoints))
        problems.append(
            {LayoutField::Margins,
             QCoreApplication::translate(
                 "PdfLayout", "Page numbers need a bottom margin of at least %1 mm with this type "
                              "size.")
                 .arg(ShownMillimetres(PageNumberMarginMm(layout.fontSizePoints)))});
    return problems;
}

// The layout starts as the default one, and each stored value replaces a default only when it
// reads as valid.
PdfLayout ReadPdfLayout(const SettingsStore &settings,
                        const std::optional<PaperMillimetres> &localePaper)
{
    const PdfLayout fallback = DefaultPdfLayout(localePaper);
    PdfLayout layout = fallback;

    const QString paper = settings.read(SettingKey::PaperSize, QString()).trimmed();
    const std::optional<double> width = settings.readNumber(SettingKey::PageWidthMm);
    const std::optional<double> height = settings.readNumber(SettingKey::PageHeightMm);
    // A custom paper with a side missing or out of range keeps the default's AutoPaper rather than
    // taking only half of the custom page.
    if (paper.compare(CustomPaper, Qt::CaseInsensitive) == 0) {
        // A custom page needs both sides in range; otherwise the locale's paper stands.
        if (width && height && pageInRange(*width) && pageInRange(*height)) {
            layout.paper = CustomPaper;
            layout.pageWidthMm = *width;
            layout.pageHeightMm = *height;
        }
    } else if (const QString named = ConverterPaperSizeName(paper); !named.isEmpty()) {
        layout.paper = named;
    }

    // Each side is read on its own; a missing, non-numeric or negative value takes that side's
    // default.
    const auto margin = [&settings](const QString &key, double fallbackValue) {
        const std::optional<double> value = settings.readNumber(key);
        return value && *value >= 0 ? *value : fallbackValue;
    };
    layout.marginTopMm = margin(SettingKey::MarginTopMm, fallback.marginTopMm);
    layout.marginBottomMm = margin(SettingKey::MarginBottomMm, fallback.marginBottomMm);
    layout.marginLeftMm = margin(SettingKey::MarginLeftMm, fallback.marginLeftMm);
    layout.marginRightMm = margin(SettingKey::MarginRightMm, fallback.marginRightMm);

    const std::optional<double> points = settings.readNumber(SettingKey::FontSizePoints);
    // Only whole numbers count: 12.5 is refused and the default size stays.
    if (points && *points == std::floor(*points) && *points >= MinimumFontSizePoints &&
        *points <= MaximumFontSizePoints)
        layout.fontSizePoints = static_cast<int>(*points);

    layout.hyphenate = settings.readSwitch(SettingKey::Hyphenate, fallback.hyphenate);
    layout.pageNumbers = settings.readSwitch(SettingKey::PageNumbers, fallback.pageNumbers);
    layout.contentsPage = settings.readSwitch(SettingKey::ContentsPage, fallback.contentsPage);

    // The layout is checked whole. If it fails, it is retried with the default margins, since
    // margins are what most often leave no room. If it fails again, the whole default layout is
    // returned.
    if (ProblemsOf(layout, localePaper).isEmpty())
        return layout;
    layout = withMargins(layout, fallback.marginTopMm, fallback.marginBottomMm,
                         fallback.marginLeftMm, fallback.marginRightMm);
    return ProblemsOf(layout, localePaper).isEmpty() ? layout : fallback;
}

// The layout is written without being checked. The custom sides are written only for a custom
// paper, so switching to a named paper leaves the old sides in the store.
void WritePdfLayout(SettingsStore &settings, const PdfLayout &layout)
{
    settings.write(SettingKey::PaperSize, layout.paper);
    if (layout.paper == CustomPaper) {
        // Rounding happens here: a side of 150.04 is stored as "150".
        settings.write(SettingKey::PageWidthMm, plain(layout.pageWidthMm, PageSideDecimals));
        settings.write(SettingKey::PageHeightMm, plain(layout.pageHeightMm, PageSideDecimals));
    }
    settings.write(SettingKey::MarginTopMm, plain(layout.marginTopMm, MarginDecimals));
    settings.write(SettingKey::MarginBottomMm, plain(layout.marginBottomMm, MarginDecimals));
    settings.write(SettingKey::MarginLeftMm, plain(layout.marginLeftMm, MarginDecimals));
    settings.write(SettingKey::MarginRightMm, plain(layout.marginRightMm, MarginDecimals));
    settings.writeCount(SettingKey::FontSizePoints, layout.fontSizePoints);
    settings.writeSwitch(SettingKey::Hyphenate, layout.hyphenate);
    settings.writeSwitch(SettingKey::PageNumbers, layout.pageNumbers);
    settings.writeSwitch(SettingKey::ContentsPage, layout.contentsPage);
}

QStringList ConverterLayoutOptions(const PdfLayout &wanted,
                                   const std::optional<PaperMillimetres> &localePaper)
{
    const PdfLayout layout =
        ProblemsOf(wanted, localePaper).isEmpty() ? wanted : DefaultPdfLayout(localePaper);
    // The options come in this order: page, page margins in points, zeroed body margins, type
    // sizes, then any switches. A 20 mm margin goes out as "56.69".
    QStringList options;
    // A 150 × 200 page gives "--custom-size 150x200" in millimetres.
    if (layout.paper == CustomPaper) {
        options << QStringLiteral("--custom-size")
                << plain(layout.pageWidthMm, PageSideDecimals) + QLatin1Char('x') +
                       plain(layout.pageHeightMm, PageSideDecimals)
                << QStringLiteral("--unit") << QStringLiteral("millimeter");
    } else if (const QString name = PaperSizeNameFor(layout.paper, localePaper); !name.isEmpty()) {
        options << QStringLiteral("--paper-size") << name;
    }
    // The converter adds its own margins for the book's body (5 points) to the page's, and takes
    // a page margin of 0 as "use those": with them at 0 the margins are exactly as set.
    const std::pair<QString, double> margins[] = {{QStringLiteral("top"), layout.marginTopMm},
                                                  {QStringLiteral("bottom"), layout.marginBottomMm},
                                                  {QStringLiteral("left"), layout.marginLeftMm},
                                                  {QStringLiteral("right"), layout.marginRightMm}};
    // Hundredths of a point: a margin's hundredths of a millimetre come back from them exactly.
    for (const auto &[side, millimetres] : margins)
        options << QStringLiteral("--pdf-page-margin-") + side
                << plain(millimetres * PointsPerMillimetre, 2);
    // A zero body margin on every side stops the converter adding its own 5 points to the page
    // margins.
    for (const auto &[side, millimetres] : margins)
        options << QStringLiteral("--margin-") + side << QStringLiteral("0");
    // Type size in pixels: 12 points give 16 pixels and monospaced 12.8, rounded to 13; 14 points
    // give 18.67, rounded to 19, and monospaced 15.2, rounded to 15.
    const long pixels = std::lround(layout.fontSizePoints * PixelsPerPoint);
    options << QStringLiteral("--pdf-default-font-size") << QString::number(pixels)
            << QStringLiteral("--pdf-mono-font-size")
            << QString::number(std::lround(pixels * MonospacedShare));
    // Each switch is passed only when it is on; leaving a flag out leaves that extra out.
    if (layout.hyphenate)
        options << QStringLiteral("--pdf-hyphenate");
    if (layout.pageNumbers)
        options << QStringLiteral("--pdf-page-numbers");
    if (layout.contentsPage)
        options << QStringLiteral("--pdf-add-toc");
    return options;
}
