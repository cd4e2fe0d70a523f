#include "base/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <atomic>
#include <memory>

namespace
{

// Where the build puts the compiled translations among the program's resources.
const QString TranslationsFolder = QStringLiteral(":/i18n");
// English needs no translation but for its plural forms, which this one holds.
const QString EnglishPluralsFile = QStringLiteral("quiremill_en");

struct InstalledTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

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

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

const QTranslator &englishPlurals()
{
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
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString InstallTranslations(const QLocale &locale)
{
    InstalledTranslators &translators = installed();
    otherLanguageInstalled() = false;
    remove(translators.program);
    remove(translators.qt);

    // QTranslator goes through the locale's languages in order, each with and without its
    // territory ("de_AT", then "de"), and takes the first it has. English comes as its plurals
    // alone: for an English locale, and for "C" and every language without a translation.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("quiremill"), QStringLiteral("_"),
                       TranslationsFolder) &&
        !program->load(EnglishPluralsFile, TranslationsFolder))
        return QString();
    const QString language = program->language().section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(program.get());
    translators.program = std::move(program);
    if (language == QLatin1String("en"))
        return QString();
    otherLanguageInstalled() = true;

    // Qt's own texts in the same language as ours, never in another.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, TranslationsFolder)) {
        QCoreApplication::installTranslator(qt.get());
        translators.qt = std::move(qt);
    }
    return language;
}

QString TranslateText(const char *context, const char *source, TextLanguage language)
{
    if (language == TextLanguage::English)
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source);
}

QString TranslateCount(const char *context, const char *source, int n, TextLanguage language)
{
    if (language == TextLanguage::User && otherLanguageInstalled())
        return QCoreApplication::translate(context, source, nullptr, n);
    QString text = englishPlurals().translate(context, source, nullptr, n);
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    return text.replace(QLatin1String("%n"), QString::number(n));
}
