/*
 * Checks the translation functions. InstallTranslations() takes a locale, installs the matching
 * catalogues and returns the code of the language it used, with an empty code for English.
 * ChooseTranslation() picks a file from a preference list, TranslateText() and TranslateCount()
 * translate with an option to force English, PathAmongWords() wraps paths for right-to-left text,
 * and the error report is built in the installed language. Two helpers each read one string, one
 * from the program's catalogue and one from Qt's, so each row can tell which catalogues are
 * active. cleanup() returns to the C locale so that no language leaks into the next test.
 */
#include "base/GuardedSteps.h"
#include "base/Translations.h"

#include <QCoreApplication>
#include <QtTest>

// The program's language: which translation a locale installs (ours with Qt's own beside it, or
// English), counts in each language's plural forms, and the English kept for scripts.
class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void languageOfTheLocale_data();
    void languageOfTheLocale();
    void theFirstLanguageWithATranslationWins_data();
    void theFirstLanguageWithATranslationWins();
    void everyLanguageOfTheBuildInstalls();
    void pathsAreIsolatedUnderARightToLeftLanguage_data();
    void pathsAreIsolatedUnderARightToLeftLanguage();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void englishForScriptsWhateverTheLanguage();
    void errorReportInTheLanguage_data();
    void errorReportInTheLanguage();
};

namespace
{

QString done()
{
    // A string from the program's own catalogue, used to tell whether its translation is
    // installed.
    return QCoreApplication::translate("ConversionReport", "Done.");
}

// A text of Qt's own: the Yes button of every question.
QString qtYes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

// %n marks the count, so that the translation picks a plural form and puts the number in its
// place.
const char BooksConverted[] = "%n book(s) converted";

} // namespace

void TestTranslations::cleanup()
{
    // Installing the C locale drops every translation and leaves English for the next test.
    InstallTranslations(QLocale::c());
}

void TestTranslations::languageOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QString>("yes");
    // Each row gives the language code InstallTranslations() must return, where empty means
    // English, and the two texts expected once it is installed; regional locales fall back to
    // their language's file.
    QTest::newRow("German") << "de_DE"
                            << "de"
                            << "Fertig."
                            << "&Ja";
    QTest::newRow("German, Austria") << "de_AT"
                                     << "de"
                                     << "Fertig."
                                     << "&Ja";
    QTest::newRow("German, Switzerland") << "de_CH"
                                         << "de"
                                         << "Fertig."
                                         << "&Ja";
    QTest::newRow("French") << "fr_FR"
                            << "fr"
                            << "Terminé."
                            << "&Oui";
    QTest::newRow("French, Canada") << "fr_CA"
                                    << "fr"
                                    << "Terminé."
                                    << "&Oui";
    QTest::newRow("Spanish") << "es_ES"
                             << "es"
                             << "Listo."
                             << "&Sí";
    QTest::newRow("Spanish, Mexico") << "es_MX"
                                     << "es"
                                     << "Listo."
                                     << "&Sí";
    QTest::newRow("C") << "C"
                       << ""
                       << "Done."
                       << "&Yes";
    QTest::newRow("English, United States") << "en_US"
                                            << ""
                                            << "Done."
                                            << "&Yes";
    QTest::newRow("English, Britain") << "en_GB"
                                      << ""
                                      << "Done."
                                      << "&Yes";
    QTest::newRow("Japanese") << "ja_JP"
                              << "ja"
                              << "完了しました。"
                              << "はい(&Y)";
    QTest::newRow("Chinese, Simplified") << "zh_CN"
                                         << "zh_CN"
                                         << "已完成。"
                                         << "是(&Y)";
    // Singapore shares the simplified file, while Taiwan and Hong Kong match no file and get
    // English.
    QTest::newRow("Chinese, Singapore: written as in China") << "zh_SG"
                                                             << "zh_CN"
                                                             << "已完成。"
                                                             << "是(&Y)";
    QTest::newRow("Chinese, Taiwan: other characters, English") << "zh_TW"
                                                                << ""
                                                                << "Done."
                                                                << "&Yes";
    QTest::newRow("Chinese, Hong Kong: other characters, English") << "zh_HK"
                                                                   << ""
                                                                   << "Done."
                                                                   << "&Yes";
    QTest::newRow("Arabic") << "ar_EG"
                            << "ar"
                            << "تم."
                            << "&نعم";
    // A language with no file at all ends in English with an empty code.
    QTest::newRow("Swedish: no translation") << "sv_SE"
                                             << ""
                                             << "Done."
                                             << "&Yes";
}

void TestTranslations::languageOfTheLocale()
{
    QFETCH(QString, locale);
    // Whatever was installed before goes: nothing of the earlier language is left.
    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("de_DE"))), QStringLiteral("de"));
    // QTEST compares against the named column; German was installed just before, so the English
    // rows prove that it was removed.
    QTEST(InstallTranslations(QLocale(locale)), "language");
    QTEST(done(), "done");
    QTEST(qtYes(), "yes");
}

