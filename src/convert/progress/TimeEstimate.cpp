#include "convert/progress/TimeEstimate.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

// The fit keeps the fixed part at least this long: no conversion starts faster.
constexpr double ShortestOverheadSeconds = 0.5;

// The start rate holds the slope as a book of this size would...
constexpr double StartRateReferenceMegabytes = 4.0;
// ... and only a quarter as firmly as the fixed part: the slope is what differs most between kinds
// of books (from 3 s per MB for pictures to 130 s per MB for dense text, measured here), so a few
// books of this run should outweigh it.
constexpr double SlopeHoldShare = 0.25;

// The time-only fraction follows the clock up to this part of the expected time.
constexpr double InStepWithClockUntil = 0.8;

// An overrunning book below 90 % is assumed to need this part of the time it has run once more.
constexpr double OverrunShareOfElapsed = 0.25;

// After the converter's 90 % a book only adds links, merges fonts, writes its metadata and ends.
double closingSeconds(double expectedSeconds)
{
    return 1.0 + 0.02 * expectedSeconds;
}

// The least fraction a converter percentage stands for. Seen on books of every size: 70 % comes
// within the first few seconds, 90 % once every page has been rendered.
double percentFloor(int percent)
{
    if (percent >= 90)
        return 0.90 + (std::min(percent, 100) - 90) / 10.0 * 0.05;
    if (percent >= 70)
        return 0.05 + (percent - 70) / 20.0 * 0.85;
    return std::max(percent, 0) / 70.0 * 0.05;
}

struct Observation {
    double megabytes = 0;
    double seconds = 0;
};

// The rate that fits the books timed so far, found in two stages.
//
// First the start rate is scaled to the books as a whole: by the geometric mean of how much
// longer (or shorter) each took than the start rate expected, with the start rate itself counted
// as `startWeight` books that took exactly what it expects. A slower machine, or more converters
// sharing it, makes every book slower alike, and this much is learned from books of any size.
//
// Then the fixed part and the slope are fitted to the books, each held to the scaled start rate's
// own as `startWeight` books would hold it (the fixed part as books of no size, the slope, less
// firmly, as books of the reference size), by least squares in relative terms: a book's miss
// weighs against the time the fit expects of it, so that large books do not drown out the fixed
// part the small ones show, and one that ran long counts as much as one that ran short. As those
// weights depend on the fit, it is repeated a few times. Books that are all small tell nothing of
// the slope and leave it as scaled; large ones move it. Neither part may be negative.
ConversionRate fitRate(const QList<Observation> &observations, const ConversionRate &start,
                       double startWeight)
{
    const auto startExpects = [&start](double megabytes) {
        return start.overheadSeconds + start.secondsPerMegabyte * megabytes;
    };
    double logRatios = 0;
    for (const Observation &o : observations)
        logRatios +=
            std::log(std::max(o.seconds, ShortestOverheadSeconds) / startExpects(o.megabytes));
    const double scale = std::exp(logRatios / (double(observations.size()) + startWeight));
    const double o0 = scale * start.overheadSeconds;
    const double r0 = scale * start.secondsPerMegabyte;

    constexpr double reference = StartRateReferenceMegabytes;

    ConversionRate fit{o0, r0};
    for (int round = 0; round < 4; ++round) {
        const double fitReference = fit.overheadSeconds + fit.secondsPerMegabyte * reference;
        const double holdOverhead = startWeight / (fit.overheadSeconds * fit.overheadSeconds);
        const double holdSlope =
            SlopeHoldShare * startWeight * reference * reference / (fitReference * fitReference);
        double s = 0, sb = 0, sbb = 0, st = 0, sbt = 0;
        for (const Observation &o : observations) {
            const double expected =
                std::max(fit.overheadSeconds + fit.secondsPerMegabyte * o.megabytes,
                         ShortestOverheadSeconds);
            const double w = 1 / (expected * expected);
            s += w;
            sb += w * o.megabytes;
            sbb += w * o.megabytes * o.megabytes;
            st += w * o.seconds;
            sbt += w * o.megabytes * o.seconds;
        }
        // (s + holdOverhead) overhead + sb perMegabyte = st + holdOverhead o0
        // sb overhead + (sbb + holdSlope) perMegabyte = sbt + holdSlope r0
        const double a11 = s + holdOverhead, a12 = sb, a22 = sbb + holdSlope;
        const double c1 = st + holdOverhead * o0, c2 = sbt + holdSlope * r0;
        const double determinant = a11 * a22 - a12 * a12;
        double overhead = (c1 * a22 - a12 * c2) / determinant;
        double perMegabyte = (a11 * c2 - a12 * c1) / determinant;
        if (perMegabyte < 0) {
            perMegabyte = 0;
            overhead = c1 / a11;
        }
        if (overhead < ShortestOverheadSeconds) {
            overhead = ShortestOverheadSeconds;
            perMegabyte = std::max(0.0, (c2 - a12 * overhead) / a22);
        }
        fit = {overhead, perMegabyte};
    }
    return fit;
}

} // namespace

