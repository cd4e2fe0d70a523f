#pragma once

#include <QString>
#include <QStringList>

// The program without a window: "quiremill convert ..." and the plain --help and --version.

// Whether the program's first argument asks for the command line rather than the window.
bool IsCommandLineCall(const QString &firstArgument);

// Runs the command line for the arguments after the program's name and returns the exit status:
// 0 every book converted, 1 some not, 2 a usage error or nothing to convert, 128 + the signal's
// number when SIGINT, SIGTERM, SIGHUP or SIGPIPE ended the run. Needs a QCoreApplication, whose
// event loop it runs; no display is used.
int RunCommandLine(const QStringList &arguments);
