/*
 * Checks the main window the way a maintainer would see it on screen: where each control sits, its
 * caption and accessible name, the fixed-size window, the settings read and written at start-up,
 * and the option and folder controls writing back as they change. It also covers the skin and
 * pointer files looked up in the program folder, and the error-report helpers that every start-up
 * step runs through. Each test builds its own TestEnvironment and Form1, so no stored settings or
 * recorded dialogs carry over between tests. Most tests end by asserting that no message box was
 * recorded, because that is how a failing start-up step would surface.
 */
#include "app/CaptionedProgressBar.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "base/GuardedSteps.h"
#include "base/RuntimeError.h"
#include "support/TestEnvironment.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

// Qt Test runs each private slot as one test, and a slot ending in _data feeds the slot of the
// same name one row at a time through QFETCH.
class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    void controlsStandWhereTheyBelong_data();
    void controlsStandWhereTheyBelong();
    void windowIsFixedAndTitled();
    void firstStartWritesTheDefaults();
    void storedOptionsAreRestored_data();
    void storedOptionsAreRestored();
    void unreadableOptionReportsLine138AndGoesOn();
    void homePageOpensOnlyOnSeven();
    void optionClicksStoreBothAndToggleTheFolderBox();
    void typingStoresTheFolder();
    void browseForTheOutputFolder();
    void skinFileTurnsTheWindowGrey();
    void brokenPointerFileReportsLine104();
    void pointerOverControls();
    void errorReportTextAndSteps();
    void appTitle_data();
    void appTitle();
};

// Rows of object name, expected caption and geometry. QWidget::geometry is in parent coordinates,
// so the small positions, such as (16, 20), belong to controls placed inside a frame rather than
// on the window itself.
void TestForm1::controlsStandWhereTheyBelong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // An empty caption is either never compared, for controls with no caption property, or
    // compared as an empty group-box title.
    QTest::newRow("ListView1") << "ListView1"
                               << "" << QRect(8, 8, 520, 169);
    QTest::newRow("ProgressBar1") << "ProgressBar1"
                                  << "Progress Bar" << QRect(8, 411, 520, 27);
    QTest::newRow("PushButton1") << "PushButton1"
                                 << "Add AZW File(s)" << QRect(8, 183, 256, 27);
    QTest::newRow("PushButton4") << "PushButton4"
                                 << "Add All AZW File(s) In Folder" << QRect(272, 183, 256, 27);
    QTest::newRow("PushButton2") << "PushButton2"
                                 << "Start Converting" << QRect(8, 376, 520, 27);
    QTest::newRow("PushButton6") << "PushButton6"
                                 << "Clear List" << QRect(8, 217, 256, 27);
    QTest::newRow("PushButton7") << "PushButton7"
                                 << "Load Sample/Example Files" << QRect(272, 217, 256, 27);
    QTest::newRow("Frame5") << "Frame5"
                            << "Save Option" << QRect(8, 247, 520, 121);
    QTest::newRow("Option1") << "Option1"
                             << "Save results to this folder:" << QRect(16, 20, 241, 17);
    QTest::newRow("Option2") << "Option2"
                             << "Save results in folder of original file" << QRect(16, 94, 241, 17);
    QTest::newRow("Frame3") << "Frame3"
                            << "" << QRect(32, 34, 456, 54);
    QTest::newRow("Text1") << "Text1"
                           << "" << QRect(16, 20, 378, 23);
    QTest::newRow("PushButton9") << "PushButton9"
                                 << "..." << QRect(400, 20, 40, 23);
    QTest::newRow("OptionsButton") << "OptionsButton"
                                   << "Options..." << QRect(264, 91, 224, 27);
}

