#pragma once

#include "convert/OutputLocation.h"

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
    // The page size as stored: a converter's name, or anything else for the locale's paper.
    QString paperSize;
    // Books from an added folder keep their place below it in the output folder.
    bool keepFolderTree = false;
    // A book whose PDF is already there, whole and not older than the book, is not converted.
    bool skipUpToDate = false;

    // The name to give the converter as --paper-size; empty for its own default.
    QString converterPaperSize() const;
};

// Missing, empty or unreadable values read as their defaults; negative numbers too. The two
// switches are off unless they read as true ("true" in any case, or a number other than 0).
ConversionSettings ReadConversionSettings(const SettingsStore &settings);

constexpr int DefaultStallTimeoutSeconds = 600;

// The save option the window starts with, as the store keeps it: beside the original when
// "Option1" reads false (a missing one reads true) and "Option2" true, else into the folder
// "Text1" (the desktop folder when missing). A value that is not a boolean counts as false.
OutputChoice ReadOutputChoice(const SettingsStore &settings);
