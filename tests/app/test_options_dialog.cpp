/*
 * Drives the main window's Options button, and the OptionsDialog it opens, through real clicks,
 * typed keys and combo-box popups, and checks what the dialog shows, refuses and stores. Each test
 * gets a fresh TestEnvironment from init, and values written to its settings store before
 * openDialog shows the window are what the dialog reads as it opens. Other tests call
 * PageDescription, DrawPage and ContrastRatio directly, with worked numbers. Helpers in the
 * anonymous namespace render the page preview into an image and read its pixels to find the sheet,
 * count lines of text and pick out the ink.
 */
#include "app/ConversionRun.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/OptionsDialog.h"
#include "app/PagePreview.h"
#include "app/WarningColour.h"
#include "base/SettingsStore.h"
#include "convert/settings/ConversionSettings.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// The "Options..." button and its dialog, through their widgets: where the button stands, when
// it is refused, and what the dialog shows, checks and stores. CTest runs the placement test at
// QT_SCALE_FACTOR 2 too.
class TestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so every row starts from a new environment
    // rather than one an earlier row has written to.
    void init();
    // The form goes first, since it was shown from the environment that is reset after it.
    void cleanup();
    void buttonStandsInTheFreeCornerOfTheSaveOption();
    void buttonIsRefusedDuringARun();
    void dialogShowsTheStoredValues();
    void choosingAPresetFillsTheFields_data();
    void choosingAPresetFillsTheFields();
    void editingAFieldTurnsThePresetToCustom_data();
    void editingAFieldTurnsThePresetToCustom();
    void wrongValueKeepsOkDisabledWithItsReason_data();
    void wrongValueKeepsOkDisabledWithItsReason();
    void reasonReadsOnLightAndDarkThemes_data();
    void reasonReadsOnLightAndDarkThemes();
    void contrastIsMeasuredAsTheGuidelinesDo_data();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void aTypedPointIsTheDecimalPointInEveryLocale_data();
    void aTypedPointIsTheDecimalPointInEveryLocale();
    void cancelStoresNothing();
    void okStoresExactlyWhatIsShown();
    void okKeepsBatchValuesTheFieldsCannotShow_data();
    void okKeepsBatchValuesTheFieldsCannotShow();
    void restoreDefaultsShowsTheDefaultsAndStoresNothingYet();
    void everyFieldIsNamed();
    void buttonsStayOnAShortScreen();
    void pageIsDescribedInOneSentence_data();
    void pageIsDescribedInOneSentence();
    void pageIsDrawnToScale_data();
    void pageIsDrawnToScale();
    void previewFollowsPresetsAndTyping();
    void previewReadsOnLightAndDarkThemesAtEveryScale_data();
    void previewReadsOnLightAndDarkThemesAtEveryScale();
    void previewStandsBesideTheLayoutFields();

private:
    // Shows the main window on the first call and reuses it afterwards, then clicks Options and
    // waits for the dialog to be exposed. Returns null instead of failing, so each caller's
    // QVERIFY marks where things went wrong.
    OptionsDialog *openDialog();
    // Replaces what a field shows by `text`, typed as a user would.
    static void typeInto(QAbstractSpinBox *field, const QString &text);
    // Opens the combo box's list and clicks the entry.
    static void choose(QComboBox *box, int index);

    // Made anew in init for every test and data row, and dropped in cleanup after the form.
    std::unique_ptr<TestEnvironment> m_test;
    // Null until a test shows the window; openDialog fills it when a test has not.
    std::unique_ptr<Form1> m_form;
};

namespace
{

// The locale's paper, empty when none is known. Tests compare the dialog's defaults against it, so
// they hold whatever paper the machine's locale uses.
std::optional<PaperMillimetres> locale()
{
    return LocalePaperSize();
}

QString presetShown(OptionsDialog *dialog)
{
    // Reads "Custom" whenever the fields match no preset, as several tests below check.
    return dialog->presetBox->currentText();
}

QPushButton *okButton(OptionsDialog *dialog)
{
    return dialog->buttons->button(QDialogButtonBox::Ok);
}

// Margins are given in the order top, bottom, left, right. QList::value returns 0 for an index
// past the end, so a shorter list leaves the remaining margins at zero. Fields not set here keep
// PdfLayout's own defaults.
PdfLayout layoutOf(const QString &paper, double width, double height, QList<double> margins,
                   int points, bool pageNumbers)
{
    PdfLayout layout;
    layout.paper = paper;
    layout.pageWidthMm = width;
    layout.pageHeightMm = height;
    layout.marginTopMm = margins.value(0);
    layout.marginBottomMm = margins.value(1);
    layout.marginLeftMm = margins.value(2);
    layout.marginRightMm = margins.value(3);
    layout.fontSizePoints = points;
    layout.pageNumbers = pageNumbers;
    return layout;
}

// The preview as the screen shows it at that pixel ratio, on the dialog's background.
QImage rendered(PagePreview *preview, qreal ratio)
{
    // The image is the widget's logical size times the ratio, and setting its pixel ratio makes
    // render() draw at that scale, as a screen at that scale would. Filling with the Window colour
    // first stands for the dialog behind the widget, so pixels the preview does not paint never
    // pass for paper.
    QImage image(preview->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(preview->palette().color(QPalette::Window));
    preview->render(&image);
    return image;
}

// The paper of the page drawn in the image, in its pixels: the pixels of exactly the paper's
// colour, from edge to edge through the middle of the page.
QRect areaOf(const QImage &image, const QColor &paper)
{
    // First pass: the smallest rectangle holding every paper-coloured pixel. It can take in stray
    // pixels of that colour outside the sheet.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == paper)
                box |= QRect(x, y, 1, 1);
        }
    }
    if (box.isEmpty())
        return box;
    // Along the box's middle row and column only the first and last paper pixels count, so words
    // drawn across the sheet do not shorten it. For example, paper from x 10 to x 109 on that row
    // gives a width of 100.
    const QPoint middle = box.center();
    QList<int> across;
    for (int x = box.left(); x <= box.right(); ++x) {
        if (image.pixelColor(x, middle.y()) == paper)
            across.append(x);
    }
    QList<int> down;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (image.pixelColor(middle.x(), y) == paper)
            down.append(y);
    }
    // Empty when the middle row or column crosses no paper pixel, as when the box spans two
    // separate patches.
    if (across.isEmpty() || down.isEmpty())
        return {};
    return QRect(QPoint(across.first(), down.first()), QPoint(across.last(), down.last()));
}

// The runs of rows within `area` (image pixels) that hold a pixel unlike the paper: the lines
// of text drawn there.
int inkedRowRuns(const QImage &image, const QRect &area, const QColor &paper)
{
    // Each row counts as inked once any pixel in it differs from the paper. A run starts at each
    // inked row that follows a clean one, so a line of words several pixels high counts once: rows
    // clean, inked, inked, clean, inked give 2.
    int runs = 0;
    bool inRun = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x)
            inked = image.pixelColor(x, y) != paper;
        if (inked && !inRun)
            ++runs;
        inRun = inked;
    }
    return runs;
}

// The darkest or lightest pixel of `area`, whichever differs more from the paper: the words'
// ink.
QColor inkOf(const QImage &image, const QRect &area, const QColor &paper)
{
    // Starting from the paper itself means an area of pure paper, or an empty one, returns the
    // paper colour.
    QColor ink = paper;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (ContrastRatio(pixel, paper) > ContrastRatio(ink, paper))
                ink = pixel;
        }
    }
    return ink;
}

