/*
 * Tests the desktop side of the program on a session bus of the test's own: DesktopNotifier, which
 * raises a notification at the end of a run only while its window is inactive and brings the
 * window up when that notification is clicked, and LauncherEntry, which broadcasts throttled
 * progress updates to docks. initTestCase puts a FakeNotificationService and a LauncherListener on
 * two extra bus connections, as separate programs would be. Messages between two connections keep
 * their order, so a Barrier round trip shows that everything sent before has arrived before counts
 * are checked. main can also run the executable as a child process with no bus to reach, to show
 * that nothing fails there.
 */
#include "app/DesktopNotifier.h"
#include "app/LauncherEntry.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <limits>

namespace
{

// The application id expected as the notification icon and desktop-entry hint.
const QString AppId = QStringLiteral("com.quiremill.Quiremill");
// Makes the test executable play the program on a machine without a session bus.
const QString WithoutSessionBusArgument = QStringLiteral("--without-session-bus");

// A notification service as desktops run it, recording what it is asked to show.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // One Notify request as received, plus the id the service answered with.
    struct Call {
        QString appName;
        uint replacesId = 0;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        uint id = 0;
    };
    QList<Call> calls;

public slots:
    // Records the call and answers with a new id; ids start at 1, so 0 is never a real id.
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int expireTimeout)
    {
        Q_UNUSED(expireTimeout)
        calls.append({appName, replacesId, appIcon, summary, body, actions, hints, ++m_lastId});
        return m_lastId;
    }
    // Advertises support for actions and a body.
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    // Fills the out parameters and returns the server name; programToService uses it as a round
    // trip.
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Quiremill tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake-notifications");
    }

signals:
    // Emitted by the tests to act as the user clicking a notification; exported signals reach the
    // program over the bus.
    void ActionInvoked(uint id, const QString &actionKey);
    void ActivationToken(uint id, const QString &activationToken);

private:
    uint m_lastId = 0;
};

// What a dock hears of the launcher entries.
class LauncherListener : public QObject
{
    Q_OBJECT
public:
    QList<QDBusMessage> updates;

    // The second argument of an Update signal (signature sa{sv}) is the property map; qdbus_cast
    // unpacks it from its bus form.
    static QVariantMap properties(const QDBusMessage &update)
    {
        return qdbus_cast<QVariantMap>(update.arguments().value(1));
    }
    // The progress of each update that shows progress, in arrival order; hiding updates are
    // skipped.
    QList<double> shownProgress() const
    {
        QList<double> progress;
        for (const QDBusMessage &update : updates) {
            const QVariantMap props = properties(update);
            if (props.value(QStringLiteral("progress-visible")).toBool())
                progress.append(props.value(QStringLiteral("progress")).toDouble());
        }
        return progress;
    }
    // False when nothing was heard, and true only when the last update carries progress-visible
    // equal to false.
    bool lastHidesProgress() const
    {
        return !updates.isEmpty() &&
               properties(updates.last()).value(QStringLiteral("progress-visible")) ==
                   QVariant(false);
    }

public slots:
    void record(const QDBusMessage &update) { updates.append(update); }
};

// Answers a call, so the caller knows that everything sent before it has been handled:
// messages between two connections keep their order.
class Barrier : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "local.quiremill.Barrier")
public slots:
    void Ping() {}
};

const QString BarrierPath = QStringLiteral("/local/quiremill/Barrier");

// Sends an asynchronous call and processes events until it is answered; true only for an answer
// without error within the default wait.
bool roundTrip(const QDBusConnection &from, const QString &to, const QString &path,
               const QString &interface, const QString &method)
{
    const QDBusPendingCall pending =
        from.asyncCall(QDBusMessage::createMethodCall(to, path, interface, method));
    return QTest::qWaitFor([&] { return pending.isFinished(); }) && !pending.isError();
}

// Shows the window and waits until it is the active one.
bool activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Records the activation token the platform would find while the window is shown.
class TokenWatchingWindow : public QWidget
{
public:
    QStringList tokensAtShow;

protected:
    void showEvent(QShowEvent *event) override
    {
        // Read when the window is shown, because that is when the platform would look up the
        // token.
        tokensAtShow.append(qEnvironmentVariable("XDG_ACTIVATION_TOKEN"));
        QWidget::showEvent(event);
    }
};

