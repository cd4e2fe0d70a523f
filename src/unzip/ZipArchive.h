#pragma once

#include "base/Wording.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>

struct zip;
struct zip_file;

// Thin RAII binding over libzip: one open archive, read only. Each thread that reads entries
// needs its own ZipArchive, because a libzip handle must not be shared between threads.

struct ZipEntryInfo {
    QString name; // as stored, "/" separated, decoded to UTF-8
    std::uint64_t size = 0;
    std::uint64_t packedSize = 0;
    std::uint32_t crc = 0;
    std::time_t mtime = 0;
    int method = 0;
    bool encrypted = false;
    bool isFolder = false;            // the name ends with "/"
    std::optional<unsigned> unixMode; // st_mode from a Unix-made entry, when it holds one
    bool isSymlink() const;
};

// The outcome of a libzip call that failed: its error code and its text (libzip's words are
// English; the system's words it quotes are in both wordings).
struct ZipFailure {
    int code = 0;
    Wording text;
};

class ZipEntryReader
{
public:
    ZipEntryReader() = default;
    ZipEntryReader(const ZipEntryReader &) = delete;
    ZipEntryReader &operator=(const ZipEntryReader &) = delete;
    ZipEntryReader(ZipEntryReader &&other) noexcept;
    ZipEntryReader &operator=(ZipEntryReader &&other) noexcept;
    ~ZipEntryReader();

    // Bytes read into buffer, 0 at the end (the CRC was checked then), -1 on failure.
    std::int64_t read(char *buffer, std::uint64_t size);
    ZipFailure failure() const;

private:
    friend class ZipArchive;
    explicit ZipEntryReader(zip_file *file) : m_file(file) {}
    zip_file *m_file = nullptr;
};

class ZipArchive
{
public:
    ZipArchive() = default;
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;
    ~ZipArchive();

    // Opens the archive read only; on failure the reason is in failure().
    bool open(const QString &path);
    QString path() const { return m_path; } // as given to open()
    ZipFailure failure() const { return m_failure; }

    std::uint64_t entryCount() const;
    std::optional<ZipEntryInfo> entry(std::uint64_t index);

    // Opens an entry for reading, decrypting it with password when it is encrypted. An
    // encrypted entry without a password fails with ZIP_ER_NOPASSWD, a wrong one (as far as the
    // archive's check value can tell) with ZIP_ER_WRONGPASSWD.
    std::optional<ZipEntryReader> openEntry(std::uint64_t index, const QByteArray &password);

private:
    void takeFailure();
    zip *m_zip = nullptr;
    QString m_path;
    ZipFailure m_failure;
};

// The version of the libzip in use, as its own text ("1.7.3").
QString LibzipVersionText();