// Scales a rectangle in logical units to image pixels, and toAlignedRect rounds outward so every
// pixel it touches is covered: (1.5, 2, 10×4) at ratio 2 becomes (3, 4, 20×8).
QRect inPixels(const QRectF &rect, qreal ratio)
{
    return QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
}

} // namespace

// Lets QTest data columns and QFETCH carry presets and layouts, which the _data functions below
// rely on.
Q_DECLARE_METATYPE(LayoutPreset)
Q_DECLARE_METATYPE(PdfLayout)

void TestOptionsDialog::init()
{
    m_test = std::make_unique<TestEnvironment>();
}

void TestOptionsDialog::cleanup()
{
    m_form.reset();
    m_test.reset();
}

OptionsDialog *TestOptionsDialog::openDialog()
{
    if (!m_form)
        m_form = m_test->showWindow();
    if (!m_form)
        return nullptr;
    // A real mouse click, so a disabled button opens nothing, which buttonIsRefusedDuringARun
    // depends on.
    QTest::mouseClick(m_form->optionsButton, Qt::LeftButton);
    // Found by type among the form's children, so a dialog left over from an earlier opening would
    // be found instead. Tests that reopen it first wait until the old one is gone.
    auto *dialog = m_form->findChild<OptionsDialog *>();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

void TestOptionsDialog::typeInto(QAbstractSpinBox *field, const QString &text)
{
    // Ctrl+A and Delete empty the field first, so the keys that follow replace the old value
    // instead of joining it. An empty `text` leaves the field empty.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

void TestOptionsDialog::choose(QComboBox *box, int index)
{
    // Going through the popup and a click on the entry's rectangle makes the combo box emit
    // activated, as only a user's choice does; setCurrentIndex would not. The QTRY checks wait for
    // the popup to open and then to close.
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QRect entry = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    QTRY_VERIFY(!view->isVisible());
}

void TestOptionsDialog::buttonStandsInTheFreeCornerOfTheSaveOption()
{
    m_form = m_test->showWindow();
    QVERIFY(m_form);
    QPushButton *button = m_form->optionsButton;
    // Inside the save option's frame, not merely drawn over it.
    QCOMPARE(button->parentWidget(), m_form->saveOptionFrame);
    QCOMPARE(button->text(), QStringLiteral("Options..."));
    QCOMPARE(button->accessibleName(), QStringLiteral("Options..."));
    QCOMPARE(button->font(), m_form->addFilesButton->font());
    // Beside the second save option, below the folder box, and within the frame's border.
    QVERIFY(m_form->saveOptionFrame->contentsRect().contains(button->geometry()));
    QVERIFY(button->geometry().left() > m_form->besideOriginalOption->geometry().right());
    QVERIFY(button->geometry().top() > m_form->outputFolderFrame->geometry().bottom());
    // Its right edge lines up with the output folder's box above it.
    QCOMPARE(button->geometry().right(), m_form->outputFolderFrame->geometry().right());
    // It covers no other control of the window, frames included.
    const QRect placed(button->mapTo(m_form.get(), QPoint(0, 0)), button->size());
    for (QWidget *other : m_form->findChildren<QWidget *>()) {
        // Skipped: unnamed widgets, which are inner parts of other controls, the frame that holds
        // the button, separate windows and the button's own children.
        if (other == button || other == m_form->saveOptionFrame || other->objectName().isEmpty() ||
            other->isWindow() || button->isAncestorOf(other))
            continue;
        const QRect rect(other->mapTo(m_form.get(), QPoint(0, 0)), other->size());
        QVERIFY2(!placed.intersects(rect), qPrintable("overlaps " + other->objectName()));
    }
    // Leaves at least 8 pixels beside the label's width, so the text is not clipped at either end.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= button->width() - 8);
    // Drawn at the scale the test runs under.
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(button->grab().size(), button->size() * scale);
}

void TestOptionsDialog::buttonIsRefusedDuringARun()
{
    // The converter used by the run is replaced by the test's own before the window starts.
    StandInConverter converter;
    converter.install();
    m_form = m_test->showWindow();
    QVERIFY(m_form);
    QTest::mouseClick(m_form->besideOriginalOption, Qt::LeftButton);
    const QString book = StandInConverter::writeBook(
        m_test->workFolder() + QStringLiteral("/slow.azw3"), QStringLiteral("pdf"), 3);
    m_form->bookList->Append(book);
    // The spy is attached before Start is clicked, so the finished signal cannot be missed.
    QSignalSpy finished(m_form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(m_form->startButton, Qt::LeftButton);
    // A process id above zero means the converter is running, so the button is checked while a run
    // is really under way.
    QTRY_VERIFY(m_form->conversion()->converterProcessId() > 0);
    QVERIFY(!m_form->optionsButton->isEnabled());
    // Clicking the disabled button must open no dialog.
    QTest::mouseClick(m_form->optionsButton, Qt::LeftButton);
    QVERIFY(!m_form->findChild<OptionsDialog *>());
    // Up to a minute for the run to end, after which the button is enabled again and opens the
    // dialog.
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
    QVERIFY(m_form->optionsButton->isEnabled());
    QVERIFY(openDialog());
}

void TestOptionsDialog::dialogShowsTheStoredValues()
{
    SettingsStore &settings = m_test->settings();
    // Values are written as the settings file holds them: numbers as text, and booleans as "True"
    // or "False".
    settings.write(SettingKey::PaperSize, QStringLiteral("custom"));
    settings.write(SettingKey::PageWidthMm, QStringLiteral("100"));
    settings.write(SettingKey::PageHeightMm, QStringLiteral("160.5"));
    settings.write(SettingKey::MarginTopMm, QStringLiteral("7.5"));
    settings.write(SettingKey::MarginRightMm, QStringLiteral("12.25"));
    settings.write(SettingKey::FontSizePoints, QStringLiteral("15"));
    settings.write(SettingKey::ContentsPage, QStringLiteral("False"));
    settings.write(SettingKey::ConversionsAtOnce, QStringLiteral("3"));
    settings.write(SettingKey::StallTimeoutSeconds, QStringLiteral("0"));
    settings.write(SettingKey::SkipUpToDate, QStringLiteral("True"));
    settings.write(SettingKey::NamePdfsBy, QStringLiteral("title"));
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->pdfNaming->currentText(), QStringLiteral("The book's title"));
    QCOMPARE(dialog->paperBox->currentText(), QStringLiteral("Custom size"));
    QVERIFY(dialog->pageWidth->isEnabled());
    // A whole number is shown with one decimal, while more decimals are kept as stored: "100"
    // shows as "100.0 mm", "12.25" as "12.25 mm".
    QCOMPARE(dialog->pageWidth->text(), QStringLiteral("100.0 mm"));
    QCOMPARE(dialog->pageHeight->text(), QStringLiteral("160.5 mm"));
    QCOMPARE(dialog->marginTop->text(), QStringLiteral("7.5 mm"));
    // The left margin was not stored, so 25.0 mm is what shows when none is stored.
    QCOMPARE(dialog->marginLeft->text(), QStringLiteral("25.0 mm"));
    QCOMPARE(dialog->marginRight->text(), QStringLiteral("12.25 mm"));
    QCOMPARE(dialog->fontSize->text(), QStringLiteral("15 pt"));
    QVERIFY(dialog->pageNumbers->isChecked());
    QVERIFY(!dialog->contentsPage->isChecked());
    QVERIFY(!dialog->hyphenate->isChecked());
    QCOMPARE(dialog->convertersAtOnce->text(), QStringLiteral("3"));
    // A stored stall limit of 0 seconds shows as "Never".
    QCOMPARE(dialog->stallMinutes->text(), QStringLiteral("Never"));
    QVERIFY(!dialog->keepFolderTree->isChecked());
    QVERIFY(dialog->skipUpToDate->isChecked());
    // These values match no preset, so the preset box reads "Custom".
    QCOMPARE(presetShown(dialog), QStringLiteral("Custom"));
    QVERIFY(okButton(dialog)->isEnabled());
    // Every value is valid, so no reason is shown and OK is enabled.
    QVERIFY(!dialog->marginReason->isVisible());
}

void TestOptionsDialog::choosingAPresetFillsTheFields_data()
{
    QTest::addColumn<LayoutPreset>("preset");
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("margins"); // top bottom left right
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("extras"); // H(yphenate) N(umbers) C(ontents) as checked
    // The print presets name their paper and leave the width field disabled. The tablet and
    // e-reader presets use a custom size.
    QTest::newRow("print A4") << LayoutPreset::PrintA4 << "A4 (210 × 297 mm)"
                              << "210.0 mm"
                              << "20.0 mm 20.0 mm 25.0 mm 25.0 mm"
                              << "12 pt"
                              << "NC";
    QTest::newRow("print Letter") << LayoutPreset::PrintLetter << "Letter (215.9 × 279.4 mm)"
                                  << "215.9 mm"
                                  << "20.0 mm 20.0 mm 25.0 mm 25.0 mm"
                                  << "12 pt"
                                  << "NC";
    QTest::newRow("tablet") << LayoutPreset::Tablet << "Custom size"
                            << "150.0 mm"
                            << "10.0 mm 10.0 mm 10.0 mm 10.0 mm"
                            << "13 pt"
                            << "";
    QTest::newRow("e-reader") << LayoutPreset::EReader << "Custom size"
                              << "90.0 mm"
                              << "4.0 mm 4.0 mm 4.0 mm 4.0 mm"
                              << "14 pt"
                              << "H";
}

void TestOptionsDialog::choosingAPresetFillsTheFields()
{
    QFETCH(LayoutPreset, preset);
    QFETCH(QString, extras);
    // Start from values of one's own, so that every field has to change.
    SettingsStore &settings = m_test->settings();
    settings.write(SettingKey::PaperSize, QStringLiteral("custom"));
    settings.write(SettingKey::PageWidthMm, QStringLiteral("333"));
    settings.write(SettingKey::PageHeightMm, QStringLiteral("444"));
    for (const QString &key : {SettingKey::MarginTopMm, SettingKey::MarginBottomMm,
                               SettingKey::MarginLeftMm, SettingKey::MarginRightMm})
        settings.write(key, QStringLiteral("33"));
    settings.write(SettingKey::FontSizePoints, QStringLiteral("30"));
    settings.write(SettingKey::Hyphenate, QStringLiteral("True"));
    settings.write(SettingKey::PageNumbers, QStringLiteral("False"));
    settings.write(SettingKey::ContentsPage, QStringLiteral("True"));
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(presetShown(dialog), QStringLiteral("Custom"));

    // The preset box's entries are taken to follow the order of AllLayoutPresets, so an index in
    // that list is an index in the box.
    choose(dialog->presetBox, static_cast<int>(AllLayoutPresets().indexOf(preset)));
    QCOMPARE(presetShown(dialog), PresetTitle(preset));
    QTEST(dialog->paperBox->currentText(), "paper");
    QTEST(dialog->pageWidth->text(), "width");
    // The width can be typed only for a custom size.
    QCOMPARE(dialog->pageWidth->isEnabled(), dialog->paperBox->currentText() == "Custom size");
    QTEST(QStringList({dialog->marginTop->text(), dialog->marginBottom->text(),
                       dialog->marginLeft->text(), dialog->marginRight->text()})
              .join(' '),
          "margins");
    QTEST(dialog->fontSize->text(), "font");
    QCOMPARE(dialog->hyphenate->isChecked(), extras.contains('H'));
    QCOMPARE(dialog->pageNumbers->isChecked(), extras.contains('N'));
    QCOMPARE(dialog->contentsPage->isChecked(), extras.contains('C'));
    // Beyond the fields' texts, the whole layout the dialog reports equals the preset's.
    QCOMPARE(dialog->shownLayout(), PresetLayout(preset));
    QVERIFY(okButton(dialog)->isEnabled());
    // Nothing is stored by choosing.
    QCOMPARE(m_test->storedValue(SettingKey::FontSizePoints, QString()), QStringLiteral("30"));
}

void TestOptionsDialog::editingAFieldTurnsThePresetToCustom_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed"); // for spin boxes; check boxes are clicked
    QTest::newRow("top margin") << "marginTop"
                                << "21";
    QTest::newRow("right margin") << "marginRight"
                                  << "24.5";
    QTest::newRow("type size") << "fontSize"
                               << "11";
    QTest::newRow("hyphenation") << "hyphenate"
                                 << "";
    QTest::newRow("page numbers") << "pageNumbers"
                                  << "";
    QTest::newRow("contents page") << "contentsPage"
                                   << "";
}

void TestOptionsDialog::editingAFieldTurnsThePresetToCustom()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    // Nothing stored: the locale's print preset.
    const QString preset = PresetTitle(DefaultPrintPreset(locale()));
    QCOMPARE(presetShown(dialog), preset);

    QWidget *widget = nullptr;
    if (field == "marginTop")
        widget = dialog->marginTop;
    else if (field == "marginRight")
        widget = dialog->marginRight;
    else if (field == "fontSize")
        widget = dialog->fontSize;
    else if (field == "hyphenate")
        widget = dialog->hyphenate;
    else if (field == "pageNumbers")
        widget = dialog->pageNumbers;
    else
        widget = dialog->contentsPage;
    auto *spin = qobject_cast<QAbstractSpinBox *>(widget);
    const QString before = spin ? spin->text() : QString();
    if (spin)
        typeInto(spin, typed);
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    QCOMPARE(presetShown(dialog), QStringLiteral("Custom"));
    QVERIFY(okButton(dialog)->isEnabled());

    // Back to the preset's value, back to the preset.
    if (spin)
        typeInto(spin, before.section(' ', 0, 0));
    else
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    QCOMPARE(presetShown(dialog), preset);
}