// The program's side where no session bus can be reached. Exit codes other than 0 name what
// went wrong for the parent test.
int runWithoutSessionBus()
{
    QWidget window;
    DesktopNotifier notifier(&window);
    LauncherEntry entry;
    if (QDBusConnection::sessionBus().isConnected())
        return 2;
    // The notifier must report that nothing was sent.
    if (notifier.notifyRunEnded(DesktopNotifier::runOutcomeText(3, 0, 1)))
        return 3;
    entry.setProgress(0.4);
    entry.setProgress(0.8); // waits for the throttle, which then finds no bus
    // Twice the minimum interval gives the held-back value time to go out and find no bus.
    QTest::qWait(int(2 * LauncherEntry::MinimumInterval.count()));
    entry.clear();
    return 0;
}

} // namespace

class TestDesktopIntegration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void runOutcomeText_data();
    void runOutcomeText();
    void notifiesOnceOnlyWhileWindowInactive();
    void activationBringsUpWindow_data();
    void activationBringsUpWindow();
    void activationTokenLastsOneClick();

    void launcherProgressDuringRun();
    void launcherUpdatesForBurst_data();
    void launcherUpdatesForBurst();
    void destroyedEntryClearsProgress();

    void nothingFailsOnUnconnectedBus();
    void nothingFailsWithoutSessionBus();

private:
    // Everything the program sent before has reached the fake service / the listener, and
    // everything the service sent before has reached the program.
    bool programToService();
    bool serviceToProgram();
    bool programToListener();
    // Sends a notification for an inactive window and returns the id the service gave it.
    uint notifyInactive(DesktopNotifier &notifier);

    // Filled with named connections in initTestCase.
    QDBusConnection m_serviceBus{QString()};
    QDBusConnection m_listenerBus{QString()};
    FakeNotificationService m_service;
    LauncherListener m_listener;
    Barrier m_programBarrier;
    Barrier m_listenerBarrier;
    // Activated to make the window under test inactive.
    QWidget m_otherWindow;
};

void TestDesktopIntegration::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") &&
                 QDBusConnection::sessionBus().isConnected(),
             "needs a session bus of its own: run under dbus-run-session");

    // The service and the dock each have a connection of their own, as they would on a desktop.
    m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                 QStringLiteral("fake-notification-service"));
    // Signals are exported too, so ActionInvoked and ActivationToken emitted here reach the
    // program.
    QVERIFY(m_serviceBus.registerObject(
        QStringLiteral("/org/freedesktop/Notifications"), &m_service,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    // Taking the well-known name fails when another notification service already holds it.
    QVERIFY2(m_serviceBus.registerService(QStringLiteral("org.freedesktop.Notifications")),
             "the notification service's name is taken: run under dbus-run-session");

    m_listenerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                  QStringLiteral("launcher-listener"));
    // Docks listen to every sender and path.
    QVERIFY(m_listenerBus.connect(
        QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
        QStringLiteral("Update"), &m_listener, SLOT(record(QDBusMessage))));
    QVERIFY(m_listenerBus.registerObject(BarrierPath, &m_listenerBarrier,
                                         QDBusConnection::ExportAllSlots));
    // Lets the service and listener connections make a round trip back to the program's own
    // connection.
    QVERIFY(QDBusConnection::sessionBus().registerObject(BarrierPath, &m_programBarrier,
                                                         QDBusConnection::ExportAllSlots));
}

void TestDesktopIntegration::init()
{
    // Each case starts with nothing recorded.
    m_service.calls.clear();
    m_listener.updates.clear();
}

void TestDesktopIntegration::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notification-service"));
    QDBusConnection::disconnectFromBus(QStringLiteral("launcher-listener"));
}

bool TestDesktopIntegration::programToService()
{
    return roundTrip(QDBusConnection::sessionBus(), m_serviceBus.baseService(),
                     QStringLiteral("/org/freedesktop/Notifications"),
                     QStringLiteral("org.freedesktop.Notifications"),
                     QStringLiteral("GetServerInformation"));
}

