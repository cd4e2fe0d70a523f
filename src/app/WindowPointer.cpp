/*
 * Keeps the window's cursor in step with a set of busy holders and with hover events. holdBusy
 * adds a holder and shows the wait cursor, and releaseBusy brings back the arrow only when the set
 * is empty. Hover calls change the cursor only while it is not busy.
 */
#include "app/WindowPointer.h"

#include <QWidget>

WindowPointer::WindowPointer(QWidget *window) : m_window(window) {}

void WindowPointer::holdBusy(const void *holder)
{
    // A holder is kept only once in the set, so a single release frees it however often it held.
    m_busyHolders.insert(holder);
    apply(Busy);
}

void WindowPointer::releaseBusy(const void *holder)
{
    m_busyHolders.remove(holder);
    if (m_busyHolders.isEmpty())
        apply(Default);
}

void WindowPointer::hoverButton()
{
    if (!isBusy())
        apply(Hand);
}

void WindowPointer::hoverBackground()
{
    if (!isBusy())
        apply(Default);
}

void WindowPointer::apply(Kind kind)
{
    m_kind = kind;
    switch (kind) {
    case Default:
        m_window->unsetCursor();
        break;
    case Busy:
        m_window->setCursor(Qt::WaitCursor);
        break;
    case Hand:
        m_window->setCursor(m_hand.value_or(QCursor(Qt::PointingHandCursor)));
        break;
    }
}
