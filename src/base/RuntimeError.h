#pragma once

#include "base/Wording.h"

#include <QString>
#include <stdexcept>

// A run-time error as the program's guarded handlers report it: a number, a description and the
// place it came from. Library and file code throws it; a GuardedSteps handler catches it and shows
// the error box, then goes on with the next step. The description comes in both wordings, so that
// what scripts read of it (a book's reason) is English whatever the user's language.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, const Wording &description, const QString &source = {})
        : std::runtime_error(description.english.toStdString()), m_number(number),
          m_description(description), m_source(source)
    {
    }
    // A description that reads the same in every language.
    RuntimeError(int number, const QString &description, const QString &source = {})
        : RuntimeError(number, SameInEveryLanguage(description), source)
    {
    }

    int number() const { return m_number; }
    // The description in the user's language, and in both wordings.
    QString description() const { return m_description.text; }
    const Wording &wordedDescription() const { return m_description; }
    QString source() const { return m_source; }

    // The numbers the program uses; they match the classic run-time error table.
    enum : int {
        InvalidProcedureCall = 5,
        SubscriptOutOfRange = 9,
        TypeMismatch = 13,
        FileNotFound = 53,
        PermissionDenied = 70,
        PathFileAccessError = 75,
        PathNotFound = 76,
    };

private:
    int m_number;
    Wording m_description;
    QString m_source;
};
