/*
 * Turns the arguments of the convert command into a ConvertArguments, writes that command's --help
 * text, and combines parsed arguments with the stored settings into a ConvertPlan.
 * ParseConvertArguments gives every option from optionTexts to a QCommandLineParser, answers
 * --help and --version first, then calls the readers for output, counts, layout, run options and
 * paths in that order, and the first problem any of them reports becomes the usage error. PlanFor
 * then lays each option that was given over the settings, so an option left out keeps its stored
 * value, and PlanProblem checks the output folder the plan ends up with. The parser and
 * ConvertHelpText both take their options from optionTexts, so the help lists the same options the
 * parser accepts.
 */
#include "cli/ConvertArguments.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "cli/ConvertProgress.h"
#include "convert/settings/ConversionSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Every option of "convert", in the order --help lists them.
struct OptionText {
    // The long option name without dashes, as the parser and the help both use it.
    QString name;
    // Shown after the name in the help, e.g. "--jobs N"; a non-empty value also tells the parser
    // that the option takes a value.
    QString valueName; // empty for a switch
    QString description;
};

// Builds the texts anew on each call, so they come out in the language loaded at that moment;
// QT_TRANSLATE_NOOP only marks each source for extraction, and the lambda translates it.
QList<OptionText> optionTexts()
{
    const auto text = [](const char *source) { return TranslateText("ConvertArguments", source); };
    return {
        {QStringLiteral("output"), text(QT_TRANSLATE_NOOP("ConvertArguments", "DIR")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "put every PDF into the existing folder DIR"))},
        {QStringLiteral("beside"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "put each PDF beside its book"))},
        {QStringLiteral("jobs"), text(QT_TRANSLATE_NOOP("ConvertArguments", "N")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "run up to N converters at once; 0 chooses for the machine"))},
        {QStringLiteral("stall-timeout"), text(QT_TRANSLATE_NOOP("ConvertArguments", "SECONDS")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "end a converter that shows no progress that long; 0 never"))},
        {QStringLiteral("paper-size"), text(QT_TRANSLATE_NOOP("ConvertArguments", "NAME")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "a0-a6, b0-b6, letter, legal, or auto for the locale's paper"))},
        {QStringLiteral("preset"), text(QT_TRANSLATE_NOOP("ConvertArguments", "NAME")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "lay the PDFs out as print-a4, print-letter, tablet or e-reader"))},
        {QStringLiteral("page-width"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "a page of your own size, with --page-height (50 to 1500 mm)"))},
        {QStringLiteral("page-height"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "the height of that page"))},
        {QStringLiteral("margins"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "all four margins, in millimetres"))},
        {QStringLiteral("margin-top"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "the top margin, over --margins"))},
        {QStringLiteral("margin-bottom"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "the bottom margin, over --margins"))},
        {QStringLiteral("margin-left"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "the left margin, over --margins"))},
        {QStringLiteral("margin-right"), text(QT_TRANSLATE_NOOP("ConvertArguments", "MM")),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "the right margin, over --margins"))},
        {QStringLiteral("font-size"), text(QT_TRANSLATE_NOOP("ConvertArguments", "PT")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "the size of the running text in points (6 to 36)"))},
        {QStringLiteral("hyphenate"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "break long words at the ends of lines"))},
        {QStringLiteral("no-hyphenate"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "never break words"))},
        {QStringLiteral("page-numbers"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "number the pages at their foot"))},
        {QStringLiteral("no-page-numbers"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "leave the pages unnumbered"))},
        {QStringLiteral("contents-page"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "end each PDF with a table of contents with page numbers"))},
        {QStringLiteral("no-contents-page"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "add no table of contents"))},
        {QStringLiteral("keep-folders"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "with --output: put the books of a folder PATH into the same "
                                "sub-folders of DIR"))},
        {QStringLiteral("no-keep-folders"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "put every PDF into DIR itself"))},
        {QStringLiteral("skip-up-to-date"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "leave books whose PDF is complete and not older than the book"))},
        {QStringLiteral("no-skip-up-to-date"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "convert every book, up to date or not"))},
        {QStringLiteral("name-by"), text(QT_TRANSLATE_NOOP("ConvertArguments", "NAMING")),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "name each PDF after the book's file, its title or its author and "
                                "title: file, title or author-title"))},
        {QStringLiteral("one-process-per-book"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "start a converter process for each book rather than keep "
                                "converters loaded"))},
        {QStringLiteral("json"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "write one JSON line per book to standard output as it finishes"))},
        {QStringLiteral("help"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "print this help and exit"))},
        {QStringLiteral("version"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "print the version and exit"))},
    };
}

