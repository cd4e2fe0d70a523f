#pragma once

#include <QCursor>
#include <optional>

class QWidget;

// The main window's mouse pointer: the default arrow, the busy pointer shown by long work, or
// the hand shown over push buttons. Hover changes never replace the busy pointer.
class WindowPointer
{
public:
    enum Kind { Default = 0, Busy = 11, Hand = 99 };

    explicit WindowPointer(QWidget *window);

    Kind kind() const { return m_kind; }
    bool isBusy() const { return m_kind == Busy; }

    // Long work sets these unconditionally.
    void showBusy() { apply(Busy); }
    void showDefault() { apply(Default); }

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
    std::optional<QCursor> m_hand;
};
