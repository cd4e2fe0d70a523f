#include "app/CaptionedProgressBar.h"
#include "app/ConversionReport.h"
#include "app/ConversionRun.h"
#include "app/EntryMenu.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "base/Translations.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

// The window in the user's language: every text a user meets in it, its list's menu and its
// messages, translated, and each caption whole in its control at the scale the test runs under
// (CTest runs it at QT_SCALE_FACTOR 1 and 2). The window keeps its size whatever the language.
class TestWindowLanguages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyTextIsInTheLanguage_data();
    void everyTextIsInTheLanguage();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
};

namespace
{

// Every text of a window's session, by where it was met: the controls' captions, tooltips and
// accessible names, the list's header, states and menu, the bar's caption, the button's caption
// during a run, and the lines of every message. Paths of the test's own folder read "<work>",
// so that two sessions compare.
QMap<QString, QString> sessionTexts()
{
    TestEnvironment test;
    StandInConverter converter;
    converter.install();
    const std::unique_ptr<Form1> form = test.showWindow();
    if (!form)
        return {};
    QMap<QString, QString> texts;
    const auto add = [&](const QString &key, const QString &text) {
        if (!text.isEmpty())
            texts.insert(key, QString(text).replace(test.workFolder(), QStringLiteral("<work>")));
    };

    for (QWidget *control : form->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty())
            continue;
        add(name + ".accessibleName", control->accessibleName());
        add(name + ".accessibleDescription", control->accessibleDescription());
        add(name + ".toolTip", control->toolTip());
        if (auto *button = qobject_cast<QAbstractButton *>(control);
            button && button->text() != "...")
            add(name + ".text", button->text());
        if (auto *box = qobject_cast<QGroupBox *>(control))
            add(name + ".title", box->title());
    }
    add("ListView1.header", form->bookList->headerItem()->text(0));
    add("ProgressBar1.caption", form->progressBar->caption());

    // The messages: an empty list refused, the samples' question, and a run's final message.
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QTest::mouseClick(form->samplesButton, Qt::LeftButton);
    QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton); // each PDF beside its book
    const QString books = test.workFolder() + "/books/";
    form->bookList->AppendAll({StandInConverter::writeBook(books + "good.azw3"),
                               StandInConverter::writeBook(books + "half.azw3", "half")});
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    add("PushButton2.text during a run", form->startButton->text());
    add("PushButton2.accessibleName during a run", form->startButton->accessibleName());
    if (finished.isEmpty() && !finished.wait(120000))
        return {};
    for (int i = 0; i < test.dialogs.messages.size(); ++i) {
        // (Their title is the program's name.)
        const QStringList lines = test.dialogs.messages[i].text.split(QStringLiteral("\r\n"));
        for (int line = 0; line < lines.size(); ++line) {
            // A book's line is its path and the reason after the translated "Error:".
            QString text = lines[line];
            if (text.startsWith(test.workFolder()))
                text = text.section(QLatin1Char(' '), 1);
            add(QStringLiteral("message %1 line %2").arg(i).arg(line), text);
        }
    }

    // Each book's state, and the list's menu on it.
    for (int row = 0; row < form->bookList->topLevelItemCount(); ++row) {
        QTreeWidgetItem *entry = form->bookList->topLevelItem(row);
        add(QStringLiteral("entry %1 state").arg(row), entry->toolTip(0));
        const std::unique_ptr<QMenu> menu(
            BuildEntryMenu(*form->bookList, entry, test.dialogs, QString(), nullptr));
        const QList<QAction *> actions = menu->actions();
        for (int i = 0; i < actions.size(); ++i)
            add(QStringLiteral("entry %1 menu %2").arg(row).arg(i), actions[i]->text());
    }
    return texts;
}

// What a push button needs for its caption: the text, with the style's margin and frame.
int neededWidth(const QPushButton *button, const QString &text)
{
    const QStyle *style = button->style();
    return button->fontMetrics().size(Qt::TextShowMnemonic, text).width() +
           style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

} // namespace

