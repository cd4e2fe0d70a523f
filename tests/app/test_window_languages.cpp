#include "app/CaptionedProgressBar.h"
#include "app/ConversionReport.h"
#include "app/ConversionRun.h"
#include "app/EntryMenu.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "app/OptionsDialog.h"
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
#include <QStyledItemDelegate>
#include <QtTest>

// The window in the user's language: every text a user meets in it, its list's menu and its
// messages, translated, and each caption whole in its control at the scale the test runs under
// (CTest runs it at QT_SCALE_FACTOR 1 and 2), in every language the build has. The window keeps
// its size whatever the language; under Arabic it reads right to left, mirrored, with the paths
// in it still read left to right.
class TestWindowLanguages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void everyTextIsInTheLanguage_data();
    void everyTextIsInTheLanguage();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void theWindowIsMirroredRightToLeft();
    void theOptionsDialogIsMirroredRightToLeft();
    void pathsAmongRightToLeftWordsAreIsolated();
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
    const QStringList languages = TranslatedLanguages();
    QVERIFY(languages.size() >= 6);
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language << true;
    QTest::newRow("German, Austria") << "de_AT" << true;
    QTest::newRow("English, United States: the texts as they are") << "en_US" << false;
    QTest::newRow("Swedish, not translated: English") << "sv_SE" << false;
    QTest::newRow("Chinese, Taiwan: other characters, English") << "zh_TW" << false;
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
    for (const QString &language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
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

namespace
{

// Each named control of the window by its name, with its place in its box.
QMap<QString, QRect> controlPlaces(const Form1 &form)
{
    QMap<QString, QRect> places;
    for (const QWidget *control : form.findChildren<QWidget *>()) {
        if (control->objectName().startsWith(QLatin1String("PushButton")) ||
            control->objectName().startsWith(QLatin1String("Option")) ||
            control->objectName().startsWith(QLatin1String("Frame")) ||
            control->objectName() == QLatin1String("Text1") ||
            control->objectName() == QLatin1String("ListView1") ||
            control->objectName() == QLatin1String("ProgressBar1"))
            places.insert(control->objectName(), control->geometry());
    }
    return places;
}

} // namespace

void TestWindowLanguages::theWindowIsMirroredRightToLeft()
{
    InstallTranslations(QLocale::c());
    QMap<QString, QRect> leftToRight;
    {
        TestEnvironment test;
        const std::unique_ptr<Form1> form = test.showWindow();
        QVERIFY(form);
        QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
        leftToRight = controlPlaces(*form);
    }
    QCOMPARE(leftToRight.size(), 14);

    QCOMPARE(InstallTranslations(QLocale(QStringLiteral("ar_EG"))), QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TestEnvironment test;
    const std::unique_ptr<Form1> form = test.showWindow();
    QVERIFY(form);
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(form->size(), QSize(536, 445));
    const QMap<QString, QRect> rightToLeft = controlPlaces(*form);
    QCOMPARE(rightToLeft.keys(), leftToRight.keys());
    for (auto drawn = leftToRight.cbegin(); drawn != leftToRight.cend(); ++drawn) {
        const QWidget *control = form->findChild<QWidget *>(drawn.key());
        const int boxWidth = control->parentWidget()->width();
        const QRect mirrored(boxWidth - drawn->right() - 1, drawn->y(), drawn->width(),
                             drawn->height());
        QCOMPARE(rightToLeft.value(drawn.key()), mirrored);
    }
    // The first add button, drawn at the left, now stands at the right; the folder box's button
    // at the box's left.
    QVERIFY(form->addFilesButton->x() > form->addFolderButton->x());
    QVERIFY(form->browseButton->x() < form->outputFolderEdit->x());
    QCOMPARE(form->addFilesButton->geometry().right(), form->width() - 1 - 8);

    // Back to a language read left to right, the same window stands as drawn again.
    InstallTranslations(QLocale::c());
    QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(controlPlaces(*form), leftToRight);
}

void TestWindowLanguages::theOptionsDialogIsMirroredRightToLeft()
{
    for (const QString &locale : {QStringLiteral("C"), QStringLiteral("ar_EG")}) {
        InstallTranslations(QLocale(locale));
        const bool rightToLeft = locale != QLatin1String("C");
        TestEnvironment test;
        const std::unique_ptr<Form1> form = test.showWindow();
        QVERIFY(form);
        QTest::mouseClick(form->optionsButton, Qt::LeftButton);
        auto *dialog = form->findChild<OptionsDialog *>();
        QVERIFY(dialog && QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // Every field's label stands before it as the language reads: on its right in Arabic.
        int labelled = 0;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            const QWidget *field = label->buddy();
            if (!field || !field->isVisible())
                continue;
            const int labelX = label->mapTo(dialog, QPoint(0, 0)).x();
            const int fieldX = field->mapTo(dialog, QPoint(0, 0)).x();
            QVERIFY2(rightToLeft ? labelX > fieldX : labelX < fieldX,
                     qPrintable(locale + ": " + label->text()));
            ++labelled;
        }
        QVERIFY(labelled >= 4);
        dialog->reject();
    }
}

void TestWindowLanguages::pathsAmongRightToLeftWordsAreIsolated()
{
    const QChar isolate(0x2066);
    const QChar popIsolate(0x2069);
    for (const QString &locale : {QStringLiteral("ar_EG"), QStringLiteral("de_DE")}) {
        InstallTranslations(QLocale(locale));
        const bool rightToLeft = locale == QLatin1String("ar_EG");
        // Where a path stands in the window's text: isolated as left to right in Arabic, as it
        // is in German.
        const auto shown = [&](const QString &path) {
            return rightToLeft ? isolate + path + popIsolate : path;
        };
        TestEnvironment test;
        StandInConverter converter;
        converter.install();
        const std::unique_ptr<Form1> form = test.showWindow();
        QVERIFY(form);
        QTest::mouseClick(form->besideOriginalOption, Qt::LeftButton); // each PDF beside its book
        const QString books = test.workFolder() + "/books/";
        const QString good = StandInConverter::writeBook(books + "good.azw3");
        const QString bad = StandInConverter::writeBook(books + "bad.azw3", "half");
        form->bookList->AppendAll({good, bad});

        // The list's entries as painted, while the path itself stays as it is for the run.
        const auto *delegate =
            qobject_cast<const QStyledItemDelegate *>(form->bookList->itemDelegate());
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(good, QLocale()), shown(good));
        QCOMPARE(form->bookList->topLevelItem(0)->text(0), good);
        // The bar's caption while a book converts.
        QCOMPARE(ProcessingCaption(good),
                 QCoreApplication::translate("ConversionReport", "Processing: %1")
                     .arg(shown(QStringLiteral("good.azw3"))));

        QSignalSpy finished(form->conversion(), &ConversionRun::finished);
        QTest::mouseClick(form->startButton, Qt::LeftButton);
        QVERIFY(!finished.isEmpty() || finished.wait(120000));
        // The tooltip of the book converted names its PDF; the final message the book that was
        // not converted, on a line of its own before its reason.
        const QString pdf = books + "good.pdf";
        QVERIFY2(form->bookList->topLevelItem(0)->toolTip(0).contains(shown(pdf)),
                 qPrintable(form->bookList->topLevelItem(0)->toolTip(0)));
        QCOMPARE(test.dialogs.messages.size(), 1);
        const QString message = test.dialogs.messages[0].text;
        QVERIFY2(message.contains("\r\n" + shown(bad) + ' '), qPrintable(message));
        QCOMPARE(message.count(isolate), rightToLeft ? 1 : 0);
    }
}

QTEST_MAIN(TestWindowLanguages)
#include "test_window_languages.moc"