bool TestDesktopIntegration::serviceToProgram()
{
    // Shows that everything the service emitted before has reached the program.
    return roundTrip(m_serviceBus, QDBusConnection::sessionBus().baseService(), BarrierPath,
                     QStringLiteral("local.quiremill.Barrier"), QStringLiteral("Ping"));
}

bool TestDesktopIntegration::programToListener()
{
    return roundTrip(QDBusConnection::sessionBus(), m_listenerBus.baseService(), BarrierPath,
                     QStringLiteral("local.quiremill.Barrier"), QStringLiteral("Ping"));
}

// Returns 0 when the notifier declines or no call arrives within the wait; real ids start at 1.
uint TestDesktopIntegration::notifyInactive(DesktopNotifier &notifier)
{
    const qsizetype before = m_service.calls.size();
    if (!notifier.notifyRunEnded(QStringLiteral("2 books converted")))
        return 0;
    if (!QTest::qWaitFor([&] { return m_service.calls.size() > before; }))
        return 0;
    return m_service.calls.last().id;
}

void TestDesktopIntegration::runOutcomeText_data()
{
    QTest::addColumn<int>("converted");
    QTest::addColumn<int>("upToDate");
    QTest::addColumn<int>("notConverted");
    QTest::addColumn<QString>("text");

    // Up to date and not converted appear only when nonzero, the converted count always, and one
    // book is singular.
    QTest::newRow("some of each") << 12 << 0 << 2 << "12 books converted, 2 not converted";
    QTest::newRow("all converted") << 12 << 0 << 0 << "12 books converted";
    QTest::newRow("one book") << 1 << 0 << 0 << "1 book converted";
    QTest::newRow("one of each") << 1 << 0 << 1 << "1 book converted, 1 not converted";
    QTest::newRow("none converted") << 0 << 0 << 3 << "0 books converted, 3 not converted";
    QTest::newRow("all three") << 2 << 30 << 1
                               << "2 books converted, 30 up to date, 1 not converted";
    QTest::newRow("all up to date") << 0 << 1 << 0 << "0 books converted, 1 up to date";
}

void TestDesktopIntegration::runOutcomeText()
{
    QFETCH(int, converted);
    QFETCH(int, upToDate);
    QFETCH(int, notConverted);
    QFETCH(QString, text);
    QCOMPARE(DesktopNotifier::runOutcomeText(converted, upToDate, notConverted), text);
}

void TestDesktopIntegration::notifiesOnceOnlyWhileWindowInactive()
{
    QWidget window;
    QVERIFY(activate(window));
    DesktopNotifier notifier(&window);

    QVERIFY(window.isActiveWindow());
    // With its window active the notifier sends nothing and returns false.
    QVERIFY(!notifier.notifyRunEnded(QStringLiteral("seen in the window")));

    QVERIFY(activate(m_otherWindow));
    QVERIFY(!window.isActiveWindow());
    const QString body = DesktopNotifier::runOutcomeText(12, 0, 2);
    QVERIFY(notifier.notifyRunEnded(body));
    QTRY_COMPARE(m_service.calls.size(), 1);
    // The round trip after the first call shows that no second call follows.
    QVERIFY(programToService());
    QCOMPARE(m_service.calls.size(), 1);

    const FakeNotificationService::Call &call = m_service.calls.first();
    QCOMPARE(call.appName, QStringLiteral("Quiremill"));
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.appIcon, AppId);
    QCOMPARE(call.summary, QStringLiteral("Quiremill"));
    QCOMPARE(call.body, QStringLiteral("12 books converted, 2 not converted"));
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), AppId);
    // Actions come in pairs of key and label.
    QCOMPARE(call.actions.size() % 2, 0);
    // The key "default" must be present and sit at an even index, the place of a key rather than a
    // label; a missing key gives -1 % 2 = -1.
    QCOMPARE(call.actions.indexOf(QStringLiteral("default")) % 2, 0);
}