double ConversionRate::expectedSeconds(qint64 bytes) const
{
    return overheadSeconds +
           secondsPerMegabyte * double(std::max<qint64>(bytes, 0)) / BytesPerMegabyte;
}

QString RememberedRate::toSettingText() const
{
    return QStringLiteral("%1 %2 %3")
        .arg(rate.overheadSeconds, 0, 'g', 6)
        .arg(rate.secondsPerMegabyte, 0, 'g', 6)
        .arg(books);
}

std::optional<RememberedRate> RememberedRate::FromSettingText(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    bool overheadOk = false, rateOk = false, booksOk = false;
    RememberedRate remembered;
    remembered.rate.overheadSeconds = parts[0].toDouble(&overheadOk);
    remembered.rate.secondsPerMegabyte = parts[1].toDouble(&rateOk);
    remembered.books = parts[2].toInt(&booksOk);
    // Whatever is out of reason (a hand-edited file, another program's value) is ignored.
    const auto sensible = [](double value, double most) {
        return std::isfinite(value) && value >= 0 && value <= most;
    };
    if (!overheadOk || !rateOk || !booksOk || !sensible(remembered.rate.overheadSeconds, 3600) ||
        remembered.rate.overheadSeconds < ShortestOverheadSeconds ||
        !sensible(remembered.rate.secondsPerMegabyte, 36000) || remembered.books < 1)
        return std::nullopt;
    remembered.books = std::min(remembered.books, MostRememberedBooks);
    return remembered;
}

double RunningBookFraction(double elapsedSeconds, double expectedSeconds,
                           std::optional<int> converterPercent)
{
    const double x = std::max(elapsedSeconds, 0.0) / std::max(expectedSeconds, 1.0);
    constexpr double knee = InStepWithClockUntil;
    constexpr double headroom = RunningBookCeiling - knee;
    // Past the knee the fraction closes on the ceiling as 1/x, its slope still 1 at the knee:
    // twice the expected time shows 96 %, ten times 97.7 %.
    const double byTime =
        x <= knee ? x : RunningBookCeiling - headroom / (1 + (x - knee) / headroom);
    const double byPercent = converterPercent ? percentFloor(*converterPercent) : 0.0;
    return std::min(RunningBookCeiling, std::max(byTime, byPercent));
}

BatchEstimate::BatchEstimate(const QList<qint64> &bookBytes, int convertersAtOnce,
                             const std::optional<RememberedRate> &remembered)
    : m_convertersAtOnce(std::max(1, convertersAtOnce))
{
    if (remembered && remembered->books > 0) {
        m_startRate = remembered->rate;
        m_rememberedBooks = std::min(remembered->books, RememberedRate::MostRememberedBooks);
        m_startRateWeight = m_rememberedBooks;
    } else {
        m_startRate = ConversionRate::BuiltIn();
        m_startRateWeight = 1;
    }
    m_startRate.overheadSeconds = std::max(m_startRate.overheadSeconds, ShortestOverheadSeconds);
    m_startRate.secondsPerMegabyte = std::max(m_startRate.secondsPerMegabyte, 0.0);
    m_rate = m_startRate;
    m_books.reserve(bookBytes.size());
    for (qint64 bytes : bookBytes) {
        Book book;
        book.bytes = bytes;
        book.share = m_startRate.expectedSeconds(bytes);
        m_totalShares += book.share;
        m_books.append(book);
    }
}

void BatchEstimate::setStartOrder(const QList<int> &order)
{
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QList<int> all(m_books.size());
    std::iota(all.begin(), all.end(), 0);
    // Only an order of every book, each once, replaces the list's.
    if (sorted == all)
        m_startOrder = order;
}

void BatchEstimate::bookStarted(int book, double atSeconds)
{
    if (book < 0 || book >= m_books.size())
        return;
    Book &b = m_books[book];
    if (b.state != State::Waiting)
        return;
    b.state = State::Running;
    b.startedAt = atSeconds;
    // Fixed for the book's whole run, so its fraction depends on its own clock alone.
    b.expectedAtStart = m_rate.expectedSeconds(b.bytes);
    if (!m_firstStart || atSeconds < *m_firstStart)
        m_firstStart = atSeconds;
}

