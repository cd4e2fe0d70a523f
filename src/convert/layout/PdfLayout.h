#pragma once

#include "convert/layout/PaperSize.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class SettingsStore;

// The paper settings' words beside the converter's names: the locale's paper, or a size of the
// user's own (PdfLayout::pageWidthMm by pageHeightMm).
inline const QString AutoPaper = QStringLiteral("auto");
inline const QString CustomPaper = QStringLiteral("custom");

// How the PDFs are laid out: the page, its margins, the type and the extras the converter adds.
struct PdfLayout {
    // AutoPaper, CustomPaper or a converter's paper name in its own spelling ("a4").
    QString paper = AutoPaper;
    // The page with CustomPaper, portrait as it is read.
    double pageWidthMm = 0;
    double pageHeightMm = 0;
    double marginTopMm = 0;
    double marginBottomMm = 0;
    double marginLeftMm = 0;
    double marginRightMm = 0;
    // The type of the running text, in whole points.
    int fontSizePoints = 12;
    bool hyphenate = false;
    // A page number at the foot of every page.
    bool pageNumbers = false;
    // A table of contents with page numbers as the last page.
    bool contentsPage = false;

    bool operator==(const PdfLayout &) const = default;
};

// What a value may be. Pages smaller than the smallest e-reader or larger than the largest sheet
// the converter names are surely typing mistakes; type below 6 points cannot be read, above 36 a
// page holds a handful of words.
constexpr double MinimumPageSideMm = 50;
constexpr double MaximumPageSideMm = 1500;
constexpr int MinimumFontSizePoints = 6;
constexpr int MaximumFontSizePoints = 36;
// Page sides are kept to the tenth of a millimetre, margins to the hundredth: as typed in the
// window, as stored, and as the converter is given them.
constexpr int PageSideDecimals = 1;
constexpr int MarginDecimals = 2;
// What the margins must leave of the page for the text, across and down.
constexpr double MinimumTextAreaMm = 20;
// The converter sets the page number in the bottom margin as a line of the running text; with
// less room than this many lines of the type it leaves the number out altogether.
constexpr double PageNumberLines = 1.2;

// The ready-made layouts. Their values and why they were chosen are in the README.
enum class LayoutPreset { PrintA4, PrintLetter, Tablet, EReader };

QList<LayoutPreset> AllLayoutPresets();
PdfLayout PresetLayout(LayoutPreset preset);
// The name as the window shows it: "Print (A4)", "E-reader (6 inch)"...
QString PresetTitle(LayoutPreset preset);
// The name the command line takes: "print-a4", "print-letter", "tablet", "e-reader".
QString PresetCommandName(LayoutPreset preset);
// The preset of that command-line name in any case, or nothing.
std::optional<LayoutPreset> PresetNamed(const QString &name);

// The print preset of the locale's paper: Letter where the locale's paper is Letter or Legal (as
// in North America), A4 everywhere else.
LayoutPreset DefaultPrintPreset(const std::optional<PaperMillimetres> &localePaper);
// What a user who never changed anything gets: the default print preset on the locale's paper.
PdfLayout DefaultPdfLayout(const std::optional<PaperMillimetres> &localePaper);

// The page the layout gives, as the converter will make it: a named paper's size, the custom
// size, or for AutoPaper the named size matching the locale's paper (the converter's default,
// Letter, when none does).
PaperMillimetres PageSizeOf(const PdfLayout &layout,
                            const std::optional<PaperMillimetres> &localePaper);

// The preset whose values the layout has (pages compared by the size they give), or nothing:
// the layout is the user's own.
std::optional<LayoutPreset> MatchingPreset(const PdfLayout &layout,
                                           const std::optional<PaperMillimetres> &localePaper);

// The values a problem is about.
enum class LayoutField { PageSize, Margins, FontSize };

// A value the converter must not be given, with why in the user's language.
struct LayoutProblem {
    LayoutField field;
    QString reason;
};

// Everything wrong with the layout: a custom page out of range, a negative margin, margins that
// leave too little of the page, a type size out of range, page numbers with no room for them.
QList<LayoutProblem> ProblemsOf(const PdfLayout &layout,
                                const std::optional<PaperMillimetres> &localePaper);

// The smallest bottom margin that shows page numbers set in type of this size.
double PageNumberMarginMm(int fontSizePoints);

// The layout as the store keeps it. A missing value, one that is not a number or a boolean, or
// one out of range reads as the default layout's; margins that leave no room on the page read as
// the default margins, and a layout still wrong after that as the default layout.
PdfLayout ReadPdfLayout(const SettingsStore &settings,
                        const std::optional<PaperMillimetres> &localePaper);
// Throws RuntimeError when the store cannot be written.
void WritePdfLayout(SettingsStore &settings, const PdfLayout &layout);

// The converter's options for the layout (placed after its two paths). A layout with problems
// gives those of the default layout: nothing wrong ever reaches the converter.
QStringList ConverterLayoutOptions(const PdfLayout &layout,
                                   const std::optional<PaperMillimetres> &localePaper);
