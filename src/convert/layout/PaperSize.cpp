/*
 * Maps between the paper names ebook-convert accepts for --paper-size and sheet sizes in
 * millimetres, and reads the paper the locale uses. Every lookup walks the one fixed table,
 * ConverterPapers, in its order, so the first entry that matches is the one returned.
 * PaperSizeNameFor chains the lookups: a stored setting is first put into the converter's
 * spelling, and failing that the locale's paper from LocalePaperSize is matched by its sides to a
 * named size. An empty name means no --paper-size at all. The remaining functions turn names and
 * sizes into text for the window.
 */
#include "convert/layout/PaperSize.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

#if defined(__GLIBC__)
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#endif

namespace
{

// One --paper-size choice: its name in the converter's lower-case spelling and its portrait size.
struct ConverterPaper {
    QLatin1String name;
    PaperMillimetres size;
};

// Every choice ebook-convert lists for --paper-size, with the ISO 216 and ANSI sizes it means.
constexpr ConverterPaper ConverterPapers[] = {
    {QLatin1String("a0"), {841, 1189}},       {QLatin1String("a1"), {594, 841}},
    {QLatin1String("a2"), {420, 594}},        {QLatin1String("a3"), {297, 420}},
    {QLatin1String("a4"), {210, 297}},        {QLatin1String("a5"), {148, 210}},
    {QLatin1String("a6"), {105, 148}},        {QLatin1String("b0"), {1000, 1414}},
    {QLatin1String("b1"), {707, 1000}},       {QLatin1String("b2"), {500, 707}},
    {QLatin1String("b3"), {353, 500}},        {QLatin1String("b4"), {250, 353}},
    {QLatin1String("b5"), {176, 250}},        {QLatin1String("b6"), {125, 176}},
    {QLatin1String("legal"), {215.9, 355.6}}, {QLatin1String("letter"), {215.9, 279.4}},
};

// Locales give whole millimetres (Letter is 216 x 279), so an exact match would miss.
constexpr double MatchToleranceMillimetres = 1.0;

// With Letter at 215.9 × 279.4 and a locale giving 216 × 279, the sides differ by 0.1 and 0.4,
// both within the tolerance, so the two match.
bool SidesMatch(double a, double b)
{
    return std::abs(a - b) <= MatchToleranceMillimetres;
}

} // namespace

QStringList ConverterPaperSizeNames()
{
    QStringList names;
    for (const ConverterPaper &paper : ConverterPapers)
        names.append(paper.name);
    return names;
}

// Trimmed and compared without case, the table's own spelling comes back: " A4 " gives "a4". An
// empty text, "auto" or "custom" gives an empty string.
QString ConverterPaperSizeName(const QString &text)
{
    const QString wanted = text.trimmed();
    for (const ConverterPaper &paper : ConverterPapers) {
        if (wanted.compare(paper.name, Qt::CaseInsensitive) == 0)
            return paper.name;
    }
    return QString();
}

// The comparison is exact and case-sensitive, so the name must already be in the converter's
// spelling, as ConverterPaperSizeName returns it.
std::optional<PaperMillimetres> ConverterPaperSize(const QString &name)
{
    for (const ConverterPaper &paper : ConverterPapers) {
        if (name == paper.name)
            return paper.size;
    }
    return std::nullopt;
}

// Width is compared only with width, so a landscape sheet such as 297 × 210 matches no entry.
QString ConverterPaperSizeMatching(const PaperMillimetres &paper)
{
    for (const ConverterPaper &known : ConverterPapers) {
        if (SidesMatch(paper.width, known.size.width) &&
            SidesMatch(paper.height, known.size.height))
            return known.name;
    }
    return QString();
}

std::optional<PaperMillimetres> LocalePaperSize()
{
#if defined(__GLIBC__) && defined(LC_PAPER_MASK)
    // A locale object of its own, so the program's global locale stays as it is.
    const locale_t paperLocale = newlocale(LC_PAPER_MASK, "", locale_t(nullptr));
    if (paperLocale == locale_t(nullptr))
        return std::nullopt;
    // glibc hands numeric items back as a word stored in the pointer's place.
    const auto word = [paperLocale](nl_item item) {
        const char *value = nl_langinfo_l(item, paperLocale);
        unsigned int result = 0;
        // The number is taken from the first sizeof(unsigned int) bytes of the pointer's storage;
        // memcpy avoids casting a pointer to an integer.
        std::memcpy(&result, &value, sizeof result);
        return result;
    };
    const unsigned int width = word(_NL_PAPER_WIDTH);
    const unsigned int height = word(_NL_PAPER_HEIGHT);
    // The locale is freed before the zero check, so neither return path leaves it allocated.
    freelocale(paperLocale);
    // A zero side means the locale gives no usable paper.
    if (width == 0 || height == 0)
        return std::nullopt;
    return PaperMillimetres{double(width), double(height)};
#else
    return std::nullopt;
#endif
}

// With "auto" and a locale paper of 210 × 297 this gives "a4"; with 216 × 279 it gives "letter";
// with no locale paper it gives an empty string.
QString PaperSizeNameFor(const QString &settingValue,
                         const std::optional<PaperMillimetres> &localePaper)
{
    // An unknown value counts as "auto": a hand-edited settings file never stops a run.
    const QString named = ConverterPaperSizeName(settingValue);
    if (!named.isEmpty())
        return named;
    return localePaper ? ConverterPaperSizeMatching(*localePaper) : QString();
}

// Any other name is upper-cased as it stands: "a4" becomes "A4" and "b5" becomes "B5".
QString PaperTitle(const QString &name)
{
    if (name == QLatin1String("letter"))
        return QCoreApplication::translate("PaperSize", "Letter");
    if (name == QLatin1String("legal"))
        return QCoreApplication::translate("PaperSize", "Legal");
    return name.toUpper();
}

// Five significant digits cover every size in the table, 1189 and 215.9 alike. Omitting the group
// separator keeps 1189 from showing as "1,189".
QString ShownMillimetres(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 5);
}

QString PaperSizeText(const PaperMillimetres &size)
{
    return QCoreApplication::translate("PaperSize", "%1 × %2 mm")
        .arg(ShownMillimetres(size.width), ShownMillimetres(size.height));
}
