/*
 * Reads the conversion and output-location settings from the store, turning missing, malformed or
 * negative values into defaults instead of failing. readCount and readSwitch absorb bad counts and
 * non-boolean switches. ReadConversionSettings gathers these with the layout, and ReadOutputChoice
 * resolves the save option the window starts with.
 */
#include "convert/ConversionSettings.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "convert/PaperSize.h"

namespace
{

// Parses the trimmed value as an integer; "abc", an empty or missing value, or "-5" all yield
// fallback, while "0" is kept.
int readCount(const SettingsStore &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.read(key, QString()).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

// A missing key reads as "0"; a value that readBoolean rejects by throwing counts as off.
bool readSwitch(const SettingsStore &settings, const QString &key)
{
    try {
        return SettingsStore::readBoolean(settings.read(key, QStringLiteral("0")).trimmed());
    } catch (const RuntimeError &) {
        return false;
    }
}

} // namespace

ConversionSettings ReadConversionSettings(const SettingsStore &settings,
                                          const std::optional<PaperMillimetres> &localePaper)
{
    ConversionSettings result;
    result.conversionsAtOnce = readCount(settings, SettingKey::ConversionsAtOnce, 0);
    result.stallTimeoutSeconds =
        readCount(settings, SettingKey::StallTimeoutSeconds, DefaultStallTimeoutSeconds);
    result.layout = ReadPdfLayout(settings, localePaper);
    result.localePaper = localePaper;
    result.keepFolderTree = readSwitch(settings, SettingKey::KeepFolderTree);
    result.skipUpToDate = readSwitch(settings, SettingKey::SkipUpToDate);
    result.oneProcessPerBook = readSwitch(settings, SettingKey::OneProcessPerBook);
    return result;
}

ConversionSettings ReadConversionSettings(const SettingsStore &settings)
{
    return ReadConversionSettings(settings, LocalePaperSize());
}

OutputChoice ReadOutputChoice(const SettingsStore &settings)
{
    const auto chosen = [&settings](const QString &key, const QString &fallback) {
        try {
            return SettingsStore::readBoolean(settings.read(key, fallback));
        } catch (const RuntimeError &) {
            return false;
        }
    };
    OutputChoice choice;
    // The window takes the first option that reads true, and a missing first option reads true.
    choice.besideOriginal = !chosen(SettingKey::Option1, QStringLiteral("1")) &&
                            chosen(SettingKey::Option2, QStringLiteral("0"));
    // With both keys unset, Option1 reads true, so besideOriginal is false and the output goes
    // into the folder.
    choice.intoFolder = !choice.besideOriginal;
    if (!choice.intoFolder)
        return choice;
    QString desktop;
    // If DesktopFolder throws, desktop stays empty and becomes Text1's fallback.
    try {
        desktop = DesktopFolder();
    } catch (const RuntimeError &) {
        // No home either: only a stored folder can name one.
    }
    choice.folderText = settings.read(SettingKey::Text1, desktop);
    return choice;
}

QStringList ConversionSettings::converterOptions() const
{
    return ConverterLayoutOptions(layout, localePaper);
}
