#pragma once

#include <QLocale>
#include <QString>

// The program speaks the user's language where it has a translation for it (German, French and
// Spanish today) and English otherwise. The translations are compiled into the program, Qt's own
// (the standard buttons and dialogs) beside ours, so there is no file beside it to lose.
//
// Installs the translations that suit `locale` (its languages in the user's order of preference,
// as QLocale::uiLanguages() gives them) in place of any installed before, and returns the
// language taken ("de", say), or an empty text when English stays. Needs a QCoreApplication.
QString InstallTranslations(const QLocale &locale = QLocale::system());

// The languages the program has translations for, besides English.
QStringList TranslatedLanguages();

// The language a text is wanted in: the user's, or English whatever the user's language, for the
// texts that scripts read.
enum class TextLanguage { User, English };

// A text marked with QT_TRANSLATE_NOOP(context, source) in the language asked for.
QString TranslateText(const char *context, const char *source,
                      TextLanguage language = TextLanguage::User);

// A text with numerus forms, marked with QT_TRANSLATE_N_NOOP(context, "%n book(s)"), for the count
// `n` in the language asked for: "1 Buch", "3 Bücher". English takes its singular and plural
// ("1 book", "3 books") from the program's English plurals whenever no translation of ours is
// installed, so the English texts read right without one.
QString TranslateCount(const char *context, const char *source, int n,
                       TextLanguage language = TextLanguage::User);
