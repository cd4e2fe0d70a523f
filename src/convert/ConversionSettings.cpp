#include "convert/ConversionSettings.h"

#include "base/FilePaths.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "convert/PaperSize.h"

#include <QFile>
#include <QThread>

#include <algorithm>

namespace
{

// Converters per core: each spends most of its time waiting on its browser engine and its PDF
// writer, so the cores stay busy only with several at once.
constexpr int ConvertersPerCore = 4;

int readCount(const SettingsStore &settings, const QString &key, int fallback)
{
    bool ok = false;
    const int value = settings.read(key, QString()).trimmed().toInt(&ok);
    return ok && value >= 0 ? value : fallback;
}

// MemAvailable of /proc/meminfo, in bytes; 0 when it cannot be read. The file reports no size,
// so it is read whole rather than line by line until its end.
qint64 availableMemory()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : meminfo.readAll().split('\n')) {
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

ConversionSettings ReadConversionSettings(const SettingsStore &settings)
{
    ConversionSettings result;
    result.conversionsAtOnce = readCount(settings, SettingKey::ConversionsAtOnce, 0);
    result.stallTimeoutSeconds =
        readCount(settings, SettingKey::StallTimeoutSeconds, DefaultStallTimeoutSeconds);
    result.paperSize = settings.read(SettingKey::PaperSize, QString());
    return result;
}

OutputChoice ReadOutputChoice(const SettingsStore &settings)
{
    const auto chosen = [&settings](const QString &key, const QString &fallback) {
        try {
            return SettingsStore::readBoolean(settings.read(key, fallback));
        } catch (const RuntimeError &) {
            return false;
        }
    };
    OutputChoice choice;
    // The window takes the first option that reads true, and a missing first option reads true.
    choice.besideOriginal = !chosen(SettingKey::Option1, QStringLiteral("1")) &&
                            chosen(SettingKey::Option2, QStringLiteral("0"));
    choice.intoFolder = !choice.besideOriginal;
    if (!choice.intoFolder)
        return choice;
    QString desktop;
    try {
        desktop = DesktopFolder();
    } catch (const RuntimeError &) {
        // No home either: only a stored folder can name one.
    }
    choice.folderText = settings.read(SettingKey::Text1, desktop);
    return choice;
}

QString ConversionSettings::converterPaperSize() const
{
    return PaperSizeNameFor(paperSize, LocalePaperSize());
}

MachineResources CurrentMachineResources()
{
    return MachineResources{std::max(1, QThread::idealThreadCount()), availableMemory()};
}

int ConversionsAtOnceFor(int setting, int books, const MachineResources &machine)
{
    const int wanted = std::max(1, books);
    if (setting > 0)
        return std::min(setting, wanted);
    int count = std::max(1, machine.cores) * ConvertersPerCore;
    if (machine.availableMemory > 0)
        count = std::min<qint64>(count, machine.availableMemory / 2 / ConverterPeakMemory);
    return std::clamp(count, 1, wanted);
}
