#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

// The progress docks and task managers draw over the program's launcher icon, announced with
// the launcher-entry Update signal on the session bus. Progress is sent at most once per
// MinimumInterval, the latest value winning, and a value already shown is not sent again.
class LauncherEntry : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds MinimumInterval{250};

    explicit LauncherEntry(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                           QObject *parent = nullptr);
    // Leaves no progress behind on the dock.
    ~LauncherEntry() override;

    // Shows the progress, 0..1 (held to that range), on the launcher icon.
    void setProgress(double fraction);
    // Hides the progress at once, dropping any value still waiting for its turn.
    void clear();

private:
    void sendWanted();
    void send(const QVariantMap &properties);

    QDBusConnection m_bus;
    QTimer m_delay;
    QElapsedTimer m_sinceLastSend;
    double m_wanted = 0;
    // The value the dock shows; none while the progress is hidden.
    std::optional<double> m_shown;
};
