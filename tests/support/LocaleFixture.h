#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Locales made for a test, so paper-size tests and tests of the system's words in another language
// do not depend on what the machine has generated.

// The name of the locale MakeLetterLocale builds.
inline const QString LetterLocaleName = QStringLiteral("en_US.UTF-8");

// Whether localedef can be run at all; tests skip without it.
bool LocaledefAvailable();

// Compiles en_US.UTF-8 (Letter paper) with localedef into the folder; returns the folder to name
// in LOCPATH, or an empty string when localedef failed (the sources come from Debian's
// "locales" package); what localedef printed goes to *output when given. Takes a few seconds.
QString MakeLetterLocale(const QString &folder, QString *output = nullptr);

// Compiles the UTF-8 locale of `language` ("de_DE" gives de_DE.UTF-8) into the folder, as
// MakeLetterLocale does.
QString MakeLocale(const QString &folder, const QString &language, QString *output = nullptr);

// Sets LC_ALL and LOCPATH (unset when localePath is empty) for the test's own process and puts
// the old values back when it goes. Child processes started meanwhile inherit them too.
// While it lives the C library speaks German (strerror, say), from a German locale made for the
// test: this machine may have none made. active() is false where none can be made or the library
// has no German messages; everything then stays as it was. Child processes started meanwhile
// find the locale too (LOCPATH).
class GermanSystemMessages
{
public:
    GermanSystemMessages();
    ~GermanSystemMessages();
    GermanSystemMessages(const GermanSystemMessages &) = delete;
    GermanSystemMessages &operator=(const GermanSystemMessages &) = delete;

    bool active() const { return m_active; }

private:
    QTemporaryDir m_locales;
    std::optional<QByteArray> m_language;
    std::optional<QByteArray> m_localePath;
    QByteArray m_before;
    bool m_active = false;
};

class ScopedLocaleEnvironment
{
public:
    ScopedLocaleEnvironment(const QString &lcAll, const QString &localePath = QString());
    ~ScopedLocaleEnvironment();
    ScopedLocaleEnvironment(const ScopedLocaleEnvironment &) = delete;
    ScopedLocaleEnvironment &operator=(const ScopedLocaleEnvironment &) = delete;

private:
    std::optional<QByteArray> m_savedLcAll;
    std::optional<QByteArray> m_savedLocPath;
};