// The parser's error sentences as Qt's own translations give them.
constexpr const char *MissingValueSource = "Missing value after '%1'.";
// Both sources must match Qt's own sentences word for word: refusedArguments translates them in
// Qt's context and compares the results with the parser's error text.
constexpr const char *UnexpectedValueSource = "Unexpected value after '%1'.";

// Looks the sentence up in the "QCommandLineParser" context, so it comes out as the parser itself
// would have worded it in the current language.
QString qtText(const char *source)
{
    return QCoreApplication::translate("QCommandLineParser", source);
}

// Every field but the action and the error keeps its default, so callers read nothing else from a
// usage error.
ConvertArguments usageError(const QString &error)
{
    ConvertArguments result;
    result.action = ConvertArguments::Action::UsageError;
    result.error = error;
    return result;
}

// The largest count an option takes.
constexpr int LargestCount = std::numeric_limits<int>::max();

// A whole number of 0 or more, in plain digits; nothing for any other text, and for digits of a
// number larger than LargestCount (see isTooLargeCount).
std::optional<int> countFrom(const QString &text)
{
    // The digit test comes first, so signs, spaces and points are refused; e.g. "12" gives 12,
    // while "+12", " 12" and "12.0" give nothing.
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    // The digits alone can still overflow int: "3000000000" passes the digit test, toInt reports
    // failure, and nothing is returned.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Whether the text is plain digits of a whole number too large for countFrom.
bool isTooLargeCount(const QString &text)
{
    // Only ASCII digits count here, and only text that countFrom refused; e.g. "3000000000" is
    // true, while "12" (accepted) and "12x" (not all digits) are false.
    return !text.isEmpty() && !countFrom(text) &&
           std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A number of millimetres or points as typed on a command line: digits with a point, no sign.
std::optional<double> measureFrom(const QString &text)
{
    // Only digits and points pass, so a sign, a comma or an exponent is refused before conversion;
    // e.g. "12.5" passes.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c.isDigit() || c == QLatin1Char('.');
        }))
        return std::nullopt;
    bool ok = false;
    // Text that passes the filter can still fail to convert, e.g. "1.2.3"; that gives nothing, as
    // does any non-finite result.
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// Lists the presets by their command names in the order AllLayoutPresets gives, for the error of
// an unknown --preset.
QString acceptedPresets()
{
    QStringList names;
    for (const LayoutPreset preset : AllLayoutPresets())
        names.append(PresetCommandName(preset));
    return QCoreApplication::translate("ConvertArguments", "accepted presets: ") +
           names.join(QStringLiteral(", "));
}

// The converter's paper names, with the automatic name appended last.
QString acceptedPaperSizes()
{
    return QCoreApplication::translate("ConvertArguments", "accepted paper sizes: ") +
           (ConverterPaperSizeNames() << AutoPaper).join(QStringLiteral(", "));
}

