#include "app/AppEnvironment.h"
#include "app/FilePaths.h"
#include "app/Form1.h"
#include "app/QtDialogs.h"
#include "app/SettingsStore.h"

#include <QApplication>
#include <QRandomGenerator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tarnwick"));
    QApplication::setApplicationName(QStringLiteral("Quiremill"));
    QApplication::setApplicationVersion(QStringLiteral(QUIREMILL_VERSION));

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
