#include "convert/progress/TimeEstimate.h"
#include "convert/progress/TimeInWords.h"
#include "support/BatchTimeline.h"

#include <QtTest>

#include <cmath>

namespace
{

constexpr qint64 MB = 1024 * 1024;

// A real run: ten books on two converters, one of them broken (its conversion failed after
// 3 s), one a book of pictures (8 MB, done in 31 s) and one of dense text (0.4 MB, 96 s).
// Sizes in bytes, times in seconds from the start of the run.
const QList<RecordedBook> RecordedBatch = {
    {10606, 0.00, 6.32, true},    {16312, 0.01, 11.34, true},    {109821, 6.32, 29.10, true},
    {14820, 11.34, 17.59, true},  {7967945, 17.59, 48.20, true}, {6000, 29.11, 32.08, false},
    {208241, 32.10, 81.82, true}, {12444, 48.20, 51.95, true},   {404659, 51.95, 147.76, true},
    {10606, 81.82, 88.87, true},
};
const QList<RecordedPercent> RecordedBatchPercents = {
    {0, 1.36, 1},    {1, 1.36, 1},    {0, 3.42, 34},    {1, 3.63, 34},   {0, 4.29, 67},
    {0, 4.49, 68},   {0, 4.49, 70},   {1, 4.70, 67},    {1, 4.80, 68},   {1, 4.90, 70},
    {0, 6.01, 90},   {0, 6.01, 91},   {0, 6.01, 100},   {2, 7.05, 1},    {2, 7.68, 34},
    {2, 8.09, 67},   {2, 8.09, 68},   {2, 8.09, 70},    {1, 10.93, 90},  {1, 10.93, 91},
    {1, 10.93, 100}, {3, 12.04, 1},   {3, 12.45, 34},   {3, 12.65, 67},  {3, 12.65, 68},
    {3, 12.65, 70},  {3, 17.19, 90},  {3, 17.19, 91},   {3, 17.19, 100}, {4, 18.84, 1},
    {4, 19.92, 34},  {4, 20.12, 67},  {4, 20.22, 68},   {4, 20.22, 70},  {2, 28.26, 90},
    {2, 28.37, 91},  {2, 28.59, 100}, {5, 30.03, 1},    {6, 32.81, 1},   {6, 33.79, 34},
    {6, 34.40, 67},  {6, 34.62, 68},  {6, 34.62, 70},   {4, 47.46, 90},  {4, 47.46, 91},
    {4, 47.57, 100}, {7, 49.21, 1},   {7, 49.94, 34},   {7, 50.14, 67},  {7, 50.24, 68},
    {7, 50.24, 70},  {7, 51.64, 90},  {7, 51.64, 91},   {7, 51.64, 100}, {8, 52.56, 1},
    {8, 53.37, 34},  {8, 55.20, 67},  {8, 55.61, 68},   {8, 55.61, 70},  {6, 80.02, 90},
    {6, 80.02, 91},  {6, 80.73, 100}, {9, 82.90, 1},    {9, 84.99, 34},  {9, 85.62, 67},
    {9, 85.72, 68},  {9, 85.72, 70},  {9, 87.57, 90},   {9, 87.57, 91},  {9, 87.57, 100},
    {8, 145.70, 90}, {8, 145.70, 91}, {8, 146.23, 100},
};

// A rate remembered from earlier runs: a 1 MB book takes 36 s, one of 4 MB 126 s, one of 6 MB
// 186 s (the 910-page book took 181 s).
const RememberedRate Measured{{6.0, 30.0}, RememberedRate::MostRememberedBooks};

// Books of `bytes` each that take `seconds` each, started one after the other as converters come
// free, `atOnce` at a time.
QList<RecordedBook> evenBatch(int count, qint64 bytes, double seconds, int atOnce)
{
    QList<RecordedBook> books;
    for (int i = 0; i < count; ++i) {
        const int round = i / atOnce;
        books.append({bytes, round * seconds, (round + 1) * seconds, true});
    }
    return books;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<RememberedRate>)

class TestTimeEstimate : public QObject
{
    Q_OBJECT
private slots:
    void runningBookFollowsTheClockThenCreeps_data();
    void runningBookFollowsTheClockThenCreeps();
    void runningBookNeverLooksFinished();
    void timeLeftWaitsForEnoughToGoOn_data();
    void timeLeftWaitsForEnoughToGoOn();
    void steadyBooksGiveTheTimeLeft_data();
    void steadyBooksGiveTheTimeLeft();
    void booksInParallel();
    void longBookAloneAtTheEnd();
    void nextBookStartedBeforeTheLastEnded();
    void slowLastBook();
    void oneBigBookAlone();
    void fractionNeverGoesBackOnARealBatch_data();
    void fractionNeverGoesBackOnARealBatch();
    void earlyFinishStepsForward();
    void skippedBooksCountAsDone();
    void learnsTheRate();
    void slowSmallBooksSlowEveryBook();
    void bigBooksMoveTheSlope();
    void failedBooksTeachNothing();
    void rememberedRateForTheNextRun();
    void rememberedRateFromSettingText_data();
    void rememberedRateFromSettingText();
    void durationInWords_data();
    void durationInWords();
    void timeLeftInWords_data();
    void timeLeftInWords();
};

void TestTimeEstimate::runningBookFollowsTheClockThenCreeps_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<std::optional<int>>("percent");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    // The book is expected to take 100 s.
    const std::optional<int> none;
    QTest::newRow("not started") << 0.0 << none << 0.0 << 0.0;
    QTest::newRow("a quarter of its time") << 25.0 << none << 0.25 << 0.25;
    QTest::newRow("80 % of its time") << 80.0 << none << 0.8 << 0.8;
    QTest::newRow("its whole time") << 100.0 << none << 0.85 << 0.92;
    QTest::newRow("twice its time") << 200.0 << none << 0.93 << 0.97;
    QTest::newRow("ten times its time") << 1000.0 << none << 0.96 << 0.98;
    // The percentages before rendering come within seconds: they say nothing of the time left.
    QTest::newRow("70 % early") << 5.0 << std::optional<int>(70) << 0.05 << 0.06;
    QTest::newRow("34 % behind the clock") << 50.0 << std::optional<int>(34) << 0.5 << 0.5;
    // Past 90 % every page has been rendered.
    QTest::newRow("90 % early") << 10.0 << std::optional<int>(90) << 0.9 << 0.9;
    QTest::newRow("100 % early") << 10.0 << std::optional<int>(100) << 0.95 << 0.95;
    QTest::newRow("100 % late") << 500.0 << std::optional<int>(100) << 0.95 << 0.98;
}

