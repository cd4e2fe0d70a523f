#pragma once

#include "convert/layout/PdfLayout.h"
#include "convert/output/OutputLocation.h"
#include "convert/output/PdfNames.h"
#include "convert/progress/TimeEstimate.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

class SettingsStore;
struct RunSettings;

constexpr int DefaultStallTimeoutSeconds = 600;

// The user's choices behind a conversion, as the options dialog sets them and the command line
// overrides them: the one place that reads, writes and knows the defaults of every setting that
// changes what a run does, so that the window and the command line convert alike.
struct ConversionSettings {
    // Converters at once: 0 picks a number that suits the machine.
    int conversionsAtOnce = 0;
    // A converter that shows no progress for this long is ended: 0 waits for ever.
    int stallTimeoutSeconds = DefaultStallTimeoutSeconds;
    // How the PDFs are laid out, and the locale's paper it was read with.
    PdfLayout layout;
    std::optional<PaperMillimetres> localePaper;
    // Books from an added folder keep their place below it in the output folder.
    bool keepFolderTree = false;
    // A book whose PDF is already there, whole and not older than the book, is not converted.
    bool skipUpToDate = false;
    // What each PDF is named after; a stored value that names no naming reads as the file.
    PdfNaming pdfNaming = PdfNaming::File;
    // Each book runs a converter process of its own, instead of converters that stay loaded.
    bool oneProcessPerBook = false;

    // What the converter is given for the layout.
    QStringList converterOptions() const;
};

// Every choice at its default, the layout with the locale's paper.
ConversionSettings DefaultConversionSettings(const std::optional<PaperMillimetres> &localePaper);

// Missing, empty or unreadable values read as their defaults; negative numbers too. The layout
// reads as ReadPdfLayout() reads it with the locale's paper. The switches are off unless they
// read as true ("true" in any case, or a number other than 0).
ConversionSettings ReadConversionSettings(const SettingsStore &settings,
                                          const std::optional<PaperMillimetres> &localePaper);
// The same with the paper of the user's locale.
ConversionSettings ReadConversionSettings(const SettingsStore &settings);
// Stores every choice. Throws RuntimeError when the store cannot be written.
void WriteConversionSettings(SettingsStore &settings, const ConversionSettings &choices);

// How a run converts with these choices; the caller adds where the run works (its temporary
// folder, its tool set).
RunSettings RunSettingsFor(const ConversionSettings &choices);

// How fast books converted here before, for the next run's time-left estimate; nothing when no
// rate is stored or the stored one cannot be read.
std::optional<RememberedRate> ReadRememberedRate(const SettingsStore &settings);
// Throws RuntimeError when the store cannot be written.
void WriteRememberedRate(SettingsStore &settings, const RememberedRate &rate);

// The save option the window starts with, as the store keeps it: beside the original when
// "Option1" reads false (a missing one reads true) and "Option2" true, else into the folder
// "Text1" (the desktop folder when missing). A value that is not a boolean counts as false.
OutputChoice ReadOutputChoice(const SettingsStore &settings);