void TestDesktopIntegration::activationBringsUpWindow_data()
{
    QTest::addColumn<QString>("actionKey");
    QTest::addColumn<bool>("ourNotification");
    QTest::addColumn<bool>("broughtUp");

    QTest::newRow("notification clicked") << "default" << true << true;
    // Only the default action brings the window up.
    QTest::newRow("another action") << "dismiss" << true << false;
    QTest::newRow("another program's notification") << "default" << false << false;
}

void TestDesktopIntegration::activationBringsUpWindow()
{
    QFETCH(QString, actionKey);
    QFETCH(bool, ourNotification);
    QFETCH(bool, broughtUp);

    QVERIFY(activate(m_otherWindow));
    QWidget window; // closed while the run went on
    DesktopNotifier notifier(&window);
    QSignalSpy broughtUpSpy(&notifier, &DesktopNotifier::windowBroughtUp);
    const uint id = notifyInactive(notifier);
    QVERIFY(id != 0);

    // id + 1000 is an id the notifier never received, standing for another program's notification.
    emit m_service.ActionInvoked(ourNotification ? id : id + 1000, actionKey);
    if (broughtUp) {
        QTRY_VERIFY(window.isVisible());
        QTRY_VERIFY(window.isActiveWindow());
        QCOMPARE(broughtUpSpy.count(), 1);
    } else {
        // Waits until the signal has been handled before checking that nothing happened.
        QVERIFY(serviceToProgram());
        QVERIFY(!window.isVisible());
        QCOMPARE(broughtUpSpy.count(), 0);
    }
}

void TestDesktopIntegration::activationTokenLastsOneClick()
{
    QVERIFY(activate(m_otherWindow));
    TokenWatchingWindow window;
    DesktopNotifier notifier(&window);
    const uint id = notifyInactive(notifier);
    QVERIFY(id != 0);

    // The token comes before the click, as desktops send it, and is used for that click only.
    emit m_service.ActivationToken(id, QStringLiteral("token-of-the-click"));
    emit m_service.ActionInvoked(id, QStringLiteral("default"));
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.tokensAtShow, QStringList{QStringLiteral("token-of-the-click")});
    // Processes started later, such as the converter, must not inherit it.
    QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));

    window.hide();
    // A second click without a new token shows the window with an empty token.
    emit m_service.ActionInvoked(id, QStringLiteral("default"));
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(window.tokensAtShow, (QStringList{QStringLiteral("token-of-the-click"), QString()}));
}

void TestDesktopIntegration::launcherProgressDuringRun()
{
    const QList<double> steps{0.0, 0.25, 0.5, 0.75, 1.0};
    {
        LauncherEntry entry;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            entry.setProgress(steps[i]);
            // Waiting for each update before sending the next keeps every step apart, so none is
            // merged.
            QTRY_COMPARE(m_listener.updates.size(), i + 1);
        }
        entry.clear();
        // clear sends one more update, which hides progress.
        QTRY_COMPARE(m_listener.updates.size(), steps.size() + 1);
    }
    QVERIFY(programToListener());
    // Destroying the entry after clear sends nothing more.
    QCOMPARE(m_listener.updates.size(), steps.size() + 1);

    for (qsizetype i = 0; i < m_listener.updates.size(); ++i) {
        const QDBusMessage &update = m_listener.updates[i];
        QCOMPARE(update.signature(), QStringLiteral("sa{sv}"));
        QCOMPARE(update.arguments().value(0).toString(),
                 QStringLiteral("application://com.quiremill.Quiremill.desktop"));
        const QVariantMap props = LauncherListener::properties(update);
        const QVariant visible = props.value(QStringLiteral("progress-visible"));
        // The visibility flag must travel as a boolean.
        QCOMPARE(visible.typeId(), QMetaType::Bool);
        if (i < steps.size()) {
            // Docks read the progress as a double and ignore other types.
            QCOMPARE(props.value(QStringLiteral("progress")).typeId(), QMetaType::Double);
            QCOMPARE(props.value(QStringLiteral("progress")).toDouble(), steps[i]);
            QVERIFY(visible.toBool());
        } else {
            QVERIFY(!visible.toBool());
        }
    }
}

