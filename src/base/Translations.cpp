/*
 * Installs the translations as QTranslator objects that a function-local static owns, so each call
 * of InstallTranslations() removes the previous ones before it installs new ones.
 * TranslatedLanguages() lists the compiled-in files, ChooseTranslation() picks one of them, and
 * InstallTranslations() loads that file, plus Qt's own translation when there is one. Two atomic
 * flags record whether a non-English translation is installed and whether it reads right to left;
 * RightToLeftLanguage(), PathAmongWords() and TranslateCount() read them. English plurals come
 * from a separate translator that is never installed and is consulted directly.
 */
#include "base/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace
{

// Where the build puts the compiled translations among the program's resources.
const QString TranslationsFolder = QStringLiteral(":/i18n");
const QString ProgramPrefix = QStringLiteral("quiremill_");
// English needs no translation but for its plural forms, which this one holds.
const QString EnglishPluralsFile = QStringLiteral("quiremill_en");

struct InstalledTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

// The translators live until the program exits; QCoreApplication only refers to them, so these
// unique_ptrs are their owners.
InstalledTranslators &installed()
{
    static InstalledTranslators translators;
    return translators;
}

// Whether a translation into another language than English is installed. Texts are translated on
// worker threads too (the unpacking of the converter), hence the atomic.
std::atomic<bool> &otherLanguageInstalled()
{
    static std::atomic<bool> installed{false};
    return installed;
}

std::atomic<bool> &rightToLeftInstalled()
{
    static std::atomic<bool> rightToLeft{false};
    return rightToLeft;
}

// Removal from the application comes before reset, so the application never keeps a pointer to a
// deleted translator.
void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

const QTranslator &englishPlurals()
{
    // Loaded once, on first use, by a thread-safe static initialisation. A missing file only
    // warns: its lookups then come back empty, and TranslateCount falls back on the source text.
    static const std::unique_ptr<QTranslator> plurals = [] {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(EnglishPluralsFile, TranslationsFolder))
            qWarning("quiremill: the English plural forms are missing from the program");
        return translator;
    }();
    return *plurals;
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(TranslationsFolder)
            .entryList({ProgramPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // "quiremill_pt_BR.qm" loses its ten-character prefix and its ".qm" suffix, which leaves
        // "pt_BR"; "en" is dropped because it holds only plurals.
        const QString language = file.mid(ProgramPrefix.size()).chopped(3);
        if (language != QLatin1String("en"))
            languages.append(language);
    }
    return languages;
}

// Example: wanted "de-AT" with ["de", "de_CH"] offered; "de" becomes languageAlone, "de_CH" only
// sameScript, so the result is "de". An exact territory-and-script match returns at once, even
// after a languageAlone has been found.
QString ChooseTranslation(const QStringList &uiLanguages, const QStringList &available)
{
    for (const QString &name : uiLanguages) {
        const QLocale wanted(name);
        if (wanted.language() == QLocale::English)
            return QString();
        if (wanted.language() == QLocale::C || wanted.language() == QLocale::AnyLanguage)
            continue;
        QString sameScript;
        QString languageAlone;
        for (const QString &translation : available) {
            const QLocale offered(translation);
            if (offered.language() != wanted.language())
                continue;
            if (!translation.contains(QLatin1Char('_')))
                languageAlone = translation;
            else if (offered.territory() == wanted.territory() &&
                     offered.script() == wanted.script())
                return translation;
            else if (sameScript.isEmpty() && offered.script() == wanted.script())
                sameScript = translation;
        }
        if (!languageAlone.isEmpty())
            return languageAlone;
        if (!sameScript.isEmpty())
            return sameScript;
    }
    return QString();
}

QString InstallTranslations(const QLocale &locale)
{
    InstalledTranslators &translators = installed();
    // Flags and translators are cleared first, so a failed load below returns empty with nothing
    // installed, and TranslateCount then uses the English plurals.
    otherLanguageInstalled() = false;
    rightToLeftInstalled() = false;
    remove(translators.program);
    remove(translators.qt);

    // English comes as its plurals alone: for an English locale, and for "C" and every language
    // without a translation.
    const QString language = ChooseTranslation(locale.uiLanguages(), TranslatedLanguages());
    auto program = std::make_unique<QTranslator>();
    if (!program->load(language.isEmpty() ? EnglishPluralsFile : ProgramPrefix + language,
                       TranslationsFolder))
        return QString();
    // Qt's own texts in the same language as ours, never in another; installed first, so that
    // ours answer before them.
    auto qt = std::make_unique<QTranslator>();
    if (!language.isEmpty() && qt->load(QStringLiteral("qtbase_") + language, TranslationsFolder)) {
        QCoreApplication::installTranslator(qt.get());
        translators.qt = std::move(qt);
    }
    otherLanguageInstalled() = !language.isEmpty();
    rightToLeftInstalled() =
        !language.isEmpty() && QLocale(language).textDirection() == Qt::RightToLeft;
    QCoreApplication::installTranslator(program.get());
    translators.program = std::move(program);
    return language;
}

bool RightToLeftLanguage()
{
    return rightToLeftInstalled();
}

QString PathAmongWords(const QString &path)
{
    if (!RightToLeftLanguage())
        return path;
    return QChar(0x2066) + path + QChar(0x2069);
}

QString TranslateText(const char *context, const char *source, TextLanguage language)
{
    if (language == TextLanguage::English)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source);
}

QString TranslateCount(const char *context, const char *source, int n, TextLanguage language)
{
    // QTranslator::translate leaves "%n" as it is, unlike QCoreApplication::translate, hence the
    // replacement below: "%n book(s)" with n = 3 and no entry gives "3 book(s)".
    if (language == TextLanguage::User && otherLanguageInstalled())
        return QCoreApplication::translate(context, source, nullptr, n);
    QString text = englishPlurals().translate(context, source, nullptr, n);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return text.replace(QLatin1String("%n"), QString::number(n));
}
