/*
 * Runs numbered steps, each inside a try block, and turns a caught error into a warning box naming
 * the location and the step number; the caller then goes on.
 */
#include "app/GuardedSteps.h"

#include "app/Dialogs.h"
#include "app/RuntimeError.h"

#include <exception>

// Description, a line break, then the location followed by "at line" and the number, then a
// request for a screenshot.
QString ErrorReportText(const QString &description, const QString &location, int line)
{
    return description + QStringLiteral("\r\n") + location + QStringLiteral("at line ") +
           QString::number(line) + QStringLiteral("\r\r") +
           QStringLiteral("Please email screenshot of this message to ") + SupportEmail;
}

GuardedSteps::GuardedSteps(Dialogs &dialogs, QWidget *owner, const QString &location,
                           const QString &title)
    : m_dialogs(dialogs), m_owner(owner), m_location(location), m_title(title)
{
}

bool GuardedSteps::step(int number, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const RuntimeError &error) {
        report(number, error.description());
    } catch (const std::exception &error) {
        report(number, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

bool GuardedSteps::test(int number, const std::function<bool()> &condition)
{
    // Starts true, so a condition that throws is reported and counts as true.
    bool result = true;
    step(number, [&] { result = condition(); });
    return result;
}

void GuardedSteps::report(int number, const QString &description)
{
    m_dialogs.showMessage(m_owner, m_title, ErrorReportText(description, m_location, number),
                          Dialogs::Icon::Warning);
}
