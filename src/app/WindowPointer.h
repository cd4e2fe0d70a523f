#pragma once

#include <QCursor>
#include <QSet>
#include <optional>

class QWidget;

// The main window's mouse pointer: the default arrow, the busy pointer shown by long work, or
// the hand shown over push buttons. Hover changes never replace the busy pointer. Each piece of
// long work holds the busy pointer for itself, so one that ends never clears it for another that
// still goes on.
class WindowPointer
{
public:
    enum Kind { Default = 0, Busy = 11, Hand = 99 };

    explicit WindowPointer(QWidget *window);

    Kind kind() const { return m_kind; }
    bool isBusy() const { return m_kind == Busy; }

    // Long work holds the busy pointer while it goes on; the arrow comes back when the last
    // holder has let go.
    void holdBusy(const void *holder);
    void releaseBusy(const void *holder);

    // Pointer moved over a push button, or over a frame, the background or the list.
    void hoverButton();
    void hoverBackground();

    // The picture behind the hand; without one the hand is the system's pointing hand.
    void setHandCursor(const QCursor &cursor) { m_hand = cursor; }
    bool hasHandCursor() const { return m_hand.has_value(); }

private:
    void apply(Kind kind);

    QWidget *m_window;
    Kind m_kind = Default;
    QSet<const void *> m_busyHolders;
    std::optional<QCursor> m_hand;
};