void TestWindowLanguages::cleanup()
{
    InstallTranslations(QLocale::c());
}

void TestWindowLanguages::everyTextIsInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::newRow("German") << "de_DE" << true;
    QTest::newRow("German, Austria") << "de_AT" << true;
    QTest::newRow("French") << "fr_FR" << true;
    QTest::newRow("Spanish") << "es_ES" << true;
    QTest::newRow("English, United States: the texts as they are") << "en_US" << false;
    QTest::newRow("Japanese, not translated: English") << "ja_JP" << false;
}

void TestWindowLanguages::everyTextIsInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    // The texts the program is written with, no translation installed.
    InstallTranslations(QLocale::c());
    const QMap<QString, QString> english = sessionTexts();
    QVERIFY(english.size() > 30);
    QCOMPARE(english.value("message 0 line 0"), NoFilesMessage());

    InstallTranslations(QLocale(locale));
    const QMap<QString, QString> shown = sessionTexts();
    QCOMPARE(shown.keys(), english.keys());
    for (auto text = english.cbegin(); text != english.cend(); ++text) {
        const QString inLanguage = shown.value(text.key());
        if (translated)
            QVERIFY2(inLanguage != text.value(),
                     qPrintable(text.key() + " is still English: " + inLanguage));
        else
            QCOMPARE(inLanguage, text.value());
    }
}

void TestWindowLanguages::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << "C";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("French") << "fr_FR";
    QTest::newRow("Spanish") << "es_ES";
}

void TestWindowLanguages::captionsFitTheirControls()
{
    QFETCH(QString, locale);
    InstallTranslations(QLocale(locale));
    TestEnvironment test;
    const std::unique_ptr<Form1> form = test.showWindow();
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(536, 445));
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    QCOMPARE(form->devicePixelRatioF(), scale);

    const auto report = [](const QWidget *control, const QString &text, int needed) {
        return QStringLiteral("%1 needs %2 of %3 pixels for \"%4\"")
            .arg(control->objectName())
            .arg(needed)
            .arg(control->width())
            .arg(text)
            .toLocal8Bit();
    };
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        QStringList captions{button->text()};
        // The start button reads "Stop Converting" during a run.
        if (button == form->startButton)
            captions << StopConvertingText();
        for (const QString &caption : captions) {
            const int needed = neededWidth(button, caption);
            QVERIFY2(needed <= button->width(), report(button, caption, needed).constData());
        }
    }
    for (QRadioButton *option : form->findChildren<QRadioButton *>()) {
        const int needed = option->sizeHint().width();
        QVERIFY2(needed <= option->width(), report(option, option->text(), needed).constData());
    }
    for (QGroupBox *box : form->findChildren<QGroupBox *>()) {
        const int needed = box->minimumSizeHint().width();
        QVERIFY2(needed <= box->width(), report(box, box->title(), needed).constData());
    }
    for (const QString &caption : {RestingBarCaption(), PreparingCaption(), StoppingCaption()})
        QVERIFY2(form->progressBar->captionFits(caption), qPrintable(caption));

    // The options dialog lays itself out around its texts: every one is shown whole, and the
    // dialog still fits a small laptop's screen.
    QTest::mouseClick(form->optionsButton, Qt::LeftButton);
    auto *dialog = form->findChild<QDialog *>();
    QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(dialog->width() <= 1024 && dialog->height() <= 700,
             qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
    for (QWidget *field : dialog->findChildren<QWidget *>()) {
        const bool captioned = qobject_cast<QLabel *>(field) || qobject_cast<QCheckBox *>(field) ||
                               qobject_cast<QComboBox *>(field) ||
                               qobject_cast<QAbstractSpinBox *>(field);
        if (!captioned || !field->isVisible())
            continue;
        QVERIFY2(field->width() >= field->sizeHint().width(),
                 report(field, field->property("text").toString(), field->sizeHint().width())
                     .constData());
    }
}

QTEST_MAIN(TestWindowLanguages)
#include "test_window_languages.moc"