// Looks the control up by object name, so renaming a widget's objectName fails the row at the
// QVERIFY instead of crashing. Which caption is compared depends on the class: button text,
// group-box title or the progress bar's own caption. Other controls, such as the line edit and the
// list, only get the geometry and accessible-name checks.
void TestForm1::controlsStandWhereTheyBelong()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    TestEnvironment test;
    Form1 form(test.environment());
    auto *control = form.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        QCOMPARE(frame->title(), caption);
    else if (auto *bar = qobject_cast<CaptionedProgressBar *>(control))
        QCOMPARE(bar->caption(), caption);
    // Screen readers read the caption; the bare "..." button says what it does instead.
    QVERIFY(!control->accessibleName().isEmpty());
    // An empty caption or the bare "..." says nothing useful to a screen reader, so for those rows
    // only a non-empty accessible name is required.
    if (!caption.isEmpty() && caption != "...")
        QCOMPARE(control->accessibleName(), caption);
}

// The window must be fixed at 536 by 445: minimum and maximum size are equal, there is no maximize
// button and the minimize button stays. The list's single column is titled and sized, the whole
// window uses a bold Arial font, and the start button's point size is checked on its own.
void TestForm1::windowIsFixedAndTitled()
{
    TestEnvironment test;
    Form1 form(test.environment());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiremill"));
    QCOMPARE(form.size(), QSize(536, 445));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.bookList->headerItem()->text(0), QStringLiteral("AZW File(s)"));
    QCOMPARE(form.bookList->columnWidth(0), 467);
    QVERIFY(form.bookList->toolTip().startsWith("Drag and drop files here. Double-click item"));
    QCOMPARE(form.font().family(), QStringLiteral("Arial"));
    QVERIFY(form.font().bold());
    QCOMPARE(form.startButton->font().pointSizeF(), 11.25);

    // Building the window must not show any box; a start-up step that failed would be recorded
    // here.
    QVERIFY(test.dialogs.messages.isEmpty());
}

// With nothing stored, the first start writes its defaults: an existing folder ending in '/' as
// Text1, Option1 checked and Option2 not, and the folder frame enabled to match.
void TestForm1::firstStartWritesTheDefaults()
{
    TestEnvironment test;
    Form1 form(test.environment());
    // Reading the INI file directly with QSettings, rather than through test.settings(), shows
    // what actually reached the disk, with the keys grouped under the form's section.
    QSettings raw(test.settingsFile(), QSettings::IniFormat);
    const QString text1 = raw.value("Quiremill/Text1").toString();
    QVERIFY(text1.endsWith('/'));
    QVERIFY(QFileInfo(text1).isDir());
    QCOMPARE(form.outputFolderEdit->text(), text1);
    // The options are stored as the words "True" and "False", so they are compared as text rather
    // than converted with toBool.
    QCOMPARE(raw.value("Quiremill/Option1").toString(), QStringLiteral("True"));
    QCOMPARE(raw.value("Quiremill/Option2").toString(), QStringLiteral("False"));
    QVERIFY(form.intoFolderOption->isChecked());
    QVERIFY(form.outputFolderFrame->isEnabled());
    QVERIFY(test.dialogs.messages.isEmpty());
}

// Each row stores both options and expects the checked state and the word Option1 is written back
// as. In the "numbers" row Option1 "0" reads as unchecked and Option2 "-1" as checked, and Option1
// is written back as "False". When both are false the form falls back to Option1 and writes "True"
// for it.
void TestForm1::storedOptionsAreRestored_data()
{
    QTest::addColumn<QString>("option1");
    QTest::addColumn<QString>("option2");
    QTest::addColumn<bool>("expectOption1");
    QTest::addColumn<QString>("writtenOption1");
    QTest::newRow("beside the original") << "False"
                                         << "True" << false << "False";
    QTest::newRow("numbers") << "0"
                             << "-1" << false << "False";
    QTest::newRow("one folder") << "True"
                                << "False" << true << "True";
    QTest::newRow("neither falls back") << "False"
                                        << "False" << true << "True";
}

