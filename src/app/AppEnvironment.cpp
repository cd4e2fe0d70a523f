#include "app/AppEnvironment.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"

#include <QDir>
#include <QStandardPaths>

QString AppTitleFrom(const QString &productName)
{
    QString title = productName;
    do {
        const qsizetype lastSpace = title.lastIndexOf(QLatin1Char(' '));
        if (lastSpace < 0)
            break;
        title.truncate(lastSpace);
    } while (title.size() > 40);
    return title;
}

QString DesktopFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!FolderExists(folder))
        folder = QDir::homePath();
    if (folder.isEmpty())
        throw RuntimeError(RuntimeError::InvalidProcedureCall,
                           QStringLiteral("Invalid procedure call or argument"));
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