// Reads the layout's options into `result`, --paper-size among them; what is wrong with them, or
// an empty text.
QString readLayoutOptions(const QCommandLineParser &parser, ConvertArguments &result)
{
    // Tests whether the option was given and, if so, records it as typed ("--margins 10", or
    // "--hyphenate" for a switch) in layoutOptions; PlanFor prefixes a layout problem with those
    // records. Only options reached before the first error are recorded.
    const auto given = [&](const QString &name) {
        if (!parser.isSet(name))
            return false;
        const QString value = parser.value(name);
        result.layoutOptions.append(QStringLiteral("--") + name +
                                    (value.isEmpty() ? QString() : QLatin1Char(' ') + value));
        return true;
    };
    // ConverterPaperSizeName gives an empty name for text it does not know; only then is the
    // automatic name tried, trimmed and in any case, before the text is refused.
    if (given(QStringLiteral("paper-size"))) {
        const QString text = parser.value(QStringLiteral("paper-size"));
        const QString name = ConverterPaperSizeName(text);
        if (!name.isEmpty())
            result.paperSize = name;
        else if (text.trimmed().compare(AutoPaper, Qt::CaseInsensitive) == 0)
            result.paperSize = AutoPaper;
        else
            return QCoreApplication::translate("ConvertArguments", "unknown paper size '%1'\n%2")
                .arg(text, acceptedPaperSizes());
    }
    if (given(QStringLiteral("preset"))) {
        const QString text = parser.value(QStringLiteral("preset"));
        result.preset = PresetNamed(text);
        if (!result.preset)
            return QCoreApplication::translate("ConvertArguments", "unknown preset '%1'\n%2")
                .arg(text, acceptedPresets());
    }
    // Each side must read as a number and lie in the page range; the pairing of width and height
    // is checked only after both have been read.
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("page-width"), &result.pageWidthMm},
          std::pair{QStringLiteral("page-height"), &result.pageHeightMm}}) {
        if (!given(name))
            continue;
        const QString text = parser.value(name);
        *target = measureFrom(text);
        // E.g. "--page-width 30" is refused when 30 lies below MinimumPageSideMm, and
        // "--page-width wide" because measureFrom gives nothing.
        if (!*target || **target < MinimumPageSideMm || **target > MaximumPageSideMm)
            return QCoreApplication::translate("ConvertArguments",
                                               "--%1 needs a number of millimetres from %2 to %3, "
                                               "not '%4'")
                .arg(name)
                .arg(MinimumPageSideMm)
                .arg(MaximumPageSideMm)
                .arg(text);
    }
    // A page of one's own size needs both sides: "--page-width 210" alone is refused here.
    if (result.pageWidthMm.has_value() != result.pageHeightMm.has_value())
        return QCoreApplication::translate("ConvertArguments",
                                           "give --page-width and --page-height together");
    // A size of one's own and a named paper exclude each other, since PlanFor applies only one of
    // them.
    if (result.pageWidthMm && result.paperSize)
        return QCoreApplication::translate(
            "ConvertArguments", "give --paper-size or --page-width and --page-height, not both");
    // --margins and the four single margins are read alike; PlanFor later applies the single ones
    // over --margins.
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("margins"), &result.marginsMm},
          std::pair{QStringLiteral("margin-top"), &result.marginTopMm},
          std::pair{QStringLiteral("margin-bottom"), &result.marginBottomMm},
          std::pair{QStringLiteral("margin-left"), &result.marginLeftMm},
          std::pair{QStringLiteral("margin-right"), &result.marginRightMm}}) {
        if (!given(name))
            continue;
        const QString text = parser.value(name);
        *target = measureFrom(text);
        // A margin may be 0 but not larger than the largest page side; measureFrom already refuses
        // signs, so no lower test is needed.
        if (!*target || **target > MaximumPageSideMm)
            return QCoreApplication::translate("ConvertArguments",
                                               "--%1 needs a number of millimetres of 0 or more, "
                                               "not '%2'")
                .arg(name, text);
    }
    if (given(QStringLiteral("font-size"))) {
        const QString text = parser.value(QStringLiteral("font-size"));
        // Points are whole numbers: countFrom refuses "10.5", which is reported with the same
        // sentence as a number out of range.
        const std::optional<int> points = countFrom(text);
        if (!points || *points < MinimumFontSizePoints || *points > MaximumFontSizePoints)
            return QCoreApplication::translate(
                       "ConvertArguments",
                       "--font-size needs a whole number of points from %1 to %2, not '%3'")
                .arg(MinimumFontSizePoints)
                .arg(MaximumFontSizePoints)
                .arg(text);
        result.fontSizePoints = points;
    }
    // Each switch has a "no-" twin; giving both is refused, giving one sets the value to whether
    // the positive was given, and giving neither leaves it unset so the stored setting applies.
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("hyphenate"), &result.hyphenate},
          std::pair{QStringLiteral("page-numbers"), &result.pageNumbers},
          std::pair{QStringLiteral("contents-page"), &result.contentsPage}}) {
        // Both are called even when the first is set, so a conflicting pair lands in layoutOptions
        // before being refused.
        const bool on = given(name);
        const bool off = given(QStringLiteral("no-") + name);
        if (on && off)
            return QCoreApplication::translate("ConvertArguments", "give --%1 or --%2, not both")
                .arg(name, QStringLiteral("no-") + name);
        if (on || off)
            *target = on;
    }
    return QString();
}

