#pragma once

#include "app/Dialogs.h"

#include <memory>

class QDialog;

// The message window for a text. A long text (a batch with many failed books, say) goes into a
// scrolling, selectable text area so the window never outgrows the screen; a short one into an
// ordinary message box.
std::unique_ptr<QDialog> CreateMessageDialog(QWidget *owner, const QString &title,
                                             const QString &text, Dialogs::Icon icon);

// The real dialogs of the program.
class QtDialogs : public Dialogs
{
public:
    void showMessage(QWidget *owner, const QString &title, const QString &text, Icon icon) override;
    bool askYesNo(QWidget *owner, const QString &title, const QString &text,
                  Default defaultAnswer) override;
    QStringList chooseFilesToOpen(QWidget *owner, const QString &title,
                                  const QString &filter) override;
    QString chooseFolder(QWidget *owner, const QString &prompt,
                         const QString &startFolder) override;
    void openOnDesktop(const QUrl &url) override;
};
