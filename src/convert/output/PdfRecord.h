#pragma once

#include "convert/output/OutputPlacement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What a placed PDF records about where it came from, so that a later run can tell this book's
// earlier conversion from another book's PDF of the same name, and an up-to-date PDF from one
// whose book has changed since, whatever the files' times say. Two extended attributes hold it:
//  - user.xdg.origin.url: the book's location as a file:// URL, as file managers show it;
//  - user.quiremill.source: the book as it was read when its conversion started (its size and a
//    hash of its bytes, with the times it had then) and a key of the layout options.
// A file system without extended attributes for users (FAT, exFAT, some network shares) keeps
// neither: there the PDF's modification time is set to the moment its book was read instead.

// A 64-bit hash of bytes fed in pieces (the XXH64 function): several gigabytes a second, far
// faster than reading a book from disk.
class FastHash
{
public:
    explicit FastHash(quint64 seed = 0);
    void add(const char *data, qsizetype size);
    quint64 result() const;

private:
    void addStripe(const unsigned char *stripe);

    quint64 m_lanes[4];
    quint64 m_seed;
    quint64 m_total = 0;
    unsigned char m_pending[32];
    int m_pendingSize = 0;
};

// The book as it was read.
struct BookFingerprint {
    qint64 size = 0;
    quint64 hash = 0;
    // Its times as it was read; both zero when it changed while it was read.
    FileTime modified{0};
    FileTime statusChanged{0};
    // The moment just before it was read.
    FileTime readAt{0};
};

// Reads the book at `bookPath` whole; nothing when it cannot be read.
std::optional<BookFingerprint> FingerprintOf(const QString &bookPath);

// The book's location as a file:// URL (its path with links resolved where it exists).
QByteArray OriginOf(const QString &bookPath);

// A short key of the options that shape a PDF: two PDFs of one book look alike exactly when their
// keys are equal.
QByteArray LayoutKeyOf(const QStringList &converterOptions);

// What user.quiremill.source holds.
struct SourceRecord {
    qint64 size = 0;
    quint64 hash = 0;
    QByteArray layout;
    FileTime modified{0};
    FileTime statusChanged{0};
};
QByteArray EncodeSourceRecord(const BookFingerprint &book, const QByteArray &layoutKey);
std::optional<SourceRecord> DecodeSourceRecord(const QByteArray &text);

// What a file on disk records.
struct PdfRecord {
    enum class Kind {
        Found,       // the file system keeps extended attributes; `origin` empty when none
        Unsupported, // the file system keeps none (or the entry is a link, which keeps none)
        Unreadable,  // the file cannot be opened or its attributes read (another user's file)
    } kind = Kind::Unsupported;
    QByteArray origin;
    std::optional<SourceRecord> source;
};
// Of an open file.
PdfRecord ReadPdfRecord(int descriptor);
// Of the entry `name` in the open folder `folder`, a link not followed.
PdfRecord ReadPdfRecordAt(int folder, const QString &name);

// Marks the finished PDF, open for writing, as the book's and puts it on disk before it takes its
// name: the record, or on a file system without extended attributes the moment the book was read
// as its modification time; then its bytes are flushed (fsync), so that a power cut never leaves
// an empty file where a good PDF was. 0, or why the flush failed (the system's number).
int SealPdf(int descriptor, const QByteArray &origin, const BookFingerprint &book,
            const QByteArray &layoutKey);

// Whether the record says the PDF is of this book as it is now, shaped by these options: the same
// origin, layout and size, and the same bytes (read again only when the book's times changed).
bool RecordMatchesBook(const PdfRecord &record, const QByteArray &origin, const QString &bookPath,
                       const QByteArray &layoutKey);
