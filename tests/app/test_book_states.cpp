#include "app/BookStates.h"
#include "app/ConversionRun.h"
#include "app/EntryMenu.h"
#include "app/Form1.h"
#include "app/InputList.h"
#include "convert/book/FailureKind.h"
#include "support/FileFixture.h"
#include "support/ListGestures.h"
#include "support/RealConverter.h"
#include "support/StandInConverter.h"
#include "support/TestEnvironment.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>

// Each book's outcome on its entry in the window's list: the states a run shows, how they follow
// entries that are moved, what screen readers hear, the pictures, and the entry's context menu.
class TestBookStates : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stateIconsAreReadableAtEverySize_data();
    void stateIconsAreReadableAtEverySize();
    void stateIconsDifferInShape();
    void entryStatusShowsAsIconTooltipAndDescription_data();
    void entryStatusShowsAsIconTooltipAndDescription();

    void statesFollowTheRun_data();
    void statesFollowTheRun();
    void statesLastUntilTheNextRun();
    void sameBookListedTwiceGetsBothStates();
    void movedEntriesKeepTheirOwnState();

    void menuEnablesWhatApplies_data();
    void menuEnablesWhatApplies();
    void menuActionsReachTheDesktopAndTheList();
    void menuSaysWhenThePdfOrItsFolderIsGone();
    void menuRemovalRefusedDuringARun();
    void menuOpensFromKeyboardAndMouse_data();
    void menuOpensFromKeyboardAndMouse();

    void realConverterOutcomesShowOnTheEntries();

private:
    std::unique_ptr<Form1> makeForm(TestEnvironment &test, const QString &conversionsAtOnce);
    QString outFolder(TestEnvironment &test) const;
    bool runToEnd(Form1 &form);

    std::unique_ptr<StandInConverter> m_converter;
};

// Lets BookState be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(BookState)

namespace
{

// Every state a run can give an entry; None is left out because an entry with no state has no icon
// to check.
const QList<BookState> AllStates{BookState::Waiting, BookState::Converting, BookState::Converted,
                                 BookState::NotConverted, BookState::UpToDate};

// Names used as data-row tags and in failure messages; "?" covers any value outside the listed
// enumerators.
const char *stateName(BookState state)
{
    switch (state) {
    case BookState::None:
        return "none";
    case BookState::Waiting:
        return "waiting";
    case BookState::Converting:
        return "converting";
    case BookState::Converted:
        return "converted";
    case BookState::NotConverted:
        return "not converted";
    case BookState::UpToDate:
        return "up to date";
    }
    return "?";
}

// Joins the names with " > ", so None, Waiting, Converting reads "none > waiting > converting" in
// a failure message.
QString namesOf(const QList<BookState> &states)
{
    QStringList names;
    for (const BookState state : states)
        names.append(QLatin1String(stateName(state)));
    return names.join(QStringLiteral(" > "));
}

// Reads the status stored on the top-level item at row; row must be a row that exists.
BookStatus statusAt(InputList *list, int row)
{
    return EntryStatus(list->topLevelItem(row));
}

// The marks an icon makes on a light background, without their colour: opaque pixels that are
// clearly darker than white. Two states told apart only by colour have the same marks.
QImage inkOf(const QPixmap &pixmap)
{
    // Converting first gives every pixmap the same format, so pixelColor reads alpha and colour
    // alike for all of them.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage ink(image.size(), QImage::Format_Mono);
    // A new QImage's pixels are not set, so the mask is cleared before any ink is marked.
    ink.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // At least half opaque and below 0.6 lightness counts as ink: pure red has lightness
            // 0.5 and counts, while white (1.0) and fully transparent pixels do not.
            if (colour.alpha() >= 128 && colour.lightnessF() < 0.6)
                ink.setPixel(x, y, 1);
        }
    }
    return ink;
}

// Each pixel of a Mono image has index 0 or 1, so the sum is the number of ink pixels.
int inkCount(const QImage &ink)
{
    int count = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            count += ink.pixelIndex(x, y);
    return count;
}

// What a screen reader finds in the list: each entry's name and description, in row order.
struct AccessibleEntry {
    QString name;
    QString description;
};
// With one column, each child that is not a header cell is one row's cell in row order, which is
// why the tests also check that columnCount is 1.
QList<AccessibleEntry> accessibleEntries(InputList *list)
{
    QList<AccessibleEntry> entries;
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    // No accessible interface gives an empty list, and a test comparing its size then fails.
    if (face == nullptr)
        return entries;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        // Header cells and children with no interface are skipped, so index i in the result
        // matches the entry's row.
        if (child == nullptr || child->role() == QAccessible::ColumnHeader)
            continue;
        entries.append({child->text(QAccessible::Name), child->text(QAccessible::Description)});
    }
    return entries;
}

