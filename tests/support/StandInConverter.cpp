#include "StandInConverter.h"

#include "TestEnvironment.h"

#include <QFile>

QStringList LinesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Empty lines are dropped, including the one split leaves after a final newline, so "a\nb\n"
    // gives the two lines "a" and "b".
    lines.removeAll(QString());
    return lines;
}

QByteArray StandInPdf(const QString &text)
{
    return "%PDF-1.4\n% " + text.toUtf8() + "\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n";
}

QString WriteConverterScript(const QString &path, const QByteArray &script)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
        return QString();
    file.close();
    // Only the owner may read, write and run the script. A failed open, a short write or a refused
    // permission change each give an empty path.
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner)
               ? path
               : QString();
}

ConverterOverride::ConverterOverride(const QString &path)
{
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(path));
}

ConverterOverride::~ConverterOverride()
{
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
}

StandInConverter::StandInConverter()
{
    // The script comes from a path fixed at build time and lands as "ebook-convert" in m_dir,
    // which is removed together with this object.
    QFile::copy(QStringLiteral(QUIREMILL_STAND_IN_CONVERTER), path());
    QFile(path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ExeOwner);
}

StandInConverter::~StandInConverter()
{
    // The variable is unset even when install() was never called.
    qunsetenv("QUIREMILL_EBOOK_CONVERT");
}

void StandInConverter::install()
{
    qputenv("QUIREMILL_EBOOK_CONVERT", QFile::encodeName(path()));
}

QString StandInConverter::writeBook(const QString &path, const QString &result, double sleepSeconds,
                                    const QString &text, const QString &commands)
{
    // Example: writeBook(p, "fail", 0.5) writes the line RESULT=fail SLEEP=0.5 TEXT='' ; the text
    // is wrapped in single quotes so the shell reads it as one word.
    QString book =
        QStringLiteral("RESULT=%1 SLEEP=%2 TEXT='%3'\n").arg(result).arg(sleepSeconds).arg(text);
    if (!commands.isEmpty())
        book += commands + QLatin1Char('\n');
    return writeFile(path, book.toUtf8());
}

QStringList StandInConverter::started() const
{
    return LinesOf(m_dir.filePath(QStringLiteral("started")));
}

int StandInConverter::mostAtOnce() const
{
    int most = 0;
    // A line that is not a number counts as 0, and with no record at all the result stays 0.
    for (const QString &count : LinesOf(m_dir.filePath(QStringLiteral("counts"))))
        most = qMax(most, count.trimmed().toInt());
    return most;
}

QList<qint64> StandInConverter::processIds() const
{
    QList<qint64> pids;
    for (const QString &pid : LinesOf(m_dir.filePath(QStringLiteral("pids"))))
        pids.append(pid.toLongLong());
    return pids;
}
