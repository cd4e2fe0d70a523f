#pragma once

#include "base/GuardedSteps.h"

#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// Every modal interaction of the program goes through this one seam: the program uses real Qt
// dialogs, tests script the answers so that no test ever waits on a window.
class Dialogs
{
public:
    enum class Icon { None, Warning };

    virtual ~Dialogs() = default;

    // A message with the OK button alone.
    virtual void showMessage(QWidget *owner, const QString &title, const QString &text,
                             Icon icon) = 0;
    enum class Default { Yes, No };
    // A question with the buttons Yes and No, the given one pressed by Enter; true for Yes.
    virtual bool askYesNo(QWidget *owner, const QString &title, const QString &text,
                          Default defaultAnswer) = 0;
    // The file-open dialog with several files allowed; full paths in the dialog's order, or an
    // empty list when the user cancelled.
    virtual QStringList chooseFilesToOpen(QWidget *owner, const QString &title,
                                          const QString &filter) = 0;
    // The folder picker opened on the start folder; the chosen folder, or empty text on cancel.
    virtual QString chooseFolder(QWidget *owner, const QString &prompt,
                                 const QString &startFolder) = 0;
    // Hands a folder or an address to the desktop; does not wait.
    virtual void openOnDesktop(const QUrl &url) = 0;
};

// Steps whose failures show the error box for `location`, owned by `owner`.
inline GuardedSteps ErrorBoxSteps(Dialogs &dialogs, QWidget *owner, const QString &location,
                                  const QString &title = ApplicationErrorTitle())
{
    return GuardedSteps([&dialogs, owner, location, title](int line, const Wording &description) {
        dialogs.showMessage(owner, title, ErrorReportText(description.text, location, line),
                            Dialogs::Icon::Warning);
    });
}
