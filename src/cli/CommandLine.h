#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The program without a window: "quiremill convert ..." and the plain --help and --version.

// Whether the program's first argument asks for the command line rather than the window.
bool IsCommandLineCall(const QString &firstArgument);

// The program's arguments as text: each one as it is when it is valid UTF-8, and otherwise, since
// such a name cannot be represented as text, as ShownName writes it (each other byte as \xHH);
// those go to `unrepresentable` as well.
QStringList ArgumentsAsText(const QList<QByteArray> &rawArguments, QStringList &unrepresentable);

// Runs the command line for the arguments after the program's name and returns the exit status:
// 0 every book converted, 1 some not, 2 a usage error or nothing to convert, 128 + the signal's
// number when SIGINT, SIGTERM, SIGHUP or SIGPIPE ended the run. Needs a QCoreApplication, whose
// event loop it runs; no display is used. `unrepresentable`: the arguments that ArgumentsAsText
// could only show, so that such a book counts as a name not valid UTF-8 rather than a missing file.
int RunCommandLine(const QStringList &arguments, const QStringList &unrepresentable = {});

// What the window's arguments ask, those that Qt takes for itself (-platform, -style ...) already
// taken away: the books and folders to list, the help or the version, or nothing because one of
// them is an option the program does not know.
struct WindowArguments {
    // The paths to list: every argument but the options, and every one after "--" as it is.
    QStringList paths;
    // "--help" or "--version" when one was given before any "--": answered as the command line
    // answers it, and no window opens.
    QString answer;
    // The first argument before any "--" that begins with "-" and is no option of the program
    // ("-" alone is a path); no window opens.
    QString unknownOption;
};
WindowArguments ParseWindowArguments(const QStringList &arguments);

// Says on standard error that the window knows no option `option`, with a hint to --help, and
// returns the exit status of a usage error, 2.
int RefuseWindowOption(const QString &option);