void BatchEstimate::bookPercent(int book, int percent)
{
    if (book < 0 || book >= m_books.size())
        return;
    Book &b = m_books[book];
    if (b.state == State::Running && (!b.percent || percent > *b.percent))
        b.percent = percent;
}

void BatchEstimate::bookFinished(int book, double atSeconds, bool converted)
{
    if (book < 0 || book >= m_books.size())
        return;
    Book &b = m_books[book];
    if (b.state == State::Finished)
        return;
    if (b.state == State::Waiting) {
        b.startedAt = atSeconds;
        converted = false; // nothing was timed
    }
    b.state = State::Finished;
    b.finishedAt = atSeconds;
    b.converted = converted;
    if (converted) {
        ++m_convertedBooks;
        learn();
    }
}

void BatchEstimate::learn()
{
    QList<Observation> observations;
    for (const Book &b : m_books) {
        if (b.state == State::Finished && b.converted)
            observations.append({double(b.bytes) / BytesPerMegabyte, b.finishedAt - b.startedAt});
    }
    m_rate = fitRate(observations, m_startRate, m_startRateWeight);
}

double BatchEstimate::bookFraction(int book, double nowSeconds) const
{
    const Book &b = m_books[book];
    switch (b.state) {
    case State::Waiting:
        return 0;
    case State::Finished:
        return 1;
    case State::Running:
        break;
    }
    return RunningBookFraction(nowSeconds - b.startedAt, b.expectedAtStart, b.percent);
}

double BatchEstimate::doneFraction(double nowSeconds) const
{
    if (m_books.isEmpty())
        return 1;
    double done = 0;
    bool allFinished = true;
    for (int i = 0; i < m_books.size(); ++i) {
        done += m_books[i].share * bookFraction(i, nowSeconds);
        allFinished = allFinished && m_books[i].state == State::Finished;
    }
    if (allFinished)
        return 1;
    // Rounding must not make an unfinished batch look finished.
    return std::min(done / m_totalShares, std::nextafter(1.0, 0.0));
}

double BatchEstimate::secondsStillNeeded(const Book &b, double nowSeconds) const
{
    const double expected = m_rate.expectedSeconds(b.bytes);
    const double closing = closingSeconds(expected);
    if (b.percent && *b.percent >= 90)
        return closing;
    const double elapsed = std::max(0.0, nowSeconds - b.startedAt);
    return std::max({expected - elapsed, OverrunShareOfElapsed * elapsed, closing});
}

std::optional<double> BatchEstimate::secondsLeft(double nowSeconds) const
{
    if (!m_firstStart || nowSeconds - *m_firstStart < TimeLeftMinimumSeconds)
        return std::nullopt;
    if (m_convertedBooks == 0 && m_rememberedBooks == 0)
        return std::nullopt;

    // When each converter comes free, then each waiting book in turn on the first free one.
    QList<double> freeAt;
    for (const Book &b : m_books) {
        if (b.state == State::Running)
            freeAt.append(secondsStillNeeded(b, nowSeconds));
    }
    while (freeAt.size() < m_convertersAtOnce)
        freeAt.append(0);
    // More books running than converters (one has just been started as another ends): the next
    // book waits until as few as the converters remain, so the first to end take no more books.
    std::sort(freeAt.begin(), freeAt.end());
    const qsizetype extra = freeAt.size() - m_convertersAtOnce;
    const double lastOfTheExtra = extra > 0 ? freeAt[extra - 1] : 0;
    freeAt.remove(0, extra);
    for (qsizetype i = 0; i < m_books.size(); ++i) {
        const Book &b = m_books[m_startOrder.isEmpty() ? int(i) : m_startOrder[i]];
        if (b.state != State::Waiting)
            continue;
        const auto first = std::min_element(freeAt.begin(), freeAt.end());
        *first += m_rate.expectedSeconds(b.bytes);
    }
    return std::max(lastOfTheExtra, *std::max_element(freeAt.begin(), freeAt.end()));
}

std::optional<RememberedRate> BatchEstimate::rememberedRate() const
{
    const int books =
        std::min(m_rememberedBooks + m_convertedBooks, RememberedRate::MostRememberedBooks);
    if (books == 0)
        return std::nullopt;
    return RememberedRate{m_rate, books};
}
