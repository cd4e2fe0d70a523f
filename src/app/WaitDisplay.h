#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class CaptionedProgressBar;

// The bar's caption while a converter has been running for `tick` ticks of 100 ms: the text
// itself until tick 50, then the text, ", " when it is not empty, "Please wait.. " and the ticks
// past 50.
QString WaitCaption(const QString &text, int tick);

// The caption the bar goes back to when the converter has ended.
QString RestingCaption(const QString &text);

// The creeping bar: from tick 50 on, every 150 ticks the bar moves on by a step of a tenth of one
// file's share (or, without a count, a tenth of what is left), stopping short of the next file's
// start. Whole numbers round to the nearest, halves to even. No value when nothing moves at this
// tick; never more than 100, and a count of 0 never moves the bar.
std::optional<double> CreepValue(int tick, std::optional<int> startValue, std::optional<int> count);

// Animates the bar while one converter runs, one book after the other: a 100 ms tick drives the
// waiting caption and the creeping bar until the book is done.
class WaitDisplay : public QObject
{
    Q_OBJECT
public:
    explicit WaitDisplay(CaptionedProgressBar *bar, QObject *parent = nullptr);

    // Starts counting from the bar's caption and value as they are now; `count` is the number of
    // books in the run.
    void start(int count);
    // Puts the caption back and stops counting.
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    static constexpr int TickMilliseconds = 100;

private:
    void tick();

    CaptionedProgressBar *m_bar;
    QTimer m_timer;
    QString m_text;
    int m_startValue = 0;
    int m_count = 0;
    int m_tick = 0;
};
