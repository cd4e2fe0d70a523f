#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ctime>
#include <optional>
#include <vector>

// Small archives for the unzip tests, written with libzip.
struct FixtureEntry {
    QByteArray name;
    QByteArray data;
    std::optional<unsigned> unixMode; // full st_mode, e.g. S_IFREG | 0755
    int encryption = 0;               // a ZIP_EM_* value
    QByteArray password;
    std::time_t mtime = 0; // 0: libzip's default (now)
};

FixtureEntry FileEntry(const QByteArray &name, const QByteArray &data);
FixtureEntry FolderEntry(const QByteArray &name); // name ends with "/"

// Writes the archive; QFAIL-style problems come back as a non-empty text.
QString WriteZip(const QString &path, const std::vector<FixtureEntry> &entries);

// Reads a whole file, or nothing when it cannot be opened.
std::optional<QByteArray> ReadFile(const QString &path);

// Every file and link below root, relative and sorted ("a/b.txt").
QStringList TreeOf(const QString &root);
