#include "base/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace
{

// Where the build puts the compiled translations among the program's resources.
const QString TranslationsFolder = QStringLiteral(":/i18n");

struct InstalledTranslators {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

InstalledTranslators &installed()
{
    static InstalledTranslators translators;
    return translators;
}

void remove(std::unique_ptr<QTranslator> &translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

} // namespace

QStringList TranslatedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString InstallTranslations(const QLocale &locale)
{
    InstalledTranslators &translators = installed();
    remove(translators.program);
    remove(translators.qt);

    // QTranslator goes through the locale's languages in order, each with and without its
    // territory ("de_AT", then "de"), and takes the first it has; "C" and English find none.
    auto program = std::make_unique<QTranslator>();
    if (!program->load(locale, QStringLiteral("quiremill"), QStringLiteral("_"),
                       TranslationsFolder))
        return QString();
    const QString language = program->language().section(QLatin1Char('_'), 0, 0);
    QCoreApplication::installTranslator(program.get());
    translators.program = std::move(program);

    // Qt's own texts in the same language as ours, never in another.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, TranslationsFolder)) {
        QCoreApplication::installTranslator(qt.get());
        translators.qt = std::move(qt);
    }
    return language;
}