void TestOptionsDialog::wrongValueKeepsOkDisabledWithItsReason_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // Each row types one wrong value, with the text of its reason. For the margins: with the 25 mm
    // left margin that shows when none is stored, 170 mm on the right leaves 210 − 195 = 15 mm of
    // the A4 width, short of 20.
    QTest::newRow("negative margin") << "marginLeft"
                                     << "-5"
                                     << "A margin cannot be negative.";
    QTest::newRow("margins wider than the page")
        << "marginRight"
        << "170"
        << "The left and right margins must leave at least 20 mm of the page's 210 mm width for "
           "the text.";
    QTest::newRow("margins higher than the page")
        << "marginTop"
        << "260"
        << "The top and bottom margins must leave at least 20 mm of the page's 297 mm height for "
           "the text.";
    QTest::newRow("no room for page numbers")
        << "marginBottom"
        << "5"
        << "Page numbers need a bottom margin of at least 5.1 mm with this type size.";
    QTest::newRow("margin left empty") << "marginBottom"
                                       << ""
                                       << "Enter a number.";
    QTest::newRow("type too small") << "fontSize"
                                    << "5"
                                    << "The type size must be 6 to 36 points.";
    QTest::newRow("type too large") << "fontSize"
                                    << "37"
                                    << "The type size must be 6 to 36 points.";
    // Each limit is tested just outside it: 49.9 against 50 and 1500.1 against 1500, as the type
    // rows test 5 and 37 against 6 to 36.
    QTest::newRow("page too narrow") << "pageWidth"
                                     << "49.9"
                                     << "The page must be 50 to 1500 mm wide and high.";
    QTest::newRow("page too high") << "pageHeight"
                                   << "1500.1"
                                   << "The page must be 50 to 1500 mm wide and high.";
}

