#include "app/DesktopNotifier.h"

#include "base/Translations.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QWidget>

#include <utility>

namespace
{

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString NotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
const QString ProgramName = QStringLiteral("Quiremill");
const QString AppId = QStringLiteral(QUIREMILL_APP_ID);
// The action a notification service invokes when the notification itself is clicked.
const QString DefaultAction = QStringLiteral("default");
// Where the Wayland platform looks for the token that lets a window take the focus.
const char ActivationTokenVariable[] = "XDG_ACTIVATION_TOKEN";

} // namespace

DesktopNotifier::DesktopNotifier(QWidget *window, const QDBusConnection &bus)
    : QObject(window), m_window(window), m_bus(bus)
{
    // Any sender: naming the service would have Qt wait for a look-up of its owner on the bus.
    // Notification ids tell our notifications from other programs'.
    m_bus.connect(QString(), NotificationsPath, NotificationsInterface,
                  QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(QString(), NotificationsPath, NotificationsInterface,
                  QStringLiteral("ActivationToken"), this, SLOT(onActivationToken(uint, QString)));
}

QString DesktopNotifier::runOutcomeText(int converted, int upToDate, int notConverted)
{
    QString text =
        TranslateCount("DesktopNotifier",
                       QT_TRANSLATE_N_NOOP("DesktopNotifier", "%n book(s) converted"), converted);
    if (upToDate > 0)
        // "12 books converted, 30 up to date"
        text = TranslateCount("DesktopNotifier",
                              QT_TRANSLATE_N_NOOP("DesktopNotifier", "%1, %n up to date"), upToDate)
                   .arg(text);
    if (notConverted == 0)
        return text;
    // "12 books converted, 2 not converted"
    return TranslateCount("DesktopNotifier",
                          QT_TRANSLATE_N_NOOP("DesktopNotifier", "%1, %n not converted"),
                          notConverted)
        .arg(text);
}

bool DesktopNotifier::notifyRunEnded(const QString &body)
{
    if (m_window && m_window->isActiveWindow())
        return false;
    if (!m_bus.isConnected())
        return false;

    QDBusMessage call = QDBusMessage::createMethodCall(
        NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("Notify"));
    const QStringList actions{DefaultAction, tr("Show %1").arg(ProgramName)};
    const QVariantMap hints{{QStringLiteral("desktop-entry"), AppId}};
    const uint replacesNone = 0;
    const int serverDefaultTimeout = -1;
    call << ProgramName << replacesNone << AppId << ProgramName << body << actions << hints
         << serverDefaultTimeout;

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                // No service or a refusal: the run simply ends without a notification.
                if (reply.isValid())
                    m_shown.insert(reply.value(), QString());
                finished->deleteLater();
            });
    return true;
}

void DesktopNotifier::onActionInvoked(uint id, const QString &actionKey)
{
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end() || actionKey != DefaultAction)
        return;
    // A token is good for one activation.
    bringUpWindow(std::exchange(*shown, QString()));
}

void DesktopNotifier::onActivationToken(uint id, const QString &token)
{
    const auto shown = m_shown.find(id);
    if (shown != m_shown.end())
        *shown = token;
}

void DesktopNotifier::bringUpWindow(const QString &activationToken)
{
    if (!m_window)
        return;
    QWidget *window = m_window->window();

    // Without the token of the click, a Wayland compositor only marks the window as wanting
    // attention. The platform reads it while the window is shown and activated.
    const bool hadToken = qEnvironmentVariableIsSet(ActivationTokenVariable);
    const QByteArray previousToken = qgetenv(ActivationTokenVariable);
    if (!activationToken.isEmpty())
        qputenv(ActivationTokenVariable, activationToken.toUtf8());

    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();

    // Converters started later must not inherit a token that was meant for this click.
    if (!activationToken.isEmpty()) {
        if (hadToken)
            qputenv(ActivationTokenVariable, previousToken);
        else
            qunsetenv(ActivationTokenVariable);
    }
    emit windowBroughtUp();
}
