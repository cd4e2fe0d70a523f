#pragma once

#include "convert/progress/TimeEstimate.h"

#include <QList>

#include <algorithm>

// A batch as it happened: when each book started and ended, and when the converter printed each
// percentage. Played back into a BatchEstimate to see what it would have shown at any moment.

struct RecordedBook {
    qint64 bytes = 0;
    double startedAt = 0;
    double finishedAt = 0;
    bool converted = true;
};

struct RecordedPercent {
    int book = 0;
    double atSeconds = 0;
    int percent = 0;
};

class TimelineReplay
{
public:
    TimelineReplay(BatchEstimate &estimate, const QList<RecordedBook> &books,
                   const QList<RecordedPercent> &percents)
        : m_estimate(estimate)
    {
        for (int i = 0; i < books.size(); ++i) {
            m_events.append({books[i].startedAt, Event::Start, i, 0, true});
            m_events.append({books[i].finishedAt, Event::Finish, i, 0, books[i].converted});
            m_end = std::max(m_end, books[i].finishedAt);
        }
        for (const RecordedPercent &line : percents)
            m_events.append({line.atSeconds, Event::Percent, line.book, line.percent, true});
        // At the same moment a book starts before its lines and its lines come before its end.
        std::stable_sort(m_events.begin(), m_events.end(), [](const Event &a, const Event &b) {
            return a.atSeconds < b.atSeconds || (a.atSeconds == b.atSeconds && a.kind < b.kind);
        });
    }

    // Hands the estimate everything that happened up to `seconds`.
    void advanceTo(double seconds)
    {
        for (; m_next < m_events.size() && m_events[m_next].atSeconds <= seconds; ++m_next) {
            const Event &e = m_events[m_next];
            switch (e.kind) {
            case Event::Start:
                m_estimate.bookStarted(e.book, e.atSeconds);
                break;
            case Event::Percent:
                m_estimate.bookPercent(e.book, e.percent);
                break;
            case Event::Finish:
                m_estimate.bookFinished(e.book, e.atSeconds, e.converted);
                break;
            }
        }
    }

    // When the last book ended.
    double end() const { return m_end; }

private:
    struct Event {
        enum Kind { Start, Percent, Finish };
        double atSeconds = 0;
        Kind kind = Start;
        int book = 0;
        int percent = 0;
        bool converted = true;
    };

    BatchEstimate &m_estimate;
    QList<Event> m_events;
    qsizetype m_next = 0;
    double m_end = 0;
};

inline QList<qint64> SizesOf(const QList<RecordedBook> &books)
{
    QList<qint64> sizes;
    for (const RecordedBook &book : books)
        sizes.append(book.bytes);
    return sizes;
}