void TestTimeEstimate::runningBookFollowsTheClockThenCreeps()
{
    QFETCH(double, elapsed);
    QFETCH(std::optional<int>, percent);
    QFETCH(double, least);
    QFETCH(double, most);
    const double fraction = RunningBookFraction(elapsed, 100, percent);
    QVERIFY2(fraction >= least - 1e-9 && fraction <= most + 1e-9,
             qPrintable(QString::number(fraction)));
}

void TestTimeEstimate::runningBookNeverLooksFinished()
{
    for (std::optional<int> percent :
         {std::optional<int>(), std::optional<int>(70), std::optional<int>(100)}) {
        double previous = -1;
        for (double elapsed = 0; elapsed < 1e5; elapsed = elapsed * 1.05 + 0.5) {
            const double fraction = RunningBookFraction(elapsed, 20, percent);
            QVERIFY(fraction >= previous);
            QVERIFY(fraction <= RunningBookCeiling);
            previous = fraction;
        }
        // It keeps moving long after its expected time.
        QVERIFY(RunningBookFraction(400, 20, percent) > RunningBookFraction(200, 20, percent));
    }
    // A book expected to take no time at all is no exception.
    QVERIFY(RunningBookFraction(10, 0, std::nullopt) < 1);
}

void TestTimeEstimate::timeLeftWaitsForEnoughToGoOn_data()
{
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<double>("startedAt");       // -1: never
    QTest::addColumn<double>("firstFinishedAt"); // -1: still running
    QTest::addColumn<bool>("firstConverted");
    QTest::addColumn<double>("now");
    QTest::addColumn<bool>("shown");
    QTest::newRow("nothing started") << true << -1.0 << -1.0 << true << 100.0 << false;
    QTest::newRow("too early even with a remembered rate")
        << true << 0.0 << -1.0 << true << 9.0 << false;
    QTest::newRow("remembered rate, 10 s in") << true << 0.0 << -1.0 << true << 10.0 << true;
    QTest::newRow("too early counts from the first start")
        << true << 30.0 << -1.0 << true << 35.0 << false;
    QTest::newRow("nothing measured, long running")
        << false << 0.0 << -1.0 << true << 120.0 << false;
    QTest::newRow("one converted, too early") << false << 0.0 << 6.0 << true << 8.0 << false;
    QTest::newRow("one converted") << false << 0.0 << 6.0 << true << 12.0 << true;
    QTest::newRow("one failed teaches no rate") << false << 0.0 << 6.0 << false << 60.0 << false;
}

