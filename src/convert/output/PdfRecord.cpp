/*
 * Records on a placed PDF, in two extended attributes, which book it was made from and how, and
 * later checks that record against the book. FingerprintOf streams the book through FastHash, a
 * 64-bit hash fed in pieces, and keeps the book's size and times only if they did not move during
 * the read. EncodeSourceRecord turns that fingerprint and a layout key into space-separated
 * key=value text, which SealPdf writes with the origin URL before flushing the file. ReadPdfRecord
 * and ReadPdfRecordAt read both attributes back through DecodeSourceRecord. RecordMatchesBook
 * compares them with the book, rehashing it only when its times no longer match.
 */
#include "convert/output/PdfRecord.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

// Both names use the user. prefix; a file system without user attributes fails with ENOTSUP, which
// ReadPdfRecord reports as Unsupported.
constexpr char OriginAttribute[] = "user.xdg.origin.url";
constexpr char SourceAttribute[] = "user.quiremill.source";

// Changing any of these changes every stored hash, so books whose times differ would no longer
// match when read again.
constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;
constexpr quint64 Prime4 = 0x85EBCA77C2B2AE63ULL;
constexpr quint64 Prime5 = 0x27D4EB2F165667C5ULL;

quint64 rotateLeft(quint64 value, int bits)
{
    // bits must be 1 to 63, since a shift by 64 is undefined in C++; every call here passes a
    // constant in that range.
    return (value << bits) | (value >> (64 - bits));
}

quint64 read64(const unsigned char *bytes)
{
    quint64 value;
    // memcpy needs no alignment, as stripes start anywhere in a caller's buffer; qFromLittleEndian
    // gives the same value on big-endian machines.
    std::memcpy(&value, bytes, sizeof value);
    return qFromLittleEndian(value);
}

quint32 read32(const unsigned char *bytes)
{
    quint32 value;
    std::memcpy(&value, bytes, sizeof value);
    return qFromLittleEndian(value);
}

quint64 mixLane(quint64 lane, quint64 input)
{
    // One round on a lane; result() reuses it with a zero lane to scramble a single word.
    return rotateLeft(lane + input * Prime2, 31) * Prime1;
}

quint64 mergeLane(quint64 hash, quint64 lane)
{
    return (hash ^ mixLane(0, lane)) * Prime1 + Prime4;
}

timespec timespecOf(FileTime moment)
{
    // The count is in nanoseconds and is split into seconds and the remainder; e.g. 1500000000
    // becomes {1, 500000000}.
    const qint64 count = moment.count();
    return timespec{static_cast<time_t>(count / 1000000000), static_cast<long>(count % 1000000000)};
}

// An attribute's value; `error` the system's number when there is none.
QByteArray readAttribute(int descriptor, const char *name, int &error)
{
    error = 0;
    // A 256-byte first guess; a value that fits is read with one call.
    QByteArray value(256, Qt::Uninitialized);
    // Three attempts bound the loop if the value keeps growing between the size query and the
    // read; after three ERANGE failures, error is ERANGE.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = ::fgetxattr(descriptor, name, value.data(), value.size());
        if (size >= 0) {
            value.truncate(size);
            return value;
        }
        if (errno != ERANGE)
            break;
        // Grown meanwhile, or longer than the first guess: ask for its size.
        const ssize_t needed = ::fgetxattr(descriptor, name, nullptr, 0);
        if (needed < 0)
            break;
        value.resize(needed);
    }
    error = errno;
    return QByteArray();
}

} // namespace

FastHash::FastHash(quint64 seed)
    : m_lanes{seed + Prime1 + Prime2, seed + Prime2, seed, seed - Prime1}, m_seed(seed)
{
}

void FastHash::addStripe(const unsigned char *stripe)
{
    // A stripe is 32 bytes, read as four little-endian 64-bit words, one per lane.
    for (int lane = 0; lane < 4; ++lane)
        m_lanes[lane] = mixLane(m_lanes[lane], read64(stripe + 8 * lane));
}

void FastHash::add(const char *data, qsizetype size)
{
    auto bytes = reinterpret_cast<const unsigned char *>(data);
    const unsigned char *end = bytes + size;
    // Counts every byte, buffered ones included, because result() mixes in the full length.
    m_total += quint64(size);
    // Leftover bytes are topped up to a full stripe first, so stripe boundaries depend only on the
    // whole stream, not on how it was split into calls. E.g. 20 pending plus 40 new: 12 complete a
    // stripe, one more 32-byte stripe is hashed, and 8 stay pending.
    if (m_pendingSize > 0) {
        const int taken = static_cast<int>(std::min<qsizetype>(32 - m_pendingSize, size));
        std::memcpy(m_pending + m_pendingSize, bytes, taken);
        m_pendingSize += taken;
        bytes += taken;
        if (m_pendingSize < 32)
            return;
        addStripe(m_pending);
        m_pendingSize = 0;
    }
    for (; end - bytes >= 32; bytes += 32)
        addStripe(bytes);
    // The tail, under 32 bytes, waits for the next add() or for result().
    m_pendingSize = static_cast<int>(end - bytes);
    std::memcpy(m_pending, bytes, m_pendingSize);
}

