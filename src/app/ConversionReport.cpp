#include "app/ConversionReport.h"

#include "base/FilePaths.h"
#include "convert/BatchRun.h"

QString ProcessingCaption(const QString &inputPath)
{
    return QStringLiteral("Processing: ") + FileNameOf(inputPath);
}

QString ParallelCaption(int done, int total, const QStringList &converting, const QString &extra,
                        const std::function<bool(const QString &)> &fits)
{
    const QString count = QStringLiteral("%1 of %2 done").arg(done).arg(total);
    const auto withExtra = [&extra](QString caption) {
        return extra.isEmpty() ? caption : caption + QStringLiteral(", ") + extra;
    };
    if (converting.isEmpty())
        return fits(withExtra(count)) ? withExtra(count) : count;
    const QString lead = count + QStringLiteral(": ");
    // All names, then fewer with the rest counted, then the first name cut in the middle.
    for (const bool withTail : {true, false}) {
        const auto finish = [&](const QString &caption) {
            return withTail ? withExtra(caption) : caption;
        };
        for (qsizetype shown = converting.size(); shown >= 1; --shown) {
            QString caption = lead + converting.mid(0, shown).join(QStringLiteral(", "));
            if (shown < converting.size())
                caption += QStringLiteral(" and %1 more").arg(converting.size() - shown);
            if (fits(finish(caption)))
                return finish(caption);
        }
    }
    const QString more = converting.size() > 1
                             ? QStringLiteral(" and %1 more").arg(converting.size() - 1)
                             : QString();
    const QString &name = converting.first();
    for (qsizetype kept = name.size() - 1; kept >= 2; --kept) {
        const QString cut = name.left(kept - kept / 2) + QChar(0x2026) + name.right(kept / 2);
        if (fits(lead + cut + more))
            return lead + cut + more;
    }
    return count;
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
