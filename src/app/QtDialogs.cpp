#include "app/QtDialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace
{

// Message texts use CR LF and lone CR as line breaks; the label wants plain line feeds.
QString displayText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

void QtDialogs::showMessage(QWidget *owner, const QString &title, const QString &text, Icon icon)
{
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title,
                    displayText(text), QMessageBox::Ok, owner);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool QtDialogs::askYesNo(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, displayText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes;
}

QStringList QtDialogs::chooseFilesToOpen(QWidget *owner, const QString &title,
                                         const QString &filter)
{
    return QFileDialog::getOpenFileNames(owner, title, QString(), filter);
}

QString QtDialogs::chooseFolder(QWidget *owner, const QString &prompt, const QString &startFolder)
{
    const QString chosen = QFileDialog::getExistingDirectory(owner, prompt, startFolder);
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen);
}

void QtDialogs::openOnDesktop(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}
