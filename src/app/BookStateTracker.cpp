/*
 * Keeps each list entry's status in step with a run: runStarted records the ids of the first count
 * entries and marks them waiting, and the engine's bookStarted and bookFinished signals, which
 * name books by 1-based position, find the entry again by that id.
 */
#include "app/BookStateTracker.h"

#include "app/BookStates.h"
#include "app/InputList.h"
#include "convert/run/BatchRun.h"

BookStateTracker::BookStateTracker(InputList &list, BatchRun &engine, QObject *parent)
    : QObject(parent), m_list(list)
{
    connect(&engine, &BatchRun::bookStarted, this, &BookStateTracker::bookStarted);
    connect(&engine, &BatchRun::bookFinished, this, &BookStateTracker::bookFinished);
}

void BookStateTracker::runStarted(int count)
{
    m_list.clearStatuses();
    m_entries = m_list.entryIds(count);
    for (int i = 0; i < m_entries.size(); ++i)
        SetEntryStatus(m_list.topLevelItem(i), {BookState::Waiting, QString()});
}

void BookStateTracker::bookStarted(int position)
{
    // Positions outside 1..count, or any before runStarted, are ignored.
    if (position < 1 || position > m_entries.size())
        return;
    // A book removed from the list meanwhile has no entry to show it on.
    if (QTreeWidgetItem *entry = m_list.entryWithId(m_entries[position - 1]))
        SetEntryStatus(entry, {BookState::Converting, QString()});
}

void BookStateTracker::bookFinished(const ConversionOutcome &outcome)
{
    if (outcome.position < 1 || outcome.position > m_entries.size())
        return;
    QTreeWidgetItem *entry = m_list.entryWithId(m_entries[outcome.position - 1]);
    if (entry == nullptr)
        return;
    // skipped is tested first; up to date and converted show the output path, a failure its
    // reason.
    if (outcome.skipped)
        SetEntryStatus(entry, {BookState::UpToDate, outcome.outputPath});
    else if (outcome.converted)
        SetEntryStatus(entry, {BookState::Converted, outcome.outputPath});
    else
        SetEntryStatus(entry, {BookState::NotConverted, outcome.explainedReason()});
}