void TestOptionsDialog::wrongValueKeepsOkDisabledWithItsReason()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    // An A4 page, so that the reasons name its size.
    m_test->settings().write(SettingKey::PaperSize, QStringLiteral("a4"));
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QAbstractSpinBox *spin = nullptr;
    if (field == "marginLeft")
        spin = dialog->marginLeft;
    else if (field == "marginRight")
        spin = dialog->marginRight;
    else if (field == "marginTop")
        spin = dialog->marginTop;
    else if (field == "marginBottom")
        spin = dialog->marginBottom;
    else if (field == "fontSize")
        spin = dialog->fontSize;
    // The margin fields share one reason label, the type size has its own, and the page's width
    // and height share a third.
    QLabel *label = dialog->marginReason;
    if (field == "fontSize")
        label = dialog->fontReason;
    if (field.startsWith("page")) {
        // A page of one's own: chosen from the paper list.
        choose(dialog->paperBox, dialog->paperBox->count() - 1);
        QVERIFY(dialog->pageWidth->isEnabled());
        spin = field == "pageWidth" ? static_cast<QAbstractSpinBox *>(dialog->pageWidth)
                                    : dialog->pageHeight;
        label = dialog->pageReason;
    }
    QVERIFY(spin);
    const QString before = spin->text().section(' ', 0, 0);
    QVERIFY(okButton(dialog)->isEnabled());

    typeInto(spin, typed);
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), reason);
    // The reason is also the field's accessible description, so a screen reader announces it with
    // the field.
    QCOMPARE(spin->accessibleDescription(), reason);
    // The dialog cannot be left with OK, nor with Enter.
    QTest::keyClick(spin, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    // storedValue gives back the fallback "-" while the left margin's key is absent, so nothing
    // was written for it.
    QCOMPARE(m_test->storedValue(SettingKey::MarginLeftMm, QStringLiteral("-")),
             QStringLiteral("-"));

    // Typing the old value back clears both the label and the description.
    typeInto(spin, before);
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(!label->isVisible());
    QCOMPARE(spin->accessibleDescription(), QString());
}

void TestOptionsDialog::reasonReadsOnLightAndDarkThemes_data()
{
    // The theme the dialog opens under, and the one the desktop turns to while it is open.
    QTest::addColumn<QPalette>("opensUnder");
    QTest::addColumn<QPalette>("turnsTo");
    // QPalette built from a button colour and a window colour: light and dark, a dark blue against
    // a mid grey, and plain white against plain black.
    const QPalette light(QColor(0xef, 0xef, 0xef), QColor(0xf6, 0xf5, 0xf4));
    const QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x1e, 0x1e, 0x1e));
    const QPalette darkBlue(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29));
    const QPalette grey(QColor(0x80, 0x80, 0x80), QColor(0x6e, 0x6e, 0x6e));
    QTest::newRow("light, then dark") << light << dark;
    QTest::newRow("dark, then light") << dark << light;
    QTest::newRow("dark blue, then mid grey") << darkBlue << grey;
    QTest::newRow("white, then black")
        << QPalette(Qt::white, Qt::white) << QPalette(Qt::black, Qt::black);
}

void TestOptionsDialog::reasonReadsOnLightAndDarkThemes()
{
    QFETCH(QPalette, opensUnder);
    QFETCH(QPalette, turnsTo);
    const QPalette before = QApplication::palette();
    // The application palette is put back when the test ends, even when a QVERIFY returns early.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    QApplication::setPalette(opensUnder);
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    // A negative top margin gives a reason to show.
    typeInto(dialog->marginTop, QStringLiteral("-1"));
    QTRY_VERIFY(dialog->marginReason->isVisible());
    // The reason is checked under both palettes: the one the dialog opened in, and the one after
    // the switch. Its colour has to follow the change, not stay as it was worked out on opening.
    for (const QPalette &theme : {opensUnder, turnsTo}) {
        QApplication::setPalette(theme);
        // Waits until the new palette has reached the dialog before its colours are read.
        QTRY_COMPARE(dialog->palette().color(QPalette::Window), theme.color(QPalette::Window));
        const QColor reason = dialog->marginReason->palette().color(QPalette::WindowText);
        const double contrast = ContrastRatio(reason, theme.color(QPalette::Window));
        // 4.5 is the contrast ratio asked of body text.
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(reason.name(), theme.color(QPalette::Window).name())
                                .arg(contrast)));
        // Still a red.
        QVERIFY2(reason.red() > reason.green() && reason.red() > reason.blue(),
                 qPrintable(reason.name()));
    }
}

void TestOptionsDialog::contrastIsMeasuredAsTheGuidelinesDo_data()
{
    QTest::addColumn<QColor>("one");
    QTest::addColumn<QColor>("other");
    QTest::addColumn<double>("ratio");
    // The ratio is the same in either order. 21 is the largest possible (black and white), and 1
    // the smallest (a colour against itself).
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("the same colour") << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << 1.0;
    // The lightest grey that reads on white, and pure red on white, as the guidelines' own
    // examples give them.
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestOptionsDialog::contrastIsMeasuredAsTheGuidelinesDo()
{
    QFETCH(QColor, one);
    QFETCH(QColor, other);
    QFETCH(double, ratio);
    // Rounded to hundredths before comparing: a ratio of 4.5442 counts as 4.54.
    QCOMPARE(std::round(ContrastRatio(one, other) * 100) / 100, ratio);
}

void TestOptionsDialog::aTypedPointIsTheDecimalPointInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Where the decimal point is a comma, the point stands for thousands in long numbers; typed
    // in a length of a few millimetres (as the keypad and English habit give it), it is meant
    // as the decimal point, and taken for thousands it would make 20.5 mm into 205 mm.
    QTest::newRow("English") << "en_GB"
                             << "20.5"
                             << "20.5 mm";
    QTest::newRow("German, point") << "de_DE"
                                   << "20.5"
                                   << "20,5 mm";
    QTest::newRow("German, comma") << "de_DE"
                                   << "20,5"
                                   << "20,5 mm";
    QTest::newRow("French, point") << "fr_FR"
                                   << "20.5"
                                   << "20,5 mm";
    QTest::newRow("Spanish, point") << "es_ES"
                                    << "20.5"
                                    << "20,5 mm";
}

void TestOptionsDialog::aTypedPointIsTheDecimalPointInEveryLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const QLocale before;
    // The locale is set only while the dialog is made, so its fields take it as they are built. It
    // is restored before the QVERIFY, so a failure cannot leave it set for later tests.
    QLocale::setDefault(QLocale(locale));
    OptionsDialog *dialog = openDialog();
    QLocale::setDefault(before);
    QVERIFY(dialog);
    typeInto(dialog->marginTop, typed);
    // Tab leaves the field, so its text is formatted again from the value it took.
    QTest::keyClick(dialog->marginTop, Qt::Key_Tab);
    // The value is 20.5 in every locale, whichever decimal sign was typed.
    QCOMPARE(dialog->marginTop->value(), 20.5);
    QCOMPARE(dialog->marginTop->text(), shown);
}

