#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

// Tells the user through the desktop's notification service that a conversion run has ended,
// when they are looking at another window. Activating the notification brings the window back.
// Every bus call is asynchronous, and without a session bus or a notification service nothing
// is shown and nothing fails.
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    // The window whose activity decides whether to notify, and which activation brings up.
    explicit DesktopNotifier(QWidget *window,
                             const QDBusConnection &bus = QDBusConnection::sessionBus());

    // "12 books converted, 30 up to date, 2 not converted"; the second part only when books were
    // left as they were because their PDF was up to date, the third only when something failed.
    static QString runOutcomeText(int converted, int upToDate, int notConverted);

    // A run has ended: sends one notification with this text unless the window is the active
    // window. Returns whether a notification went out to the bus.
    bool notifyRunEnded(const QString &body);

signals:
    // The user activated one of our notifications and the window was brought up.
    void windowBroughtUp();

private slots:
    void onActionInvoked(uint id, const QString &actionKey);
    void onActivationToken(uint id, const QString &token);

private:
    void bringUpWindow(const QString &activationToken);

    QPointer<QWidget> m_window;
    QDBusConnection m_bus;
    // Every notification we sent, with the activation token the service handed over for its
    // click (empty until then). Kept after they close, as the service decides whether a click or
    // the closing it causes is reported first; a run adds only one.
    QHash<uint, QString> m_shown;
};