void TestForm1::storedOptionsAreRestored()
{
    QFETCH(QString, option1);
    QFETCH(QString, option2);
    QFETCH(bool, expectOption1);
    QFETCH(QString, writtenOption1);
    TestEnvironment test;
    test.settings().write("Option1", option1);
    test.settings().write("Option2", option2);
    // The folder need not exist; the form must show the stored text unchanged rather than replace
    // it with a default.
    test.settings().write("Text1", "/somewhere/else/");
    Form1 form(test.environment());
    QCOMPARE(form.intoFolderOption->isChecked(), expectOption1);
    QCOMPARE(form.besideOriginalOption->isChecked(), !expectOption1);
    QCOMPARE(form.outputFolderFrame->isEnabled(), expectOption1);
    QCOMPARE(form.outputFolderEdit->text(), QStringLiteral("/somewhere/else/"));
    // Option1 is rewritten at start-up in the normalised word form, whatever spelling was stored.
    QCOMPARE(test.settings().read("Option1", ""), writtenOption1);
    QVERIFY(test.dialogs.messages.isEmpty());
}

// An Option1 value that is neither a boolean word nor a number fails exactly one start-up step.
// The result is one warning titled "Application Error" that names the load routine and the step
// number; after it, start-up still carries on.
void TestForm1::unreadableOptionReportsLine138AndGoesOn()
{
    TestEnvironment test;
    test.settings().write("Option1", "perhaps");
    test.settings().write("Option2", "False");
    Form1 form(test.environment());
    QCOMPARE(test.dialogs.messages.size(), 1);
    const auto &box = test.dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Application Error"));
    QCOMPARE(box.icon, Dialogs::Icon::Warning);
    // The step number is followed by two carriage returns, the separator ErrorReportText places
    // before the support sentence.
    QVERIFY(box.text.contains("in Vellumio2021/08/31.Form1.Form_Load at line 138\r\r"));
    // Start-up went on: the design-time choice stands and the folder box is usable.
    QVERIFY(form.intoFolderOption->isChecked());
    QVERIFY(form.outputFolderFrame->isEnabled());
}

// Each number gets a fresh environment and window. Only 7 opens a page, while its neighbours 6 and
// 8 and the far values 1 and 100 open nothing; the address opened must use https.
void TestForm1::homePageOpensOnlyOnSeven()
{
    for (int number : {1, 6, 7, 8, 100}) {
        TestEnvironment test;
        test.homePageNumber = number;
        Form1 form(test.environment());
        QCOMPARE(test.dialogs.opened.size(), number == 7 ? 1 : 0);
        if (number == 7)
            QCOMPARE(test.dialogs.opened.first().scheme(), QStringLiteral("https"));
    }
}

// Clicks land 5 pixels in from the left at mid-height, so they hit the radio button whatever its
// caption width. Choosing the "beside the original" option disables the folder frame, and with it
// the edit and the browse button. It also writes both option keys at once, so the stored pair
// always stays opposite.
void TestForm1::optionClicksStoreBothAndToggleTheFolderBox()
{
    TestEnvironment test;
    Form1 form(test.environment());
    form.show();
    // Real mouse clicks need a window that is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.besideOriginalOption, Qt::LeftButton, {},
                      QPoint(5, form.besideOriginalOption->height() / 2));
    QVERIFY(form.besideOriginalOption->isChecked());
    QVERIFY(!form.outputFolderFrame->isEnabled());
    QVERIFY(!form.outputFolderEdit->isEnabled());
    QVERIFY(!form.browseButton->isEnabled());
    QCOMPARE(test.settings().read("Option1", ""), QStringLiteral("False"));
    QCOMPARE(test.settings().read("Option2", ""), QStringLiteral("True"));

    QTest::mouseClick(form.intoFolderOption, Qt::LeftButton, {},
                      QPoint(5, form.intoFolderOption->height() / 2));
    QVERIFY(form.outputFolderFrame->isEnabled());
    QCOMPARE(test.settings().read("Option1", ""), QStringLiteral("True"));
    QCOMPARE(test.settings().read("Option2", ""), QStringLiteral("False"));
}

