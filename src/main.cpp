#include "app/AppEnvironment.h"
#include "app/Form1.h"
#include "app/QtDialogs.h"
#include "base/FilePaths.h"
#include "base/SettingsStore.h"
#include "base/TerminationSignals.h"
#include "base/Translations.h"
#include "cli/CommandLine.h"
#include "cli/StandardOutput.h"

#include <QApplication>
#include <QIcon>
#include <QRandomGenerator>

namespace
{

void nameTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QCoreApplication::setApplicationName(QStringLiteral("Quiremill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIREMILL_VERSION));
}

// The application icon in every size built into the program; the window copies it.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/" QUIREMILL_APP_ID ".png").arg(size),
                     QSize(size, size));
    return icon;
}

// The program's arguments as the system gave them (those Qt took for itself already removed).
QList<QByteArray> ArgumentsAfterTheName(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else: a signal ignored by whoever started the program stays ignored.
    TerminationSignals::noteStartingDispositions();
    // And no file of the program takes the place of a standard stream that was closed.
    ReserveStandardStreams();
    // "quiremill convert ..." runs without a window: a core application needs no display.
    if (argc > 1 && IsCommandLineCall(QString::fromLocal8Bit(argv[1]))) {
        QCoreApplication app(argc, argv);
        nameTheProgram();
        InstallTranslations();
        QStringList unrepresentable;
        const QStringList arguments =
            ArgumentsAsText(ArgumentsAfterTheName(argc, argv), unrepresentable);
        return RunCommandLine(arguments, unrepresentable);
    }

    QApplication app(argc, argv);
    nameTheProgram();
    InstallTranslations();
    // Ties the windows to the menu entry, so desktops show its name and icon for them.
    QApplication::setDesktopFileName(QStringLiteral(QUIREMILL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());

    // What is left after Qt's own options: the books to list, unless an option is not ours.
    QStringList unrepresentable;
    const WindowArguments given =
        ParseWindowArguments(ArgumentsAsText(ArgumentsAfterTheName(argc, argv), unrepresentable));
    if (!given.unknownOption.isEmpty())
        return RefuseWindowOption(given.unknownOption);
    if (!given.answer.isEmpty())
        return RunCommandLine({given.answer});

    QtDialogs dialogs;
    SettingsStore settings;
    AppEnvironment environment;
    environment.dialogs = &dialogs;
    environment.settings = &settings;
    environment.programFolder = QCoreApplication::applicationDirPath();
    environment.drawHomePageNumber = [] { return QRandomGenerator::global()->bounded(1, 101); };
    environment.tempFolder = TempValue();

    Form1 window(environment);
    const TerminationSignals ending(TerminationSignals::windowSignals());
    CloseWindowsOnRequestToEnd(ending);
    window.listPaths(given.paths, unrepresentable);
    window.show();
    return app.exec();
}
