#pragma once

#include "convert/layout/PaperSize.h"
#include "convert/layout/PdfLayout.h"
#include "convert/output/OutputLocation.h"
#include "convert/settings/ConversionSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// What "quiremill convert" was asked, before the settings fill in what was left out.
struct ConvertArguments {
    enum class Action { Convert, Help, Version, UsageError };
    Action action = Action::Convert;
    // With UsageError: what is wrong, in one line (a line of accepted values may follow).
    QString error;
    // The PATHs in their order, made absolute from the current folder and cleaned.
    QStringList paths;
    // --output, made absolute and cleaned; empty when not given.
    QString outputFolder;
    bool beside = false;
    std::optional<int> jobs;
    std::optional<int> stallTimeoutSeconds;
    // --paper-size as the converter spells it, or "auto".
    std::optional<QString> paperSize;
    // The layout's options: a preset to start from instead of the settings, and single values
    // over it (a margin of its own over --margins).
    std::optional<LayoutPreset> preset;
    std::optional<double> pageWidthMm;
    std::optional<double> pageHeightMm;
    std::optional<double> marginsMm;
    std::optional<double> marginTopMm;
    std::optional<double> marginBottomMm;
    std::optional<double> marginLeftMm;
    std::optional<double> marginRightMm;
    std::optional<int> fontSizePoints;
    std::optional<bool> hyphenate;
    std::optional<bool> pageNumbers;
    std::optional<bool> contentsPage;
    // The layout's options as given ("--margins 4"), to name them when together they are wrong.
    QStringList layoutOptions;
    // --keep-folders or --no-keep-folders, --skip-up-to-date or --no-skip-up-to-date.
    std::optional<bool> keepFolders;
    std::optional<bool> skipUpToDate;
    // --name-by.
    std::optional<PdfNaming> nameBy;
    // --one-process-per-book, which has no --no- form: without it the settings decide.
    bool oneProcessPerBook = false;
    bool json = false;
};

// Reads the arguments that follow "convert". Relative paths are taken from `currentFolder`. Every
// mistake is a UsageError: an unknown option, a missing, malformed or out-of-range value, an
// unknown paper size or preset, --output together with --beside, a switch together with its
// --no- form, --paper-size together with a page size, a page width without its height or the
// other way round, or no PATH at all.
ConvertArguments ParseConvertArguments(const QStringList &arguments, const QString &currentFolder);

// What --help prints: both forms of the command and every option of "convert".
QString ConvertHelpText();

// How a run of "convert" converts: what the arguments say, and the window's settings for the rest.
struct ConvertPlan {
    OutputChoice output;
    // Whether the output choice came from the settings (and not from --output or --beside).
    bool outputFromSettings = false;
    // The settings with what the options say over them.
    ConversionSettings choices;
    // Why the layout the options ask for (with the settings for the rest) cannot be made, naming
    // the options; empty when it can.
    QString layoutError;
    bool json = false;
};

// `storedOutput` is the settings' save option; a relative folder in it is taken from
// `currentFolder` too. `localePaper` serves "auto" and a setting that names no size. The layout
// is the preset's when one is given, else the settings', with each layout option over it.
ConvertPlan PlanFor(const ConvertArguments &arguments, const ConversionSettings &settings,
                    const OutputChoice &storedOutput, const QString &currentFolder,
                    const std::optional<PaperMillimetres> &localePaper);

// Why the plan cannot start, in one line; empty when it can. The output folder must exist, as the
// window's "Folder does not exist" check demands.
QString PlanProblem(const ConvertPlan &plan);