void TestTranslations::theFirstLanguageWithATranslationWins_data()
{
    // Rows give the user's languages in order, as hyphenated tags, and the file expected from the
    // list fixed below; an empty result means English.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("translation");
    QTest::newRow("the language's own file") << QStringList{"de-DE"} << "de";
    QTest::newRow("another territory: the language") << QStringList{"de-AT"} << "de";
    QTest::newRow("with its script") << QStringList{"de-Latn-CH"} << "de";
    // A territory without its own file falls back to another variant of its language, as pt-PT and
    // plain pt reach pt_BR, while zh-TW and zh-HK find no file.
    QTest::newRow("a variant's own territory") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("another variant of the same script") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("the language alone: its variant") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Chinese in China") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("Chinese alone: simplified") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Chinese in Singapore: simplified") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Chinese in Taiwan: traditional, none") << QStringList{"zh-TW"} << "";
    QTest::newRow("Chinese in Hong Kong: traditional, none")
        << QStringList{"zh-Hant-HK", "zh-HK"} << "";
    QTest::newRow("traditional, then German") << QStringList{"zh-TW", "de-DE"} << "de";
    QTest::newRow("untranslated, then the next") << QStringList{"sv", "fr", "de"} << "fr";
    QTest::newRow("the user's order, not ours") << QStringList{"es", "de"} << "es";
    // English in the list stops the search where it stands: before any match it gives English, and
    // after one it keeps the earlier language.
    QTest::newRow("English first ends the search") << QStringList{"en-US", "de"} << "";
    QTest::newRow("English later: the one before") << QStringList{"ja", "en"} << "ja";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
    QTest::newRow("Arabic of any country") << QStringList{"ar-MA"} << "ar";
}

void TestTranslations::theFirstLanguageWithATranslationWins()
{
    QFETCH(QStringList, uiLanguages);
    // The available files are passed in, so the choice is tested apart from the files the build
    // ships.
    const QStringList available{"de", "fr", "es", "it", "pt_BR", "pl", "ru", "ja", "zh_CN", "ar"};
    QTEST(ChooseTranslation(uiLanguages, available), "translation");
}

void TestTranslations::everyLanguageOfTheBuildInstalls()
{
    // The languages the build ships must include at least these six; the whole list is printed if
    // one is missing.
    const QStringList languages = TranslatedLanguages();
    for (const char *language : {"de", "fr", "es", "ja", "zh_CN", "ar"})
        QVERIFY2(languages.contains(QLatin1String(language)), qPrintable(languages.join(' ')));
    for (const QString &language : languages) {
        // Each code must install as itself, and both catalogues must then change their English
        // text.
        QCOMPARE(InstallTranslations(QLocale(language)), language);
        // Ours and Qt's own, in that language.
        QVERIFY2(done() != QLatin1String("Done."), qPrintable(language));
        QVERIFY2(qtYes() != QLatin1String("&Yes"), qPrintable(language));
        // RightToLeftLanguage() must be true for Arabic alone.
        QCOMPARE(RightToLeftLanguage(), language == QLatin1String("ar"));
    }
}

void TestTranslations::pathsAreIsolatedUnderARightToLeftLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shown");
    const QString path = QStringLiteral("/tmp/books/good.azw3");
    // U+2066 and U+2069 open and close a left-to-right isolate, so the slashes and dot of the path
    // keep their order inside Arabic text.
    QTest::newRow("Arabic") << "ar_EG" << QString(QChar(0x2066) + path + QChar(0x2069));
    // Left-to-right languages get the path back unchanged.
    QTest::newRow("English") << "C" << path;
    QTest::newRow("German") << "de_DE" << path;
    QTest::newRow("Japanese") << "ja_JP" << path;
}

void TestTranslations::pathsAreIsolatedUnderARightToLeftLanguage()
{
    QFETCH(QString, locale);
    InstallTranslations(QLocale(locale));
    QTEST(PathAmongWords(QStringLiteral("/tmp/books/good.azw3")), "shown");
}