void TestOptionsDialog::cancelStoresNothing()
{
    m_test->settings().write(SettingKey::MarginTopMm, QStringLiteral("15"));
    // The window writes its save option as it starts; what counts is what the dialog writes.
    m_form = m_test->showWindow();
    QVERIFY(m_form);
    // The settings file's bytes after the window has started, compared whole after each way of
    // leaving the dialog.
    QFile file(m_test->settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    choose(dialog->presetBox, static_cast<int>(AllLayoutPresets().indexOf(LayoutPreset::Tablet)));
    typeInto(dialog->fontSize, QStringLiteral("20"));
    typeInto(dialog->convertersAtOnce, QStringLiteral("4"));
    QTest::mouseClick(dialog->keepFolderTree, Qt::LeftButton, {},
                      QPoint(6, dialog->keepFolderTree->height() / 2));
    QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    // Waits for the old dialog to be gone, so the next openDialog cannot find it.
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    file.close();
    // Opened again, it shows what is stored, not what was typed.
    dialog = openDialog();
    QVERIFY(dialog);
    // The stored 15 mm, and 12 pt because no type size was stored, rather than the tablet's 13 or
    // the typed 20.
    QCOMPARE(dialog->marginTop->text(), QStringLiteral("15.0 mm"));
    QCOMPARE(dialog->fontSize->text(), QStringLiteral("12 pt"));
    QVERIFY(!dialog->keepFolderTree->isChecked());
    // Escape is Cancel.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestOptionsDialog::okStoresExactlyWhatIsShown()
{
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    choose(dialog->presetBox, static_cast<int>(AllLayoutPresets().indexOf(LayoutPreset::EReader)));
    // The e-reader preset's paper is a custom size, so its width field takes typing.
    typeInto(dialog->pageWidth, QStringLiteral("95.5"));
    // Hundredths of a millimetre are kept as typed.
    typeInto(dialog->marginLeft, QStringLiteral("12.25"));
    typeInto(dialog->fontSize, QStringLiteral("13"));
    QTest::mouseClick(dialog->contentsPage, Qt::LeftButton, {},
                      QPoint(6, dialog->contentsPage->height() / 2));
    typeInto(dialog->convertersAtOnce, QStringLiteral("2"));
    typeInto(dialog->stallMinutes, QStringLiteral("15"));
    QTest::mouseClick(dialog->keepFolderTree, Qt::LeftButton, {},
                      QPoint(6, dialog->keepFolderTree->height() / 2));
    QCOMPARE(dialog->pdfNaming->currentText(), QStringLiteral("The book's file"));
    // Entry 2 of the naming list; the default is "The book's file".
    choose(dialog->pdfNaming, 2);
    QCOMPARE(dialog->pdfNaming->currentText(), QStringLiteral("Author - Title"));
    const PdfLayout shown = dialog->shownLayout();
    PdfLayout expected = PresetLayout(LayoutPreset::EReader);
    expected.pageWidthMm = 95.5;
    expected.marginLeftMm = 12.25;
    expected.fontSizePoints = 13;
    expected.contentsPage = true;
    // Apart from the edited fields, the layout is still the e-reader preset's.
    QCOMPARE(shown, expected);
    QCOMPARE(dialog->marginLeft->text(), QStringLiteral("12.25 mm"));

    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());
    const ConversionSettings stored =
        ReadConversionSettings(SettingsStore(m_test->settingsFile()), locale());
    QCOMPARE(stored.layout, expected);
    QCOMPARE(stored.conversionsAtOnce, 2);
    // The stall limit is typed in minutes and stored in seconds: 15 minutes become 900.
    QCOMPARE(stored.stallTimeoutSeconds, 15 * 60);
    QVERIFY(stored.keepFolderTree);
    QVERIFY(!stored.skipUpToDate);
    QCOMPARE(stored.pdfNaming, PdfNaming::AuthorTitle);
    QCOMPARE(m_test->storedValue(SettingKey::NamePdfsBy, QString()),
             QStringLiteral("author-title"));
    // And the next run gives the converter exactly that.
    QCOMPARE(stored.converterOptions(), ConverterLayoutOptions(expected, locale()));
    // The page size option joins the typed width to the e-reader preset's 122 mm height.
    QVERIFY(stored.converterOptions().contains(QStringLiteral("95.5x122")));
    QCOMPARE(m_test->storedValue(SettingKey::MarginLeftMm, QString()), QStringLiteral("12.25"));
}

void TestOptionsDialog::okKeepsBatchValuesTheFieldsCannotShow_data()
{
    QTest::addColumn<QString>("storedAtOnce");
    QTest::addColumn<QString>("storedStallSeconds");
    QTest::addColumn<QString>("shownAtOnce");
    QTest::addColumn<QString>("shownStall");

    // Set by hand in the settings file: seconds that are no whole minute, more converters or a
    // longer limit than the fields go to.
    QTest::newRow("seconds") << "3"
                             << "90"
                             << "3"
                             << "2 min";
    QTest::newRow("many converters") << "200"
                                     << "600"
                                     << "99"
                                     << "10 min";
    QTest::newRow("two days") << "0"
                              << "172800"
                              << ""
                              << "1440 min";
}

void TestOptionsDialog::okKeepsBatchValuesTheFieldsCannotShow()
{
    QFETCH(QString, storedAtOnce);
    QFETCH(QString, storedStallSeconds);
    QFETCH(QString, shownAtOnce);
    QFETCH(QString, shownStall);
    m_test->settings().write(SettingKey::ConversionsAtOnce, storedAtOnce);
    m_test->settings().write(SettingKey::StallTimeoutSeconds, storedStallSeconds);
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    if (!shownAtOnce.isEmpty())
        QCOMPARE(dialog->convertersAtOnce->text(), shownAtOnce);
    QCOMPARE(dialog->stallMinutes->text(), shownStall);

    // Changing something else leaves them as they were.
    typeInto(dialog->fontSize, QStringLiteral("14"));
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());
    QCOMPARE(m_test->storedValue(SettingKey::FontSizePoints, QString()), QStringLiteral("14"));
    QCOMPARE(m_test->storedValue(SettingKey::ConversionsAtOnce, QString()), storedAtOnce);
    QCOMPARE(m_test->storedValue(SettingKey::StallTimeoutSeconds, QString()), storedStallSeconds);

    // Edited, they store what they show.
    dialog = openDialog();
    QVERIFY(dialog);
    typeInto(dialog->convertersAtOnce, QStringLiteral("7"));
    // 3 minutes typed are stored as 180 seconds.
    typeInto(dialog->stallMinutes, QStringLiteral("3"));
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());
    QCOMPARE(m_test->storedValue(SettingKey::ConversionsAtOnce, QString()), QStringLiteral("7"));
    QCOMPARE(m_test->storedValue(SettingKey::StallTimeoutSeconds, QString()),
             QStringLiteral("180"));
}

