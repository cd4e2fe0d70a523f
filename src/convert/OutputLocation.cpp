#include "convert/OutputLocation.h"

QString OutputPathFor(const QString &inputPath, const OutputChoice &choice, QChar separator)
{
    const QString base = StripExtension(FileNameOf(inputPath, separator));
    QString path;
    if (choice.intoFolder)
        path = choice.folderText + separator + base + QStringLiteral(".pdf");
    else if (choice.besideOriginal)
        path = FolderOf(inputPath, separator) + separator + base + QStringLiteral(".pdf");
    return NormalizePath(path, separator);
}

bool OutputFolderUsable(const OutputChoice &choice)
{
    return choice.besideOriginal || FolderExists(choice.folderText);
}

QString FolderTextFor(const QString &chosen, QChar separator)
{
    return chosen.endsWith(separator) ? chosen : chosen + separator;
}
