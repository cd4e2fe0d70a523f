#pragma once

#include <QString>
#include <stdexcept>

// A run-time error as the program's guarded handlers report it: a number, a description and the
// place it came from. Library and file code throws it; a GuardedSteps handler catches it and shows
// the error box, then goes on with the next step.
class RuntimeError : public std::runtime_error
{
public:
    RuntimeError(int number, const QString &description, const QString &source = {})
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description), m_source(source)
    {
    }

    int number() const { return m_number; }
    QString description() const { return m_description; }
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
    QString m_description;
    QString m_source;
};
