/*
 * Owns one read-only libzip handle and the entry readers opened from it. Each failing call stores
 * its code and text in m_failure and clears libzip's error state, so failure() describes only the
 * latest failure. entry() copies the fields libzip marks valid into a ZipEntryInfo and uses 0 for
 * the rest. openEntry() hands out a move-only reader that closes its libzip file when it is
 * destroyed.
 */
#include "unzip/ZipArchive.h"

#include <QFile>
#include <sys/stat.h>
#include <utility>
#include <zip.h>

namespace
{

ZipFailure failureOf(zip_error_t *error)
{
    const int code = zip_error_code_zip(error);
    const QString text = QString::fromUtf8(zip_error_strerror(error));
    // libzip ends its text with the system's words for a failed system call, as the C library
    // gives them in the user's language.
    if (zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0) {
        const Wording system = SystemWording(zip_error_code_system(error));
        // The tail is swapped for the English words only when the text ends with exactly the
        // localized words; otherwise both wordings carry the same text.
        if (!system.text.isEmpty() && text.endsWith(system.text))
            return {code, {text, text.chopped(system.text.size()) + system.english}};
    }
    return {code, SameInEveryLanguage(text)};
}

} // namespace

bool ZipEntryInfo::isSymlink() const
{
    return unixMode && S_ISLNK(*unixMode);
}

ZipEntryReader::ZipEntryReader(ZipEntryReader &&other) noexcept
    : m_file(std::exchange(other.m_file, nullptr))
{
}

ZipEntryReader &ZipEntryReader::operator=(ZipEntryReader &&other) noexcept
{
    // The old file passes to other, whose destructor closes it.
    std::swap(m_file, other.m_file);
    return *this;
}

ZipEntryReader::~ZipEntryReader()
{
    if (m_file)
        zip_fclose(m_file);
}

std::int64_t ZipEntryReader::read(char *buffer, std::uint64_t size)
{
    return zip_fread(m_file, buffer, size);
}

ZipFailure ZipEntryReader::failure() const
{
    return failureOf(zip_file_get_error(m_file));
}

ZipArchive::~ZipArchive()
{
    // zip_discard closes the handle without writing anything, since nothing is changed.
    if (m_zip)
        zip_discard(m_zip);
}

bool ZipArchive::open(const QString &path)
{
    m_path = path;
    int code = 0;
    const QByteArray encoded = QFile::encodeName(path);
    m_zip = zip_open(encoded.constData(), ZIP_RDONLY, &code);
    // On failure m_zip stays null, so the destructor skips it. The code is turned into a
    // zip_error_t only to get its text.
    if (!m_zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        m_failure = failureOf(&error);
        zip_error_fini(&error);
        return false;
    }
    return true;
}

std::uint64_t ZipArchive::entryCount() const
{
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    // A negative count, libzip's error value, is reported as no entries.
    return count < 0 ? 0 : static_cast<std::uint64_t>(count);
}

std::optional<ZipEntryInfo> ZipArchive::entry(std::uint64_t index)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
        takeFailure();
        return std::nullopt;
    }
    ZipEntryInfo info;
    info.name = QString::fromUtf8(st.name);
    // Fields that libzip does not mark valid read as 0.
    info.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    info.packedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
    info.crc = (st.valid & ZIP_STAT_CRC) ? st.crc : 0;
    info.mtime = (st.valid & ZIP_STAT_MTIME) ? st.mtime : 0;
    info.method = (st.valid & ZIP_STAT_COMP_METHOD) ? st.comp_method : 0;
    info.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
    info.isFolder = info.name.endsWith(QLatin1Char('/'));

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(m_zip, index, 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX) {
        // The Unix mode sits in the upper 16 bits of the external attributes.
        const unsigned mode = attributes >> 16;
        if (mode != 0) // some writers mark the entry as Unix-made but store no mode
            info.unixMode = mode;
    }
    return info;
}

std::optional<ZipEntryReader> ZipArchive::openEntry(std::uint64_t index, const QByteArray &password)
{
    zip_file_t *file = zip_fopen_index_encrypted(
        m_zip, index, 0, password.isEmpty() ? nullptr : password.constData());
    if (!file) {
        takeFailure();
        return std::nullopt;
    }
    return ZipEntryReader(file);
}

void ZipArchive::takeFailure()
{
    zip_error_t *error = zip_get_error(m_zip);
    m_failure = failureOf(error);
    // Clearing keeps an old error from being read as the cause of a later failure.
    zip_error_clear(m_zip);
}

QString LibzipVersionText()
{
    return QString::fromLatin1(zip_libzip_version());
}