// The menu's actions by their text without the mnemonic marker, separators left out.
QList<QAction *> actionsOf(QMenu *menu)
{
    // Menu order is kept, so callers can compare positions as well as texts.
    QList<QAction *> actions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            actions.append(action);
    }
    return actions;
}
// Texts are compared exactly; the first match wins and null means no action has that text.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : actionsOf(menu)) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Samples every entry's state from the event loop while a run goes on, keeping each entry's
// sequence of distinct states (entries are told apart by their paths, all different here) and
// the most entries seen converting at once.
struct StateSampler {
    // The timer is also the connection's context, so the connection ends when the sampler is
    // destroyed; samples are taken only while the event loop runs, as it does inside runToEnd's
    // wait.
    explicit StateSampler(InputList *list) : list(list)
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this] { sample(); });
        timer.start(5);
    }
    void sample()
    {
        // For each row a new state is appended only when it differs from the last one kept for
        // that path: samples reading Waiting, Waiting, Converting, Converting, Converted leave
        // Waiting, Converting, Converted.
        int converting = 0;
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            const QString path = list->topLevelItem(row)->text(0);
            const BookState state = statusAt(list, row).state;
            // The first sample of a path creates its empty list here.
            QList<BookState> &states = seen[path];
            if (states.isEmpty() || states.last() != state)
                states.append(state);
            converting += state == BookState::Converting ? 1 : 0;
        }
        // Keeps the peak across samples: three entries converting in one sample and one in the
        // next leaves 3.
        mostConverting = qMax(mostConverting, converting);
    }
    InputList *list;
    QTimer timer;
    QHash<QString, QList<BookState>> seen;
    int mostConverting = 0;
};

// What a tooltip shows: markup as the tooltip renders it, plain text as it is.
QString shownText(const QString &toolTip)
{
    // Qt::mightBeRichText makes the same choice a tooltip makes; plain text is returned unchanged.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    // Markup is rendered to plain text, so a stored "&lt;b&gt;" comes back as the literal "<b>" a
    // user would see.
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace

void TestBookStates::init()
{
    m_converter = std::make_unique<StandInConverter>();
    m_converter->install();
}

void TestBookStates::cleanup()
{
    m_converter.reset();
}

// Builds a shown window set up to convert into the test's output folder, with conversionsAtOnce
// written to the settings before the window is made; returns null if the window is never exposed,
// so callers stop at QVERIFY(form).
std::unique_ptr<Form1> TestBookStates::makeForm(TestEnvironment &test,
                                                const QString &conversionsAtOnce)
{
    // TEMP is pointed at the test's own temp folder before the window exists.
    qputenv("TEMP", QFile::encodeName(test.tempFolder()));
    test.settings().write(SettingKey::ConversionsAtOnce, conversionsAtOnce);
    auto form = std::make_unique<Form1>(test.environment());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    // mkpath creates the output folder and any missing parents; a run into a missing folder is
    // refused, as statesLastUntilTheNextRun shows.
    QDir().mkpath(outFolder(test));
    // Given with a trailing slash, as a user might type it; expected PDF paths are still built
    // without it, such as out + "/first.pdf".
    form->outputFolderEdit->setText(outFolder(test) + QLatin1Char('/'));
    // Selects converting into the given folder.
    form->intoFolderOption->click();
    return form;
}

QString TestBookStates::outFolder(TestEnvironment &test) const
{
    // The output folder under the work folder, used both to fill the window's field and to build
    // the expected PDF paths.
    return test.workFolder() + QStringLiteral("/out");
}

// Waits for the run started by the last click to end, with its final message.
bool TestBookStates::runToEnd(Form1 &form)
{
    // The spy exists only after the click; if the run has already ended, the wait runs for the
    // full 120000 ms and the result then comes from ConversionBusy being false.
    QSignalSpy finished(form.conversion(), &ConversionRun::finished);
    return finished.wait(120000) || !form.conversion()->ConversionBusy();
}

void TestBookStates::stateIconsAreReadableAtEverySize_data()
{
    // One data row per state in AllStates, tagged with its name.
    QTest::addColumn<BookState>("state");
    for (const BookState state : AllStates)
        QTest::newRow(stateName(state)) << state;
}

void TestBookStates::stateIconsAreReadableAtEverySize()
{
    QFETCH(BookState, state);
    const QIcon icon = BookStateIcon(state);
    QVERIFY(!icon.isNull());
    struct Size {
        int logical;
        qreal ratio;
    };
    // Three renderings: 16 and 32 logical pixels at ratio 1, and 16 at ratio 2, which is 32 device
    // pixels.
    for (const Size size : {Size{16, 1}, Size{32, 1}, Size{16, 2}}) {
        const QPixmap pixmap = icon.pixmap(QSize(size.logical, size.logical), size.ratio);
        // The ink threshold in device pixels: 16 px at ratio 1 has 256 pixels and needs at least
        // 26 of them marked, since 26 * 10 = 260 >= 256 but 25 * 10 = 250 falls short.
        const int pixels = qRound(size.logical * size.ratio);
        // The pixmap must have exactly the device pixel size asked for, not a smaller picture the
        // icon happens to hold.
        QCOMPARE(pixmap.size(), QSize(pixels, pixels));
        QCOMPARE(pixmap.devicePixelRatio(), size.ratio);
        // A picture, not an empty square: at least a tenth of it is drawn in.
        QVERIFY2(inkCount(inkOf(pixmap)) * 10 >= pixels * pixels,
                 qPrintable(QStringLiteral("%1 px at %2").arg(size.logical).arg(size.ratio)));
    }
    // At twice the pixel ratio the picture is drawn with every device pixel, exactly as at twice
    // the size, rather than blown up from the small one.
    const QImage sharp = icon.pixmap(QSize(32, 32), 1)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage doubled = icon.pixmap(QSize(16, 16), 2)
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both images now carry a ratio of 1, so only size, format and pixels are compared.
    doubled.setDevicePixelRatio(1);
    QCOMPARE(doubled, sharp);
    // scaled() defaults to fast transformation, so this is the 16 px picture with each pixel
    // repeated into a 2x2 block; the doubled picture must not be that.
    const QImage blownUp = icon.pixmap(QSize(16, 16), 1)
                               .toImage()
                               .scaled(32, 32)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(doubled != blownUp);
}

void TestBookStates::stateIconsDifferInShape()
{
    // Without their colours each state's picture still has a shape of its own: at least a
    // third of the marks of any two differ.
    for (const BookState one : AllStates) {
        for (const BookState other : AllStates) {
            // Each unordered pair is checked once and no state against itself: 5 states give 10
            // pairs.
            if (one >= other)
                continue;
            const QImage a = inkOf(BookStateIcon(one).pixmap(QSize(32, 32), 1));
            const QImage b = inkOf(BookStateIcon(other).pixmap(QSize(32, 32), 1));
            int either = 0;
            int differ = 0;
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x) {
                    // either counts pixels inked in at least one picture and differ those inked in
                    // exactly one; with 300 in either, at least 100 must differ.
                    either += a.pixelIndex(x, y) | b.pixelIndex(x, y);
                    differ += a.pixelIndex(x, y) ^ b.pixelIndex(x, y);
                }
            }
            QVERIFY2(differ * 3 >= either, qPrintable(QStringLiteral("%1 and %2: %3 of %4 differ")
                                                          .arg(stateName(one), stateName(other))
                                                          .arg(differ)
                                                          .arg(either)));
        }
    }
}