void TestTranslations::countsTakeTheLanguagesPluralForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    // Rows trace each language's plural rules: English and German use one form for 1 and another
    // for 0 and more, French takes the singular for 0 too, and Japanese and Chinese have a single
    // form.
    QTest::newRow("English, one") << "C" << 1 << "1 book converted";
    QTest::newRow("English, none") << "C" << 0 << "0 books converted";
    QTest::newRow("English, several") << "en_US" << 3 << "3 books converted";
    QTest::newRow("English for an untranslated language") << "sv_SE" << 1 << "1 book converted";
    QTest::newRow("German, one") << "de_DE" << 1 << "1 Buch konvertiert";
    QTest::newRow("German, none") << "de_DE" << 0 << "0 Bücher konvertiert";
    QTest::newRow("German, several") << "de_DE" << 3 << "3 Bücher konvertiert";
    QTest::newRow("French, none is singular") << "fr_FR" << 0 << "0 livre converti";
    QTest::newRow("French, one") << "fr_FR" << 1 << "1 livre converti";
    QTest::newRow("French, several") << "fr_FR" << 2 << "2 livres convertis";
    QTest::newRow("Spanish, one") << "es_ES" << 1 << "1 libro convertido";
    QTest::newRow("Spanish, none") << "es_ES" << 0 << "0 libros convertidos";
    QTest::newRow("Spanish, several") << "es_ES" << 12 << "12 libros convertidos";
    QTest::newRow("Japanese, one form") << "ja_JP" << 1 << "1 冊の本を変換しました";
    QTest::newRow("Japanese, several") << "ja_JP" << 5 << "5 冊の本を変換しました";
    QTest::newRow("Chinese, one form") << "zh_CN" << 2 << "已转换 2 本书";
    // Arabic counts in six forms: none, one, two, three to ten, eleven to 99, and 100 on.
    QTest::newRow("Arabic, none") << "ar" << 0 << "لم يُحوَّل أي كتاب";
    QTest::newRow("Arabic, one") << "ar" << 1 << "تم تحويل كتاب واحد";
    QTest::newRow("Arabic, two") << "ar" << 2 << "تم تحويل كتابين";
    QTest::newRow("Arabic, three") << "ar" << 3 << "تم تحويل 3 كتب";
    QTest::newRow("Arabic, ten") << "ar" << 10 << "تم تحويل 10 كتب";
    QTest::newRow("Arabic, eleven") << "ar" << 11 << "تم تحويل 11 كتابًا";
    QTest::newRow("Arabic, a hundred") << "ar" << 100 << "تم تحويل 100 كتاب";
    // 103 takes the three-to-ten form because the rule looks at 103 modulo 100, which is 3, while
    // 100 itself, with remainder 0, takes the last form.
    QTest::newRow("Arabic, 103") << "ar" << 103 << "تم تحويل 103 كتب";
}

void TestTranslations::countsTakeTheLanguagesPluralForms()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    InstallTranslations(QLocale(locale));
    QTEST(TranslateCount("DesktopNotifier", BooksConverted, count), "text");
    // A plain tr() with a count reads the same: English too has its plural forms installed.
    QTEST(QCoreApplication::translate("DesktopNotifier", BooksConverted, nullptr, count), "text");
}

void TestTranslations::englishForScriptsWhateverTheLanguage()
{
    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("fr_FR"))), QStringLiteral("fr"));
    QCOMPARE(TranslateText("ConversionReport", "Done."), QStringLiteral("Terminé."));
    // TextLanguage::English gives the English source text with English plural forms, while French
    // stays installed for everything else.
    QCOMPARE(TranslateText("ConversionReport", "Done.", TextLanguage::English),
             QStringLiteral("Done."));
    QCOMPARE(TranslateCount("DesktopNotifier", BooksConverted, 1),
             QStringLiteral("1 livre converti"));
    QCOMPARE(TranslateCount("DesktopNotifier", BooksConverted, 1, TextLanguage::English),
             QStringLiteral("1 book converted"));
    QCOMPARE(TranslateCount("DesktopNotifier", BooksConverted, 3, TextLanguage::English),
             QStringLiteral("3 books converted"));
}

void TestTranslations::errorReportInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The place in the program ("in Vellumio...") is the same in every language.
    QTest::newRow("English") << "C"
                             << "Application Error"
                             << "Type mismatch\r\nin Vellumio2021/08/31.Form1.Form_Load at line "
                                "138\r\rPlease email screenshot of this message to "
                                "support@quiremill.com";
    // Only the sentences change between rows: the error text, the words around the line number and
    // the closing request; the line breaks stay as a CR LF after the error text and two bare CRs
    // before the request.
    QTest::newRow("German") << "de_DE"
                            << "Anwendungsfehler"
                            << "Typen unverträglich\r\nin Vellumio2021/08/31.Form1.Form_Load in "
                               "Zeile 138\r\rBitte senden Sie ein Bildschirmfoto dieser Meldung "
                               "per E-Mail an support@quiremill.com";
    QTest::newRow("French") << "fr_FR"
                            << "Erreur de l'application"
                            << "Incompatibilité de type\r\nin Vellumio2021/08/31.Form1.Form_Load à "
                               "la ligne 138\r\rVeuillez envoyer une capture d'écran de ce message "
                               "par courriel à support@quiremill.com";
    QTest::newRow("Spanish") << "es_ES"
                             << "Error de la aplicación"
                             << "No coinciden los tipos\r\nin Vellumio2021/08/31.Form1.Form_Load "
                                "en la línea 138\r\rEnvíe una captura de pantalla de este mensaje "
                                "por correo electrónico a support@quiremill.com";
}

void TestTranslations::errorReportInTheLanguage()
{
    QFETCH(QString, locale);
    InstallTranslations(QLocale(locale));
    QTEST(ApplicationErrorTitle(), "title");
    // The error text is translated first under the RuntimeError context and passed in, so the
    // report is tested with an error text already in the installed language.
    QTEST(ErrorReportText(QCoreApplication::translate("RuntimeError", "Type mismatch"),
                          QStringLiteral("in Vellumio2021/08/31.Form1.Form_Load "), 138),
          "text");
}

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