void TestTimeEstimate::timeLeftWaitsForEnoughToGoOn()
{
    QFETCH(bool, remembered);
    QFETCH(double, startedAt);
    QFETCH(double, firstFinishedAt);
    QFETCH(bool, firstConverted);
    QFETCH(double, now);
    QFETCH(bool, shown);
    BatchEstimate estimate({20000, 20000, 20000}, 2,
                           remembered ? std::optional(Measured) : std::nullopt);
    if (startedAt >= 0) {
        estimate.bookStarted(0, startedAt);
        estimate.bookStarted(1, startedAt);
    }
    if (firstFinishedAt >= 0) {
        estimate.bookFinished(0, firstFinishedAt, firstConverted);
        estimate.bookStarted(2, firstFinishedAt);
    }
    QCOMPARE(estimate.secondsLeft(now).has_value(), shown);
}

void TestTimeEstimate::steadyBooksGiveTheTimeLeft_data()
{
    QTest::addColumn<int>("atOnce");
    QTest::addColumn<double>("speed"); // each book's seconds against what the start rate expects
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<double>("closeFrom"); // the share of the run after which the figure is close
    // The built-in rate weighs as one book, so a quarter of the batch sets it right; a remembered
    // one weighs as several, and when it is far off it takes more of the run to outweigh it.
    QTest::newRow("one converter, as expected") << 1 << 1.0 << false << 0.25;
    QTest::newRow("one converter, slower than expected") << 1 << 2.8 << false << 0.25;
    QTest::newRow("one converter, faster than expected") << 1 << 0.45 << false << 0.25;
    QTest::newRow("two converters, slower than expected") << 2 << 2.8 << false << 0.25;
    QTest::newRow("three converters, a little slower than remembered") << 3 << 1.5 << true << 0.25;
    QTest::newRow("three converters, far slower than remembered") << 3 << 2.8 << true << 0.5;
}

