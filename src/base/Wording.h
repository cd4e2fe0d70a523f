#pragma once

#include "base/Translations.h"

#include <QList>
#include <QString>

#include <type_traits>

// A text in two wordings: `text` in the user's language for people, `english` for scripts and
// anything else that must read the same in every language.
struct Wording {
    QString text;
    QString english;
};

// Words that read the same in every language: a path, a line another program wrote.
inline Wording SameInEveryLanguage(const QString &text)
{
    return {text, text};
}

// The parts one after another, each wording joined with `separator`.
Wording JoinedWordings(const QList<Wording> &parts, const QString &separator);

// The system's words for `error` (an errno value): as the C library gives them, in the user's
// language where it translates them, for people; in English for scripts.
Wording SystemWording(int error);

// A text marked with QT_TRANSLATE_NOOP(context, source) in both wordings. Each argument fills its
// place in both: a QString the same in both, a Wording each of its own.
template <typename... Arguments>
Wording TranslateWording(const char *context, const char *source, const Arguments &...arguments)
{
    const auto fill = [&](const QString &text, TextLanguage language) {
        const auto wording = [language](const auto &argument) -> QString {
            if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, Wording>)
                return language == TextLanguage::English ? argument.english : argument.text;
            else
                return argument;
        };
        if constexpr (sizeof...(arguments) == 0)
            return text;
        else
            return text.arg(wording(arguments)...);
    };
    return {fill(TranslateText(context, source), TextLanguage::User),
            fill(TranslateText(context, source, TextLanguage::English), TextLanguage::English)};
}
