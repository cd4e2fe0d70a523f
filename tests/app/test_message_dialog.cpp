/*
 * Checks how CreateMessageDialog chooses between a plain QMessageBox and a scrolling dialog. Short
 * text becomes a message box with the given title and icon and only an OK button. Text too long
 * for the screen, or holding one word too wide for a message box, becomes a dialog that shows it
 * in a read-only QPlainTextEdit. Every dialog is made with no parent and lives only as long as the
 * smart pointer returned here.
 */
#include "app/QtDialogs.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

class TestMessageDialog : public QObject
{
    Q_OBJECT
private slots:
    void shortTextIsAMessageBox();
    void longTextScrolls();
    void aNameTooWideForAMessageBoxScrolls_data();
    void aNameTooWideForAMessageBoxScrolls();
};

void TestMessageDialog::shortTextIsAMessageBox()
{
    const auto dialog = CreateMessageDialog(nullptr, "Quiremill", "Done.", Dialogs::Icon::None);
    // qobject_cast gives null when the dialog is not a QMessageBox, so QVERIFY(box) is the check
    // on which kind was chosen.
    auto *box = qobject_cast<QMessageBox *>(dialog.get());
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Done."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Quiremill"));
    QCOMPARE(box->icon(), QMessageBox::NoIcon);
    QCOMPARE(box->standardButtons(), QMessageBox::Ok);

    // A "\r\n" pair and a lone "\r" both count as one line break: "138\r\rPlease" must come out as
    // "138\n\nPlease", so the blank line survives.
    const auto error = CreateMessageDialog(nullptr, "Application Error",
                                           "Type mismatch\r\nin X at line 138\r\rPlease email",
                                           Dialogs::Icon::Warning);
    auto *errorBox = qobject_cast<QMessageBox *>(error.get());
    QVERIFY(errorBox);
    QCOMPARE(errorBox->icon(), QMessageBox::Warning);
    QCOMPARE(errorBox->text(), QStringLiteral("Type mismatch\nin X at line 138\n\nPlease email"));
}

void TestMessageDialog::longTextScrolls()
{
    QString text = QStringLiteral("Done.\r\n\r\nThese files:\r\n");
    // Three hundred file lines push the text far past a screen's height, so the scrolling form is
    // expected instead of a message box.
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("\r\n/books/book %1.azw3 Error: not a book").arg(i);
    text += QStringLiteral("\r\n\r\nwere not converted.");

    const auto dialog = CreateMessageDialog(nullptr, "Quiremill", text, Dialogs::Icon::None);
    QVERIFY(!qobject_cast<QMessageBox *>(dialog.get()));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Quiremill"));
    auto *body = dialog->findChild<QPlainTextEdit *>();
    QVERIFY(body);
    QVERIFY(body->isReadOnly());
    // The body holds the text with each "\r\n" turned into "\n". Replacing on a copy leaves `text`
    // itself as it was passed in.
    QCOMPARE(body->toPlainText(), QString(text).replace("\r\n", "\n"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Every line is there, yet the window stays far smaller than the text.
    QVERIFY(dialog->height() < 700);
    // A positive maximum means the body holds more than it shows, so the last lines are reached by
    // scrolling.
    QVERIFY(body->verticalScrollBar()->maximum() > 0);
    // Return must reach the dialog's default button and close it as accepted.
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestMessageDialog::aNameTooWideForAMessageBoxScrolls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("a usual name") << "Jane_Austen-Pride_and_Prejudice-1813" << false;
    // A message box wraps a line between words and after a path's slashes; one word wider than
    // the box can grow would be cut off at its edge, the end of the name with it.
    QTest::newRow("a name wider than the screen") << QString(240, QLatin1Char('n')) << true;
}

void TestMessageDialog::aNameTooWideForAMessageBoxScrolls()
{
    QFETCH(QString, name);
    QFETCH(bool, scrolls);
    const QString book = "/books/" + name + ".azw3";
    const QString text = "Done.\r\n\r\nThese files:\r\n\r\n" + book +
                         " Error: not a book\r\n\r\nwere not converted.";
    const auto dialog = CreateMessageDialog(nullptr, "Quiremill", text, Dialogs::Icon::None);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The usual name must still fit a message box, and nothing more is checked for it.
    if (!scrolls) {
        auto *box = qobject_cast<QMessageBox *>(dialog.get());
        QVERIFY(box);
        return;
    }
    QVERIFY(!qobject_cast<QMessageBox *>(dialog.get()));
    auto *body = dialog->findChild<QPlainTextEdit *>();
    QVERIFY(body);
    QVERIFY(body->toPlainText().contains(book));
    // The whole name is there to scroll to, in a window that fits the screen.
    QVERIFY(body->horizontalScrollBar()->maximum() > 0);
    QVERIFY(dialog->width() < dialog->screen()->availableGeometry().width());
}

QTEST_MAIN(TestMessageDialog)
#include "test_message_dialog.moc"
