#include "app/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>

namespace
{

// Message texts use CR LF and lone CR as line breaks; the label wants plain line feeds.
QString displayText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// More lines than this do not fit a message box on a small screen.
constexpr int LongMessageLines = 20;

// The width of the widest part of `text` that a message box cannot break: it wraps lines between
// words and after a path's slashes, as the line-breaking rules allow, and cuts off at its edge a
// part wider than it can grow (a long file name with no space in it).
int widestUnbreakablePart(const QString &text, const QFontMetrics &metrics)
{
    int widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() >= 0) {
        const qsizetype end = breaks.position();
        widest =
            std::max(widest, metrics.horizontalAdvance(text.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// Whether the message box would show every part of `shown` whole on the screen of `owner`.
bool fitsAMessageBox(const QString &shown, QWidget *owner)
{
    if (shown.count(QLatin1Char('\n')) >= LongMessageLines)
        return false;
    const QScreen *screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    // Half the screen is as wide as a message box keeps its text on any screen; a box may grow
    // wider, but not on every screen, and a part that wide is a path no one reads at a glance.
    const int room = screen != nullptr ? screen->availableGeometry().width() / 2 : 500;
    return widestUnbreakablePart(shown, QFontMetrics(QApplication::font("QMessageBox"))) <= room;
}

} // namespace

std::unique_ptr<QDialog> CreateMessageDialog(QWidget *owner, const QString &title,
                                             const QString &text, Dialogs::Icon icon)
{
    const QString shown = displayText(text);
    if (fitsAMessageBox(shown, owner)) {
        auto box = std::make_unique<QMessageBox>(
            icon == Dialogs::Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, title,
            shown, QMessageBox::Ok, owner);
        box->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return box;
    }
    auto dialog = std::make_unique<QDialog>(owner);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog.get());
    auto *body = new QPlainTextEdit(shown, dialog.get());
    body->setReadOnly(true);
    body->setLineWrapMode(QPlainTextEdit::NoWrap);
    body->setMinimumSize(520, 320);
    body->setAccessibleName(title);
    layout->addWidget(body);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog.get());
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    return dialog;
}

void QtDialogs::showMessage(QWidget *owner, const QString &title, const QString &text, Icon icon)
{
    CreateMessageDialog(owner, title, text, icon)->exec();
}

bool QtDialogs::askYesNo(QWidget *owner, const QString &title, const QString &text,
                         Default defaultAnswer)
{
    QMessageBox box(QMessageBox::NoIcon, title, displayText(text),
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setDefaultButton(defaultAnswer == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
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
