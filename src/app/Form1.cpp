/*
 * Builds and runs the program's main window. Controls are created and their positions recorded,
 * then placed for the layout direction. The start-up sequence then restores the settings into
 * them, and the conversion run is wired last. Start-up, browsing and sample loading run as
 * numbered GuardedSteps, so a failing step shows the error box with its number and the following
 * steps still run. The save options and the folder box write themselves to the settings store on
 * every change, and start-up relies on that by setting them after their signals are connected.
 * Closing the window abandons any run in progress.
 */
#include "app/Form1.h"

#include "app/CaptionedProgressBar.h"
#include "app/ConversionReport.h"
#include "app/ConversionRun.h"
#include "app/DesktopNotifier.h"
#include "app/Dialogs.h"
#include "app/EntryMenu.h"
#include "app/InputActions.h"
#include "app/InputList.h"
#include "app/LauncherEntry.h"
#include "app/OptionsDialog.h"
#include "app/SampleFiles.h"
#include "base/FilePaths.h"
#include "base/GuardedSteps.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "base/TerminationSignals.h"
#include "convert/layout/PaperSize.h"
#include "convert/output/OutputLocation.h"
#include "convert/run/ConverterCount.h"
#include "convert/settings/ConversionSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

#include <cmath>

namespace
{

// The location part of the error reports for start-up, folder browsing and sample loading;
// ErrorReportText puts "at line" straight after it, so each ends with a space.
const QString LoadLocation = QStringLiteral("in Vellumio2021/08/31.Form1.Form_Load ");
const QString BrowseLocation = QStringLiteral("in Vellumio2021/08/31.Form1.PushButton9_Click ");
const QString SamplesLocation = QStringLiteral("in Vellumio2021/08/31.Form1.PushButton7_Click ");

// The window was laid out in twips; 15 twips make one pixel.
int px(int twips)
{
    // Rounds to the nearest pixel, halves away from zero: the window's 8040 by 6675 becomes 536 by
    // 445, and the list column's 7000 becomes 466.67, then 467.
    return static_cast<int>(std::lround(twips / 15.0));
}
QRect twipRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// Every control's text is bold Arial and only the size differs: 9 points for the window and list,
// 11.25 for the buttons.
QFont arialBold(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

Form1::Form1(const AppEnvironment &environment, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_environment(environment), m_pointer(this)
{
    setObjectName(QStringLiteral("Form1"));
    // The controls must exist before start-up fills them, and start-up's text and option changes
    // reach the settings store only because buildControls has already connected their signals.
    buildControls();
    runStartup();
    wireConversion();
}

Form1::~Form1()
{
    // A run still going when the window goes without being closed ends first, while the list,
    // the bar and the pointer it works with are still there.
    delete m_conversion;
}

void Form1::buildControls()
{
    // Fixed at 536 by 445 pixels, so the recorded positions never have to follow a resize.
    setFixedSize(px(8040), px(6675));
    setFont(arialBold(9));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without auto-fill the white palette would not be painted behind the controls.
    setAutoFillBackground(true);
    // Mouse tracking delivers moves with no button held, which eventFilter uses to switch the
    // pointer.
    setMouseTracking(true);

    bookList = new InputList(this);
    bookList->setObjectName(QStringLiteral("ListView1"));
    place(bookList, twipRect(120, 120, 7800, 2535));
    bookList->setFont(arialBold(9));
    const QString listHint =
        tr("Drag and drop files here. Double-click item to remove it. Move | line to right and out "
           "of window to reveal full names.");
    bookList->setToolTip(listHint);
    bookList->setAccessibleName(tr("AZW File(s)"));
    bookList->setAccessibleDescription(listHint);

    progressBar = new CaptionedProgressBar(this);
    progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    place(progressBar, twipRect(120, 6160, 7800, 405));
    progressBar->setCaption(RestingBarCaption());

    addFilesButton =
        makeButton(this, "PushButton1", tr("Add AZW File(s)"), twipRect(120, 2750, 3840, 405));
    addFolderButton = makeButton(this, "PushButton4", tr("Add All AZW File(s) In Folder"),
                                 twipRect(4080, 2750, 3840, 405));
    startButton =
        makeButton(this, "PushButton2", StartConvertingText(), twipRect(120, 5640, 7800, 405));
    clearListButton =
        makeButton(this, "PushButton6", tr("Clear List"), twipRect(120, 3260, 3840, 405));
    samplesButton = makeButton(this, "PushButton7", tr("Load Sample/Example Files"),
                               twipRect(4080, 3260, 3840, 405));

    buildSaveOption();

    // The two frames, the window and the list's viewport are the background surfaces that
    // eventFilter tells apart from buttons; buttons get the filter in makeButton.
    for (QWidget *surface :
         {static_cast<QWidget *>(saveOptionFrame), static_cast<QWidget *>(outputFolderFrame)}) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
    installEventFilter(this);
    bookList->viewport()->setMouseTracking(true);
    bookList->viewport()->installEventFilter(this);

    // Runs after every place call. Frames are recorded before their children, so each frame
    // already has its width when its children are mirrored inside it.
    placeControls();

    setTabOrder(bookList, addFilesButton);
    setTabOrder(addFilesButton, addFolderButton);
    setTabOrder(addFolderButton, startButton);
    setTabOrder(startButton, clearListButton);
    setTabOrder(clearListButton, samplesButton);
    setTabOrder(samplesButton, intoFolderOption);
    setTabOrder(intoFolderOption, besideOriginalOption);
    setTabOrder(besideOriginalOption, outputFolderEdit);
    setTabOrder(outputFolderEdit, browseButton);
    setTabOrder(browseButton, optionsButton);

    connect(intoFolderOption, &QRadioButton::clicked, this, &Form1::optionClicked);
    connect(besideOriginalOption, &QRadioButton::clicked, this, &Form1::optionClicked);
    connect(outputFolderEdit, &QLineEdit::textChanged, this, &Form1::folderTextChanged);
    connect(browseButton, &QPushButton::clicked, this, &Form1::browseOutputFolder);
    connect(optionsButton, &QPushButton::clicked, this, &Form1::openOptions);
    wireInputList();
    // A failure while loading samples is reported as step 100 under the sample location, and the
    // click handler returns normally.
    connect(samplesButton, &QPushButton::clicked, this, [this] {
        GuardedSteps steps = ErrorBoxSteps(*m_environment.dialogs, this, SamplesLocation);
        steps.step(100, [this] { LoadSampleFiles(*bookList, m_environment, this, m_appTitle); });
    });
}

QPushButton *Form1::makeButton(QWidget *parent, const char *name, const QString &caption,
                               QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    place(button, geometry);
    button->setFont(arialBold(11.25));
    // No button becomes a default for Enter; eventFilter presses the focused button instead.
    button->setAutoDefault(false);
    button->setAccessibleName(caption);
    button->installEventFilter(this);
    return button;
}

void Form1::buildSaveOption()
{
    saveOptionFrame = new QGroupBox(tr("Save Option"), this);
    saveOptionFrame->setObjectName(QStringLiteral("Frame5"));
    place(saveOptionFrame, twipRect(120, 3700, 7800, 1815));
    saveOptionFrame->setAccessibleName(tr("Save Option"));

    intoFolderOption = new QRadioButton(tr("Save results to this folder:"), saveOptionFrame);
    intoFolderOption->setObjectName(QStringLiteral("Option1"));
    place(intoFolderOption, twipRect(240, 300, 3615, 255));
    // The default choice; restoreOutputOptions falls back to it when the stored switches select
    // neither option.
    intoFolderOption->setChecked(true);
    intoFolderOption->setAccessibleName(intoFolderOption->text());

    // Both options have saveOptionFrame as parent, so as auto-exclusive radio buttons, checking
    // one unchecks the other.
    besideOriginalOption =
        new QRadioButton(tr("Save results in folder of original file"), saveOptionFrame);
    besideOriginalOption->setObjectName(QStringLiteral("Option2"));
    place(besideOriginalOption, twipRect(240, 1410, 3615, 255));
    besideOriginalOption->setAccessibleName(besideOriginalOption->text());

    // The folder frame's position, and those of its children, are relative to their own parent
    // box, not to the window.
    outputFolderFrame = new QGroupBox(saveOptionFrame);
    outputFolderFrame->setObjectName(QStringLiteral("Frame3"));
    place(outputFolderFrame, twipRect(480, 510, 6840, 810));
    outputFolderFrame->setAccessibleName(tr("Output folder"));

    outputFolderEdit = new QLineEdit(outputFolderFrame);
    outputFolderEdit->setObjectName(QStringLiteral("Text1"));
    place(outputFolderEdit, twipRect(240, 300, 5670, 345));
    outputFolderEdit->setAccessibleName(tr("Output folder"));

    browseButton = makeButton(outputFolderFrame, "PushButton9", QStringLiteral("..."),
                              twipRect(6000, 300, 600, 345));
    browseButton->setAccessibleName(tr("Browse for the output folder"));
    browseButton->setToolTip(tr("Choose the folder the PDF files are saved to"));

    // In the frame's free corner beside the second option, its right edge on the folder box's.
    optionsButton = makeButton(saveOptionFrame, "OptionsButton", tr("Options..."),
                               twipRect(3960, 1365, 3360, 405));
    optionsButton->setToolTip(tr("The page, type and extras of the PDFs, and how a batch runs"));
    optionsButton->setAccessibleDescription(optionsButton->toolTip());
}

void Form1::place(QWidget *control, const QRect &fromTheLeft)
{
    // This only records the position; placeControls sets the geometry, so a control placed after
    // that has run keeps its default position until the next direction change.
    m_placements.append({control, fromTheLeft});
}

void Form1::placeControls()
{
    // The window was drawn for a language read left to right; read right to left, each control
    // keeps its size and stands as far from its box's right edge as it stood from the left.
    for (const auto &[control, fromTheLeft] : std::as_const(m_placements)) {
        const QWidget *box = control->parentWidget();
        // For right to left, visualRect mirrors the rectangle inside the box. Example: the browse
        // button at x 400, 40 wide, in the 456-wide folder frame lands at x 16, leaving 400 pixels
        // to its right as it had to its left.
        control->setGeometry(QStyle::visualRect(layoutDirection(), box->rect(), fromTheLeft));
    }
}

void Form1::changeEvent(QEvent *event)
{
    // A change of language direction at run time moves every control again.
    if (event->type() == QEvent::LayoutDirectionChange)
        placeControls();
    QWidget::changeEvent(event);
}

void Form1::runStartup()
{
    GuardedSteps steps = ErrorBoxSteps(*m_environment.dialogs, this, LoadLocation);
    SettingsStore &settings = *m_environment.settings;

    // A failing step is reported with its number and start-up goes on, so the title in step 130 is
    // still set after an earlier failure.
    steps.step(100, [this] { applySkin(); });
    // test yields true when its check throws, so a failing check still leads to an attempt to load
    // the pointer.
    if (steps.test(102, [this] { return FileExists(m_environment.programFolder + "/HAND-M.CUR"); }))
        steps.step(104, [this] { loadHandPointer(); });
    steps.step(106, [this] { maybeOpenHomePage(); });
    steps.step(108, [&] {
        // The sample list is built only when the stored snapshot reads as empty.
        if (settings.read(SettingKey::Snapshot, QString()).isEmpty())
            BuildSampleList(settings, m_environment.programFolder);
    });
    steps.step(130, [this] {
        setWindowTitle(ProductName);
        setWindowIcon(QApplication::windowIcon());
        // Until this step m_appTitle is empty; the error box does not depend on it, because
        // ErrorBoxSteps uses its own default title.
        m_appTitle = AppTitleFrom(ProductName);
    });
    steps.step(132, [this] { bookList->setHeaderLabels({tr("AZW File(s)")}); });
    steps.step(134, [this] { bookList->setColumnWidth(0, px(7000)); });
    restoreOutputOptions(steps);
}

void Form1::restoreOutputOptions(GuardedSteps &steps)
{
    SettingsStore &settings = *m_environment.settings;
    steps.step(136, [&] {
        const QString fallback = DesktopFolder();
        // setText fires textChanged, which is already connected, so the folder read here, or the
        // desktop fallback, is written straight back as Text1.
        outputFolderEdit->setText(settings.read(SettingKey::Text1, fallback));
    });
    // Selecting an option runs its click behaviour, which writes both options back.
    bool selected = false;
    steps.step(138, [&] {
        // If both switches read true, step 140 runs later and leaves besideOriginalOption checked,
        // since the two options are exclusive.
        if (settings.switchValue(SettingKey::Option1, true)) {
            intoFolderOption->setChecked(true);
            optionClicked();
            selected = true;
        }
    });
    steps.step(140, [&] {
        if (settings.switchValue(SettingKey::Option2, false)) {
            besideOriginalOption->setChecked(true);
            optionClicked();
            selected = true;
        }
    });
    // Stored values that select neither option fall back to the default choice, intoFolderOption,
    // which the window was built with.
    if (!selected && intoFolderOption->isChecked())
        optionClicked();
    // Repeats what optionClicked sets, so the frame matches the option even when those steps
    // failed; a failing test counts as true and enables the frame.
    if (steps.test(142, [this] { return intoFolderOption->isChecked(); }))
        steps.step(144, [this] { outputFolderFrame->setEnabled(true); });
    else
        steps.step(146, [this] { outputFolderFrame->setEnabled(false); });
}

void Form1::applySkin()
{
    // Without the skin file the white background from buildControls stays.
    if (!FileExists(m_environment.programFolder + QStringLiteral("/x/o.cjs")))
        return;
    // The skin's one visible effect: the white design gives way to the system's button face.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    // Frames and option buttons take their background from the window's palette.
    setPalette(face);
}

void Form1::loadHandPointer()
{
    const QPixmap picture(m_environment.programFolder + QStringLiteral("/HAND-M.CUR"));
    // Step 104 catches this error and reports the step's own number, 104, with the description.
    if (picture.isNull())
        throw RuntimeError(481, QCoreApplication::translate("RuntimeError", "Invalid picture"));
    // The hot spot is the picture's top-left corner.
    m_pointer.setHandCursor(QCursor(picture, 0, 0));
}

void Form1::maybeOpenHomePage()
{
    // The function may be unset, so it is checked before it is called; the page opens only when
    // the function returns 7.
    if (m_environment.drawHomePageNumber && m_environment.drawHomePageNumber() == 7)
        m_environment.dialogs->openOnDesktop(QUrl(HomePageAddress));
}

OutputChoice Form1::outputChoice() const
{
    // Read at call time, so a run sees the choice as it stands when it asks.
    return OutputChoice{intoFolderOption->isChecked(), besideOriginalOption->isChecked(),
                        outputFolderEdit->text()};
}

void Form1::optionClicked()
{
    SettingsStore &settings = *m_environment.settings;
    try {
        // Both switches are written, so after a click the stored pair mirrors the two buttons
        // unless a write fails.
        settings.writeSwitch(SettingKey::Option1, intoFolderOption->isChecked());
        settings.writeSwitch(SettingKey::Option2, besideOriginalOption->isChecked());
    } catch (const RuntimeError &) {
        // The choice still takes effect; only remembering it failed.
    }
    // The folder box can be used only with the into-folder choice.
    outputFolderFrame->setEnabled(intoFolderOption->isChecked());
    // Tab stops at the chosen option only; the arrow keys move between the two.
    for (QRadioButton *option : {intoFolderOption, besideOriginalOption})
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form1::folderTextChanged(const QString &text)
{
    try {
        // Called for every keystroke and every setText, so the stored folder follows the box
        // character by character.
        m_environment.settings->write(SettingKey::Text1, text);
    } catch (const RuntimeError &) {
        // Typing goes on even when the store cannot be written.
    }
}

void Form1::browseOutputFolder()
{
    GuardedSteps steps = ErrorBoxSteps(*m_environment.dialogs, this, BrowseLocation);
    SettingsStore &settings = *m_environment.settings;
    QString start;
    QString chosen;
    // The picker starts at the last chosen folder; an unset setting gives empty text.
    steps.step(100, [&] { start = settings.read(SettingKey::LastFolderDot, QString()); });
    steps.step(102, [&] {
        chosen = m_environment.dialogs->chooseFolder(this, tr("Please select folder:"), start);
    });
    // A cancelled picker leaves chosen empty and ends here, keeping both the stored folder and the
    // box as they were; a failed picker step does the same.
    if (steps.test(104, [&] { return chosen.isEmpty(); }))
        return;
    steps.step(106, [&] { settings.write(SettingKey::LastFolderDot, chosen); });
    // setText stores the shaped path as Text1 through folderTextChanged.
    steps.step(108, [&] { outputFolderEdit->setText(FolderTextFor(chosen)); });
}

void Form1::openOptions()
{
    // Window-modal and without waiting: the window stays drawn behind it, and what the dialog
    // stores counts from the next run on.
    const bool convertersStay = !ReadConversionSettings(*m_environment.settings).oneProcessPerBook;
    // The dialog's suggested converter count depends on whether converters stay across books, read
    // from the settings as they are now.
    auto *dialog = new OptionsDialog(
        *m_environment.settings, *m_environment.dialogs, LocalePaperSize(),
        TypicalAutomaticCount(CurrentMachineResources(), MostConvertersPerCoreFor(convertersStay)),
        this);
    // Deleted once closed, so each click builds a fresh dialog and none pile up.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Enter presses the focused button, as Space does; the buttons are not dialog defaults.
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QPushButton *>(watched);
        // Enter on a disabled button is not consumed and passes on like any other key.
        if (button && button->isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            return true;
        }
    }
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        // Buttons show the hand pointer and background surfaces the plain one; the event is not
        // consumed either way.
        if (qobject_cast<QPushButton *>(watched))
            m_pointer.hoverButton();
        else if (watched == this || watched == saveOptionFrame || watched == outputFolderFrame ||
                 watched == bookList->viewport())
            m_pointer.hoverBackground();
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later show events, such as restoring from minimised, keep the position the user gave the
    // window.
    if (m_centred)
        return;
    m_centred = true;
    // Without a screen the window stays where it is but is still marked as centred.
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        // frameGeometry includes the title bar, so the whole frame is centred in the screen's
        // available area.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

InputListContext Form1::inputListContext()
{
    // Built afresh on each call from references to the window's members.
    return InputListContext{*m_environment.dialogs, this, *bookList, m_pointer,
                            *m_environment.settings};
}

FolderScanJob *Form1::listPaths(const QStringList &paths, const QStringList &unrepresentable)
{
    return ListStartupPaths(inputListContext(), paths, unrepresentable);
}

void Form1::wireInputList()
{
    // The list asks the pointer each time it checks whether the window is busy.
    bookList->setBusyCheck([this] { return m_pointer.isBusy(); });
    bookList->setDragPointerFile(m_environment.programFolder + QStringLiteral("/drag.ico"));
    bookList->setScanFailureReport([this](int line, const QString &description) {
        ReportFolderScanFailure(*m_environment.dialogs, this, m_appTitle, line, description);
    });
    bookList->setPassedOverReport([this](const QList<PassedOver> &passed) {
        m_environment.dialogs->showMessage(this, m_appTitle, PassedOverMessage(passed),
                                           Dialogs::Icon::None);
    });
    // The menu reads m_appTitle when it is built, after start-up has set it.
    bookList->setEntryMenu([this](QTreeWidgetItem *entry, QWidget *parent) {
        return BuildEntryMenu(*bookList, entry, *m_environment.dialogs, m_appTitle, parent);
    });
    connect(addFilesButton, &QPushButton::clicked, this,
            [this] { AddFilesFromDialog(inputListContext()); });
    connect(addFolderButton, &QPushButton::clicked, this,
            [this] { AddAllFilesInFolder(inputListContext()); });
    connect(clearListButton, &QPushButton::clicked, this,
            [this] { ClearInputList(inputListContext()); });
}

void Form1::wireConversion()
{
    ConversionControls controls;
    controls.dialogs = m_environment.dialogs;
    controls.owner = this;
    controls.list = bookList;
    controls.bar = progressBar;
    controls.pointer = &m_pointer;
    controls.settings = m_environment.settings;
    // These lambdas read the choice and the title when the run needs them, not at wiring time.
    controls.outputChoice = [this] { return outputChoice(); };
    controls.appTitle = [this] { return m_appTitle; };
    controls.tempFolder = m_environment.tempFolder;
    controls.toolSetArchive = m_environment.toolSetArchive;
    m_conversion = new ConversionRun(controls, this);
    connect(startButton, &QPushButton::clicked, m_conversion, &ConversionRun::start);
    // Word on the desktop: progress on the dock during a run, and a notification when a run ends
    // while the user is elsewhere.
    auto *notifier = new DesktopNotifier(this);
    auto *launcher = new LauncherEntry(QDBusConnection::sessionBus(), this);
    connect(progressBar, &QProgressBar::valueChanged, launcher, [this, launcher](int value) {
        // Progress goes to the launcher only while the engine runs, divided by 100: a bar at 45
        // shows 0.45.
        if (m_conversion->engine().isRunning())
            launcher->setProgress(value / 100.0);
    });
    connect(m_conversion, &ConversionRun::runEnded, this,
            [notifier, launcher](int converted, int upToDate, int notConverted, bool stopped) {
                launcher->clear();
                const QString counts =
                    DesktopNotifier::runOutcomeText(converted, upToDate, notConverted);
                notifier->notifyRunEnded(stopped ? tr("Stopped: %1").arg(counts) : counts);
            });
    // During a run the button stops it, and so does Escape wherever the focus is.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Off until busyChanged reports a run that can be stopped, so Escape does nothing while the
    // window is at rest.
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, m_conversion, &ConversionRun::askToStop);
    const auto showStoppable = [this, escape](bool stoppable) {
        escape->setEnabled(stoppable);
        const QString text = stoppable ? StopConvertingText() : StartConvertingText();
        startButton->setText(text);
        startButton->setAccessibleName(text);
    };
    connect(m_conversion, &ConversionRun::busyChanged, this, showStoppable);
    // A run keeps to the options it started with: they cannot be changed until it is over.
    connect(m_conversion, &ConversionRun::busyChanged, optionsButton,
            [this](bool busy) { optionsButton->setEnabled(!busy); });
    // Once the conversion is over there is nothing to stop, even while its message is still open.
    connect(m_conversion, &ConversionRun::runEnded, this,
            [showStoppable] { showStoppable(false); });
}

void Form1::closeEvent(QCloseEvent *event)
{
    // Closing the window ends the program, and a run in progress with it: the converter and
    // everything it started are stopped and the working folder goes.
    m_conversion->abandon();
    QWidget::closeEvent(event);
}

void CloseWindowsOnRequestToEnd(const TerminationSignals &ending)
{
    // closeAllWindows sends each window a close event, so closeEvent abandons the run just as it
    // does when the user closes the window.
    QObject::connect(&ending, &TerminationSignals::arrived, qApp, &QApplication::closeAllWindows);
}