void TestBookStates::entryStatusShowsAsIconTooltipAndDescription_data()
{
    QTest::addColumn<BookState>("state");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("text");
    // Each row gives a state, the detail set with it, and the text the tooltip and the accessible
    // description must both show.
    QTest::newRow("waiting") << BookState::Waiting << QString() << "Waiting";
    QTest::newRow("converting") << BookState::Converting << QString() << "Converting";
    QTest::newRow("converted") << BookState::Converted << "/path/book.pdf"
                               << "Converted: /path/book.pdf";
    QTest::newRow("not converted") << BookState::NotConverted << "ValueError: not a book"
                                   << "Not converted: ValueError: not a book";
    QTest::newRow("not converted, no reason")
        << BookState::NotConverted << QString() << "Not converted";
    QTest::newRow("up to date") << BookState::UpToDate << "/path/book.pdf"
                                << "Up to date: /path/book.pdf";
    // No state: no text at all, and no icon.
    QTest::newRow("none") << BookState::None << QString() << QString();
    // A tooltip that looks like markup before its first line break is read as markup; a name or
    // reason is shown as it is.
    QTest::newRow("a name that reads as markup")
        << BookState::Converted << "/path/<b>Title</b> & co.pdf"
        << "Converted: /path/<b>Title</b> & co.pdf";
    // An entity written in a reason must be shown as those characters, not as the character it
    // names.
    QTest::newRow("a reason with an entity") << BookState::NotConverted << "expected &lt;html&gt;"
                                             << "Not converted: expected &lt;html&gt;";
}

void TestBookStates::entryStatusShowsAsIconTooltipAndDescription()
{
    QFETCH(BookState, state);
    QFETCH(QString, detail);
    QFETCH(QString, text);
    InputList list;
    // A bare list without a window is enough: status is set and read directly on the item.
    list.Append(QStringLiteral("/books/a.azw3"));
    QTreeWidgetItem *entry = list.topLevelItem(0);
    // Set over another status, so that nothing of the earlier one may stay.
    SetEntryStatus(entry, {BookState::Converted, QStringLiteral("/earlier.pdf")});
    SetEntryStatus(entry, {state, detail});

    // For None the stored detail is expected empty whatever was given, so nothing of
    // "/earlier.pdf" may stay.
    QCOMPARE(EntryStatus(entry),
             (BookStatus{state, state == BookState::None ? QString() : detail}));
    // The entry's text stays the book's path; the status goes only into the icon, tooltip and
    // accessible description.
    QCOMPARE(entry->text(0), QStringLiteral("/books/a.azw3"));
    // Compares the tooltip as shown, so the stored string may escape characters as long as it
    // displays the text.
    QCOMPARE(shownText(entry->toolTip(0)), text);
    QCOMPARE(entry->data(0, Qt::AccessibleDescriptionRole).toString(), text);
    QCOMPARE(entry->icon(0).isNull(), state == BookState::None);
    // The status adds no column of its own.
    QCOMPARE(list.columnCount(), 1);
}

void TestBookStates::statesFollowTheRun_data()
{
    QTest::addColumn<QString>("conversionsAtOnce");
    QTest::addColumn<int>("mostConverting");
    // The peak number seen converting should equal the limit: 1 at a time, or 3 of the four books
    // at once.
    QTest::newRow("one at a time") << "1" << 1;
    QTest::newRow("three at once") << "3" << 3;
}