// The help is read in a terminal, most often 80 columns wide: a longer line would break
// wherever the terminal ends it.
constexpr qsizetype HelpColumns = 80;

// Whether a line may break between `before` and `after` without a space: beside a wide character
// (Japanese and Chinese run on without spaces), where the line-breaking rules allow it.
bool breaksWithoutSpace(const QString &line, qsizetype position)
{
    // A surrogate is half of a character and cannot be judged alone, so it never counts as wide.
    const auto wide = [&](qsizetype at) {
        const QChar c = line.at(at);
        return !c.isSurrogate() && IsWideCharacter(c.unicode());
    };
    // Between two narrow characters the line is never broken here; only spaces break such text.
    if (!wide(position - 1) && !wide(position))
        return false;
    // The boundary finder applies the Unicode line-breaking rules, which, e.g., keep some
    // punctuation from starting a line even beside wide characters.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line);
    finder.setPosition(position);
    return finder.isAtBoundary() &&
           finder.boundaryReasons().testFlag(QTextBoundaryFinder::BreakOpportunity);
}

// `text` with every line wider than `columns` (as a terminal counts them) broken at its last
// space that fits, or beside a wide character where no space is; what is cut off starts the next
// line of the same paragraph, or a line of its own before a blank line. A translation longer
// than the English thus still reads as a paragraph.
QString fitToColumns(const QString &text, qsizetype columns)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The loop reads lines.size() afresh each time, because a cut-off rest may be inserted as a
    // new line; that line, or the next line it was joined to, is checked again when the loop
    // reaches it and broken further if still too wide.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (TerminalColumns(line) <= columns)
            continue;
        // The last break whose first part fits: at a space (which goes), or between characters.
        qsizetype cut = 0;
        qsizetype restFrom = 0;
        // Scans breaks from left to right, keeping the last one whose left part fits; prefixes
        // only grow, so the first one that is too wide ends the search.
        for (qsizetype at = 1; at < line.size(); ++at) {
            const bool space = line.at(at) == QLatin1Char(' ');
            if (!space && !breaksWithoutSpace(line, at))
                continue;
            // Counts terminal columns, not characters: a wide character takes two, so e.g. 45 wide
            // characters already exceed 80 columns.
            if (TerminalColumns(line.left(at)) > columns)
                break;
            cut = at;
            // At a space the space itself is dropped, so the rest starts after it; between wide
            // characters nothing is dropped.
            restFrom = space ? at + 1 : at;
        }
        // Happens when even the first break point leaves too wide a part; the line is left as it
        // is.
        if (cut <= 0)
            continue; // one word wider than the terminal: nothing better to do
        const QString rest = line.mid(restFrom);
        lines[i].truncate(cut);
        // A following line that is not blank is part of the same paragraph, so the rest is joined
        // to its front; before a blank line, or at the end, the rest gets a line of its own so
        // paragraphs stay apart.
        if (i + 1 < lines.size() && !lines[i + 1].isEmpty()) {
            // Words are joined by a space; characters that run on without spaces are not.
            const bool runOn =
                !rest.isEmpty() && breaksWithoutSpace(rest + lines[i + 1], rest.size());
            lines[i + 1] = rest + (runOn ? QString() : QStringLiteral(" ")) + lines[i + 1];
        } else {
            lines.insert(i + 1, rest);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// An option's description broken into lines that fit beside the option column `indent` wide,
// each further line starting in the description's column.
QString wrappedDescription(const QString &description, qsizetype indent)
{
    // The description gets the columns left after the option column, but never fewer than 20, so a
    // very long option column still leaves readable lines (they then run past 80).
    const QString lines = fitToColumns(description, std::max<qsizetype>(HelpColumns - indent, 20));
    // Each line after the first is indented to the description's column; the first follows the
    // padded option name directly.
    return QString(lines).replace(QLatin1Char('\n'),
                                  QLatin1Char('\n') + QString(indent, QLatin1Char(' ')));
}

// The usage error for arguments the parser refused, in the words of the program's other errors.
ConvertArguments refusedArguments(const QCommandLineParser &parser, const QStringList &arguments)
{
    // An unknown option is reported before any other parser error, and only the first one.
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString &name = unknown.first();
        // A single dash starts letters run together, so "-dash.azw3" is refused for its "d";
        // name the argument as typed, and how a book of that name is given.
        if (name.size() == 1) {
            for (const QString &argument : arguments) {
                // After "--" every argument is a path, so none of them can be the one refused.
                if (argument == QLatin1String("--"))
                    break;
                // Arguments of two characters, such as "-d", are left out; they are reported by
                // the letter in the general sentence below.
                if (argument.size() > 2 && argument.startsWith(QLatin1Char('-')) &&
                    argument.at(1) == name.at(0))
                    return usageError(
                        QCoreApplication::translate("ConvertArguments", "unknown option %1")
                            .arg(argument) +
                        QLatin1Char('\n') +
                        QCoreApplication::translate("ConvertArguments",
                                                    "a PATH that begins with - is given as "
                                                    "./%1")
                            .arg(argument));
            }
        }
        // A one-letter name was typed after one dash, a longer one after two.
        return usageError(
            QCoreApplication::translate("ConvertArguments", "unknown option %1%2")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    }
    QString error = parser.errorText();
    // The parser's own sentences begin with a capital, which only the language knows how to
    // drop ("wert" is no German); ours read as the rest of the program's errors.
    for (const QString &argument : arguments) {
        // The parser's error text is matched against its sentence built for each argument in turn,
        // so the argument can be quoted as typed.
        if (error == qtText(MissingValueSource).arg(argument))
            return usageError(
                QCoreApplication::translate("ConvertArguments", "missing value after '%1'")
                    .arg(argument));
        // For "--beside=x" the parser names only "--beside", so the text before the first "=" is
        // what is compared.
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (error == qtText(UnexpectedValueSource).arg(name))
            return usageError(
                QCoreApplication::translate("ConvertArguments", "unexpected value after '%1'")
                    .arg(name));
    }
    // Any other parser error keeps its words but is made to read like the program's own errors: no
    // final period and a lower-case first letter.
    if (error.endsWith(QLatin1Char('.')))
        error.chop(1);
    if (!error.isEmpty())
        error[0] = error[0].toLower();
    return usageError(error);
}

// Reads --output and --beside into `result`; what is wrong with them, or an empty text.
QString readOutputOptions(const QCommandLineParser &parser, const QString &currentFolder,
                          ConvertArguments &result)
{
    // Read before --output, so a --beside given alongside it can be refused.
    result.beside = parser.isSet(QStringLiteral("beside"));
    if (parser.isSet(QStringLiteral("output"))) {
        const QString folder = parser.value(QStringLiteral("output"));
        // Only an empty value is refused here; whether the folder exists is left to PlanProblem.
        if (folder.isEmpty())
            return QCoreApplication::translate("ConvertArguments", "--output needs a folder");
        if (result.beside)
            return QCoreApplication::translate("ConvertArguments",
                                               "give --output DIR or --beside, not both");
        // Made absolute against the given folder, so the plan does not depend on the process's
        // working folder.
        result.outputFolder = AbsolutePathFrom(folder, currentFolder);
    }
    return QString();
}

// Reads --jobs and --stall-timeout into `result`; what is wrong with them, or an empty text.
QString readCounts(const QCommandLineParser &parser, ConvertArguments &result)
{
    // --jobs and --stall-timeout take the same kind of count; 0 is accepted for both.
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("jobs"), &result.jobs},
          std::pair{QStringLiteral("stall-timeout"), &result.stallTimeoutSeconds}}) {
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        *target = countFrom(text);
        // Checked before the general test, so digits too large for an int get the "at most"
        // message rather than "needs a whole number", e.g. "--jobs 3000000000".
        if (isTooLargeCount(text))
            return QCoreApplication::translate("ConvertArguments",
                                               "--%1 takes at most %2; '%3' is too large")
                .arg(name, QString::number(LargestCount), text);
        if (!*target)
            return QCoreApplication::translate("ConvertArguments",
                                               "--%1 needs a whole number of 0 or more, not '%2'")
                .arg(name, text);
    }
    return QString();
}

