#include "convert/BookText.h"

#include "base/FilePaths.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace
{

// The Palm database header: the type and creator at 60, the number of records at 76 and the
// table of record offsets from 78; record 0 starts with the text's header, whose bytes 4 to 7
// hold the text length.
constexpr qint64 TypeOffset = 60;
constexpr qint64 RecordCountOffset = 76;
constexpr qint64 FirstRecordOffset = 78;
constexpr qint64 TextLengthInRecord = 4;

} // namespace

std::optional<qint64> BookTextLength(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFileForReading(file))
        return std::nullopt;
    const QByteArray header = file.read(FirstRecordOffset + 4);
    if (header.size() < FirstRecordOffset + 4)
        return std::nullopt;
    const QByteArray type = header.mid(TypeOffset, 8);
    if (type != "BOOKMOBI" && type != "TEXtREAd")
        return std::nullopt;
    if (qFromBigEndian<quint16>(header.constData() + RecordCountOffset) == 0)
        return std::nullopt;
    const quint32 record = qFromBigEndian<quint32>(header.constData() + FirstRecordOffset);
    if (!file.seek(record + TextLengthInRecord))
        return std::nullopt;
    const QByteArray length = file.read(4);
    if (length.size() != 4)
        return std::nullopt;
    return qFromBigEndian<quint32>(length.constData());
}

qint64 BookWorkSize(const QString &path)
{
    return BookTextLength(path).value_or(QFileInfo(path).size());
}
