#pragma once

#include <QList>
#include <QObject>

class BatchRun;
class InputList;
struct ConversionOutcome;

// Shows each book of a run on the list entry that holds it: waiting, converting, then converted
// or not. The entries are followed by their ids rather than by position or path, so an entry
// moved during the run still gets its own book's news, and a path listed twice gets two.
class BookStateTracker : public QObject
{
    Q_OBJECT
public:
    BookStateTracker(InputList &list, BatchRun &engine, QObject *parent = nullptr);

    // The run took the list's first `count` entries as its books 1..count: the states of earlier
    // runs go, and these entries wait.
    void runStarted(int count);

private:
    void bookStarted(int position);
    void bookFinished(const ConversionOutcome &outcome);

    InputList &m_list;
    QList<quint64> m_entries; // the entry id of each book, by position - 1
};
