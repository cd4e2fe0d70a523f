/*
 * Builds the options dialog, fills it from the stored settings and stores what it shows on a
 * successful OK. The constructor creates every field, fills them with m_filling set, then runs
 * valuesChanged once. After that, each edit, check box or paper choice runs valuesChanged. It
 * gathers reasons for the page size, margins and type size, shows them under their fields and as
 * accessible descriptions, enables OK only when there are none, redraws the preview and selects
 * the matching preset or Custom. Methods that fill fields save and restore m_filling, so filling
 * from within another filling step never runs the checks halfway.
 */
#include "app/OptionsDialog.h"

#include "app/Dialogs.h"
#include "app/PagePreview.h"
#include "app/WarningColour.h"
#include "base/RuntimeError.h"
#include "base/SettingsStore.h"
#include "convert/settings/ConversionSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QValidator>

#include <cmath>

namespace
{

// Wider than what is allowed, so that a wrong value can be typed and its reason shown.
constexpr double MostMillimetres = 9999.9;
constexpr int MostFontPoints = 999;
constexpr int MostConverters = 99;
// One day: 24 × 60 = 1440 minutes.
constexpr int MostStallMinutes = 24 * 60;
// Item data of the disabled Custom preset entry: presetChosen ignores it, and valuesChanged
// selects it when no preset matches.
constexpr int CustomEntry = -1;

// A length in millimetres with as many decimals as it needs, from one up to the box's: "20.0",
// "7.5", "12.25".
class MillimetreBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

protected:
    QString textFromValue(double value) const override
    {
        QString text = locale().toString(value, 'f', decimals());
        // The locale's toString may insert group separators ("1,234.5"); they are dropped unless
        // the box shows them.
        if (!isGroupSeparatorShown())
            text.remove(locale().groupSeparator());
        const QString point = locale().decimalPoint();
        const QString zero = locale().zeroDigit();
        if (const qsizetype at = text.lastIndexOf(point); at >= 0) {
            // Index just past the first decimal digit: trailing zeros are chopped only up to it,
            // so with two decimals "20.00" becomes "20.0" and not "20.", while "12.25" keeps both
            // digits.
            const qsizetype firstDecimalEnd = at + point.size() + zero.size();
            while (text.size() > firstDecimalEnd && text.endsWith(zero))
                text.chop(zero.size());
        }
        return text;
    }

    // Where the decimal point is a comma, a point typed (as the keypad and English habit give
    // it) is the decimal point too, never a thousands separator: "20.5" is 20.5 mm, not 205 mm.
    // Lengths are shown without thousands separators, so none is ever meant.
    QValidator::State validate(QString &text, int &position) const override
    {
        // Rewrites the text in place, so the editor itself shows the locale's point: with a comma
        // locale, "20.5" becomes "20,5".
        text = withLocalePoint(text);
        return QDoubleSpinBox::validate(text, position);
    }
    double valueFromText(const QString &text) const override
    {
        return QDoubleSpinBox::valueFromText(withLocalePoint(text));
    }

private:
    QString withLocalePoint(QString text) const
    {
        const QString point = locale().decimalPoint();
        return point == QLatin1String(".") ? text : text.replace(QLatin1Char('.'), point);
    }
};

// Shows the fields at their full size, and scrolls them only when the screen is too short for
// them and the buttons below (a small laptop screen at a large scale), so OK stays in reach.
class FieldsArea : public QScrollArea
{
public:
    FieldsArea(QWidget *parent, const QWidget *below) : QScrollArea(parent), m_below(below) {}

