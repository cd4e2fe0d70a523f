/*
 * Turns seconds into translated phrases whose plural forms TranslateCount picks. DurationInWords
 * truncates to whole units, while TimeLeftInWords rounds into coarser steps the longer the time,
 * and each step's range ends where the next one's rounding begins.
 */
#include "convert/progress/TimeInWords.h"

#include <QCoreApplication>

#include <cmath>

namespace
{

const char Context[] = "TimeInWords";

QString count(const char *source, qint64 number, TextLanguage language = TextLanguage::User)
{
    // The count is narrowed to int, as TranslateCount takes it.
    return TranslateCount(Context, source, static_cast<int>(number), language);
}

QString hoursAndMinutes(qint64 hours, qint64 minutes, TextLanguage language)
{
    QString words = count(QT_TRANSLATE_N_NOOP("TimeInWords", "%n hour(s)"), hours, language);
    if (minutes > 0)
        words += QLatin1Char(' ') +
                 count(QT_TRANSLATE_N_NOOP("TimeInWords", "%n minute(s)"), minutes, language);
    return words;
}

} // namespace

QString DurationInWords(int seconds, TextLanguage language)
{
    const qint64 s = std::max(seconds, 0);
    if (s < 60)
        return count(QT_TRANSLATE_N_NOOP("TimeInWords", "%n second(s)"), s, language);
    if (s < 3600)
        return count(QT_TRANSLATE_N_NOOP("TimeInWords", "%n minute(s)"), s / 60, language);
    return hoursAndMinutes(s / 3600, s % 3600 / 60, language);
}

QString TimeLeftInWords(double seconds)
{
    // The comparison is negated so that NaN, which fails every comparison, also lands here.
    if (!(seconds >= 5)) // also for NaN
        return QCoreApplication::translate("TimeInWords", "a few seconds left");
    // Each range starts where the rounding of the one below would reach its first value.
    if (seconds < 55)
        return count(QT_TRANSLATE_N_NOOP("TimeInWords", "about %n seconds left"),
                     std::lround(seconds / 10) * 10);
    if (seconds < 59.5 * 60) {
        const long minutes = std::max(1L, std::lround(seconds / 60));
        return count(QT_TRANSLATE_N_NOOP("TimeInWords", "about %n minute(s) left"), minutes);
    }
    long hours = 0;
    // Below 9.75 h the time is rounded to five-minute steps. 4500 s gives 15 steps and reads as 1
    // hour 15 minutes; 7200 s gives 24, a whole 2 hours, which falls through to the hours phrase.
    if (seconds < 9.75 * 3600) {
        const long fives = std::lround(seconds / 300);
        if (fives % 12 != 0)
            return QCoreApplication::translate("TimeInWords", "about %1 left")
                .arg(hoursAndMinutes(fives / 12, fives % 12 * 5, TextLanguage::User));
        hours = fives / 12;
    } else {
        // Capping at a million hours keeps the value that lround converts within range for huge
        // estimates.
        hours = std::lround(std::min(seconds / 3600, 1e6));
    }
    return count(QT_TRANSLATE_N_NOOP("TimeInWords", "about %n hour(s) left"), hours);
}