void TestBookStates::statesFollowTheRun()
{
    QFETCH(QString, conversionsAtOnce);
    QFETCH(int, mostConverting);
    TestEnvironment test;
    auto form = makeForm(test, conversionsAtOnce);
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QStringList paths{
        StandInConverter::writeBook(books + "/first.azw3", QStringLiteral("pdf"), 0.6),
        StandInConverter::writeBook(books + "/broken.azw3", QStringLiteral("fail"), 0.6),
        StandInConverter::writeBook(books + "/third.azw3", QStringLiteral("pdf"), 0.6),
        StandInConverter::writeBook(books + "/fourth.azw3", QStringLiteral("pdf"), 0.6)};
    list->AppendAll(paths);
    // Nothing has run yet: no entry says anything, and the list's own hint stays.
    for (int row = 0; row < paths.size(); ++row) {
        QCOMPARE(statusAt(list, row).state, BookState::None);
        QVERIFY(list->topLevelItem(row)->toolTip(0).isEmpty());
    }

    StateSampler sampler(list);
    // A sample before the click records None for every path; the one just after records the state
    // the click set at once.
    sampler.sample();
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    sampler.sample();
    QVERIFY(runToEnd(*form));
    // A last sample after the end records each final state, which the timer may not have caught.
    sampler.sample();

    for (const QString &path : paths) {
        const BookState last =
            path.endsWith("broken.azw3") ? BookState::NotConverted : BookState::Converted;
        // Every book must pass through all four states in this order, none skipped or repeated:
        // only the last differs between books.
        const QList<BookState> expected{BookState::None, BookState::Waiting, BookState::Converting,
                                        last};
        QVERIFY2(sampler.seen[path] == expected,
                 qPrintable(path + ": " + namesOf(sampler.seen[path])));
    }
    QCOMPARE(sampler.mostConverting, mostConverting);

    // The outcome in words: the PDF's path, or the reason the final message gives.
    QCOMPARE(test.dialogs.messages.size(), 1);
    // A run ends with exactly one final message; its text holds each failure's reason.
    const QString message = test.dialogs.messages[0].text;
    const QString out = outFolder(test);
    const BookStatus broken = statusAt(list, 1);
    QVERIFY2(broken.detail.contains(QLatin1String("this is not a book")),
             qPrintable(broken.detail));
    // The message gives a failure as path, " Error: ", reason and "\r\n", so the entry's detail
    // must be that reason exactly.
    QVERIFY2(message.contains(paths[1] + QStringLiteral(" Error: ") + broken.detail +
                              QStringLiteral("\r\n")),
             qPrintable(message));
    // Expected tooltip per row: "Converted: " with the PDF in the output folder, or "Not
    // converted: " with the reason.
    const QStringList texts{"Converted: " + out + "/first.pdf", "Not converted: " + broken.detail,
                            "Converted: " + out + "/third.pdf",
                            "Converted: " + out + "/fourth.pdf"};
    const QList<AccessibleEntry> heard = accessibleEntries(list);
    QCOMPARE(heard.size(), paths.size());
    for (int row = 0; row < paths.size(); ++row) {
        QCOMPARE(list->topLevelItem(row)->text(0), paths[row]);
        QCOMPARE(list->topLevelItem(row)->toolTip(0), texts[row]);
        QCOMPARE(heard[row].name, paths[row]);
        QCOMPARE(heard[row].description, texts[row]);
        // Every entry that took part has an icon once the run is over, failed or not.
        QVERIFY(!list->topLevelItem(row)->icon(0).isNull());
    }
    // The run leaves the list's order and paths as they were.
    QCOMPARE(list->paths(), paths);
    QCOMPARE(list->columnCount(), 1);
}

void TestBookStates::statesLastUntilTheNextRun()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString good = StandInConverter::writeBook(books + "/good.azw3");
    // bad is written with "fail", so it ends NotConverted in this run.
    const QString bad = StandInConverter::writeBook(books + "/bad.azw3", "fail", 1);
    const QString later = StandInConverter::writeBook(books + "/later.azw3");
    list->AppendAll({good, bad});

    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // An entry added during the run is not part of it and says nothing.
    list->Append(later);
    QCOMPARE(statusAt(list, 2).state, BookState::None);
    QVERIFY(runToEnd(*form));
    QCOMPARE(statusAt(list, 0).state, BookState::Converted);
    QCOMPARE(statusAt(list, 1).state, BookState::NotConverted);
    // After the run the late entry still has no state and no tooltip.
    QCOMPARE(statusAt(list, 2).state, BookState::None);
    QVERIFY(list->topLevelItem(2)->toolTip(0).isEmpty());

    // A refused run changes nothing; a new run wipes the old outcomes before anything else.
    const QString folder = form->outputFolderEdit->text();
    // This folder does not exist, so the next click must be refused without starting a run.
    form->outputFolderEdit->setText(test.workFolder() + QStringLiteral("/missing/"));
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QVERIFY(!form->conversion()->ConversionBusy());
    // The refused run left the earlier outcome in place.
    QCOMPARE(statusAt(list, 1).state, BookState::NotConverted);
    form->outputFolderEdit->setText(folder);
    // Rewrites bad with "pdf", so it converts in the next run.
    StandInConverter::writeBook(bad, "pdf", 1);
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // Straight after the click all three rows, the late one included, are Waiting with no detail:
    // the old outcomes are gone before any conversion starts.
    for (int row = 0; row < 3; ++row)
        QCOMPARE(statusAt(list, row), (BookStatus{BookState::Waiting, QString()}));
    QVERIFY(runToEnd(*form));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(statusAt(list, row).state, BookState::Converted);
    // The detail of the once failed book is now its PDF's path.
    QCOMPARE(statusAt(list, 1).detail, outFolder(test) + "/bad.pdf");
}