void TestTimeEstimate::steadyBooksGiveTheTimeLeft()
{
    QFETCH(int, atOnce);
    QFETCH(double, speed);
    QFETCH(bool, remembered);
    QFETCH(double, closeFrom);
    constexpr qint64 bytes = 100 * 1024;
    const ConversionRate start = remembered ? Measured.rate : ConversionRate::BuiltIn();
    const QList<RecordedBook> books =
        evenBatch(24, bytes, speed * start.expectedSeconds(bytes), atOnce);
    BatchEstimate estimate(SizesOf(books), atOnce,
                           remembered ? std::optional(Measured) : std::nullopt);
    TimelineReplay replay(estimate, books, {});
    const double end = replay.end();
    for (int twentieth = int(closeFrom * 20); twentieth < 20; ++twentieth) {
        const double now = end * twentieth / 20;
        replay.advanceTo(now);
        const std::optional<double> left = estimate.secondsLeft(now);
        QVERIFY(left.has_value());
        const double actual = end - now;
        QVERIFY2(std::abs(*left - actual) <= 0.15 * actual + 2,
                 qPrintable(QStringLiteral("at %1 s: %2 s left, in fact %3 s")
                                .arg(now)
                                .arg(*left)
                                .arg(actual)));
        // Equal books: the share done is the time gone.
        QVERIFY(std::abs(estimate.doneFraction(now) - now / end) < 0.1);
    }
}

void TestTimeEstimate::booksInParallel()
{
    // Four books of 1 MB on two converters, each taking the 36 s the rate expects.
    BatchEstimate estimate({MB, MB, MB, MB}, 2, Measured);
    estimate.bookStarted(0, 0);
    estimate.bookStarted(1, 0);
    QCOMPARE(estimate.doneFraction(18), 0.25);
    // The two running books' other halves, then the next two side by side.
    QCOMPARE(qRound(*estimate.secondsLeft(18)), 18 + 36);
    estimate.bookFinished(0, 36, true);
    estimate.bookFinished(1, 36, true);
    estimate.bookStarted(2, 36);
    estimate.bookStarted(3, 36);
    QCOMPARE(estimate.doneFraction(36), 0.5);
    QCOMPARE(qRound(*estimate.secondsLeft(36)), 36);
    QCOMPARE(estimate.doneFraction(54), 0.75);
    estimate.bookFinished(2, 72, true);
    QVERIFY(estimate.doneFraction(72) < 1);
    estimate.bookFinished(3, 72, true);
    QCOMPARE(estimate.doneFraction(72), 1.0);
    QCOMPARE(*estimate.secondsLeft(72), 0.0);
}

void TestTimeEstimate::longBookAloneAtTheEnd()
{
    // A 4 MB book (126 s) and four empty ones (6 s each) on two converters: the small ones pass
    // through one converter while the big one holds the other, so the time left is the big
    // book's, not the sum of the work shared by two.
    BatchEstimate estimate({4 * MB, 0, 0, 0, 0}, 2, Measured);
    estimate.bookStarted(0, 0);
    estimate.bookStarted(1, 0);
    QCOMPARE(qRound(*estimate.secondsLeft(12)), 126 - 12);
    // Once the big book is the only one left, the same.
    estimate.bookFinished(1, 6, true);
    for (int i = 2; i < 5; ++i) {
        estimate.bookStarted(i, 6 * (i - 1));
        estimate.bookFinished(i, 6 * i, true);
    }
    QCOMPARE(qRound(*estimate.secondsLeft(50)), 126 - 50);
}

void TestTimeEstimate::nextBookStartedBeforeTheLastEnded()
{
    // One converter, books of 36 s: the run has started the second book while the first one's
    // end has not been told yet. Two books running do not make two converters for the rest.
    BatchEstimate estimate({MB, MB, MB, MB, MB, MB}, 1, Measured);
    estimate.bookStarted(0, 0);
    estimate.bookStarted(1, 36);
    QCOMPARE(qRound(*estimate.secondsLeft(36)), 5 * 36);
    estimate.bookFinished(0, 36, true);
    QCOMPARE(qRound(*estimate.secondsLeft(36)), 5 * 36);
}