// Reads how the run goes into `result`: the switches over the settings, --name-by,
// --one-process-per-book and --json; what is wrong with them, or an empty text.
QString readRunOptions(const QCommandLineParser &parser, ConvertArguments &result)
{
    // Each pair leaves the target unset when neither is given, so PlanFor keeps the stored
    // setting.
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("keep-folders"), &result.keepFolders},
          std::pair{QStringLiteral("skip-up-to-date"), &result.skipUpToDate}}) {
        const QString negative = QStringLiteral("no-") + name;
        if (parser.isSet(name) && parser.isSet(negative))
            return QCoreApplication::translate("ConvertArguments", "give --%1 or --%2, not both")
                .arg(name, negative);
        if (parser.isSet(name))
            *target = true;
        else if (parser.isSet(negative))
            *target = false;
    }
    if (parser.isSet(QStringLiteral("name-by"))) {
        const QString text = parser.value(QStringLiteral("name-by"));
        // PdfNamingFromId gives nothing for an unknown name, which is refused with the accepted
        // names.
        result.nameBy = PdfNamingFromId(text);
        if (!result.nameBy)
            return QCoreApplication::translate(
                       "ConvertArguments", "--name-by takes file, title or author-title, not '%1'")
                .arg(text);
    }
    // A plain switch with no "no-" twin; PlanFor combines it with the stored setting by "or", so a
    // stored choice of one process per book stays in force.
    result.oneProcessPerBook = parser.isSet(QStringLiteral("one-process-per-book"));
    result.json = parser.isSet(QStringLiteral("json"));
    return QString();
}

