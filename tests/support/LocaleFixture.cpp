/*
 * Builds locales with localedef and swaps process-wide locale settings for tests, undoing each
 * swap in a destructor. The helpers in the unnamed namespace save an environment variable as set
 * or unset, restore it either way, and set or clear one. GermanSystemMessages and
 * ScopedLocaleEnvironment save their variables in member initialisers, before their constructors
 * change anything.
 */
#include "LocaleFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <clocale>
#include <cstring>

namespace
{

std::optional<QByteArray> SavedVariable(const char *name)
{
    // Only an unset variable becomes nullopt; a variable set to an empty value is saved as empty
    // and restored as empty rather than removed.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void RestoreVariable(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

void SetOrUnset(const char *name, const QString &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, QFile::encodeName(value));
}

} // namespace

bool LocaledefAvailable()
{
    return !QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty();
}

QString MakeLetterLocale(const QString &folder, QString *output)
{
    // Takes the part before the first dot, en_US, as the language.
    return MakeLocale(folder, LetterLocaleName.section(QLatin1Char('.'), 0, 0), output);
}

QString MakeLocale(const QString &folder, const QString &language, QString *output)
{
    if (!QDir().mkpath(folder))
        return QString();
    const QString target = folder + QLatin1Char('/') + language + QStringLiteral(".UTF-8");
    QProcess localedef;
    localedef.setProcessChannelMode(QProcess::MergedChannels);
    localedef.start(
        QStringLiteral("localedef"),
        {QStringLiteral("-i"), language, QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
    // Allows localedef up to two minutes to finish.
    const bool finished = localedef.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(localedef.readAll());
    if (!finished || localedef.exitStatus() != QProcess::NormalExit)
        return QString();
    // Status 1 means warnings with the output written; anything higher wrote nothing usable.
    if (localedef.exitCode() > 1 || !QFileInfo::exists(target + QStringLiteral("/LC_PAPER")))
        return QString();
    // Success requires a normal exit, a status of at most 1 and an LC_PAPER file in the target;
    // the caller gets the parent folder, which is what LOCPATH names.
    return folder;
}

GermanSystemMessages::GermanSystemMessages()
    : m_language(SavedVariable("LANGUAGE")), m_localePath(SavedVariable("LOCPATH")),
      m_before(::setlocale(LC_MESSAGES, nullptr))
{
    // Builds into a temporary folder that lives as long as this object. If the build fails, the
    // environment is left untouched and active() stays false.
    const QString locales = MakeLocale(m_locales.path(), QStringLiteral("de_DE"));
    if (locales.isEmpty())
        return;
    // LANGUAGE would choose the messages' language over the locale's.
    qunsetenv("LANGUAGE");
    qputenv("LOCPATH", QFile::encodeName(locales));
    // Counts as active only when the C library's text for EACCES differs from the English one, so
    // a library without German messages leaves active() false.
    m_active = ::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr &&
               QString::fromLocal8Bit(std::strerror(EACCES)) != "Permission denied";
}

GermanSystemMessages::~GermanSystemMessages()
{
    ::setlocale(LC_MESSAGES, m_before.constData());
    RestoreVariable("LANGUAGE", m_language);
    RestoreVariable("LOCPATH", m_localePath);
}

ScopedLocaleEnvironment::ScopedLocaleEnvironment(const QString &lcAll, const QString &localePath)
    : m_savedLcAll(SavedVariable("LC_ALL")), m_savedLocPath(SavedVariable("LOCPATH"))
{
    SetOrUnset("LC_ALL", lcAll);
    SetOrUnset("LOCPATH", localePath);
}

ScopedLocaleEnvironment::~ScopedLocaleEnvironment()
{
    RestoreVariable("LC_ALL", m_savedLcAll);
    RestoreVariable("LOCPATH", m_savedLocPath);
}