void TestOptionsDialog::restoreDefaultsShowsTheDefaultsAndStoresNothingYet()
{
    SettingsStore &settings = m_test->settings();
    // Values that differ from every default, so each field has to change when the defaults are
    // restored.
    settings.write(SettingKey::PaperSize, QStringLiteral("b5"));
    settings.write(SettingKey::FontSizePoints, QStringLiteral("20"));
    settings.write(SettingKey::ConversionsAtOnce, QStringLiteral("5"));
    settings.write(SettingKey::StallTimeoutSeconds, QStringLiteral("60"));
    settings.write(SettingKey::SkipUpToDate, QStringLiteral("True"));
    settings.write(SettingKey::NamePdfsBy, QStringLiteral("author-title"));
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(presetShown(dialog), QStringLiteral("Custom"));
    QCOMPARE(dialog->stallMinutes->text(), QStringLiteral("1 min"));

    // Restoring defaults fills the fields but neither closes the dialog nor stores anything.
    QTest::mouseClick(dialog->buttons->button(QDialogButtonBox::RestoreDefaults), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->shownLayout(), DefaultPdfLayout(locale()));
    QCOMPARE(presetShown(dialog), PresetTitle(DefaultPrintPreset(locale())));
    // The locale's paper is shown by name, and its size cannot be typed.
    QVERIFY(dialog->paperBox->currentText().startsWith(QLatin1String("From the locale: ")));
    QVERIFY(!dialog->pageWidth->isEnabled());
    // The count is the machine's, and the machine's free memory changes from one moment to the
    // next.
    QVERIFY2(QRegularExpression(QStringLiteral("^Automatic \\([1-9][0-9]* on this computer\\)$"))
                 .match(dialog->convertersAtOnce->text())
                 .hasMatch(),
             qPrintable(dialog->convertersAtOnce->text()));
    QCOMPARE(dialog->stallMinutes->text(), QStringLiteral("10 min"));
    QVERIFY(!dialog->skipUpToDate->isChecked());
    QCOMPARE(dialog->pdfNaming->currentText(), QStringLiteral("The book's file"));
    QCOMPARE(m_test->storedValue(SettingKey::FontSizePoints, QString()), QStringLiteral("20"));
    QCOMPARE(m_test->storedValue(SettingKey::NamePdfsBy, QString()),
             QStringLiteral("author-title"));

    // OK then stores the defaults: the paper as "auto", 0 converters at once for the automatic
    // count, and the default stall limit.
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    QTRY_VERIFY(!m_form->findChild<OptionsDialog *>());
    const SettingsStore reread(m_test->settingsFile());
    const ConversionSettings stored = ReadConversionSettings(reread, locale());
    QCOMPARE(stored.layout, DefaultPdfLayout(locale()));
    QCOMPARE(reread.read(SettingKey::PaperSize, QString()), QStringLiteral("auto"));
    QCOMPARE(stored.conversionsAtOnce, 0);
    QCOMPARE(stored.stallTimeoutSeconds, DefaultStallTimeoutSeconds);
    QVERIFY(!stored.skipUpToDate);
    QCOMPARE(stored.pdfNaming, PdfNaming::File);
}

void TestOptionsDialog::everyFieldIsNamed()
{
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QStringList names;
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        // Skips widgets the Tab key never reaches, and line edits and item views, which are inner
        // parts of the spin boxes and combo boxes.
        if (!(widget->focusPolicy() & Qt::TabFocus) || qobject_cast<QLineEdit *>(widget) ||
            qobject_cast<QAbstractItemView *>(widget))
            continue;
        // A widget's name is its accessible name, or failing that a button's own text.
        const QString name = widget->accessibleName().isEmpty()
                                 ? qobject_cast<QAbstractButton *>(widget)
                                       ? qobject_cast<QAbstractButton *>(widget)->text()
                                       : QString()
                                 : widget->accessibleName();
        QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
        names.append(name);
    }
    for (const char *expected :
         {"Preset", "Paper size", "Page width", "Page height", "Top margin", "Bottom margin",
          "Left margin", "Right margin", "Type size", "Hyphenate long words at the ends of lines",
          "Page numbers at the foot of every page", "A table of contents as the last page",
          "Converters at once", "Stall limit",
          "Keep the folder tree of an added folder in the output folder",
          "Skip books whose PDF is up to date", "PDF names"})
        QVERIFY2(names.contains(QLatin1String(expected)), expected);
    // Every label leads to its field with its shortcut key.
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        // A label with an "&" shortcut needs a buddy for Alt and the letter to move focus to a
        // field.
        if (label->text().contains('&'))
            QVERIFY2(label->buddy(), qPrintable(label->text()));
    }
}

void TestOptionsDialog::buttonsStayOnAShortScreen()
{
    // At scale 2 the screen is shorter than the dialog's fields: the fields scroll, and the
    // buttons stay on the screen.
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    const QRect screen = dialog->screen()->availableGeometry();
    for (QDialogButtonBox::StandardButton which :
         {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::RestoreDefaults}) {
        const QPushButton *button = dialog->buttons->button(which);
        const int top = button->mapToGlobal(QPoint(0, 0)).y();
        // QRect's bottom() is top + height − 1, so the button's last row is allowed on the
        // screen's bottom row.
        QVERIFY2(top >= screen.top() && top + button->height() <= screen.bottom() + 1,
                 qPrintable(button->text()));
    }
    // A field below the fold is scrolled into view as the keyboard reaches it.
    QWidget *area = dialog->skipUpToDate->parentWidget();
    while (area && !qobject_cast<QAbstractScrollArea *>(area))
        area = area->parentWidget();
    QVERIFY(area);
    // keepFolderTree comes just before skipUpToDate in the tab order, so one Tab moves focus to
    // it.
    dialog->keepFolderTree->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->keepFolderTree, Qt::Key_Tab);
    QTRY_VERIFY(dialog->skipUpToDate->hasFocus());
    const QRect shown(dialog->skipUpToDate->mapTo(area, QPoint(0, 0)),
                      dialog->skipUpToDate->size());
    // Inside the scroll area's own rectangle means the field is in view, not hidden below the
    // fold.
    QVERIFY(area->rect().contains(shown));
}

void TestOptionsDialog::pageIsDescribedInOneSentence_data()
{
    QTest::addColumn<PdfLayout>("layout");
    QTest::addColumn<QString>("locale"); // the locale's paper, "" for one it cannot tell
    QTest::addColumn<QString>("sentence");
    // The sentence shortens the margins when it can: "15 mm margins" when all four are equal, top
    // and bottom with the sides when each pair matches, and all four by name otherwise. A custom
    // size is given as width × height.
    QTest::newRow("A5, even margins") << layoutOf("a5", 0, 0, {15, 15, 15, 15}, 12, true) << "a4"
                                      << "A5 page, 15 mm margins, 12 pt type, page numbers";
    QTest::newRow("print preset")
        << PresetLayout(LayoutPreset::PrintA4) << "a4"
        << "A4 page, 20 mm margins at top and bottom, 25 mm at the sides, 12 pt type, page numbers";
    QTest::newRow("Letter by its name")
        << PresetLayout(LayoutPreset::PrintLetter) << "a4"
        << "Letter page, 20 mm margins at top and bottom, 25 mm at the sides, 12 pt type, page "
           "numbers";
    QTest::newRow("a size of one's own")
        << PresetLayout(LayoutPreset::EReader) << "a4"
        << "90 × 122 mm page, 4 mm margins, 14 pt type, no page numbers";
    // "auto" paper is named from the locale's paper, or as Letter when the locale has none.
    QTest::newRow("the locale's paper")
        << layoutOf("auto", 0, 0, {10, 10, 10, 10}, 11, false) << "a4"
        << "A4 page, 10 mm margins, 11 pt type, no page numbers";
    QTest::newRow("the locale's Letter")
        << layoutOf("auto", 0, 0, {10, 10, 10, 10}, 11, false) << "letter"
        << "Letter page, 10 mm margins, 11 pt type, no page numbers";
    QTest::newRow("a locale without paper: the converter's Letter")
        << layoutOf("auto", 0, 0, {10, 10, 10, 10}, 11, false) << ""
        << "Letter page, 10 mm margins, 11 pt type, no page numbers";
    QTest::newRow("four margins")
        << layoutOf("custom", 100.5, 160, {7.5, 10, 12.25, 20}, 36, true) << "a4"
        << "100.5 × 160 mm page, margins of 7.5 mm at the top, 10 mm at the bottom, 12.25 mm on "
           "the left and 20 mm on the right, 36 pt type, page numbers";
}