    QSize sizeHint() const override
    {
        // The fields at full size plus the frame on both sides.
        QSize size = widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
        const QScreen *shownOn = screen();
        if (!shownOn)
            return size;
        // Room for the buttons, the dialog's margins and its title bar.
        const int reserved = m_below->sizeHint().height() + 4 * fontMetrics().height();
        // With 800 px available, buttons 30 px high and 20 px lines, reserved is 110 and room 690;
        // fields 900 px high are cut to 690.
        const int room = shownOn->availableGeometry().height() - reserved;
        if (size.height() > room) {
            // Never lower than six lines, even on a very short screen, and the vertical scroll
            // bar's width is added, since the horizontal bar is off and the bar would otherwise
            // cover the fields.
            size.setHeight(std::max(room, 6 * fontMetrics().height()));
            size.rwidth() += verticalScrollBar()->sizeHint().width();
        }
        return size;
    }

protected:
    // A reason shown or hidden changes the fields' height, and the dialog's with it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QScrollArea filters its widget's events once set, so this sees the fields' layout
        // requests; updateGeometry makes the fixed-size dialog ask sizeHint again.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    const QWidget *m_below;
};

// The reason's red, made for the dialog's background as the theme paints it now.
void colourReason(QLabel *label, const QPalette &dialogPalette)
{
    // A copy of the label's own palette, so only the text colour changes.
    QPalette warning = label->palette();
    warning.setColor(QPalette::WindowText,
                     WarningTextColour(dialogPalette.color(QPalette::Window)));
    label->setPalette(warning);
}

QLabel *reasonLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    // Coloured for the palette at creation; changeEvent colours it again when the theme changes.
    colourReason(label, parent->palette());
    // Hidden until valuesChanged gives it a reason.
    label->setVisible(false);
    return label;
}

} // namespace

OptionsDialog::OptionsDialog(SettingsStore &settings, Dialogs &dialogs,
                             const std::optional<PaperMillimetres> &localePaper, int automaticCount,
                             QWidget *parent)
    : QDialog(parent), m_settings(settings), m_dialogs(dialogs), m_localePaper(localePaper)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));
    // The fields must exist before they are filled, and filling runs with m_filling set so the
    // batch boxes' signals keep the untouched values and no check runs on half-filled fields.
    buildFields(automaticCount);
    const ConversionSettings stored = ReadConversionSettings(settings, localePaper);
    m_filling = true;
    showLayout(stored.layout);
    showBatch(stored);
    m_filling = false;
    // One check after filling shows reasons, the OK state, the preview and the preset for the
    // stored values.
    valuesChanged();
}

void OptionsDialog::changeEvent(QEvent *event)
{
    // A theme changed while the dialog is open: light to dark, say.
    if (event->type() == QEvent::PaletteChange) {
        for (QLabel *reason : {pageReason, marginReason, fontReason}) {
            if (reason)
                colourReason(reason, palette());
        }
    }
    QDialog::changeEvent(event);
}

void OptionsDialog::watchText(QAbstractSpinBox *box)
{
    // The box's own signal stays silent while its text is no number (emptied, say); its editor
    // tells every keystroke.
    if (auto *editor = box->findChild<QLineEdit *>())
        connect(editor, &QLineEdit::textChanged, this, &OptionsDialog::valuesChanged);
}

QDoubleSpinBox *OptionsDialog::millimetreBox(double least, int decimals, const QString &name)
{
    auto *box = new MillimetreBox(this);
    box->setDecimals(decimals);
    // Page sides start at 0 and margins at minus the largest value, so a negative margin can be
    // typed and checked instead of refused by the box.
    box->setRange(least, MostMillimetres);
    box->setSuffix(tr(" mm"));
    box->setAccessibleName(name);
    watchText(box);
    return box;
}

QCheckBox *OptionsDialog::checkBox(const QString &text)
{
    auto *box = new QCheckBox(text, this);
    // The '&' only marks the mnemonic key: "&Hyphenate long words…" is named "Hyphenate long
    // words…".
    box->setAccessibleName(box->text().remove(QLatin1Char('&')));
    connect(box, &QCheckBox::toggled, this, &OptionsDialog::valuesChanged);
    return box;
}

QLabel *OptionsDialog::labelFor(const QString &text, QWidget *field)
{
    auto *label = new QLabel(text, this);
    label->setBuddy(field);
    return label;
}