// The setting follows the edit after every change, a Backspace included, not only when focus
// leaves the field; the path need not exist.
void TestForm1::typingStoresTheFolder()
{
    TestEnvironment test;
    Form1 form(test.environment());
    form.outputFolderEdit->clear();
    QTest::keyClicks(form.outputFolderEdit, "/no/such");
    QCOMPARE(test.settings().read("Text1", "unset"), QStringLiteral("/no/such"));
    QTest::keyClick(form.outputFolderEdit, Qt::Key_Backspace);
    QCOMPARE(test.settings().read("Text1", "unset"), QStringLiteral("/no/suc"));
}

// The folder browser is scripted: each click takes the next queued answer, and an empty queue acts
// as Cancel. folderStarts records the folder each browse opened in.
void TestForm1::browseForTheOutputFolder()
{
    TestEnvironment test;
    test.settings().write("Text1", "/before/");
    test.settings().write("LastFolder", "/scan/folder");
    Form1 form(test.environment());

    // Cancel: nothing changes; the browser opened with no remembered folder.
    QTest::mouseClick(form.browseButton, Qt::LeftButton);
    // LastFolder is set yet the browser starts empty: the output-folder browse remembers its own
    // choice under LastFolderDot.
    QCOMPARE(test.dialogs.folderStarts, QStringList{QString()});
    QCOMPARE(form.outputFolderEdit->text(), QStringLiteral("/before/"));
    QCOMPARE(test.settings().read("LastFolderDot", "unset"), QStringLiteral("unset"));

    test.dialogs.folderAnswers << "/home/u/Out"
                               << "/";
    QTest::mouseClick(form.browseButton, Qt::LeftButton);
    // The chosen folder gains a trailing '/' in the edit and in Text1, while LastFolderDot keeps
    // it bare: "/home/u/Out" is shown as "/home/u/Out/".
    QCOMPARE(form.outputFolderEdit->text(), QStringLiteral("/home/u/Out/"));
    QCOMPARE(test.settings().read("Text1", ""), QStringLiteral("/home/u/Out/"));
    QCOMPARE(test.settings().read("LastFolderDot", ""), QStringLiteral("/home/u/Out"));

    // The root keeps its one separator; the browser starts where the last choice was.
    QTest::mouseClick(form.browseButton, Qt::LeftButton);
    QCOMPARE(test.dialogs.folderStarts.last(), QStringLiteral("/home/u/Out"));
    // The root already ends in a separator, so no second one is added.
    QCOMPARE(form.outputFolderEdit->text(), QStringLiteral("/"));
    // The folder scan's memory is a separate key.
    QCOMPARE(test.settings().read("LastFolder", ""), QStringLiteral("/scan/folder"));
    QVERIFY(test.dialogs.messages.isEmpty());
}

