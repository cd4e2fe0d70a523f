#pragma once

#include <QList>
#include <QString>

#include <optional>

// How far a batch of conversions is and how long it still needs.
//
// The only thing known of a book before it converts is its size, and the converter says little
// while it works: its percentages run 1, 34, 67, 70 within the first seconds, then nothing while
// it renders the pages (most of the time: on a 910-page book 70 % at 5 s, 90 % at 178 s), then
// 90 to 100 within a second or two. So the estimate rests on time: a book is expected to take a
// fixed time plus a time that grows with its size, and the rate is learned from the books that
// have finished.

// Seconds one conversion takes: a fixed part (starting the converter, reading the book, writing
// the PDF) and a part that grows with the book's size, best measured by the length of its text
// (BookTextLength): the pages to render follow the text, where a file's size mostly follows its
// pictures.
struct ConversionRate {
    double overheadSeconds = 0;
    double secondsPerMegabyte = 0;

    double expectedSeconds(qint64 bytes) const;

    // What is assumed when nothing has been measured. Small books (a few pages) took 3-9 s here,
    // nearly all of it fixed. Per megabyte of text: a 1,015-page book of 2.4 MB of text took
    // 330-390 s (about 150 s per MB), the 910-page Debian handbook with 3.2 MB of text and many
    // pictures 303 s (about 95 s per MB); 120 s per MB lies between, and the run learns the rest.
    static ConversionRate BuiltIn() { return {6.0, 120.0}; }
};

// A rate learned in earlier runs, kept in the settings between runs.
struct RememberedRate {
    ConversionRate rate;
    int books = 0; // how many converted books it rests on, up to MostRememberedBooks

    // It comes from this machine, but perhaps from other kinds of books or another number of
    // converters at once: a few books of the new run outweigh it.
    static constexpr int MostRememberedBooks = 4;

    // "6.5 31.25 4": the overhead, the seconds per megabyte and the number of books.
    QString toSettingText() const;
    // Nothing for text that is not three such numbers in range.
    static std::optional<RememberedRate> FromSettingText(const QString &text);
};

// The share of its expected work that a running book has done, below 1 until it has finished.
// Elapsed time against the expected time carries it: in step with the clock up to 80 % of the
// expected time, then more and more slowly towards RunningBookCeiling, so a book that runs longer
// than expected keeps moving but never looks finished. The converter's percentage can only move
// it further: past 90 % the pages have been rendered and the book is nearly done; below that the
// percentage says little about the time still needed.
double RunningBookFraction(double elapsedSeconds, double expectedSeconds,
                           std::optional<int> converterPercent);
constexpr double RunningBookCeiling = 0.98;

// Follows one batch. Times are seconds on one clock of the caller's (a QElapsedTimer, say), and
// queries come in time order.
//
// Done fraction: every book has a share of the batch's work, its expected seconds at the rate
// known when the batch was made. Shares are kept for the whole run so that learning a better
// rate never moves the bar: the fraction is (shares of finished books + share * fraction of each
// running book) / all shares. Each term only grows with time, so the fraction never goes back;
// a book that finishes early adds the rest of its share at once (a step forward), one that runs
// long creeps towards its share; and as a running book stays below its share, the fraction
// reaches 1 only when the last book has finished.
//
// Time left: the books still to go are laid out on the converters the way the run starts them,
// each next book in the start order on the first converter to come free, and the time left is when
// the last converter would be done. A running book needs the rest of its expected time at the rate
// learned so far; one that has already run past that is assumed to need another quarter of the
// time it has run, and one that has passed 90 % only its closing seconds. Laying the books out
// (rather than dividing the work left by the work done per second so far) gets the end of a run
// right, when one long book converts alone while the other converters stand idle.
//
// The rate is learned from the books converted so far together with the rate the run started
// from (the remembered one, weighing as many books as it rests on, or the built-in one weighing
// as one book): first the start rate is scaled by how much slower or faster the books were than it
// expected (a slower machine slows every book alike), then its fixed part and slope are fitted to
// the books' seconds against their sizes, each book counting by its relative error. Books that
// failed count as done but teach nothing: a failure ends early.
class BatchEstimate
{
public:
    // `bookBytes`: the sizes of the books in the order the run starts them.
    // `convertersAtOnce`: how many books convert at the same time.
    BatchEstimate(const QList<qint64> &bookBytes, int convertersAtOnce,
                  const std::optional<RememberedRate> &remembered = std::nullopt);

    int bookCount() const { return int(m_books.size()); }
    // The order the run starts the books in, by index; the list's order unless set.
    void setStartOrder(const QList<int> &order);

    void bookStarted(int book, double atSeconds);
    // The converter's latest percentage for a running book (ConverterProgressReader::percent()).
    void bookPercent(int book, int percent);
    // A book that ends without having started (skipped) counts as done too.
    void bookFinished(int book, double atSeconds, bool converted);

    // From 0 to 1, and 1 only once every book has finished; shown as a whole percentage it
    // should be rounded down, or 99.6 % would read as done.
    double doneFraction(double nowSeconds) const;
    // Nothing until there is enough to go on: TimeLeftMinimumSeconds since the first book
    // started, and a rate measured on this machine, by a book converted in this run or in
    // earlier ones. Before that a figure would rest on the built-in rate alone, which can be off
    // several times over for any one kind of book.
    std::optional<double> secondsLeft(double nowSeconds) const;
    static constexpr double TimeLeftMinimumSeconds = 10;

    // The rate learned so far.
    ConversionRate rate() const { return m_rate; }
    // The rate to keep for the next run: the one learned, resting on the remembered books and
    // the ones converted in this run. Nothing when neither exists.
    std::optional<RememberedRate> rememberedRate() const;

    // The parts of doneFraction(), for display and tests.
    double bookShare(int book) const { return m_books[book].share; }
    double bookFraction(int book, double nowSeconds) const;

private:
    enum class State { Waiting, Running, Finished };
    struct Book {
        qint64 bytes = 0;
        double share = 0;
        State state = State::Waiting;
        double startedAt = 0;
        double finishedAt = 0;
        double expectedAtStart = 0;
        std::optional<int> percent;
        bool converted = false;
    };

    void learn();
    double secondsStillNeeded(const Book &book, double nowSeconds) const;

    QList<Book> m_books;
    QList<int> m_startOrder;
    int m_convertersAtOnce = 1;
    ConversionRate m_startRate;
    double m_startRateWeight = 1;
    int m_rememberedBooks = 0;
    ConversionRate m_rate;
    double m_totalShares = 0;
    std::optional<double> m_firstStart;
    int m_convertedBooks = 0;
};