void OptionsDialog::makeLayoutFields()
{
    presetBox = new QComboBox(this);
    presetBox->setAccessibleName(tr("Preset"));
    // Each item's data is the preset as an int, which presetChosen casts back.
    for (const LayoutPreset preset : AllLayoutPresets())
        presetBox->addItem(PresetTitle(preset), static_cast<int>(preset));
    // Shown when the values are no preset's; there is nothing to choose in it.
    presetBox->addItem(tr("Custom"), CustomEntry);
    // Disabled so the Custom entry cannot be picked from the list; only valuesChanged selects it.
    // With any other model it stays enabled, and presetChosen ignores it anyway.
    if (auto *model = qobject_cast<QStandardItemModel *>(presetBox->model()))
        model->item(presetBox->count() - 1)->setEnabled(false);
    // activated fires only on a user's choice, not when valuesChanged selects the matching entry,
    // so setting the box never applies a preset again.
    connect(presetBox, &QComboBox::activated, this, &OptionsDialog::presetChosen);

    paperBox = new QComboBox(this);
    paperBox->setAccessibleName(tr("Paper size"));
    PdfLayout fromLocale;
    fromLocale.paper = AutoPaper;
    // The size the locale gives AutoPaper, shown in the first entry's text.
    const PaperMillimetres localeSize = PageSizeOf(fromLocale, m_localePaper);
    QString localeName = PaperSizeNameFor(AutoPaper, m_localePaper);
    // Without a size name for the locale, the text says the converter's Letter default is used,
    // still with the size PageSizeOf gives.
    paperBox->addItem(
        localeName.isEmpty()
            ? tr("From the locale: Letter, the converter's default (%1)")
                  .arg(PaperSizeText(localeSize))
            : tr("From the locale: %1 (%2)").arg(PaperTitle(localeName), PaperSizeText(localeSize)),
        AutoPaper);
    for (const QString &name : ConverterPaperSizeNames())
        paperBox->addItem(
            tr("%1 (%2)").arg(PaperTitle(name), PaperSizeText(*ConverterPaperSize(name))), name);
    paperBox->addItem(tr("Custom size"), CustomPaper);
    // currentIndexChanged also fires when showLayout sets the index, so a stored paper enables or
    // fills the size boxes too.
    connect(paperBox, &QComboBox::currentIndexChanged, this, &OptionsDialog::paperChosen);

    pageWidth = millimetreBox(0, PageSideDecimals, tr("Page width"));
    pageHeight = millimetreBox(0, PageSideDecimals, tr("Page height"));
    pageReason = reasonLabel(this);
    marginTop = millimetreBox(-MostMillimetres, MarginDecimals, tr("Top margin"));
    marginBottom = millimetreBox(-MostMillimetres, MarginDecimals, tr("Bottom margin"));
    marginLeft = millimetreBox(-MostMillimetres, MarginDecimals, tr("Left margin"));
    marginRight = millimetreBox(-MostMillimetres, MarginDecimals, tr("Right margin"));
    marginReason = reasonLabel(this);

    fontSize = new QSpinBox(this);
    fontSize->setRange(0, MostFontPoints);
    fontSize->setSuffix(tr(" pt"));
    fontSize->setAccessibleName(tr("Type size"));
    watchText(fontSize);
    fontReason = reasonLabel(this);
    hyphenate = checkBox(tr("&Hyphenate long words at the ends of lines"));
    pageNumbers = checkBox(tr("Page &numbers at the foot of every page"));
    contentsPage = checkBox(tr("A table of &contents as the last page"));
}