void TestForm1::skinFileTurnsTheWindowGrey()
{
    TestEnvironment plain;
    Form1 white(plain.environment());
    QCOMPARE(white.palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(white.saveOptionFrame->palette().color(QPalette::Window), QColor(Qt::white));

    TestEnvironment skinned;
    writeFile(skinned.programFolder() + "/x/o.cjs");
    Form1 grey(skinned.environment());
    const QColor face = grey.palette().color(QPalette::Button);
    QVERIFY(face != QColor(Qt::white));
    QCOMPARE(grey.palette().color(QPalette::Window), face);
    QCOMPARE(grey.saveOptionFrame->palette().color(QPalette::Window), face);
    QCOMPARE(grey.besideOriginalOption->palette().color(QPalette::Window), face);
}

// A pointer file that is not an image fails one start-up step and leaves no hand cursor. The rest
// of start-up, such as setting the title, still happens.
void TestForm1::brokenPointerFileReportsLine104()
{
    TestEnvironment test;
    writeFile(test.programFolder() + "/HAND-M.CUR", "not a picture");
    Form1 form(test.environment());
    QCOMPARE(test.dialogs.messages.size(), 1);
    QVERIFY(test.dialogs.messages.first().text.contains("Form_Load at line 104"));
    QVERIFY(!form.pointer().hasHandCursor());
    QCOMPARE(form.windowTitle(), QStringLiteral("Quiremill"));
}

// Entering a control switches the form's pointer to Hand and the cursor to the pointing hand;
// moving onto the frame switches it back to Default. holdBusy and releaseBusy take an owner; while
// this test holds Busy, enter and move events leave the wait cursor alone, and releasing restores
// the arrow.
void TestForm1::pointerOverControls()
{
    TestEnvironment test;
    Form1 form(test.environment());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(form.startButton, &enter);
    QCOMPARE(form.pointer().kind(), WindowPointer::Hand);
    QCOMPARE(form.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(form.saveOptionFrame, QPoint(2, 2));
    QCOMPARE(form.pointer().kind(), WindowPointer::Default);

    // Hovering never replaces the busy pointer.
    form.pointer().holdBusy(this);
    QApplication::sendEvent(form.browseButton, &enter);
    QTest::mouseMove(&form, QPoint(530, 440));
    QCOMPARE(form.pointer().kind(), WindowPointer::Busy);
    QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
    form.pointer().releaseBusy(this);
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

// ErrorReportText joins message, CR LF, the location (which already carries its trailing space),
// "at line" and the number, two carriage returns, and the request to send a screenshot to
// SupportEmail.
void TestForm1::errorReportTextAndSteps()
{
    QCOMPARE(ErrorReportText("Type mismatch", "in X.Form1.Form_Load ", 138),
             QStringLiteral("Type mismatch\r\nin X.Form1.Form_Load at line 138\r\rPlease email "
                            "screenshot of this message to ") +
                 SupportEmail);

    ScriptedDialogs dialogs;
    // ErrorBoxSteps gives GuardedSteps whose failures become boxes with the given title. Each step
    // runs its action, and a throw is reported with its text and step number, so step 104 still
    // runs after 102 fails. test returns the predicate's result, and a throwing predicate is
    // reported and counts as true.
    GuardedSteps steps = ErrorBoxSteps(dialogs, nullptr, "in Here ", "Title");
    QStringList ran;
    steps.step(100, [&] { ran << "100"; });
    steps.step(102, [&] { throw RuntimeError(53, "File not found"); });
    steps.step(104, [&] { ran << "104"; });
    // A failing test counts as passed: the branch is taken.
    QVERIFY(steps.test(106, []() -> bool { throw std::runtime_error("boom"); }));
    QVERIFY(!steps.test(108, [] { return false; }));
    QCOMPARE(ran, (QStringList{"100", "104"}));
    QCOMPARE(dialogs.messages.size(), 2);
    QCOMPARE(dialogs.messages[0].title, QStringLiteral("Title"));
    QVERIFY(dialogs.messages[0].text.startsWith("File not found\r\nin Here at line 102\r\r"));
    QVERIFY(dialogs.messages[1].text.startsWith("boom\r\nin Here at line 106"));
}

// AppTitleFrom keeps a single word whole and drops the last word of a longer name even when it is
// short. It keeps dropping words while the rest exceeds the 40 named in the row: the 50-character
// name loses Iota (45) and Theta (39).
void TestForm1::appTitle_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("title");
    QTest::newRow("one word stays whole") << "Quiremill"
                                          << "Quiremill";
    QTest::newRow("last word goes") << "Quiremill Batch Converter"
                                    << "Quiremill Batch";
    QTest::newRow("cut until 40") << "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota"
                                  << "Alpha Beta Gamma Delta Epsilon Zeta Eta";
}

void TestForm1::appTitle()
{
    QFETCH(QString, product);
    QFETCH(QString, title);
    QCOMPARE(AppTitleFrom(product), title);
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