void TestDesktopIntegration::launcherUpdatesForBurst_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("shown");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    QList<double> hundredSteps;
    for (int i = 1; i <= 100; ++i)
        hundredSteps.append(i / 100.0);

    // A burst of 100 values sends the first at once and only the latest, 1.0, after the wait.
    QTest::newRow("first and latest value") << hundredSteps << QList<double>{0.01, 1.0};
    QTest::newRow("repeat of the shown value") << QList<double>{0.5, 0.5} << QList<double>{0.5};
    QTest::newRow("back to the shown value while waiting")
        << QList<double>{0.5, 0.75, 0.5} << QList<double>{0.5};
    // A newer waiting value replaces the older one: 0.75 is never sent.
    QTest::newRow("waiting value replaced")
        << QList<double>{0.5, 0.75, 0.6} << QList<double>{0.5, 0.6};
    // Values are held to the range 0 to 1: -0.5 becomes 0 and 1.5 becomes 1.
    QTest::newRow("held to 0..1") << QList<double>{-0.5, 1.5} << QList<double>{0.0, 1.0};
    // A value that is not a number is dropped.
    QTest::newRow("not a number") << QList<double>{0.3, nan} << QList<double>{0.3};
}

// Values given to the entry faster than it may send: the dock hears the first at once, then
// only the latest, and never a repeat.
void TestDesktopIntegration::launcherUpdatesForBurst()
{
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, shown);

    LauncherEntry entry;
    QElapsedTimer burst;
    burst.start();
    for (const double value : values)
        entry.setProgress(value);
    // If the burst itself took as long as the interval, later values could go out on their own and
    // the expected list would not hold.
    if (burst.elapsed() >= LauncherEntry::MinimumInterval.count())
        QSKIP("the machine took longer for the burst than the entry waits between updates");

    // Long enough for a value held back by the throttle to go out.
    QTest::qWait(int(3 * LauncherEntry::MinimumInterval.count()));
    entry.clear();
    QTRY_VERIFY(m_listener.lastHidesProgress());
    QCOMPARE(m_listener.shownProgress(), shown);
    // The shown values plus the one hiding update sent by clear.
    QCOMPARE(m_listener.updates.size(), shown.size() + 1);
}

void TestDesktopIntegration::destroyedEntryClearsProgress()
{
    {
        LauncherEntry entry;
        entry.setProgress(0.3);
        QTRY_COMPARE(m_listener.updates.size(), 1);
    }
    // Destroying an entry that still shows progress sends a hiding update.
    QTRY_COMPARE(m_listener.updates.size(), 2);
    QVERIFY(m_listener.lastHidesProgress());
}

void TestDesktopIntegration::nothingFailsOnUnconnectedBus()
{
    const QString name = QStringLiteral("no-bus");
    // Connecting to a socket that does not exist leaves the connection unconnected.
    QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/quiremill-test-bus"), name);
    QVERIFY(!noBus.isConnected());

    QWidget window;
    DesktopNotifier notifier(&window, noBus);
    QVERIFY(!notifier.notifyRunEnded(QStringLiteral("1 book converted")));

    {
        LauncherEntry entry(noBus);
        entry.setProgress(0.2);
        entry.setProgress(0.9);
        QTest::qWait(int(2 * LauncherEntry::MinimumInterval.count()));
        entry.clear();
    }
    QDBusConnection::disconnectFromBus(name);

    // Nothing went to the real service or listener over any other connection.
    QVERIFY(programToService());
    QVERIFY(m_service.calls.isEmpty());
    QVERIFY(programToListener());
    QVERIFY(m_listener.updates.isEmpty());
}

void TestDesktopIntegration::nothingFailsWithoutSessionBus()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Nothing left to find or start a bus with.
    for (const char *name :
         {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {WithoutSessionBusArgument});
    // Waits up to one minute for the child's checks.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    // Exit code 0 means every check in runWithoutSessionBus passed.
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A fixed DPI keeps window measurements the same from machine to machine.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The child mode is chosen before any test object or bus connection is made.
    if (app.arguments().contains(WithoutSessionBusArgument))
        return runWithoutSessionBus();
    TestDesktopIntegration test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_integration.moc"
