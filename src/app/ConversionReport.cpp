#include "app/ConversionReport.h"

#include "base/FilePaths.h"
#include "base/Translations.h"
#include "convert/run/BatchRun.h"

#include <QCoreApplication>

QString CaptionBookName(const QString &inputPath)
{
    // The bar has one line: a line break in the name is written as the command line writes it.
    return PathAmongWords(PrintableInLine(FileNameOf(inputPath)));
}

QString ProcessingCaption(const QString &inputPath)
{
    return QCoreApplication::translate("ConversionReport", "Processing: %1")
        .arg(CaptionBookName(inputPath));
}

QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail)
{
    // A line break in a name or its reason would split the book over two lines of the list.
    return QStringLiteral("\r\n") + PathAmongWords(PrintableInLine(inputPath)) +
           PrintableInLine(errorDetail);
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
    QString message = stopped ? QCoreApplication::translate("ConversionReport", "Stopped.")
                              : QCoreApplication::translate("ConversionReport", "Done.");
    if (!notConvertedList.isEmpty())
        message += QStringLiteral("\r\n\r\n") +
                   QCoreApplication::translate("ConversionReport", "These files:") +
                   QStringLiteral("\r\n") + notConvertedList + QStringLiteral("\r\n\r\n") +
                   QCoreApplication::translate("ConversionReport", "were not converted.");
    return message;
}
