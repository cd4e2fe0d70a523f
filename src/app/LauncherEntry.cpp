/*
 * Sends launcher progress to docks over the bus, holding updates to at most one per
 * MinimumInterval. setProgress stores the latest clamped fraction in m_wanted, then either sends
 * it at once or starts the single-shot timer for the rest of the interval; the timer's sendWanted
 * sends whatever m_wanted holds by then. m_shown records what the dock displays, so repeats are
 * skipped and clear sends a hide only when something is shown.
 */
#include "app/LauncherEntry.h"

#include <QDBusMessage>

#include <algorithm>
#include <cmath>

namespace
{

const QString EntryPath = QStringLiteral("/com/quiremill/Quiremill/LauncherEntry");
const QString EntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
// Docks match the entry to their launcher by the menu entry's file name.
const QString AppUri = QStringLiteral("application://" QUIREMILL_APP_ID ".desktop");
const QString ProgressKey = QStringLiteral("progress");
const QString ProgressVisibleKey = QStringLiteral("progress-visible");

} // namespace

LauncherEntry::LauncherEntry(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    m_delay.setSingleShot(true);
    connect(&m_delay, &QTimer::timeout, this, &LauncherEntry::sendWanted);
}

LauncherEntry::~LauncherEntry()
{
    clear();
}

void LauncherEntry::setProgress(double fraction)
{
    if (std::isnan(fraction))
        return;
    m_wanted = std::clamp(fraction, 0.0, 1.0);
    if (m_shown == m_wanted) {
        // Back to what the dock shows before a newer value went out.
        m_delay.stop();
        return;
    }
    if (m_delay.isActive())
        return; // the latest value goes out when the timer fires
    const auto sinceLastSend = std::chrono::milliseconds(
        m_sinceLastSend.isValid() ? m_sinceLastSend.elapsed() : MinimumInterval.count());
    if (sinceLastSend >= MinimumInterval)
        sendWanted();
    else
        m_delay.start(MinimumInterval - sinceLastSend);
}

void LauncherEntry::clear()
{
    m_delay.stop();
    if (!m_shown)
        return;
    m_shown.reset();
    send({{ProgressVisibleKey, false}});
}

void LauncherEntry::sendWanted()
{
    m_shown = m_wanted;
    send({{ProgressKey, m_wanted}, {ProgressVisibleKey, true}});
}

void LauncherEntry::send(const QVariantMap &properties)
{
    // Stamped before the connection check, so throttling behaves the same without a bus.
    m_sinceLastSend.start();
    if (!m_bus.isConnected())
        return;
    QDBusMessage update =
        QDBusMessage::createSignal(EntryPath, EntryInterface, QStringLiteral("Update"));
    update << AppUri << properties;
    m_bus.send(update);
}
