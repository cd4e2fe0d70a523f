#include "app/CaptionedProgressBar.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>

// What a keyboard or screen-reader user meets in the window, and how the window holds its layout
// at the scale factor the test runs under (CTest runs this test at QT_SCALE_FACTOR 1, 1.5 and 2).
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyControlIsNamedForScreenReaders();
    void listAndBrowseButtonAreDescribed();
    void tabOrderFollowsTheWindow_data();
    void tabOrderFollowsTheWindow();
    void buttonsWorkFromTheKeyboard_data();
    void buttonsWorkFromTheKeyboard();
    void arrowKeysChooseTheSaveOption();
    void layoutHoldsAtThisScale();
};

namespace
{

// The controls a user meets: everything but the window itself and the list's inner parts.
QList<QWidget *> controlsOf(Form1 &form)
{
    QList<QWidget *> controls;
    for (QWidget *widget : form.findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->parentWidget() == nullptr)
            continue;
        if (widget == form.bookList || widget->parentWidget() == &form ||
            widget->parentWidget() == form.saveOptionFrame ||
            widget->parentWidget() == form.outputFolderFrame)
            controls.append(widget);
    }
    return controls;
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

} // namespace

void TestAccessibility::everyControlIsNamedForScreenReaders()
{
    TestEnvironment test;
    Form1 form(test.environment());
    const QList<QWidget *> controls = controlsOf(form);
    QVERIFY(controls.size() >= 13);
    for (QWidget *control : controls) {
        const QString name = accessibleText(control, QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(control->objectName() + " has no accessible name"));
        // A captioned control is announced by the caption the user sees.
        if (auto *button = qobject_cast<QAbstractButton *>(control);
            button && button->text().size() > 3)
            QCOMPARE(name, button->text());
        if (auto *box = qobject_cast<QGroupBox *>(control); box && !box->title().isEmpty())
            QCOMPARE(name, box->title());
    }
    QCOMPARE(accessibleText(form.progressBar, QAccessible::Name), form.progressBar->caption());
}

void TestAccessibility::listAndBrowseButtonAreDescribed()
{
    TestEnvironment test;
    Form1 form(test.environment());
    QVERIFY(!form.bookList->toolTip().isEmpty());
    QCOMPARE(accessibleText(form.bookList, QAccessible::Description), form.bookList->toolTip());
    QCOMPARE(accessibleText(form.browseButton, QAccessible::Description),
             form.browseButton->toolTip());
}

void TestAccessibility::tabOrderFollowsTheWindow_data()
{
    QTest::addColumn<bool>("saveToChosenFolder");
    QTest::addColumn<QStringList>("expected");
    // The window's order: the list, the two rows of buttons with Start Converting after the Add
    // buttons, then the save options and the Options button. The two options are one stop, as a
    // radio group is, and Tab lands on the chosen one and the arrow keys move between them. The
    // folder box is passed by while it is disabled.
    QTest::newRow("save to chosen folder")
        << true
        << QStringList{"ListView1",   "PushButton1", "PushButton4", "PushButton2", "PushButton6",
                       "PushButton7", "Option1",     "Text1",       "PushButton9", "OptionsButton"};
    QTest::newRow("save beside the book")
        << false << QStringList{"ListView1",   "PushButton1", "PushButton4", "PushButton2",
                                "PushButton6", "PushButton7", "Option2",     "OptionsButton"};
}

void TestAccessibility::tabOrderFollowsTheWindow()
{
    QFETCH(bool, saveToChosenFolder);
    QFETCH(QStringList, expected);
    TestEnvironment test;
    Form1 form(test.environment());
    (saveToChosenFolder ? form.intoFolderOption : form.besideOriginalOption)->click();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    form.bookList->setFocus(Qt::TabFocusReason);
    QStringList forward{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(forward, expected);
    // One more Tab comes round to the list; Shift+Tab walks back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.bookList);
    QStringList backward;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(backward, expected);
}

void TestAccessibility::buttonsWorkFromTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const QList<QPair<const char *, int>> keys{
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const char *button : {"PushButton1", "PushButton4", "PushButton2", "PushButton6",
                               "PushButton7", "PushButton9", "OptionsButton"})
        for (const auto &[keyName, key] : keys)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(button, keyName)))
                << QString::fromLatin1(button) << key;
}

