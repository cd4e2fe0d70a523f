#pragma once

#include "base/Wording.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

// The address that ends every error box.
inline const QString SupportEmail = QStringLiteral("support@quiremill.com");
inline QString ApplicationErrorTitle()
{
    return QCoreApplication::translate("GuardedSteps", "Application Error");
}

// The text of the error box: description, CR LF, where, "at line ", the step number, two CRs and
// the plea to mail a screenshot.
QString ErrorReportText(const QString &description, const QString &location, int line);

// Where a failed step goes: its statement number and the error's description.
using StepFailureReport = std::function<void(int line, const QString &description)>;
// The same, for a place that passes the description on to scripts as well: in both wordings.
using WordedStepFailureReport = std::function<void(int line, const Wording &description)>;

// Runs a handler's numbered steps. A step that fails is reported once under its number and the
// handler goes on with the next step; a test that fails counts as passed, so the handler goes on
// with the first step of its branch. Nothing is retried and the handler is never abandoned.
class GuardedSteps
{
public:
    // Failures go to `report` (none: they are dropped).
    explicit GuardedSteps(StepFailureReport report);
    explicit GuardedSteps(WordedStepFailureReport report);

    // Returns true when the step ran without an error.
    bool step(int number, const std::function<void()> &body);
    // The condition's value, or true when evaluating it failed.
    bool test(int number, const std::function<bool()> &condition);

    // A description that reads the same in every language, or one in both wordings.
    void report(int number, const QString &description);
    void report(int number, const Wording &description);

private:
    WordedStepFailureReport m_report;
};