void OptionsDialog::makeBatchFields(int automaticCount)
{
    convertersAtOnce = new QSpinBox(this);
    // At the minimum, 0, the box shows the special text, so 0 stands for the automatic count.
    convertersAtOnce->setRange(0, MostConverters);
    convertersAtOnce->setSpecialValueText(
        tr("Automatic (%1 on this computer)").arg(automaticCount));
    convertersAtOnce->setAccessibleName(tr("Converters at once"));
    stallMinutes = new QSpinBox(this);
    stallMinutes->setRange(0, MostStallMinutes);
    // 0 minutes shows as "Never" and is stored as 0 seconds.
    stallMinutes->setSpecialValueText(tr("Never"));
    stallMinutes->setSuffix(tr(" min"));
    stallMinutes->setAccessibleName(tr("Stall limit"));
    stallMinutes->setAccessibleDescription(
        tr("A converter that shows no progress this long is ended and its book reported"));
    stallMinutes->setToolTip(stallMinutes->accessibleDescription());
    // Only a user's edit drops the untouched value, so from then on shownSettings uses the box's
    // value.
    connect(convertersAtOnce, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            m_untouchedConversionsAtOnce.reset();
    });
    connect(stallMinutes, &QSpinBox::valueChanged, this, [this] {
        if (!m_filling)
            m_untouchedStallSeconds.reset();
    });

    keepFolderTree = checkBox(tr("&Keep the folder tree of an added folder in the output folder"));
    skipUpToDate = checkBox(tr("Skip books whose PDF is &up to date"));
    pdfNaming = new QComboBox(this);
    pdfNaming->setAccessibleName(tr("PDF names"));
    pdfNaming->addItem(tr("The book's file"), static_cast<int>(PdfNaming::File));
    pdfNaming->addItem(tr("The book's title"), static_cast<int>(PdfNaming::Title));
    pdfNaming->addItem(tr("Author - Title"), static_cast<int>(PdfNaming::AuthorTitle));
    pdfNaming->setAccessibleDescription(
        tr("The title and author come from the book; a book without a title keeps its file's "
           "name"));
    pdfNaming->setToolTip(pdfNaming->accessibleDescription());
    oneProcessPerBook = checkBox(tr("St&art a new converter process for each book"));
    oneProcessPerBook->setToolTip(tr("Slower, for a converter suspected of carrying something "
                                     "over from one book to the next."));
}

void OptionsDialog::makeButtons()
{
    // Made before the fields area, which reads the buttons' height to reserve room for them.
    buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    // accepted reaches the overridden accept, which checks and stores before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
    // RestoreDefaults has no role signal of its own, so its button's click is connected directly.
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &OptionsDialog::restoreDefaults);
}

QGroupBox *OptionsDialog::pageGroup()
{
    auto *page = new QGroupBox(tr("Page"), this);
    auto *pageForm = new QFormLayout(page);
    pageForm->addRow(labelFor(tr("Paper si&ze:"), paperBox), paperBox);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(pageWidth);
    sizeRow->addWidget(new QLabel(tr("by"), page));
    sizeRow->addWidget(pageHeight);
    // The stretch keeps the width and height boxes at their natural width, side by side.
    sizeRow->addStretch();
    pageForm->addRow(labelFor(tr("&Width and height:"), pageWidth), sizeRow);
    pageForm->addRow(pageReason);
    auto *marginGrid = new QGridLayout;
    marginGrid->addWidget(labelFor(tr("&Top:"), marginTop), 0, 0);
    marginGrid->addWidget(marginTop, 0, 1);
    marginGrid->addWidget(labelFor(tr("&Bottom:"), marginBottom), 0, 2);
    marginGrid->addWidget(marginBottom, 0, 3);
    marginGrid->addWidget(labelFor(tr("&Left:"), marginLeft), 1, 0);
    marginGrid->addWidget(marginLeft, 1, 1);
    marginGrid->addWidget(labelFor(tr("&Right:"), marginRight), 1, 2);
    marginGrid->addWidget(marginRight, 1, 3);
    // The empty fifth column takes spare width, keeping the margin boxes packed to the left.
    marginGrid->setColumnStretch(4, 1);
    pageForm->addRow(new QLabel(tr("Margins:"), page), marginGrid);
    pageForm->addRow(marginReason);
    return page;
}

