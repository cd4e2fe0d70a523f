/*
 * Builds the parallel-progress caption by testing ever shorter candidates against the caller's
 * `fits`: every shape with `extra` appended, then every shape without it, then the first name cut
 * in the middle, and finally the bare count. The first candidate that fits is returned.
 */
#include "convert/progress/ProgressCaption.h"

#include "base/Translations.h"

QString ParallelCaption(int done, int total, const QStringList &converting, const QString &extra,
                        const std::function<bool(const QString &)> &fits)
{
    const QString count =
        TranslateCount("ProgressCaption", QT_TRANSLATE_N_NOOP("ProgressCaption", "%n of %1 done"),
                       done)
            .arg(total);
    // " and 3 more"
    const auto andMore = [](qsizetype more) {
        return TranslateCount("ProgressCaption",
                              QT_TRANSLATE_N_NOOP("ProgressCaption", " and %n more"),
                              static_cast<int>(more));
    };
    const auto withExtra = [&extra](QString caption) {
        return extra.isEmpty() ? caption : caption + QStringLiteral(", ") + extra;
    };
    // With nothing converting there are no names to drop, so only `extra` can go.
    if (converting.isEmpty())
        return fits(withExtra(count)) ? withExtra(count) : count;
    const QString lead = count + QStringLiteral(": ");
    // All names, then fewer with the rest counted, then the first name cut in the middle.
    for (const bool withTail : {true, false}) {
        const auto finish = [&](const QString &caption) {
            return withTail ? withExtra(caption) : caption;
        };
        // Drops names from the end one at a time: with 3 names and 2 shown the caption reads "…:
        // a, b and 1 more".
        for (qsizetype shown = converting.size(); shown >= 1; --shown) {
            QString caption = lead + converting.mid(0, shown).join(QStringLiteral(", "));
            if (shown < converting.size())
                caption += andMore(converting.size() - shown);
            if (fits(finish(caption)))
                return finish(caption);
        }
    }
    const QString more = converting.size() > 1 ? andMore(converting.size() - 1) : QString();
    const QString &name = converting.first();
    for (qsizetype kept = name.size() - 1; kept >= 2; --kept) {
        // Keeps the larger half at the front. For an 8-letter name and kept 7, that is four
        // letters, an ellipsis and the last three; kept stops at 2, leaving one letter on each
        // side.
        const QString cut = name.left(kept - kept / 2) + QChar(0x2026) + name.right(kept / 2);
        if (fits(lead + cut + more))
            return lead + cut + more;
    }
    return count;
}
