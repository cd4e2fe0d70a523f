/*
 * Writes ZIP fixtures with libzip from FixtureEntry descriptions and reads results back for the
 * tests to compare. WriteZip adds the entries in vector order and applies each entry's optional
 * mode, encryption and time. It reports the first failure as text instead of failing on its own,
 * so the caller decides how to stop. TreeOf and ReadFile then give the unpacked tree and file
 * contents in a form that compares directly.
 */
#include "ZipFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <zip.h>

FixtureEntry FileEntry(const QByteArray &name, const QByteArray &data)
{
    FixtureEntry entry;
    entry.name = name;
    entry.data = data;
    return entry;
}

FixtureEntry FolderEntry(const QByteArray &name)
{
    FixtureEntry entry;
    entry.name = name;
    return entry;
}

QString WriteZip(const QString &path, const std::vector<FixtureEntry> &entries)
{
    int code = 0;
    // ZIP_TRUNCATE replaces any archive already at the path instead of adding to it.
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!za)
        return QStringLiteral("zip_open failed: %1").arg(code);
    // The error text is read before zip_discard frees the handle, and discarding means this call
    // leaves no archive written.
    auto fail = [za](const QByteArray &what) {
        const QString text = QStringLiteral("%1: %2").arg(QString::fromUtf8(what),
                                                          QString::fromUtf8(zip_strerror(za)));
        zip_discard(za);
        return text;
    };
    for (const FixtureEntry &entry : entries) {
        zip_int64_t index;
        // A name ending in "/" becomes a folder entry; its data, if any, is ignored.
        if (entry.name.endsWith('/')) {
            index = zip_dir_add(za, entry.name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The entries vector outlives zip_close, so libzip may read the bytes in place.
            zip_source_t *source =
                zip_source_buffer(za, entry.data.constData(), entry.data.size(), 0);
            index =
                source ? zip_file_add(za, entry.name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
            // A source that could not be added still belongs to the caller and is freed here. Once
            // it is added, the archive owns it.
            if (index < 0 && source)
                zip_source_free(source);
        }
        if (index < 0)
            return fail("add " + entry.name);
        if (entry.unixMode &&
            zip_file_set_external_attributes(za, index, 0, ZIP_OPSYS_UNIX, *entry.unixMode << 16))
            return fail("attributes " + entry.name);
        if (entry.encryption &&
            zip_file_set_encryption(za, index, entry.encryption, entry.password.constData()))
            return fail("encryption " + entry.name);
        // An mtime of 0 skips the call and keeps libzip's default.
        if (entry.mtime && zip_file_set_mtime(za, index, entry.mtime, 0))
            return fail("mtime " + entry.name);
    }
    // The archive is only written to disk here, and a failure at this point is discarded like any
    // other.
    if (zip_close(za) != 0)
        return fail("close");
    return {};
}

std::optional<QByteArray> ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList TreeOf(const QString &root)
{
    QStringList found;
    // Files only, hidden and system entries included. Folders never appear, not even empty ones,
    // so folder entries must be checked on their own.
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext())
        found.append(base.relativeFilePath(it.next()));
    found.sort();
    return found;
}
