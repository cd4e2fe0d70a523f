#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

// The keys the program keeps. "Text1", "Option1" and "Option2" carry the names of their controls.
namespace SettingKey
{
inline const QString Text1 = QStringLiteral("Text1");
inline const QString Option1 = QStringLiteral("Option1");
inline const QString Option2 = QStringLiteral("Option2");
inline const QString LastFolder = QStringLiteral("LastFolder");
inline const QString LastFolderDot = QStringLiteral("LastFolderDot");
inline const QString Snapshot = QStringLiteral("Snapshot");
inline const QString ConversionsAtOnce = QStringLiteral("ConversionsAtOnce");
inline const QString StallTimeoutSeconds = QStringLiteral("StallTimeoutSeconds");
// The PDF's layout: "auto", a converter's paper name or "custom" for PageWidthMm by PageHeightMm;
// margins in millimetres, the type in points, and three booleans.
inline const QString PaperSize = QStringLiteral("PaperSize");
inline const QString PageWidthMm = QStringLiteral("PageWidthMm");
inline const QString PageHeightMm = QStringLiteral("PageHeightMm");
inline const QString MarginTopMm = QStringLiteral("MarginTopMm");
inline const QString MarginBottomMm = QStringLiteral("MarginBottomMm");
inline const QString MarginLeftMm = QStringLiteral("MarginLeftMm");
inline const QString MarginRightMm = QStringLiteral("MarginRightMm");
inline const QString FontSizePoints = QStringLiteral("FontSizePoints");
inline const QString Hyphenate = QStringLiteral("Hyphenate");
inline const QString PageNumbers = QStringLiteral("PageNumbers");
inline const QString ContentsPage = QStringLiteral("ContentsPage");
inline const QString KeepFolderTree = QStringLiteral("KeepFolderTree");
inline const QString SkipUpToDate = QStringLiteral("SkipUpToDate");
// What the PDFs are named after: "file", "title" or "author-title".
inline const QString NamePdfsBy = QStringLiteral("NamePdfsBy");
inline const QString OneProcessPerBook = QStringLiteral("OneProcessPerBook");
// How fast books converted here before, for the time-left estimate: "overhead s/MB books".
inline const QString ConversionRate = QStringLiteral("ConversionRate");
} // namespace SettingKey

// The per-user store of the few values the program remembers between runs. Every value is text
// under organization "Tarnwick", application "Quiremill", group "Quiremill"; each read names its
// own default and every write is immediate.
class SettingsStore
{
public:
    // The user's own store.
    SettingsStore();
    // A store kept in the given INI file (tests use a temporary one).
    explicit SettingsStore(const QString &iniFile);
    ~SettingsStore();

    QString read(const QString &key, const QString &defaultValue) const;
    // Throws RuntimeError when the store cannot be written.
    void write(const QString &key, const QString &value);

    // Typed reads, each with the value a missing key reads as. An on/off value is read as
    // readBoolean() reads it; switchValue() throws its type mismatch for other text, readSwitch()
    // takes such text for `whenUnreadable`.
    bool switchValue(const QString &key, bool whenMissing) const;
    bool readSwitch(const QString &key, bool whenMissing) const
    {
        return readSwitch(key, whenMissing, whenMissing);
    }
    bool readSwitch(const QString &key, bool whenMissing, bool whenUnreadable) const;
    // A finite number, or nothing when the key is missing or holds something else.
    std::optional<double> readNumber(const QString &key) const;
    // A whole number of 0 or more; anything else reads as `fallback`.
    int readCount(const QString &key, int fallback) const;

    void writeSwitch(const QString &key, bool value) { write(key, booleanText(value)); }
    void writeCount(const QString &key, int value) { write(key, QString::number(value)); }

    static QString booleanText(bool value);
    // "True"/"False" in any case, or a number (0 is false). Anything else throws a type mismatch.
    static bool readBoolean(const QString &text);

private:
    std::unique_ptr<QSettings> m_settings;
};
