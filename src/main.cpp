#include "app/AppEnvironment.h"
#include "app/Form1.h"
#include "app/QtDialogs.h"
#include "base/FilePaths.h"
#include "base/SettingsStore.h"

#include <QApplication>
#include <QIcon>
#include <QRandomGenerator>

namespace
{

// The application icon in every size built into the program; the window copies it.
QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/" QUIREMILL_APP_ID ".png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationName(QStringLiteral("Quiremill"));
    QApplication::setApplicationVersion(QStringLiteral(QUIREMILL_VERSION));
    // Ties the windows to the menu entry, so desktops show its name and icon for them.
    QApplication::setDesktopFileName(QStringLiteral(QUIREMILL_APP_ID));
    QApplication::setWindowIcon(applicationIcon());

    QtDialogs dialogs;
    SettingsStore settings;
    AppEnvironment environment;
    environment.dialogs = &dialogs;
    environment.settings = &settings;
    environment.programFolder = QCoreApplication::applicationDirPath();
    environment.drawHomePageNumber = [] { return QRandomGenerator::global()->bounded(1, 101); };
    environment.tempFolder = TempValue();

    Form1 window(environment);
    window.show();
    return app.exec();
}