void TestBookStates::sameBookListedTwiceGetsBothStates()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString twice = StandInConverter::writeBook(books + "/twice.azw3", "pdf", 1.5);
    const QString bad = StandInConverter::writeBook(books + "/bad.azw3", "fail", 0.3);
    // The same path is listed at rows 0 and 2, with the failing book between them.
    list->AppendAll({twice, bad, twice});

    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // Waits up to 30 s for the first copy to be converting before anything is moved.
    QTRY_COMPARE_WITH_TIMEOUT(statusAt(list, 0).state, BookState::Converting, 30000);
    // While the first is converted, the second copy changes places with the failing book.
    DragThroughRows(*list, {2, 1});
    // The second copy now sits at row 1 and the failing book at row 2.
    QCOMPARE(list->paths(), (QStringList{twice, twice, bad}));
    QVERIFY(runToEnd(*form));

    const QString pdf = outFolder(test) + QStringLiteral("/twice.pdf");
    // Both copies show Converted with the same PDF and the failing book keeps its own failure at
    // its new row: outcomes belong to entries, not to rows.
    QCOMPARE(statusAt(list, 0), (BookStatus{BookState::Converted, pdf}));
    QCOMPARE(statusAt(list, 1), (BookStatus{BookState::Converted, pdf}));
    QCOMPARE(statusAt(list, 2).state, BookState::NotConverted);
}

void TestBookStates::movedEntriesKeepTheirOwnState()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString a = StandInConverter::writeBook(books + "/a.azw3");
    const QString b = StandInConverter::writeBook(books + "/b.azw3", "pdf", 2.5);
    const QString c = StandInConverter::writeBook(books + "/c.azw3", "fail", 0.2);
    const QString d = StandInConverter::writeBook(books + "/d.azw3", "pdf", 0.2);
    // Two of them come from a folder: that goes with them wherever they are moved.
    list->AppendBooks({{a, books}, {b, QString()}, {c, books}, {d, QString()}});
    const QString out = outFolder(test);

    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // Waits until the first book is done and the second is converting, so the drag happens
    // mid-run.
    QTRY_VERIFY_WITH_TIMEOUT(statusAt(list, 0).state == BookState::Converted &&
                                 statusAt(list, 1).state == BookState::Converting,
                             30000);
    // During the run: the converted first book goes to the bottom, one row at a time.
    DragThroughRows(*list, {0, 1, 2, 3});
    // The four states moved with their entries: the converting, waiting and converted ones are now
    // at rows 0 to 3.
    QCOMPARE(list->paths(), (QStringList{b, c, d, a}));
    QCOMPARE(statusAt(list, 0).state, BookState::Converting);
    QCOMPARE(statusAt(list, 1).state, BookState::Waiting);
    QCOMPARE(statusAt(list, 2).state, BookState::Waiting);
    QCOMPARE(statusAt(list, 3), (BookStatus{BookState::Converted, out + "/a.pdf"}));
    QVERIFY(runToEnd(*form));
    // The run finished the remaining books in their new rows, and a's result stayed with a at the
    // bottom.
    QCOMPARE(statusAt(list, 0), (BookStatus{BookState::Converted, out + "/b.pdf"}));
    QCOMPARE(statusAt(list, 1).state, BookState::NotConverted);
    QCOMPARE(statusAt(list, 2), (BookStatus{BookState::Converted, out + "/d.pdf"}));
    QCOMPARE(statusAt(list, 3), (BookStatus{BookState::Converted, out + "/a.pdf"}));

    // After the run: the failed book jumps to the top, past the others.
    const QString failure = list->topLevelItem(1)->toolTip(0);
    DragThroughRows(*list, {1, 0});
    QCOMPARE(list->paths(), (QStringList{c, b, d, a}));
    // books() keeps each entry's folder with it after the moves: c and a still have the books
    // folder.
    QCOMPARE(list->books(),
             (QList<ListedBook>{{c, books}, {b, QString()}, {d, QString()}, {a, books}}));
    QCOMPARE(list->topLevelItem(0)->toolTip(0), failure);
    QCOMPARE(list->topLevelItem(1)->toolTip(0), "Converted: " + out + "/b.pdf");
    const QList<AccessibleEntry> heard = accessibleEntries(list);
    QCOMPARE(heard.size(), 4);
    // The screen reader hears the moved entry's path and its kept failure at its new row.
    QCOMPARE(heard[0].name, c);
    QCOMPARE(heard[0].description, failure);
    QCOMPARE(heard[1].description, "Converted: " + out + "/b.pdf");
}