// Only reads the state, so add() may continue after a result() taken mid-stream.
quint64 FastHash::result() const
{
    // With under 32 bytes in all, no stripe was hashed, so the lanes are ignored and the hash
    // starts from the seed alone.
    quint64 hash = m_seed + Prime5;
    if (m_total >= 32) {
        hash = rotateLeft(m_lanes[0], 1) + rotateLeft(m_lanes[1], 7) + rotateLeft(m_lanes[2], 12) +
               rotateLeft(m_lanes[3], 18);
        for (const quint64 lane : m_lanes)
            hash = mergeLane(hash, lane);
    }
    hash += m_total;
    const unsigned char *bytes = m_pending;
    const unsigned char *end = m_pending + m_pendingSize;
    // The pending tail is taken in 8-byte steps, then one 4-byte step, then single bytes; e.g. 13
    // bytes take one of each.
    for (; end - bytes >= 8; bytes += 8)
        hash = rotateLeft(hash ^ mixLane(0, read64(bytes)), 27) * Prime1 + Prime4;
    if (end - bytes >= 4) {
        hash = rotateLeft(hash ^ (quint64(read32(bytes)) * Prime1), 23) * Prime2 + Prime3;
        bytes += 4;
    }
    for (; bytes < end; ++bytes)
        hash = rotateLeft(hash ^ (*bytes * Prime5), 11) * Prime1;
    // Alternating shifts and multiplies spread every bit across the result.
    hash ^= hash >> 33;
    hash *= Prime2;
    hash ^= hash >> 29;
    hash *= Prime3;
    hash ^= hash >> 32;
    return hash;
}

std::optional<BookFingerprint> FingerprintOf(const QString &bookPath)
{
    BookFingerprint book;
    // This time is taken before the open, so readAt is never later than any byte read.
    book.readAt = FileClockNow();
    const int descriptor = ::open(QFile::encodeName(bookPath).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat before;
    struct stat after;
    // Only regular files are hashed; a folder or a device gives nothing.
    bool read = ::fstat(descriptor, &before) == 0 && S_ISREG(before.st_mode);
    FastHash hash;
    // One 1 MiB buffer is reused, so the book is never held whole in memory.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (read) {
        const ssize_t size = ::read(descriptor, buffer.data(), buffer.size());
        // A read interrupted by a signal is retried; any other error ends the loop with read
        // false, and end of file ends it with read true.
        if (size < 0 && errno == EINTR)
            continue;
        if (size <= 0) {
            read = size == 0;
            break;
        }
        hash.add(buffer.constData(), size);
        book.size += size;
    }
    // The second fstat supplies the times compared below; if it fails, the fingerprint is refused.
    read = read && ::fstat(descriptor, &after) == 0;
    ::close(descriptor);
    if (!read)
        return std::nullopt;
    book.hash = hash.result();
    // Changed while it was read: its times say nothing of the bytes read.
    if (after.st_size == before.st_size && after.st_size == book.size &&
        FileTimeOf(after.st_mtim) == FileTimeOf(before.st_mtim) &&
        FileTimeOf(after.st_ctim) == FileTimeOf(before.st_ctim)) {
        book.modified = FileTimeOf(after.st_mtim);
        book.statusChanged = FileTimeOf(after.st_ctim);
    }
    // A book that changed mid-read is still returned with zero times, which makes
    // RecordMatchesBook always rehash it later.
    return book;
}

QByteArray OriginOf(const QString &bookPath)
{
    const QFileInfo info(bookPath);
    // canonicalFilePath resolves links but is empty for a path that does not exist; the cleaned
    // absolute path stands in then.
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    // Percent-encoded, e.g. a space becomes %20; RecordMatchesBook compares this form byte for
    // byte.
    return QUrl::fromLocalFile(path).toEncoded();
}

QByteArray LayoutKeyOf(const QStringList &converterOptions)
{
    // Joining with NUL keeps ["ab","c"] and ["a","bc"] apart; the key is the first 16 hex digits
    // of the SHA-1, so it is never empty.
    return QCryptographicHash::hash(converterOptions.join(QChar(0)).toUtf8(),
                                    QCryptographicHash::Sha1)
        .toHex()
        .left(16);
}

QByteArray EncodeSourceRecord(const BookFingerprint &book, const QByteArray &layoutKey)
{
    // The hash is zero-padded to 16 hex digits, e.g. 0xabc becomes 0000000000000abc; times are
    // written as raw nanosecond counts.
    return "size=" + QByteArray::number(book.size) +
           " xxh64=" + QByteArray::number(book.hash, 16).rightJustified(16, '0') +
           " layout=" + layoutKey +
           " modified=" + QByteArray::number(qint64(book.modified.count())) +
           " changed=" + QByteArray::number(qint64(book.statusChanged.count()));
}

