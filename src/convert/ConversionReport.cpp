/*
 * Builds the bar's caption, each not-converted entry and the run's final message, with CR LF line
 * breaks.
 */
#include "convert/ConversionReport.h"

#include "base/FilePaths.h"

QString ProcessingCaption(const QString &inputPath)
{
    return QStringLiteral("Processing: ") + FileNameOf(inputPath);
}

QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail)
{
    return QStringLiteral("\r\n") + inputPath + errorDetail;
}

QString FinalMessageText(const QString &notConvertedList)
{
    QString message = QStringLiteral("Done.");
    // With every input converted the list is empty and the message is "Done." alone.
    if (!notConvertedList.isEmpty())
        message += QStringLiteral("\r\n\r\nThese files:\r\n") + notConvertedList +
                   QStringLiteral("\r\n\r\nwere not converted.");
    return message;
}
