/*
 * Runs a handler's numbered steps: a step that throws RuntimeError or another std::exception is
 * caught, and its description goes with the step number to a single stored callback. Both
 * constructors keep that callback in its two-wording form, and test() is built on step().
 */
#include "base/GuardedSteps.h"

#include "base/RuntimeError.h"

#include <exception>

QString ErrorReportText(const QString &description, const QString &location, int line)
{
    return description + QStringLiteral("\r\n") + location +
           QCoreApplication::translate("GuardedSteps", "at line ") + QString::number(line) +
           QStringLiteral("\r\r") +
           QCoreApplication::translate("GuardedSteps",
                                       "Please email screenshot of this message to ") +
           SupportEmail;
}

GuardedSteps::GuardedSteps(StepFailureReport report)
{
    // A plain-text callback is wrapped so that it receives only the user's-language text.
    if (report)
        m_report = [report = std::move(report)](int line, const Wording &description) {
            report(line, description.text);
        };
}

GuardedSteps::GuardedSteps(WordedStepFailureReport report) : m_report(std::move(report)) {}

bool GuardedSteps::step(int number, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const RuntimeError &error) {
        report(number, error.wordedDescription());
    } catch (const std::exception &error) {
        // what() has no translation, so it reads the same in every language.
        report(number, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

bool GuardedSteps::test(int number, const std::function<bool()> &condition)
{
    // Starts true, so a condition that throws leaves the test passed.
    bool result = true;
    step(number, [&] { result = condition(); });
    return result;
}

void GuardedSteps::report(int number, const QString &description)
{
    report(number, SameInEveryLanguage(description));
}

void GuardedSteps::report(int number, const Wording &description)
{
    // With no callback, failures are dropped.
    if (m_report)
        m_report(number, description);
}