// Reads the PATHs into `result`, made absolute; what is wrong with them, or an empty text.
QString readPaths(const QCommandLineParser &parser, const QString &currentFolder,
                  ConvertArguments &result)
{
    // Positional arguments include every argument after "--", so a path starting with "-" can be
    // given there.
    for (const QString &path : parser.positionalArguments()) {
        if (path.isEmpty())
            return QCoreApplication::translate("ConvertArguments", "an empty PATH names no book");
        // Duplicates are kept as given; nothing here merges them.
        result.paths.append(AbsolutePathFrom(path, currentFolder));
    }
    // No paths at all is a usage error, reported after every option has been checked.
    if (result.paths.isEmpty())
        return QCoreApplication::translate("ConvertArguments",
                                           "no PATH given: name the books or folders to convert");
    return QString();
}

} // namespace

ConvertArguments ParseConvertArguments(const QStringList &arguments, const QString &currentFolder)
{
    // Every option is given with its long name only, so the parser recognises no single-letter
    // form.
    QCommandLineParser parser;
    for (const OptionText &text : optionTexts()) {
        QCommandLineOption option(text.name, text.description);
        if (!text.valueName.isEmpty())
            option.setValueName(text.valueName);
        parser.addOption(option);
    }
    // QCommandLineParser takes the first entry as the program's name, so one is put in front; the
    // refusal is explained with the arguments alone.
    if (!parser.parse(QStringList{QStringLiteral("quiremill convert")} + arguments))
        return refusedArguments(parser, arguments);

    ConvertArguments result;
    // Help and version are answered before any other option is checked, so "--help --jobs x" still
    // prints the help; help wins when both are given.
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = ConvertArguments::Action::Help;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = ConvertArguments::Action::Version;
        return result;
    }

    // The readers run in a fixed order and the first problem found is the one reported, so e.g. a
    // bad --output hides a bad --jobs.
    if (const QString problem = readOutputOptions(parser, currentFolder, result);
        !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = readCounts(parser, result); !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = readLayoutOptions(parser, result); !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = readRunOptions(parser, result); !problem.isEmpty())
        return usageError(problem);
    if (const QString problem = readPaths(parser, currentFolder, result); !problem.isEmpty())
        return usageError(problem);
    return result;
}

