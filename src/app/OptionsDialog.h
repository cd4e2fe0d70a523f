#pragma once

#include "convert/layout/PaperSize.h"
#include "convert/layout/PdfLayout.h"

#include <QDialog>

#include <optional>

class Dialogs;
class PagePreview;
struct ConversionSettings;
class QAbstractSpinBox;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class SettingsStore;

// The "Options..." dialog: the PDF's layout (a preset or values of one's own), and how a batch
// runs. It shows the stored values, checks each as it is typed with the reason beside its field,
// and stores what it shows on OK only; Cancel and closing store nothing.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // `automaticCount` is what the automatic number of converters comes to on this machine.
    OptionsDialog(SettingsStore &settings, Dialogs &dialogs,
                  const std::optional<PaperMillimetres> &localePaper, int automaticCount,
                  QWidget *parent = nullptr);

    // The layout the fields show.
    PdfLayout shownLayout() const;
    // Every choice as the fields show it.
    ConversionSettings shownSettings() const;

    // The fields, for tests and for the accessibility tree.
    QComboBox *presetBox = nullptr;
    QComboBox *paperBox = nullptr;
    QDoubleSpinBox *pageWidth = nullptr;
    QDoubleSpinBox *pageHeight = nullptr;
    QLabel *pageReason = nullptr;
    QDoubleSpinBox *marginTop = nullptr;
    QDoubleSpinBox *marginBottom = nullptr;
    QDoubleSpinBox *marginLeft = nullptr;
    QDoubleSpinBox *marginRight = nullptr;
    QLabel *marginReason = nullptr;
    QSpinBox *fontSize = nullptr;
    QLabel *fontReason = nullptr;
    QCheckBox *hyphenate = nullptr;
    QCheckBox *pageNumbers = nullptr;
    QCheckBox *contentsPage = nullptr;
    PagePreview *preview = nullptr;
    QSpinBox *convertersAtOnce = nullptr;
    QSpinBox *stallMinutes = nullptr;
    QCheckBox *keepFolderTree = nullptr;
    QCheckBox *skipUpToDate = nullptr;
    // What each PDF is named after: its item data is the PdfNaming.
    QComboBox *pdfNaming = nullptr;
    // Start a converter process for each book instead of keeping converters loaded.
    QCheckBox *oneProcessPerBook = nullptr;
    QDialogButtonBox *buttons = nullptr;

    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildFields(int automaticCount);
    void makeLayoutFields();
    void makeBatchFields(int automaticCount);
    void makeButtons();
    QGroupBox *pageGroup();
    QGroupBox *textGroup();
    QGroupBox *extrasGroup();
    QGroupBox *batchGroup();
    QGroupBox *previewGroup();
    QDoubleSpinBox *millimetreBox(double least, int decimals, const QString &name);
    QCheckBox *checkBox(const QString &text);
    QLabel *labelFor(const QString &text, QWidget *field);
    void watchText(QAbstractSpinBox *box);
    void showLayout(const PdfLayout &layout);
    void showBatch(const ConversionSettings &batch);
    void presetChosen(int index);
    void paperChosen();
    // Checks the values shown, tells what is wrong beside each field and allows OK when nothing
    // is, and shows which preset the values are.
    void valuesChanged();
    void restoreDefaults();

    SettingsStore &m_settings;
    Dialogs &m_dialogs;
    std::optional<PaperMillimetres> m_localePaper;
    // Set while the dialog fills the fields itself, so that only the user's edits count.
    bool m_filling = false;
    // The batch values as read, until their field is edited: the fields show whole minutes and
    // at most 99 converters, and OK must not round away a value set in the settings file.
    std::optional<int> m_untouchedConversionsAtOnce;
    std::optional<int> m_untouchedStallSeconds;
};