void TestTimeEstimate::slowLastBook()
{
    // Five small books of 8 s one after the other, then one that takes 100 s.
    QList<RecordedBook> books = evenBatch(5, 50000, 8, 1);
    books.append({50000, 40, 140, true});
    BatchEstimate estimate(SizesOf(books), 1);
    TimelineReplay replay(estimate, books, {});
    replay.advanceTo(40);
    const double fiveDone = estimate.doneFraction(40);
    QVERIFY(std::abs(fiveDone - 5.0 / 6) < 0.01);
    double previous = fiveDone;
    for (double now = 41; now < 140; now += 1) {
        replay.advanceTo(now);
        const double fraction = estimate.doneFraction(now);
        QVERIFY(fraction >= previous);
        QVERIFY(fraction < fiveDone + RunningBookCeiling / 6 + 1e-9);
        previous = fraction;
    }
    // It still moves at the end, and the time left does not claim it is nearly done.
    QVERIFY(estimate.doneFraction(139) > estimate.doneFraction(100));
    QVERIFY(*estimate.secondsLeft(100) >= 10);
    QVERIFY(*estimate.secondsLeft(139) >= estimate.secondsLeft(100));
    replay.advanceTo(140);
    QCOMPARE(estimate.doneFraction(140), 1.0);
}

void TestTimeEstimate::oneBigBookAlone()
{
    // The 910-page book: 6 MB, 1 % at once, 70 % at 5 s, then nothing until 90 % at 178 s; here
    // it runs longer than the remembered rate expects (186 s).
    const QList<RecordedBook> books = {{6 * MB, 0, 300, true}};
    const QList<RecordedPercent> percents = {{0, 0.5, 1},  {0, 2, 34},   {0, 4, 67},   {0, 5, 70},
                                             {0, 295, 90}, {0, 295, 91}, {0, 298, 100}};
    BatchEstimate estimate(SizesOf(books), 1, Measured);
    TimelineReplay replay(estimate, books, percents);

    replay.advanceTo(93);
    QVERIFY(std::abs(estimate.doneFraction(93) - 0.5) < 0.01);
    QCOMPARE(qRound(*estimate.secondsLeft(93)), 186 - 93);

    double previous = 0;
    for (double now = 0; now < 295; now += 0.5) {
        replay.advanceTo(now);
        const double fraction = estimate.doneFraction(now);
        QVERIFY(fraction >= previous);
        QVERIFY(fraction <= RunningBookCeiling);
        previous = fraction;
    }
    QVERIFY(estimate.doneFraction(294) > estimate.doneFraction(250));
    // Past its expected time the book is not called nearly done until the converter says so.
    QVERIFY(*estimate.secondsLeft(250) >= 30);
    replay.advanceTo(295);
    QVERIFY(estimate.doneFraction(295) >= 0.9);
    QVERIFY(*estimate.secondsLeft(295) <= 10);
    replay.advanceTo(300);
    QCOMPARE(estimate.doneFraction(300), 1.0);
}

void TestTimeEstimate::fractionNeverGoesBackOnARealBatch_data()
{
    QTest::addColumn<std::optional<RememberedRate>>("remembered");
    QTest::newRow("nothing remembered") << std::optional<RememberedRate>();
    QTest::newRow("remembered") << std::optional(Measured);
    QTest::newRow("remembered far too fast")
        << std::optional(RememberedRate{{1.0, 1.0}, RememberedRate::MostRememberedBooks});
    QTest::newRow("remembered far too slow")
        << std::optional(RememberedRate{{40.0, 400.0}, RememberedRate::MostRememberedBooks});
}

void TestTimeEstimate::fractionNeverGoesBackOnARealBatch()
{
    QFETCH(std::optional<RememberedRate>, remembered);
    BatchEstimate estimate(SizesOf(RecordedBatch), 2, remembered);
    TimelineReplay replay(estimate, RecordedBatch, RecordedBatchPercents);
    double previous = 0;
    for (double now = 0; now < replay.end(); now += 0.25) {
        replay.advanceTo(now);
        const double fraction = estimate.doneFraction(now);
        QVERIFY2(fraction >= previous, qPrintable(QStringLiteral("at %1 s").arg(now)));
        QVERIFY(fraction < 1);
        previous = fraction;
        if (const std::optional<double> left = estimate.secondsLeft(now))
            QVERIFY(*left > 0);
    }
    replay.advanceTo(replay.end());
    QCOMPARE(estimate.doneFraction(replay.end()), 1.0);
}

