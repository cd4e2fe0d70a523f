#pragma once

#include <QLocale>
#include <QString>

// The program speaks the user's language where it has a translation for it and English
// otherwise. The translations are compiled into the program, Qt's own
// (the standard buttons and dialogs) beside ours, so there is no file beside it to lose.
//
// Installs the translations that suit `locale` (its languages in the user's order of preference,
// as QLocale::uiLanguages() gives them) in place of any installed before, and returns the
// translation taken ("de", "pt_BR", say), or an empty text when English stays. Needs a
// QCoreApplication. Qt's own translation, installed beside ours, also sets which way the window
// reads: a QGuiApplication lays its widgets out right to left under Arabic.
QString InstallTranslations(const QLocale &locale = QLocale::system());

// The translations the program has, besides English, by the names InstallTranslations() returns.
QStringList TranslatedLanguages();

// The translation among `available` for the user's languages in their order of preference
// (QLocale::uiLanguages(): "de-AT", "zh-Hant-TW", "en-US"), or an empty text for English. The
// first language that has one wins: the translation of its own territory, else that of its
// language alone ("de" for de_AT), else one of the same language and script ("pt_BR" for pt_PT,
// "zh_CN" for zh_SG but never for zh_TW, which is written in other characters). English, the
// language the program is written in, ends the search.
QString ChooseTranslation(const QStringList &uiLanguages, const QStringList &available);

// Whether the installed translation is of a language written right to left (Arabic).
bool RightToLeftLanguage();

// A path or file name as it stands among words for people to read: under a language written
// right to left, isolated as left-to-right text (between U+2066 and U+2069), so that its slashes
// and dots stay where they are ("/tmp/good.azw3" rather than "tmp/good.azw3/"); as it is
// otherwise. Never for what scripts read.
QString PathAmongWords(const QString &path);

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
