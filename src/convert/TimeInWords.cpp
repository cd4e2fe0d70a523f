/*
 * Turns counts of seconds into English phrases: exact durations, and rounded estimates of time
 * left whose unit grows coarser as the time grows.
 */
#include "convert/TimeInWords.h"

#include <cmath>

namespace
{

QString count(qint64 number, const char *one, const char *many)
{
    // Only 1 takes the singular, so 0 gives "0 hours".
    return QStringLiteral("%1 %2").arg(number).arg(QLatin1String(number == 1 ? one : many));
}

QString hoursAndMinutes(qint64 hours, qint64 minutes)
{
    QString words = count(hours, "hour", "hours");
    if (minutes > 0)
        words += QLatin1Char(' ') + count(minutes, "minute", "minutes");
    return words;
}

} // namespace

QString DurationInWords(int seconds)
{
    // Negative input becomes "0 seconds". 3725 gives hoursAndMinutes(1, 2), which is "1 hour 2
    // minutes".
    const qint64 s = std::max(seconds, 0);
    if (s < 60)
        return count(s, "second", "seconds");
    if (s < 3600)
        return count(s / 60, "minute", "minutes");
    return hoursAndMinutes(s / 3600, s % 3600 / 60);
}

QString TimeLeftInWords(double seconds)
{
    if (!(seconds >= 5)) // also for NaN
        return QStringLiteral("a few seconds left");
    // Each range starts where the rounding of the one below would reach its first value.
    if (seconds < 55)
        return QStringLiteral("about %1 seconds left").arg(std::lround(seconds / 10) * 10);
    if (seconds < 59.5 * 60) {
        const long minutes = std::max(1L, std::lround(seconds / 60));
        return QStringLiteral("about %1 left").arg(count(minutes, "minute", "minutes"));
    }
    // Rounded to five minutes: 35099 s gives 117 fives, "9 hours 45 minutes", and at 35100 s whole
    // hours start at "10 hours".
    if (seconds < 9.75 * 3600) {
        const long fives = std::lround(seconds / 300);
        return QStringLiteral("about %1 left").arg(hoursAndMinutes(fives / 12, fives % 12 * 5));
    }
    // Capped at a million hours so that lround gets a value a long can hold.
    const double hours = std::min(seconds / 3600, 1e6);
    return QStringLiteral("about %1 left").arg(count(std::lround(hours), "hour", "hours"));
}
