#pragma once

#include "app/AppEnvironment.h"
#include "app/WindowPointer.h"

#include <QList>
#include <QRect>
#include <QWidget>

#include <utility>

class TerminationSignals;

class CaptionedProgressBar;
class FolderScanJob;
class ConversionRun;
class InputList;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct InputListContext;
struct OutputChoice;

// The program's one window. It builds the controls, runs the start-up sequence and wires the
// controls to the subsystems that do the work.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(const AppEnvironment &environment, QWidget *parent = nullptr);
    ~Form1() override;

    // The controls. Their object names (the names of the classic window's controls, which the
    // settings keys and the accessibility tree keep) are set where they are made.
    InputList *bookList = nullptr;
    CaptionedProgressBar *progressBar = nullptr;
    QPushButton *addFilesButton = nullptr;  // Add AZW File(s)
    QPushButton *addFolderButton = nullptr; // Add All AZW File(s) In Folder
    QPushButton *startButton = nullptr;     // Start Converting
    QPushButton *clearListButton = nullptr; // Clear List
    QPushButton *samplesButton = nullptr;   // Load Sample/Example Files
    QGroupBox *saveOptionFrame = nullptr;
    QRadioButton *intoFolderOption = nullptr;
    QRadioButton *besideOriginalOption = nullptr;
    QGroupBox *outputFolderFrame = nullptr;
    QLineEdit *outputFolderEdit = nullptr;
    QPushButton *browseButton = nullptr; // "..."
    // Beside the second save option: opens the dialog of the PDF's layout and the batch.
    QPushButton *optionsButton = nullptr;

    WindowPointer &pointer() { return m_pointer; }
    const QString &appTitle() const { return m_appTitle; }
    const AppEnvironment &environment() const { return m_environment; }
    OutputChoice outputChoice() const;
    // The "Start Converting" run behind startButton.
    ConversionRun *conversion() const { return m_conversion; }
    // Lists the books the program was started with; see ListStartupPaths.
    FolderScanJob *listPaths(const QStringList &paths, const QStringList &unrepresentable = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    // The frame of the two save options, the folder box and the options button.
    void buildSaveOption();
    QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                            QRect geometry);
    // Records where a control stands in its box as drawn, read left to right.
    void place(QWidget *control, const QRect &fromTheLeft);
    // Sets every recorded control's geometry for the window's layout direction.
    void placeControls();
    void runStartup();
    void applySkin();
    void loadHandPointer();
    void maybeOpenHomePage();
    void restoreOutputOptions(class GuardedSteps &steps);

    void optionClicked();
    void folderTextChanged(const QString &text);
    void browseOutputFolder();
    void openOptions();
    void wireConversion();
    void wireInputList();
    InputListContext inputListContext();

    AppEnvironment m_environment;
    WindowPointer m_pointer;
    ConversionRun *m_conversion = nullptr;
    QString m_appTitle;
    QList<std::pair<QWidget *, QRect>> m_placements;
    bool m_centred = false;
};

// Closes every window as the user would when a signal asks the program to end (the session ends,
// Ctrl+C in the terminal that started it): a run in progress ends with everything it started, its
// working folder goes, and the program quits.
void CloseWindowsOnRequestToEnd(const TerminationSignals &ending);