void TestTimeEstimate::earlyFinishStepsForward()
{
    // A 4 MB book expected to take 126 s finishes in 40 s: the rest of its share is done at once.
    BatchEstimate estimate({4 * MB, 0}, 1, Measured);
    estimate.bookStarted(0, 0);
    const double before = estimate.doneFraction(40);
    estimate.bookFinished(0, 40, true);
    const double after = estimate.doneFraction(40);
    QVERIFY(after > before);
    QCOMPARE(after, 126.0 / 132);
}

void TestTimeEstimate::skippedBooksCountAsDone()
{
    BatchEstimate estimate({MB, MB}, 1);
    estimate.bookFinished(1, 0, true); // never started: skipped
    QCOMPARE(estimate.doneFraction(0), 0.5);
    // And it taught no rate: no time was measured.
    QCOMPARE(estimate.rate().overheadSeconds, ConversionRate::BuiltIn().overheadSeconds);
    QVERIFY(!estimate.rememberedRate());
    estimate.bookStarted(0, 0);
    QVERIFY(!estimate.secondsLeft(30));
}

void TestTimeEstimate::learnsTheRate()
{
    // A machine twice as slow as the built-in rate, books of many sizes.
    const QList<qint64> sizes = {20000, 3 * MB, 300000, MB, 50000, 6 * MB, 700000, 2 * MB};
    BatchEstimate estimate(sizes, 1);
    double now = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const double seconds = 2 * ConversionRate::BuiltIn().expectedSeconds(sizes[i]);
        estimate.bookStarted(i, now);
        now += seconds;
        estimate.bookFinished(i, now, true);
    }
    const ConversionRate rate = estimate.rate();
    const ConversionRate builtIn = ConversionRate::BuiltIn();
    QVERIFY2(std::abs(rate.overheadSeconds / builtIn.overheadSeconds - 2) < 0.2,
             qPrintable(QString::number(rate.overheadSeconds)));
    QVERIFY2(std::abs(rate.secondsPerMegabyte / builtIn.secondsPerMegabyte - 2) < 0.2,
             qPrintable(QString::number(rate.secondsPerMegabyte)));
}

void TestTimeEstimate::slowSmallBooksSlowEveryBook()
{
    QList<qint64> sizes(10, 10000);
    sizes.append(5 * MB);
    BatchEstimate estimate(sizes, 1);
    for (int i = 0; i < 10; ++i) {
        estimate.bookStarted(i, i * 10);
        estimate.bookFinished(i, i * 10 + 10, true);
    }
    // Ten books of 10 s where 7 s were expected: the machine is slower, and so is every book.
    const ConversionRate builtIn = ConversionRate::BuiltIn();
    QVERIFY(builtIn.expectedSeconds(10000) < 7.5);
    QVERIFY(std::abs(estimate.rate().expectedSeconds(10000) - 10) < 1);
    QVERIFY(estimate.rate().expectedSeconds(5 * MB) > 1.3 * builtIn.expectedSeconds(5 * MB));
}

void TestTimeEstimate::bigBooksMoveTheSlope()
{
    // Small books as expected, big ones three times slower than expected: the size costs more,
    // the fixed part stays.
    const QList<qint64> sizes = {20000, 4 * MB, 20000, 4 * MB, 20000, 4 * MB, 20000, 20000};
    const ConversionRate builtIn = ConversionRate::BuiltIn();
    BatchEstimate estimate(sizes, 1);
    double now = 0;
    for (int i = 0; i < sizes.size(); ++i) {
        const double seconds = builtIn.expectedSeconds(sizes[i]) * (sizes[i] > MB ? 3 : 1);
        estimate.bookStarted(i, now);
        now += seconds;
        estimate.bookFinished(i, now, true);
    }
    QVERIFY2(std::abs(estimate.rate().overheadSeconds - builtIn.overheadSeconds) < 2,
             qPrintable(QString::number(estimate.rate().overheadSeconds)));
    // Three big books against the start rate's one: most of the way to three times the slope.
    QVERIFY2(estimate.rate().secondsPerMegabyte > 2.2 * builtIn.secondsPerMegabyte,
             qPrintable(QString::number(estimate.rate().secondsPerMegabyte)));
}