void TestBookStates::menuEnablesWhatApplies_data()
{
    QTest::addColumn<bool>("onEntry");
    QTest::addColumn<BookState>("state");
    QTest::addColumn<bool>("otherConverted"); // another entry's book was converted
    QTest::addColumn<bool>("busy");
    // Open PDF, Show in Folder, Copy Reason, Remove from List, Remove Converted Books.
    QTest::addColumn<QList<bool>>("enabled");
    using L = QList<bool>;
    // The enabled column in the rows below follows these rules: Open PDF and Show in Folder only
    // for Converted or UpToDate; Copy Reason only for NotConverted; Remove from List only on an
    // entry while not busy; Remove Converted only while not busy and some entry is Converted or
    // UpToDate.
    const bool T = true;
    const bool F = false;
    QTest::newRow("no state") << T << BookState::None << F << F << L{F, F, F, T, F};
    QTest::newRow("waiting") << T << BookState::Waiting << F << T << L{F, F, F, F, F};
    QTest::newRow("converting") << T << BookState::Converting << T << T << L{F, F, F, F, F};
    QTest::newRow("converted") << T << BookState::Converted << F << F << L{T, T, F, T, T};
    QTest::newRow("converted, busy") << T << BookState::Converted << F << T << L{T, T, F, F, F};
    // An up-to-date entry counts as converted for Remove Converted.
    QTest::newRow("up to date") << T << BookState::UpToDate << F << F << L{T, T, F, T, T};
    QTest::newRow("not converted") << T << BookState::NotConverted << F << F << L{F, F, T, T, F};
    QTest::newRow("not converted, another converted")
        << T << BookState::NotConverted << T << F << L{F, F, T, T, T};
    QTest::newRow("not converted, busy")
        << T << BookState::NotConverted << T << T << L{F, F, T, F, F};
    // No entry under the pointer: only Remove Converted can apply, and only if some entry was
    // converted.
    QTest::newRow("no entry") << F << BookState::None << F << F << L{F, F, F, F, F};
    QTest::newRow("no entry, another converted")
        << F << BookState::None << T << F << L{F, F, F, F, T};
}

void TestBookStates::menuEnablesWhatApplies()
{
    QFETCH(bool, onEntry);
    QFETCH(BookState, state);
    QFETCH(bool, otherConverted);
    QFETCH(bool, busy);
    QFETCH(QList<bool>, enabled);
    TestEnvironment test;
    // A window that is never shown, because the menu is only built and inspected here.
    Form1 form(test.environment());
    InputList *list = form.bookList;
    list->AppendAll({"/books/entry.azw3", "/books/other.azw3"});
    // A converted entry gets a PDF path as its detail; every other state gets a reason.
    const QString detail = state == BookState::Converted ? QStringLiteral("/out/entry.pdf")
                                                         : QStringLiteral("ValueError: no");
    SetEntryStatus(list->topLevelItem(0), {state, detail});
    if (otherConverted)
        SetEntryStatus(list->topLevelItem(1), {BookState::Converted, "/out/other.pdf"});
    if (busy)
        form.pointer().holdBusy(this);

    // A null item stands for a menu opened away from any entry.
    std::unique_ptr<QMenu> menu(BuildEntryMenu(*list, onEntry ? list->topLevelItem(0) : nullptr,
                                               test.dialogs, QString(), nullptr));
    // Always the same entries in the same places, only their availability changes.
    QStringList texts;
    QList<bool> available;
    for (QAction *action : actionsOf(menu.get())) {
        texts.append(action->text());
        available.append(action->isEnabled());
    }
    // The five texts, in this order, must appear for every row of data.
    QCOMPARE(texts, (QStringList{OpenPdfText(), ShowInFolderText(), CopyReasonText(),
                                 RemoveFromListText(), RemoveConvertedText()}));
    QCOMPARE(available, enabled);
    form.pointer().releaseBusy(this);
}

void TestBookStates::menuActionsReachTheDesktopAndTheList()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("3"));
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    // kept1 and kept2 are written with "fail"; done1, done2 and fresh convert.
    const QString kept1 = StandInConverter::writeBook(books + "/kept1.azw3", "fail");
    const QString done1 = StandInConverter::writeBook(books + "/done1.azw3");
    const QString kept2 = StandInConverter::writeBook(books + "/kept2.azw3", "fail");
    const QString done2 = StandInConverter::writeBook(books + "/done2.azw3");
    const QString fresh = StandInConverter::writeBook(books + "/fresh.azw3");
    list->AppendAll({kept1, done1, kept2, done2});
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QVERIFY(runToEnd(*form));
    // fresh is added after the run, so it stays without a state.
    list->Append(fresh);
    // A new menu is built for every action, since rows shift after each removal.
    const auto menuFor = [&](int row) {
        return std::unique_ptr<QMenu>(
            BuildEntryMenu(*list, list->topLevelItem(row), test.dialogs, QString(), nullptr));
    };

    // A converted book: its PDF, and the folder it is in, go to the desktop.
    const QString pdf = outFolder(test) + QStringLiteral("/done1.pdf");
    QVERIFY(QFile::exists(pdf));
    auto menu = menuFor(1);
    actionNamed(menu.get(), OpenPdfText())->trigger();
    actionNamed(menu.get(), ShowInFolderText())->trigger();
    // test.dialogs records the URLs handed to the desktop: first the PDF, then the output folder
    // it is in.
    QCOMPARE(test.dialogs.opened,
             (QList<QUrl>{QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(outFolder(test))}));

    // A failed one: its reason, as the final message gives it, goes to the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    menu = menuFor(2);
    actionNamed(menu.get(), CopyReasonText())->trigger();
    const QString reason = QGuiApplication::clipboard()->text();
    QVERIFY2(reason.contains(QLatin1String("this is not a book")), qPrintable(reason));
    // The copied reason is exactly the one the final message gives for kept2.
    QVERIFY(test.dialogs.messages.last().text.contains(kept2 + QStringLiteral(" Error: ") + reason +
                                                       QStringLiteral("\r\n")));

    // Removing the converted books leaves the others, failed or never run, in their order and
    // with their states.
    menu = menuFor(0);
    actionNamed(menu.get(), RemoveConvertedText())->trigger();
    QCOMPARE(list->paths(), (QStringList{kept1, kept2, fresh}));
    QCOMPARE(statusAt(list, 0).state, BookState::NotConverted);
    QCOMPARE(statusAt(list, 1).state, BookState::NotConverted);
    QCOMPARE(statusAt(list, 2).state, BookState::None);

    // "Remove from List" takes exactly its own entry.
    menu = menuFor(1);
    actionNamed(menu.get(), RemoveFromListText())->trigger();
    QCOMPARE(list->paths(), (QStringList{kept1, fresh}));
    // None of the removals handed anything to the desktop.
    QCOMPARE(test.dialogs.opened.size(), 2);
}