std::optional<SourceRecord> DecodeSourceRecord(const QByteArray &text)
{
    SourceRecord record;
    bool size = false;
    bool hash = false;
    // Fields may come in any order, unknown keys are skipped, and a repeated key keeps its last
    // value.
    for (const QByteArray &field : text.split(' ')) {
        const qsizetype equals = field.indexOf('=');
        // An index of 0 means an empty key and -1 means no '='; both skip the field.
        if (equals <= 0)
            continue;
        const QByteArray key = field.left(equals);
        const QByteArray value = field.mid(equals + 1);
        bool ok = false;
        if (key == "size") {
            record.size = value.toLongLong(&ok);
            size = ok && record.size >= 0;
        } else if (key == "xxh64") {
            record.hash = value.toULongLong(&ok, 16);
            hash = ok;
        } else if (key == "layout") {
            record.layout = value;
        } else if (key == "modified") {
            // A time that does not parse becomes 0, which RecordMatchesBook treats as no times, so
            // it rehashes.
            record.modified = FileTime(value.toLongLong());
        } else if (key == "changed") {
            record.statusChanged = FileTime(value.toLongLong());
        }
    }
    // Only size and hash are required; a missing layout stays empty and so never equals a layout
    // key.
    if (!size || !hash)
        return std::nullopt;
    return record;
}

PdfRecord ReadPdfRecord(int descriptor)
{
    PdfRecord record;
    int error = 0;
    record.origin = readAttribute(descriptor, OriginAttribute, error);
    // ENOTSUP means the file system keeps no user attributes, so the modification-time rule judges
    // the PDF instead.
    if (error == ENOTSUP) {
        record.kind = PdfRecord::Kind::Unsupported;
        return record;
    }
    // ENODATA only means there is no origin, which still counts as Found, with an empty origin.
    if (error != 0 && error != ENODATA) {
        record.kind = PdfRecord::Kind::Unreadable;
        return record;
    }
    record.kind = PdfRecord::Kind::Found;
    // A failure here leaves source empty without changing kind.
    const QByteArray source = readAttribute(descriptor, SourceAttribute, error);
    if (error == 0)
        record.source = DecodeSourceRecord(source);
    return record;
}

PdfRecord ReadPdfRecordAt(int folder, const QString &name)
{
    const QByteArray encoded = QFile::encodeName(name);
    struct stat info;
    // A link is reported as Unsupported and never opened, so it is never judged by its target's
    // record.
    if (::fstatat(folder, encoded.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(info.st_mode))
        return PdfRecord{PdfRecord::Kind::Unsupported, {}, {}};
    const int descriptor = ::openat(folder, encoded.constData(),
                                    O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return PdfRecord{PdfRecord::Kind::Unreadable, {}, {}};
    const PdfRecord record = ReadPdfRecord(descriptor);
    ::close(descriptor);
    return record;
}

int SealPdf(int descriptor, const QByteArray &origin, const BookFingerprint &book,
            const QByteArray &layoutKey)
{
    const QByteArray source = EncodeSourceRecord(book, layoutKey);
    // && stops at the first failure, so the source record is written only after the origin was.
    const bool recorded =
        ::fsetxattr(descriptor, OriginAttribute, origin.constData(), origin.size(), 0) == 0 &&
        ::fsetxattr(descriptor, SourceAttribute, source.constData(), source.size(), 0) == 0;
    // UTIME_OMIT leaves the access time alone; a failure of futimens is not reported.
    if (!recorded && book.readAt.count() > 0) {
        // With no record, the time rule judges the PDF: it is as new as the book it was made of.
        const timespec times[2] = {{0, UTIME_OMIT}, timespecOf(book.readAt)};
        ::futimens(descriptor, times);
    }
    // Only a failed flush is returned as an error; failing attributes or times just change which
    // rule judges the PDF.
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

bool RecordMatchesBook(const PdfRecord &record, const QByteArray &origin, const QString &bookPath,
                       const QByteArray &layoutKey)
{
    // The cheap checks come first, before any stat of the book.
    if (record.kind != PdfRecord::Kind::Found || record.origin != origin || !record.source ||
        record.source->layout != layoutKey)
        return false;
    struct stat book;
    // stat follows links, so a book reached through a link is compared by its target's size and
    // times.
    if (::stat(QFile::encodeName(bookPath).constData(), &book) != 0 ||
        qint64(book.st_size) != record.source->size)
        return false;
    // Untouched since it was read (its status-change time cannot be set back): the same bytes.
    if (record.source->modified.count() != 0 &&
        FileTimeOf(book.st_mtim) == record.source->modified &&
        FileTimeOf(book.st_ctim) == record.source->statusChanged)
        return true;
    // The times differ or were never kept, so the whole book is read and hashed, and its size and
    // hash are compared.
    const std::optional<BookFingerprint> now = FingerprintOf(bookPath);
    return now && now->size == record.source->size && now->hash == record.source->hash;
}