void TestAccessibility::buttonsWorkFromTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    TestEnvironment test;
    Form1 form(test.environment());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *target = form.findChild<QPushButton *>(button);
    QVERIFY(target);

    // Reach the button the way a keyboard user does, by tabbing from the list.
    form.bookList->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 14 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);

    QSignalSpy clicks(target, &QPushButton::clicked);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QCOMPARE(clicks.size(), 1);
    // The buttons that open a dialog show it at once; the scripted answers record it.
    const qsizetype asked = test.dialogs.messages.size() + test.dialogs.folderStarts.size() +
                            test.dialogs.fileDialogTitles.size() +
                            form.findChildren<QDialog *>().size();
    if (button != QLatin1String("PushButton6") && button != QLatin1String("PushButton2"))
        QVERIFY2(asked > 0, "the button's action did not run");
}

void TestAccessibility::arrowKeysChooseTheSaveOption()
{
    TestEnvironment test;
    Form1 form(test.environment());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.intoFolderOption->setFocus(Qt::TabFocusReason);

    QTest::keyClick(form.intoFolderOption, Qt::Key_Down);
    QVERIFY(form.besideOriginalOption->isChecked());
    QVERIFY(!form.outputFolderFrame->isEnabled());
    QCOMPARE(test.settings().read(QStringLiteral("Option2"), QString()), QStringLiteral("True"));

    QTest::keyClick(form.besideOriginalOption, Qt::Key_Up);
    QVERIFY(form.intoFolderOption->isChecked());
    QVERIFY(form.outputFolderFrame->isEnabled());
    QCOMPARE(test.settings().read(QStringLiteral("Option1"), QString()), QStringLiteral("True"));
}

void TestAccessibility::layoutHoldsAtThisScale()
{
    TestEnvironment test;
    Form1 form(test.environment());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(form.devicePixelRatioF(), scale);
    // Layout is in device-independent pixels: the same numbers at every scale.
    QCOMPARE(form.size(), QSize(536, 445));
    QCOMPARE(form.grab().size(), QSize(qRound(536 * scale), qRound(445 * scale)));

    const QList<QWidget *> controls = controlsOf(form);
    for (QWidget *control : controls) {
        const QString name = control->objectName();
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                 qPrintable(name + " sticks out of its frame"));
        // Every caption is shown whole.
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            QVERIFY2(needed <= button->width() - 4,
                     qPrintable(QStringLiteral("%1's caption needs %2 of %3 pixels")
                                    .arg(name)
                                    .arg(needed)
                                    .arg(button->width())));
        }
        if (auto *radio = qobject_cast<QRadioButton *>(control))
            QVERIFY2(radio->sizeHint().width() <= radio->width(),
                     qPrintable(QStringLiteral("%1 needs %2 of %3 pixels")
                                    .arg(name)
                                    .arg(radio->sizeHint().width())
                                    .arg(radio->width())));
        if (auto *box = qobject_cast<QGroupBox *>(control); box && !box->title().isEmpty())
            QVERIFY(box->fontMetrics().horizontalAdvance(box->title()) < box->width());
        // No control covers another of the same frame. (A frame's edge may run under the
        // option caption above it, as the folder box's does.)
        if (qobject_cast<QGroupBox *>(control))
            continue;
        for (QWidget *other : controls)
            if (other != control && other->parentWidget() == control->parentWidget() &&
                !qobject_cast<QGroupBox *>(other))
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(name + " overlaps " + other->objectName()));
    }
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
