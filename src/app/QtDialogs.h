#pragma once

#include "app/Dialogs.h"

// The real dialogs of the program.
class QtDialogs : public Dialogs
{
public:
    void showMessage(QWidget *owner, const QString &title, const QString &text, Icon icon) override;
    bool askYesNo(QWidget *owner, const QString &title, const QString &text) override;
    QStringList chooseFilesToOpen(QWidget *owner, const QString &title,
                                  const QString &filter) override;
    QString chooseFolder(QWidget *owner, const QString &prompt,
                         const QString &startFolder) override;
    void openOnDesktop(const QUrl &url) override;
};