void TestTimeEstimate::failedBooksTeachNothing()
{
    BatchEstimate estimate({MB, MB, MB}, 1, Measured);
    estimate.bookStarted(0, 0);
    estimate.bookFinished(0, 1, false);
    QCOMPARE(estimate.rate().overheadSeconds, Measured.rate.overheadSeconds);
    QCOMPARE(estimate.rate().secondsPerMegabyte, Measured.rate.secondsPerMegabyte);
    // Its share is done all the same.
    QCOMPARE(estimate.doneFraction(1), 1.0 / 3);
}

void TestTimeEstimate::rememberedRateForTheNextRun()
{
    // Nothing remembered, three books of 20 s each: the next run starts from what they showed,
    // resting on three books.
    const QList<RecordedBook> books = evenBatch(3, 100 * 1024, 20, 1);
    BatchEstimate first(SizesOf(books), 1);
    TimelineReplay(first, books, {}).advanceTo(60);
    const std::optional<RememberedRate> learned = first.rememberedRate();
    QVERIFY(learned);
    QCOMPARE(learned->books, 3);
    QVERIFY(learned->rate.expectedSeconds(100 * 1024) > 14);

    // The next run expects its books to take what the last one learned, and keeps learning; the
    // count of books stops at the most that is remembered.
    const QList<RecordedBook> more = evenBatch(10, 100 * 1024, 20, 1);
    BatchEstimate second(SizesOf(more), 1, learned);
    QCOMPARE(second.bookShare(0), learned->rate.expectedSeconds(100 * 1024));
    TimelineReplay(second, more, {}).advanceTo(200);
    QCOMPARE(second.rememberedRate()->books, RememberedRate::MostRememberedBooks);
    QVERIFY(std::abs(second.rememberedRate()->rate.expectedSeconds(100 * 1024) - 20) < 1.5);

    // And it survives the settings.
    const std::optional<RememberedRate> stored =
        RememberedRate::FromSettingText(second.rememberedRate()->toSettingText());
    QVERIFY(stored);
    QVERIFY(std::abs(stored->rate.overheadSeconds - second.rate().overheadSeconds) < 1e-4);
    QVERIFY(std::abs(stored->rate.secondsPerMegabyte - second.rate().secondsPerMegabyte) < 1e-3);
    QCOMPARE(stored->books, RememberedRate::MostRememberedBooks);
}

void TestTimeEstimate::rememberedRateFromSettingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("overhead");
    QTest::addColumn<double>("perMegabyte");
    QTest::addColumn<int>("books");
    QTest::newRow("plain") << "6.5 31.25 4" << true << 6.5 << 31.25 << 4;
    QTest::newRow("extra spaces") << "  7 20   2 " << true << 7.0 << 20.0 << 2;
    QTest::newRow("books capped") << "6 30 500" << true << 6.0 << 30.0
                                  << RememberedRate::MostRememberedBooks;
    QTest::newRow("no slope") << "6 0 3" << true << 6.0 << 0.0 << 3;
    QTest::newRow("empty") << "" << false << 0.0 << 0.0 << 0;
    QTest::newRow("two numbers") << "6 30" << false << 0.0 << 0.0 << 0;
    QTest::newRow("four numbers") << "6 30 4 1" << false << 0.0 << 0.0 << 0;
    QTest::newRow("not numbers") << "six thirty four" << false << 0.0 << 0.0 << 0;
    QTest::newRow("no books") << "6 30 0" << false << 0.0 << 0.0 << 0;
    QTest::newRow("negative slope") << "6 -30 4" << false << 0.0 << 0.0 << 0;
    QTest::newRow("no overhead") << "0 30 4" << false << 0.0 << 0.0 << 0;
    QTest::newRow("not a number") << "nan 30 4" << false << 0.0 << 0.0 << 0;
    QTest::newRow("endless") << "inf 30 4" << false << 0.0 << 0.0 << 0;
    QTest::newRow("a day per book") << "86400 30 4" << false << 0.0 << 0.0 << 0;
    QTest::newRow("fraction of a book") << "6 30 2.5" << false << 0.0 << 0.0 << 0;
}

