#include "convert/book/ConverterPool.h"

#include <QDir>

// Measured with calibre 6.13 on the sample books one after another in one converter: its Python
// process held 182 MB after the first book and grew by 1 to 3 MB a book (196 MB after twelve);
// the helpers of its browser engine stay with it and held another 118 MB throughout. 50 books
// keep the start-up a fresh converter costs (about a second of CPU) to 2 % of a book's, while a
// converter that leaks slowly is renewed before it has grown by much. 700 MB is well above what
// a converter holds after small books and after a long one (438 MB after the 910-page Debian
// Administrator's Handbook): a converter past it has kept what it no longer needs, and a fresh one
// gives that back to the machine.
bool StayingConverterMayGoOn(int books, qint64 residentBytes)
{
    return books < BooksPerStayingConverter && residentBytes < StayingMemoryLimit;
}

ConverterPool::ConverterPool(QObject *parent) : QObject(parent) {}

ConverterPool::~ConverterPool()
{
    abandonAll();
}

void ConverterPool::begin(const QString &launcherPath, const QString &folder, int niceness,
                          bool enabled)
{
    abandonAll();
    m_launcher = launcherPath;
    m_folder = folder;
    m_niceness = niceness;
    m_enabled = enabled;
    m_saidFallBack = false;
    m_started = 0;
}

StayingConverter *ConverterPool::take()
{
    while (!m_waiting.isEmpty()) {
        QPointer<StayingConverter> converter = m_waiting.takeFirst();
        if (converter && !converter->hasEnded())
            return converter;
    }
    auto *converter = new StayingConverter(this);
    m_all.append(converter);
    connect(converter, &StayingConverter::ended, this, [this, converter] { forget(converter); });
    // Its own scratch folder until a book gives it one; removed with the working folder.
    const QString scratch = m_folder + QStringLiteral("/converter-%1").arg(++m_started);
    QDir().mkdir(scratch);
    converter->start(m_launcher, scratch, m_niceness);
    return converter;
}

void ConverterPool::giveBack(StayingConverter *converter)
{
    if (converter == nullptr || converter->hasEnded())
        return;
    if (!m_enabled || converter->isConverting() ||
        !StayingConverterMayGoOn(converter->booksConverted(),
                                 ResidentMemoryOf(converter->processId()))) {
        retire(converter);
        return;
    }
    m_waiting.append(converter);
}

void ConverterPool::fallBack(const QString &why)
{
    m_enabled = false;
    endWaiting();
    if (m_saidFallBack)
        return;
    m_saidFallBack = true;
    emit fellBack(why);
}

void ConverterPool::endWaiting()
{
    const QList<QPointer<StayingConverter>> waiting = m_waiting;
    m_waiting.clear();
    for (const QPointer<StayingConverter> &converter : waiting) {
        if (converter)
            retire(converter);
    }
}

void ConverterPool::abandonAll()
{
    m_waiting.clear();
    const QList<QPointer<StayingConverter>> all = m_all;
    m_all.clear();
    for (const QPointer<StayingConverter> &converter : all) {
        if (!converter)
            continue;
        converter->disconnect(this);
        converter->abandon();
        converter->deleteLater();
    }
}

QList<qint64> ConverterPool::processIds() const
{
    QList<qint64> ids;
    for (const QPointer<StayingConverter> &converter : m_all) {
        if (converter && converter->processId() > 0)
            ids.append(converter->processId());
    }
    return ids;
}

void ConverterPool::retire(StayingConverter *converter)
{
    m_waiting.removeAll(converter);
    if (converter->isConverting()) {
        // It holds a book no one waits for any more.
        converter->abandon();
        forget(converter);
        return;
    }
    // Ended as the converter ends after its book, so that it takes its helpers with it and
    // everything it made goes; forget() follows once it has.
    converter->retire(StayingRetireGrace);
}

void ConverterPool::forget(StayingConverter *converter)
{
    if (!m_all.contains(converter))
        return;
    m_all.removeAll(converter);
    m_waiting.removeAll(converter);
    converter->disconnect(this);
    converter->deleteLater();
    if (m_all.isEmpty())
        emit allEnded();
}
