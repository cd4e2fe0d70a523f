/*
 * Drives the progress bar while a converter runs. A QTimer fires every TickMilliseconds into
 * tick(). After the first 50 ticks, tick() rewrites the caption with the waiting count, and every
 * 150 ticks it moves the bar by CreepValue. start() captures the bar's caption and value as the
 * base for both. stop() restores the caption and does nothing when no run is active.
 */
#include "app/WaitDisplay.h"

#include "app/CaptionedProgressBar.h"
#include "app/ConversionReport.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int TicksBeforeWaitCount = 50;
constexpr int TicksPerCreep = 150;

// The whole number nearest to x; a half goes to the even neighbour.
double nearestEven(double x)
{
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // At an exact half it takes the even one of floor and floor + 1: 2.5 gives 2 and 3.5 gives 4.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

} // namespace

QString WaitCaption(const QString &text, int tick)
{
    if (tick < TicksBeforeWaitCount)
        return text;
    QString caption = text;
    if (!text.isEmpty())
        caption += QStringLiteral(", ");
    return caption + QCoreApplication::translate("WaitDisplay", "Please wait.. %1")
                         .arg(tick - TicksBeforeWaitCount);
}

QString RestingCaption(const QString &text)
{
    return text.isEmpty() ? RestingBarCaption() : text;
}

std::optional<double> CreepValue(int tick, std::optional<int> startValue, std::optional<int> count)
{
    // n counts the ticks past the wait; the bar moves only at n = 0, 150, 300 and so on.
    const int n = tick - TicksBeforeWaitCount;
    if (n < 0 || n % TicksPerCreep != 0 || !startValue)
        return std::nullopt;
    const double start = *startValue;
    double step = 0;
    double limit = 0;
    if (count) {
        if (*count <= 0)
            return std::nullopt;
        // With count 4 and start 0, the share is 25, the step is nearestEven(2.5) = 2 and the
        // limit is nearestEven(23) = 23. Without a count and with start 40, the step is 6 and the
        // limit is 94.
        const double share = 100.0 / *count;
        step = nearestEven(share / 10);
        limit = nearestEven(share + start - step);
    } else {
        step = nearestEven((100 - start) / 10);
        limit = 100 - step;
    }
    const double candidate = static_cast<double>(n) / TicksPerCreep * step + start;
    // Once a candidate reaches the limit it is held there, and the result is capped at 100 even
    // when the start plus the share passes it.
    return std::min(candidate >= limit ? limit : candidate, 100.0);
}

WaitDisplay::WaitDisplay(CaptionedProgressBar *bar, QObject *parent) : QObject(parent), m_bar(bar)
{
    m_timer.setInterval(TickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &WaitDisplay::tick);
}

void WaitDisplay::start(int count)
{
    // The caption and value at this call become the base for every later tick.
    m_text = m_bar->caption();
    m_startValue = m_bar->value();
    m_count = count;
    m_tick = 0;
    m_timer.start();
}

void WaitDisplay::stop()
{
    // Without this check, a stop with no active run would overwrite the caption with the text of
    // an earlier run.
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    m_bar->setCaption(RestingCaption(m_text));
}

void WaitDisplay::tick()
{
    ++m_tick;
    if (m_tick < TicksBeforeWaitCount)
        return;
    m_bar->setCaption(WaitCaption(m_text, m_tick));
    if (const std::optional<double> value = CreepValue(m_tick, m_startValue, m_count))
        m_bar->setProgress(*value);
}