void TestOptionsDialog::pageIsDescribedInOneSentence()
{
    QFETCH(PdfLayout, layout);
    QFETCH(QString, locale);
    QFETCH(QString, sentence);
    // An empty locale column stands for a locale without paper, passed on as nullopt.
    const std::optional<PaperMillimetres> paper =
        locale.isEmpty() ? std::nullopt : ConverterPaperSize(locale);
    QCOMPARE(PageDescription(layout, paper), sentence);
}

void TestOptionsDialog::pageIsDrawnToScale_data()
{
    QTest::addColumn<PdfLayout>("layout");
    QTest::addColumn<QRectF>("room");
    QTest::addColumn<int>("lines"); // of text the margins leave room for
    // A line is the type size in millimetres (points × 25.4 / 72) times 1.2, and a page holds as
    // many whole lines as fit its text height. For A4: 297 − 40 = 257 mm, and 12 pt gives 5.08 mm,
    // so 257 / 5.08 = 50.6, which is 50 lines.
    const QRectF room(0, 0, 200, 300);
    // 257 mm of text height, 5.08 mm a line of 12 points.
    QTest::newRow("A4") << PresetLayout(LayoutPreset::PrintA4) << room << 50;
    // 114 mm, 5.93 mm a line.
    QTest::newRow("e-reader") << PresetLayout(LayoutPreset::EReader) << room << 19;
    // 180 mm, 5.5 mm a line.
    QTest::newRow("tablet") << PresetLayout(LayoutPreset::Tablet) << room << 32;
    // Wider than high: the room's width sets the scale.
    QTest::newRow("landscape") << layoutOf("custom", 300, 150, {10, 20, 10, 10}, 24, true) << room
                               << 11;
    // No margins on a 100 mm page; 36 pt gives 15.24 mm a line, so 6 lines. The room does not
    // start at the origin.
    QTest::newRow("offset room") << layoutOf("custom", 100, 100, {0, 0, 0, 0}, 36, true)
                                 << QRectF(40, 30, 100, 120) << 6;
    // Words too small to tell apart on a small picture: whole lines, or a block of text.
    QTest::newRow("tiny type on a poster")
        << layoutOf("custom", 1000, 1500, {10, 10, 10, 10}, 6, false) << room << 582;
    // 60 + 60 mm of side margins exceed the 100 mm page, and a type size of 0 gives no line
    // either: no lines in both cases.
    QTest::newRow("margins past the page")
        << layoutOf("custom", 100, 100, {10, 10, 60, 60}, 12, true) << room << 0;
    QTest::newRow("no type") << layoutOf("custom", 100, 100, {10, 10, 10, 10}, 0, true) << room
                             << 0;
}

void TestOptionsDialog::pageIsDrawnToScale()
{
    QFETCH(PdfLayout, layout);
    QFETCH(QRectF, room);
    QFETCH(int, lines);
    // A4 is the paper that "auto" layouts fall back to here.
    const PaperMillimetres size = PageSizeOf(layout, ConverterPaperSize("a4"));
    const PageDrawing drawing = DrawPage(layout, size, room);

    // The sheet in its own shape, as large as the room allows, within it.
    QVERIFY(room.contains(drawing.page));
    QVERIFY(qFuzzyCompare(drawing.page.width() / drawing.page.height(), size.width / size.height));
    // As large as the room allows means the page touches the room on at least one side.
    QVERIFY(qFuzzyCompare(drawing.page.width(), room.width()) ||
            qFuzzyCompare(drawing.page.height(), room.height()));
    // Pixels per millimetre. An A4 page in a 200 × 300 room gets 200 / 210 = 0.952, since 300 /
    // 297 would make it too wide.
    const double scale = drawing.page.width() / size.width;

    // The margins to the same scale.
    if (lines > 0) {
        QCOMPARE(drawing.textArea.left() - drawing.page.left(), layout.marginLeftMm * scale);
        QCOMPARE(drawing.page.right() - drawing.textArea.right(), layout.marginRightMm * scale);
        QCOMPARE(drawing.textArea.top() - drawing.page.top(), layout.marginTopMm * scale);
        QCOMPARE(drawing.page.bottom() - drawing.textArea.bottom(), layout.marginBottomMm * scale);
    }
    // The type to the scale of the page: as many lines as its size leaves room for.
    QCOMPARE(drawing.lines, lines);
    // Words are drawn exactly when there are lines to draw them on.
    QCOMPARE(drawing.words.isEmpty(), lines == 0);
    for (const QRectF &word : drawing.words)
        QVERIFY2(drawing.textArea.contains(word), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                 .arg(word.x())
                                                                 .arg(word.y())
                                                                 .arg(word.width())
                                                                 .arg(word.height())));
    // Dense drawings, where the type is too small to draw separate words, skip the per-word
    // checks.
    if (!drawing.words.isEmpty() && !drawing.dense) {
        // A word is as high as the lower-case letters of the type: half its size.
        const double letterHeight = layout.fontSizePoints * 25.4 / 72 / 2 * scale;
        QVERIFY(qFuzzyCompare(drawing.words.first().height(), letterHeight));
        // The text fills its lines, from the first to the last.
        const double pitch = layout.fontSizePoints * 25.4 / 72 * 1.2 * scale;
        // The first word starts within one line of the text area's top, and the last ends within a
        // line and a half of its bottom.
        QVERIFY(drawing.words.first().top() - drawing.textArea.top() < pitch);
        QVERIFY(drawing.textArea.bottom() - drawing.words.last().bottom() < 1.5 * pitch);
    }

    // The page number in the middle of the bottom margin, when there is type to set it in.
    QCOMPARE(drawing.pageNumber.isEmpty(), !layout.pageNumbers || layout.fontSizePoints == 0);
    if (!drawing.pageNumber.isEmpty()) {
        QCOMPARE(drawing.pageNumber.center().x(), drawing.page.center().x());
        // Centred across the page, and halfway down the bottom margin.
        QCOMPARE(drawing.pageNumber.center().y(),
                 drawing.page.bottom() - layout.marginBottomMm * scale / 2);
    }
}