QGroupBox *OptionsDialog::textGroup()
{
    auto *text = new QGroupBox(tr("Text"), this);
    auto *textForm = new QFormLayout(text);
    textForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    textForm->addRow(labelFor(tr("T&ype size:"), fontSize), fontSize);
    textForm->addRow(fontReason);
    textForm->addRow(hyphenate);
    return text;
}

QGroupBox *OptionsDialog::extrasGroup()
{
    auto *extras = new QGroupBox(tr("Extras"), this);
    auto *extrasLayout = new QVBoxLayout(extras);
    extrasLayout->addWidget(pageNumbers);
    extrasLayout->addWidget(contentsPage);
    return extras;
}

QGroupBox *OptionsDialog::batchGroup()
{
    auto *batch = new QGroupBox(tr("Batch"), this);
    auto *batchForm = new QFormLayout(batch);
    batchForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    batchForm->addRow(labelFor(tr("Con&verters at once:"), convertersAtOnce), convertersAtOnce);
    batchForm->addRow(labelFor(tr("&Stop a converter without progress after:"), stallMinutes),
                      stallMinutes);
    batchForm->addRow(keepFolderTree);
    batchForm->addRow(skipUpToDate);
    batchForm->addRow(labelFor(tr("Na&me each PDF after:"), pdfNaming), pdfNaming);
    batchForm->addRow(oneProcessPerBook);
    return batch;
}

QGroupBox *OptionsDialog::previewGroup()
{
    // Stored in a member so valuesChanged can redraw it.
    preview = new PagePreview(this);
    auto *shown = new QGroupBox(tr("Preview"), this);
    auto *previewBox = new QVBoxLayout(shown);
    previewBox->addWidget(preview);
    return shown;
}