void TestBookStates::menuSaysWhenThePdfOrItsFolderIsGone()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    InputList *list = form->bookList;
    list->Append(StandInConverter::writeBook(test.workFolder() + "/books/done.azw3"));
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QVERIFY(runToEnd(*form));
    const QString pdf = outFolder(test) + QStringLiteral("/done.pdf");
    // The PDF is deleted after the run while its entry still says Converted.
    QVERIFY(QFile::remove(pdf));
    // Cleared so that only the messages from the menu are counted below.
    test.dialogs.messages.clear();

    // The desktop would open nothing and say nothing: the window says what is missing.
    auto menu = std::unique_ptr<QMenu>(
        BuildEntryMenu(*list, list->topLevelItem(0), test.dialogs, form->appTitle(), nullptr));
    actionNamed(menu.get(), OpenPdfText())->trigger();
    // rmdir works only on an empty folder, which the output folder now is.
    QVERIFY(QDir().rmdir(outFolder(test)));
    actionNamed(menu.get(), ShowInFolderText())->trigger();
    QVERIFY(test.dialogs.opened.isEmpty());
    QCOMPARE(test.dialogs.messages.size(), 2);
    // The menu's messages carry the title passed to BuildEntryMenu.
    QCOMPARE(test.dialogs.messages[0].title, form->appTitle());
    QVERIFY2(test.dialogs.messages[0].text.contains(pdf),
             qPrintable(test.dialogs.messages[0].text));
    QVERIFY2(test.dialogs.messages[1].text.contains(outFolder(test)),
             qPrintable(test.dialogs.messages[1].text));
}

void TestBookStates::menuRemovalRefusedDuringARun()
{
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    InputList *list = form->bookList;
    const QString books = test.workFolder() + QStringLiteral("/books");
    const QString quick = StandInConverter::writeBook(books + "/quick.azw3");
    const QString slow = StandInConverter::writeBook(books + "/slow.azw3", "pdf", 3);
    list->AppendAll({quick, slow});
    // A menu opened before the run, its removals available then.
    std::unique_ptr<QMenu> before(
        BuildEntryMenu(*list, list->topLevelItem(0), test.dialogs, QString(), nullptr));
    QVERIFY(actionNamed(before.get(), RemoveFromListText())->isEnabled());

    QTest::mouseClick(form->startButton, Qt::LeftButton);
    // Waits until quick is converted and slow is still converting.
    QTRY_VERIFY_WITH_TIMEOUT(statusAt(list, 0).state == BookState::Converted &&
                                 statusAt(list, 1).state == BookState::Converting,
                             30000);
    std::unique_ptr<QMenu> during(
        BuildEntryMenu(*list, list->topLevelItem(0), test.dialogs, QString(), nullptr));
    // A converted entry still opens its PDF and folder during the run; only removals are disabled.
    QVERIFY(actionNamed(during.get(), OpenPdfText())->isEnabled());
    QVERIFY(actionNamed(during.get(), ShowInFolderText())->isEnabled());
    QVERIFY(!actionNamed(during.get(), RemoveFromListText())->isEnabled());
    QVERIFY(!actionNamed(during.get(), RemoveConvertedText())->isEnabled());
    // Chosen anyway, from the older menu, or by the Delete key: refused all the same.
    actionNamed(before.get(), RemoveFromListText())->trigger();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(list->RemoveConvertedUnlessBusy(), 0);
    // None of them removed anything.
    QCOMPARE(list->paths(), (QStringList{quick, slow}));

    QVERIFY(runToEnd(*form));
    std::unique_ptr<QMenu> after(
        BuildEntryMenu(*list, list->topLevelItem(0), test.dialogs, QString(), nullptr));
    // After the run both books are converted, so Remove Converted empties the list.
    actionNamed(after.get(), RemoveConvertedText())->trigger();
    QCOMPARE(list->Count(), 0);
}