void TestOptionsDialog::previewFollowsPresetsAndTyping()
{
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    PagePreview *preview = dialog->preview;
    QVERIFY(preview && preview->isVisible());
    // Read by a screen reader as a picture with the page's description as its name.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(preview);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Graphic);
    const PdfLayout opened = DefaultPdfLayout(locale());
    QCOMPARE(preview->shownLayout(), opened);
    QCOMPARE(accessible->text(QAccessible::Name), PageDescription(opened, locale()));
    // The sheet is drawn in the palette's Base colour, so that is the colour areaOf looks for.
    const QColor paper = preview->palette().color(QPalette::Base);
    const QRect before = areaOf(rendered(preview, 1), paper);
    const PaperMillimetres openedSize = PageSizeOf(opened, locale());
    // The drawn sheet's shape is within 0.015 of the page's width-to-height ratio.
    QVERIFY(std::abs(double(before.width() + 2) / (before.height() + 2) -
                     openedSize.width / openedSize.height) < 0.015);

    choose(dialog->presetBox, static_cast<int>(AllLayoutPresets().indexOf(LayoutPreset::EReader)));
    QCOMPARE(preview->shownLayout(), PresetLayout(LayoutPreset::EReader));
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("90 × 122 mm page, 4 mm margins, 14 pt type, no page numbers"));
    QCOMPARE(preview->toolTip(), accessible->text(QAccessible::Name));
    // The picture's page has the e-reader's shape, and its text the e-reader's larger type: the
    // lines drawn are as many as the page holds.
    QImage image = rendered(preview, 1);
    const QRect page = areaOf(image, paper);
    QVERIFY2(std::abs(double(page.width() + 2) / (page.height() + 2) - 90.0 / 122) < 0.015,
             qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
    const PageDrawing drawing = preview->drawing();
    // 19 lines, as worked out for the e-reader in pageIsDrawnToScale_data.
    QCOMPARE(drawing.lines, 19);
    // Within the margins' dotted edge.
    const QRect textPixels = inPixels(drawing.textArea, 1);
    // Two pixels in from the text area, so its dotted edge is not counted as text.
    const QRect text = textPixels.adjusted(2, 2, -2, -2);
    QCOMPARE(inkedRowRuns(image, text, paper), 19);
    // No page number at the foot.
    const QRect foot(QPoint(text.left(), textPixels.bottom() + 3),
                     QPoint(text.right(), page.bottom()));
    QVERIFY(foot.height() >= 2);
    QCOMPARE(inkedRowRuns(image, foot, paper), 0);

    // As values are typed, the picture follows.
    typeInto(dialog->marginLeft, QStringLiteral("30"));
    QCOMPARE(accessible->text(QAccessible::Name),
             QStringLiteral("90 × 122 mm page, margins of 4 mm at the top, 4 mm at the bottom, "
                            "30 mm on the left and 4 mm on the right, 14 pt type, no page "
                            "numbers"));
    // The earlier drawing's scale still holds, since the page's size has not changed.
    const double scale = drawing.page.width() / 90;
    QVERIFY(std::abs(preview->drawing().textArea.left() - drawing.page.left() - 30 * scale) < 1e-6);
    image = rendered(preview, 1);
    // Nothing is written in the wider margin.
    const QRect margin(page.left() + 1, text.top(), qFloor(30 * scale) - 4, text.height());
    QCOMPARE(inkedRowRuns(image, margin, paper), 0);
    QTest::mouseClick(dialog->pageNumbers, Qt::LeftButton, {},
                      QPoint(6, dialog->pageNumbers->height() / 2));
    QVERIFY(
        accessible->text(QAccessible::Name).endsWith(QLatin1String(", 14 pt type, page numbers")));
    image = rendered(preview, 1);
    // Once page numbers are ticked, the foot holds one run of ink: the number.
    QCOMPARE(inkedRowRuns(image, foot, paper), 1);
}

void TestOptionsDialog::previewReadsOnLightAndDarkThemesAtEveryScale_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<qreal>("ratio");
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    light.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    // Two palettes at ratios 1 and 2: four rows.
    for (const qreal ratio : {1.0, 2.0}) {
        QTest::addRow("light at scale %g", ratio) << light << ratio;
        QTest::addRow("dark at scale %g", ratio) << dark << ratio;
    }
}

void TestOptionsDialog::previewReadsOnLightAndDarkThemesAtEveryScale()
{
    QFETCH(QPalette, theme);
    QFETCH(qreal, ratio);
    const QPalette before = QApplication::palette();
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    // A4 paper, whose shape is checked below.
    m_test->settings().write(SettingKey::PaperSize, QStringLiteral("a4"));
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    // The palette changes after the dialog is open, so the preview must repaint in the new
    // colours.
    QApplication::setPalette(theme);
    PagePreview *preview = dialog->preview;
    QTRY_COMPARE(preview->palette().color(QPalette::Base), theme.color(QPalette::Base));

    const QColor paper = theme.color(QPalette::Base);
    const QImage image = rendered(preview, ratio);
    const QRect page = areaOf(image, paper);
    // The sheet in the theme's paper colour, A4's shape, as large at scale 2 as at scale 1.
    const PageDrawing drawing = preview->drawing(ratio);
    const QRect expected = inPixels(drawing.page, ratio);
    // Allows 2 × ratio + 2 pixels of difference: 4 at scale 1, 6 at scale 2.
    QVERIFY2(std::abs(page.width() - expected.width()) <= 2 * ratio + 2 &&
                 std::abs(page.height() - expected.height()) <= 2 * ratio + 2,
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(page.width())
                            .arg(page.height())
                            .arg(expected.width())
                            .arg(expected.height())));
    QVERIFY(std::abs(double(expected.width()) / expected.height() - 210.0 / 297) < 0.015);
    // Its edge stands out from the dialog, and its words from the paper.
    const QColor edge = image.pixelColor(page.left() - 1, page.center().y());
    QVERIFY2(ContrastRatio(edge, theme.color(QPalette::Window)) >= 3, qPrintable(edge.name()));
    // The strongest ink in the text area must reach a ratio of 3 on the paper, and the page number
    // must reach ReadableContrast.
    const QColor ink = inkOf(image, inPixels(drawing.textArea, ratio), paper);
    QVERIFY2(ContrastRatio(ink, paper) >= 3, qPrintable(ink.name() + " on " + paper.name()));
    const QColor number = inkOf(image, inPixels(drawing.pageNumber, ratio), paper);
    QVERIFY2(ContrastRatio(number, paper) >= ReadableContrast, qPrintable(number.name()));
}

void TestOptionsDialog::previewStandsBesideTheLayoutFields()
{
    OptionsDialog *dialog = openDialog();
    QVERIFY(dialog);
    QWidget *preview = dialog->preview;
    // Every widget's rectangle in the dialog's coordinates, so widgets under different parents
    // compare.
    const auto placed = [dialog](const QWidget *widget) {
        return QRect(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
    };
    // Right of the layout's fields, from the page's fields down, and clear of every field.
    const QRect shown = placed(preview);
    QVERIFY(shown.left() > placed(dialog->marginRight).right());
    QVERIFY(shown.left() > placed(dialog->paperBox).right());
    QVERIFY(shown.bottom() < placed(dialog->convertersAtOnce).top());
    // At least as high as the preview asks for, so the page is not squeezed.
    QVERIFY(shown.height() >= preview->minimumSizeHint().height());
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        // Skipped: the preview, its ancestors and children, hidden widgets and scroll bars.
        if (field == preview || field->isAncestorOf(preview) || preview->isAncestorOf(field) ||
            !field->isVisible() || qobject_cast<QScrollBar *>(field))
            continue;
        // Only fields and labels have to stay clear of the preview.
        if (qobject_cast<QAbstractSpinBox *>(field) || qobject_cast<QComboBox *>(field) ||
            qobject_cast<QCheckBox *>(field) || qobject_cast<QLabel *>(field))
            QVERIFY2(!shown.intersects(placed(field)),
                     qPrintable(field->objectName() + ' ' + field->metaObject()->className()));
    }
    // The README's picture of the dialog: scripts/render-options-screenshot asks for it.
    const QString screenshot = qEnvironmentVariable("QUIREMILL_OPTIONS_SCREENSHOT");
    // Unset or empty, no picture is saved.
    if (!screenshot.isEmpty())
        QVERIFY(dialog->grab().save(screenshot));
}

QTEST_MAIN(TestOptionsDialog)

#include "test_options_dialog.moc"
