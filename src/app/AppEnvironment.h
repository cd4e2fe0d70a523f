#pragma once

#include "base/FilePaths.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Dialogs;
class SettingsStore;

// What the main window needs from the outside world; the program passes the real things, tests
// pass a temporary store, scripted dialogs and a folder of their own.
struct AppEnvironment {
    Dialogs *dialogs = nullptr;
    SettingsStore *settings = nullptr;
    // The folder the program's own files (Samples/, drag.ico, HAND-M.CUR, x/o.cjs) are read from.
    QString programFolder;
    // Draws a whole number from 1 to 100 for the home-page lottery at start-up.
    std::function<int()> drawHomePageNumber;
    // The temporary folder the converter is unpacked into.
    QString tempFolder;
    // The converter's tool set to unpack; empty for the one compiled into the program.
    QByteArray toolSetArchive;
};

inline const QString ProductName = QStringLiteral("Quiremill");
inline const QString HomePageAddress = QStringLiteral("https://www.quiremill.com/");

// The title of message boxes: the product name without its last word, cut until it is at most 40
// characters long. A name without a space stays whole.
QString AppTitleFrom(const QString &productName);
