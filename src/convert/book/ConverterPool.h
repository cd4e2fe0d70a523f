#pragma once

#include "convert/book/StayingConverter.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

// A staying converter is replaced by a fresh one after this many books, or once the memory its
// process holds between books has grown past StayingMemoryLimit (see ConverterPool.cpp for the
// measurements behind both).
constexpr int BooksPerStayingConverter = 50;
constexpr qint64 StayingMemoryLimit = 700ll * 1024 * 1024;
// How long a converter with no book left is given to end by itself before it is ended.
constexpr std::chrono::milliseconds StayingRetireGrace{3000};

// Whether a converter that has converted `books` books and holds `residentBytes` between them
// may take another book.
bool StayingConverterMayGoOn(int books, qint64 residentBytes);

// The converters that stay loaded during one run: each book is lent one that waits, or a fresh
// one, and gives it back when it is done; one that has done its share, grown too big or ended is
// not taken again. When the installed converter cannot be driven this way the pool falls back
// for the rest of the run, and each book then runs a converter process of its own.
class ConverterPool : public QObject
{
    Q_OBJECT
public:
    explicit ConverterPool(QObject *parent = nullptr);
    ~ConverterPool() override;

    // Starts a run's pool: converters through the launcher `launcherPath`, their scratch folders
    // below `folder`, at `niceness` below ours. Not `enabled`: every book runs a process of its
    // own.
    void begin(const QString &launcherPath, const QString &folder, int niceness, bool enabled);
    bool enabled() const { return m_enabled; }

    // A converter for the next book: one that waits, else a new one.
    StayingConverter *take();
    // The book is done with the converter: it waits for the next book, or ends when it may not go
    // on.
    void giveBack(StayingConverter *converter);
    // The converter cannot be driven: the rest of the run runs a process a book. Said once, with
    // fellBack().
    void fallBack(const QString &why);

    // Ends the converters that wait for a book (no book is left to give them): they end by
    // themselves, as the converter does after its book, and allEnded() follows once every
    // converter of the pool is gone.
    void endWaiting();
    // Whether a converter of the pool still runs, lent out, waiting or ending.
    bool anyRunning() const { return !m_all.isEmpty(); }
    // Kills every converter at once, those lent out too; nothing more is reported.
    void abandonAll();
    QList<qint64> processIds() const;

signals:
    // The converter cannot be driven as one that stays loaded (`why`, in English).
    void fellBack(const QString &why);
    // The last converter of the pool has ended.
    void allEnded();

private:
    void retire(StayingConverter *converter);
    void forget(StayingConverter *converter);

    bool m_enabled = false;
    bool m_saidFallBack = false;
    QString m_launcher;
    QString m_folder;
    int m_niceness = 0;
    int m_started = 0;
    QList<QPointer<StayingConverter>> m_waiting;
    QList<QPointer<StayingConverter>> m_all;
};
