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