void TestTimeEstimate::rememberedRateFromSettingText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<RememberedRate> parsed = RememberedRate::FromSettingText(text);
    QCOMPARE(parsed.has_value(), valid);
    if (!parsed)
        return;
    QTEST(parsed->rate.overheadSeconds, "overhead");
    QTEST(parsed->rate.secondsPerMegabyte, "perMegabyte");
    QTEST(parsed->books, "books");
}

void TestTimeEstimate::durationInWords_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << 0 << "0 seconds";
    QTest::newRow("negative") << -5 << "0 seconds";
    QTest::newRow("one second") << 1 << "1 second";
    QTest::newRow("seconds") << 45 << "45 seconds";
    QTest::newRow("just under a minute") << 59 << "59 seconds";
    QTest::newRow("one minute") << 60 << "1 minute";
    QTest::newRow("not yet two minutes") << 119 << "1 minute";
    QTest::newRow("ten minutes") << 600 << "10 minutes";
    QTest::newRow("ten minutes and a bit") << 650 << "10 minutes";
    QTest::newRow("just under an hour") << 3599 << "59 minutes";
    QTest::newRow("one hour") << 3600 << "1 hour";
    QTest::newRow("hour and a minute") << 3660 << "1 hour 1 minute";
    QTest::newRow("hours and minutes") << 2 * 3600 + 25 * 60 + 59 << "2 hours 25 minutes";
    QTest::newRow("two hours") << 7200 << "2 hours";
}

void TestTimeEstimate::durationInWords()
{
    QFETCH(int, seconds);
    QTEST(DurationInWords(seconds), "words");
}

void TestTimeEstimate::timeLeftInWords_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("none") << 0.0 << "a few seconds left";
    QTest::newRow("four seconds") << 4.9 << "a few seconds left";
    QTest::newRow("five seconds") << 5.0 << "about 10 seconds left";
    QTest::newRow("tens rounded down") << 44.0 << "about 40 seconds left";
    QTest::newRow("tens rounded up") << 45.0 << "about 50 seconds left";
    QTest::newRow("near a minute") << 56.0 << "about 1 minute left";
    QTest::newRow("a minute and a bit") << 89.0 << "about 1 minute left";
    QTest::newRow("a minute and a half") << 90.0 << "about 2 minutes left";
    QTest::newRow("minutes") << 3 * 60 + 10.0 << "about 3 minutes left";
    QTest::newRow("almost an hour") << 59 * 60 + 40.0 << "about 1 hour left";
    QTest::newRow("hour and minutes") << 3600 + 19 * 60 + 10.0 << "about 1 hour 20 minutes left";
    QTest::newRow("hour and one five") << 3600 + 4 * 60.0 << "about 1 hour 5 minutes left";
    QTest::newRow("two hours") << 2 * 3600 + 60.0 << "about 2 hours left";
    QTest::newRow("long") << 14 * 3600 + 25 * 60.0 << "about 14 hours left";
    QTest::newRow("endless") << qInf() << "about 1000000 hours left";
    QTest::newRow("not a number") << qQNaN() << "a few seconds left";
}

void TestTimeEstimate::timeLeftInWords()
{
    QFETCH(double, seconds);
    QTEST(TimeLeftInWords(seconds), "words");
}

QTEST_GUILESS_MAIN(TestTimeEstimate)
#include "test_time_estimate.moc"
