/*
 * Checks the wait display in two ways: data-driven rows feed ticks, texts, start values and file
 * counts to the free functions WaitCaption, CreepValue and RestingCaption and compare their
 * results, and a final test drives a real WaitDisplay on a CaptionedProgressBar through the event
 * loop. The rows work out the creep's step and limit by hand, so they double as worked examples of
 * the rounding. The live test samples the bar's caption while the display runs, then stops it and
 * checks that the bar's value and text are as they were.
 */
#include "app/CaptionedProgressBar.h"
#include "app/WaitDisplay.h"

#include <QDeadlineTimer>
#include <QtTest>

using OptionalInt = std::optional<int>;
using OptionalDouble = std::optional<double>;
// QTest data columns need their types registered with the meta-type system, so both optional types
// are declared before the rows use them.
Q_DECLARE_METATYPE(OptionalInt)
Q_DECLARE_METATYPE(OptionalDouble)

// What the bar shows while one converter at a time runs: the waiting count and the creep.
class TestWaitDisplay : public QObject
{
    Q_OBJECT
private slots:
    void waitCaption_data();
    void waitCaption();
    void creepValue_data();
    void creepValue();
    void restingCaption();
    void longConversionShowsTheWaitCountThenTheText();
};

void TestWaitDisplay::waitCaption_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QString>("expected");
    QTest::newRow("before tick 50 the text alone")
        << "Processing: a.azw3" << 49 << "Processing: a.azw3";
    QTest::newRow("tick 50 starts the count at 0")
        << "Processing: a.azw3" << 50 << "Processing: a.azw3, Please wait.. 0";
    // From tick 50 the count is the tick less 50: tick 173 shows 123.
    QTest::newRow("tick 173") << "Processing: a.azw3" << 173
                              << "Processing: a.azw3, Please wait.. 123";
    // With an empty text the count stands alone, without the leading comma and space.
    QTest::newRow("no text, no comma") << "" << 51 << "Please wait.. 1";
    QTest::newRow("no text before 50") << "" << 1 << "";
}

void TestWaitDisplay::waitCaption()
{
    QFETCH(QString, text);
    QFETCH(int, tick);
    QFETCH(QString, expected);
    QCOMPARE(WaitCaption(text, tick), expected);
}

void TestWaitDisplay::creepValue_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<OptionalInt>("start");
    QTest::addColumn<OptionalInt>("count");
    // An empty expected value means the bar is not moved at that tick.
    QTest::addColumn<OptionalDouble>("expected");
    const OptionalDouble none;
    // The first of four files: step nearest(2.5) = 2, limit nearest(25 + 25 - 2) = 48.
    QTest::newRow("4 files, tick 49: nothing yet")
        << 49 << OptionalInt(25) << OptionalInt(4) << none;
    QTest::newRow("4 files, tick 50")
        << 50 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(25);
    QTest::newRow("4 files, tick 51: between creeps")
        << 51 << OptionalInt(25) << OptionalInt(4) << none;
    // Creeps come every 150 ticks after tick 50: tick 200 adds one step of 2 to 25, and tick 350
    // adds a second.
    QTest::newRow("4 files, tick 200")
        << 200 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(27);
    QTest::newRow("4 files, tick 350")
        << 350 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(29);
    QTest::newRow("4 files, 11th creep")
        << 50 + 11 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(47);
    // The 12th creep would reach 49, past the limit of 48, so the value stops there.
    QTest::newRow("4 files, stops at the limit")
        << 50 + 12 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(48);
    QTest::newRow("4 files, stays at the limit")
        << 50 + 40 * 150 << OptionalInt(25) << OptionalInt(4) << OptionalDouble(48);
    // 100 / 20 / 10 = 0.5 rounds to the even 0: the bar does not creep.
    QTest::newRow("20 files do not creep")
        << 50 + 5 * 150 << OptionalInt(5) << OptionalInt(20) << OptionalDouble(5);
    // 100 / 6 / 10 = 1.67 gives 2; the limit nearest(16.67 + 50 - 2) = 65.
    QTest::newRow("6 files") << 200 << OptionalInt(50) << OptionalInt(6) << OptionalDouble(52);
    QTest::newRow("6 files at the limit")
        << 50 + 30 * 150 << OptionalInt(50) << OptionalInt(6) << OptionalDouble(65);
    // The last of two files starts at 100; its limit would be 145: the bar is held at 100.
    QTest::newRow("held at 100") << 50 + 150 << OptionalInt(100) << OptionalInt(2)
                                 << OptionalDouble(100);
    QTest::newRow("last of ten, held at 100")
        << 50 + 3 * 150 << OptionalInt(100) << OptionalInt(10) << OptionalDouble(100);
    // Without a count the step is a tenth of what is left: nearest(7.5) = 8, limit 92.
    QTest::newRow("no count") << 200 << OptionalInt(25) << OptionalInt() << OptionalDouble(33);
    QTest::newRow("no count, limit")
        << 50 + 20 * 150 << OptionalInt(25) << OptionalInt() << OptionalDouble(92);
    // nearest(4.5) = 4 (half to even), so the limit is 96.
    QTest::newRow("no count, half to even")
        << 50 + 150 << OptionalInt(55) << OptionalInt() << OptionalDouble(59);
    // Without a start value, or with a count of 0, nothing is returned and the bar is left alone.
    QTest::newRow("no start value") << 200 << OptionalInt() << OptionalInt(4) << none;
    QTest::newRow("count 0 does not creep") << 50 << OptionalInt(25) << OptionalInt(0) << none;
}

void TestWaitDisplay::creepValue()
{
    QFETCH(int, tick);
    QFETCH(OptionalInt, start);
    QFETCH(OptionalInt, count);
    QFETCH(OptionalDouble, expected);
    QCOMPARE(CreepValue(tick, start, count), expected);
}

void TestWaitDisplay::restingCaption()
{
    QCOMPARE(RestingCaption(QStringLiteral("Processing: a.azw")),
             QStringLiteral("Processing: a.azw"));
    // A null text falls back to the fixed caption "Progress Bar".
    QCOMPARE(RestingCaption(QString()), QStringLiteral("Progress Bar"));
}

void TestWaitDisplay::longConversionShowsTheWaitCountThenTheText()
{
    CaptionedProgressBar bar;
    bar.setProgress(25);
    bar.setCaption(QStringLiteral("Processing: long.azw3"));
    WaitDisplay display(&bar);
    display.start(4);
    QStringList captions;
    // The caption is sampled every 20 ms for 5.6 seconds, keeping only changes, so the list holds
    // each caption in the order it was shown.
    const QDeadlineTimer deadline(5600);
    // The test samples the caption from the event loop, as a user would see it.
    while (!deadline.hasExpired()) {
        QTest::qWait(20);
        if (captions.isEmpty() || captions.last() != bar.caption())
            captions.append(bar.caption());
    }
    display.stop();
    QVERIFY(captions.contains(QStringLiteral("Processing: long.azw3, Please wait.. 0")));
    QVERIFY(captions.contains(QStringLiteral("Processing: long.azw3, Please wait.. 3")));
    // The value set before the display started is still 25 once it stops.
    QCOMPARE(bar.value(), 25);
    // Back to the text once the book is done.
    QCOMPARE(bar.caption(), QStringLiteral("Processing: long.azw3"));
    QVERIFY(!display.isRunning());
}

QTEST_MAIN(TestWaitDisplay)
#include "test_wait_display.moc"
