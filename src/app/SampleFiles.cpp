/*
 * Turns the Samples folder's listing into the scrambled text kept in the setting "Snapshot" and
 * back, and appends the listed files that still exist to the input list. BuildSampleList lists the
 * folder, joins the full paths with "|" and stores them scrambled. LoadSampleFiles reads the
 * setting, unscrambles and splits it, appends, and then asks whether to open the folder.
 * Scrambling and unscrambling share one byte-wise loop and differ only in the shift applied to
 * each code.
 */
#include "app/SampleFiles.h"

#include "app/AppEnvironment.h"
#include "app/Dialogs.h"
#include "app/InputList.h"
#include "base/FilePaths.h"
#include "base/SettingsStore.h"
#include "inputs/FolderScan.h"

#include <QUrl>

namespace
{

// Entries are joined and split at this character, so a path that contains it comes back as two
// entries.
const QChar ListSeparator = QLatin1Char('|');

// Runs over the text's single-byte codes with the key's codes, cycling through the key.
template <typename Shift> QString shiftCodes(const QString &text, const QString &key, Shift shift)
{
    if (key.isEmpty())
        return text;
    const QByteArray codes = text.toLatin1(); // characters above 255 become "?"
    const QByteArray keyCodes = key.toLatin1();
    QByteArray result(codes.size(), '\0');
    qsizetype keyPosition = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int keyCode = static_cast<unsigned char>(keyCodes.at(keyPosition));
        // Cycles through the key: with a three-character key the positions run 0, 1, 2, 0, 1, and
        // so on.
        keyPosition = (keyPosition + 1) % keyCodes.size();
        result[i] = static_cast<char>(shift(static_cast<unsigned char>(codes.at(i)), keyCode));
    }
    return QString::fromLatin1(result);
}

} // namespace

QString ScrambleText(const QString &text, const QString &key)
{
    return shiftCodes(text, key, [](int code, int keyCode) {
        const int value = code + keyCode;
        // The wrap is by 255, not 256, so no result is 0: code 200 with key code 100 gives 300,
        // which becomes 45.
        return value > 255 ? value - 255 : value;
    });
}

QString UnscrambleText(const QString &text, const QString &key)
{
    return shiftCodes(text, key, [](int code, int keyCode) {
        const int value = code - keyCode;
        // Inverts that wrap: 45 minus 100 is -55, which is below 1, so adding 255 gives 200 back.
        return value < 1 ? value + 255 : value;
    });
}

QString SnapshotFromSampleList(const QString &list)
{
    // Each UTF-8 byte is carried as the Latin-1 character of the same code so it scrambles as one
    // code; SampleListFromSnapshot undoes the two steps in the reverse order.
    return ScrambleText(QString::fromLatin1(list.toUtf8()), SampleListKey);
}

QString SampleListFromSnapshot(const QString &snapshot)
{
    return QString::fromUtf8(UnscrambleText(snapshot, SampleListKey).toLatin1());
}

QString SampleFolderOf(const QString &programFolder)
{
    return programFolder + QStringLiteral("/Samples");
}

QString SampleListFor(const QString &programFolder, const QStringList &names)
{
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : names)
        paths.append(SampleFolderOf(programFolder) + QLatin1Char('/') + name);
    return paths.join(ListSeparator);
}

QStringList SampleEntries(const QString &list)
{
    if (list.isEmpty())
        return {};
    return list.split(ListSeparator);
}

void BuildSampleList(SettingsStore &settings, const QString &programFolder)
{
    // An empty or missing folder gives no names, so the stored list is empty text.
    const QStringList names = ListFiles(SampleFolderOf(programFolder), QStringLiteral("*.*"));
    settings.write(SettingKey::Snapshot,
                   SnapshotFromSampleList(SampleListFor(programFolder, names)));
}

void AppendSampleFiles(InputList &list, const QStringList &entries)
{
    for (const QString &entry : entries) {
        if (FileExists(entry) && !list.Contains(entry))
            list.Append(entry);
    }
}

void LoadSampleFiles(InputList &list, const AppEnvironment &environment, QWidget *owner,
                     const QString &title)
{
    // A store that never held the list answers "False", which unscrambles to no existing file.
    const QString snapshot =
        environment.settings->read(SettingKey::Snapshot, SettingsStore::booleanText(false));
    AppendSampleFiles(list, SampleEntries(SampleListFromSnapshot(snapshot)));
    // The question comes even when nothing was appended.
    if (environment.dialogs->askYesNo(owner, title, SampleFolderQuestion(), Dialogs::Default::Yes))
        environment.dialogs->openOnDesktop(
            QUrl::fromLocalFile(SampleFolderOf(environment.programFolder) + QLatin1Char('/')));
}