void TestBookStates::menuOpensFromKeyboardAndMouse_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Menu key") << "menu";
    QTest::newRow("Shift+F10") << "shift+f10";
    QTest::newRow("right click") << "mouse";
}

void TestBookStates::menuOpensFromKeyboardAndMouse()
{
    QFETCH(QString, how);
    TestEnvironment test;
    auto form = makeForm(test, QStringLiteral("1"));
    QVERIFY(form);
    // The window must be active so the key clicks reach the list.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    InputList *list = form->bookList;
    const QStringList paths{"/books/a.azw3", "/books/b.azw3", "/books/c.azw3"};
    list->AppendAll(paths);
    // Only row 1 is converted, so an enabled Open PDF and a disabled Copy Reason show the menu
    // belongs to row 1.
    SetEntryStatus(list->topLevelItem(1), {BookState::Converted, "/out/b.pdf"});
    QWidget *viewport = list->viewport();
    // The entry's rectangle in viewport coordinates, used for both the click point and the
    // keyboard position.
    const QRect entry = list->visualItemRect(list->topLevelItem(1));

    QPoint expected;
    if (how == QLatin1String("mouse")) {
        // A right press on an entry that is not the selected one: the menu is that entry's.
        list->setCurrentItem(list->topLevelItem(0));
        const QPoint at = entry.center();
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        // The press alone brings no menu in a test, so the context menu event is sent by hand at
        // the same point.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QCoreApplication::sendEvent(viewport, &menuEvent);
        // For the mouse, the menu is expected at the global click point.
        expected = viewport->mapToGlobal(at);
    } else {
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(1));
        if (how == QLatin1String("menu"))
            QTest::keyClick(list, Qt::Key_Menu);
        else
            QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        // For the keyboard, the menu is expected at the entry's bottom-left corner.
        expected = viewport->mapToGlobal(entry.bottomLeft());
    }

    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
    // A QPointer reads null once the menu is deleted.
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // The menu's entry also becomes the current one.
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    QVERIFY(actionNamed(menu, OpenPdfText())->isEnabled());
    QVERIFY(!actionNamed(menu, CopyReasonText())->isEnabled());
    // Shown at the entry: where it was clicked, or under it for the keyboard (moved sideways
    // only as far as keeps it on the screen, for a window that does not fit at a large scale).
    const QRect screen = list->screen()->availableGeometry();
    // The menu's left edge is kept between screen.left() and the last position that keeps its
    // width on screen: on a screen from 0 to 1919 with a 200 px menu, at most 1720.
    expected.setX(qBound(screen.left(), expected.x(), screen.right() + 1 - menu->width()));
    QCOMPARE(menu->pos(), expected);
    menu->close();
    // The menu is deleted once closed.
    QTRY_VERIFY(menu.isNull()); // deleted once closed

    // The press that opened the menu started no move: passing over the entries moves nothing.
    QTest::mouseMove(viewport, EntryCentre(*list, 2));
    QTest::mouseMove(viewport, EntryCentre(*list, 0));
    // No button is held after the menu's press, so no drag began.
    QVERIFY(!list->buttonHeld());
    QCOMPARE(list->paths(), paths);
}

void TestBookStates::realConverterOutcomesShowOnTheEntries()
{
    m_converter.reset(); // the converter of the calibre package this time
    TestEnvironment test;
    QTemporaryDir cache;
    // A small book made by the real converter's tools, holding one known sentence.
    const QString good =
        MakeBook(cache.path(), QStringLiteral("good"),
                 {QStringLiteral("The ferry leaves at dawn.")}, QStringLiteral("azw3"));
    QVERIFY(!good.isEmpty());
    // The first 600 bytes of the good book, which the real converter cannot read.
    const QString corrupt = writeFile(test.workFolder() + QStringLiteral("/books/corrupt.azw3"),
                                      readFile(good).left(600));

    // What the converter itself says about the corrupt book.
    const QString errorLine = ConvertersOwnErrorLine(corrupt, cache.path());
    QVERIFY(!errorLine.isEmpty());

    // Two at once, so both books convert side by side.
    auto form = makeForm(test, QStringLiteral("2"));
    QVERIFY(form);
    InputList *list = form->bookList;
    list->AppendAll({good, corrupt});
    QTest::mouseClick(form->startButton, Qt::LeftButton);
    QSignalSpy finished(form->conversion(), &ConversionRun::finished);
    // Waits up to 300000 ms for the run's end, since the real converter is slow.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 300000);

    const QString pdf = outFolder(test) + QStringLiteral("/good.pdf");
    // The PDF's text must hold the book's sentence, not just exist.
    QVERIFY(PdfText(pdf).contains(QLatin1String("The ferry leaves at dawn.")));
    QCOMPARE(list->topLevelItem(0)->toolTip(0), "Converted: " + pdf);
    // First in plain words what is wrong with the book, then the converter's own line.
    const QString explained =
        "Not converted: " + DamagedBookSentence() + QStringLiteral(" (") + errorLine + ")";
    QCOMPARE(list->topLevelItem(1)->toolTip(0), explained);
    const QList<AccessibleEntry> heard = accessibleEntries(list);
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard[0].description, "Converted: " + pdf);
    QCOMPARE(heard[1].description, explained);
}

QTEST_MAIN(TestBookStates)
#include "test_book_states.moc"