void OptionsDialog::buildFields(int automaticCount)
{
    // The fields first, in the order Tab visits them, then the group boxes that show them.
    makeLayoutFields();
    makeBatchFields(automaticCount);
    // The buttons must exist before the fields area, which keeps a pointer to them.
    makeButtons();
    auto *presetRow = new QFormLayout;
    presetRow->addRow(labelFor(tr("&Preset:"), presetBox), presetBox);

    auto *layoutFields = new QVBoxLayout;
    layoutFields->addWidget(pageGroup());
    layoutFields->addWidget(textGroup());
    layoutFields->addWidget(extrasGroup());
    // The page the layout gives, beside the fields that make it.
    auto *layoutRow = new QHBoxLayout;
    // Spare width goes to the fields; the preview keeps its own size hint.
    layoutRow->addLayout(layoutFields, 1);
    layoutRow->addWidget(previewGroup());

    auto *fields = new QWidget(this);
    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addLayout(presetRow);
    fieldsLayout->addLayout(layoutRow);
    fieldsLayout->addWidget(batchGroup());
    fieldsLayout->addStretch();
    // Given the buttons so its size hint leaves room for them below.
    auto *area = new FieldsArea(this, buttons);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the area itself is no stop.
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the fields widget follow the area's width and height.
    area->setWidgetResizable(true);
    area->setWidget(fields);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(area);
    layout->addWidget(buttons);
    // The dialog takes its layout's size hint and cannot be resized, so the fields area's sizeHint
    // decides its height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PdfLayout OptionsDialog::shownLayout() const
{
    PdfLayout layout;
    layout.paper = paperBox->currentData().toString();
    // A named or locale paper keeps PdfLayout's default sides; its size comes from the paper
    // through PageSizeOf.
    if (layout.paper == CustomPaper) {
        layout.pageWidthMm = pageWidth->value();
        layout.pageHeightMm = pageHeight->value();
    }
    layout.marginTopMm = marginTop->value();
    layout.marginBottomMm = marginBottom->value();
    layout.marginLeftMm = marginLeft->value();
    layout.marginRightMm = marginRight->value();
    layout.fontSizePoints = fontSize->value();
    layout.hyphenate = hyphenate->isChecked();
    layout.pageNumbers = pageNumbers->isChecked();
    layout.contentsPage = contentsPage->isChecked();
    return layout;
}

void OptionsDialog::showLayout(const PdfLayout &layout)
{
    // Saved and restored instead of cleared, so a caller that was already filling (the
    // constructor, restoreDefaults) stays so.
    const bool filling = m_filling;
    m_filling = true;
    // A paper the box does not list makes findData give -1, and the first entry, the locale's
    // paper, is chosen instead.
    paperBox->setCurrentIndex(std::max(0, paperBox->findData(layout.paper)));
    const PaperMillimetres size = PageSizeOf(layout, m_localePaper);
    pageWidth->setValue(size.width);
    pageHeight->setValue(size.height);
    // The sides are set first, so a custom paper keeps its own size; called directly because
    // setCurrentIndex emits nothing when the index does not change.
    paperChosen();
    marginTop->setValue(layout.marginTopMm);
    marginBottom->setValue(layout.marginBottomMm);
    marginLeft->setValue(layout.marginLeftMm);
    marginRight->setValue(layout.marginRightMm);
    fontSize->setValue(layout.fontSizePoints);
    hyphenate->setChecked(layout.hyphenate);
    pageNumbers->setChecked(layout.pageNumbers);
    contentsPage->setChecked(layout.contentsPage);
    m_filling = filling;
}

void OptionsDialog::showBatch(const ConversionSettings &batch)
{
    convertersAtOnce->setValue(batch.conversionsAtOnce);
    // Whole minutes; a limit set by hand in seconds shows as the nearest, never as "never".
    const int minutes = static_cast<int>(std::lround(batch.stallTimeoutSeconds / 60.0));
    // 90 s rounds to 2 minutes, 20 s to 0 and is raised to 1, and 0 or less shows as "Never".
    stallMinutes->setValue(batch.stallTimeoutSeconds > 0 ? std::max(1, minutes) : 0);
    keepFolderTree->setChecked(batch.keepFolderTree);
    skipUpToDate->setChecked(batch.skipUpToDate);
    pdfNaming->setCurrentIndex(pdfNaming->findData(static_cast<int>(batch.pdfNaming)));
    oneProcessPerBook->setChecked(batch.oneProcessPerBook);
    // Set after the boxes are filled, so the stored values hold whatever the boxes' signals did
    // meanwhile.
    m_untouchedConversionsAtOnce = batch.conversionsAtOnce;
    m_untouchedStallSeconds = batch.stallTimeoutSeconds;
}

ConversionSettings OptionsDialog::shownSettings() const
{
    // Starts from the defaults so any setting the dialog has no field for takes its default value.
    ConversionSettings shown = DefaultConversionSettings(m_localePaper);
    shown.layout = shownLayout();
    // A stored value the fields cannot show (seconds that are no whole minute, say) stays as it
    // was unless its field was changed.
    shown.conversionsAtOnce = m_untouchedConversionsAtOnce.value_or(convertersAtOnce->value());
    // 5 minutes become 300 seconds; 0 ("Never") stays 0.
    shown.stallTimeoutSeconds = m_untouchedStallSeconds.value_or(stallMinutes->value() * 60);
    shown.keepFolderTree = keepFolderTree->isChecked();
    shown.skipUpToDate = skipUpToDate->isChecked();
    shown.pdfNaming = static_cast<PdfNaming>(pdfNaming->currentData().toInt());
    shown.oneProcessPerBook = oneProcessPerBook->isChecked();
    return shown;
}

void OptionsDialog::presetChosen(int index)
{
    const int preset = presetBox->itemData(index).toInt();
    if (preset == CustomEntry)
        return;
    // Filled with m_filling set, so the per-field signals run no check; the one check after it
    // then selects the preset.
    showLayout(PresetLayout(static_cast<LayoutPreset>(preset)));
    valuesChanged();
}

void OptionsDialog::paperChosen()
{
    const QString paper = paperBox->currentData().toString();
    const bool custom = paper == CustomPaper;
    // A named paper shows its size; a custom one starts from the size shown before.
    if (!custom) {
        PdfLayout named;
        named.paper = paper;
        // The sides are set with m_filling held, so the check does not run with the new width but
        // the old height.
        const PaperMillimetres size = PageSizeOf(named, m_localePaper);
        const bool filling = m_filling;
        m_filling = true;
        pageWidth->setValue(size.width);
        pageHeight->setValue(size.height);
        m_filling = filling;
    }
    // Only a custom paper's sides can be edited.
    pageWidth->setEnabled(custom);
    pageHeight->setEnabled(custom);
    valuesChanged();
}

void OptionsDialog::valuesChanged()
{
    if (m_filling)
        return;
    QStringList page;
    QStringList margins;
    QStringList font;
    const QString enterNumber = tr("Enter a number.");
    // Empty or non-number text is not acceptable input; one "Enter a number." covers both page
    // sides.
    if (!pageWidth->hasAcceptableInput() || !pageHeight->hasAcceptableInput())
        page.append(enterNumber);
    for (const QDoubleSpinBox *margin : {marginTop, marginBottom, marginLeft, marginRight}) {
        if (!margin->hasAcceptableInput()) {
            margins.append(enterNumber);
            // One message for the four margins, however many are unreadable.
            break;
        }
    }
    if (!fontSize->hasAcceptableInput())
        font.append(enterNumber);
    // value() keeps a box's last valid number while its text is not one, so the layout checked is
    // the last readable one.
    const PdfLayout layout = shownLayout();
    // Each problem goes to its field's group of reasons.
    for (const LayoutProblem &problem : ProblemsOf(layout, m_localePaper)) {
        switch (problem.field) {
        case LayoutField::PageSize:
            page.append(problem.reason);
            break;
        case LayoutField::Margins:
            margins.append(problem.reason);
            break;
        case LayoutField::FontSize:
            font.append(problem.reason);
            break;
        }
    }
    // Joins the reasons one per line, hides the label when there are none, and gives the fields
    // the same text so a screen reader tells the reason with the field.
    const auto tell = [](QLabel *label, const QStringList &reasons,
                         const QList<QWidget *> &fields) {
        const QString text = reasons.join(QLatin1Char('\n'));
        label->setText(text);
        label->setVisible(!text.isEmpty());
        for (QWidget *field : fields)
            field->setAccessibleDescription(text);
    };
    tell(pageReason, page, {pageWidth, pageHeight});
    tell(marginReason, margins, {marginTop, marginBottom, marginLeft, marginRight});
    tell(fontReason, font, {fontSize});
    buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(page.isEmpty() && margins.isEmpty() && font.isEmpty());

    preview->showLayout(layout, m_localePaper);

    // Either the preset the values are, or the Custom entry; setting the index does not emit
    // activated, so presetChosen is not run.
    const std::optional<LayoutPreset> preset = MatchingPreset(layout, m_localePaper);
    presetBox->setCurrentIndex(
        presetBox->findData(preset ? static_cast<int>(*preset) : CustomEntry));
}

void OptionsDialog::restoreDefaults()
{
    // The same order as the constructor: fill with m_filling set, then check once.
    m_filling = true;
    const ConversionSettings defaults = DefaultConversionSettings(m_localePaper);
    showLayout(defaults.layout);
    showBatch(defaults);
    m_filling = false;
    valuesChanged();
}

void OptionsDialog::accept()
{
    // accept is public and can be reached while OK is disabled; it then stores nothing and the
    // dialog stays open.
    if (!buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    try {
        WriteConversionSettings(m_settings, shownSettings());
    } catch (const RuntimeError &error) {
        // A failed write leaves the dialog open with the values shown, so OK can be tried again or
        // the dialog cancelled.
        m_dialogs.showMessage(this, windowTitle(), error.description(), Dialogs::Icon::Warning);
        return;
    }
    QDialog::accept();
}
