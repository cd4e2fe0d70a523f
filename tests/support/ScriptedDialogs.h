#pragma once

#include "app/Dialogs.h"

#include <QList>
#include <QQueue>
#include <QUrl>

// Answers the program's dialogs from a script and records every one that was shown, so a test
// never waits on a window. An unscripted question is answered No, a file or folder dialog as
// cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    struct Message {
        QString title;
        QString text;
        Icon icon;
        bool question;
        Default defaultAnswer = Default::Yes; // questions only
    };

    QQueue<bool> yesNoAnswers;
    QQueue<QStringList> fileAnswers;
    QQueue<QString> folderAnswers;

    QList<Message> messages;
    QList<QUrl> opened;
    QStringList folderStarts; // the start folder of each folder dialog
    QStringList fileDialogTitles;
    QStringList fileDialogFilters;

    void showMessage(QWidget *, const QString &title, const QString &text, Icon icon) override
    {
        messages.append({title, text, icon, false});
    }
    bool askYesNo(QWidget *, const QString &title, const QString &text,
                  Default defaultAnswer) override
    {
        messages.append({title, text, Icon::None, true, defaultAnswer});
        return yesNoAnswers.isEmpty() ? false : yesNoAnswers.dequeue();
    }
    QStringList chooseFilesToOpen(QWidget *, const QString &title, const QString &filter) override
    {
        fileDialogTitles.append(title);
        fileDialogFilters.append(filter);
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.dequeue();
    }
    QString chooseFolder(QWidget *, const QString &, const QString &startFolder) override
    {
        folderStarts.append(startFolder);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
    void openOnDesktop(const QUrl &url) override { opened.append(url); }

    QStringList texts() const
    {
        QStringList result;
        for (const Message &message : messages)
            result.append(message.text);
        return result;
    }
};