QString ConvertHelpText()
{
    // The introduction is translated as one text and then fitted to 80 columns, so a longer
    // translation is rewrapped instead of running past the terminal's edge.
    QString text = fitToColumns(
        QCoreApplication::translate(
            "ConvertArguments",
            "Usage: quiremill convert [OPTION]... PATH...\n"
            "       quiremill [FILE|FOLDER]...\n"
            "\n"
            "Convert AZW, AZW3 and MOBI e-books to PDF without a window or a display. Each\n"
            "PATH is a book or a folder: a folder stands for every *.azw*, *.mobi and *.prc\n"
            "file in it and its sub-folders. Relative paths are taken from the current\n"
            "folder. Options left out take the window's settings\n"
            "(~/.config/Tarnwick/Quiremill.conf). Without \"convert\", the window opens with\n"
            "the books listed.\n"
            "\n"
            "Options:\n"),
        HelpColumns);
    const QList<OptionText> options = optionTexts();
    // The option column as shown, e.g. "  --jobs N"; a switch shows its name alone.
    const auto left = [](const OptionText &option) {
        return QStringLiteral("  --") + option.name +
               (option.valueName.isEmpty() ? QString() : QLatin1Char(' ') + option.valueName);
    };
    // The widest option column sets where every description starts; with the English value names
    // that is "  --stall-timeout SECONDS", 25 wide, so descriptions start in column 27 and get 53
    // columns.
    qsizetype width = 0;
    for (const OptionText &option : options)
        width = std::max(width, left(option).size());
    for (const OptionText &option : options)
        text += left(option).leftJustified(width + 2) +
                wrappedDescription(option.description, width + 2) + QLatin1Char('\n');
    // The closing paragraph is fitted the same way as the introduction.
    text += fitToColumns(
        QCoreApplication::translate(
            "ConvertArguments",
            "\n"
            "Progress goes to standard error. Exit status: 0 every book converted, 1 some not\n"
            "converted, 2 a usage error or nothing to convert, 3 the results could not be\n"
            "written to standard output, 128 + the signal's number when SIGINT (130), SIGTERM\n"
            "(143), SIGHUP (129), SIGQUIT (131) or SIGPIPE (141) ended the run.\n"
            "See quiremill(1).\n"),
        HelpColumns);
    return text;
}

