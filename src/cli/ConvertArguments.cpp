#include "cli/ConvertArguments.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/ConversionSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace
{

const QString AutoPaper = QStringLiteral("auto");

// Every option of "convert", in the order --help lists them.
struct OptionText {
    QString name;
    QString valueName; // empty for a switch
    QString description;
};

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
        {QStringLiteral("json"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments",
                                "write one JSON line per book to standard output as it finishes"))},
        {QStringLiteral("help"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "print this help and exit"))},
        {QStringLiteral("version"), QString(),
         text(QT_TRANSLATE_NOOP("ConvertArguments", "print the version and exit"))},
    };
}

ConvertArguments usageError(const QString &error)
{
    ConvertArguments result;
    result.action = ConvertArguments::Action::UsageError;
    result.error = error;
    return result;
}

// A whole number of 0 or more, in plain digits.
std::optional<int> countFrom(const QString &text)
{
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString acceptedPaperSizes()
{
    return QCoreApplication::translate("ConvertArguments", "accepted paper sizes: ") +
           (ConverterPaperSizeNames() << AutoPaper).join(QStringLiteral(", "));
}

} // namespace

ConvertArguments ParseConvertArguments(const QStringList &arguments, const QString &currentFolder)
{
    QCommandLineParser parser;
    for (const OptionText &text : optionTexts()) {
        QCommandLineOption option(text.name, text.description);
        if (!text.valueName.isEmpty())
            option.setValueName(text.valueName);
        parser.addOption(option);
    }
    if (!parser.parse(QStringList{QStringLiteral("quiremill convert")} + arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString &name = unknown.first();
            return usageError(
                QCoreApplication::translate("ConvertArguments", "unknown option %1%2")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
        }
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return usageError(error);
    }

    ConvertArguments result;
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = ConvertArguments::Action::Help;
        return result;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        result.action = ConvertArguments::Action::Version;
        return result;
    }

    result.beside = parser.isSet(QStringLiteral("beside"));
    if (parser.isSet(QStringLiteral("output"))) {
        const QString folder = parser.value(QStringLiteral("output"));
        if (folder.isEmpty())
            return usageError(
                QCoreApplication::translate("ConvertArguments", "--output needs a folder"));
        if (result.beside)
            return usageError(QCoreApplication::translate(
                "ConvertArguments", "give --output DIR or --beside, not both"));
        result.outputFolder = AbsolutePathFrom(folder, currentFolder);
    }
    for (const auto &[name, target] :
         {std::pair{QStringLiteral("jobs"), &result.jobs},
          std::pair{QStringLiteral("stall-timeout"), &result.stallTimeoutSeconds}}) {
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        *target = countFrom(text);
        if (!*target)
            return usageError(
                QCoreApplication::translate("ConvertArguments",
                                            "--%1 needs a whole number of 0 or more, not '%2'")
                    .arg(name, text));
    }
    if (parser.isSet(QStringLiteral("paper-size"))) {
        const QString text = parser.value(QStringLiteral("paper-size"));
        const QString name = ConverterPaperSizeName(text);
        if (!name.isEmpty())
            result.paperSize = name;
        else if (text.trimmed().compare(AutoPaper, Qt::CaseInsensitive) == 0)
            result.paperSize = AutoPaper;
        else
            return usageError(
                QCoreApplication::translate("ConvertArguments", "unknown paper size '%1'\n%2")
                    .arg(text, acceptedPaperSizes()));
    }
    result.json = parser.isSet(QStringLiteral("json"));

    for (const QString &path : parser.positionalArguments()) {
        if (path.isEmpty())
            return usageError(
                QCoreApplication::translate("ConvertArguments", "an empty PATH names no book"));
        result.paths.append(AbsolutePathFrom(path, currentFolder));
    }
    if (result.paths.isEmpty())
        return usageError(QCoreApplication::translate(
            "ConvertArguments", "no PATH given: name the books or folders to convert"));
    return result;
}

QString ConvertHelpText()
{
    QString text = QCoreApplication::translate(
        "ConvertArguments",
        "Usage: quiremill convert [OPTION]... PATH...\n"
        "       quiremill [FILE|FOLDER]...\n"
        "\n"
        "Convert AZW and AZW3 e-books to PDF without a window or a display. Each PATH is a\n"
        "book or a folder: a folder stands for every *.azw* file in it and its sub-folders.\n"
        "Relative paths are taken from the current folder. Options left out take the window's\n"
        "settings (~/.config/Tarnwick/Quiremill.conf). Without \"convert\", the window opens\n"
        "with the books listed.\n"
        "\n"
        "Options:\n");
    const QList<OptionText> options = optionTexts();
    const auto left = [](const OptionText &option) {
        return QStringLiteral("  --") + option.name +
               (option.valueName.isEmpty() ? QString() : QLatin1Char(' ') + option.valueName);
    };
    qsizetype width = 0;
    for (const OptionText &option : options)
        width = std::max(width, left(option).size());
    for (const OptionText &option : options)
        text += left(option).leftJustified(width + 2) + option.description + QLatin1Char('\n');
    text += QCoreApplication::translate(
        "ConvertArguments",
        "\n"
        "Progress goes to standard error. Exit status: 0 every book converted, 1 some not\n"
        "converted, 2 a usage error or nothing to convert, 3 the results could not be\n"
        "written to standard output, 128 + the signal's number when SIGINT (130), SIGTERM\n"
        "(143), SIGHUP (129), SIGQUIT (131) or SIGPIPE (141) ended the run.\n"
        "See quiremill(1).\n");
    return text;
}

ConvertPlan PlanFor(const ConvertArguments &arguments, const ConversionSettings &settings,
                    const OutputChoice &storedOutput, const QString &currentFolder,
                    const std::optional<PaperMillimetres> &localePaper)
{
    ConvertPlan plan;
    if (arguments.beside) {
        plan.output = OutputChoice{false, true, QString()};
    } else if (!arguments.outputFolder.isEmpty()) {
        plan.output = OutputChoice{true, false, arguments.outputFolder};
    } else {
        plan.output = storedOutput;
        plan.outputFromSettings = true;
        if (plan.output.intoFolder && !plan.output.folderText.isEmpty())
            plan.output.folderText = AbsolutePathFrom(plan.output.folderText, currentFolder);
    }
    plan.conversionsAtOnce = arguments.jobs.value_or(settings.conversionsAtOnce);
    plan.stallTimeoutSeconds = arguments.stallTimeoutSeconds.value_or(settings.stallTimeoutSeconds);
    plan.paperSize =
        PaperSizeNameFor(arguments.paperSize.value_or(settings.paperSize), localePaper);
    plan.json = arguments.json;
    return plan;
}

QString PlanProblem(const ConvertPlan &plan)
{
    if (OutputFolderUsable(plan.output))
        return QString();
    const QString folder = plan.output.folderText.isEmpty()
                               ? QCoreApplication::translate("ConvertArguments", "(none)")
                               : plan.output.folderText;
    if (plan.outputFromSettings)
        return QCoreApplication::translate("ConvertArguments",
                                           "the output folder of the settings does not exist: %1 "
                                           "(give --output DIR or --beside)")
            .arg(folder);
    return QCoreApplication::translate("ConvertArguments", "the output folder does not exist: %1")
        .arg(folder);
}
