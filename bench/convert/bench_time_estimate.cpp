// Plays recorded batches back into the batch estimate and prints, at each tenth of the run, the
// share it showed done and the time it said was left against the time that was in fact left.
//
//     bench_time_estimate [--remembered "OVERHEAD PER-MB BOOKS"] [timeline files...]
//
// Without files it plays the timelines recorded beside this source. A timeline is text: lines
// "converters N", "book INDEX BYTES START END CONVERTED [NAME]" (BYTES as BookWorkSize measures
// the book, seconds from the run's start, CONVERTED 1 or 0) and "line INDEX SECONDS TEXT" for
// each line the converter printed; "#" starts a comment. Only the converter's percentage lines
// matter, and they go through the same reader as the live log.

#include "convert/book/ConverterProgress.h"
#include "convert/progress/TimeEstimate.h"
#include "convert/progress/TimeInWords.h"
#include "support/BatchTimeline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace
{

struct Timeline {
    int convertersAtOnce = 1;
    QList<RecordedBook> books;
    QList<RecordedPercent> percents;
};

std::optional<Timeline> readTimeline(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    Timeline timeline;
    QMap<int, RecordedBook> books;
    QMap<int, ConverterProgressReader> readers;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || words[0].startsWith(QLatin1Char('#')))
            continue;
        if (words[0] == QLatin1String("converters") && words.size() == 2) {
            timeline.convertersAtOnce = words[1].toInt();
        } else if (words[0] == QLatin1String("book") && words.size() >= 6) {
            books[words[1].toInt()] = {words[2].toLongLong(), words[3].toDouble(),
                                       words[4].toDouble(), words[5] == QLatin1String("1")};
        } else if (words[0] == QLatin1String("line") && words.size() >= 3) {
            const int book = words[1].toInt();
            ConverterProgressReader &reader = readers[book];
            if (reader.feed(line.section(QLatin1Char(' '), 3).toUtf8() + '\n') && reader.percent())
                timeline.percents.append({book, words[2].toDouble(), *reader.percent()});
        } else {
            std::fprintf(stderr, "%s: cannot read \"%s\"\n", qPrintable(path), qPrintable(line));
            return std::nullopt;
        }
    }
    for (int i = 0; i < books.size(); ++i) {
        if (!books.contains(i)) {
            std::fprintf(stderr, "%s: book %d is missing\n", qPrintable(path), i);
            return std::nullopt;
        }
        timeline.books.append(books[i]);
    }
    return timeline;
}

void replay(const QString &name, const Timeline &timeline,
            const std::optional<RememberedRate> &remembered)
{
    BatchEstimate estimate(SizesOf(timeline.books), timeline.convertersAtOnce, remembered);
    TimelineReplay events(estimate, timeline.books, timeline.percents);
    const double end = events.end();
    std::printf("\n%s: %lld books on %d converters, %.0f s, %s\n", qPrintable(name),
                qlonglong(timeline.books.size()), timeline.convertersAtOnce, end,
                remembered
                    ? qPrintable(QStringLiteral("remembered rate ") + remembered->toSettingText())
                    : "built-in rate");
    std::printf("%6s %8s %6s %10s %10s %7s  %s\n", "tenth", "at", "done", "estimate", "in fact",
                "error", "shown");
    double errorSum = 0;
    int shown = 0;
    for (int tenth = 0; tenth <= 9; ++tenth) {
        const double now = end * tenth / 10;
        events.advanceTo(now);
        const double actual = end - now;
        const std::optional<double> left = estimate.secondsLeft(now);
        if (left) {
            const double error = (*left - actual) / actual;
            errorSum += std::abs(error);
            ++shown;
            std::printf("%6d %7.1fs %5.1f%% %9.1fs %9.1fs %+6.0f%%  %s\n", tenth, now,
                        100 * estimate.doneFraction(now), *left, actual, 100 * error,
                        qPrintable(TimeLeftInWords(*left)));
        } else {
            std::printf("%6d %7.1fs %5.1f%% %10s %9.1fs %7s\n", tenth, now,
                        100 * estimate.doneFraction(now), "-", actual, "");
        }
    }
    events.advanceTo(end);
    std::printf("mean error of the figures shown: %.0f %% over %d tenths\n",
                shown ? 100 * errorSum / shown : 0.0, shown);
    const ConversionRate rate = estimate.rate();
    std::printf("learned rate: %.1f s + %.1f s per MB\n", rate.overheadSeconds,
                rate.secondsPerMegabyte);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    std::optional<RememberedRate> remembered;
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--remembered")) {
        remembered = RememberedRate::FromSettingText(arguments[1]);
        if (!remembered) {
            std::fprintf(stderr, "not a remembered rate: %s\n", qPrintable(arguments[1]));
            return 2;
        }
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        const QDir folder(QStringLiteral(QUIREMILL_TIMELINE_DIR));
        for (const QString &name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files))
            arguments.append(folder.filePath(name));
    }
    for (const QString &path : arguments) {
        const std::optional<Timeline> timeline = readTimeline(path);
        if (!timeline)
            return 1;
        replay(QFileInfo(path).fileName(), *timeline, remembered);
    }
    return 0;
}