ConvertPlan PlanFor(const ConvertArguments &arguments, const ConversionSettings &settings,
                    const OutputChoice &storedOutput, const QString &currentFolder,
                    const std::optional<PaperMillimetres> &localePaper)
{
    // The output is chosen in order of priority: --beside, then --output, then the stored choice.
    ConvertPlan plan;
    if (arguments.beside) {
        plan.output = OutputChoice{false, true, QString()};
    } else if (!arguments.outputFolder.isEmpty()) {
        plan.output = OutputChoice{true, false, arguments.outputFolder};
    } else {
        // Only the stored choice is flagged as coming from the settings, so PlanProblem can tell
        // the user to give --output or --beside instead.
        plan.output = storedOutput;
        plan.outputFromSettings = true;
        // A stored relative folder is resolved against the given folder, as --output was when it
        // was read.
        if (plan.output.intoFolder && !plan.output.folderText.isEmpty())
            plan.output.folderText = AbsolutePathFrom(plan.output.folderText, currentFolder);
    }
    ConversionSettings &choices = plan.choices;
    choices = settings;
    // The locale's paper is stored with the choices, as it is also passed to ProblemsOf below.
    choices.localePaper = localePaper;
    choices.conversionsAtOnce = arguments.jobs.value_or(settings.conversionsAtOnce);
    choices.stallTimeoutSeconds =
        arguments.stallTimeoutSeconds.value_or(settings.stallTimeoutSeconds);
    // A preset replaces the stored layout as the base; the other layout options are then applied
    // over it, e.g. "--preset tablet --font-size 14" keeps the preset's page and sets the text to
    // 14 pt.
    PdfLayout layout = arguments.preset ? PresetLayout(*arguments.preset) : settings.layout;
    // readLayoutOptions refuses a named paper together with a size of one's own, so at most one
    // branch applies.
    if (arguments.paperSize) {
        // An unknown stored name reads as the locale's paper, and so does "auto" here.
        layout.paper = *arguments.paperSize;
    } else if (arguments.pageWidthMm && arguments.pageHeightMm) {
        layout.paper = CustomPaper;
        layout.pageWidthMm = *arguments.pageWidthMm;
        layout.pageHeightMm = *arguments.pageHeightMm;
    }
    // --margins sets all four first, so a single margin given with it wins: "--margins 10
    // --margin-top 20" gives a top of 20 and 10 elsewhere.
    if (arguments.marginsMm) {
        layout.marginTopMm = layout.marginBottomMm = layout.marginLeftMm = layout.marginRightMm =
            *arguments.marginsMm;
    }
    layout.marginTopMm = arguments.marginTopMm.value_or(layout.marginTopMm);
    layout.marginBottomMm = arguments.marginBottomMm.value_or(layout.marginBottomMm);
    layout.marginLeftMm = arguments.marginLeftMm.value_or(layout.marginLeftMm);
    layout.marginRightMm = arguments.marginRightMm.value_or(layout.marginRightMm);
    layout.fontSizePoints = arguments.fontSizePoints.value_or(layout.fontSizePoints);
    layout.hyphenate = arguments.hyphenate.value_or(layout.hyphenate);
    layout.pageNumbers = arguments.pageNumbers.value_or(layout.pageNumbers);
    layout.contentsPage = arguments.contentsPage.value_or(layout.contentsPage);
    choices.layout = layout;
    // A problem in the resulting layout does not stop the plan: only the first one is recorded,
    // after the layout options as typed, e.g. "--page-width 50 --page-height 60: " and its reason.
    const QList<LayoutProblem> problems = ProblemsOf(layout, localePaper);
    if (!problems.isEmpty())
        plan.layoutError = arguments.layoutOptions.join(QLatin1Char(' ')) + QStringLiteral(": ") +
                           problems.first().reason;
    choices.keepFolderTree = arguments.keepFolders.value_or(settings.keepFolderTree);
    choices.skipUpToDate = arguments.skipUpToDate.value_or(settings.skipUpToDate);
    choices.pdfNaming = arguments.nameBy.value_or(settings.pdfNaming);
    // "Or" of the switch and the setting: the command line can only turn this on.
    choices.oneProcessPerBook = arguments.oneProcessPerBook || settings.oneProcessPerBook;
    plan.json = arguments.json;
    return plan;
}

QString PlanProblem(const ConvertPlan &plan)
{
    // A usable output gives an empty text; every other case yields a sentence naming the folder,
    // or "(none)" when its text is empty.
    if (OutputFolderUsable(plan.output))
        return QString();
    const QString folder = plan.output.folderText.isEmpty()
                               ? QCoreApplication::translate("ConvertArguments", "(none)")
                               : plan.output.folderText;
    // A file of that name is there: "--output book.pdf" is an easy slip, and "does not exist"
    // would send the user looking for the wrong mistake.
    const bool aFile = !plan.output.folderText.isEmpty() && QFileInfo::exists(folder);
    // The wording for a stored folder suggests --output or --beside, since the user never typed
    // that folder on this command line.
    if (plan.outputFromSettings)
        return (aFile ? QCoreApplication::translate(
                            "ConvertArguments",
                            "the output folder of the settings is not a folder: %1 "
                            "(give --output DIR or --beside)")
                      : QCoreApplication::translate(
                            "ConvertArguments",
                            "the output folder of the settings does not exist: %1 "
                            "(give --output DIR or --beside)"))
            .arg(folder);
    // A folder given with --output is named without that hint, since the user typed it on this
    // command line.
    return (aFile ? QCoreApplication::translate("ConvertArguments",
                                                "the output folder is not a folder: %1")
                  : QCoreApplication::translate("ConvertArguments",
                                                "the output folder does not exist: %1"))
        .arg(folder);
}
