#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct AppEnvironment;
class InputList;
class QWidget;
class SettingsStore;

// The sample e-books shipped in the folder "Samples" beside the program. The first start lists
// that folder and remembers the full paths, scrambled, in the setting "Snapshot"; the button
// "Load Sample/Example Files" puts the remembered files that still exist into the input list.

// The key both scrambling directions use.
inline const QString SampleListKey = QStringLiteral("larkspur");
inline QString SampleFolderQuestion()
{
    return QCoreApplication::translate(
        "SampleFiles",
        "Would you like this software to open the folder where these sample files are stored (so "
        "that you can view them before working with them)?");
}

// Shifts each character code (0..255) up by the code of the next key character, cycling through
// the key; sums above 255 wrap by 255, so every result code is 1..255 and never NUL. A character
// above 255 has no single-byte code and is taken as "?". The result has the text's length; an
// empty key leaves the text as it is.
QString ScrambleText(const QString &text, const QString &key);
// The reverse: differences below 1 wrap by 255. Gives back every character with code 1..255.
QString UnscrambleText(const QString &text, const QString &key);

// The value kept in "Snapshot" for a sample list and back. Paths may hold any character, so the
// list is scrambled as its UTF-8 bytes; each scrambled byte (1..255) is kept as the character of
// the same code (Latin-1), which the settings store writes and reads back unchanged. A list of
// plain ASCII paths is therefore stored exactly as the character-wise scrambling gives it.
QString SnapshotFromSampleList(const QString &list);
QString SampleListFromSnapshot(const QString &snapshot);

QString SampleFolderOf(const QString &programFolder);
// The sample list: program folder + "/Samples/" + name for each name, joined with "|".
QString SampleListFor(const QString &programFolder, const QStringList &names);
// The remembered entries in order; an empty list text gives none.
QStringList SampleEntries(const QString &list);

// Lists the Samples folder and stores the scrambled list in "Snapshot"; an empty or missing folder
// stores empty text, so the next start lists it again. Throws RuntimeError when the store cannot
// be written.
void BuildSampleList(SettingsStore &settings, const QString &programFolder);

// Appends each entry whose file exists and that the list does not hold yet, in order; entries
// whose file is gone are skipped without a word.
void AppendSampleFiles(InputList &list, const QStringList &entries);

// The click of "Load Sample/Example Files": appends the remembered samples, then asks every time
// whether to open the samples folder and hands it to the desktop on Yes.
void LoadSampleFiles(InputList &list, const AppEnvironment &environment, QWidget *owner,
                     const QString &title);
