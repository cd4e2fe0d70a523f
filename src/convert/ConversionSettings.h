#pragma once

#include "convert/OutputLocation.h"
#include "convert/PdfLayout.h"

#include <QString>

#include <chrono>

class SettingsStore;

// The choices behind a conversion that both front ends take from the settings store, so that the
// window and the command line convert alike.
struct ConversionSettings {
    // Converters at once: 0 picks a number that suits the machine.
    int conversionsAtOnce = 0;
    // A converter that shows no progress for this long is ended: 0 waits for ever.
    int stallTimeoutSeconds = 0;
    // How the PDFs are laid out, and the locale's paper it was read with.
    PdfLayout layout;
    std::optional<PaperMillimetres> localePaper;
    // Books from an added folder keep their place below it in the output folder.
    bool keepFolderTree = false;
    // A book whose PDF is already there, whole and not older than the book, is not converted.
    bool skipUpToDate = false;
    // Each book runs a converter process of its own, instead of converters that stay loaded.
    bool oneProcessPerBook = false;

    // What the converter is given for the layout.
    QStringList converterOptions() const;
};

// Missing, empty or unreadable values read as their defaults; negative numbers too. The layout
// reads as ReadPdfLayout() reads it with the locale's paper.
ConversionSettings ReadConversionSettings(const SettingsStore &settings,
                                          const std::optional<PaperMillimetres> &localePaper);
// The same with the paper of the user's locale.
// Missing, empty or unreadable values read as their defaults; negative numbers too. The
// switches are off unless they read as true ("true" in any case, or a number other than 0).
ConversionSettings ReadConversionSettings(const SettingsStore &settings);

constexpr int DefaultStallTimeoutSeconds = 600;

// The save option the window starts with, as the store keeps it: beside the original when
// "Option1" reads false (a missing one reads true) and "Option2" true, else into the folder
// "Text1" (the desktop folder when missing). A value that is not a boolean counts as false.
OutputChoice ReadOutputChoice(const SettingsStore &settings);
