#include "app/ConversionReport.h"

#include "base/FilePaths.h"
#include "convert/BatchRun.h"

QString ProcessingCaption(const QString &inputPath)
{
    return QStringLiteral("Processing: ") + FileNameOf(inputPath);
}

QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail)
{
    return QStringLiteral("\r\n") + inputPath + errorDetail;
}

QString NotConvertedList(const RunSummary &summary)
{
    QString list;
    for (const ConversionOutcome &outcome : summary.outcomes) {
        if (!outcome.converted)
            list += NotConvertedEntry(outcome.inputPath, outcome.errorDetail());
    }
    return list;
}

QString FinalMessageText(const QString &notConvertedList, bool stopped)
{
    QString message = stopped ? QStringLiteral("Stopped.") : QStringLiteral("Done.");
    if (!notConvertedList.isEmpty())
        message += QStringLiteral("\r\n\r\nThese files:\r\n") + notConvertedList +
                   QStringLiteral("\r\n\r\nwere not converted.");
    return message;
}
