/*
 * Moves conversion choices between the settings store and the structures that a run and the window
 * use. Reading starts from DefaultConversionSettings and lays each stored value over it, so a
 * missing key keeps its default, and writing stores the same keys back. RunSettingsFor turns the
 * choices into a run's settings. The stored conversion rate travels as text through
 * RememberedRate. ReadOutputChoice rebuilds the save option the window opens with.
 */
#include "convert/settings/ConversionSettings.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "convert/layout/PaperSize.h"
#include "convert/run/BatchRun.h"

ConversionSettings DefaultConversionSettings(const std::optional<PaperMillimetres> &localePaper)
{
    ConversionSettings defaults;
    defaults.layout = DefaultPdfLayout(localePaper);
    defaults.localePaper = localePaper;
    return defaults;
}

ConversionSettings ReadConversionSettings(const SettingsStore &settings,
                                          const std::optional<PaperMillimetres> &localePaper)
{
    // Starting from the defaults sets localePaper, which no stored key overrides, and gives each
    // read below its fallback value.
    ConversionSettings result = DefaultConversionSettings(localePaper);
    result.conversionsAtOnce =
        settings.readCount(SettingKey::ConversionsAtOnce, result.conversionsAtOnce);
    result.stallTimeoutSeconds =
        settings.readCount(SettingKey::StallTimeoutSeconds, result.stallTimeoutSeconds);
    result.layout = ReadPdfLayout(settings, localePaper);
    result.keepFolderTree = settings.readSwitch(SettingKey::KeepFolderTree, result.keepFolderTree);
    result.skipUpToDate = settings.readSwitch(SettingKey::SkipUpToDate, result.skipUpToDate);
    result.oneProcessPerBook =
        settings.readSwitch(SettingKey::OneProcessPerBook, result.oneProcessPerBook);
    // An empty or unknown stored id gives no naming, so value_or keeps the default file naming.
    result.pdfNaming = PdfNamingFromId(settings.read(SettingKey::NamePdfsBy, QString()))
                           .value_or(result.pdfNaming);
    return result;
}

ConversionSettings ReadConversionSettings(const SettingsStore &settings)
{
    return ReadConversionSettings(settings, LocalePaperSize());
}

void WriteConversionSettings(SettingsStore &settings, const ConversionSettings &choices)
{
    WritePdfLayout(settings, choices.layout);
    settings.writeCount(SettingKey::ConversionsAtOnce, choices.conversionsAtOnce);
    settings.writeCount(SettingKey::StallTimeoutSeconds, choices.stallTimeoutSeconds);
    settings.writeSwitch(SettingKey::KeepFolderTree, choices.keepFolderTree);
    settings.writeSwitch(SettingKey::SkipUpToDate, choices.skipUpToDate);
    settings.writeSwitch(SettingKey::OneProcessPerBook, choices.oneProcessPerBook);
    settings.write(SettingKey::NamePdfsBy, PdfNamingId(choices.pdfNaming));
}

RunSettings RunSettingsFor(const ConversionSettings &choices)
{
    RunSettings run;
    run.conversionsAtOnce = choices.conversionsAtOnce;
    run.stallTimeout = std::chrono::seconds(choices.stallTimeoutSeconds);
    run.converterOptions = choices.converterOptions();
    run.keepFolderTree = choices.keepFolderTree;
    run.skipUpToDate = choices.skipUpToDate;
    run.pdfNaming = choices.pdfNaming;
    // Staying converters are the opposite of one process per book, so the switch is inverted here.
    run.stayingConverters = !choices.oneProcessPerBook;
    return run;
}

std::optional<RememberedRate> ReadRememberedRate(const SettingsStore &settings)
{
    return RememberedRate::FromSettingText(settings.read(SettingKey::ConversionRate, QString()));
}

void WriteRememberedRate(SettingsStore &settings, const RememberedRate &rate)
{
    settings.write(SettingKey::ConversionRate, rate.toSettingText());
}

OutputChoice ReadOutputChoice(const SettingsStore &settings)
{
    OutputChoice choice;
    // The window takes the first option that reads true, and a missing first option reads true.
    choice.besideOriginal = !settings.readSwitch(SettingKey::Option1, true, false) &&
                            settings.readSwitch(SettingKey::Option2, false, false);
    // With Option1 missing, intoFolder is true; only Option1 false with Option2 true makes it
    // false and returns without a folder.
    choice.intoFolder = !choice.besideOriginal;
    if (!choice.intoFolder)
        return choice;
    QString desktop;
    try {
        // DesktopFolder throws when there is no home; desktop then stays empty as the fallback for
        // Text1.
        desktop = DesktopFolder();
    } catch (const RuntimeError &) {
        // No home either: only a stored folder can name one.
    }
    choice.folderText = settings.read(SettingKey::Text1, desktop);
    return choice;
}

QStringList ConversionSettings::converterOptions() const
{
    // The options depend on both layout and localePaper, so both should come from the same read.
    return ConverterLayoutOptions(layout, localePaper);
}
